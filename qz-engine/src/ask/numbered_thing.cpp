// Numbers that name which thing the values are of.
#include "ask/numbered_thing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "ask/lexicon.h"
#include "ask/lexicon_words.h"
#include "ask/stated.h"
#include "ask/words.h"

namespace qz::ask {

namespace {

// Whether the noun at n opens its sentence or a clause, or follows a preposition that places what
// is said ("on press 9", "for kiln 4").
bool opens_phrase_of_thing(const Tokens& t, size_t n) {
  if (n == 0 || is_sentence_end(t[n - 1])) return true;
  const QuestionToken& before = t[n - 1];
  if (before.is_symbol()) return before.text == ":" || before.text == "," || (before.text == "-" && before.spaced);
  static constexpr std::array<std::string_view, 5> kPlacing = {"on", "at", "for", "in", "from"};
  return before.is_word() && std::find(kPlacing.begin(), kPlacing.end(), before.lower) != kPlacing.end();
}

// Whether a lower-case noun names a single thing one points at by number, by WordNet: a noun first,
// naming a thing, no quantity, period or unit, and written in the singular.
bool singular_thing_noun(std::string_view w) {
  if (reader_value_word(w) != ValueWord::Unknown || plural_noun(w) || !names_a_thing(w)) return false;
  const EnglishWord e = english_word(w);
  return !e.unit && !e.period && !e.any_quantity && !e.length_of_time;
}

// Whether a lower-case word WordNet knows may stand as the subject of a clause with its number
// ("Pump 7 has", "Line 3 was", "press 9:"): any word but a period, a length of time and a word of
// the reader's tables. A unit of measure is written after its number, never before it.
bool named_subject_noun(std::string_view w) {
  if (reader_value_word(w) != ValueWord::Unknown || plural_noun(w)) return false;
  const EnglishWord e = english_word(w);
  return e.known && !e.period && !e.length_of_time && !e.period_adjective;
}

// Whether the token after a number makes the noun and the number the subject of a clause: a colon,
// or a form of "be" or "have".
bool opens_clause_after(const Tokens& t, size_t p) {
  if (p + 1 >= t.size()) return false;
  const QuestionToken& after = t[p + 1];
  if (after.is_symbol()) return after.text == ":";
  static constexpr std::array<std::string_view, 6> kForms = {"is", "was", "has", "had", "runs", "ran"};
  return after.is_word() && std::find(kForms.begin(), kForms.end(), after.lower) != kForms.end();
}

// Whether the capability's inputs name the noun: then its number may be an input's ("unit 4").
bool input_names_noun(const ProcedureRecord& cap, std::string_view w) {
  const std::string n = word_form(w);
  return std::any_of(cap.inputs.begin(), cap.inputs.end(), [&](const ProcedureInput& in) {
    const KeptWords words = kept_content_words(in.meaning);
    return std::find(words.begin(), words.end(), n) != words.end();
  });
}

// Whether a word is a short code in capitals ("C", "CH", "PMP").
bool short_code(const QuestionToken& w) {
  return !w.text.empty() && w.text.size() <= 3 &&
         std::all_of(w.text.begin(), w.text.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

// The noun a number at p names a thing of, as its token: right before it, or before a short code in
// capitals joined to it by a hyphen ("CH-2").
std::optional<size_t> noun_of_number(const Tokens& t, size_t p) {
  if (p >= 1 && t[p].spaced && t[p - 1].is_word() && !is_capitals_word(t[p - 1])) return p - 1;
  if (p >= 3 && !t[p].spaced && t[p - 1].is_symbol() && t[p - 1].text == "-" && !t[p - 1].spaced && t[p - 2].is_word() &&
      short_code(t[p - 2]) && t[p - 3].is_word() && t[p - 2].spaced)
    return p - 3;
  return std::nullopt;
}

// Whether what follows the number leaves it a name: the end, a word that is no plural noun, or a
// colon, a comma, a dash or a bracket with no number right after it.
bool ends_as_name(const Tokens& t, size_t p) {
  if (p + 1 >= t.size()) return true;
  if (read_unit_after(t, p)) return false;
  const QuestionToken& after = t[p + 1];
  if (after.is_word())
    return is_stop_word(after.lower) || reader_value_word(after.lower) == ValueWord::Link ||
           (!plural_noun(after.lower) && !english_word(after.lower).unit);
  if (!after.is_symbol() || !(after.text == ":" || after.text == "," || after.text == "-" || after.text == "(" ||
                              is_sentence_end(after)))
    return false;
  return !(p + 2 < t.size() && t[p + 2].is_number());
}

}  // namespace

void leave_numbers_naming_things(ReadingState& s) {
  const Tokens& t = s.tokens;
  for (const ValueReading& v : s.values.values) {
    const size_t p = v.position();
    if (s.consumed[p] || v.number_last != p || v.unit || v.percent_sign || !plain_number(t, p)) continue;
    if (t[p].value != std::floor(t[p].value) || t[p].value < 1.0 || t[p].value >= 1000.0) continue;
    const std::optional<size_t> n = noun_of_number(t, p);
    if (!n || !opens_phrase_of_thing(t, *n) || !ends_as_name(t, p)) continue;
    const std::string w = without_apostrophes(t[*n].lower);
    const bool subject = opens_clause_after(t, p) && named_subject_noun(w);
    if (!(singular_thing_noun(w) || subject) || input_names_noun(s.capability, w)) continue;
    // The same noun before another number makes them numbered items, no name of the one thing.
    bool again = false;
    for (size_t k = 0; k + 1 < t.size() && !again; ++k)
      again = k != *n && t[k].is_word() && t[k].lower == t[*n].lower && t[k + 1].is_number();
    if (again) continue;
    s.consumed[p] = true;
    std::string written(s.text.substr(t[*n].begin, t[p].end - t[*n].begin));
    std::vector<std::string>& unneeded = s.reading.unneeded;
    if (std::find(unneeded.begin(), unneeded.end(), written) == unneeded.end()) unneeded.push_back(std::move(written));
  }
}

}  // namespace qz::ask
