#include "figures/request_budget.h"

#include "lib/excerpt.h"

namespace qz::fig {

Result<std::optional<uint64_t>, std::string> request_budget(const json::Value& request) {
  const json::Value* b = request.is_object() ? request.find("budget") : nullptr;
  if (!b) return std::optional<uint64_t>();
  // as_u64 reads only a number written as a whole number ("2.0" and "-1" are no count of solves).
  if (std::optional<uint64_t> n = b->as_u64(); n && *n <= kMostFigureSolves) return std::optional<uint64_t>(n);
  return "\"budget\" must be a whole number of solves from 0 to " + std::to_string(kMostFigureSolves) + "; it is " +
         message_excerpt(json::write(*b));
}

}  // namespace qz::fig
