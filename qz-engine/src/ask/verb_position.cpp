// Words standing as verbs.
#include "ask/verb_position.h"

#include <array>
#include <string_view>

#include "ask/lexicon.h"
#include "ask/lexicon_words.h"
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

}  // namespace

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

}  // namespace qz::ask
