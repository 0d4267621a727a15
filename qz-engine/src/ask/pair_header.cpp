// A header of names before pairs: one look back from the first pair to its bracket of names.
#include "ask/pair_header.h"

#include <string>

#include "ask/words.h"

namespace qz::ask {

namespace {

constexpr size_t kMaxGap = 6;  // words between the header and the first pair: "by month:"

// The list input still unplaced whose symbol the word writes, in the singular or plural.
const ProcedureInput* list_input_named(const ReadingState& s, const QuestionToken& w) {
  if (!w.is_word()) return nullptr;
  const ProcedureInput* found = nullptr;
  for (const ProcedureInput& in : s.capability.inputs) {
    if (s.is_placed(in.symbol) || in.type != "vector") continue;
    const std::string symbol = lower_text(in.symbol);
    if (symbol != w.lower && word_form(symbol) != word_form(w.lower)) continue;
    if (found) return nullptr;
    found = &in;
  }
  return found;
}

}  // namespace

std::optional<PairHeader> pair_header_before(const ReadingState& s, size_t p) {
  const Tokens& t = s.tokens;
  for (size_t gap = 0; gap <= kMaxGap && gap + 5 <= p; ++gap) {
    const size_t close = p - 1 - gap;
    if (!symbol_is(t, close, ")")) {
      // Only words and a colon stand between the header and the pairs.
      if (!(t[close].is_word() || symbol_is(t, close, ":"))) return std::nullopt;
      continue;
    }
    const size_t open = close - 4;
    if (!symbol_is(t, open, "(") || !symbol_is(t, open + 2, ",") || s.consumed[open + 1] || s.consumed[open + 3])
      return std::nullopt;
    const ProcedureInput* a = list_input_named(s, t[open + 1]);
    const ProcedureInput* b = list_input_named(s, t[open + 3]);
    if (!a || !b || a == b) return std::nullopt;
    return PairHeader{open, close, a, b};
  }
  return std::nullopt;
}

}  // namespace qz::ask
