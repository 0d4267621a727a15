#pragma once
// A unit of time written before the values it is the unit of ("due on days 8, 12 and 4"). Where the
// units written after the question's other values are the same ("jobs take 3, 6 and 2 days"), all
// are in one unit and the word changes no value; where another is ("take 30, 50 and 20 hours"), the
// values are in two units of time that a capability taking them as they stand does not convert.
#include <cstddef>
#include <optional>
#include <string>

#include "ask/tokens.h"

namespace qz::ask {

enum class UnitBefore {
  None,   // no plural unit of time before a number at i, or no unit written after any value
  Same,   // every unit of time written after a value is this one
  Other,  // a unit of time written after a value is another
};

// What the plural unit of time at i, right before a number, is beside the units of time written
// after the question's values; `other` takes the first other unit as written.
UnitBefore unit_before_values(const Tokens& t, size_t i, std::string* other = nullptr);

}  // namespace qz::ask
