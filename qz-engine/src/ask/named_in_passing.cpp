// The words of an input's meaning that name another input in passing.
#include "ask/named_in_passing.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace qz::ask {

namespace {

// The prepositions that open a phrase saying what an input's quantity lies within or is reckoned
// against ("within the planned time", "over the test time").
constexpr std::array<std::string_view, 6> kPassingPrepositions = {"within", "over", "during", "before", "after", "beyond"};

constexpr size_t kMostTokensToThePhrase = 3;
constexpr size_t kMostPhraseWords = 4;

bool opens_passing_phrase(const std::string& w) {
  return std::find(kPassingPrepositions.begin(), kPassingPrepositions.end(), w) != kPassingPrepositions.end();
}

WordSet pieces_of_symbol(const ProcedureInput& in) {
  WordSet pieces;
  for (const std::string& w : term_words(in.symbol)) pieces.insert(word_form(w));
  return pieces;
}

}  // namespace

WordSet words_naming_another_input(const ProcedureRecord& capability, const ProcedureInput& in) {
  WordSet out;
  const WordList words = term_words(in.meaning);
  const WordSet own = pieces_of_symbol(in);
  for (size_t k = 0; k < words.size(); ++k) {
    if (!opens_passing_phrase(words[k])) continue;
    // The phrase runs to the next preposition of its kind or the end of the meaning.
    size_t end = k + 1;
    while (end < words.size() && !opens_passing_phrase(words[end])) ++end;
    WordSet phrase;
    for (size_t j = k + 1; j < end; ++j) phrase.insert(word_form(words[j]));
    for (const ProcedureInput& other : capability.inputs) {
      if (&other == &in) continue;
      const WordSet pieces = pieces_of_symbol(other);
      if (pieces.size() < 2 || !std::all_of(pieces.begin(), pieces.end(), [&](const std::string& p) { return phrase.count(p) != 0; }))
        continue;
      // A word the meaning writes outside the phrase as well names `in` there.
      for (const std::string& p : pieces) {
        if (own.count(p)) continue;
        bool elsewhere = false;
        for (size_t j = 0; j < words.size() && !elsewhere; ++j)
          elsewhere = (j <= k || j >= end) && word_form(words[j]) == p;
        if (!elsewhere) out.insert(p);
      }
    }
  }
  return out;
}

bool written_as_part_of(const Tokens& t, size_t last, const WordSet& words) {
  if (words.empty()) return false;
  for (size_t k = last + 1; k < t.size() && k <= last + kMostTokensToThePhrase; ++k) {
    if (t[k].is_number() || is_sentence_end(t[k]) || (t[k].is_symbol() && (t[k].text == "," || t[k].text == ";"))) return false;
    if (!t[k].is_word() || (t[k].lower != "of" && t[k].lower != "within" && t[k].lower != "from")) continue;
    WordSet said;
    for (size_t j = k + 1; j < t.size() && j <= k + kMostPhraseWords && t[j].is_word(); ++j) said.insert(word_form(t[j].lower));
    return std::all_of(words.begin(), words.end(), [&](const std::string& w) { return said.count(w) != 0; });
  }
  return false;
}

}  // namespace qz::ask
