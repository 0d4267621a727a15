// The capability's name as the heading of its values.
#include "ask/named_heading.h"

#include <algorithm>
#include <string>
#include <vector>

#include "ask/act_nouns.h"
#include "ask/asked_output.h"
#include "ask/lexicon_words.h"
#include "ask/words.h"

namespace qz::ask {

namespace {

// The end of the longest of the capability's names written word for word from `at`; `at` where
// none is.
size_t heading_name_end(const std::vector<WordList>& names, const Tokens& t, size_t at, size_t end) {
  size_t best = at;
  for (const WordList& words : names) best = std::max(best, keyword_written_to(words, t, at, end));
  return best;
}

// Whether the token at `at` closes a heading: a comma or a colon with more of the sentence after
// it, or the sentence's end with a sentence after it.
bool closes_heading(const Tokens& t, size_t at, size_t end) {
  if (at < end) return t[at].is_symbol() && (t[at].text == "," || t[at].text == ":") && at + 1 < end;
  return end + 1 < t.size() && t[end].text == ".";
}

}  // namespace

std::optional<std::pair<size_t, size_t>> name_heading_values(const ProcedureRecord& procedure, const Tokens& t) {
  const bool asks_otherwise = std::any_of(t.begin(), t.end(), [](const QuestionToken& tok) {
    return (tok.is_word() && is_request_word(tok.lower)) || tok.text == "?";
  });
  if (asks_otherwise) return std::nullopt;
  const std::vector<WordList>& names = keyword_word_forms(procedure);
  for (size_t opening = 0; opening < t.size(); ++opening) {
    if (opening > 0 && !is_sentence_end(t[opening - 1])) continue;
    size_t end = opening;
    while (end < t.size() && !is_sentence_end(t[end])) ++end;
    // The name itself opening the sentence. A name ending in an act ("ABC analysis") names work to
    // be done, which an order asks for ("Do an ABC analysis"); as a heading it only says what the
    // values are for.
    if (const size_t named = heading_name_end(names, t, opening, end);
        named != opening && closes_heading(t, named, end) && !names_an_act(t[named - 1].lower))
      return std::pair{opening, named};
    // "Using a three-period moving average, ...": the method the values are worked by.
    if (!t[opening].is_word() || (t[opening].lower != "using" && t[opening].lower != "by")) continue;
    size_t from = opening + 1;
    while (from < end && t[from].is_word() && is_stop_word(t[from].lower)) ++from;
    for (size_t at = from; at < end && at <= from + 1; ++at) {
      const size_t named = heading_name_end(names, t, at, end);
      if (named != at && named < end && t[named].text == "," && !names_an_act(t[named - 1].lower)) return std::pair{at, named};
    }
  }
  return std::nullopt;
}

}  // namespace qz::ask
