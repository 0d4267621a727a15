// Words beside a value naming what a thing is made of or the thing itself: a material, a substance, a
// food or a made thing ("$6 in pine and varnish", "a pan of resin", "flaws per roll of canvas",
// "holding a sack for a year"). WordNet's first sense of such a noun is an artifact, a substance or
// a food; it says what the money is spent on or what is counted, never what a value is per or
// measured in, and it withholds no answer, though a later sense of the noun is a measure ("sack":
// a sackful). A unit of length or mass beside a count ("300 metres" where the input counts pieces)
// and a noun whose first sense is a measure ("a batch of", "a yard of") keep their doubt, and so does
// the material or the thing in a question that measures in length, area, volume or mass ("900
// litres a year" beside "holding a bottle"): what is measured may not be what is counted.
// Each answered row's value is worked out by the formula apart from the program.
#include <gtest/gtest.h>

#include <cmath>

#include "answered_rows.h"
#include "json/json.h"
#include "lib/reader.h"

namespace ie {
namespace ask_material_words_test {
namespace {

using qz::json::Value;
using testing::AnsweredRow;
using testing::text_member;

// Break-even: 6,000 / (45 - 15) = 200; 2,800 / (20 - 6) = 200; 4,500 / (30 - 12) = 250.
// EOQ: sqrt(2 x 12,000 x 60 / 1.6) = sqrt(900,000) = 948.683298...
// u chart: 1.5 + 3 sqrt(1.5 / 6) = 1.5 + 1.5 = 3.
// Learning curve: 30 x 0.8^2 = 19.2 hours for the 4th.
const AnsweredRow kAnswered[] = {
    {"Each bench costs $15 in lumber and varnish and sells for $45. Rent and wages come to $6,000 a month. Break-even "
     "volume per month?",
     "ie_break_even", "break_even_units", 200.0},
    {"Our candles sell at $20 apiece and each one costs $6 in oil and wax. The workshop runs $2,800 a month. Break-even "
     "volume?",
     "ie_break_even", "break_even_units", 200.0},
    {"We sell the lamp at $30 and it takes $12 of brass and glass per unit. Fixed costs are $4,500 a month. Break-even "
     "quantity per month?",
     "ie_break_even", "break_even_units", 250.0},
    {"A bakery uses 12,000 sacks of flour a year. Each order costs $60 and holding a sack for a year costs $1.60. "
     "Economic order quantity?",
     "ie_eoq", "Q", std::sqrt(900000.0)},
    {"Snags average 1.5 per roll of canvas and each sample covers 6 rolls. Limits for the u chart?", "ie_u_chart_limits",
     "ucl", 3.0},
    {"The first copper kettle took our smith 30 hours to make. On an 80% learning curve, how long will the 4th take?",
     "ie_learning_curve_unit", "unit_time", 19.2},
};

// Guard rows: a noun whose first sense is a measure, or a thing counted beside a demand measured in
// a unit of volume, can change the value, and the question stays unanswered.
const char* const kUnanswered[] = {
    // A demand measured in litres is no count of the bottles a holding cost is per.
    "Demand is 900 litres a year, each order costs $40 and holding a bottle for a year costs $2. EOQ?",
    // A yard of cloth is a length, not a piece of what is made.
    "Each shirt takes $9 a yard in cotton and sells for $40. Fixed costs are $3,000 a month. Break-even volume?",
    // The cost is per batch, not per unit.
    "We sell jars of jam at $8 and a batch of ingredients costs $50. Fixed costs are $2,000 a month. Break-even units?",
};

TEST(AskMaterialWords, AMaterialOrAThingBesideAValueWithholdsNoAnswer) {
  size_t failed = 0;
  for (const AnsweredRow& row : kAnswered) failed += testing::answered_as_meant(row) ? 0 : 1;
  EXPECT_EQ(failed, 0u);
}

TEST(AskMaterialWords, AUnitOrAMeasureBesideAValueKeepsItsDoubt) {
  testing::expect_unanswered(kUnanswered);
}

}  // namespace
}  // namespace ask_material_words_test
}  // namespace ie
