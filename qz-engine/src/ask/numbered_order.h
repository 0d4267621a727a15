#pragma once
// A range of item numbers saying the order the items go in: "the jobs go in order 1 to 3" beside
// "job 1 ...; job 2 ...; job 3 ...". It numbers the items the question writes from the first to the
// last, in the order they are written, and so states no value.
#include <cstddef>

#include "ask/read_capability.h"

namespace qz::ask {

// Whether the range the grammar keeps as one text at token p is such an order: written after
// "order" ("in order 1 to 4", "in the order 1 to 4"), running from 1 to a whole N, where the question
// numbers items of one noun 1 to N ("job 1", "job 2", ...) and no item N + 1. Another range ("order
// 2 to 4"), one reaching past the items numbered, or one the items do not number is a value.
bool numbers_the_listed_order(const ReadingState& s, size_t p);

}  // namespace qz::ask
