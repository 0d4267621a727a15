// An answer shows every result of its capability, so a word of the asked phrase holds the answer
// back only where it could change what is answered. The things counted or handled ("tubs", "water"),
// a period or a calendar word ("next month's", "for next week") and a word of chance asked of a
// capability whose result is a probability ("odds", "likelihood") change nothing. A word of chance
// asked of a capability that gives no probability, and a word of a result the capability does not
// give, keep the question withheld.
// Beside a result already read, so do the persons or the crews a count of servers counts ("how many
// gangs"), the day a forecast is asked for ("tomorrow's"), an auxiliary ("what does that cost us")
// and a word of the result's own everyday names ("run size" of a production lot, "how many times"
// of the turns), a word of a share asked of a result that is a share ("what percentage of the time"
// of an availability) and "how long" of a time spent; so do a thing the values are of, written again where the result is asked ("per
// part ... for a part"), and a count word restating how many places are listed ("our four stores").
// So do a word the capability's own words say of its results ("lowest" of "lowest total cost",
// "minimises" of "order size that minimises cost") with the verb joining it to what is asked ("keeps
// the cost lowest"), a word of a share where those words call a result a share, the initials of the
// capability's name ("RPW") and the things a value counts as the unit a result is asked in ("in
// units").
// A thing that waits to be served ("how many ships") still names another count, and a count that
// is not the length of the lists ("five stores" beside four) is still doubted; so are the opposite
// optimum ("maximises profit" of a cost minimised), an optimum of another quantity ("keep the wait
// shortest" of a cost) and a share asked of a capability whose words name no share.
#include <gtest/gtest.h>

#include <string>

#include "asked_rows.h"
#include "json/json.h"
#include "lib/reader.h"

