// Words of approximation before a number.
#include "ask/approximate_words.h"

#include <algorithm>

namespace qz::ask {

// The match is exact, so callers here pass the token's lowercased form.
bool approximate_word(std::string_view w) {
  return w == "about" || w == "around" || w == "roughly" || w == "some" || w == "approximately" || w == "approx" ||
         w == "nearly" || w == "almost";
}

bool approximation_mark(const QuestionToken& t) {
  if (t.is_symbol()) return t.text == "~";
  return t.is_word() && approximate_word(t.lower);
}

bool only_approximation_between(const Tokens& t, size_t from, size_t to) {
  for (size_t k = from + 1; k < to && k < t.size(); ++k)
    if (!t[k].is_word() || !approximate_word(t[k].lower)) return false;
  // Neighbouring tokens skip the loop and give true; a `from` at or after `to` gives false.
  return from < to;
}

size_t approximation_start(const Tokens& t, size_t p) {
  // Clamping keeps t[k - 1] in range when p lies past the end. With tokens "cost", ":", "approx",
  // ".", "4" and p = 4, k drops to 2, then stops at ":".
  size_t k = std::min(p, t.size());
  while (k > 0) {
    const QuestionToken& x = t[k - 1];
    if (approximation_mark(x)) --k;
    // "approx." is the abbreviation's point, no sentence's end.
    else if (x.is_symbol() && x.text == "." && k >= 2 && t[k - 2].is_word() && t[k - 2].lower == "approx") k -= 2;
    else break;
  }
  return k;
}

}  // namespace qz::ask
