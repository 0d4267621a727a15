// A zero written in words: "no" right before the name of an input the capability takes ("no safety
// stock", "no safety factor", "no shift", "no salvage value") states that input as 0, and leftovers
// said to be worth nothing ("unsold plates are worth nothing", "leftover units are thrown away") state
// their value as 0. "No" before anything else is still a negation the reader does not take in: "no
// more than 1" is a bound, not a zero, and a value stated for the leftovers is that value.
#include <gtest/gtest.h>

#include <optional>
#include <span>
#include <string>

#include "answered_rows.h"
#include "json/json.h"
#include "lib/reader.h"

namespace ie {
namespace ask_zero_in_words_test {
namespace {

using qz::json::Value;
using testing::placed_value;
using testing::text_member;

struct ZeroRow {
  const char* question;
  const char* capability;
  const char* symbol;  // the input stated as zero in words
};

const ZeroRow kZeros[] = {
    {"We use 200 gaskets a day, delivery takes 4 days and we carry no safety stock. Reorder point?",
     "ie_reorder_point", "safety_stock"},
    {"Demand at the cell is 80 parts per hour, a container holds 20 parts and refilling takes 1.5 hours; there is "
     "no safety factor. Number of kanbans?",
     "ie_kanban_count", "safety_factor"},
    {"X-bar chart with subgroups of 4 and 3-sigma limits: what is the average run length with no shift in the "
     "process mean?",
     "ie_arl_shewhart", "shift"},
    {"Demand is normal with mean 500 and standard deviation 80; unit cost $6, selling price $15, no salvage value. "
     "What is the optimal order quantity?",
     "ie_newsvendor_normal", "salvage"},
    {"Demand for the daily special is uniform between 40 and 90. A plate costs $5 to make and sells for $14; unsold "
     "plates are worth nothing. What is the optimal order quantity?",
     "ie_newsvendor_uniform", "salvage"},
    {"Poisson demand with mean 6; a unit costs $30 and sells for $75, and leftover units are thrown away. "
     "What is the optimal whole order quantity?",
     "ie_newsvendor_poisson", "salvage"},
    // The name written as two words ("left over") that the input's meaning writes as one ("leftover").
    {"Demand averages 300 with a standard deviation of 50. A pie costs $2 to bake and sells for $7; pies left over "
     "are worth nothing. How many pies should we bake?",
     "ie_newsvendor_normal", "salvage"},
};

// Each row is answered with its input read as 0, and no message names the word "no".
void expect_zeros_read(std::span<const ZeroRow> rows) {
  for (const ZeroRow& row : rows) {
    const Value r = ask(row.question);
    const std::string message = text_member(r, "message");
    EXPECT_EQ(text_member(r, "capability"), row.capability) << row.question;
    EXPECT_EQ(placed_value(r, row.symbol), std::optional<double>(0.0)) << row.question << "\n  " << message;
    EXPECT_EQ(message.find("the word 'no'"), std::string::npos) << row.question << "\n  " << message;
    EXPECT_EQ(text_member(r, "outcome"), "SOLVED") << row.question << "\n  " << message;
  }
}

TEST(AskZeroInWords, NoBeforeAnInputsNameOrLeftoversWorthNothingStateAZero) { expect_zeros_read(kZeros); }

// Leftovers said to have no value ("with no value", "no resale value"): the value the shop gets for
// them is 0, and the "no" says so.
const ZeroRow kNoValue[] = {
    {"Demand is normal with mean 120 and standard deviation 30. Bouquets cost us $4 and sell for $10; leftovers have "
     "no value. How many should we make up?",
     "ie_newsvendor_normal", "salvage"},
    {"Demand is uniform between 40 and 90 cakes. A cake costs $4 to bake and sells for $10; leftover cakes are thrown "
     "out with no value. How many cakes should we bake?",
     "ie_newsvendor_uniform", "salvage"},
    {"Poisson demand with mean 6; a unit costs $30 and sells for $75, and unsold units have no resale value. "
     "What is the optimal whole order quantity?",
     "ie_newsvendor_poisson", "salvage"},
};

TEST(AskZeroInWords, LeftoversWithNoValueStateAZero) { expect_zeros_read(kNoValue); }

// The zero stated in figures as well ("no shift (shift = 0)"): the "no" restates it.
const ZeroRow kRestated[] = {
    {"In-control ARL (no shift, shift = 0) for an X-bar chart with 3-sigma limits and subgroups of 4?", "ie_arl_shewhart",
     "shift"},
    {"Kanbans for 150 parts an hour, a 2-hour lead time and containers of 60, with no safety factor (safety factor = 0)?",
     "ie_kanban_count", "safety_factor"},
    {"OEE: planned time 480 min, no downtime (downtime = 0), ideal cycle time 0.5 min, 900 made, 870 good.", "ie_oee",
     "downtime"},
    {"Average run length with 3-sigma limits, samples of 5 and a shift of 0 - that is, no shift at all?", "ie_arl_shewhart",
     "shift"},
};

TEST(AskZeroInWords, NoBeforeAnInputStatedAsZeroInFiguresRestatesIt) { expect_zeros_read(kRestated); }

// "No" before an input stated otherwise in figures contradicts it: still a doubt, named.
TEST(AskZeroInWords, NoBeforeAnInputStatedOtherwiseIsStillADoubt) {
  const char* const questions[] = {
      "ARL with no shift (shift = 1.5) for subgroups of 4 and 3-sigma limits?",
      "Kanbans for 150 parts an hour, a 2-hour lead time and containers of 60, with no safety factor (safety factor = 0.1)?",
  };
  for (const char* q : questions) {
    const Value r = ask(q);
    const std::string message = text_member(r, "message");
    EXPECT_NE(text_member(r, "outcome"), "SOLVED") << q << "\n  " << message;
    EXPECT_NE(message.find("the word 'no'"), std::string::npos) << q << "\n  " << message;
  }
}

struct NotZeroRow {
  const char* question;
  const char* symbol;  // an input that must not be read as 0
};

const NotZeroRow kNotZeros[] = {
    // A bound.
    {"We inspect 50 items from each lot of 1,000 and accept the lot if no more than 1 is defective. Lots run 2% "
     "defective. Probability of acceptance?",
     "acceptance_number"},
    {"Reorder point: demand 40 a day, lead time 5 days, and no more than 100 units of safety stock.", "safety_stock"},
    // A value stated for the leftovers.
    {"Demand is normal with mean 500 and standard deviation 80; unit cost $6, selling price $15; unsold units are "
     "worth $2 each. What is the optimal order quantity?",
     "salvage"},
    {"Demand is normal with mean 500 and standard deviation 80; unit cost $6, selling price $15; unsold units have no "
     "value beyond the $2 each the recycler pays. What is the optimal order quantity?",
     "salvage"},
};

TEST(AskZeroInWords, NoBeforeAnythingElseAndAStatedValueAreNoZero) {
  for (const NotZeroRow& row : kNotZeros) {
    const Value r = ask(row.question);
    EXPECT_NE(placed_value(r, row.symbol), std::optional<double>(0.0)) << row.question << "\n  " << text_member(r, "message");
  }
}

}  // namespace
}  // namespace ask_zero_in_words_test
}  // namespace ie
