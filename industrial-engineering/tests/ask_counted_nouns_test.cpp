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

}  // namespace
}  // namespace ask_counted_nouns_test
}  // namespace ie
