#pragma once
// Lenient readers of a document's members: an absent member, or one of another JSON type, takes
// the reader's default. A value that is not an object has no members.
#include <string>
#include <string_view>
#include <vector>

#include "common/result.h"
#include "expr/expr_node.h"
#include "json/json.h"

namespace qz::pack_detail {

// The member, or null when absent or when the value is not an object.
const json::Value* member(const json::Value& v, std::string_view name);
// The member, or JSON null standing for an absent one.
const json::Value& member_or_null(const json::Value& v, std::string_view name);

std::string json_text(const json::Value& v, std::string_view name);
std::vector<std::string> json_text_list(const json::Value& v, std::string_view name);
bool json_flag(const json::Value& v, std::string_view name, bool dflt);
// The member's items read as expressions; "expected a list" when it is not an array.
Result<std::vector<ExprNode>, std::string> json_expr_list(const json::Value& v, std::string_view name);

}  // namespace qz::pack_detail
