// Inventory values as buyers and planners write them: the quantity of each order told by how it is
// ordered ("600 at a time", "in orders of 350", "2,000 units each time"), the class limits of an
// ABC analysis told by their letter ("A up to 70%", "class B at 90%"), and the size of a kanban's
// container told by the container the shop uses ("each bin holds 40"). Each value goes into its one
// input; where the capability has no input for it, into none.
#include <gtest/gtest.h>

#include <string>

#include "asked_rows.h"
#include "written_inputs.h"

namespace ie {
namespace ask_inventory_wordings_test {
namespace {

using Written = testing::WrittenInputs;

// clang-format off
const Written kQuantityOrdered[] = {
    {"We buy 600 at a time. Annual demand is 7,200 units, each order costs $30 and holding is $1.80 per unit per year. What is the annual inventory cost?",
     "ie_inventory_total_cost", R"({"demand":7200,"order_cost":30,"holding_cost":1.8,"order_quantity":600})", nullptr},
    {"Purchasing buys in orders of 350 cartons; annual demand is 5,000, an order costs $22 and holding costs $0.90 per unit per year. Total annual inventory cost?",
     "ie_inventory_total_cost", R"({"demand":5000,"order_cost":22,"holding_cost":0.9,"order_quantity":350})", nullptr},
    {"Annual inventory cost if we order 2,000 units each time: annual demand 24,000, order cost $150, holding cost $3 per unit per year.",
     "ie_inventory_total_cost", R"({"demand":24000,"order_cost":150,"holding_cost":3,"order_quantity":2000})", nullptr},
    {"Total inventory cost with orders of 450 units, annual demand 9,000, $75 per order, holding $4 per unit per year and a unit price of $20?",
     "ie_inventory_total_cost", R"({"demand":9000,"order_cost":75,"holding_cost":4,"order_quantity":450,"unit_cost":20})", nullptr},
    {"We order 400 units at a time; annual demand is 4,800, each order costs $50 and holding costs $2 per unit per year. What is the total annual cost?",
     "ie_inventory_total_cost", R"({"order_quantity":400,"demand":4800,"order_cost":50,"holding_cost":2})", nullptr},
};

// Where the capability asked for takes no quantity ordered, the quantity ordered today is no value
// of its other inputs: it is named as not placed.
const Written kQuantityOrderedElsewhere[] = {
    {"We order 400 at a time now; annual demand 4,800, setup $50, holding $2 per unit per year. What's the EOQ?",
     "ie_eoq", R"({"demand":4800,"order_cost":50,"holding_cost":2})", "400"},
    {"Today we buy 1,500 at a time. What is the EOQ if we sell 30,000 a year, an order costs $90 and holding is $1.20 per unit per year?",
     "ie_eoq", R"({"demand":30000,"order_cost":90,"holding_cost":1.2})", "1,500"},
};

const Written kClassLimits[] = {
    {"ABC analysis of annual usage values 40k, 6k, 22k, 1.5k and 900 with A up to 70% and B up to 90% of the value.",
     "ie_abc_classification", R"({"annual_values":[40000,6000,22000,1500,900],"a_share":0.7,"b_share":0.9})", nullptr},
    {"ABC classification of annual values 30000, 12000, 5000, 2500, 800: A items cover 60% of value, B items up to 85%.",
     "ie_abc_classification", R"({"annual_values":[30000,12000,5000,2500,800],"a_share":0.6,"b_share":0.85})", nullptr},
    {"Classify these items by annual dollar usage, class A closing at 75% of the value and class B at 95%: $9,000, $52,000, $3,100, $19,500 and $700.",
     "ie_abc_classification", R"({"annual_values":[9000,52000,3100,19500,700],"a_share":0.75,"b_share":0.95})", nullptr},
    {"Do an ABC analysis with class A the first 65% of annual value: 14k, 2k, 31k, 800, 5k.",
     "ie_abc_classification", R"({"annual_values":[14000,2000,31000,800,5000],"a_share":0.65})", nullptr},
};

// A limit that is no cumulative share of the value (a share of the items, or the width of the next
// band) goes into neither input.
const Written kNoClassLimits[] = {
    {"ABC analysis of annual values 50k, 20k, 9k, 4k and 1k where A is the top 20% of the items.",
     "ie_abc_classification", R"({"annual_values":[50000,20000,9000,4000,1000]})", nullptr},
    {"ABC classification of annual usage values 25k, 11k, 6k, 900 and 400, with A the first 70% of value and B the next 20%.",
     "ie_abc_classification", R"({"annual_values":[25000,11000,6000,900,400],"a_share":0.7})", nullptr},
};
const Written kContainers[] = {
    {"Each bin holds 40 parts; demand is 300 parts per hour and the lead time is 2 hours. How many kanbans?",
     "ie_kanban_count", R"({"container_size":40,"demand_rate":300,"lead_time":2})", nullptr},
    {"Kanban sizing: a tote carries 24 parts, demand is 480 parts per day, lead time 0.5 days and a 10% safety factor.",
     "ie_kanban_count", R"({"container_size":24,"demand_rate":480,"lead_time":0.5,"safety_factor":0.1})", nullptr},
    {"How many kanban boxes do we need if a box holds 12 housings, demand is 90 housings per hour and replenishment takes 4 hours?",
     "ie_kanban_count", R"({"container_size":12,"demand_rate":90,"lead_time":4})", nullptr},
};
// Price breaks whose later tiers are written from their quantity on ("$7.60 for 1,000 or more",
// "$19 for 200 and above", "$14 at 100 units or more").
const Written kPriceBreaksFromOn[] = {
    {"We need 24,000 a year, an order costs $120 and holding is 25% of the price a year. The price is $8.00 each under 1,000, $7.60 each for 1,000 or more and $7.40 each for 2,500 or more.",
     "ie_eoq_quantity_discount", R"({"demand":24000,"order_cost":120,"holding_rate":0.25,"break_quantities":[0,1000,2500],"unit_prices":[8,7.6,7.4]})", nullptr},
    {"Quantity discounts: $20 a unit below 200, $19 for 200 and above, $18.50 for 500 and above; demand 4,000 a year, $50 per order, holding 18% of the price a year.",
     "ie_eoq_quantity_discount", R"({"demand":4000,"order_cost":50,"holding_rate":0.18,"break_quantities":[0,200,500],"unit_prices":[20,19,18.5]})", nullptr},
    {"$15 per unit below 100 units, $14 at 100 units or more and $13 at 400 units or more. Demand 2,000 a year, ordering cost $30, holding 25% of the price per year. Quantity discount order size?",
     "ie_eoq_quantity_discount", R"({"demand":2000,"order_cost":30,"holding_rate":0.25,"break_quantities":[0,100,400],"unit_prices":[15,14,13]})", nullptr},
};
// An average inventory told by what the stock averaged; no value of it is a count of days.
const Written kAveragedStock[] = {
    {"COGS of $3.6M a year; the warehouse averaged $600k of stock. Days of supply on a 360-day year?",
     "ie_inventory_turnover", R"({"cost_of_goods_sold":3600000,"average_inventory":600000,"days_per_year":360})", nullptr},
};
// A period written after the stock ("averaged $45k over the year") or after the cost of goods sold
// beside it ("came to 19.2M for the year") still keeps the value out. Reported, not yet held.
const Written kAveragedStockNotYet[] = {
    {"Our stock at cost averaged $45k over the year and COGS was $540k. How many inventory turns?",
     "ie_inventory_turnover", R"({"cost_of_goods_sold":540000,"average_inventory":45000})", nullptr},
    {"Inventory averaged 2.4M at cost while COGS came to 19.2M for the year. What is the inventory turnover?",
     "ie_inventory_turnover", R"({"cost_of_goods_sold":19200000,"average_inventory":2400000})", nullptr},
};
// A demand told as the yearly usage, the word stores and buyers keep for it.
const Written kUsage[] = {
    {"EOQ for a part with 48k annual usage, $150 per order and $0.90 holding per unit per year?",
     "ie_eoq", R"({"demand":48000,"order_cost":150,"holding_cost":0.9})", nullptr},
    {"Annual usage 12,000 units, ordering cost $80, carrying cost $2 per unit per year. What is the EOQ?",
     "ie_eoq", R"({"demand":12000,"order_cost":80,"holding_cost":2})", nullptr},
    {"Yearly usage is 5,000, setup $60, holding $1.50 per unit per year, order quantity 400. What is the annual inventory cost?",
     "ie_inventory_total_cost", R"({"demand":5000,"order_cost":60,"holding_cost":1.5,"order_quantity":400})", nullptr},
};
// clang-format on

TEST(AskInventoryWordings, ADemandToldAsTheYearlyUsage) {
  testing::written_failures(kUsage, true, "usage");
}

TEST(AskInventoryWordings, TheQuantityOfEachOrderToldByHowItIsOrdered) {
  testing::written_failures(kQuantityOrdered, true, "quantities ordered");
}

TEST(AskInventoryWordings, AQuantityOrderedIsNoOtherInputsValue) {
  testing::written_failures(kQuantityOrderedElsewhere, true, "quantities ordered elsewhere");
}

TEST(AskInventoryWordings, ClassLimitsToldByTheirLetter) {
  testing::written_failures(kClassLimits, true, "class limits");
  testing::written_failures(kNoClassLimits, true, "no class limits");
}

TEST(AskInventoryWordings, AContainerToldByTheShopsOwnWordForIt) {
  testing::written_failures(kContainers, true, "containers");
}

TEST(AskInventoryWordings, PriceBreaksWrittenFromTheirQuantityOn) {
  testing::written_failures(kPriceBreaksFromOn, true, "price breaks from their quantity on");
}

TEST(AskInventoryWordings, AnAverageInventoryToldByWhatTheStockAveraged) {
  testing::written_failures(kAveragedStock, true, "averaged stock");
  testing::written_failures(kAveragedStockNotYet, false, "averaged stock not yet held");
}

// Results asked for in the words buyers and planners use for them; a name with a word that asks
// for something else ("maximum", "minimum") stays unanswered.
constexpr const char* kCostOfAQuantity =
    "Annual demand 6,000, order cost $45, holding cost $3 per unit per year, order quantity 500. ";
constexpr const char* kProductionLot =
    "Annual demand 12,000, production rate 48,000 a year, setup cost $400, holding cost $3 per unit per year. ";
constexpr const char* kItemValues =
    "ABC analysis: annual usage values 45k, 3k, 18k, 900 and 27k, class A up to 70% and class B up to 90%. ";

std::string with(const char* values, const char* asked) { return std::string(values) + asked; }

TEST(AskInventoryWordings, ResultsAskedInTheirEverydayNames) {
  const testing::AskedRow rows[] = {
      {with(kCostOfAQuantity, "What is the total annual inventory cost?"), "ie_inventory_total_cost", "total_cost"},
      {with(kCostOfAQuantity, "What's the total yearly inventory cost?"), "ie_inventory_total_cost", "total_cost"},
      {with(kCostOfAQuantity, "Annual ordering plus holding cost?"), "ie_inventory_total_cost", "total_cost"},
      {with(kCostOfAQuantity, "What is the maximum annual inventory cost?"), "ie_inventory_total_cost", nullptr},
      {with(kProductionLot, "Optimal production lot size?"), "ie_epq", "Q"},
      {with(kProductionLot, "What is the economic production run?"), "ie_epq", "Q"},
      {with(kProductionLot, "What is the minimum production lot size?"), "ie_epq", nullptr},
      {with(kItemValues, "Which items are D?"), "ie_abc_classification", nullptr},
  };
  testing::expect_asked(rows);
}

// The order quantity asked in the words a buyer uses for it ("how big should each order be", "the
// optimal order size", "the most economical order quantity", "how many crates"), the policy of an
// EOQ with shortages, and an ABC analysis asked by its verb ("classify them", "rank these items"):
// the classification is what it gives. A word that asks for another quantity ("minimum")
// stays unanswered.
constexpr const char* kOrdering = "We use 6,000 units a year, each order costs $45 and holding a unit for a year costs $3. ";
constexpr const char* kShortages =
    "Annual demand 7,200, order cost $90, holding $3 per unit per year, backorder cost $12 per unit per year. ";
constexpr const char* kPriceBreaks =
    "We need 24,000 a year, an order costs $120 and holding is 25% of the price a year. The price is $8.00 each under "
    "1,000, $7.60 each for 1,000 or more and $7.40 each for 2,500 or more. ";

TEST(AskInventoryWordings, OrderQuantitiesAndClassesAskedInEverydayWords) {
  const testing::AskedRow rows[] = {
      {with(kOrdering, "How many boxes should each order be?"), "ie_eoq", "Q"},
      {with(kOrdering, "How many crates should each order be?"), "ie_eoq", "Q"},
      {with(kOrdering, "What is the optimal order size?"), "ie_eoq", "Q"},
      {with(kOrdering, "Best order quantity?"), "ie_eoq", "Q"},
      {with(kOrdering, "What is the most economical order quantity?"), "ie_eoq", "Q"},
      {with(kOrdering, "What is the minimum order size?"), "ie_eoq", nullptr},
      {with(kShortages, "What are the optimal order size and maximum backorder?"), "ie_eoq_backorders", "Q"},
      {with(kShortages, "Give me the optimal policy."), "ie_eoq_backorders", "Q"},
      {with(kShortages, "What is the best order quantity?"), "ie_eoq_backorders", "Q"},
      {with(kShortages, "What is the largest backorder?"), "ie_eoq_backorders", "max_backorder"},
      {with(kPriceBreaks, "What is the best order quantity?"), "ie_eoq_quantity_discount", "Q"},
      {with(kPriceBreaks, "Optimal order size and total cost?"), "ie_eoq_quantity_discount", "Q"},
      {with(kPriceBreaks, "How much should we order at a time?"), "ie_eoq_quantity_discount", "Q"},
      {"Classify them ABC: annual usage values 40k, 6k, 22k, 1.5k and 900.", "ie_abc_classification", "classes"},
      {"Rank these items for an ABC classification: annual values 40k, 6k, 22k, 1.5k and 900.", "ie_abc_classification",
       "classes"},
  };
  testing::expect_asked(rows);
}

// The cost of an order quantity asked as "TC" or as what it costs a year, a production run asked
// as the best batch or by what each run should be, and inventory turns asked as a ratio or a count
// of turns; a ratio the capability does not give stays unanswered.
constexpr const char* kTurns = "Cost of goods sold was $1.8M and average inventory $250k. ";

TEST(AskInventoryWordings, CostsRunsAndTurnsAskedInEverydayWords) {
  const testing::AskedRow rows[] = {
      {with(kCostOfAQuantity, "TC?"), "ie_inventory_total_cost", "total_cost"},
      {with(kCostOfAQuantity, "What is the TC?"), "ie_inventory_total_cost", "total_cost"},
      {with(kCostOfAQuantity, "What is our yearly ordering plus holding cost?"), "ie_inventory_total_cost", "total_cost"},
      {with(kCostOfAQuantity, "What does it cost per year?"), "ie_inventory_total_cost", "total_cost"},
      {with(kProductionLot, "Best batch size?"), "ie_epq", "Q"},
      {with(kProductionLot, "How many should each run be?"), "ie_epq", "Q"},
      {with(kProductionLot, "How many cases should each production run be?"), "ie_epq", "Q"},
      {with(kTurns, "What is the inventory turnover ratio?"), "ie_inventory_turnover", "turnover"},
      {with(kTurns, "How many turns is that?"), "ie_inventory_turnover", "turnover"},
      {with(kTurns, "How many inventory turns a year?"), "ie_inventory_turnover", "turnover"},
      {with(kTurns, "How many days of supply?"), "ie_inventory_turnover", "days_of_supply"},
      {with(kTurns, "What is the gross margin ratio?"), "ie_inventory_turnover", nullptr},
  };
  testing::expect_asked(rows);
}

// The line or press written as what makes a stated rate ("the line makes 45,000 a year", "the line
// turns out") is whose the value is, not a quantity the question asks about.
TEST(AskInventoryWordings, TheLineThatMakesALotIsTheProductionRead) {
  const testing::AskedRow rows[] = {
      {"The line turns out 48,000 a year and we use 12,000 a year. Setup $400, holding $3 per unit per year. EPQ?", "ie_epq",
       "Q"},
      {"We use 9,000 a year and the press produces 36,000 a year. Setup $150, holding $1.20 per unit per year. How big "
       "a production lot?",
       "ie_epq", "Q"},
      {"The packing line makes 45,000 a year and we sell 18,000 a year; setup $400, holding $2 per unit per year. EPQ?",
       "ie_epq", "Q"},
  };
  testing::expect_asked(rows);
}

// The working calendar a rate per day or week is turned into a year by ("250 working days a year",
// "50 working weeks a year") says what its count is: its words are no quantity asked about.
TEST(AskInventoryWordings, AWorkingCalendarUsedIsNoWordAskedAbout) {
  const testing::AskedRow rows[] = {
      {"Demand is 40 per day and the press makes 100 per day, 250 working days a year. Setup cost $200, holding $0.80 per "
       "unit per year. Economic production lot size?",
       "ie_epq", "Q"},
      {"We sell 30 a day over 300 working days a year; each order costs $50 and holding is $2 per unit per year. What is "
       "the EOQ?",
       "ie_eoq", "Q"},
      {"Weekly demand is 400 units, 50 working weeks a year; ordering cost $60, holding $4 per unit per year. EOQ?", "ie_eoq",
       "Q"},
  };
  testing::expect_asked(rows);
}

// Inventory costs told by the act they pay for: the holding cost by keeping one unit in stock
// ("keeping a filter in stock costs $2 a year"), the cost of an order by setting it up ("setting up
// an order costs $50"), and the cost of a production run by the changeover that starts it ("each
// changeover costs $300"). What such an act takes in time, or what a unit costs to buy, goes into
// no input.
// clang-format off
const Written kCostsByTheirAct[] = {
    {"We use 3,600 filters a year, placing an order costs $40 and keeping a filter in stock costs $2 a year. What is the EOQ?",
     "ie_eoq", R"({"demand":3600,"order_cost":40,"holding_cost":2})", nullptr},
    {"Annual demand is 5,000 cases, each order costs $75 and keeping one case in the warehouse costs $1.50 a year. Economic order quantity?",
     "ie_eoq", R"({"demand":5000,"order_cost":75,"holding_cost":1.5})", nullptr},
    {"We sell 1,800 tyres a year. Setting up an order with the wholesaler costs $50 and keeping a tyre costs $3 a year. What is the economic order quantity?",
     "ie_eoq", R"({"demand":1800,"order_cost":50,"holding_cost":3})", nullptr},
    {"Setting up the press costs $200. We sell 20,000 jars a year, the press can make 80,000 a year and holding a jar costs $0.50 a year. EPQ?",
     "ie_epq", R"({"demand":20000,"production_rate":80000,"order_cost":200,"holding_cost":0.5})", nullptr},
    {"Demand is 12,000 units a year and the plant can produce 48,000 a year. Each changeover costs $300 and holding costs $1.20 per unit per year. Economic production quantity?",
     "ie_epq", R"({"demand":12000,"production_rate":48000,"order_cost":300,"holding_cost":1.2})", nullptr},
    {"EPQ: we sell 6,000 a year, the line makes 30,000 a year, a changeover costs $150 and holding a unit for a year costs $2.",
     "ie_epq", R"({"demand":6000,"production_rate":30000,"order_cost":150,"holding_cost":2})", nullptr},
    {"We sell 3,000 bearings a year, each order costs $45 and keeping one bearing on the shelf for a whole year costs $2. EOQ?",
     "ie_eoq", R"({"demand":3000,"order_cost":45,"holding_cost":2})", nullptr},
    {"Annual demand is 2,000 cases, an order costs $30 and keeping a case in the back of the store costs $1.25 a year. What is the EOQ?",
     "ie_eoq", R"({"demand":2000,"order_cost":30,"holding_cost":1.25})", nullptr},
    {"We use 900 drums a year. Raising an order costs $70, and keeping a single drum in the locked store for one year runs $5. EOQ?",
     "ie_eoq", R"({"demand":900,"order_cost":70,"holding_cost":5})", nullptr},
    {"Setting up an order with our regular supplier of castings costs $85. We use 4,000 castings a year and holding one costs $3 a year. EOQ?",
     "ie_eoq", R"({"demand":4000,"order_cost":85,"holding_cost":3})", nullptr},
};

// What an act takes in time is no cost of it, and a cost of keeping a unit for another period than
// the year of the demand is not taken as a yearly one.
const Written kNoCostOfTheAct[] = {
    {"Annual demand is 12,000 units and the plant can produce 48,000 a year. Each changeover takes 4 hours and holding costs $1.20 per unit per year. Economic production quantity?",
     "ie_epq", R"({"demand":12000,"production_rate":48000,"holding_cost":1.2})", "4 hours"},
    {"We use 3,600 filters a year, placing an order costs $40 and keeping a filter in stock costs $0.01 a day. What is the EOQ?",
     "ie_eoq", R"({"demand":3600,"order_cost":40})", "0.01 a day"},
    {"We use 3,600 filters a year, each order costs $40, and we buy a filter for $15. What is the EOQ?",
     "ie_eoq", R"({"demand":3600,"order_cost":40})", "15"},
};

// A stock kept in the unit of measure the usage is written in ("40 kg of resin a day ... we hold 120
// kg as safety stock") is a quantity of the same stock, as "120 units" would be; in another unit it
// is none.
const Written kStockInTheUsagesUnit[] = {
    {"We use 50 kg of powder a day, delivery takes 5 days and we hold 150 kg as safety stock. What is the reorder point?",
     "ie_reorder_point", R"({"demand_rate":50,"lead_time":5,"safety_stock":150})", nullptr},
};
// A measure the reader keeps for no value ("litres") is not yet read so. Reported, not yet held.
const Written kStockInTheUsagesUnitNotYet[] = {
    {"Demand is 300 litres a day, the lead time is 4 days and safety stock is 500 litres. Reorder point?",
     "ie_reorder_point", R"({"demand_rate":300,"lead_time":4,"safety_stock":500})", nullptr},
};
const Written kStockInAnotherUnit[] = {
    {"We use 50 kg of powder a day, delivery takes 5 days and we hold 150 litres as safety stock. What is the reorder point?",
     "ie_reorder_point", R"({"demand_rate":50,"lead_time":5})", "150 litres"},
};
// Where an input is left unfilled, "Demand is 12,000 units a year" beside a production rate of the
// year is not yet placed either, nor the demand and the holding cost beside a cost of shipping one
// unit. Reported, not yet held.
const Written kNoCostOfTheActNotYet[] = {
    {"Annual demand is 2,000 cases, holding is $1.25 per case per year, and shipping one case out to a store from the depot costs $30. EOQ?",
     "ie_eoq", R"({"demand":2000,"holding_cost":1.25})", "30"},
    {"Demand is 12,000 units a year, the plant can produce 48,000 a year, each changeover takes 4 hours and holding costs $1.20 per unit per year. Economic production quantity?",
     "ie_epq", R"({"demand":12000,"production_rate":48000,"holding_cost":1.2})", "4 hours"},
};
// A production rate told by the verb of the making itself, a verb WordNet files under making or
// creating ("bake", "stamp", "machine", "press"), as a shop says what its line or press can do.
const Written kMadeAtARate[] = {
    {"We sell 15,000 loaves a year and the bakery can bake 60,000 a year. A setup costs $40 and holding a loaf costs $0.30 a year. What is the economic production quantity?",
     "ie_epq", R"({"demand":15000,"production_rate":60000,"order_cost":40,"holding_cost":0.3})", nullptr},
    {"We ship 10,000 housings a year from a shop that can machine 50,000 a year. A setup costs $200 and holding is $2 per unit per year. Economic production quantity?",
     "ie_epq", R"({"demand":10000,"production_rate":50000,"order_cost":200,"holding_cost":2})", nullptr},
};
// A holding cost "per bracket", beside the press's stamping, is not yet read. Reported, not yet held.
const Written kMadeAtARateNotYet[] = {
    {"Demand is 8,000 brackets a year and our press can stamp 40,000 a year. Each setup costs $120 and holding is $1.50 per bracket per year. Economic production quantity?",
     "ie_epq", R"({"demand":8000,"production_rate":40000,"order_cost":120,"holding_cost":1.5})", nullptr},
};
// A demand of a period told as a distribution with its parameters ("weekly demand is normal with
// mean 500 and standard deviation 80") is a demand per week, as "weekly demand averages 500" is:
// the lead time in weeks is its periods, a lead time in days beside a daily demand its days.
const Written kDistributionOfAPeriod[] = {
    {"Weekly demand is normal with mean 500 and standard deviation 80; the lead time is 2 weeks. Safety stock for a 95% service level?",
     "ie_safety_stock", R"({"mean_demand":500,"sd_demand":80,"lead_time":2,"service_level":0.95})", nullptr},
    {"Daily demand is normal with mean 60 and sd 12, and the lead time is 5 days. How much safety stock for a 99% cycle service level?",
     "ie_safety_stock", R"({"mean_demand":60,"sd_demand":12,"lead_time":5,"service_level":0.99})", nullptr},
    {"Daily demand is normally distributed with mean 40 and standard deviation 9; the lead time is 6 days. Safety stock for a 95% service level?",
     "ie_safety_stock", R"({"mean_demand":40,"sd_demand":9,"lead_time":6,"service_level":0.95})", nullptr},
    {"Monthly demand is normal with a mean of 1,200 and a standard deviation of 250. Lead time is 2 months. What safety stock gives a 98% service level?",
     "ie_safety_stock", R"({"mean_demand":1200,"sd_demand":250,"lead_time":2,"service_level":0.98})", nullptr},
};
// A lead time with no unit beside a demand of a period stays unplaced, however the demand is told;
// the parameters listed after "with" with no quantity named before them are still read as a list.
const Written kDistributionOfAPeriodGuards[] = {
    {"Weekly demand is normal with mean 250 and sd 40; the lead time is 3. Safety stock for 98% service?",
     "ie_safety_stock", R"({"mean_demand":250,"sd_demand":40,"service_level":0.98})", "'3'"},
    {"Safety stock with mean 250, sd 40, lead time 3, service 98%?",
     "ie_safety_stock", R"({"mean_demand":250,"sd_demand":40,"lead_time":3,"service_level":0.98})", nullptr},
};
// A length of time is no probability: "we check the stock every 3 weeks" names the stock a
// service level is a chance of running out of, yet its 3 weeks are the time between reviews, and
// the service asked for ("we want 95% service") is the service level. A time that names no review
// stays unplaced.
const Written kTimeIsNoProbability[] = {
    {"We check the stock every 3 weeks and the supplier needs 1 week to deliver. Weekly demand averages 120 with a standard deviation of 25, and we want 95% service. Order-up-to level?",
     "ie_order_up_to_level", R"({"mean_demand":120,"sd_demand":25,"review_period":3,"lead_time":1,"service_level":0.95})", nullptr},
};
// A count of the stock is no review in the words the reader holds (WordNet files "count" under
// numbering, "review" and "check" under examining): its 97% service is read, its 4 weeks not yet.
// Reported, not yet held.
const Written kTimeIsNoProbabilityNotYet[] = {
    {"We count the stock every 4 weeks and the lead time is 2 weeks. Weekly usage averages 75 with a standard deviation of 20, and we want 97% service. What should the order-up-to level be?",
     "ie_order_up_to_level", R"({"mean_demand":75,"sd_demand":20,"review_period":4,"lead_time":2,"service_level":0.97})", nullptr},
};
const Written kTimeIsNoProbabilityGuards[] = {
    {"Daily demand averages 50 with a standard deviation of 12 and we want 95% service; stock is checked every 2 weeks. How much safety stock?",
     "ie_safety_stock", R"({"mean_demand":50,"sd_demand":12,"service_level":0.95})", "2 weeks"},
};
// The usage of a stock is its demand, per period as per year ("daily usage averages 60 with a
// standard deviation of 15"), for a safety stock, a reorder point or an order-up-to level as for an
// order quantity.
const Written kUsageOfAPeriod[] = {
    {"Daily usage averages 60 units with a standard deviation of 15; the supplier's lead time averages 8 days with a standard deviation of 2 days. Safety stock for a 95% service level?",
     "ie_safety_stock_variable_lead_time", R"({"mean_demand":60,"sd_demand":15,"mean_lead_time":8,"sd_lead_time":2,"service_level":0.95})", nullptr},
    {"Weekly usage averages 150 with a standard deviation of 30, we review the stock every 2 weeks and the lead time is 1 week. Order-up-to level for a 95% service level?",
     "ie_order_up_to_level", R"({"mean_demand":150,"sd_demand":30,"review_period":2,"lead_time":1,"service_level":0.95})", nullptr},
    {"Weekly usage is 300 units, the lead time is 2 weeks and we keep 100 units of safety stock. Reorder point?",
     "ie_reorder_point", R"({"demand_rate":300,"lead_time":2,"safety_stock":100})", nullptr},
};
// A lead time that varies: of the two standard deviations, the one written in a unit of time is
// the lead time's, and the other is the demand's, however far each stands from its mean ("averages
// 7 days but varies with a standard deviation of 2 days").
const Written kVaryingLeadTime[] = {
    {"Daily demand averages 90 units with a standard deviation of 20; the vendor's lead time averages 7 days but varies with a standard deviation of 2 days. Safety stock for a 95% service level?",
     "ie_safety_stock_variable_lead_time", R"({"mean_demand":90,"sd_demand":20,"mean_lead_time":7,"sd_lead_time":2,"service_level":0.95})", nullptr},
    {"Weekly demand averages 600 with a standard deviation of 120, and the lead time averages 2 weeks with a standard deviation of 1 week. Safety stock for a 90% service level?",
     "ie_safety_stock_variable_lead_time", R"({"mean_demand":600,"sd_demand":120,"mean_lead_time":2,"sd_lead_time":1,"service_level":0.9})", nullptr},
    {"Mean LT 8 days, sd of LT 2 days; demand 40 a day with an sd of 10 a day. Safety stock at a CSL of 95%?",
     "ie_safety_stock_variable_lead_time", R"({"mean_demand":40,"sd_demand":10,"mean_lead_time":8,"sd_lead_time":2,"service_level":0.95})", nullptr},
};
// Where neither deviation is written in a unit of time, nothing tells them apart: both stay unplaced.
// A deviation of the demand written as a rate beside a lead time that does not vary is no sign of
// one that does: the question stays the plain safety stock's.
const Written kVaryingLeadTimeGuards[] = {
    {"Daily demand averages 60 units with a standard deviation of 15 a day; the lead time is 6 days. Safety stock for a 95% cycle service level?",
     "ie_safety_stock", R"({"mean_demand":60,"sd_demand":15,"lead_time":6,"service_level":0.95})", nullptr},
    {"Daily demand averages 90 units with a standard deviation of 20; the vendor's lead time averages 7 days but varies with a standard deviation of 2. Safety stock for a 95% service level?",
     "ie_safety_stock_variable_lead_time", R"({"mean_demand":90,"mean_lead_time":7,"service_level":0.95})", "'20'"},
};
// Goods ordered arrive when the lead time is over: stock that "arrives 9 days after we order it" or
// "1 week later" states the lead time, as the supplier that "takes 9 days to deliver" does. Customers
// who arrive at a rate still give an arrival rate.
const Written kArrivalEndsTheLeadTime[] = {
    {"Daily demand averages 80 with a standard deviation of 15. New stock arrives 9 days after we order it. Safety stock for a 95% cycle service level?",
     "ie_safety_stock", R"({"mean_demand":80,"sd_demand":15,"lead_time":9,"service_level":0.95})", nullptr},
    {"We use 40 units a day and the goods arrive 5 days after we order them. Reorder point?",
     "ie_reorder_point", R"({"demand_rate":40,"lead_time":5})", nullptr},
    {"Weekly demand averages 200 with a standard deviation of 30; we review every 2 weeks and an order arrives 1 week later. Order-up-to level for 95% service?",
     "ie_order_up_to_level", R"({"mean_demand":200,"sd_demand":30,"review_period":2,"lead_time":1,"service_level":0.95})", nullptr},
};
const Written kArrivalEndsTheLeadTimeGuards[] = {
    {"Customers arrive 12 an hour and the clerk serves 15 an hour. How long is the average wait in the queue?",
     "ie_mm1_queue", R"({"arrival_rate":12,"service_rate":15})", nullptr},
};
// clang-format on

TEST(AskInventoryWordings, TheUsageOfAPeriodIsItsDemand) {
  testing::written_failures(kUsageOfAPeriod, true, "usage of a period");
}

TEST(AskInventoryWordings, ATimeBetweenReviewsIsNoServiceLevel) {
  testing::written_failures(kTimeIsNoProbability, true, "time is no probability");
  testing::written_failures(kTimeIsNoProbabilityGuards, true, "time is no probability guards");
  testing::written_failures(kTimeIsNoProbabilityNotYet, false, "time is no probability not yet held");
}

TEST(AskInventoryWordings, HoldingOrderAndSetupCostsToldByTheirAct) {
  testing::written_failures(kCostsByTheirAct, true, "costs told by their act");
}

TEST(AskInventoryWordings, WhatAnActTakesOrAnotherPeriodsCostIsNoValueOfThem) {
  testing::written_failures(kNoCostOfTheAct, true, "no cost of the act");
  testing::written_failures(kNoCostOfTheActNotYet, false, "no cost of the act not yet held");
}

TEST(AskInventoryWordings, AStockKeptInTheUnitOfTheUsage) {
  testing::written_failures(kStockInTheUsagesUnit, true, "stock in the usage's unit");
  testing::written_failures(kStockInAnotherUnit, true, "stock in another unit");
  testing::written_failures(kStockInTheUsagesUnitNotYet, false, "stock in the usage's unit not yet held");
}

TEST(AskInventoryWordings, AProductionRateToldByTheVerbOfTheMaking) {
  testing::written_failures(kMadeAtARate, true, "made at a rate");
  testing::written_failures(kMadeAtARateNotYet, false, "made at a rate not yet held");
}

TEST(AskInventoryWordings, TheDeviationInAUnitOfTimeIsTheLeadTimes) {
  testing::written_failures(kVaryingLeadTime, true, "varying lead time");
  testing::written_failures(kVaryingLeadTimeGuards, true, "varying lead time guards");
}

TEST(AskInventoryWordings, AnArrivalOfTheGoodsOrderedEndsTheLeadTime) {
  testing::written_failures(kArrivalEndsTheLeadTime, true, "arrival ends the lead time");
  testing::written_failures(kArrivalEndsTheLeadTimeGuards, true, "arrival ends the lead time guards");
}

TEST(AskInventoryWordings, ADemandOfAPeriodToldAsADistribution) {
  testing::written_failures(kDistributionOfAPeriod, true, "distribution of a period");
  testing::written_failures(kDistributionOfAPeriodGuards, true, "distribution of a period guards");
}

}  // namespace
}  // namespace ask_inventory_wordings_test
}  // namespace ie
