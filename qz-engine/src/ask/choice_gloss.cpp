// Choices written by the words their input's meaning glosses them with.
#include "ask/choice_gloss.h"

#include <cctype>

#include "ask/lexicon.h"
#include "ask/lexicon_words.h"

namespace qz::ask {

namespace {

// A gloss of more words is a definition, not a way of writing the choice.
constexpr size_t kGlossWords = 2;
// Nouns the question may write between the gloss's words ("longest processing time first").
constexpr size_t kMostBetween = 2;

// The words of the bracket that follows the choice as a word of the meaning.
WordList gloss_of(const std::string& meaning, const std::string& choice) {
  for (size_t at = meaning.find(choice + " ("); at != std::string::npos; at = meaning.find(choice + " (", at + 1)) {
    if (at > 0 && std::isalnum(static_cast<unsigned char>(meaning[at - 1]))) continue;
    const size_t open = at + choice.size() + 2;
    const size_t close = meaning.find(')', open);
    if (close == std::string::npos) return {};
    WordList gloss;
    for (const std::string& w : term_words(meaning.substr(open, close - open))) gloss.push_back(word_form(w));
    return gloss;
  }
  return {};
}

bool noun_between(const std::string& w) {
  if (is_stop_word(w)) return false;
  const EnglishWord e = english_word(w);
  return e.known && e.noun_first;
}

// Whether the words say the gloss in order from position i, with only nouns between its words.
bool says_gloss_at(const WordList& forms, const WordList& words, size_t i, const WordList& gloss) {
  size_t at = i;
  for (size_t g = 0; g < gloss.size(); ++g) {
    if (g > 0) {
      size_t between = 0;
      ++at;
      while (at < forms.size() && forms[at] != gloss[g] && between < kMostBetween && noun_between(words[at])) {
        ++at;
        ++between;
      }
    }
    if (at >= forms.size() || forms[at] != gloss[g]) return false;
  }
  return true;
}

}  // namespace

bool says_choice_gloss(const ProcedureInput& in, const std::string& choice, const WordList& words) {
  const WordList gloss = gloss_of(in.meaning, choice);
  if (gloss.size() != kGlossWords) return false;
  WordList forms;
  forms.reserve(words.size());
  for (const std::string& w : words) forms.push_back(word_form(w));
  for (size_t i = 0; i < forms.size(); ++i)
    if (forms[i] == gloss[0] && says_gloss_at(forms, words, i, gloss)) return true;
  return false;
}

}  // namespace qz::ask
