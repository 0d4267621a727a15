#pragma once
// The period a clause opens with, before its value: "last week we produced 2,900", "each month we
// ship 400": the value is a count over that period, which its own words do not say.
#include <cstddef>
#include <optional>

#include "ask/qualifiers.h"
#include "ask/tokens.h"

namespace qz::ask {

struct ClausePeriod {
  TimeUnit unit = TimeUnit::Day;
  // One period ("last week", "each month"); false for several ("over the last 5 weeks", "in the
  // past two months"), a total over a span the reader does not turn into a rate.
  bool one = true;
  // Opened by "each" or "every": the value is said for each period, as "200 each day" is.
  bool each = false;
};

// The period named by "last", "past", "previous", "this", "each" or "every" and a unit of time
// within the clause before the value at `position`, back to the clause's start ("," ";" "." or
// "and"); none where the clause names none.
std::optional<ClausePeriod> period_opening_clause(const Tokens& tokens, size_t position);

}  // namespace qz::ask
