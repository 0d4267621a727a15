#pragma once
// Input values written the way a Python programmer would: None, True, 3, 2.5, 'abc', [1, 2],
// {'a': 1}. Every engine message about an input shows its value this way.
#include <span>
#include <string>

#include "json/json.h"
#include "lib/input_value.h"

namespace qz {

// A JSON value as a Python literal, recursively.
std::string json_to_literal(const json::Value& v);
// The value as plain text, for reading it again: a text as itself.
std::string input_plain_text(const InputValue& v);
// The value as a literal, for quoting it in a message: a text quoted.
std::string input_literal(const InputValue& v);
// A list of values as a Python list literal.
std::string row_literal(std::span<const InputValue> items);

}  // namespace qz
