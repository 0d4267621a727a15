// The unit the placed values are written in.
#include "ask/placed_values_unit.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "ask/lexicon.h"
#include "ask/words.h"

namespace qz::ask {

bool value_left_unplaced(const ReadingState& s, const ValueReading& v) {
  const size_t begin = s.tokens[v.position()].begin, end = s.tokens[v.number_last].end;
  if (end <= begin || end > s.text.size()) return true;
  const std::string_view number = s.text.substr(begin, end - begin);
  return std::any_of(s.reading.unread_texts.begin(), s.reading.unread_texts.end(),
                     [&](const std::string& unread) { return std::string_view(unread).starts_with(number); });
}

bool unit_of_placed_values(const ReadingState& s, size_t k) {
  const Tokens& t = s.tokens;
  if (k == 0 || k >= t.size() || !t[k].is_word() || is_capitals_word(t[k])) return false;
  const std::string form = word_form(without_apostrophes(t[k].lower));
  // A word of the reader's own tables (a period, a scale, a share, a bound, a negation) says more
  // of a value than which unit it is in.
  const ValueWord r = reader_value_word(t[k].lower);
  if (r != ValueWord::Unknown && r != ValueWord::Unit) return false;
  size_t placed = 0;
  bool after_this = false;
  for (const ValueReading& v : s.values.values) {
    const size_t after = v.number_last + 1;
    if (after >= t.size() || !t[after].is_word() || word_form(without_apostrophes(t[after].lower)) != form) continue;
    if (v.denied || value_left_unplaced(s, v)) return false;
    ++placed;
    after_this = after_this || after == k;
  }
  return after_this && placed >= 2;
}

}  // namespace qz::ask
