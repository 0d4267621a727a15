// Numbers that name a position in a run: "unit 20", "sample number 3", "the 8th".
#include "ask/index_numbers.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ask/lexicon.h"
#include "ask/model_tokens.h"
#include "ask/money_words.h"
#include "ask/period_words.h"
#include "ask/qualifiers.h"
#include "ask/words.h"

namespace qz::ask {

bool written_ordinal(const Tokens& t, size_t p) {
  if (p + 1 >= t.size() || !t[p + 1].is_word() || t[p + 1].spaced) return false;
  const std::string& w = t[p + 1].lower;
  return w == "st" || w == "nd" || w == "rd" || w == "th";
}

namespace {

// The noun an input numbers, where its meaning writes "<noun> number" ("unit number n"), not "number
// of <nouns>", which counts them.
std::optional<std::string> numbered_noun(const ProcedureInput& in) {
  if (in.type != "integer") return std::nullopt;
  const WordList& words = model_text_forms(in.meaning, ' ');
  for (size_t k = 1; k < words.size(); ++k)
    if (words[k] == "number" && (k + 1 >= words.size() || words[k + 1] != "of") && !is_stop_word(words[k - 1]))
      return words[k - 1];
  return std::nullopt;
}


// A whole number of at least 1 written plainly: no unit, period, scale or percent beside it.
bool plain_whole(const ReadingState& s, size_t p) {
  const Tokens& t = s.tokens;
  if (p >= t.size() || !t[p].is_number() || t[p].joined || s.consumed[p]) return false;
  const double x = t[p].value;
  if (!(x >= 1 && x < 1e9 && x == std::floor(x))) return false;
  const ValueReading* v = s.values.find(p);
  if (!v || v->denied || v->percent_sign || v->unit) return false;
  const QualifiedValue& q = v->qualified;
  return q.understood && q.scale.is_one() && q.percent.is_one() && !q.duration && !q.period;
}

// The input that is the first one's own value ("time (or cost) of the first unit") and the noun of
// that first one, if the capability takes one: then "unit 1" and "the 1st unit" name that first one.
std::optional<std::pair<const ProcedureInput*, std::string>> first_ones_input(const ProcedureRecord& c) {
  for (const ProcedureInput& in : c.inputs) {
    if (in.type == "integer") continue;
    const WordList& words = model_text_forms(in.meaning, ' ');
    const size_t n = words.size();
    if (n >= 4 && words[n - 4] == "of" && words[n - 3] == "the" && words[n - 2] == "first")
      return std::pair{&in, word_form(words[n - 1])};
  }
  return std::nullopt;
}

// The value stated for the one named right before `from`: after a verb ("took", "was", "cost") or
// ":" / "=", plain (no period, percent, scale or word the reader does not apply).
const ValueReading* value_stated_at(const ReadingState& s, size_t from) {
  const Tokens& t = s.tokens;
  size_t k = from;
  if (k < t.size() && (t[k].text == ":" || t[k].text == "=" || (t[k].is_word() && english_word(t[k].lower).verb))) ++k;
  // A currency before the number ("was $75,000", "was EUR 40,000") is part of the value.
  if (k + 1 < t.size() && !s.values.find(k) && (is_currency_sign(t[k].text) || is_currency_word(t[k].lower))) ++k;
  const ValueReading* v = s.values.find(k);
  if (!v || s.consumed[k] || v->denied) return nullptr;
  const QualifiedValue& q = v->qualified;
  if (q.period || !q.understood || q.scale_in_brackets || !q.scale.is_one() || !q.percent.is_one() || !(q.number > 0.0))
    return nullptr;
  return v;
}

// "unit 1", "unit number 1", "the 1st unit" where the capability takes the first unit's own value:
// the 1 says which unit the value beside it belongs to and numbers nothing the capability asks for;
// the one value stated right after it is the first one's.
// Where the capability numbers no such one, a later one ("unit 32") is one it does not take, never a
// count of them ("32 units"): it is left unread.
void read_first_ones(ReadingState& s, const std::string& noun, const ProcedureInput& first, bool numbered) {
  const Tokens& t = s.tokens;
  std::vector<const ValueReading*> stated;
  for (size_t p = 0; p < t.size(); ++p) {
    if (!plain_whole(s, p)) continue;
    if (t[p].value != 1) {
      if (!numbered && p > 0 && t[p - 1].is_word() && t[p - 1].lower == noun && !written_ordinal(t, p)) {
        s.consumed[p] = true;
        s.leave_unread(p - 1, p);
      }
      continue;
    }
    const bool ordinal = written_ordinal(t, p);
    size_t after = p + 1;
    if (ordinal) {
      if (!(p + 2 < t.size() && t[p + 2].is_word() && word_form(t[p + 2].lower) == noun)) continue;
      after = p + 3;
    } else {
      if (p == 0) continue;
      size_t i = p - 1;
      if (i > 0 && (word_is(t, i, "number") || word_is(t, i, "no") || t[i].text == "#")) --i;
      if (!t[i].is_word() || word_form(t[i].lower) != noun) continue;
    }
    s.consumed[p] = true;
    if (ordinal) s.consumed[p + 1] = true;
    stated.push_back(value_stated_at(s, after));
  }
  if (stated.size() != 1 || !stated[0] || s.is_placed(first.symbol)) return;
  const ValueReading& v = *stated[0];
  for (size_t k = v.position(); k <= v.end; ++k) s.consumed[k] = true;
  s.place(first.symbol, InputValue::of_float(v.qualified.number));
}

// Whether the question calls one of the things `form` names the first ("the first cabinet took 14
// hours", "the 1st batch"): a later ordinal before that noun ("the 6th cabinet") numbers the same run.
bool first_of_named(const Tokens& t, const std::string& form) {
  for (size_t i = 0; i + 1 < t.size(); ++i) {
    size_t noun = 0;
    if (t[i].is_word() && t[i].lower == "first") noun = i + 1;
    else if (t[i].is_number() && t[i].value == 1 && written_ordinal(t, i)) noun = i + 2;
    if (noun != 0 && noun < t.size() && t[noun].is_word() && word_form(t[noun].lower) == form) return true;
  }
  return false;
}

// Whether the word at i is the verb that closes a question asked with an auxiliary before the
// ordinal at p ("what will the 20th cost?", "what does the 16th cost?"): a verb, right before the
// question mark, with "will", "would", "does", "did" or "should" earlier in the sentence.
bool closing_verb_of_ordinal(const Tokens& t, size_t p, size_t i) {
  if (!symbol_is(t, i + 1, "?") || !english_word(t[i].lower).verb) return false;
  for (size_t k = p; k-- > 0 && !is_sentence_end(t[k]);)
    if (t[k].is_word() && (t[k].lower == "will" || t[k].lower == "would" || t[k].lower == "does" || t[k].lower == "did" ||
                           t[k].lower == "should"))
      return true;
  return false;
}

// The sentence around token p ends with a question mark.
bool asks_at_sentence_end(const Tokens& t, size_t p) {
  for (size_t k = p; k < t.size(); ++k)
    if (is_sentence_end(t[k])) return t[k].text == "?";
  return false;
}

}  // namespace

void place_index_numbers(ReadingState& s) {
  const Tokens& t = s.tokens;
  struct Numbered {
    const ProcedureInput* input;
    std::string noun;
  };
  std::vector<Numbered> inputs;
  for (const ProcedureInput& in : s.capability.inputs)
    if (std::optional<std::string> noun = numbered_noun(in); noun && !s.is_placed(in.symbol) && !s.is_withheld(in.symbol))
      inputs.push_back({&in, *noun});
  const auto first = first_ones_input(s.capability);
  if (first)
    read_first_ones(s, first->second, *first->first,
                    std::any_of(inputs.begin(), inputs.end(), [&](const Numbered& n) { return n.noun == first->second; }));
  if (inputs.empty()) return;
  auto place = [&](const ProcedureInput& in, size_t p) {
    const ValueReading* v = s.values.find(p);
    for (size_t k = p; k <= (v ? v->end : p); ++k) s.consumed[k] = true;
    if (written_ordinal(t, p)) s.consumed[p + 1] = true;
    s.place(in.symbol, InputValue::of_int(static_cast<int64_t>(t[p].value)));
  };
  // "unit 20", "unit number 8", "sample no. 3", "unit #5".
  for (const Numbered& n : inputs) {
    std::optional<size_t> found;
    size_t seen = 0;
    for (size_t i = 0; i + 1 < t.size(); ++i) {
      if (!t[i].is_word() || word_form(t[i].lower) != n.noun) continue;
      // "the first unit 10 hours", "$3 per unit 5": the noun is not numbered there.
      if (i > 0 && t[i - 1].is_word() &&
          (t[i - 1].lower == "first" || t[i - 1].lower == "per" || t[i - 1].lower == "each" || t[i - 1].lower == "a" ||
           ordinal_word(t[i - 1].lower)))
        continue;
      size_t j = i + 1;
      if (word_is(t, j, "number") || word_is(t, j, "no") || word_is(t, j, "nr")) {
        ++j;
        if (j < t.size() && t[j].text == ".") ++j;
      } else if (j < t.size() && t[j].text == "#") {
        ++j;
      }
      if (!plain_whole(s, j) || written_ordinal(t, j)) continue;
      ++seen, found = j;
    }
    if (seen == 1) place(*n.input, *found);
  }
  // "how long will the 8th take?", "the 16th unit": an ordinal in the asking sentence, counting
  // nothing else.
  if (inputs.size() != 1 || s.is_placed(inputs[0].input->symbol)) return;
  std::optional<size_t> found;
  size_t seen = 0;
  for (size_t p = 0; p + 1 < t.size(); ++p) {
    if (!written_ordinal(t, p) || !plain_whole(s, p) || !asks_at_sentence_end(t, p)) continue;
    const size_t next = p + 2;
    // The things it counts are the input's noun, the things the question calls the first one of, or
    // none: another noun after it ("the 5th failure") numbers something else.
    if (next < t.size() && t[next].is_word() && word_form(t[next].lower) != inputs[0].noun &&
        !first_of_named(t, word_form(t[next].lower)) && !closing_verb_of_ordinal(t, p, next)) {
      const EnglishWord e = english_word(t[next].lower);
      if (!e.known || e.noun_first || period_word(t[next].lower) || time_unit_word(t[next].lower)) continue;
    }
    ++seen, found = p;
  }
  if (seen == 1) place(*inputs[0].input, *found);
  if (seen != 0) return;
  // "control limits for the first sample": an ordinal word before the noun, in the asking sentence,
  // where no input of the capability is the first one's own ("time of the first unit").
  const std::string& noun = inputs[0].noun;
  if (first && first->second == noun) return;
  std::optional<std::pair<size_t, double>> word_found;
  size_t words_seen = 0;
  for (size_t p = 0; p + 1 < t.size(); ++p) {
    if (!t[p].is_word() || s.consumed[p] || !t[p + 1].is_word() || word_form(t[p + 1].lower) != noun) continue;
    const std::optional<double> n = t[p].lower == "first" ? std::optional<double>(1.0) : ordinal_word(t[p].lower);
    if (!n || !asks_at_sentence_end(t, p)) continue;
    ++words_seen, word_found = std::pair{p, *n};
  }
  if (words_seen != 1) return;
  s.consumed[word_found->first] = true;
  s.place(inputs[0].input->symbol, InputValue::of_int(static_cast<int64_t>(word_found->second)));
}

}  // namespace qz::ask
