// A reading that must be given the quantity the question asks for.
#include "ask/needed_asked.h"

#include <algorithm>

#include "ask/lexicon.h"
#include "ask/tokens.h"

namespace qz::ask {

WordSet asked_head_words(const Tokens& tokens) {
  WordSet out;
  for (const std::string& w : asked_phrase(tokens)) add_content_word(out, w);
  return out;
}

namespace {

// How many of a symbol's pieces are asked words, and whether it has two pieces or more, all asked.
struct Named {
  size_t asked = 0;
  bool whole = false;
};

// Splits the symbol at its underscores and looks up each non-empty piece in word form, the form
// the asked words are held in. With "system", "failure" and "rate" asked, failure_rate gives asked
// = 2 and whole = true. A symbol of one piece is never whole, even when that piece is asked.
Named named_by(std::string_view symbol, const WordSet& asked) {
  Named n;
  size_t pieces = 0;
  for_each_piece(lower_text(symbol), '_', [&](std::string_view piece) {
    if (piece.empty()) return;
    ++pieces;
    if (asked.count(word_form(piece))) ++n.asked;
  });
  n.whole = pieces >= 2 && n.asked == pieces;
  return n;
}

}  // namespace

bool asks_for_needed_input(const ProcedureRecord& capability, const Reading& reading, const WordSet& asked) {
  if (asked.empty()) return false;
  // A reading without a target scores 0 here, so one needed input named whole is then enough.
  const size_t result = reading.target ? named_by(*reading.target, asked).asked : 0;
  for (const std::string& symbol : reading.needs) {
    if (std::any_of(capability.outputs.begin(), capability.outputs.end(),
                    [&](const ProcedureOutput& o) { return o.symbol == symbol; }))
      continue;
    const Named n = named_by(symbol, asked);
    // The comparison is strict: an input with two asked pieces beats a result with one, but a tie
    // leaves the question with the result.
    if (n.whole && n.asked > result) return true;
  }
  return false;
}

bool states_primary_result(const ProcedureRecord& capability, const Tokens& tokens, const WordSet& asked) {
  const std::string& primary = capability.primary;
  if (std::any_of(capability.inputs.begin(), capability.inputs.end(),
                  [&](const ProcedureInput& in) { return in.symbol == primary; }))
    return false;
  WordList pieces;
  for_each_piece(lower_text(primary), '_', [&](std::string_view piece) {
    if (!piece.empty()) pieces.push_back(word_form(piece));
  });
  // When every piece of the primary's symbol is asked, the question wants that result, so a number
  // near its name does not count as giving it.
  if (pieces.size() < 2 || named_by(primary, asked).whole) return false;
  const size_t m = pieces.size();
  auto word_at = [&](size_t k, std::string_view w) { return k < tokens.size() && tokens[k].is_word() && tokens[k].lower == w; };
  for (size_t i = 0; i + m <= tokens.size(); ++i) {
    bool here = true;
    for (size_t k = 0; k < m && here; ++k)
      here = tokens[i + k].is_word() && word_form(tokens[i + k].lower) == pieces[k];
    if (!here) continue;
    // "the learning rate is 90%", "safety stock = 50"
    const size_t after = i + m;
    // The bound on after + 1 also covers the reads of tokens[after] below. The number must
    // directly follow the linking word or sign.
    if (after + 1 < tokens.size() && tokens[after + 1].is_number() &&
        (word_at(after, "is") || word_at(after, "are") || word_at(after, "was") || tokens[after].text == "=" ||
         tokens[after].text == ":"))
      return true;
    // "50 cartons as safety stock", "40 units of safety stock"
    if (i >= 2 && (word_at(i - 1, "as") || word_at(i - 1, "of")))
      for (size_t back = 2; back <= 4 && back <= i; ++back) {
        // Position i - 1 holds "as" or "of", so the search starts two back. In "50 full cartons as
        // safety stock" the number is at back = 4, the furthest looked at.
        const QuestionToken& t = tokens[i - back];
        if (t.is_number()) return true;
        if (!t.is_word()) break;
        const ValueWord v = reader_value_word(t.lower);
        // Such a word cuts the number off from the name. Only this backward search ends; later
        // places where the name is written are still tried.
        if (v == ValueWord::Link || v == ValueWord::Negation || v == ValueWord::Bound) break;
      }
  }
  return false;
}

}  // namespace qz::ask
