#pragma once
// The unit of time a value's clause writes away from the number itself: in brackets after its name
// ("lead time (in weeks) = 2", "failure rate (per hour) = 0.0002"), in its name ("lead time in
// weeks = 2", "demand per week is 40"), in brackets right after the number ("= 2 (weeks)", "= 280
// (per week)"), or once after a list ("[4, 7, 2, 5] days", "0.5, 1.2 and 0.8 min").
#include <cstddef>
#include <optional>

#include "ask/qualifiers.h"
#include "ask/tokens.h"

namespace qz::ask {

struct ClauseUnit {
  std::optional<TimeUnit> duration;  // "(weeks)", "in days": the number is a time in this unit
  std::optional<TimeUnit> period;    // "(per hour)", "per week": the number is per this period
  size_t first = 0, last = 0;        // the tokens of the unit's words
};

// The unit written by the words at i: "weeks", "per hour", "a day", "/day", "(in weeks)",
// "(per hour)". One-letter units ("h", "s", "d") count only outside brackets, where a bracket
// after a name usually holds its symbol ("holding cost (h)").
std::optional<ClauseUnit> unit_words_at(const Tokens& t, size_t i);

// The unit the name of the value at p writes, back from the value over "=", ":", "is", "of" to the
// start of the name: a bracket ("(in weeks)", "(per hour)"), "in weeks" or "per week".
std::optional<ClauseUnit> unit_in_value_name(const Tokens& t, size_t p);

// Where the bracket of a unit opens that closes at the token `close` ("(in weeks)"), if one does.
std::optional<size_t> unit_bracket_closed_at(const Tokens& t, size_t close);

// The unit in brackets right after the token at last: "= 2 (weeks)".
std::optional<ClauseUnit> unit_in_brackets_after(const Tokens& t, size_t last);

}  // namespace qz::ask
