// The unit of time a value's clause writes away from its number: in brackets after its name, after
// "in" or "per" in its name, in brackets after the number. A bracket after a name that holds a
// letter is the name's symbol, and a name that runs into an earlier number without a separator
// gives that number's words to no other value.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "ask/clause_unit.h"
#include "ask/tokens.h"

namespace qz::ask {
namespace {

// "duration:day", "period:week" or "none" for the value written by the number `value` in `text`.
std::string name_unit(const std::string& text, const std::string& value) {
  const Tokens t = tokenize_question(text);
  for (size_t p = 0; p < t.size(); ++p) {
    if (!t[p].is_number() || t[p].text != value) continue;
    const std::optional<ClauseUnit> named = unit_in_value_name(t, p);
    const std::optional<ClauseUnit> after = unit_in_brackets_after(t, p);
    const std::optional<ClauseUnit>& u = named ? named : after;
    if (!u) return "none";
    if (u->duration) return std::string("duration:") + time_unit_name(*u->duration);
    return std::string("period:") + time_unit_name(*u->period);
  }
  return "no such number";
}

TEST(AskClauseUnit, AUnitInTheNameOrInBracketsAfterTheNumber) {
  const struct {
    const char* text;
    const char* value;
    const char* unit;
  } cases[] = {
      {"daily demand = 40, lead time (in weeks) = 2.", "2", "duration:week"},
      {"daily demand = 40, lead time (weeks) = 2.", "2", "duration:week"},
      {"daily demand = 40, lead time (wks): 2.", "2", "duration:week"},
      {"daily demand = 40, lead time in weeks = 2.", "2", "duration:week"},
      {"daily demand = 40, lead time = 2 (in weeks).", "2", "duration:week"},
      {"daily demand = 40, lead time = 2 (weeks).", "2", "duration:week"},
      {"demand rate = 280 (per week), lead time = 5", "280", "period:week"},
      {"failure rate (per hour) = 0.0002 and mission time (days) = 30", "0.0002", "period:hour"},
      {"failure rate (per hour) = 0.0002 and mission time (days) = 30", "30", "duration:day"},
      {"demand per week is 40", "40", "period:week"},
      {"holding cost (h) = 5", "5", "none"},          // a symbol, not hours
      {"processing time (s) = 5", "5", "none"},
      {"time in system = 5", "5", "none"},
      {"demand 40 per day lead time = 5", "5", "none"},  // "per day" is the 40's
      {"demand 40 per day, lead time = 5", "5", "none"},
      {"safety stock (units) = 5", "5", "none"},
  };
  for (const auto& c : cases) EXPECT_EQ(name_unit(c.text, c.value), c.unit) << c.text;
}

TEST(AskClauseUnit, TheBracketOfAUnitBeforeAnEqualsSign) {
  const Tokens t = tokenize_question("lead time (in weeks) = 2, order cost (S) = 5");
  size_t first_close = 0, second_close = 0;
  for (size_t k = 0; k < t.size(); ++k)
    if (t[k].text == ")") (first_close ? second_close : first_close) = k;
  const std::optional<size_t> open = unit_bracket_closed_at(t, first_close);
  ASSERT_TRUE(open.has_value());
  EXPECT_EQ(t[*open].text, "(");
  EXPECT_EQ(t[*open - 1].lower, "time");
  EXPECT_FALSE(unit_bracket_closed_at(t, second_close).has_value());
}

}  // namespace
}  // namespace qz::ask
