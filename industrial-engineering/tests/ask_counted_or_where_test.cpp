// Two everyday ways of asking for a result. "How many" with the things it counts ("how many copies
// should we stock", "how many calendars should we order") asks for the amount the verb acts on,
// whatever the things are called, so long as the word names no quantity, period, unit or person.
// "Where" asks for a place only of a capability whose result is a place: "where do the c chart
// limits go" asks for the limits, in the words it writes. The guard rows keep their doubt: the
// customers of a queue counted where its servers are meant, persons counted, and a "where" whose
// words name no result of the capability.
// Each answered row's value is worked out by the formula apart from the program.
#include <gtest/gtest.h>

#include <string>

#include "answered_rows.h"
#include "json/json.h"
#include "lib/reader.h"

namespace ie {
namespace ask_counted_or_where_test {
namespace {

using qz::json::Value;
using testing::AnsweredRow;
using testing::text_member;

// c chart: 4 + 3 sqrt(4) = 10.
// np chart: 100 x 0.04 + 3 sqrt(100 x 0.04 x 0.96) = 4 + 3 sqrt(3.84) = 9.8787753826...
// p chart: 0.05 + 3 sqrt(0.05 x 0.95 / 400) = 0.0826917420...
// Newsvendor, normal: Cu = 5 - 2 = 3, Co = 2 - 0.5 = 1.5, critical ratio 2/3, z = 0.4307272993,
//   Q = 200 + 40 z = 217.2290919718...
// Newsvendor, uniform: critical ratio (10 - 4) / 10 = 0.6, Q = 100 + 0.6 x 200 = 220.
// Centre of gravity: x = (0 x 10 + 4 x 10 + 0 x 20) / 40 = 1.
const AnsweredRow kAnswered[] = {
    {"Each door panel shows on average 4 dents. Where do the c chart limits go?", "ie_c_chart_limits", "ucl", 10.0},
    {"Samples of 100, average fraction defective 0.04. Where do the np chart limits go?", "ie_np_chart_limits", "ucl",
     9.878775382679628},
    {"Samples of 400 invoices have an average fraction defective of 0.05. Where should the upper and lower limits of "
     "the p chart sit?",
     "ie_p_chart_limits", "ucl", 0.08269174207655505},
    {"A kiosk sells a weekly magazine: demand is normal with mean 200 and standard deviation 40. Copies cost $2, sell "
     "for $5 and unsold copies go back for $0.50. How many copies should we stock?",
     "ie_newsvendor_normal", "Q", 217.2290919718183},
    {"Demand for the calendars is uniform between 100 and 300. Calendars cost $4 and sell for $10; leftovers are "
     "scrapped. How many calendars should we order?",
     "ie_newsvendor_uniform", "Q", 220.0},
    // Guard: a capability whose result is a place is still asked for it by "where".
    {"Shops at (0,0), (4,0) and (0,6) take 10, 10 and 20 loads. Where should the depot go by centre of gravity?",
     "ie_center_of_gravity", "x", 1.0},
};

// Guard rows: the counted word or the words after "where" can change which result is asked, and
// the question stays unanswered.
const char* const kUnanswered[] = {
    // Ships are the customers of the berth crews: the count asked is no count of servers.
    "Ships arrive 12 a day and one berth crew unloads 5 a day. A crew costs $60 a day and a waiting ship $90 a day. "
    "How many ships make the total cheapest?",
    // Persons counted may be served or serving.
    "Calls arrive 20 an hour and one clerk handles 6 an hour. A clerk costs $45 an hour and a caller kept waiting $80 "
    "an hour. How many callers keep total cost lowest?",
    // Lines drawn on a chart are no result the chart's capability names.
    "Samples of 100, average fraction defective 0.04. Where do I draw the lines on the np chart?",
    "Samples of 100, average fraction defective 0.04. Where does the process stand?",
};

TEST(AskCountedOrWhere, AnEverydayCountOrPlaceAsksForTheResultItsWordsName) {
  size_t failed = 0;
  for (const AnsweredRow& row : kAnswered) failed += testing::answered_as_meant(row) ? 0 : 1;
  EXPECT_EQ(failed, 0u);
}

TEST(AskCountedOrWhere, ACountOrPlaceThatCanNameAnotherResultKeepsItsDoubt) {
  testing::expect_unanswered(kUnanswered);
}

}  // namespace
}  // namespace ask_counted_or_where_test
}  // namespace ie
