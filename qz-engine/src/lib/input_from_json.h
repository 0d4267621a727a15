#pragma once
// The InputValue of one input of a JSON solve request.
#include "json/json.h"
#include "lib/input_value.h"

namespace qz {

// A string gives Text; a number gives Int when its text is a signed 64-bit decimal integer,
// else Float (NaN when the text is no finite double); null, booleans, arrays and objects stay
// JSON. Never fails.
InputValue input_from_json(const json::Value& v);

}  // namespace qz
