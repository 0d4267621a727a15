// The question's own noun for the thing a capability counts by, learnt beside "each", "every" or
// "per".
#include "ask/own_nouns.h"

#include <algorithm>
#include <optional>

#include "ask/context.h"
#include "ask/lexicon.h"
#include "ask/lexicon_words.h"
#include "ask/period_words.h"
#include "ask/qualifiers.h"
#include "ask/value_reading.h"

namespace qz::ask {

namespace {

bool own_one_of_word(std::string_view w) { return w == "each" || w == "every" || w == "per" || w == "one" || w == "first"; }

// Whether a word names things counted: a noun (first, unless `noun_first` is false) that is no
// time, period or unit.
bool own_noun_of_things(std::string_view w, bool noun_first = true) {
  if (is_stop_word(w) || time_unit_word(w) || period_word(w)) return false;
  const EnglishWord e = english_word(w);
  return e.known && (e.noun_first || !noun_first) && !e.unit && !e.period && !e.length_of_time;
}

// The thing an input is the value of one of: "of one server", "per unit", "of each component", "of
// the first unit".
// None for a value per unit of time ("per time unit").
std::optional<std::string> own_thing_of_one(const ProcedureInput& in) {
  const WordList words = term_words(in.meaning);
  std::optional<std::string> thing;
  for (size_t k = 0; k + 1 < words.size(); ++k) {
    if (!own_one_of_word(words[k]) || words[k + 1] == "time" || !own_noun_of_things(words[k + 1])) continue;
    const std::string form = word_form(words[k + 1]);
    if (thing && *thing != form) return std::nullopt;
    thing = form;
  }
  return thing;
}

bool own_clause_end(const QuestionToken& t) {
  return (t.is_symbol() && (t.text == "," || t.text == ";" || t.text == "." || t.text == "?" || t.text == "!" ||
                            t.text == ":")) ||
         (t.is_word() && t.lower == "and");
}

std::pair<size_t, size_t> own_clause(const Tokens& t, const ValueReading& v) {
  size_t first = v.position(), last = v.end;
  while (first > 0 && !own_clause_end(t[first - 1])) --first;
  while (last + 1 < t.size() && !own_clause_end(t[last + 1])) ++last;
  return {first, last};
}

// The words of the value's clause, each as its word form ("every sensor is 80% reliable").
std::vector<ContextWord> own_clause_words(const Tokens& t, const ValueReading& v) {
  const auto [first, last] = own_clause(t, v);
  std::vector<ContextWord> words;
  for (size_t k = first; k <= last; ++k)
    if (t[k].is_word() && !is_stop_word(t[k].lower)) words.push_back({word_form(t[k].lower), 1.0f});
  return words;
}

// The noun after "each", "every" or "per" in the clause of the value: "each invoice has 5 ...",
// "8 opportunities per form"; or after "one" where the value follows its verb ("one technician
// handles 6 an hour"), or after "first" where a noun follows it ("the first airframe took 1,500
// hours"). Of two nouns in a row the last names the thing ("one harbour gang", "our first aircraft
// panel"). None where the clause writes none, or two different ones.
std::optional<std::string> own_clause_noun(const Tokens& t, const ValueReading& v) {
  const auto [first, last] = own_clause(t, v);
  std::optional<std::string> noun;
  for (size_t k = first; k < last; ++k) {
    if (!t[k].is_word() || (t[k].lower != "each" && t[k].lower != "every" && t[k].lower != "per" && t[k].lower != "one" &&
                            t[k].lower != "first"))
      continue;
    const bool first = t[k].lower == "first";
    if (!t[k + 1].is_word() || !own_noun_of_things(t[k + 1].lower, first)) continue;
    // A word that is a verb first is a noun here only as a singular subject or object ("each pump
    // is", "per call"), never a verb ("each takes", "crews each fix 3 a day").
    const std::string& w = t[k + 1].lower;
    if (!english_word(w).noun_first && (w.back() == 's' || (k + 2 < t.size() && t[k + 2].is_number()))) continue;
    size_t head = k + 1;
    if (first)
      while (head + 1 < last && t[head + 1].is_word() && !is_stop_word(t[head + 1].lower) &&
             english_word(t[head + 1].lower).noun_first && own_noun_of_things(t[head + 1].lower))
        ++head;
    if (t[k].lower == "one") {
      // "one" names a thing only as the subject of the value's verb, the value right after it.
      while (head + 1 < last && t[head + 1].is_word() && !is_stop_word(t[head + 1].lower) &&
             english_word(t[head + 1].lower).noun_first && own_noun_of_things(t[head + 1].lower))
        ++head;
      const size_t verb = head + 1;
      if (verb + 1 > last || !t[verb].is_word() || english_word(t[verb].lower).noun_first || !english_word(t[verb].lower).verb ||
          !t[verb + 1].is_number() || verb + 1 != v.position())
        continue;
    }
    const std::string form = word_form(t[head].lower);
    if (noun && *noun != form) return std::nullopt;
    noun = form;
  }
  return noun;
}

}  // namespace

std::vector<OwnNoun> own_nouns(const ReadingState& s) {
  std::vector<WordSet> vocab;
  std::vector<std::optional<std::string>> things;
  for (const ProcedureInput& in : s.capability.inputs) {
    vocab.push_back(input_vocabulary(in));
    things.push_back(own_thing_of_one(in));
  }
  if (std::none_of(things.begin(), things.end(), [](const auto& x) { return x.has_value(); })) return {};
  auto known = [&](const std::string& form) {
    return std::any_of(vocab.begin(), vocab.end(), [&](const WordSet& set) { return set.count(form) != 0; });
  };
  std::vector<OwnNoun> found;
  std::vector<std::string> refused;
  for (const ValueReading& v : s.values.values) {
    const std::optional<std::string> word = own_clause_noun(s.tokens, v);
    if (!word || known(*word)) continue;
    // The inputs the value's words name most: they must all be values of one and the same thing.
    const std::vector<ContextWord> clause = own_clause_words(s.tokens, v);
    float top = 0.0f;
    std::vector<float> scores;
    for (const WordSet& set : vocab) {
      scores.push_back(std::max(context_score(v.words, set, s.index.idf), context_score(clause, set, s.index.idf)));
      top = std::max(top, scores.back());
    }
    if (!(top > 0.0f)) continue;
    std::optional<std::string> thing;
    bool one = true;
    for (size_t c = 0; c < scores.size(); ++c) {
      if (scores[c] != top || !things[c]) continue;
      if (thing && *thing != *things[c]) one = false;
      thing = things[c];
    }
    if (!thing || !one || *thing == *word) continue;
    // A noun read for two things names neither.
    auto same_word = [&](const OwnNoun& n) { return n.word == *word; };
    auto at = std::find_if(found.begin(), found.end(), same_word);
    if (at != found.end() && at->thing != *thing) {
      found.erase(at);
      refused.push_back(*word);
      continue;
    }
    if (at == found.end() && std::find(refused.begin(), refused.end(), *word) == refused.end())
      found.push_back({*thing, *word});
  }
  return found;
}

std::optional<std::string> own_noun_after(const Tokens& t, const ValueReading& v, const std::vector<OwnNoun>& nouns) {
  const size_t k = v.number_last + 1;
  if (k >= t.size() || !t[k].is_word() || v.qualified.last != k) return std::nullopt;
  const QualifiedValue& q = v.qualified;
  if (q.duration || q.period || !q.scale.is_one() || !q.percent.is_one() || v.percent_sign || v.unit) return std::nullopt;
  const std::string form = word_form(t[k].lower);
  for (const OwnNoun& n : nouns)
    if (n.word == form) return form;
  return std::nullopt;
}

void add_own_nouns(WordSet& set, const ProcedureInput& input, const std::vector<OwnNoun>& nouns) {
  if (nouns.empty()) return;
  const WordList words = term_words(input.meaning);
  for (const OwnNoun& n : nouns)
    for (size_t k = 1; k < words.size(); ++k) {
      if (word_form(words[k]) != n.thing) continue;
      // A count of the things ("number of units", or "cumulative units N", the things' plural in a
      // count).
      const bool counted = (k >= 2 && words[k - 2] == "number" && words[k - 1] == "of") ||
                           (input.type == "integer" && words[k] != n.thing);
      if (counted || words[k - 1] == "one" || words[k - 1] == "each") {
        set.insert(n.word);
        break;
      }
    }
}

}  // namespace qz::ask
