// A keyword or everyday term of a capability written word for word in a question.
#include "ask/own_phrase_written.h"

#include <algorithm>
#include <optional>
#include <string>

#include "ask/context.h"
#include "ask/lexicon.h"
#include "ask/lexicon_words.h"
#include "ask/words.h"
#include "lib/unicode.h"

namespace qz::ask {

namespace {

// The question's words in word form, one a piece of a hyphened word, with an empty word for each
// token that is no word: a phrase is matched within a run of words alone. `at` holds each word's
// token.
struct WrittenWords {
  WordList forms;
  std::vector<size_t> at;
};

WrittenWords written_words(const Tokens& t) {
  WrittenWords w;
  for (size_t i = 0; i < t.size(); ++i) {
    if (!t[i].is_word()) {
      w.forms.emplace_back();
      w.at.push_back(i);
      continue;
    }
    for_each_piece(t[i].lower, '-', [&](std::string_view piece) {
      if (piece.empty()) return;
      w.forms.push_back(word_form(piece));
      w.at.push_back(i);
    });
  }
  return w;
}

// Whether a number stands right before the token `first`, or after `last` past at most two words
// a number, a colon or an equals sign does ("volumes of 400", "defects per million opportunities:
// 5 defects, ..."): the phrase is a value's name, or the heading of the values. A word that opens
// the values ("with a 30 s cycle") ends the phrase's part.
bool names_a_value(const Tokens& t, size_t first, size_t last) {
  if (first > 0 && t[first - 1].is_number()) return true;
  size_t k = last + 1;
  for (size_t words = 0; k < t.size() && t[k].is_word() && words < 2; ++k, ++words)
    if (opens_values(t[k].lower)) return false;
  return k < t.size() && (t[k].is_number() || t[k].text == ":" || t[k].text == "=");
}

// The words another capability is named and known by, and those of what it gives.
WordSet known_by_words(const ProcedureRecord& p) {
  WordSet words = content_word_set(p.name);
  auto add = [&](const std::string& text) {
    for (const std::string& w : kept_content_words(text)) words.insert(w);
  };
  for (const std::string& k : p.keywords) add(k);
  for (const std::string& k : p.everyday_terms) add(k);
  for (const ProcedureOutput& o : p.outputs) add(o.meaning);
  return words;
}

}  // namespace

bool writes_own_phrase(const ProcedureRecord& cap, const ProcedureRecord& other, const Tokens& t) {
  const WrittenWords written = written_words(t);
  std::optional<WordSet> theirs, inputs;
  auto tells = [&](const std::string& w) {
    if (utf8_length(w) < 3 || is_stop_word(w)) return false;
    if (!theirs) theirs = known_by_words(other);
    if (!inputs) {
      inputs.emplace();
      for (const ProcedureInput& in : cap.inputs)
        for (const std::string& m : kept_content_words(in.meaning)) inputs->insert(m);
    }
    if (theirs->count(w) || inputs->count(w)) return false;
    const EnglishWord e = english_word(w);
    return !(e.verb && !e.noun_first);
  };
  auto phrase_written = [&](const WordList& phrase) {
    if (phrase.empty() || phrase.size() > written.forms.size()) return false;
    for (size_t i = 0; i + phrase.size() <= written.forms.size(); ++i)
      if (std::equal(phrase.begin(), phrase.end(), written.forms.begin() + static_cast<std::ptrdiff_t>(i)) &&
          !names_a_value(t, written.at[i], written.at[i + phrase.size() - 1]))
        return true;
    return false;
  };
  auto says_the_rule = [&](const std::string& text) {
    WordList phrase;
    for (const std::string& w : term_words(text)) phrase.push_back(word_form(w));
    return std::any_of(phrase.begin(), phrase.end(), tells) && phrase_written(phrase);
  };
  return std::any_of(cap.keywords.begin(), cap.keywords.end(), says_the_rule) ||
         std::any_of(cap.everyday_terms.begin(), cap.everyday_terms.end(), says_the_rule);
}

}  // namespace qz::ask
