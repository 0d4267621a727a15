// Function words and marks that join a question's words.
#include "ask/joining_marks.h"

#include <algorithm>
#include <string>

#include "ask/lexicon.h"
#include "ask/words.h"

namespace qz::ask {

bool joining_function_word(std::string_view lower) { return is_connector_word(lower) && !english_word(lower).known; }

bool star_of_result(const ProcedureRecord& cap, const Tokens& t, size_t i) {
  // The test for i == 0 must come first, because t[i - 1] is read later in the same condition.
  if (i == 0 || i >= t.size() || !t[i].is_symbol() || t[i].text != "*" || t[i].spaced || !t[i - 1].is_word()) return false;
  // A star with something written tight after it, as in "Q*2", is refused; one that ends the
  // question passes.
  if (i + 1 < t.size() && !t[i + 1].spaced) return false;
  const std::string& symbol = t[i - 1].lower;
  return std::any_of(cap.outputs.begin(), cap.outputs.end(), [&](const ProcedureOutput& o) { return lower_text(o.symbol) == symbol; });
}

}  // namespace qz::ask
