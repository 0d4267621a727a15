// A plural noun right after a number that names the things the number counts ("20 brackets", "400
// invoices", "3 pharmacists") is what the input counts, whatever the noun: the lexicon knows it as
// a noun with no sense of a quantity, a period or a unit, and GNU units defines no unit by it. A
// noun that can measure ("bags", "doses", "batches") still says nothing the reader can apply.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "answered_rows.h"
#include "json/json.h"
#include "lib/reader.h"

namespace ie {
namespace ask_counted_nouns_test {
namespace {

using qz::json::Value;
using testing::placed_value;
using testing::text_member;

struct CountedRow {
  const char* question;
  const char* capability;
  const char* symbol;
  double value;
};

const CountedRow kCounted[] = {
    {"The cell uses 60 brackets an hour, a bin holds 20 brackets and refilling takes 2 hours. How many kanbans?",
     "ie_kanban_count", "container_size", 20},
    {"We checked 400 invoices with 5 opportunities each and found 12 defects. DPMO?", "ie_dpmo_sigma_level", "units",
     400},
    {"A bin holds 25 valves, the line uses 100 valves an hour and replenishment takes 3 hours. How many kanbans?",
     "ie_kanban_count", "container_size", 25},
};

TEST(AskCountedNouns, APluralNounThatMeasuresNothingSaysWhatTheNumberCounts) {
  for (const CountedRow& row : kCounted) {
    const Value r = ask(row.question);
    EXPECT_EQ(text_member(r, "capability"), row.capability) << row.question;
    EXPECT_EQ(placed_value(r, row.symbol), std::optional<double>(row.value)) << row.question << "\n  "
                                                                       << text_member(r, "message");
  }
}

// A count of one thing found within a count of another ("27 defects in 1,800 invoices"): the first
// is what its noun counts, the second the things inspected, whatever they are.
const CountedRow kWithin[] = {
    {"We found 27 defects in 1,800 invoices with 6 opportunities each. DPMO?", "ie_dpmo_sigma_level", "units", 1800},
    {"The audit turned up 45 defects across 600 labels, at 10 opportunities per label. Sigma level?",
     "ie_dpmo_sigma_level", "units", 600},
    {"There were 12 defects among 250 boards, with 20 opportunities on each board. What is the DPMO?",
     "ie_dpmo_sigma_level", "units", 250},
};

TEST(AskCountedNouns, DefectsInACountOfThingsNameTheThingsInspected) {
  for (const CountedRow& row : kWithin) {
    const Value r = ask(row.question);
    const std::string message = text_member(r, "message");
    EXPECT_EQ(text_member(r, "capability"), row.capability) << row.question;
    EXPECT_EQ(placed_value(r, row.symbol), std::optional<double>(row.value)) << row.question << "\n  " << message;
    EXPECT_EQ(text_member(r, "outcome"), "SOLVED") << row.question << "\n  " << message;
  }
}

// A count made of its parts, one operating plus spares, with the total written in brackets beside it:
// the total is the same count, read with it; a total that disagrees with the parts is not answered.
struct PartsRow {
  const char* question;
  double units;  // 0: the parts and the total disagree
  double failure_rate;
  double time;
};

const PartsRow kParts[] = {
    {"One pump operating plus one spare (2 pumps in total) in cold standby, each with a failure rate of 0.002 per hour. "
     "Reliability over 500 hours?",
     2, 0.002, 500},
    {"A generator set: one operating and two backups on the shelf (three sets in all); lambda = 0.0005 per hour, "
     "perfect switching. What is the reliability for 2,000 hours?",
     3, 0.0005, 2000},
    {"Cold standby with one working fan and 3 spares (4 fans altogether), failure rate 0.001/h. Reliability at 1,000 h?",
     4, 0.001, 1000},
    {"One pump running plus two spares (4 pumps in total) in cold standby, each failing at 0.002 per hour. "
     "Reliability over 500 hours?",
     0, 0.002, 500},
};

TEST(AskCountedNouns, ATotalInBracketsIsTheCountItsPartsMake) {
  for (const PartsRow& row : kParts) {
    const Value r = ask(row.question);
    const std::string message = text_member(r, "message");
    EXPECT_EQ(text_member(r, "capability"), "ie_standby_redundancy") << row.question;
    if (row.units == 0) {
      EXPECT_NE(text_member(r, "outcome"), "SOLVED") << row.question << "\n  " << message;
      continue;
    }
    EXPECT_EQ(placed_value(r, "units"), std::optional<double>(row.units)) << row.question << "\n  " << message;
    EXPECT_EQ(placed_value(r, "failure_rate"), std::optional<double>(row.failure_rate)) << row.question;
    EXPECT_EQ(placed_value(r, "time"), std::optional<double>(row.time)) << row.question;
    EXPECT_EQ(text_member(r, "outcome"), "SOLVED") << row.question << "\n  " << message;
  }
}

// A figure counting the items of a list placed ("our 6 SKUs: ...", "our 4 operations") restates the
// list's length: the noun after it names the items, whatever it is. A count the list does not have
// can change what is meant: still a doubt.
struct ItemsRow {
  const char* question;
  const char* noun;
  bool answered;
};

const ItemsRow kItemCounts[] = {
    {"Our 6 SKUs had annual usage values of 52k, 18.5k, 9k, 4.2k, 2.1k and 900. ABC classification?", "SKUs", true},
    {"Yields of our 4 operations: 0.98, 0.95, 0.97 and 0.99. Rolled throughput yield?", "operations", true},
    {"Spend on our 5 widgets last year: $12,000, $3,400, $800, $27,000 and $1,900. ABC classification?",
     "widgets", true},
    {"Yields of our 5 operations: 0.98, 0.95, 0.97 and 0.99. Rolled throughput yield?", "operations", false},
    {"Our 7 SKUs had annual usage values of 52k, 18.5k, 9k, 4.2k, 2.1k and 900. ABC classification?", "SKUs", false},
};

TEST(AskCountedNouns, AFigureCountingTheItemsOfAListNamesThem) {
  for (const ItemsRow& row : kItemCounts) {
    const Value r = ask(row.question);
    const std::string message = text_member(r, "message");
    const bool named = message.find(std::string("'") + row.noun + "'") != std::string::npos;
    if (row.answered) {
      EXPECT_EQ(text_member(r, "outcome"), "SOLVED") << row.question << "\n  " << message;
      EXPECT_FALSE(named) << row.question << "\n  " << message;
    } else {
      EXPECT_NE(text_member(r, "outcome"), "SOLVED") << row.question << "\n  " << message;
    }
  }
}

}  // namespace
}  // namespace ask_counted_nouns_test
}  // namespace ie
