#pragma once
// The InputValue of one input of a JSON solve request.
#include <memory>

#include "json/json.h"
#include "lib/input_value.h"

namespace qz {

// A string gives Text; a number gives Int when its text is a signed 64-bit decimal integer,
// else Float, except that a number beyond the doubles' range (above the largest, or not 0 and
// below the smallest) stays JSON; null, booleans, arrays and objects stay JSON. Never fails.
InputValue input_from_json(const json::Value& v);
// The same, with null, booleans, arrays and objects not copied but shared with `owner`, the
// value that holds v and that the InputValue then keeps alive.
InputValue input_from_json(const json::Value& v, const std::shared_ptr<const json::Value>& owner);

}  // namespace qz