namespace ie {
namespace ask_idle_asked_words_test {
namespace {

using Row = ie::testing::AskedRow;

const Row kRows[] = {
    // The things counted or handled.
    {"How many cases of water should we order each time? We go through 6,000 cases a year, each order costs $40 and "
     "a case costs $0.50 a year to store.",
     "ie_eoq", "Q"},
    {"Our deli goes through 3,000 tubs of olives a year; an order costs $30 and a tub costs $1.50 a year to store. "
     "Tubs per order?",
     "ie_eoq", "Q"},
    // A period or a calendar word.
    {"A fan fails at a constant 0.0001 per hour. Reliability for next month's 720 hours?", "ie_exponential_reliability",
     "reliability"},
    {"Weekly demand 150 units, lead time 2 weeks. Reorder point for next week?", "ie_reorder_point", "reorder_point"},
    // A word of chance, of a capability whose result is a probability.
    {"A sensor fails at a constant rate of 0.0002 per hour. Odds it survives 1,500 hours?", "ie_exponential_reliability",
     "reliability"},
    {"A pump's failure rate is constant at 0.0003 an hour. Likelihood it survives 2,000 hours?",
     "ie_exponential_reliability", "reliability"},

    // Guard rows. A word of chance of a capability that gives no probability.
    {"A bakery uses 7,800 sacks of flour a year; placing an order costs $38 and keeping a sack for a year costs "
     "$1.90. Odds of a stockout?",
     "ie_eoq", nullptr},
    // A word of a result the capability does not give, beside a period word.
    {"Smooth the demand with alpha 0.3: 220, 235, 228, 241, 250, first forecast 220. Next week's error?",
     "ie_exponential_smoothing", nullptr},
};

TEST(AskIdleAskedWords, WordsThatChangeNothingAsked) { ie::testing::expect_asked(kRows); }

const Row kReadRows[] = {
    // The crews a count of servers counts.
    {"Barges reach the quay at 6 an hour and one gang unloads 2 an hour. A gang costs $80 an hour and a waiting "
     "barge costs $300 an hour. How many gangs keep total cost lowest?",
     "ie_queue_server_cost", "servers"},

    // Guard rows. A thing that waits to be served is no server.
    {"Barges reach the quay at 6 an hour and one gang unloads 2 an hour. A gang costs $80 an hour and a waiting "
     "barge costs $300 an hour. How many barges keep total cost lowest?",
     "ie_queue_server_cost", nullptr},
};

TEST(AskIdleAskedWords, WordsBesideAResultReadChangeNothing) { ie::testing::expect_asked(kReadRows); }

// A question whose asked word must raise no doubt of its own, whatever else its reading lacks; where
// the word is empty, no asked word may.
struct Idle {
  const char* question;
  const char* capability;
  const char* word;
};

const Idle kIdle[] = {
    // Persons and crews a count of servers counts.
    {"Patients reach triage at 11 an hour and one nurse sees 4 an hour. A nurse costs $48 an hour and a waiting patient "
     "costs $75 an hour. How many nurses keep total cost lowest?",
     "ie_queue_server_cost", "nurses"},
    {"Lorries come in at 9 an hour and one crew empties 4 an hour. A crew costs $66 an hour and a waiting lorry costs "
     "$120 an hour. How many crews make the total cheapest?",
     "ie_queue_server_cost", "crews"},
    // The day a forecast is asked for, of values stated by the day.
    {"Forecast tomorrow's parcels with a 3-day moving average: the depot handled 410, 385, 432, 398 and 441 parcels on "
     "the last five days.",
     "ie_moving_average_forecast", "tomorrows"},
    {"Forecast tomorrow's parcels by exponential smoothing, alpha 0.3, starting from a forecast of 400: the depot handled "
     "410, 385, 432, 398 and 441 parcels on the last five days.",
     "ie_exponential_smoothing", "tomorrows"},
    // The quantity forecast, as the values state it, beside the day asked for: no asked word is doubted.
    {"Forecast tomorrow's calls with a 3-day moving average: our switchboard answered 188, 204, 176, 215 and 199 calls "
     "over the last five days.",
     "ie_moving_average_forecast", ""},
    // An auxiliary.
    {"We buy 700 valves at a time and use 8,400 a year. An order costs $65 and a valve costs $2.40 a year to hold. What "
     "does that cost us a year?",
     "ie_inventory_total_cost", "does"},
    {"We ordered 900 hoses at a time and used 10,800 last year. An order cost $50 and a hose cost $1.50 a year to hold. "
     "What did that cost us for the year?",
     "ie_inventory_total_cost", "did"},
    // A word of the result's own everyday names.
    {"A stamping press makes 60,000 brackets a year and we use 20,000. A setup costs $300 and a bracket costs $1.20 a "
     "year to hold. What run size keeps cost lowest?",
     "ie_epq", "run"},
    {"COGS was $3.6M and we held $450k of inventory on average. How many times did it turn last year?",
     "ie_inventory_turnover", "times"},
    // A word of a share, asked of a result that is a share or a probability.
    {"A compressor's MTBF is 420 h and its MTTR is 6 h. What percentage of the time is it running?", "ie_availability",
     "percentage"},
    {"A one-pump fuel stop has room for 3 cars in all; cars turn up at 8 an hour and each fill takes 6 minutes on "
     "average. What share of drivers are turned away?",
     "ie_mm1k_queue", "share"},
    {"A bearing's life is Weibull with shape 1.8 and a characteristic life of 50,000 hours. What proportion of bearings "
     "last 20,000 hours?",
     "ie_weibull_reliability", "proportion"},
    // "How long" of a result that is a time spent.
    {"On average 60 parcels sit in the sorting hall and we ship 240 a day. How long does a parcel spend in the hall?",
     "ie_littles_law", "long"},
    {"Some 90 patients are in the ward on average and 30 are discharged a day. How long does a patient stay?",
     "ie_littles_law", "long"},
    // A thing the values are of, written again where the result is asked.
    {"Best order quantity for a part we use 30k of a year, $80 per order and $0.60 holding per part per year?", "ie_eoq",
     "part"},
    // A count restating the length of the lists placed.
    {"Our four stores sit at (3, 9), (12, 4), (8, 15) and (1, 2) and take 120, 340, 210 and 90 pallets a week. Using "
     "the centre of gravity method, where should the depot go?",
     "ie_center_of_gravity", "four"},
    {"Centre of gravity for four stores at (3, 9), (12, 4), (8, 15) and (1, 2) taking 120, 340, 210 and 90 pallets a "
     "week?",
     "ie_center_of_gravity", "four"},
    // A word of the optimum, asked of a result that is the optimum the capability's own words name,
    // and the verb that joins it to what is optimised.
    {"Our press can turn out 90,000 caps a year and we ship 30,000. A setup costs $240 and a cap costs $0.90 a year to "
     "hold. What batch size keeps the cost lowest?",
     "ie_epq", ""},
    {"We use 12,000 gaskets a year, an order costs $45 and a gasket costs $0.75 a year to hold. What order quantity "
     "minimises cost?",
     "ie_eoq", "minimises"},
    // The end of a scale the capability's own words name its optimum by ("lowest cost site").
    {"Our candidate sites carry fixed costs of 150,000, 110,000 and 70,000 a year and variable costs of 8, 12 and 16 "
     "per unit. At a volume of 15,000 units a year, which site costs least?",
     "ie_location_cost_volume", "least"},
    // A word of a share, asked of a result the capability's own words call a share.
    {"Seven tasks of 0.7, 1.1, 0.6, 1.4, 0.8, 1.0 and 0.9 minutes run on 5 stations with a cycle of 1.5 minutes. What "
     "proportion of the station time is spent working?",
     "ie_line_efficiency", "proportion"},
    // The initials of the capability's own name.
    {"RPW homework: tasks 1 to 5 take 0.5, 0.3, 0.6, 0.4 and 0.2 min; precedence 1->2, 1->3, 2->4, 3->4, 4->5; "
     "cycle time 0.9 min. Assign the tasks to stations by ranked positional weight.",
     "ie_ranked_positional_weight", "rpw"},
    // A word joining by hyphens the words of one of the capability's own terms ("straight line").
    {"Fit a straight-line trend to quarterly sales of 120, 131, 138, 150 and 157 and project the next quarter.",
     "ie_linear_trend_forecast", "straight-line"},
    {"Put a straight-line trend through yearly output of 410, 432, 455, 470 and 498 and forecast year 6.",
     "ie_linear_trend_forecast", "straight-line"},
    // The things the values count, as the unit a count is asked in.
    {"Weekly demand runs at 140 units and delivery takes 3 weeks. What is the reorder point in units?",
     "ie_reorder_point", "units"},
};

// A word that names another count or another result: the question is not answered, and the doubt names it.
const Idle kStillDoubted[] = {
    {"Lorries come in at 9 an hour and one crew empties 4 an hour. A crew costs $66 an hour and a waiting lorry costs "
     "$120 an hour. How many lorries make the total cheapest?",
     "ie_queue_server_cost", "lorries"},
    // A day of values stated by the week is no step of them.
    {"Forecast tomorrow's parcels with a 3-week moving average: the depot handled 410, 385, 432, 398 and 441 parcels "
     "over the last five weeks.",
     "ie_moving_average_forecast", "tomorrows"},
    // A count that is no count of what is listed.
    {"Centre of gravity for five stores at (3, 9), (12, 4), (8, 15) and (1, 2) taking 120, 340, 210 and 90 pallets a "
     "week?",
     "ie_center_of_gravity", "five"},
    // A share of a quantity no result of the capability is.
    {"A compressor's MTBF is 420 h and its MTTR is 6 h. What percentage of the repair cost is labour?", "ie_availability",
     "cost"},
    // A result of another capability, written beside an auxiliary.
    {"Annual demand is 4,000 pumps; an order costs $90 and a pump costs $6 a year to hold. What service level does "
     "that give?",
     "ie_inventory_total_cost", "service"},
    // The opposite optimum of what the capability optimises.
    {"We use 12,000 gaskets a year, an order costs $45 and a gasket costs $0.75 a year to hold. What order quantity "
     "maximises profit?",
     "ie_eoq", "maximises"},
    // An optimum of a quantity the capability does not optimise.
    {"Trucks arrive at 9 an hour, one crew unloads 4 an hour, a crew costs $50 an hour and a waiting truck costs $140 "
     "an hour. How many crews keep the wait shortest?",
     "ie_queue_server_cost", "shortest"},
    {"We use 12,000 gaskets a year, an order costs $45 and a gasket costs $0.75 a year to hold. What order quantity "
     "keeps the holding cost lowest?",
     "ie_eoq", "holding"},
    // A hyphened word that is none of the capability's terms.
    {"Fit a broken-line trend to quarterly sales of 120, 131, 138, 150 and 157 and project the next quarter.",
     "ie_linear_trend_forecast", "broken-line"},
    // A share asked of a capability whose words call no result a share.
    {"We use 12,000 gaskets a year, an order costs $45 and a gasket costs $0.75 a year to hold. What percentage of the "
     "cost is holding?",
     "ie_eoq", "percentage"},
};

// The doubts the message raises of an asked word: of `word`, or of any where it is empty.
std::string asked_doubts(const std::string& message, const std::string& word) {
  std::string found;
  for (const std::string& form : {"the asked '" + word, "a result of '" + word})
    if (message.find(form) != std::string::npos) found += form + "; ";
  return found;
}

TEST(AskIdleAskedWords, AnIdleAskedWordRaisesNoDoubt) {
  for (const Idle& row : kIdle) {
    const qz::json::Value r = ask(row.question);
    const std::string message = ie::testing::text_member(r, "message");
    EXPECT_EQ(ie::testing::text_member(r, "capability"), row.capability) << row.question;
    EXPECT_EQ(asked_doubts(message, row.word), "") << row.question << "\n  " << message;
  }
  for (const Idle& row : kStillDoubted) {
    const qz::json::Value r = ask(row.question);
    const std::string message = ie::testing::text_member(r, "message");
    EXPECT_NE(ie::testing::text_member(r, "outcome"), "SOLVED") << row.question << "\n  " << message;
    EXPECT_NE(asked_doubts(message, row.word), "") << row.question << "\n  " << message;
  }
}

}  // namespace
}  // namespace ask_idle_asked_words_test
}  // namespace ie
