// "Place" read as ordering only where an order is what is placed.
#include "ask/order_placing.h"

#include <string_view>

namespace qz::ask {

namespace {

bool order_word(const QuestionToken& t) { return t.is_word() && (t.lower == "order" || t.lower == "orders"); }

}  // namespace

bool places_an_order(const Tokens& tokens, size_t i) {
  if (i > 0 && order_word(tokens[i - 1])) return true;
  for (size_t k = i + 1; k < tokens.size() && k <= i + 3; ++k) {
    if (!tokens[k].is_word()) return false;
    if (order_word(tokens[k])) return true;
  }
  return false;
}

}  // namespace qz::ask
