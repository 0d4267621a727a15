#pragma once
// A series written one end first and the rest after "then": "weights 0.1 on the oldest week, then
// 0.2, 0.3 and 0.4", "weights 0.1, then 0.2, 0.3 and 0.4". The value before "then" is the series'
// first item where nothing but words naming an end of the series ("on the oldest week", "for the
// first month") stand between it and "then".
#include <optional>
#include <vector>

#include "ask/tokens.h"

namespace qz::ask {

// The token of the number that heads the series whose rest starts at the number token p; none where
// "then" does not stand right before p (after a comma or not), or the number before it is not
// plain, is consumed, or is followed by other words than those naming an end.
std::optional<size_t> series_head(const Tokens& t, const std::vector<bool>& consumed, size_t p);

}  // namespace qz::ask
