#pragma once
// Reading expression trees from their JSON form ({"n": 2}, {"s": "x"}, {"+": [...]}, ...).
#include <span>
#include <string>
#include <vector>

#include "common/result.h"
#include "expr/expr_node.h"
#include "json/json.h"

namespace qz {

// One node, or the reader's error text ("an expression node must be an object", "bad number",
// ...). JSON null (an absent required member) is not an object.
Result<ExprNode, std::string> read_expr_node(const json::Value& v);
// A JSON array of nodes; anything else gives "bad list".
Result<std::vector<ExprNode>, std::string> read_expr_list(const json::Value& v);
// The elements of one JSON array, in order; the first error ends the reading.
Result<std::vector<ExprNode>, std::string> read_expr_nodes(std::span<const json::Value> items);

}  // namespace qz
