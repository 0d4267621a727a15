// The window of a moving average written as the last periods it averages.
#include "ask/averaged_window.h"

#include <array>
#include <cmath>
#include <optional>
#include <string_view>

#include "ask/period_words.h"
#include "ask/qualifiers.h"
#include "ask/tokens.h"

namespace qz::ask {

namespace {

// The integer input counting the periods a mean is taken over.
const ProcedureInput* open_averaged_periods(const ReadingState& s) {
  for (const ProcedureInput& in : s.capability.inputs)
    if (in.symbol == "periods" && in.type == "integer" && in.meaning.find("averaged") != std::string::npos &&
        !s.is_placed(in.symbol) && !s.is_withheld(in.symbol))
      return &in;
  return nullptr;
}

bool averaging_word(std::string_view w) {
  return w == "average" || w == "averages" || w == "averaged" || w == "averaging";
}

bool latest_word(std::string_view w) { return w == "last" || w == "past" || w == "previous" || w == "latest"; }

bool window_preposition(std::string_view w) { return w == "of" || w == "over" || w == "across" || w == "for"; }

// The whole count written at p, as a number or a word ("4", "three").
std::optional<int64_t> window_count(const ReadingState& s, size_t p) {
  const QuestionToken& tok = s.tokens[p];
  if (s.consumed[p] || tok.joined) return std::nullopt;
  std::optional<double> n;
  if (tok.is_number()) n = tok.value;
  else if (tok.is_word()) n = count_word(tok.lower);
  if (!n || !(*n >= 1) || *n > 1e6 || *n != std::floor(*n)) return std::nullopt;
  return static_cast<int64_t>(*n);
}

// Whether a word of averaging heads the words before `latest`: "the", then at most one preposition.
bool headed_by_averaging(const Tokens& t, size_t latest) {
  size_t k = latest;
  if (k > 0 && word_is(t, k - 1, "the")) --k;
  if (k > 0 && t[k - 1].is_word() && window_preposition(t[k - 1].lower)) --k;
  return k > 0 && t[k - 1].is_word() && averaging_word(t[k - 1].lower);
}

}  // namespace

void place_averaged_window(ReadingState& s) {
  const ProcedureInput* periods = open_averaged_periods(s);
  if (!periods) return;
  const Tokens& t = s.tokens;
  for (size_t p = 1; p + 1 < t.size(); ++p) {
    if (!t[p - 1].is_word() || !latest_word(t[p - 1].lower) || !headed_by_averaging(t, p - 1)) continue;
    const std::optional<int64_t> n = window_count(s, p);
    const size_t noun = p + 1;
    if (!n || !t[noun].is_word() || s.consumed[noun]) continue;
    const std::string& w = t[noun].lower;
    if (w != "period" && w != "periods" && !time_unit_word(w)) continue;
    s.consumed[p] = s.consumed[noun] = true;
    s.place(periods->symbol, InputValue::of_int(*n));
    return;
  }
}

}  // namespace qz::ask
