// An imperative of the capability's own name.
#include "ask/imperative_name.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>
#include <utility>

#include "ask/asked_output.h"
#include "ask/lexicon.h"
#include "ask/lexicon_words.h"
#include "ask/words.h"

namespace qz::ask {

namespace {

// Whether the word opening a sentence is a verb that asks for work done: a verb in its plain form
// (not "Sequencing by a dispatching rule", where the name opens with a verb's noun). "Do" does
// ("do an ABC analysis"); the other words a question opens with without asking anything set a
// situation up or ask whether.
bool asks_for_work(std::string_view w) {
  const bool inflected = (w.size() > 4 && (w.ends_with("ing") || w.ends_with("ed"))) || word_form(w) != w;
  return !inflected && english_word(w).verb && (w == "do" || !is_opening_word(w));
}

// The end of the longest keyword written word for word from `at`, or `at` where none is.
size_t keyword_end(const std::vector<WordList>& keywords, const Tokens& t, size_t at) {
  size_t best = at;
  for (const WordList& words : keywords) best = std::max(best, keyword_written_to(words, t, at, t.size()));
  return best;
}

// The end of the courtesy that asks for work at `at` ("please", "can you", "could you"): a request
// lead phrase that ends in "please" or "you", word for word; `at` where none is.
size_t courtesy_end(const Tokens& t, size_t at, size_t end) {
  for (const std::vector<std::string_view>& phrase : request_lead_phrases()) {
    if (phrase.back() != "please" && phrase.back() != "you") continue;
    size_t k = at;
    for (std::string_view w : phrase) {
      if (k >= end || !t[k].is_word() || t[k].lower != w) break;
      ++k;
    }
    if (k - at == phrase.size()) return k;
  }
  return at;
}

// The name itself with a courtesy that asks for it, and nothing else, in the sentence from `opening`
// to `end` ("ABC analysis please.", "Seasonal indices, please."): the span of the name.
std::optional<std::pair<size_t, size_t>> named_with_courtesy(const std::vector<WordList>& keywords, const Tokens& t,
                                                             size_t opening, size_t end) {
  const size_t from = courtesy_end(t, opening, end);
  const size_t named = keyword_end(keywords, t, from);
  size_t k = named;
  while (k < end && !t[k].is_word()) ++k;
  const size_t closing = courtesy_end(t, k, end);
  if (named != from && (from != opening || closing != k) && closing >= end) return std::pair{from, named};
  return std::nullopt;
}

// Whether the word at `at` is the first word of one of the capability's names of more than one
// word, used as the verb of its method ("ABC them.", "Please ABC these: ..."): a word that is no verb
// of its own, its object no more than a pronoun or a list word ("it", "these", "this list"), and
// the sentence ending there, or going on after a colon, a comma or a courtesy.
bool name_used_as_verb(const std::vector<WordList>& keywords, const Tokens& t, size_t at, size_t end) {
  if (at >= end || !t[at].is_word()) return false;
  const std::string w = without_apostrophes(t[at].lower);
  if (english_word(w).verb) return false;
  const bool opens_a_name = std::any_of(keywords.begin(), keywords.end(), [&](const WordList& words) {
    return words.size() > 1 && (words.front() == w || words.front() == word_form(w));
  });
  if (!opens_a_name) return false;
  size_t k = at + 1;
  while (k < end && t[k].is_word()) {
    const std::string n = without_apostrophes(t[k].lower);
    // "It" opens a clause as a subject, and is the object of a thing as well ("ABC it.").
    if ((is_connector_word(n) && n != "it") || !(is_stop_word(n) || is_list_word(n) || is_object_pronoun(n))) break;
    ++k;
  }
  if (k == at + 1) return false;
  k = courtesy_end(t, k, end);
  return k >= end || (t[k].is_symbol() && (t[k].text == ":" || t[k].text == ","));
}

// Whether a verb is itself a word of the capability's name or one of its keywords ("sequence"), and
// names none of its inputs ("order").
bool names_by_its_own_noun(const ProcedureRecord& procedure, std::string_view lower) {
  if (lower.size() < 4 || !english_word(lower).verb) return false;
  const std::string form = word_form(lower);
  for (const ProcedureInput& in : procedure.inputs)
    if (input_vocabulary(in).count(form)) return false;
  for (const WordList& words : keyword_word_forms(procedure))
    if (std::find(words.begin(), words.end(), form) != words.end()) return true;
  return false;
}

// The end of the sentence opening at `opening`, and whether it closes with a question mark.
std::pair<size_t, bool> sentence_end(const Tokens& t, size_t opening) {
  for (size_t i = opening; i < t.size(); ++i)
    if (is_sentence_end(t[i])) return {i, t[i].text == "?"};
  return {t.size(), false};
}

}  // namespace

std::optional<std::pair<size_t, size_t>> courteous_name(const ProcedureRecord& procedure, const Tokens& t) {
  const std::vector<WordList>& keywords = keyword_word_forms(procedure);
  for (size_t opening = 0; opening < t.size(); ++opening) {
    if (opening > 0 && !is_sentence_end(t[opening - 1])) continue;
    const auto [end, question] = sentence_end(t, opening);
    if (question) continue;
    if (const auto name = named_with_courtesy(keywords, t, opening, end)) return name;
  }
  return std::nullopt;
}

bool names_method_by_verb(const ProcedureRecord& procedure, std::string_view lower) {
  if (lower.size() < 4 || !english_word(lower).verb) return false;
  // A word that names an input ("order" of an order quantity) is that input's noun.
  const std::string form = word_form(lower);
  for (const ProcedureInput& in : procedure.inputs)
    if (input_vocabulary(in).count(form)) return false;
  // The nouns WordNet derives, and the act the verb's own forms name: its gerund ("smoothing") and
  // its noun in "-ion" ("regression").
  std::vector<std::string> nouns;
  for (std::string_view noun : nouns_of_verb(lower)) nouns.emplace_back(word_form(noun));
  const std::string stem(lower.ends_with('e') ? lower.substr(0, lower.size() - 1) : lower);
  nouns.push_back(stem + "ing");
  nouns.push_back(stem + "ion");
  for (const WordList& words : keyword_word_forms(procedure))
    for (const std::string& noun : nouns)
      if (std::find(words.begin(), words.end(), noun) != words.end()) return true;
  return false;
}

bool asks_by_heading(const ProcedureRecord& procedure, const Tokens& t) {
  const bool asks_otherwise = std::any_of(t.begin(), t.end(), [](const QuestionToken& tok) {
    return (tok.is_word() && is_request_word(tok.lower)) || tok.text == "?";
  });
  if (asks_otherwise) return false;
  const std::vector<WordList>& keywords = keyword_word_forms(procedure);
  for (size_t opening = 0; opening < t.size(); ++opening) {
    if (opening > 0 && !is_sentence_end(t[opening - 1])) continue;
    const size_t end = sentence_end(t, opening).first;
    size_t from = courtesy_end(t, opening, end);
    const bool courteous = from != opening;
    if (courteous && from < end && t[from].text == ",") ++from;
    const size_t named = keyword_end(keywords, t, from);
    if (named == from) continue;
    const size_t closing = courtesy_end(t, named, end);
    if (!courteous && closing == named) continue;
    if (closing + 1 < end && t[closing].is_symbol() && (t[closing].text == "," || t[closing].text == ":")) return true;
  }
  return false;
}

bool asks_by_imperative(const ProcedureRecord& procedure, const Tokens& t) {
  const std::vector<WordList>& keywords = keyword_word_forms(procedure);
  const bool asks_elsewhere =
      std::any_of(t.begin(), t.end(), [](const QuestionToken& tok) { return tok.is_word() && is_request_word(tok.lower); });
  for (size_t opening = 0; opening < t.size(); ++opening) {
    if (opening > 0 && !is_sentence_end(t[opening - 1])) continue;
    const auto [end, question] = sentence_end(t, opening);
    if (question) continue;
    if (named_with_courtesy(keywords, t, opening, end)) return true;
    // A courtesy before the verb asks as the verb does ("Please do an ABC analysis on ...").
    const size_t start = courtesy_end(t, opening, end);
    // The name used as the verb of its method asks for it where nothing else is asked.
    if (!asks_elsewhere && name_used_as_verb(keywords, t, start, end) &&
        std::none_of(t.begin(), t.end(), [](const QuestionToken& tok) { return tok.text == "?"; }))
      return true;
    if (start >= end || !t[start].is_word() || !asks_for_work(t[start].lower)) continue;
    // The verb the method is done by asks for it by itself ("Regress sales on spend: ...") where
    // nothing else is asked.
    // So does a verb written as a word of the name ("Sequence these jobs ..." of an SPT sequence),
    // with its object after it opening with a determiner or a pronoun, where the sentence does not
    // open with the name itself ("Centre of gravity for ...") and the verb does not order a result
    // for a period ("Forecast next week ...", read as the result it orders).
    const bool object_follows = start + 1 < end && t[start + 1].is_word() &&
                                !is_connector_word(without_apostrophes(t[start + 1].lower)) &&
                                (is_stop_word(without_apostrophes(t[start + 1].lower)) || is_object_pronoun(t[start + 1].lower));
    const bool own_noun = object_follows && keyword_end(keywords, t, start) == start &&
                          names_by_its_own_noun(procedure, t[start].lower);
    if (!asks_elsewhere && (names_method_by_verb(procedure, t[start].lower) || own_noun) &&
        std::none_of(t.begin(), t.end(), [](const QuestionToken& tok) { return tok.text == "?"; }))
      return true;
    // The verb, stop words, then the name. A name that opens with a word that may be a verb
    // ("Work sampling", "Reorder point") is the name alone.
    size_t at = start + 1;
    // Only words that need no object of their own stand between ("an", "out the"): after a
    // preposition ("by a dispatching rule") the name is not what the verb acts on.
    while (at < end && t[at].is_word() && is_stop_word(without_apostrophes(t[at].lower)) &&
           !is_connector_word(without_apostrophes(t[at].lower)))
      ++at;
    const size_t after = keyword_end(keywords, t, at);
    if (after != at &&
        (after >= end || !t[after].is_word() || is_connector_word(without_apostrophes(t[after].lower))))
      return true;
    // A keyword that opens with the verb and its object ("fit a Weibull model to ...") is an
    // imperative as well, alone or followed by the one noun it names ("Fit a Weibull
    // distribution."), where that noun names no result of its own and no sentence asks for a result
    // by a request word. A name whose verb-like
    // first word a connector follows ("Centre of gravity for ...") is a name, not an imperative.
    if (at == start + 1 || asks_elsewhere) continue;
    const size_t whole = keyword_end(keywords, t, start);
    if (whole == start) continue;
    if (whole >= end || !t[whole].is_word() || is_connector_word(without_apostrophes(t[whole].lower))) return true;
    const bool last = whole + 1 >= end || !t[whole + 1].is_word() || is_connector_word(without_apostrophes(t[whole + 1].lower));
    const std::string noun = word_form(without_apostrophes(t[whole].lower));
    if (last && english_word(noun).noun_first &&
        std::none_of(procedure.outputs.begin(), procedure.outputs.end(),
                     [&](const ProcedureOutput& o) { return output_named_by(o, noun); }))
      return true;
  }
  return false;
}

}  // namespace qz::ask
