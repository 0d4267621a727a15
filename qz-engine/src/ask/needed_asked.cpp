// A reading that must be given the quantity the question asks for.
#include "ask/needed_asked.h"

#include <algorithm>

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
  const size_t result = reading.target ? named_by(*reading.target, asked).asked : 0;
  for (const std::string& symbol : reading.needs) {
    if (std::any_of(capability.outputs.begin(), capability.outputs.end(),
                    [&](const ProcedureOutput& o) { return o.symbol == symbol; }))
      continue;
    const Named n = named_by(symbol, asked);
    if (n.whole && n.asked > result) return true;
  }
  return false;
}

}  // namespace qz::ask
