/*
 * Looks up a named member and checks its JSON type before using it, so callers need no checks of
 * their own. The lookups all pass through member, which turns a non-object into an absent member;
 * only json_expr_list reports a wrong type as an error.
 */
#include "pack/member_readers.h"

#include "expr/read_expr.h"

namespace qz::pack_detail {

const json::Value* member(const json::Value& v, std::string_view name) {
  return v.is_object() ? v.find(name) : nullptr;
}

const json::Value& member_or_null(const json::Value& v, std::string_view name) {
  // Static because the function returns a reference to it, which must outlive the call; all
  // callers share this one constant.
  static const json::Value kNull;
  const json::Value* m = member(v, name);
  return m ? *m : kNull;
}

std::string json_text(const json::Value& v, std::string_view name) {
  const json::Value* m = member(v, name);
  return m && m->is_string() ? m->text() : std::string();
}

std::vector<std::string> json_text_list(const json::Value& v, std::string_view name) {
  std::vector<std::string> out;
  const json::Value* m = member(v, name);
  if (!m || !m->is_array()) return out;
  for (const json::Value& item : m->items())
    if (item.is_string()) out.push_back(item.text());
  return out;
}

bool json_flag(const json::Value& v, std::string_view name, bool dflt) {
  const json::Value* m = member(v, name);
  return m && m->is_bool() ? m->as_bool() : dflt;
}

Result<std::vector<ExprNode>, std::string> json_expr_list(const json::Value& v, std::string_view name) {
  const json::Value* m = member(v, name);
  if (!m || !m->is_array()) return std::string("expected a list");
  return read_expr_nodes(m->items());
}

}  // namespace qz::pack_detail
