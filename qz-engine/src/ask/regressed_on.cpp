// The variables of "regress Y on X" and the labels of lists that name them.
#include "ask/regressed_on.h"

#include <algorithm>
#include <string_view>

namespace qz::ask {
namespace {

constexpr size_t kMaxPhraseWords = 5;

// Words that carry no part of a variable's name.
bool regress_filler(std::string_view w) {
  return w == "the" || w == "a" || w == "an" || w == "our" || w == "its" || w == "their" || w == "is" ||
         w == "are" || w == "was" || w == "were" || w == "be" || w == "values" || w == "data";
}

// Words that end the driver's name after "on": a new clause or what the question does with it.
bool ends_driver(std::string_view w) {
  return w == "and" || w == "to" || w == "for" || w == "with" || w == "using" || w == "at" || w == "then" ||
         w == "from" || w == "over" || w == "by" || w == "in" || w == "if" || w == "when" || w == "where" ||
         w == "so" || w == "giving";
}

bool on_word(const QuestionToken& x) { return x.is_word() && (x.lower == "on" || x.lower == "against"); }

void add_phrase_word(WordList& out, const QuestionToken& x) {
  if (!regress_filler(x.lower)) out.push_back(word_form(x.lower));
}

// The driver's words after "on" at `on`; empty where none follow.
WordList driver_after(const Tokens& t, size_t on) {
  WordList out;
  for (size_t k = on + 1; k < t.size() && k - on <= kMaxPhraseWords; ++k) {
    if (!t[k].is_word() || ends_driver(t[k].lower)) break;
    add_phrase_word(out, t[k]);
  }
  return out;
}

// "regress Y on X", "regression of Y on X": Y runs from `from` to the "on" it reaches.
std::optional<RegressedWords> y_before_on(const Tokens& t, size_t from) {
  RegressedWords r;
  for (size_t k = from; k < t.size() && k - from <= kMaxPhraseWords; ++k) {
    if (!t[k].is_word()) return std::nullopt;
    if (on_word(t[k])) {
      r.driver = driver_after(t, k);
      if (r.dependent.empty() || r.driver.empty()) return std::nullopt;
      return r;
    }
    add_phrase_word(r.dependent, t[k]);
  }
  return std::nullopt;
}

// "Y regressed on X": Y is the words before `k` back to the clause's start.
std::optional<RegressedWords> y_before_verb(const Tokens& t, size_t k) {
  if (k + 1 >= t.size() || !on_word(t[k + 1])) return std::nullopt;
  RegressedWords r;
  for (size_t b = k; b > 0 && k - b < kMaxPhraseWords; --b) {
    if (!t[b - 1].is_word()) break;
    add_phrase_word(r.dependent, t[b - 1]);
  }
  std::reverse(r.dependent.begin(), r.dependent.end());
  r.driver = driver_after(t, k + 1);
  if (r.dependent.empty() || r.driver.empty()) return std::nullopt;
  return r;
}

}  // namespace

std::optional<RegressedWords> regressed_on(const Tokens& t) {
  for (size_t k = 0; k < t.size(); ++k) {
    if (!t[k].is_word()) continue;
    const std::string& w = t[k].lower;
    std::optional<RegressedWords> r;
    if (w == "regress" || w == "regressing") r = y_before_on(t, k + 1);
    else if (w == "regression" && word_is(t, k + 1, "of")) r = y_before_on(t, k + 2);
    else if (w == "regressed") r = y_before_verb(t, k);
    if (r) return r;
  }
  return std::nullopt;
}

WordList list_label_words(const Tokens& t, size_t first) {
  WordList out;
  for (size_t k = first; k > 0; --k) {
    const QuestionToken& x = t[k - 1];
    // A unit in brackets written as its symbols ("( $ k )") is passed over whole.
    if (out.empty() && x.is_symbol() && x.text == ")") {
      size_t open = k - 1;
      while (open > 0 && k - open <= kMaxPhraseWords && !(t[open - 1].is_symbol() && t[open - 1].text == "(")) --open;
      if (open == 0 || k - open > kMaxPhraseWords) break;
      k = open;  // the loop steps back over the "(" itself
      continue;
    }
    if (x.is_word()) {
      if (out.size() == kMaxPhraseWords) break;
      add_phrase_word(out, x);
      continue;
    }
    // A colon, "=" or a bracketed unit between a label and its list; nothing else once words are read.
    const bool between = x.is_group() || (x.is_symbol() && x.text != "." && x.text != ";" && x.text != "," &&
                                          x.text != "?" && x.text != "!");
    if (!out.empty() || !between) break;
  }
  return out;
}

bool takes_regressed_lists(const ProcedureRecord& capability) {
  auto takes = [&](std::string_view said) {
    return std::any_of(capability.inputs.begin(), capability.inputs.end(), [&](const ProcedureInput& in) {
      return in.type == "vector" && lower_text(in.meaning).find(said) != std::string::npos;
    });
  };
  return takes("(dependent variable)") && takes("(independent variable)");
}

bool label_names(const WordList& label, const WordList& phrase) {
  return std::any_of(label.begin(), label.end(),
                     [&](const std::string& w) { return std::find(phrase.begin(), phrase.end(), w) != phrase.end(); });
}

}  // namespace qz::ask
