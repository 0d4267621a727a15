// The names of counted things and the activities of stated times.
#include "ask/count_and_time_words.h"

#include <algorithm>
#include <string>

#include "ask/lexicon.h"
#include "ask/period_words.h"
#include "ask/qualifiers.h"
#include "ask/words.h"

namespace qz::ask {

namespace {

// Whether a lower-case word names no quantity, period, unit, dimension or length of time by
// WordNet, GNU units or the reader's own tables.
bool measures_nothing(std::string_view lower) {
  if (reader_value_word(lower) != ValueWord::Unknown || time_unit_word(lower) || period_word(lower)) return false;
  const EnglishWord e = english_word(lower);
  return e.known && !e.any_quantity && !e.period && !e.period_adjective && !e.unit && !e.length_of_time && !e.dimension &&
         !e.factor;
}

}  // namespace

bool names_counted_things(const Tokens& t, size_t i) {
  if (i == 0 || i + 1 >= t.size() || !t[i - 1].is_number() || !t[i].is_word() || !t[i + 1].is_word()) return false;
  const std::string word = without_apostrophes(t[i].lower), counted = without_apostrophes(t[i + 1].lower);
  if (!measures_nothing(word) || !english_word(word).noun_first) return false;
  return plural_noun(counted) && word_form(counted) != counted && measures_nothing(counted);
}

bool activity_of_stated_time(const ReadingState& s, size_t i) {
  const Tokens& t = s.tokens;
  if (i < 3 || !t[i].is_word() || !t[i - 1].is_word() || t[i - 1].lower != "of") return false;
  const std::string word = without_apostrophes(t[i].lower);
  if (!word.ends_with("ing") || verb_bases(word).empty() || reader_value_word(word) != ValueWord::Unknown) return false;
  // The senses of the verb's own noun ("a run": a period of play) are no unit the time is in.
  const EnglishWord e = english_word(word);
  if (e.names_quantity || e.unit || e.period_adjective || e.factor) return false;
  if (!t[i - 2].is_word() || !time_unit_word(t[i - 2].lower)) return false;
  return std::any_of(s.values.values.begin(), s.values.values.end(), [&](const ValueReading& v) {
    return v.number_last + 3 == i && !v.qualified.period;
  });
}

bool one_of_a_count_noun(const ReadingState& s, size_t i) {
  const Tokens& t = s.tokens;
  if (i + 1 >= t.size() || !t[i].is_word() || !counts_one(t[i].lower) || !t[i + 1].is_word() || !is_count_noun(t[i + 1].lower))
    return false;
  return std::all_of(s.capability.inputs.begin(), s.capability.inputs.end(), [&](const ProcedureInput& in) {
    return in.type != "integer" || std::any_of(s.reading.inputs.begin(), s.reading.inputs.end(),
                                               [&](const auto& placed) { return placed.first == in.symbol; });
  });
}

}  // namespace qz::ask
