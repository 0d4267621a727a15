#pragma once
// Formula trees: a node is a JSON array whose first element is its tag, a string; the other
// elements are its arguments ("g" a row, "i" an italic identifier, "f" a fraction, ...). Every
// user of a tree checks it first; the layout then reads what the check guarantees.
#include <string>
#include <string_view>

#include "common/result.h"
#include "json/json.h"

namespace vornik {

using FormulaNode = qz::json::Value;

// A node: an array of at least one element whose first element is a string (the tag).
bool is_node(const qz::json::Value& v);

// Success, or the first fault found, depth first in argument order, such as "g: row",
// "unknown node f with 1 arguments" or "not a node: [1,2]".
qz::Status<std::string> check_formula_node(const qz::json::Value& node);

}  // namespace vornik
