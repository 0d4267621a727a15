// A zero written in words for an input the capability takes.
#include "ask/zero_words.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "ask/absent_limit.h"
#include "ask/lexicon.h"
#include "ask/lexicon_words.h"
#include "ask/words.h"

namespace qz::ask {

namespace {

bool separates_zero_clauses(const QuestionToken& t) {
  return t.is_symbol() && (t.text == "," || t.text == ";" || t.text == "." || t.text == "?" || t.text == "!" ||
                           t.text == ":");
}

InputValue zero_of(const ProcedureInput& in) {
  return in.type == "integer" ? InputValue::of_int(0) : InputValue::of_float(0.0);
}

// Whether the words right after the token at `at` are the input's own name, word for word
// ("safety stock" of safety_stock), and no number follows them.
bool names_input_at(const Tokens& t, size_t at, const ProcedureInput& in) {
  const WordList name = term_words(in.symbol);
  if (name.empty() || at + name.size() >= t.size()) return false;
  for (size_t k = 0; k < name.size(); ++k) {
    const QuestionToken& w = t[at + 1 + k];
    if (!w.is_word() || word_form(w.lower) != word_form(name[k])) return false;
  }
  const size_t after = at + 1 + name.size();
  return after >= t.size() || !t[after].is_number();
}

// Whether the word names what the optional input is the value of: a word of its meaning that the
// index weighs as telling ("unsold", "leftover"), or one of its verbs ("scrapped" of scrap).
bool names_input_word(const ReadingState& s, const ProcedureInput& in, const std::string& w) {
  const std::string form = word_form(w);
  for (const std::string& m : kept_content_words(in.meaning)) {
    if (m != form || is_list_word(m)) continue;
    auto weight = s.index.idf.find(m);
    if (weight != s.index.idf.end() && weight->second >= s.threshold) return true;
  }
  for (const std::string& base : verb_bases(w))
    if (std::find(in.verbs.begin(), in.verbs.end(), base) != in.verbs.end()) return true;
  return false;
}

// A word before "left" that makes it a side: "on the left", "to its left", "far left".
bool names_a_side_before(std::string_view w) {
  return w == "the" || w == "on" || w == "to" || w == "a" || w == "at" || w == "far" || w == "its" || w == "their" ||
         w == "our" || w == "your" || w == "my" || w == "his" || w == "her" || w == "turn" || w == "turned";
}

bool is_zero(const InputValue& v) {
  return (v.is_float() && v.as_float() == 0.0) || (v.is_int() && v.as_int() == 0);
}

}  // namespace

void place_zeros_in_words(ReadingState& s) {
  const Tokens& t = s.tokens;
  for (const ProcedureInput& in : s.capability.inputs) {
    if (!is_scalar_type(in.type) || in.type == "choice") continue;
    // A limit said not to exist is absent, never zero: the "no" is read where the capability may go
    // without it.
    if (limit_input(in)) {
      if (!in.required)
        if (const std::optional<size_t> negation = absent_limit_negation(t, in)) s.reading.zero_negations.push_back(*negation);
      continue;
    }
    // An input stated as 0 in figures as well ("no shift (shift = 0)"): the "no" restates it.
    const auto stated = s.placed.find(in.symbol);
    if (stated != s.placed.end() && !is_zero(stated->second)) continue;
    const bool restated = stated != s.placed.end();
    // "no" before the input's own name.
    for (size_t i = 0; i < t.size(); ++i) {
      if (!t[i].is_word() || t[i].lower != "no" || !names_input_at(t, i, in)) continue;
      if (!restated) s.place(in.symbol, zero_of(in));
      s.reading.zero_negations.push_back(i);
      break;
    }
    if (restated || s.placed.count(in.symbol) || in.required) continue;
    // A clause with no number that names what the input is the value of and says it is worth nothing.
    for (size_t from = 0; from < t.size();) {
      size_t to = from;
      while (to < t.size() && !separates_zero_clauses(t[to])) ++to;
      bool number = false, named = false, worthless = false;
      std::optional<size_t> negation;
      for (size_t k = from; k < to; ++k) {
        if (t[k].is_number()) number = true;
        if (!t[k].is_word()) continue;
        for_each_piece(t[k].lower, '-', [&](std::string_view piece) {
          const std::string w(piece);
          if (names_input_word(s, in, w)) named = true;
          if (says_worth_nothing(w)) worthless = true;
        });
        // A name written as two words that the input's meaning writes as one ("left over": leftover).
        if (k + 1 < to && t[k + 1].is_word() && names_input_word(s, in, t[k].lower + t[k + 1].lower)) named = true;
        // "left" alone says it as well, after what is left ("pies left at closing", "any left at the
        // end of the day"), not as a side ("the tray on the left").
        if (t[k].lower == "left" && k > from && t[k - 1].is_word() && !names_a_side_before(t[k - 1].lower) &&
            names_input_word(s, in, "leftover"))
          named = true;
        // "no salvage value": "no" before a word of the input's meaning; "with no value", "no resale
        // value": "no" before the word a thing's worth is named by, right after it or one word on.
        if (t[k].lower == "no" && k + 1 < to && t[k + 1].is_word()) {
          const KeptWords meaning = kept_content_words(in.meaning);
          const bool value_after = t[k + 1].lower == "value" ||
                                   (k + 2 < to && t[k + 2].is_word() && t[k + 2].lower == "value");
          if (value_after || std::find(meaning.begin(), meaning.end(), word_form(t[k + 1].lower)) != meaning.end()) {
            worthless = true;
            negation = k;
          }
        }
      }
      if (!number && named && worthless) {
        s.place(in.symbol, zero_of(in));
        if (negation) s.reading.zero_negations.push_back(*negation);
        break;
      }
      from = to + 1;
    }
  }
}

}  // namespace qz::ask
