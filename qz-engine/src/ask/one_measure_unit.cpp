// A unit of measure written after a count, the only one the question writes.
#include "ask/one_measure_unit.h"

#include <optional>
#include <string>
#include <string_view>

#include "ask/lexicon.h"
#include "ask/qualifiers.h"
#include "ask/words.h"

namespace qz::ask {

namespace {

// The word "square" or "cubic", which makes a unit of area or volume of the unit of length after it.
bool raises_to_a_power(const QuestionToken& t) { return t.is_word() && (t.lower == "square" || t.lower == "cubic"); }

// The unit of measure the word at k writes, in word form and with the power before it ("square
// metre"): a unit GNU units defines and WordNet names a measure by, that is no unit of time, no
// money, no scale and no share, a noun first and no material or made thing ("jar" is a verb first).
// None for any other word.
std::optional<std::string> measure_unit_at(const Tokens& t, size_t k) {
  if (k >= t.size() || !t[k].is_word()) return std::nullopt;
  const std::string w = without_apostrophes(t[k].lower);
  const ValueWord r = reader_value_word(w);
  if (time_unit_word(w) || (r != ValueWord::Unknown && r != ValueWord::Unit)) return std::nullopt;
  const EnglishWord e = english_word(w);
  if (!e.unit || !e.noun_first || !e.names_quantity || e.material) return std::nullopt;
  std::string form = word_form(w);
  if (k > 0 && raises_to_a_power(t[k - 1])) form = t[k - 1].lower + ' ' + form;
  return form;
}

}  // namespace

bool the_one_measure_unit(const Tokens& t, size_t k) {
  if (k >= t.size()) return false;
  const std::optional<std::string> unit = measure_unit_at(t, raises_to_a_power(t[k]) ? k + 1 : k);
  if (!unit) return false;
  bool after_a_count = false;
  for (size_t i = 0; i < t.size(); ++i) {
    const std::optional<std::string> other = measure_unit_at(t, i);
    if (!other) continue;
    if (*other != *unit) return false;
    size_t written = i;  // where the unit begins, with its power
    if (written > 0 && raises_to_a_power(t[written - 1])) --written;
    if (written > 0 && t[written - 1].is_number()) after_a_count = true;
  }
  return after_a_count;
}

}  // namespace qz::ask
