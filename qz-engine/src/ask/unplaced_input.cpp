/*
 * Compares whole words of an input's meaning, in whatever order they stand, so "unit" does not
 * match "units". Placed inputs are skipped, so the answer can change as other rules place values.
 */
#include "ask/unplaced_input.h"

#include <algorithm>

#include "ask/model_tokens.h"

namespace qz::ask {

const ProcedureInput* one_unplaced_input_meaning(const ReadingState& s, std::string_view type,
                                                 std::initializer_list<std::string_view> words) {
  const ProcedureInput* found = nullptr;
  for (const ProcedureInput& in : s.capability.inputs) {
    if (in.type != type || s.is_placed(in.symbol)) continue;
    const Tokens& meaning = model_text_tokens(in.meaning);
    const auto writes = [&](std::string_view w) {
      return std::any_of(meaning.begin(), meaning.end(), [&](const QuestionToken& x) { return x.is_word() && x.lower == w; });
    };
    if (!std::all_of(words.begin(), words.end(), writes)) continue;
    // A second match is ambiguous, so neither is returned.
    if (found) return nullptr;
    found = &in;
  }
  return found;
}

}  // namespace qz::ask
