// All of the things against one of them.
#include "ask/all_against_one.h"

#include <algorithm>
#include <string>

#include "ask/words.h"

namespace qz::ask {

namespace {

// The verbs of the everyday terms that write `quantifier` ("all", "one"), in word form.
WordSet verbs_said_of(const ProcedureRecord& p, const std::string& quantifier) {
  WordSet verbs;
  for (const std::string& term : p.everyday_terms) {
    const WordList words = split_normalised(term, ' ');
    if (words.size() < 2 || std::find(words.begin(), words.end(), quantifier) == words.end()) continue;
    // The term's last word is taken as its verb, so "must all work" gives the form of "work"; a
    // term that ends in the quantifier gives none.
    if (words.back() != quantifier) verbs.insert(word_form(words.back()));
  }
  return verbs;
}

}  // namespace

bool all_said_against_one(const ProcedureRecord& cap, const ProcedureRecord& other, const Tokens& t) {
  const WordSet all = verbs_said_of(cap, "all"), one = verbs_said_of(other, "one");
  // Only a verb found on both sides sets the two capabilities apart.
  WordSet both;
  for (const std::string& v : all)
    if (one.count(v)) both.insert(v);
  if (both.empty()) return false;
  // This pass covers the whole question first, so "either" or "at least one" rules the match out
  // even when written after "all".
  for (size_t i = 0; i + 1 < t.size(); ++i) {
    if (!t[i].is_word()) continue;
    const bool one_of_them = t[i].lower == "one" && i > 0 && (t[i - 1].lower == "least" || t[i - 1].lower == "any");
    if (one_of_them || t[i].lower == "either") return false;
  }
  for (size_t i = 0; i < t.size(); ++i) {
    if (!t[i].is_word() || t[i].lower != "all") continue;
    // In "all four components must work" the verb is the fourth token after "all", inside the
    // window of five.
    for (size_t k = i + 1; k < t.size() && k <= i + 5 && !is_sentence_end(t[k]); ++k)
      if (t[k].is_word() && both.count(word_form(t[k].lower))) return true;
  }
  return false;
}

}  // namespace qz::ask
