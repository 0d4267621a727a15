#pragma once
// A way of working named in the question ("the ranked positional weight method", "Moore's rule", "as
// a rule"): where it is the capability's own way, by the capability's own words, or no way at all,
// the word for it changes no value. A way named by words the capability does not hold ("the
// critical ratio rule" beside a count of late jobs) may be another capability's, and stays a doubt.
#include <cstddef>
#include <functional>
#include <string_view>

#include "ask/tokens.h"

namespace qz::ask {

// Whether the word at i is a word for a way of working ("method", "rule") that names this
// capability's own way: every word before it in its phrase is one of the capability's own
// (`own_word`) or names nothing ("the usual method"), or it stands in "as a rule" ("usually").
bool names_own_way(const Tokens& t, size_t i, const std::function<bool(std::string_view)>& own_word);

}  // namespace qz::ask
