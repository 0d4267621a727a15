#pragma once
// A name that one JSON object gives twice. The reader keeps both members, but a request cannot
// say which of them it means, so the entries refuse it naming the name.
#include <optional>
#include <string_view>

#include "json/json.h"

namespace qz::json {

// A name that an object anywhere in the value gives a second time (a view of that member's key),
// objects taken outermost first and then in the order of the text, names in the order of their
// second mention; nothing when every object's names differ.
std::optional<std::string_view> repeated_name(const Value& v);

// A name that a request's "inputs" written as [name, value] pairs gives a second time (the first
// repetition in the text); nothing when the names differ or the inputs are not such a list.
std::optional<std::string_view> repeated_input_pair(const Value& request);

}  // namespace qz::json
