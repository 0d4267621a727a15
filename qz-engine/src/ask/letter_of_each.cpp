// A letter said of each of the things a question counts.
#include "ask/letter_of_each.h"

namespace qz::ask {

bool letter_said_of_each(const Tokens& t, size_t i) {
  auto each_at = [&](size_t k) { return t[k].is_word() && t[k].lower == "each"; };
  if (i >= 1 && each_at(i - 1)) return true;
  return i >= 2 && t[i - 1].is_word() && each_at(i - 2);
}

}  // namespace qz::ask
