#pragma once
// The unit of time a question asks its result in ("What is the mean time in the system in
// minutes?", "how many weeks ..."). The result is given in it where the unit it is computed in is
// known and converts into the asked one by an exact factor: the unit a result's meaning states
// ("time between orders (years)"), else the unit of the question's own values for a capability
// that takes any unit (a queue's times are in the period of its rates, a takt time in the unit of
// the available time). Anything else is not answered, and the asked unit is named.
#include <optional>
#include <string>

#include "ask/qualifiers.h"
#include "ask/read_capability.h"
#include "ask/tokens.h"
#include "ask/value_reading.h"

namespace qz::ask {

struct AskedTimeUnit {
  TimeUnit unit;
  std::string written;  // as the question writes it ("mins")
  size_t first = 0, last = 0;  // its tokens ("in minutes")
};

// The unit of time the request clause asks its result in: "in <unit>" ending the clause or
// before a linking word, or "how many <unit>"; none where the unit belongs to a stated value.
std::optional<AskedTimeUnit> asked_time_unit(const Tokens& tokens, const ValueReadings& values);

// Once the asked result is known and the values are placed: the result's unit brought into the
// asked one (the reading's answer unit, its conversion named), or a doubt that names the asked unit.
void answer_in_asked_unit(ReadingState& s, const AskedTimeUnit& asked);

}  // namespace qz::ask
