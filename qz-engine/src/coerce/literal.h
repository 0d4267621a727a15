#pragma once
// Input values written as the user wrote them: a text quoted ('abc'), JSON as JSON (null, true,
// 2.50, [1, 2], {"a": 1}). Every engine message about an input shows its value this way.
#include <span>
#include <string>

#include "json/json.h"
#include "lib/input_value.h"

namespace qz {

// A JSON value as JSON, spaced ", " and ": ", numbers as written.
std::string json_to_literal(const json::Value& v);
// The value as plain text, for reading it again: a text as itself.
std::string input_plain_text(const InputValue& v);
// The value as a literal, for quoting it in a message: a text quoted.
std::string input_literal(const InputValue& v);
// A list of values as a JSON list: ["A", "B", 4].
std::string row_literal(std::span<const InputValue> items);

}  // namespace qz
