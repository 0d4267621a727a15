// Which of two lists of times is the first step's, by the order of the steps the question writes.
#include "ask/step_order.h"

#include <algorithm>
#include <string>

#include "ask/regressed_on.h"
#include "ask/words.h"

namespace qz::ask {

namespace {

constexpr size_t kMaxStepGap = 8;  // tokens from one step's name to the next one's, "then" between

// The words of the label that the other label does not write: the step it names.
WordList step_words(const WordList& label, const WordList& other) {
  WordList out;
  for (const std::string& w : label)
    if (std::find(other.begin(), other.end(), w) == other.end()) out.push_back(w);
  return out;
}

bool names_step(const QuestionToken& x, const WordList& step) {
  return x.is_word() && std::find(step.begin(), step.end(), word_form(x.lower)) != step.end();
}

bool closes_step_clause(const QuestionToken& x) {
  return x.is_symbol() && (x.text == "." || x.text == "?" || x.text == "!" || x.text == ";");
}

// Whether the question writes a name of step `a`, then "then" or "before", then a name of step `b`,
// within a few tokens of one sentence, outside the lists' own labels (before `labels_from`).
bool written_before(const Tokens& t, const WordList& a, const WordList& b, size_t labels_from) {
  for (size_t i = 0; i < labels_from; ++i) {
    if (!names_step(t[i], a)) continue;
    bool ordered = false;
    for (size_t k = i + 1; k < labels_from && k <= i + kMaxStepGap && !closes_step_clause(t[k]); ++k) {
      if (t[k].is_word() && (t[k].lower == "then" || t[k].lower == "before")) ordered = true;
      else if (ordered && names_step(t[k], b)) return true;
      else if (names_step(t[k], a) || names_step(t[k], b)) break;
    }
  }
  return false;
}

}  // namespace

std::optional<size_t> list_of_first_step(const Tokens& t, size_t first, size_t second) {
  const WordList one = list_label_words(t, first), two = list_label_words(t, second);
  const WordList a = step_words(one, two), b = step_words(two, one);
  if (a.empty() || b.empty()) return std::nullopt;
  // The steps' order is written before the lists, whose own labels name the steps again: up to the
  // start of the first list's sentence or clause.
  size_t start = std::min(first, second);
  while (start > 0 && !closes_step_clause(t[start - 1]) && !(t[start - 1].is_symbol() && t[start - 1].text == ",")) --start;
  const bool a_first = written_before(t, a, b, start), b_first = written_before(t, b, a, start);
  if (a_first == b_first) return std::nullopt;
  return a_first ? 0 : 1;
}

}  // namespace qz::ask
