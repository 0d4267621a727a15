#include "ask/subject_list.h"

#include <string_view>

#include "ask/context.h"
#include "ask/lexicon.h"
#include "ask/money_words.h"
#include "ask/verb_words.h"

namespace qz::ask {

namespace {

bool joins_list_item(const QuestionToken& t) { return (t.is_symbol() && t.text == ",") || (t.is_word() && t.lower == "and"); }

bool ends_sentence_before(const QuestionToken& t) {
  return t.is_symbol() && (t.text == "." || t.text == "?" || t.text == "!" || t.text == ";" || t.text == ":");
}

// Whether another value follows the one ending before `after` in a run ("$2, $50 and $10").
bool heads_a_run_of_values(const Tokens& tokens, size_t after) {
  for (size_t i = after, n = 0; i + 1 < tokens.size() && n < 6; ++i, ++n) {
    if (ends_sentence_before(tokens[i])) return false;
    if (!joins_list_item(tokens[i])) continue;
    size_t j = i + 1;
    if (j < tokens.size() && tokens[j].is_symbol() && is_currency_sign(tokens[j].text)) ++j;
    return j < tokens.size() && tokens[j].is_number();
  }
  return false;
}

}  // namespace

std::vector<size_t> subject_list_words(const Tokens& tokens, size_t stop, size_t from) {
  if (stop >= from || !joins_list_item(tokens[stop])) return {};
  // The value's verb, between the last item and the value: "come to", "add up to", "cost us".
  bool verb = false;
  for (size_t i = stop + 1; i < from; ++i) {
    if (tokens[i].is_number() || tokens[i].is_group()) return {};
    if (tokens[i].is_word() && english_word(tokens[i].lower).verb && !is_stop_word(tokens[i].lower)) verb = true;
  }
  if (!verb || heads_a_run_of_values(tokens, from + 1)) return {};
  std::vector<size_t> words;
  size_t item_words = 0;
  for (size_t i = stop; i-- > 0;) {
    const QuestionToken& t = tokens[i];
    if (ends_sentence_before(t)) break;
    if (joins_list_item(t)) {
      if (item_words == 0) return {};
      item_words = 0;
      continue;
    }
    if (t.is_symbol() && t.text == "-" && !t.spaced) continue;  // "part-timer"
    if (!t.is_word()) return {};
    // An item is a noun phrase: a verb first, or a stop word that is a verb ("is", "have"), opens a clause.
    if (verb_first(t.lower) || (is_stop_word(t.lower) && english_word(t.lower).verb) || opens_values(t.lower) ||
        ++item_words > 4)
      return {};
    if (!is_stop_word(t.lower)) words.push_back(i);
  }
  if (item_words == 0) return {};
  return words;
}

}  // namespace qz::ask
