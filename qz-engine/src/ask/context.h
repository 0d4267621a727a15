#pragma once
// The words around a stated value, their score against an input's words, and the one-to-one
// assignment of values to inputs that refuses to guess between close scores.
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "ask/tokens.h"
#include "ask/words.h"

namespace qz::ask {

struct ContextWord {
  std::string word;
  float weight;
  // Written after the value: a word there that is a verb first is a new clause's ("how long will unit 8
  // take"), not the value's, and matches no input's verb.
  bool after = false;
};

// Up to six words before the value (1.0 for the nearest two, 0.8 after) and three after it and
// its k further tokens (1.5 for the first, 0.5 after), normalised, stop words left out.
std::vector<ContextWord> context_words(const Tokens& tokens, size_t p, size_t k);
// The words before the value alone, as context_words gives them first.
std::vector<ContextWord> words_before_value(const Tokens& tokens, size_t p);

// Whether the words from position i on name a value of their own: a run of words ending at "="
// ("order cost = 100"). A colon also ends a heading ("3 periods ahead: data ..."), so it does not
// mark a name here.
bool names_next_value(const Tokens& tokens, size_t i);

// The words of the heading a list is written under ("Scores out of 10: Northgate 7, 9, 6;
// Riverside 8, 6, 8"): back from the list at p over rows of names and numbers to a colon, then the
// words before the colon back to the start of its sentence, stop words left out. None where the
// sentence starts or a name is bound by "=" before a colon is reached.
std::vector<ContextWord> heading_words(const Tokens& tokens, size_t p);

// Whether a word opens the values of a question ("with h = 6", "if annual demand is 5000"): what
// stands before it is no value's name.
bool opens_values(std::string_view w);

// Sum over context words in the set, each counted once: max(index weight, 0.5) (1.0 when the
// index does not weigh it) times its position weight.
float context_score(const std::vector<ContextWord>& words, const WordSet& set,
                    const std::unordered_map<std::string, float>& weights);

using ScoreTable = std::vector<std::vector<float>>;

struct Assignment {
  std::vector<std::pair<size_t, size_t>> pairs;  // (row, column), in the order placed
  std::vector<size_t> rows_left;
  std::vector<size_t> columns_left;
};

Assignment assign_values(const ScoreTable& table, float margin);

}  // namespace qz::ask
