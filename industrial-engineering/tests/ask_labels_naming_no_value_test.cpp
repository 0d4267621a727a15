// Labels a question writes beside its values that change none of them: the name of a day of the week
// or of a month saying which day or month a value is of ("Saturday demand averages 120", "on Fridays
// we inspect 200 welds"), the field's capitals abbreviations for the things it is about ("this SKU",
// "our DC", "QC inspects 100 boards"), and the field's words for the things a process handles that
// English knows first as something else ("a part", "every lot", "jobs arrive": a portion, a large
// amount, a piece of work). They withhold no answer. A day's name after a word making it the period
// of a rate ("40 every Saturday", "300 per Monday") can scale a value, a capitals abbreviation naming
// a quantity ("WIP") is no thing, and "part of" a whole is a share of it: all keep their doubt.
// Each answered row's value is worked out by the formula apart from the program.
#include <gtest/gtest.h>

#include <string>

#include "answered_rows.h"
#include "json/json.h"
#include "lib/reader.h"

namespace ie {
namespace ask_labels_naming_no_value_test {
namespace {

using qz::json::Value;
using testing::AnsweredRow;
using testing::text_member;

// Newsvendor, no salvage: critical ratio (5 - 2) / 5 = (3 - 1.2) / 3 = 0.6, z = 0.25334710313579978;
// 120 + 20 z = 125.066942062716; 180 + 30 z = 187.600413094074.
// p chart: 0.03 + 3 sqrt(0.03 x 0.97 / 200) = 0.06618701424544446.
// EOQ: sqrt(2 x 12,000 x 50 / 3) = sqrt(400,000) = 632.455532033676.
// Reorder point: 50 x 4 + 60 = 260.
// p chart: 0.05 + 3 sqrt(0.05 x 0.95 / 100) = 0.1153834841531101.
// EOQ: sqrt(2 x 8,000 x 45 / 1.6) = sqrt(450,000) = 670.820393249937.
// np chart: 150 x 0.04 + 3 sqrt(6 x 0.96) = 6 + 3 x 2.4 = 13.2.
// M/G/1: rho = 3 x 0.25 = 0.75; Wq = 3 (1/144 + 1/16) / (2 x 0.25) = 5/12 h.
const AnsweredRow kAnswered[] = {
    {"How many cakes should the bakery bake for Saturday? Each costs $2 to make and sells for $5, unsold ones are "
     "thrown away, and Saturday demand averages 120 with a standard deviation of 20.",
     "ie_newsvendor_normal", "Q", 125.066942062716},
    {"Monday demand averages 180 with a standard deviation of 30. Each paper costs $1.20 and sells for $3, and "
     "unsold ones are thrown away. How many papers should we stock?",
     "ie_newsvendor_normal", "Q", 187.600413094074},
    {"On Fridays we inspect 200 welds and on average 3% of them fail. p chart limits?", "ie_p_chart_limits", "ucl",
     0.06618701424544446},
    {"Annual demand for this SKU is 12,000 units, ordering costs $50 per order and holding costs $3 per unit per "
     "year. EOQ?",
     "ie_eoq", "Q", 632.4555320336759},
    {"Our DC ships 50 pallets a day, the lead time is 4 days and we keep 60 pallets of safety stock. Reorder point?",
     "ie_reorder_point", "reorder_point", 260.0},
    {"QC inspects 100 boards per sample and the average fraction defective is 5%. p chart limits?",
     "ie_p_chart_limits", "ucl", 0.1153834841531101},
    {"Economic order quantity for a part with 8,000 annual usage, $45 per order and $1.60 holding per part per year?",
     "ie_eoq", "Q", 670.820393249937},
    {"From every lot we draw a sample of 150, and on average 4% are defective. Where do the np chart limits go?",
     "ie_np_chart_limits", "ucl", 13.2},
    {"One grinder, jobs arrive at 3 per hour (Poisson). Grinding takes 15 minutes on average with a standard "
     "deviation of 5 minutes. Mean wait in queue?",
     "ie_mg1_queue", "Wq", 5.0 / 12.0},
};

// Guard rows: the word can change a value here, and the question stays unanswered.
const char* const kUnanswered[] = {
    // A day after "every" is the period the amount is per: no annual demand.
    "We sell 40 cakes every Saturday. Ordering costs $30 and holding a cake costs $1 a year. EOQ?",
    // Nor after "a".
    "We sell 40 cakes a Saturday. Ordering costs $30 and holding a cake costs $1 a year. EOQ?",
    // Nor after "per".
    "Demand is 300 units per Monday, the lead time is 4 days and safety stock is 50. Reorder point?",
    // Work in process is a quantity, which the order quantity does not take.
    ("Our WIP is 400 units, annual demand is 12,000 units, ordering costs $50 per order and holding costs $3 per "
     "unit per year. EOQ?"),
    // A part of the year is a share of it.
    "What part of the year is the machine down? MTBF 400 hours, MTTR 8 hours.",
    // An order quantity counted in lots of 100 is another number.
    "Annual demand 12,000 units, $50 per order, holding $3 per unit per year. What is the EOQ in lots of 100?",
};

TEST(AskLabelsNamingNoValue, ALabelNamingNoValueWithholdsNoAnswer) {
  size_t failed = 0;
  for (const AnsweredRow& row : kAnswered) failed += testing::answered_as_meant(row) ? 0 : 1;
  EXPECT_EQ(failed, 0u);
}

TEST(AskLabelsNamingNoValue, TheSameWordWhereItCanChangeAValueKeepsItsDoubt) {
  testing::expect_unanswered(kUnanswered);
}

}  // namespace
}  // namespace ask_labels_naming_no_value_test
}  // namespace ie
