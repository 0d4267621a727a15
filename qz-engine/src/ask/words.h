#pragma once
// The reader's word tables and word-level operations: word forms, content words, noun phrases,
// the clause that asks for something, and the word sets of inputs and texts.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "ask/lexicon_words.h"
#include "ask/tokens.h"
#include "pack/model_pack.h"

namespace qz::ask {

using WordList = std::vector<std::string>;
using WordSet = std::unordered_set<std::string>;


// A word of at least two characters, each an upper-case letter or a digit, at least one a letter
// ("EOQ", "M2"): how an abbreviation is written.
bool is_sentence_end(const QuestionToken& t);  // ".", "?", "!" or ";"
bool is_capitals_word(const QuestionToken& t);

// The positions of the words of the clause before the token at p, back to a separator ("," or ":"
// or a sentence's end) or another number, the nearest first ("a profit of $4,000": "of", "profit",
// "a").
std::vector<size_t> clause_word_positions_before(const Tokens& tokens, size_t p);

// The word with its apostrophes removed ("operator's" -> "operators").
std::string without_apostrophes(std::string_view w);

// The word a possessive is written on ("café's" -> "café", "bosses'" -> "bosses"); any other word
// as it is.
std::string_view without_possessive(std::string_view w);

// f(piece) for each piece of the text between separators, empty ones included.
template <class F>
void for_each_piece(std::string_view text, char sep, F&& f) {
  size_t from = 0;
  for (;;) {
    const size_t at = text.find(sep, from);
    f(text.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from));
    if (at == std::string_view::npos) return;
    from = at + 1;
  }
}

// The form in which the reader compares words: a Greek letter's name, a plural's singular.
std::string word_form(std::string_view word);

// The words of a text that carry meaning, in word form, stop words left out, in order.
WordList content_words(std::string_view text);
// The same words without a copy: the list the reader keeps for the text, held as long as the
// handle is, whatever the reader forgets meanwhile.
class KeptWords {
 public:
  explicit KeptWords(std::shared_ptr<const WordList> words) : words_(std::move(words)) {}
  operator const WordList&() const { return *words_; }
  WordList::const_iterator begin() const { return words_->begin(); }
  WordList::const_iterator end() const { return words_->end(); }
  size_t size() const { return words_->size(); }
  bool empty() const { return words_->empty(); }
  const std::string& operator[](size_t i) const { return (*words_)[i]; }
  const std::string& front() const { return words_->front(); }
  const std::string& back() const { return words_->back(); }

 private:
  std::shared_ptr<const WordList> words_;
};
KeptWords kept_content_words(std::string_view text);
WordList content_words_of(const Tokens& tokens);

// Every Word token's lower form split at "-", apostrophes removed, empty pieces skipped.
WordList question_words(const Tokens& tokens);
// The words of a phrase of the model's terms or labels: lower-cased, "-" and "_" read as spaces.
WordList term_words(std::string_view text);

// The noun phrase starting at `from`, read no further than `to`: head words (at most 8) and
// qualifier words (at most 6), apostrophes removed, not normalised.
struct NounPhrase {
  WordList head;
  WordList qualifiers;
};
NounPhrase noun_phrase(const Tokens& tokens, size_t from, size_t to);

// (position of the last request word or 0, end of its sentence).
std::pair<size_t, size_t> request_clause(const Tokens& tokens);
// Where the assignments a statement opens with end ("n=4 moving average forecast on ...",
// "alpha = 0.3, ..."): a word, "=" or ":" and a number, each with its comma; 0 where there are none.
size_t opening_assignments_end(const Tokens& tokens, size_t end);
// Where the phrase of the quantity the question asks for starts, and the end of its sentence; none
// when the question asks for nothing.
std::optional<std::pair<size_t, size_t>> asked_span(const Tokens& tokens);
// The head words of the quantity the question asks for, possibly none.
WordList asked_phrase(const Tokens& tokens);

// The word of a text, in lower case as written, whose word form is `form` ("series" for "sery"): the
// word a message names; the form itself when the text has none.
std::string written_word(std::string_view text, std::string_view form);

// Content words of at least 3 characters, without "-", not list words.
WordSet content_word_set(std::string_view text);
// Adds the word's form unless it is a stop word or a list word.
void add_content_word(WordSet& set, std::string_view word);
// The texts an input's words are read from (meaning, symbol, notation, verbs), each closed by a
// character no text of the model holds: the key of what is made once a process from them.
std::string input_texts(const ProcedureInput& input);
// Content words of the meaning plus the normalised "_" pieces of the lower-case symbol.
const WordSet& input_vocabulary(const ProcedureInput& input);
// normalise each piece of text split at sep, empty pieces included.
WordList split_normalised(std::string_view text, char sep);
void add_split_normalised(WordSet& set, std::string_view text, char sep);
// How many words of a are in b.
size_t count_common_words(const WordSet& a, const WordSet& b);

// Byte order with a prefix first (std::string's operator<), and the two sorts the reader uses.
void sort_strings(WordList& list);
void dedup_strings(WordList& list);

}  // namespace qz::ask
