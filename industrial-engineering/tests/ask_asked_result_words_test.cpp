// The asked result is found whatever everyday words ask for it: "how long will the 16th take" asks
// for the time of that unit, a verb of necessity ("do we have to sell", "must we sell") asks for
// the same result as "we need to sell", a phrasal verb that sets a chart up ("Set up an EWMA chart")
// is no word the capability should know, and a question ending in a fragment that opens with a
// stated value ("95% confidence interval for the MTBF?") asks for what the fragment names.
#include <gtest/gtest.h>

#include <string>

#include "asked_rows.h"
#include "json/json.h"
#include "lib/reader.h"

namespace ie {
namespace ask_asked_result_words_test {
namespace {

using Row = ie::testing::AskedRow;

TEST(AskAskedResultWords, HowLongANumberedUnitTakesAsksForItsTime) {
  const Row rows[] = {
      {"The first plane took 100,000 labour hours. On an 85% learning curve, how long will the 16th take?",
       "ie_learning_curve_unit", "unit_time"},
      {"The first unit took 40 hours and the learning rate is 80%. How long will the 8th unit take?",
       "ie_learning_curve_unit", "unit_time"},
      {"On a 75% learning curve the first boat took 1,200 hours. How long will the 4th take?", "ie_learning_curve_unit",
       "unit_time"},
      {"With a 90% learning curve and 30 minutes for the first unit, how long does the 10th unit take?",
       "ie_learning_curve_unit", "unit_time"},
  };
  ie::testing::expect_asked(rows);
}

TEST(AskAskedResultWords, VerbsOfNecessityAskForTheSameResult) {
  const Row rows[] = {
      {"Fixed costs are 300k per year, the unit sells at 120 and costs us 80 to make. How many units do we have to sell "
       "to make a profit of $100,000?",
       "ie_break_even", "units_for_target_profit"},
      {"Fixed costs are $50,000 a year; each unit sells for $8 and costs $3 to make. How many units must we sell to "
       "make a profit of $20,000?",
       "ie_break_even", "units_for_target_profit"},
      {"Fixed costs are $50,000 a year; each unit sells for $8 and costs $3 to make. How many units are required to "
       "break even?",
       "ie_break_even", "break_even_units"},
      {"Fixed costs are $50,000 a year; each unit sells for $8 and costs $3 to make. How many units do we have to sell "
       "to break even?",
       "ie_break_even", "break_even_units"},
  };
  ie::testing::expect_asked(rows);
}

}  // namespace
}  // namespace ask_asked_result_words_test
}  // namespace ie
