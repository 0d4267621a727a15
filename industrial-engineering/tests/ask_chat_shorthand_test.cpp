// Values written the way practitioners type them in a hurry: a number with its unit joined to it
// ("4d", "50s", "25.10mm", "300hrs") and the short words of the trade beside a value ("lt 3 days"
// for a lead time, "$12 ea" for each, "w/ sd 12" for with). A short form that reads more than one way ("5m": minutes,
// metres or a million) stays unread, and a short word with nothing beside it to say what it
// measures places nothing.
#include <gtest/gtest.h>

#include <span>
#include <string>

#include "json/json.h"
#include "lib/reader.h"
#include "written_inputs.h"

namespace ie {
namespace ask_chat_shorthand_test {
namespace {

using Written = testing::WrittenInputs;

// clang-format off
const Written kJoinedUnit[] = {
    {"Safety stock for a 95% service level: mean daily demand 80, standard deviation 12, lead time 4d.",
     "ie_safety_stock", R"({"mean_demand":80,"sd_demand":12,"lead_time":4,"service_level":0.95})", nullptr},
    {"Line efficiency: 5 stations, cycle time 50s, task times 12, 18, 25, 30, 20, 16, 22 s.",
     "ie_line_efficiency", R"({"stations":5,"cycle_time":50,"task_times":[12,18,25,30,20,16,22]})", nullptr},
    {"Process capability: USL 25.10mm, LSL 24.90mm, mean 25.02mm, sd 0.03mm.",
     "ie_process_capability", R"({"usl":25.1,"lsl":24.9,"mean":25.02,"sd":0.03})", nullptr},
    {"M/M/1 queue: arrivals 8 per hour, a service takes 6min on average. Average wait?",
     "ie_mm1_queue", R"({"arrival_rate":8,"service_rate":10})", nullptr},
    {"Availability: MTBF 300hrs, MTTR 4hrs.",
     "ie_availability", R"({"mtbf":300,"mttr":4})", nullptr},
    {"Kanban: we use 180pcs an hour, containers hold 30pcs, lead time 3hrs, safety factor 10%",
     "ie_kanban_count", R"({"demand_rate":180,"container_size":30,"lead_time":3,"safety_factor":0.1})", nullptr},
};
const Written kShortWords[] = {
    {"Safety stock: avg demand 150/day, sd 20, lt 3 days, 99% service level",
     "ie_safety_stock", R"({"mean_demand":150,"sd_demand":20,"lead_time":3,"service_level":0.99})", nullptr},
    {"Reorder point: demand 40 units a day, LT = 6 days, safety stock 50 units.",
     "ie_reorder_point", R"({"demand_rate":40,"lead_time":6,"safety_stock":50})", nullptr},
    {"Safety stock: avg demand 150/day, sd 20, lt 3d, 99% service level",
     "ie_safety_stock", R"({"mean_demand":150,"sd_demand":20,"lead_time":3,"service_level":0.99})", nullptr},
    {"Newsvendor: we pay $12 ea, sell at $30 ea, leftovers salvage at $4 ea, mean demand 500 sd 90",
     "ie_newsvendor_normal", R"({"price":30,"cost":12,"salvage":4,"mean_demand":500,"sd_demand":90})", nullptr},
    {"Reorder point: demand 30 units a day, lt 9 days, safety stock 60 units.",
     "ie_reorder_point", R"({"demand_rate":30,"lead_time":9,"safety_stock":60})", nullptr},
    {"How many units a month to break even? Fixed cost $8,000 a month, price $40 ea, variable cost $24 ea.",
     "ie_break_even", R"({"fixed_cost":8000,"price":40,"variable_cost":24})", nullptr},
    {"Safety stock w/ a 95% service level: avg demand 80/day w/ sd 12, lead time 4 days",
     "ie_safety_stock", R"({"mean_demand":80,"sd_demand":12,"lead_time":4,"service_level":0.95})", nullptr},
};
// A method's letter typed in lower case before "=" and its value ("d=2400/yr", "s=$60") names the
// input the method writes with that letter in capitals, and the value after another letter never
// goes to it.
const Written kLowerCaseLetters[] = {
    {"Economic order quantity? d=2400/yr, s=$60/order, h=25% of the $10 item cost",
     "ie_eoq", R"({"demand":2400,"order_cost":60,"holding_cost":2.5})", nullptr},
    {"eoq: d = 5000 units/yr, s = $40, h = $2/unit/yr",
     "ie_eoq", R"({"demand":5000,"order_cost":40,"holding_cost":2})", nullptr},
};
// Near misses that must stay as they read: "5m" is minutes, metres or a million alike, "3d" before
// a noun that is no span of time is no count of days placed, and "lt" with no unit of time beside
// it does not say it is a lead time.
const Written kStays[] = {
    {"M/M/1: 4 arrivals per hour and a service takes 5m. Wait?",
     "ie_mm1_queue", R"({"arrival_rate":4})", "5m"},
    {"M/M/c queue: 3d printers in the lab, jobs arrive at 6 per hour, each printer finishes 2.5 jobs per hour. Average wait?",
     "ie_mmc_queue", R"({"arrival_rate":6})", "3d"},
    // "pc" after a number is a per cent as often as a piece: it stays the per cent it reads as.
    {"Safety stock: mean daily demand 60, standard deviation 9, lead time 5 days, cycle service level 97.5 pc.",
     "ie_safety_stock", R"({"mean_demand":60,"sd_demand":9,"lead_time":5,"service_level":0.975})", nullptr},
    // The letters a method writes in lower case keep their own meaning: "s" is the salvage value
    // and "n" the sample beside a lot "N".
    {"Newsvendor: p=$25, c=$9, s=$3, mean demand 700, sd 110",
     "ie_newsvendor_normal", R"({"price":25,"cost":9,"salvage":3,"mean_demand":700,"sd_demand":110})", nullptr},
    // A lower-case letter beside its capital in the same question is another quantity: it places
    // nothing.
    {"EOQ: D=1500/yr, S=$45, H=$2.5, and we reorder at s=250 units",
     "ie_eoq", R"({"demand":1500,"order_cost":45,"holding_cost":2.5})", "250"},
    {"Acceptance sampling: N=3000, n=80, c=2, lot fraction defective 2%. Probability of acceptance?",
     "ie_acceptance_sampling", R"({"lot_size":3000,"sample_size":80,"acceptance_number":2,"fraction_defective":0.02})", nullptr},
};
// "lt" beside a bare number: the number fills no input, whatever the question is read as.
const char* const kBareShortWord[] = {
    "Safety stock: avg demand 150/day, sd 20, lt 3, 99% service level",
    "Reorder point: 25 units a day, lt 7, safety stock 40 units.",
};
// clang-format on

TEST(AskChatShorthand, NumberWithItsUnitJoined) { testing::written_failures(kJoinedUnit, true, "joined units"); }

TEST(AskChatShorthand, ShortWordsOfTheTrade) { testing::written_failures(kShortWords, true, "short words"); }

TEST(AskChatShorthand, LowerCaseLetterOfTheMethod) { testing::written_failures(kLowerCaseLetters, true, "lower-case letters"); }

TEST(AskChatShorthand, ShortFormsThatDoNotSayStayUnplaced) { testing::written_failures(kStays, true, "guards"); }

// Read as written, each question is answered: no short form is left as a word the reader does not
// know.
TEST(AskChatShorthand, ShortFormsReadLeaveNoDoubt) {
  for (std::span<const Written> table : {std::span<const Written>(kJoinedUnit), std::span<const Written>(kShortWords),
                                           std::span<const Written>(kLowerCaseLetters)})
    for (const Written& w : table) {
      const qz::json::Value r = ask(w.question);
      const qz::json::Value* outcome = r.find("outcome");
      EXPECT_TRUE(outcome && outcome->is_string() && outcome->text() == "SOLVED")
          << w.question << "\n  " << qz::json::write(r).substr(0, 500);
    }
}

// Tasks labelled by lower-case letters: "c" is a task, never the cycle time a line writes as C.
TEST(AskChatShorthand, LetterLabelsOfTasksAreNoMethodLetters) {
  for (const char* question : {"Largest candidate rule: tasks a=7, b=3, c=6, d=2 min, a before b and c, b and c before d. Stations?",
                               "RPW balance, cycle time 40 s. Task a = 15 s, b = 12 s, c = 25 s, d = 9 s; a before b and c, b and c before d."}) {
    const qz::json::Value r = ask(question);
    const qz::json::Value* inputs = r.find("inputs");
    const qz::json::Value* cycle = inputs ? inputs->find("cycle_time") : nullptr;
    EXPECT_FALSE(cycle && cycle->is_number() && (cycle->as_double() == 6.0 || cycle->as_double() == 25.0))
        << question << ": cycle_time = " << qz::json::write(*cycle);
  }
}

TEST(AskChatShorthand, BareShortWordPlacesNothing) {
  for (const char* question : kBareShortWord) {
    const qz::json::Value r = ask(question);
    const qz::json::Value* inputs = r.find("inputs");
    if (!inputs) continue;
    for (const auto& [symbol, value] : inputs->members())
      EXPECT_FALSE(value.is_number() && (value.as_double() == 3.0 || value.as_double() == 7.0))
          << question << ": " << symbol << " = " << qz::json::write(value);
  }
}

}  // namespace
}  // namespace ask_chat_shorthand_test
}  // namespace ie
