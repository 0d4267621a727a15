// Words of approximation before a number.
#include "ask/approximate_words.h"

namespace qz::ask {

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
  return from < to;
}

}  // namespace qz::ask
