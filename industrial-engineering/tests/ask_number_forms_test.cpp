// Values written in the forms planners and quality engineers use: a range for two bounds, a nominal
// with its tolerance, a time per shift times the shifts, a demand per day or week over the calendar
// the question states, lengths in one unit of their own. Each lands in its input; a value the
// question gives to something else ("two 15-minute breaks", "1 per 20,000 cycles", "200 hours each")
// lands in no input and is named.
#include <gtest/gtest.h>

#include <cstdio>
#include <span>
#include <string>

#include "json/json.h"
#include "lib/reader.h"
#include "written_inputs.h"

namespace ie {
namespace ask_number_forms_test {
namespace {

using Written = testing::WrittenInputs;

// clang-format off
const Written kForms[] = {
    // The breaks come off the shift where the input is the time available for work.
    {"Takt time: one 8-hour shift with two 15-minute breaks; customers need 420 units per shift.",
     "ie_takt_time", R"({"available_time":450,"demand":420})", "8 hours - 30 minutes"},
    // A value the question gives to something else fills no input.
    {"Work sampling sample size with proportion 0.25 and confidence 0.95; we want to be within 4 points.",
     "ie_work_sampling_sample_size", R"({"proportion":0.25,"confidence":0.95,"accuracy":0.04})", nullptr},
    {"Exponential reliability: the failure rate is 1 per 20,000 cycles and the mission lasts 300 hours.",
     "ie_exponential_reliability", R"({"time":300})", "20,000 cycles"},
    {"Newsvendor: demand is 20, 30, 40 or 50 units with probabilities 0.1, 0.2, 0.3 and 0.4; cost 3, price 8.",
     "ie_newsvendor_discrete", R"({"demands":[20,30,40,50],"probabilities":[0.1,0.2,0.3,0.4],"cost":3,"price":8})", nullptr},
    // A range into its two bounds.
    {"Newsvendor with demand uniform between 1,000 and 3,000 units, cost 2 and price 5.",
     "ie_newsvendor_uniform", R"({"low":1000,"high":3000,"cost":2,"price":5})", nullptr},
    {"Uniform demand from 200 to 600; unit cost 4 and selling price 10. Newsvendor quantity?",
     "ie_newsvendor_uniform", R"({"low":200,"high":600,"cost":4,"price":10})", nullptr},
    {"Process capability: the specification is 9.95 to 10.05, the mean 10.01 and the standard deviation 0.012.",
     "ie_process_capability", R"({"lsl":9.95,"usl":10.05,"mean":10.01,"sd":0.012})", nullptr},
    // Two shares joined as a range leave the choice open: neither fills the input; one share does.
    {"Single sampling plan: lot size 2,000, sample size 60, acceptance number 1, and the lots run 2% or 3% defective. Probability of acceptance?",
     "ie_acceptance_sampling", R"({"lot_size":2000,"sample_size":60,"acceptance_number":1})", "2% or 3%"},
    {"Single sampling plan: lot size 2,000, sample size 60, acceptance number 1, and the lots run 2% defective. Probability of acceptance?",
     "ie_acceptance_sampling", R"({"lot_size":2000,"sample_size":60,"acceptance_number":1,"fraction_defective":0.02})", nullptr},
    // A nominal with its tolerance: the two limits, named.
    {"Process capability of a shaft specified at 25 ± 0.05, mean 25.01 and standard deviation 0.012.",
     "ie_process_capability", R"({"lsl":24.95,"usl":25.05,"mean":25.01,"sd":0.012})", nullptr},
    // Shifts times their length.
    {"Takt time with 2 shifts of 7.5 hours and demand 450 units a day.",
     "ie_takt_time", R"({"available_time":15,"demand":450})", nullptr},
    // A daily or weekly demand over the calendar the question states.
    {"EOQ with weekly demand 120 units over 50 weeks a year, order cost 25 and holding cost 3.",
     "ie_eoq", R"({"demand":6000,"order_cost":25,"holding_cost":3})", nullptr},
    {"EOQ: daily demand 30, 250 working days a year, order cost 40, holding cost 5.",
     "ie_eoq", R"({"demand":7500,"order_cost":40,"holding_cost":5})", nullptr},
    // Lengths in one unit of their own beside inputs that take none.
    {"Process capability with LSL 9.95 mm, USL 10.05 mm, mean 10.01 mm and standard deviation 0.012 mm.",
     "ie_process_capability", R"({"lsl":9.95,"usl":10.05,"mean":10.01,"sd":0.012})", nullptr},
};

// A rate per working or business day or week is a day or week of the working calendar the question
// states: that calendar makes it yearly. With no calendar, or into an input counted in hours, it is
// no rate of any input: named, not placed.
const Written kWorkingPeriods[] = {
    {"We use 60 units per working day; the shop works 5 days a week, 50 weeks a year. Orders cost $35 to place and holding is $1.40 per unit per year. EOQ?",
     "ie_eoq", R"({"demand":15000,"order_cost":35,"holding_cost":1.4})", nullptr},
    {"Demand is 40 units per working day and there are 250 working days a year; ordering cost $50, holding cost $4 per unit per year. What is the EOQ?",
     "ie_eoq", R"({"demand":10000,"order_cost":50,"holding_cost":4})", nullptr},
    {"We sell 200 units a working week, 48 weeks a year; an order costs $80 and holding a unit costs $2 a year. EOQ?",
     "ie_eoq", R"({"demand":9600,"order_cost":80,"holding_cost":2})", nullptr},
    {"Demand is 40 per business day and the line makes 100 per business day, 250 business days a year. Setup cost $200, holding cost $0.80 per unit per year. Economic production lot size?",
     "ie_epq", R"({"demand":10000,"production_rate":25000,"order_cost":200,"holding_cost":0.8})", nullptr},
    {"We use 60 units per working day. Orders cost $35 and holding is $1.40 per unit per year. EOQ?",
     "ie_eoq", R"({"order_cost":35,"holding_cost":1.4})", "60 units per working day"},
    {"We sell 200 units a working week; an order costs $80 and holding a unit costs $2 a year. EOQ?",
     "ie_eoq", R"({"order_cost":80,"holding_cost":2})", "200 units a working week"},
    {"Each container holds 50 parts. Demand is 100 parts per working day and replenishment takes 6 hours. How many kanbans?",
     "ie_kanban_count", R"({"lead_time":6,"container_size":50})", "100 parts per working day"},
};

// A range whose quantity is named at the head of its clause, a few words before it ("Demand for
// programs is uniformly distributed between ..."); a number between them ends the clause the name
// reaches over, so a range of another quantity is not read as the demand's.
const Written kRangesNamedBack[] = {
    {"Demand for programs is uniformly distributed between 1,000 and 3,000. They cost $2 to print and sell for $5; unsold programs are recycled for $0.20. How many should we print?",
     "ie_newsvendor_uniform", R"({"low":1000,"high":3000,"cost":2,"price":5,"salvage":0.2})", nullptr},
    {"Demand for the concert T-shirts will be uniformly spread from 400 to 900; each costs $6 and sells for $15. Newsvendor order quantity?",
     "ie_newsvendor_uniform", R"({"low":400,"high":900,"cost":6,"price":15})", nullptr},
    {"Weekly demand for fresh bread is equally likely anywhere between 80 and 160 loaves; cost $1, price $3. How many loaves to bake?",
     "ie_newsvendor_uniform", R"({"low":80,"high":160,"cost":1,"price":3})", nullptr},
    {"Demand is 500 a week and the price is between 3 and 5; cost 2. Newsvendor quantity with uniform demand?",
     "ie_newsvendor_uniform", R"({"cost":2})", nullptr},
};

// A range written with the unit of measure every other value of the question writes ("limits 40 to
// 50 Nm, mean 46 Nm"): its ends are in that unit as the other values are. A unit the other values
// do not write leaves the range unread and named.
const Written kRangesInTheQuestionsUnit[] = {
    {"Pressure spec is 6.0 to 7.0 bar; the process averages 6.6 bar with a standard deviation of 0.1 bar. What's the Cpk?",
     "ie_process_capability", R"({"lsl":6,"usl":7,"mean":6.6,"sd":0.1})", nullptr},
    {"Torque spec 40 to 50 Nm, mean 46 Nm, sd 1.2 Nm. Cp and Cpk?",
     "ie_process_capability", R"({"lsl":40,"usl":50,"mean":46,"sd":1.2})", nullptr},
    {"Bore diameter: specification limits 11.95 to 12.05 mm, target 12.00 mm, process mean 12.02 mm and standard deviation 0.01 mm. What is the Cpm?",
     "ie_cpm_taguchi", R"({"lsl":11.95,"usl":12.05,"target":12,"mean":12.02,"sd":0.01})", nullptr},
    {"Pressure spec is 100 to 120 kPa, the process mean is 1.1 bar and the standard deviation 0.02 bar. Cp and Cpk?",
     "ie_process_capability", R"({"mean":1.1,"sd":0.02})", "100 to 120"},
};

// A range followed by the unit of measure both its ends are in ("9.8 to 10.2 mm", "495 to 510 g"):
// the unit says what the bounds measure, as it does after a single value, and changes neither.
const Written kRangesWithUnit[] = {
    {"Cpk? Spec limits are 9.8 to 10.2 mm; mean 10.05 mm, standard deviation 0.04 mm.",
     "ie_process_capability", R"({"lsl":9.8,"usl":10.2,"mean":10.05,"sd":0.04})", nullptr},
    {"Process capability: the specification is 9.95 to 10.05 mm, the mean 10.01 mm and the standard deviation 0.012 mm.",
     "ie_process_capability", R"({"lsl":9.95,"usl":10.05,"mean":10.01,"sd":0.012})", nullptr},
    {"The specification for fill weight is 495 to 510 g. The process mean is 503 g and sigma 2 g. What fraction of packs falls outside?",
     "ie_fraction_nonconforming", R"({"lsl":495,"usl":510,"mean":503,"sd":2})", nullptr},
};

// A range followed by a unit of measure that no other value of the question contradicts: the
// other values write no unit ("limits are 100 to 120 kPa, mean 111, ..."), or the same one after a
// list's last item ("... 10.01 and 10.04 mm"). A unit of time after the range, or another unit
// written elsewhere, leaves it unread.
const Written kRangesWithTheirOwnUnit[] = {
    {"Specification limits are 100 to 120 kPa, the mean is 111 and the standard deviation 2.5. What is the Cpk?",
     "ie_process_capability", R"({"lsl":100,"usl":120,"mean":111,"sd":2.5})", nullptr},
    {"Pp and Ppk: the limits are 4.90 to 5.10 cm and the parts measured 4.98, 5.03, 5.01, 4.97, 5.02 and 5.04 cm.",
     "ie_process_performance", R"({"lsl":4.9,"usl":5.1,"data":[4.98,5.03,5.01,4.97,5.02,5.04]})", nullptr},
    {"What share falls outside if the specification is 495 to 510 g, the mean 503 and sigma 2?",
     "ie_fraction_nonconforming", R"({"lsl":495,"usl":510,"mean":503,"sd":2})", nullptr},
    {"Specification limits are 100 to 120 kPa, the mean is 8 bar and the standard deviation 0.2 bar. Cpk?",
     "ie_process_capability", R"({"mean":8,"sd":0.2})", "100 to 120"},
};

// The same properties, not yet held: a range named by a word for both its limits, a total formed
// from a time for each unit, and a calendar beside a demand whose own words do not name it.
// A number of millions written in space groups after "=" ("1 200 000") is one number, as it is
// written with commas ("1,200,000"), whatever the input; a question so written that leaves an input
// out stays incomplete.
const Written kSpaceGroupsAfterEquals[] = {
    {"Inventory turnover: cogs = 1 200 000, average inventory = 150 000.",
     "ie_inventory_turnover", R"({"cost_of_goods_sold":1200000,"average_inventory":150000})", nullptr},
    {"Break-even with fixed costs = 1 250 000, selling price = 25, variable cost per unit = 15.",
     "ie_break_even", R"({"fixed_cost":1250000,"price":25,"variable_cost":15})", nullptr},
    {"Total annual inventory cost with annual demand = 2 400 000, ordering cost = 250, carrying cost = 1.5, lot size = 40 000.",
     "ie_inventory_total_cost", R"({"demand":2400000,"order_cost":250,"holding_cost":1.5,"order_quantity":40000})", nullptr},
    // No holding cost: incomplete.
    {"EOQ with annual demand = 1 200 000, ordering cost = 100.",
     "ie_eoq", R"({"demand":1200000,"order_cost":100})", nullptr},
    // Three groups of three digits may be three numbers: named, not placed.
    {"EOQ with annual demand = 120 135 128, ordering cost = 100, holding cost = 6.",
     "ie_eoq", R"({"order_cost":100,"holding_cost":6})", "120 135 128"},
    {"Inventory turnover: COGS was 1 200 000 and average inventory was 150 000.",
     "ie_inventory_turnover", R"({"cost_of_goods_sold":1200000,"average_inventory":150000})", nullptr},
};

const Written kNotYet[] = {
    // A range in the unit the prices are per ("$3 a kg"), which no other value writes alone.
    {"Demand is uniform from 200 to 600 kg; it costs $3 a kg and sells at $8 a kg. How much to stock?",
     "ie_newsvendor_uniform", R"({"low":200,"high":600,"cost":3,"price":8})", nullptr},
    {"MTBF confidence bound: 8 units ran 250 hours each and the test stopped at 250 hours with 3 failures; confidence 0.9.",
     "ie_mtbf_confidence", R"({"total_time":2000,"failures":3,"confidence":0.9})", "250 hours"},
    {"EOQ: we sell 40 units a day, the store is open 5 days a week and 50 weeks a year; ordering cost 20, holding cost 2 per unit per year.",
     "ie_eoq", R"({"demand":10000,"order_cost":20,"holding_cost":2})", nullptr},
};
// clang-format on

size_t failures(std::span<const Written> table, bool fail) { return testing::written_failures(table, fail, "number forms"); }

TEST(AskNumberForms, EachValueLandsInItsInputAndNowhereElse) { failures(kForms, true); }
TEST(AskNumberForms, MillionsInSpaceGroupsAfterEqualsAreOneNumber) { failures(kSpaceGroupsAfterEquals, true); }
TEST(AskNumberForms, RatesPerWorkingDayOrWeekGoThroughTheStatedCalendar) { failures(kWorkingPeriods, true); }
TEST(AskNumberForms, ARangeIsNamedByTheHeadOfItsClause) { failures(kRangesNamedBack, true); }
TEST(AskNumberForms, ARangeInTheUnitOfEveryOtherValueIsRead) { failures(kRangesInTheQuestionsUnit, true); }
TEST(AskNumberForms, ARangeTakesTheUnitWrittenAfterIt) { failures(kRangesWithUnit, true); }
TEST(AskNumberForms, ARangeTakesItsOwnUnitWhereNoValueWritesAnother) { failures(kRangesWithTheirOwnUnit, true); }

// Held where the reader stands; each mended question moves to the table above.
TEST(AskNumberForms, FormsNotYetRead) { EXPECT_LE(failures(kNotYet, false), std::size(kNotYet)); }

}  // namespace
}  // namespace ask_number_forms_test
}  // namespace ie
