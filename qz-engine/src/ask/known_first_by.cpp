/*
 * Tells a capability from a broader neighbour by two kinds of evidence: the question's opening
 * tokens, matched word for word and in order, and its set of words, where order does not matter.
 * Every test must pass, and an empty keyword or a neighbour's name without a colon gives false.
 */
#include "ask/known_first_by.h"

#include <algorithm>

namespace qz::ask {

namespace {

bool all_written(const KeptWords& words, const WordSet& question) {
  // Without the check for empty, all_of would hold for a keyword that keeps no content words.
  return !words.empty() && std::all_of(words.begin(), words.end(), [&](const std::string& w) { return question.count(w) != 0; });
}

// Whether the tokens open with the words of `heading`, one for one, before "with" or a colon.
bool opens_with(const Tokens& t, const WordList& heading) {
  // Requiring one token more than the heading keeps t[next] below in range.
  if (heading.empty() || t.size() <= heading.size()) return false;
  for (size_t i = 0; i < heading.size(); ++i)
    if (!t[i].is_word() || t[i].lower != heading[i]) return false;
  const size_t next = heading.size();
  return word_is(t, next, "with") || (t[next].is_symbol() && t[next].text == ":");
}

}  // namespace

bool headed_by_first_keyword(const ProcedureRecord& cap, const ProcedureRecord& other, const Tokens& tokens,
                             const WordSet& question) {
  if (cap.keywords.empty() || other.keywords.empty()) return false;
  const KeptWords own = kept_content_words(cap.keywords.front());
  if (!all_written(own, question) || all_written(kept_content_words(other.keywords.front()), question)) return false;
  WordList heading;
  const std::string keyword = lower_text(cap.keywords.front());
  for (size_t at = 0, end; at < keyword.size(); at = end + 1) {
    // For the last word find gives npos, which min cuts to the length; a doubled space gives an
    // empty piece, skipped below.
    end = std::min(keyword.find(' ', at), keyword.size());
    if (end > at) heading.push_back(keyword.substr(at, end - at));
  }
  if (!opens_with(tokens, heading)) return false;
  // The results the other's name lists after its own: "Forecast accuracy: MAD, MSE, ..., tracking signal".
  const size_t colon = other.name.find(':');
  if (colon == std::string::npos) return false;
  bool listed = false;
  for (const std::string& item : split_normalised(std::string_view(other.name).substr(colon + 1), ',')) {
    const KeptWords words = kept_content_words(item);
    const bool same = words.size() == own.size() && std::equal(words.begin(), words.end(), own.begin());
    // The keyword's own item must be set aside before the next test: its words are known to be in
    // the question, so that test would always reject it.
    if (same) listed = true;
    else if (all_written(words, question)) return false;
  }
  return listed;
}

}  // namespace qz::ask
