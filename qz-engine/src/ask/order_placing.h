#pragma once
// "Place" as the verb of ordering: one places an order ("it costs $50 to place an order", "each
// order placed"), and the act is ordering. With no order as its object the word keeps its own
// sense, a noun as often as not ("each invoice has 6 places it can go wrong").
#include <cstddef>

#include "ask/tokens.h"

namespace qz::ask {

// Whether the word at i, a form of "place", has an order for its object: "order" or "orders" right
// before it, or after it behind at most two words ("place an order", "placing a purchase order").
bool places_an_order(const Tokens& tokens, size_t i);

}  // namespace qz::ask
