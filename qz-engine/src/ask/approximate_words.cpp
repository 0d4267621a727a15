// Words of approximation before a number.
#include "ask/approximate_words.h"

namespace qz::ask {

bool approximate_word(std::string_view w) {
  return w == "about" || w == "around" || w == "roughly" || w == "some" || w == "approximately" || w == "approx" ||
         w == "nearly" || w == "almost";
}

}  // namespace qz::ask
