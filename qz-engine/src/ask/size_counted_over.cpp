/*
 * Judges a value by the single word before it.
 */
#include "ask/size_counted_over.h"

namespace qz::ask {

// `position` may be one past the last token; zero gives false.
bool size_counted_over(const Tokens& tokens, size_t position) {
  return position > 0 && position <= tokens.size() && tokens[position - 1].is_word() && tokens[position - 1].lower == "per";
}

}  // namespace qz::ask
