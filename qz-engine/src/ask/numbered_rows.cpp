// Numbers that say which row of a table the values are of.
#include "ask/numbered_rows.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "ask/lexicon.h"
#include "ask/lexicon_words.h"
#include "ask/qualifiers.h"
#include "ask/stated.h"
#include "ask/words.h"

namespace qz::ask {

namespace {

// Whether a lower-case word is a singular noun a row may be named by: a word WordNet knows, in the
// singular, naming no period, length of time or unit, and none of the reader's tables holds.
bool noun_of_numbered_rows(std::string_view w) {
  if (reader_value_word(w) != ValueWord::Unknown || plural_noun(w) || time_unit_word(w)) return false;
  const EnglishWord e = english_word(w);
  return e.known && !e.period && !e.length_of_time && !e.period_adjective && !e.unit;
}

// Whether what follows the row's number leaves it a name: a stop word, a word that is no plural noun
// and no unit, or a colon or a comma with no number right after it. A plural after the number 1
// counts nothing ("machine 1 needs"): it is the rows' verb, and after the other numbers as well.
bool number_stands_alone(const Tokens& t, size_t p, std::string_view verb_of_rows) {
  if (p + 1 >= t.size()) return true;
  const QuestionToken& after = t[p + 1];
  if (after.is_word() && (is_stop_word(after.lower) || after.lower == verb_of_rows)) return true;
  if (read_unit_after(t, p)) return false;
  if (after.is_word()) return !english_word(after.lower).unit && !plural_noun(after.lower);
  if (!after.is_symbol() || (after.text != ":" && after.text != ",")) return false;
  return !(p + 2 < t.size() && t[p + 2].is_number());
}

// Whether every whole number the capability takes holds a value already: a row's number has no
// input left to go to.
bool whole_number_inputs_hold_values(const ReadingState& s) {
  return std::all_of(s.capability.inputs.begin(), s.capability.inputs.end(), [&](const ProcedureInput& in) {
    return in.type != "integer" || s.placed.count(in.symbol) != 0;
  });
}

// Whether n rows match the lists placed: n lists, or lists of n values each.
bool rows_of_placed_lists(const ReadingState& s, size_t n) {
  size_t lists = 0;
  bool each_of_n = true;
  for (const auto& [symbol, value] : s.placed) {
    if (!value.is_json() || !value.as_json().is_array()) continue;
    ++lists;
    each_of_n = each_of_n && value.as_json().items().size() == n;
  }
  return lists >= 1 && (lists == n || each_of_n);
}

}  // namespace

void name_numbers_of_rows(ReadingState& s) {
  const Tokens& t = s.tokens;
  // Each noun with the positions of the numbers written right after it, in order.
  std::map<std::string, std::vector<size_t>> rows;
  for (size_t p = 1; p < t.size(); ++p)
    if (t[p].is_number() && t[p].spaced && t[p - 1].is_word() && !is_capitals_word(t[p - 1]))
      rows[t[p - 1].lower].push_back(p);
  for (const auto& [noun, at] : rows) {
    if (at.size() < 2 || !noun_of_numbered_rows(without_apostrophes(noun))) continue;
    // The word after the row numbered 1, where it is a plural: the verb every row is written with.
    std::string verb_of_rows;
    if (const size_t one = at.front() + 1; one < t.size() && t[one].is_word() && plural_noun(t[one].lower))
      verb_of_rows = t[one].lower;
    bool numbered = true;
    for (size_t i = 0; i < at.size() && numbered; ++i) {
      const size_t p = at[i];
        numbered = !s.consumed[p] && plain_number(t, p) && t[p].value == static_cast<double>(i + 1) &&
                 number_stands_alone(t, p, verb_of_rows);
    }
    if (!numbered || !rows_of_placed_lists(s, at.size()) || !whole_number_inputs_hold_values(s)) continue;
    for (size_t p : at) {
      s.consumed[p] = true;
      std::string written(s.text.substr(t[p - 1].begin, t[p].end - t[p - 1].begin));
      std::vector<std::string>& unneeded = s.reading.unneeded;
      if (std::find(unneeded.begin(), unneeded.end(), written) == unneeded.end()) unneeded.push_back(std::move(written));
    }
  }
}

}  // namespace qz::ask
