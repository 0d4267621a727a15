// A value that restates the clause before it.
#include "ask/restated_clause.h"

#include <string_view>

#include "ask/approximate_words.h"
#include "ask/lexicon_words.h"
#include "ask/verb_words.h"
#include "ask/words.h"

namespace qz::ask {

namespace {

bool restated_clause_stop(const QuestionToken& t) {
  return t.is_symbol() && (t.text == "." || t.text == "?" || t.text == "!" || t.text == ";" || t.text == ":");
}

}  // namespace

std::optional<size_t> restated_clause_end(const Tokens& t, size_t position) {
  size_t k = approximation_start(t, position);
  if (k == 0 || !t[k - 1].is_symbol() || t[k - 1].text != ",") return std::nullopt;
  const size_t comma = k - 1;
  // The clause before the comma, back to its sentence's start: words only, a verb among them.
  size_t words = 0;
  bool verb = false;  // a verb after the clause's first word
  for (size_t i = comma; i-- > 0;) {
    if (restated_clause_stop(t[i])) break;
    // A comma before opens the clause where what follows it is a clause of its own, a subject and its
    // verb ("one repair bench, jobs arrive at random, ~6/hr").
    if (t[i].is_symbol() && t[i].text == "," && words >= 2 && verb) break;
    if (t[i].is_number() || t[i].is_group() || (t[i].is_symbol() && t[i].text == ",")) return std::nullopt;
    if (t[i].is_word()) {
      if (words > 0 && i + 1 < comma && verb_first(t[i + 1].lower)) verb = true;
      ++words;
    }
  }
  if (words < 2) return std::nullopt;
  return comma;
}

std::vector<ContextWord> restated_clause_words(const Tokens& t, size_t end) {
  std::vector<ContextWord> out;
  size_t start = end;
  while (start > 0 && !restated_clause_stop(t[start - 1]) && !(t[start - 1].is_symbol() && t[start - 1].text == ",")) --start;
  for (size_t i = start; i < end; ++i) {
    if (!t[i].is_word() || is_stop_word(t[i].lower)) continue;
    const std::string form = word_form(t[i].lower);
    out.push_back({form, 1.0f});
    // The clause opens with its subject ("Ships arrive at random"): its first word is no verb.
    if (i == start) continue;
    for (std::string& w : verb_context_words(t, i, form)) out.push_back({std::move(w), 1.0f});
  }
  return out;
}

}  // namespace qz::ask
