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
    if (after == at) continue;
    if (after >= end || !t[after].is_word() || is_connector_word(without_apostrophes(t[after].lower))) return true;
  }
  return false;
}

}  // namespace qz::ask
