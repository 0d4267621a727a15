#pragma once
// An amount said aloud with its cents after the currency's name: "three dollars twenty five" is
// 3.25, "7 dollars 50 a unit" is 7.50 a unit. The two numbers become one; a number after the name
// that goes on to count things ("40 dollars 12 orders a year") is left as written.
#include "ask/tokens.h"

namespace qz::ask {

void read_dollars_and_cents(Tokens& tokens);

}  // namespace qz::ask
