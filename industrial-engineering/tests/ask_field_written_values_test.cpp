// Values whose role the field writes in its own way: counts of units in words ("one working pump
// and one spare"), a share of a stated price ("20% of the $10 unit price"), units joined to "unit"
// by a hyphen or a slash ("$5 per unit-year", "$3/unit/yr", "8,000 unit-hours", "a 360-day year"),
// the unit asked of a learning curve ("the 8th", "unit 20") and its first unit's cost, and a
// model's named parameters ("starting level 80", "samples of 4", "an average of 4 blemishes per
// sheet"). Each goes into its one input, or, where its role is not certain, into none.
#include <gtest/gtest.h>

#include <optional>

#include "written_inputs.h"

namespace ie {
namespace ask_field_written_values_test {

using Written = testing::WrittenInputs;

// clang-format off
const Written kCountsInWords[] = {
    {"Cold standby with one working pump and one spare pump; each fails at 0.001 per hour and the mission time is 400 "
     "hours. Reliability?",
     "ie_standby_redundancy", R"({"failure_rate":0.001,"time":400,"units":2})", nullptr},
    {"Standby system: two spares kept on the shelf (three units in all), failure rate 0.0005 per hour, mission 1,000 "
     "hours. Reliability?",
     "ie_standby_redundancy", R"({"failure_rate":0.0005,"time":1000,"units":3})", nullptr},
    {"Four redundant pumps run in active parallel, each with an MTTF of 2,000 hours. What is the system MTTF?",
     "ie_parallel_mttf", R"({"failure_rate":0.0005,"n":4})", nullptr},
    {"5 redundant fans in active parallel, each with an MTTF of 4,000 h. System MTTF?",
     "ie_parallel_mttf", R"({"failure_rate":0.00025,"n":5})", nullptr},
};
const Written kSharesOfAPrice[] = {
    {"Annual demand 4,000 units, order cost $25, holding cost 20% of the $10 unit price per year. What is the EOQ?",
     "ie_eoq", R"({"demand":4000,"order_cost":25,"holding_cost":2})", nullptr},
    {"Yearly demand is 9,000 units and each order costs $45; carrying cost is 30% of the $5 unit cost per year. EOQ?",
     "ie_eoq", R"({"demand":9000,"order_cost":45,"holding_cost":1.5})", nullptr},
};
// The same share after the cost's notation and "=" or ":" ("H = 20% of the $16 unit price").
const Written kSharesOfAPriceByNotation[] = {
    {"Annual demand is 2,500 valves, each order costs $40 and H = 20% of the $16 unit price per year. What is the EOQ?",
     "ie_eoq", R"({"demand":2500,"order_cost":40,"holding_cost":3.2})", nullptr},
    {"D = 12,000 units per year, S = $90 per order, H: 25% of the $6 unit cost per year. Economic order quantity?",
     "ie_eoq", R"({"demand":12000,"order_cost":90,"holding_cost":1.5})", nullptr},
};
const Written kUnitsJoined[] = {
    {"We allow backorders. Annual demand is 1,000, ordering costs $40, holding costs $5 per unit-year and a backorder "
     "costs $20 per unit per year. Optimal order quantity?",
     "ie_eoq_backorders", R"({"demand":1000,"order_cost":40,"holding_cost":5,"backorder_cost":20})", nullptr},
    {"EOQ with annual demand 1,500, order cost $60 and holding cost $3/unit/yr?",
     "ie_eoq", R"({"demand":1500,"order_cost":60,"holding_cost":3})", nullptr},
    {"The test ran until the 4th failure, accumulating 8,000 unit-hours. 90% confidence interval for the MTBF?",
     "ie_mtbf_confidence", R"({"total_time":8000,"failures":4,"confidence":0.9,"test":"failure"})", nullptr},
    {"COGS is 2.4M per year and average inventory at cost is 400k; we use a 360-day year. Days of supply?",
     "ie_inventory_turnover", R"({"cost_of_goods_sold":2400000,"average_inventory":400000,"days_per_year":360})", nullptr},
};
const Written kLearningCurves[] = {
    {"The first boat took 2,000 hours. On an 80% learning curve, how long will the 8th take?",
     "ie_learning_curve_unit", R"({"first_unit_time":2000,"learning_rate":0.8,"unit":8})", nullptr},
    {"The first unit cost $5k and the learning rate is 85%. What will unit 20 cost?",
     "ie_learning_curve_unit", R"({"first_unit_time":5000,"learning_rate":0.85,"unit":20})", nullptr},
    {"First unit 10 hours, 80% learning curve. Time of unit number 8?",
     "ie_learning_curve_unit", R"({"first_unit_time":10,"learning_rate":0.8,"unit":8})", nullptr},
};
// Not yet held: a learning rate written only as the percent of the curve ("curve at 90%"), with no
// word of the rate beside it; a count of units whose words ("the first 10 units take") name the
// first unit's time as well, which holds the count unplaced.
const Written kLearningNotYet[] = {
    {"The first unit takes 50 hours and the learning rate is 90%. How many hours will the first 10 units take in total?",
     "ie_learning_curve_total", R"({"first_unit_time":50,"learning_rate":0.9,"units":10})", nullptr},
    {"Wright's cumulative average curve at 90% with a first unit of 200 hours: total hours for 16 units?",
     "ie_learning_curve_cumulative_average", R"({"first_unit_time":200,"learning_rate":0.9,"units":16})", nullptr},
};
const Written kNamedParameters[] = {
    {"Holt's method with alpha 0.25 and beta 0.15, starting level 80 and starting trend 3. Data: 84, 88, 90, 95. What's "
     "the forecast three periods ahead?",
     "ie_holt_trend",
     R"({"data":[84,88,90,95],"alpha":0.25,"beta":0.15,"initial_level":80,"initial_trend":3,"horizon":3})", nullptr},
    {"How many samples on average before a chart with samples of 4 catches a 1.5 sigma shift, using 3 sigma limits?",
     "ie_arl_shewhart", R"({"shift":1.5,"subgroup_size":4,"limit_sigma":3})", nullptr},
    {"EWMA chart: target 10, sigma 1, lambda 0.1, L = 2.7. Control limits for the second sample?",
     "ie_ewma_limits", R"({"target":10,"sigma":1,"smoothing":0.1,"limit_sigma":2.7,"sample_number":2})", nullptr},
    {"We find an average of 4 blemishes per sheet. What are the c chart control limits?",
     "ie_c_chart_limits", R"({"c_bar":4})", nullptr},
};
// A plural noun after a value that names the things it counts ("50 cartons", "25 bottles", "1,200
// tyres") says what is counted, as "units" does; a unit of measure there ("50 tons") is no count.
const Written kCountedThings[] = {
    {"Daily demand is 30 filters, lead time is 5 days and safety stock is 40 filters. What is the reorder point?",
     "ie_reorder_point", R"({"demand_rate":30,"lead_time":5,"safety_stock":40})", nullptr},
    {"The shop uses 30 filters a day and the vendor takes 5 days to deliver; we keep 40 filters as safety stock. What is the reorder point?",
     "ie_reorder_point", R"({"demand_rate":30,"lead_time":5,"safety_stock":40})", nullptr},
    {"Demand averages 50 chairs a day, lead time 4 days; we hold 3 chairs as safety stock. Reorder point?",
     "ie_reorder_point", R"({"demand_rate":50,"lead_time":4,"safety_stock":3})", nullptr},
    {"Annual demand is 1,200 tyres, ordering cost $50 and holding cost $6 per unit per year. EOQ?",
     "ie_eoq", R"({"demand":1200,"order_cost":50,"holding_cost":6})", nullptr},
    {"Safety stock is 50 tons, demand is 40 tons per day and lead time is 6 days. Reorder point?",
     "ie_reorder_point", R"({"demand_rate":40,"lead_time":6})", "50 tons"},
};
// Nouns of containers that are measures as well ("a carton of milk", "a bottle of wine"), and nouns
// the word list does not hold as things: not yet read as counted things. Reported, not held.
const Written kCountedThingsNotYet[] = {
    {"We go through 40 cartons a day and the supplier takes 6 days to deliver. We keep 50 cartons as safety stock. At what stock level should we reorder?",
     "ie_reorder_point", R"({"demand_rate":40,"lead_time":6,"safety_stock":50})", nullptr},
    {"Each container holds 25 bottles; demand is 200 bottles per hour and the lead time is 3 hours. How many kanbans?",
     "ie_kanban_count", R"({"container_size":25,"demand_rate":200,"lead_time":3})", nullptr},
    {"Each container holds 25 valves; demand is 200 valves per hour and the lead time is 3 hours. How many kanbans?",
     "ie_kanban_count", R"({"container_size":25,"demand_rate":200,"lead_time":3})", nullptr},
    {"1,800 forms audited, 6 opportunities each, 45 defects found. What is the DPMO?",
     "ie_dpmo_sigma_level", R"({"units":1800,"opportunities":6,"defects":45})", nullptr},
};
// clang-format on

TEST(AskFieldWrittenValues, ACountOfUnitsInWordsLandsInItsInput) { testing::written_failures(kCountsInWords, true, "counts in words"); }

TEST(AskFieldWrittenValues, AThingCountedAfterAValueSaysWhatItCounts) {
  testing::written_failures(kCountedThings, true, "counted things");
  testing::written_failures(kCountedThingsNotYet, false, "counted things not yet held");
}

TEST(AskFieldWrittenValues, AShareOfAStatedPriceFormsTheHoldingCost) {
  testing::written_failures(kSharesOfAPrice, true, "shares of a price");
}

TEST(AskFieldWrittenValues, AShareOfAStatedPriceAfterTheCostsNotationFormsIt) {
  testing::written_failures(kSharesOfAPriceByNotation, true, "shares of a price by notation");
}

TEST(AskFieldWrittenValues, AUnitJoinedToUnitByAHyphenOrASlashIsRead) {
  testing::written_failures(kUnitsJoined, true, "units joined to unit");
}

TEST(AskFieldWrittenValues, TheUnitAskedOfALearningCurveLandsInItsInput) {
  testing::written_failures(kLearningCurves, true, "learning curves");
  testing::written_failures(kLearningNotYet, false, "learning curves not yet held");
}

TEST(AskFieldWrittenValues, AModelsNamedParametersLandInTheirInputs) {
  testing::written_failures(kNamedParameters, true, "named parameters");
}

// A unit number asked of a learning curve is no learning rate, whatever the words after it name.
TEST(AskFieldWrittenValues, AUnitNumberIsNeverTheLearningRate) {
  const qz::json::Value r = ask("What is the time of unit number 8 on the learning curve if the first takes 10 hours at 80%?");
  const qz::json::Value* inputs = r.find("inputs");
  ASSERT_NE(inputs, nullptr) << qz::json::write(r);
  const qz::json::Value* rate = inputs->find("learning_rate");
  if (rate) {
    EXPECT_NE(rate->as_double(), std::optional<double>(8.0)) << qz::json::write(r).substr(0, 600);
  }
  const qz::json::Value* unit = inputs->find("unit");
  if (unit) {
    EXPECT_EQ(unit->as_double(), std::optional<double>(8.0)) << qz::json::write(r).substr(0, 600);
  }
}

}  // namespace ask_field_written_values_test
}  // namespace ie
