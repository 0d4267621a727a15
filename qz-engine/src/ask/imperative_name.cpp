// An imperative of the capability's own name.
#include "ask/imperative_name.h"

#include <algorithm>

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

}  // namespace

bool asks_by_imperative(const ProcedureRecord& procedure, const Tokens& t) {
  const std::vector<WordList> keywords = keyword_word_forms(procedure);
  const bool asks_elsewhere =
      std::any_of(t.begin(), t.end(), [](const QuestionToken& tok) { return tok.is_word() && is_request_word(tok.lower); });
  for (size_t start = 0; start < t.size(); ++start) {
    if (start > 0 && !is_sentence_end(t[start - 1])) continue;
    if (!t[start].is_word() || !asks_for_work(t[start].lower)) continue;
    size_t end = t.size();
    for (size_t i = start; i < t.size(); ++i)
      if (is_sentence_end(t[i])) {
        end = i;
        break;
      }
    if (end < t.size() && t[end].text == "?") continue;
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
