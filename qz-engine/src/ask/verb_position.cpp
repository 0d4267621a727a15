// Words standing as verbs.
#include "ask/verb_position.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "ask/lexicon.h"
#include "ask/lexicon_words.h"
#include "ask/money_words.h"
#include "ask/period_words.h"

namespace qz::ask {

namespace {

bool is_determiner(const QuestionToken& tok) {
  static constexpr std::array<std::string_view, 10> kDeterminers = {"the", "a", "an", "this", "that",
                                                                    "these", "those", "each", "our", "its"};
  if (!tok.is_word()) return false;
  for (std::string_view d : kDeterminers)
    if (tok.lower == d) return true;
  return false;
}

bool opens_sentence(const Tokens& t, size_t i) {
  if (i == 0) return true;
  const QuestionToken& before = t[i - 1];
  return before.is_symbol() && (before.text == "." || before.text == "?" || before.text == "!" || before.text == ":" ||
                                before.text == ";");
}

bool states_a_count(const QuestionToken& tok) { return tok.is_number() || (tok.is_word() && count_word(tok.lower)); }

// The particles and prepositions a verb of doing takes after it ("run at", "turn out", "set up");
// not "of" or "for", which a noun takes as often ("a run of 500", "a run for the day").
bool follows_a_verb(std::string_view w) {
  static constexpr std::array<std::string_view, 11> kAfterVerbs = {"out",  "up",   "off",     "down", "at", "in",
                                                                   "into", "over", "through", "to",   "on"};
  return std::find(kAfterVerbs.begin(), kAfterVerbs.end(), w) != kAfterVerbs.end();
}

// The forms of "be" a verb's participle follows ("was set up").
bool form_of_be(std::string_view w) {
  static constexpr std::array<std::string_view, 7> kBe = {"is", "are", "was", "were", "be", "been", "being"};
  return std::find(kBe.begin(), kBe.end(), w) != kBe.end();
}

}  // namespace

bool verb_of_its_clause(const Tokens& t, size_t i) {
  if (i == 0 || i + 1 >= t.size() || !t[i].is_word() || !t[i - 1].is_word()) return false;
  const EnglishWord e = english_word(t[i].lower);
  // Its particle or preposition, or the amount it comes to ("rent runs $3,000 a month").
  const bool amount = t[i + 1].is_number() ||
                      (t[i + 1].is_symbol() && is_currency_sign(t[i + 1].text) && i + 2 < t.size() && t[i + 2].is_number());
  const bool particle = t[i + 1].is_word() && follows_a_verb(t[i + 1].lower);
  if (!e.verb || e.noun_first || e.names_quantity || !(particle || amount)) return false;
  const std::string& before = t[i - 1].lower;
  if (before == "to" || is_modal_word(before) || is_subject_pronoun(before) || form_of_be(before)) return true;
  // Its subject: a plural noun ("jobs run in", "costs run $9,600"), two nouns joined by "and" ("wax
  // and wick run $4.50"), or a noun a determiner opens ("the process runs at"); no unit or period
  // ("a month run").
  const EnglishWord subject = english_word(before);
  const ValueWord named = reader_value_word(before);
  if (!subject.known || (named != ValueWord::Unknown && named != ValueWord::Money)) return false;
  // A verb in its third person ("runs") has a subject whatever part of speech WordNet puts first
  // for it ("the process runs at"); another form, a noun's ("the production run in").
  const bool third_person = t[i].lower.ends_with('s') && !verb_bases(t[i].lower).empty();
  if (!subject.noun_first && !third_person) return false;
  const bool joined = i >= 3 && t[i - 2].is_word() && t[i - 2].lower == "and" && t[i - 3].is_word() &&
                      english_word(t[i - 3].lower).known;
  return plural_noun(before) || joined || (i >= 2 && is_determiner(t[i - 2]));
}

bool stands_as_verb(const Tokens& t, size_t i) {
  if (i >= t.size() || !t[i].is_word() || !english_word(t[i].lower).verb) return false;
  const bool object_follows = i + 1 < t.size() && (is_determiner(t[i + 1]) || states_a_count(t[i + 1]));
  // A verb opening a sentence may take its particle before the object ("Set up a p chart", "Work
  // out the EOQ"): a word that links nothing and names nothing.
  if (opens_sentence(t, i))
    return i + 1 < t.size() &&
           (is_determiner(t[i + 1]) || (i + 2 < t.size() && t[i + 1].is_word() && is_stop_word(t[i + 1].lower) &&
                                        !is_connector_word(t[i + 1].lower) && is_determiner(t[i + 2])));
  if (t[i - 1].is_word() && t[i - 1].lower == "to") return object_follows;
  // "how many should we stock?", "we order 500": a verb after its subject pronoun.
  if (t[i - 1].is_word() && is_subject_pronoun(t[i - 1].lower))
    return object_follows || (i >= 2 && t[i - 2].is_word() && is_modal_word(t[i - 2].lower));
  // "the machine runs two shifts": a determiner, a noun, the verb, its object.
  return object_follows && i >= 2 && t[i - 1].is_word() && english_word(t[i - 1].lower).noun_first &&
         is_determiner(t[i - 2]);
}

bool verb_of_doing(const Tokens& t, size_t i) {
  if (i >= t.size() || !t[i].is_word()) return false;
  const std::string& w = t[i].lower;
  const EnglishWord e = english_word(w);
  if (!e.verb || e.factor || unit_as_written(w) || reader_value_word(w) != ValueWord::Unknown) return false;
  if (stands_as_verb(t, i) || verb_of_its_clause(t, i)) return true;
  const bool next_word = i + 1 < t.size() && t[i + 1].is_word();
  if (opens_sentence(t, i)) return next_word && is_object_pronoun(t[i + 1].lower);
  const QuestionToken& before = t[i - 1];
  if (!before.is_word()) return false;
  // The "-ing" form with its particle ("the chance of running out"), or closing its clause after
  // its object ("keep the press running").
  if (w.ends_with("ing") && !verb_bases(w).empty()) {
    const bool closes = i + 1 == t.size() || (t[i + 1].is_symbol() && t[i + 1].text != "/" && t[i + 1].text != "-");
    const EnglishWord object = english_word(before.lower);
    const bool after_object = i >= 2 && is_determiner(t[i - 2]) && object.known && !object.period &&
                              reader_value_word(before.lower) == ValueWord::Unknown;
    if ((next_word && follows_a_verb(t[i + 1].lower)) || (closes && after_object)) return true;
  }
  const bool object_follows =
      i + 1 < t.size() && (states_a_count(t[i + 1]) || is_determiner(t[i + 1]) || (next_word && follows_a_verb(t[i + 1].lower)));
  if (is_subject_pronoun(before.lower)) return object_follows;
  // "class A ends at": a label of one capital letter is the subject of a verb in its third person.
  const bool label = before.text.size() == 1 && before.text[0] >= 'A' && before.text[0] <= 'Z' && i >= 2 &&
                     t[i - 2].is_word() && english_word(t[i - 2].lower).noun_first;
  const bool third_person = w.ends_with('s') && !verb_bases(w).empty();
  return label && third_person && next_word && follows_a_verb(t[i + 1].lower);
}

}  // namespace qz::ask
