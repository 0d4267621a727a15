/*
 * Parses a document text and gathers pointers to its formula trees, each capability's "math"
 * before its conditions. One lookup serves records written as objects and as arrays. The parsed
 * document goes into the result first, because the gathered pointers lead into it.
 */
#include "math/capability_formulas.h"

namespace vornik {

using qz::json::Value;

namespace {

const Value* record_member(const Value& record, std::string_view name, size_t position) {
  if (record.is_object()) return record.find(name);
  // Positions count from 1, so 5 reads items()[4]; position 0 would wrap to a huge index and give
  // null.
  if (record.is_array() && position - 1 < record.items().size()) return &record.items()[position - 1];
  return nullptr;
}

}  // namespace

qz::Result<CapabilityFormulas, std::string> read_capability_formulas(std::string_view text) {
  auto parsed = qz::json::parse(text);
  if (parsed.is_err()) return parsed.error().to_string();
  CapabilityFormulas out;
  out.document = std::move(parsed).value();
  const Value* caps = out.document.is_object() ? out.document.find("caps") : nullptr;
  if (!caps || !caps->is_object()) return std::string("no \"caps\" object");
  for (const qz::json::Member& cap : caps->members()) {
    const Value* math = record_member(cap.value, "math", 5);
    if (math && !math->is_null()) out.formulas.push_back({cap.key, -1, math});
    const Value* conds = record_member(cap.value, "cond_math", 7);
    if (!conds || !conds->is_array()) continue;
    for (size_t i = 0; i < conds->items().size(); ++i) {
      // Null entries still use up an index: in [null, tree] the tree is condition 1.
      const Value& tree = conds->items()[i];
      if (tree.is_null()) ++out.null_conditions;
      else out.formulas.push_back({cap.key, static_cast<int>(i), &tree});
    }
  }
  return out;
}

}  // namespace vornik
