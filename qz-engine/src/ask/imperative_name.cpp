// An imperative of the capability's own name.
#include "ask/imperative_name.h"

#include <algorithm>

#include "ask/asked_output.h"
#include "ask/lexicon.h"
#include "ask/lexicon_words.h"
#include "ask/words.h"

namespace qz::ask {

namespace {

// Whether the verb opening a sentence asks for work done. "Do" does ("do an ABC analysis"); the
// other words a question opens with without asking anything set a situation up or ask whether.
bool asks_for_work(std::string_view w) { return english_word(w).verb && (w == "do" || !is_opening_word(w)); }

// The end of the keyword written word for word from `at`, or `at` where none is.
size_t keyword_end(const std::vector<WordList>& keywords, const Tokens& t, size_t at) {
  size_t best = at;
  for (const WordList& words : keywords) {
    size_t matched = 0, i = at;
    while (i < t.size() && matched < words.size() && t[i].is_word()) {
      const WordList pieces = split_normalised(without_apostrophes(t[i].lower), '-');
      if (matched + pieces.size() > words.size() ||
          !std::equal(pieces.begin(), pieces.end(), words.begin() + static_cast<ptrdiff_t>(matched)))
        break;
      matched += pieces.size();
      ++i;
    }
    if (!words.empty() && matched == words.size()) best = std::max(best, i);
  }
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
    while (at < end && t[at].is_word() && is_stop_word(without_apostrophes(t[at].lower))) ++at;
    const size_t after = keyword_end(keywords, t, at);
    if (after == at) continue;
    if (after >= end || !t[after].is_word() || is_connector_word(without_apostrophes(t[after].lower))) return true;
  }
  return false;
}

}  // namespace qz::ask
