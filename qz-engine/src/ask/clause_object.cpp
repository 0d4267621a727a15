// The parts of an asked clause that say what it is about: the things its verb acts on, the place
// the question says the things spend their time in, and the frame asking where one stands on a result.
#include "ask/clause_object.h"

#include "ask/asked_output.h"
#include "ask/counted_in_question.h"
#include "ask/lexicon.h"
#include "ask/lexicon_words.h"
#include "ask/output_names.h"
#include "ask/qualifiers.h"
#include "ask/which_things.h"
#include "ask/words.h"

namespace qz::ask {

namespace {

// A plural naming things counted or pointed at ("cartons", "filters"): what a verb acts on, no
// quantity, period or unit of its own. A noun GNU units also defines ("bolts") is no measure here:
// no number is written before it.
bool plural_things(const QuestionToken& tok) {
  if (!tok.is_word()) return false;
  const std::string w = without_apostrophes(tok.lower);
  if (word_form(w) == w) return false;
  if (names_a_thing(w) || counted_as_thing(w) || counted_after_how_many(w)) return !english_word(w).person;
  const EnglishWord e = english_word(w);
  return e.noun_first && e.unit && !e.person && !e.names_quantity && !e.period && !e.length_of_time && !time_unit_word(w) &&
         reader_value_word(w) == ValueWord::Unknown;
}

// The words that may stand before the things acted on ("the filters", "our cartons").
bool object_determiner(std::string_view w) { return w == "the" || w == "our" || w == "these" || w == "those"; }

}  // namespace

std::optional<size_t> closing_object_cut(const Tokens& tokens, size_t from, size_t to) {
  size_t start = to;
  while (start > from && plural_things(tokens[start - 1])) --start;
  if (start == to) return std::nullopt;
  if (start > from && tokens[start - 1].is_word() && object_determiner(tokens[start - 1].lower)) --start;
  if (start <= from + 1) return std::nullopt;
  const QuestionToken& verb = tokens[start - 1];
  if (!verb.is_word() || is_stop_word(verb.lower) || is_modal_word(verb.lower) || !english_word(verb.lower).verb)
    return std::nullopt;
  return start;
}

std::optional<size_t> standing_on_start(const Tokens& tokens, size_t from, size_t to) {
  // "Where" opens the clause, or stands just before it as the word that asks.
  if (from < to && tokens[from].is_word() && tokens[from].lower == "where") ++from;
  else if (from == 0 || !tokens[from - 1].is_word() || tokens[from - 1].lower != "where") return std::nullopt;
  auto word = [&](size_t i, std::string_view w) { return i < to && tokens[i].is_word() && tokens[i].lower == w; };
  auto subject = [&](size_t i) {
    return i < to && tokens[i].is_word() && (is_subject_pronoun(tokens[i].lower) || tokens[i].lower == "it");
  };
  size_t i = from;
  // "are we on", "is it at"; "do we stand on", "does it stand at".
  if (word(i, "are") || word(i, "is")) {
    ++i;
    if (!subject(i)) return std::nullopt;
    ++i;
  } else if (word(i, "do") || word(i, "does")) {
    ++i;
    if (!subject(i) || !word(i + 1, "stand")) return std::nullopt;
    i += 2;
  } else {
    return std::nullopt;
  }
  if (!word(i, "on") && !word(i, "at") && !word(i, "with")) return std::nullopt;
  ++i;
  if (i >= to) return std::nullopt;
  return i;
}

bool subject_of_time(const Tokens& tokens, size_t i) {
  if (i < 2 || i + 1 >= tokens.size() || !tokens[i].is_word() || !tokens[i - 1].is_word() || !tokens[i - 2].is_word() ||
      !tokens[i + 1].is_word())
    return false;
  const std::string& a = tokens[i - 1].lower;
  if (a != "a" && a != "an" && a != "each" && a != "the") return false;
  if (tokens[i - 2].lower != "time") return false;
  const std::string& v = tokens[i + 1].lower;
  if (is_stop_word(v) || is_modal_word(v) || !english_word(v).verb) return false;
  const std::string w = without_apostrophes(tokens[i].lower);
  const EnglishWord e = english_word(w);
  return names_a_thing(w) || e.person || e.group || counted_in_question(tokens, i);
}

namespace {

// Whether the words at i are "in", a determiner and a content word.
bool in_the_noun(const Tokens& t, size_t i, size_t to) {
  return i + 2 < to && t[i].is_word() && t[i].lower == "in" && t[i + 1].is_word() &&
         (t[i + 1].lower == "the" || t[i + 1].lower == "our") && t[i + 2].is_word() && !is_stop_word(t[i + 2].lower);
}

// Whether a word is one any result of the capability is known or called by.
bool word_of_a_result(const ProcedureRecord& procedure, std::string_view w) {
  const std::string n = word_form(w);
  for (const ProcedureOutput& o : procedure.outputs) {
    if (output_known_words(o).count(n)) return true;
    for (const std::string& c : called_words(o))
      if (c == n) return true;
  }
  return false;
}

}  // namespace

std::optional<std::pair<size_t, size_t>> stated_place(const ProcedureRecord& procedure, const Tokens& tokens, size_t from,
                                                      size_t to) {
  for (size_t c = from; c < to; ++c) {
    if (!in_the_noun(tokens, c, to)) continue;
    const std::string& place = tokens[c + 2].lower;
    if (!english_word(place).noun_first || english_word(place).person || word_of_a_result(procedure, place)) continue;
    for (size_t j = 0; j + 2 < from; ++j)
      if (in_the_noun(tokens, j, from) && tokens[j + 2].lower == place) return std::pair{c + 1, c + 3};
  }
  return std::nullopt;
}

}  // namespace qz::ask
