// The inventory capabilities end to end through the engine's solve: the worked examples and the
// documented questions give the published values (JSON int or float as published, self-check
// residual 0), and each refusal reads "{capability name}: {text}.".
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "family_solve_cases.h"
#include "ie_test_util.h"
#include "procedures/common/dispatch.h"

namespace inventory_solve_test {

using namespace ie;
using namespace ie::testing;

namespace {

// Requests with the outputs they must give. An expected output is the text "symbol=value", so
// "tier=2" and "tier=2.0" are different answers: counts such as tier, kanbans and the Poisson Q
// are integers, while other quantities keep a decimal point. An output that depends on an optional
// input is left out of the list when that input is absent, as with fill_rate without
// order_quantity, or order_quantity without inventory_position.
const std::vector<SolvedCase>& solved_cases() {
  // The first discount case shows how a tier is chosen. At 4.8 the unconstrained quantity is
  // sqrt(2 x 5000 x 49 / 0.96) = 714.43, below the break of 1000, so it is raised to 1000 and
  // costs 24000 + 245 + 480 = 24725. Tier 1 costs 25700 at 700 units and tier 3 costs 24822.5 at
  // 2000, so tier 2 wins. With the break moved to 700 the same 714.43 is allowed as it stands, and
  // the cost falls to 24685.86.
  static const std::vector<SolvedCase> cases = {
      // Economic order quantity.
      {"ie_eoq", R"({"demand": 1200, "order_cost": 100, "holding_cost": 6})",
       {"Q=200.0", "orders_per_year=6.0", "cycle_time=0.166666666667", "ordering_cost=600.0",
        "holding_cost_per_year=600.0", "total_cost=1200.0"}},
      {"ie_eoq", R"({"demand": 8000, "order_cost": 45, "holding_cost": 2.5})",
       {"Q=536.6563146", "orders_per_year=14.90711985", "cycle_time=0.067082039325",
        "ordering_cost=670.82039325", "holding_cost_per_year=670.82039325", "total_cost=1341.6407865"}},
      {"ie_eoq_backorders", R"({"demand": 1200, "order_cost": 100, "holding_cost": 6, "backorder_cost": 18})",
       {"Q=230.940107676", "max_backorder=57.735026919", "max_inventory=173.205080757",
        "total_cost=1039.23048454", "orders_per_year=5.19615242271", "fraction_backordered_time=0.25"}},
      {"ie_eoq_backorders", R"({"demand": 20000, "order_cost": 75, "holding_cost": 3, "backorder_cost": 12})",
       {"Q=1118.03398875", "max_backorder=223.60679775", "max_inventory=894.427191", "total_cost=2683.281573",
        "orders_per_year=17.88854382", "fraction_backordered_time=0.2"}},
      {"ie_eoq_quantity_discount",
       R"({"demand": 5000, "order_cost": 49, "holding_rate": 0.2, "break_quantities": [0, 1000, 2000], "unit_prices": [5.0, 4.8, 4.75]})",
       {"Q=1000.0", "unit_price=4.8", "total_cost=24725.0", "tier=2", "ordering_cost=245.0",
        "holding_cost_per_year=480.0", "purchase_cost=24000.0"}},
      {"ie_eoq_quantity_discount",
       R"({"demand": 1200, "order_cost": 100, "holding_rate": 0.25, "break_quantities": [0, 300, 600], "unit_prices": [20, 19, 18.5]})",
       {"Q=600.0", "unit_price=18.5", "total_cost=23787.5", "tier=3", "ordering_cost=200.0",
        "holding_cost_per_year=1387.5", "purchase_cost=22200.0"}},
      {"ie_eoq_quantity_discount",
       R"({"demand": 100000, "order_cost": 100, "holding_rate": 0.2, "break_quantities": [0, 500, 5000], "unit_prices": [10, 9, 8.5]})",
       {"Q=5000.0", "unit_price=8.5", "total_cost=856250.0", "tier=3", "ordering_cost=2000.0",
        "holding_cost_per_year=4250.0", "purchase_cost=850000.0"}},
      {"ie_eoq_quantity_discount",
       R"({"demand": 5000, "order_cost": 49, "holding_rate": 0.2, "break_quantities": [0, 700], "unit_prices": [5, 4.8]})",
       {"Q=714.434508312", "unit_price=4.8", "total_cost=24685.857128", "tier=2", "ordering_cost=342.92856399",
        "holding_cost_per_year=342.92856399", "purchase_cost=24000.0"}},
      {"ie_eoq_quantity_discount",
       R"({"demand": 5000, "order_cost": 49, "holding_rate": 0.2, "break_quantities": [0], "unit_prices": [5]})",
       {"Q=700.0", "unit_price=5.0", "total_cost=25700.0", "tier=1", "ordering_cost=350.0",
        "holding_cost_per_year=350.0", "purchase_cost=25000.0"}},
      // Tier 2 is cheaper by about 3e-12 (a relative 5e-15): a tie, so the first tier stays.
      {"ie_eoq_quantity_discount",
       R"({"demand": 100, "order_cost": 50, "holding_rate": 0.5, "break_quantities": [0, 100], "unit_prices": [4, 3.9313708498984523]})",
       {"Q=70.7106781187", "unit_price=4.0", "total_cost=541.421356237", "tier=1", "ordering_cost=70.7106781187",
        "holding_cost_per_year=70.7106781187", "purchase_cost=400.0"}},
      {"ie_epq", R"({"demand": 12000, "production_rate": 48000, "order_cost": 400, "holding_cost": 3})",
       {"Q=2065.59111798", "max_inventory=1549.19333848", "production_run_time=0.0430331482912",
        "cycle_time=0.172132593165", "runs_per_year=5.80947501931", "total_cost=4647.58001545"}},
      {"ie_epq", R"({"demand": 1000, "production_rate": 4000, "order_cost": 10, "holding_cost": 0.5})",
       {"Q=230.940107676", "max_inventory=173.205080757", "production_run_time=0.057735026919",
        "cycle_time=0.230940107676", "runs_per_year=4.33012701892", "total_cost=86.6025403784"}},
      {"ie_inventory_total_cost", R"({"demand": 1200, "order_cost": 100, "holding_cost": 6, "order_quantity": 300})",
       {"total_cost=1300.0", "ordering_cost=400.0", "holding_cost_per_year=900.0", "purchase_cost=0.0",
        "average_inventory=150.0"}},
      {"ie_inventory_total_cost",
       R"({"demand": 5000, "order_cost": 60, "holding_cost": 4, "order_quantity": 400, "unit_cost": 12})",
       {"total_cost=61550.0", "ordering_cost=750.0", "holding_cost_per_year=800.0", "purchase_cost=60000.0",
        "average_inventory=200.0"}},
      // Turnover, kanbans, ABC classification.
      {"ie_inventory_turnover", R"({"cost_of_goods_sold": 1.2e+06, "average_inventory": 150000})",
       {"turnover=8.0", "days_of_supply=45.625", "weeks_of_supply=6.5"}},
      {"ie_inventory_turnover", R"({"cost_of_goods_sold": 860000, "average_inventory": 215000, "days_per_year": 250})",
       {"turnover=4.0", "days_of_supply=62.5", "weeks_of_supply=13.0"}},
      {"ie_kanban_count", R"({"demand_rate": 100, "lead_time": 2, "container_size": 20, "safety_factor": 0.1})",
       {"kanbans=11", "exact=11.0", "max_inventory=220.0"}},
      {"ie_kanban_count", R"({"demand_rate": 350, "lead_time": 0.5, "container_size": 25})",
       {"kanbans=7", "exact=7.0", "max_inventory=175.0"}},
      {"ie_kanban_count", R"({"demand_rate": 10, "lead_time": 1, "container_size": 3})",
       {"kanbans=4", "exact=3.33333333333", "max_inventory=12.0"}},
      {"ie_kanban_count", R"({"demand_rate": 5.000000001, "lead_time": 1, "container_size": 1})",
       {"kanbans=5", "exact=5.000000001", "max_inventory=5.0"}},
      {"ie_kanban_count", R"({"demand_rate": 5.00000001, "lead_time": 1, "container_size": 1})",
       {"kanbans=6", "exact=5.00000001", "max_inventory=6.0"}},
      {"ie_abc_classification",
       R"({"annual_values": [90000, 15000, 4000, 60000, 2500, 12000, 1500, 800, 30000, 6000]})",
       {R"(classes=["A","B","C","A","C","B","C","C","A","B"])", "count_a=3", "count_b=3", "count_c=4",
        "share_a=0.811541929666", "share_b=0.148782687106"}},
      {"ie_abc_classification", R"({"annual_values": [500, 12000, 300, 8000, 200], "a_share": 0.7, "b_share": 0.9})",
       {R"(classes=["C","A","C","A","C"])", "count_a=2", "count_b=0", "count_c=3", "share_a=0.952380952381",
        "share_b=0.0"}},
      {"ie_abc_classification", R"({"annual_values": [80, 20]})",
       {R"(classes=["A","B"])", "count_a=1", "count_b=1", "count_c=0", "share_a=0.8", "share_b=0.2"}},
      {"ie_abc_classification", R"({"annual_values": [30, 40, 30], "a_share": 0.5})",
       {R"(classes=["A","A","B"])", "count_a=2", "count_b=1", "count_c=0", "share_a=0.7", "share_b=0.3"}},
      {"ie_abc_classification", R"({"annual_values": [0, 7, 0]})",
       {R"(classes=["C","A","C"])", "count_a=1", "count_b=0", "count_c=2", "share_a=1.0", "share_b=0.0"}},
      {"ie_abc_classification", R"({"annual_values": [10, 10, 10, 10]})",
       {R"(classes=["A","A","A","A"])", "count_a=4", "count_b=0", "count_c=0", "share_a=1.0", "share_b=0.0"}},
      // Safety stock and reorder point.
      {"ie_safety_stock", R"({"mean_demand": 50, "sd_demand": 12, "lead_time": 9, "service_level": 0.95})",
       {"safety_stock=59.2147305703", "reorder_point=509.21473057", "z=1.64485362695",
        "sd_lead_time_demand=36.0", "lead_time_demand=450.0"}},
      {"ie_safety_stock", R"({"mean_demand": 200, "sd_demand": 40, "lead_time": 4, "service_level": 0.99})",
       {"safety_stock=186.107829923", "reorder_point=986.107829923", "z=2.32634787404",
        "sd_lead_time_demand=80.0", "lead_time_demand=800.0"}},
      {"ie_safety_stock_variable_lead_time",
       R"({"mean_demand": 100, "sd_demand": 20, "mean_lead_time": 6, "sd_lead_time": 2, "service_level": 0.95})",
       {"safety_stock=338.696091583", "reorder_point=938.696091583", "sd_lead_time_demand=205.91260282",
        "z=1.64485362695"}},
      {"ie_safety_stock_variable_lead_time",
       R"({"mean_demand": 40, "sd_demand": 10, "mean_lead_time": 12, "sd_lead_time": 1.5, "service_level": 0.98})",
       {"safety_stock=142.287898368", "reorder_point=622.287898368", "sd_lead_time_demand=69.2820323028",
        "z=2.05374891063"}},
      // Only the lead time varies: the deviation of lead-time demand is mean_demand x sd_lead_time.
      {"ie_safety_stock_variable_lead_time",
       R"({"mean_demand": 100, "sd_demand": 0, "mean_lead_time": 6, "sd_lead_time": 2, "service_level": 0.95})",
       {"safety_stock=328.97072539", "reorder_point=928.97072539", "sd_lead_time_demand=200.0", "z=1.64485362695"}},
      {"ie_reorder_point", R"({"demand_rate": 40, "lead_time": 5})", {"reorder_point=200.0", "lead_time_demand=200.0"}},
      {"ie_reorder_point", R"({"demand_rate": 120, "lead_time": 3.5, "safety_stock": 60})",
       {"reorder_point=480.0", "lead_time_demand=420.0"}},
      {"ie_reorder_point", R"({"demand_rate": 40, "lead_time": 0, "safety_stock": 25})",
       {"reorder_point=25.0", "lead_time_demand=0.0"}},
      // Continuous and periodic review.
      {"ie_service_level_from_reorder_point",
       R"({"mean_ltd": 500, "sd_ltd": 100, "reorder_point": 650, "order_quantity": 1000})",
       {"cycle_service_level=0.933192798731", "z=1.5", "safety_stock=150.0",
        "expected_shortage_per_cycle=2.93067937626", "fill_rate=0.997069320624"}},
      {"ie_service_level_from_reorder_point", R"({"mean_ltd": 240, "sd_ltd": 30, "reorder_point": 260})",
       {"cycle_service_level=0.747507462453", "z=0.666666666667", "safety_stock=20.0",
        "expected_shortage_per_cycle=4.53358941473"}},
      {"ie_service_level_from_reorder_point", R"({"mean_ltd": 500, "sd_ltd": 100, "reorder_point": 500})",
       {"cycle_service_level=0.5", "z=0.0", "safety_stock=0.0", "expected_shortage_per_cycle=39.8942280401"}},
      {"ie_service_level_from_reorder_point",
       R"({"mean_ltd": 500, "sd_ltd": 100, "reorder_point": 0, "order_quantity": 100})",
       {"cycle_service_level=2.86651571879e-7", "z=-5.0", "safety_stock=-500.0",
        "expected_shortage_per_cycle=500.000005346", "fill_rate=0.0"}},
      {"ie_rq_fill_rate", R"({"mean_ltd": 500, "sd_ltd": 100, "order_quantity": 1000, "fill_rate": 0.99})",
       {"reorder_point=590.234634751", "safety_stock=90.234634751", "z=0.90234634751",
        "expected_shortage_per_cycle=10.0", "cycle_service_level=0.816563543807"}},
      {"ie_rq_fill_rate", R"({"mean_ltd": 200, "sd_ltd": 40, "order_quantity": 150, "fill_rate": 0.95})",
       {"reorder_point=221.361160524", "safety_stock=21.3611605242", "z=0.534029013104",
        "expected_shortage_per_cycle=7.5", "cycle_service_level=0.703339269414"}},
      {"ie_order_up_to_level",
       R"({"mean_demand": 20, "sd_demand": 4, "review_period": 14, "lead_time": 7, "service_level": 0.95, "inventory_position": 150})",
       {"order_up_to_level=450.150665011", "safety_stock=30.1506650105", "z=1.64485362695",
        "sd_protection_demand=18.3303027798", "order_quantity=300.150665011"}},
      {"ie_order_up_to_level",
       R"({"mean_demand": 100, "sd_demand": 25, "review_period": 7, "lead_time": 3, "service_level": 0.98})",
       {"order_up_to_level=1162.36310749", "safety_stock=162.363107492", "z=2.05374891063",
        "sd_protection_demand=79.0569415042"}},
      {"ie_order_up_to_level",
       R"({"mean_demand": 20, "sd_demand": 4, "review_period": 14, "lead_time": 7, "service_level": 0.95, "inventory_position": 500})",
       {"order_up_to_level=450.150665011", "safety_stock=30.1506650105", "z=1.64485362695",
        "sd_protection_demand=18.3303027798", "order_quantity=0.0"}},
      // Newsvendor.
      {"ie_newsvendor_uniform", R"({"price": 12, "cost": 7, "low": 100, "high": 300, "salvage": 3})",
       {"Q=211.111111111", "critical_ratio=0.555555555556", "expected_sales=180.24691358",
        "expected_leftover=30.8641975309", "expected_profit=777.777777778"}},
      {"ie_newsvendor_uniform", R"({"price": 8, "cost": 5, "low": 0, "high": 1000})",
       {"Q=375.0", "critical_ratio=0.375", "expected_sales=304.6875", "expected_leftover=70.3125",
        "expected_profit=562.5"}},
      // The critical ratio rounds to exactly 1.0: the uniform model still answers, ordering the highest demand.
      {"ie_newsvendor_uniform", R"({"price": 1e17, "cost": 2, "low": 100, "high": 300, "salvage": 1})",
       {"Q=300.0", "critical_ratio=1.0", "expected_sales=200.0", "expected_leftover=100.0", "expected_profit=2e19"}},
      {"ie_newsvendor_normal", R"({"price": 10, "cost": 6, "mean_demand": 500, "sd_demand": 100, "salvage": 2})",
       {"Q=500.0", "critical_ratio=0.5", "z=0.0", "expected_sales=460.10577196", "expected_leftover=39.8942280401",
        "expected_shortage=39.8942280401", "expected_profit=1680.84617568"}},
      {"ie_newsvendor_normal", R"({"price": 5, "cost": 1.5, "mean_demand": 1000, "sd_demand": 250})",
       {"Q=1131.10012818", "critical_ratio=0.7", "z=0.524400512708", "expected_sales=952.406884903",
        "expected_leftover=178.693243274", "expected_shortage=47.5931150969", "expected_profit=3065.38423225"}},
      {"ie_newsvendor_poisson", R"({"price": 20, "cost": 8, "mean_demand": 12})",
       {"Q=13", "critical_ratio=0.6", "expected_sales=11.0516197653", "expected_leftover=1.94838023469",
        "expected_profit=117.032395306", "stockout_probability=0.31846436788"}},
      {"ie_newsvendor_poisson", R"({"price": 50, "cost": 30, "mean_demand": 40, "salvage": 10})",
       {"Q=40", "critical_ratio=0.5", "expected_sales=37.4821184231", "expected_leftover=2.51788157694",
        "expected_profit=699.284736922", "stockout_probability=0.458081821637"}},
      {"ie_newsvendor_discrete",
       R"({"price": 10, "cost": 4, "demands": [20, 30, 40, 50], "probabilities": [0.2, 0.3, 0.3, 0.2]})",
       {"Q=40.0", "critical_ratio=0.6", "expected_sales=33.0", "expected_profit=170.0"}},
      {"ie_newsvendor_discrete",
       R"({"price": 6, "cost": 3.5, "demands": [100, 200, 300], "probabilities": [0.25, 0.5, 0.25], "salvage": 1})",
       {"Q=200.0", "critical_ratio=0.5", "expected_sales=175.0", "expected_profit=375.0"}},
      {"ie_newsvendor_poisson", R"({"price": 20, "cost": 8, "mean_demand": 500})",
       {"Q=506", "critical_ratio=0.6", "expected_sales=493.744415997", "expected_leftover=12.2555840026",
        "expected_profit=5826.88831995", "stockout_probability=0.383041778704"}},
      // The stockout is the upper tail summed, 1 - e^-mu to 12 digits (1 - cum read 9.99999971718e-10).
      {"ie_newsvendor_poisson", R"({"price": 20, "cost": 8, "mean_demand": 1e-9})",
       {"Q=0", "critical_ratio=0.6", "expected_sales=0.0", "expected_leftover=0.0", "expected_profit=0.0",
        "stockout_probability=9.999999995e-10"}},
      // Critical ratios near 1: stockouts from the tail against 80-digit decimal sums of the Poisson
      // probabilities.
      {"ie_newsvendor_poisson", R"({"price": 282096.25, "cost": 1, "mean_demand": 36})",
       {"Q=66", "critical_ratio=0.999996455111", "expected_sales=35.9999948783", "expected_leftover=30.0000051217",
        "expected_profit=10155397.5552", "stockout_probability=2.48798372937e-6"}},
      // 1 - CR = 4.4e-12: cdf(42) exceeds CR by 9.0e-13 and cdf(41) falls short by 8.4e-12, each
      // decided on the upper tail against 1 - CR, not a tie.
      {"ie_newsvendor_poisson", R"({"price": 224938155299.94385, "cost": 1, "mean_demand": 12})",
       {"Q=42", "critical_ratio=0.999999999996", "expected_sales=12.0", "expected_leftover=30.0",
        "expected_profit=2699257863560.0", "stockout_probability=3.54086875929e-12"}},
      // Thin margins: the profit is (p - c) S - (c - v) L, without the cancellation of p S + v L - c Q.
      {"ie_newsvendor_poisson", R"({"price": 1.0000000016444759, "cost": 1, "mean_demand": 499.5})",
       {"Q=373", "critical_ratio=1.64447588609e-9", "expected_sales=372.999999995",
        "expected_leftover=5.1883580875e-9", "expected_profit=6.08201148425e-7",
        "stockout_probability=0.999999998138"}},
      {"ie_newsvendor_normal", R"({"price": 10, "cost": 9.99999, "mean_demand": 1000, "sd_demand": 100})",
       {"Q=524.657569117", "critical_ratio=9.99999999962e-7", "z=-4.75342430883", "expected_sales=524.657549626",
        "expected_leftover=0.0000194908407731", "expected_shortage=475.342450374",
        "expected_profit=0.00505166728324"}},
      {"ie_newsvendor_poisson", R"({"price": 5e4, "cost": 1, "mean_demand": 120})",
       {"Q=168", "critical_ratio=0.99998", "expected_sales=119.999954137", "expected_leftover=48.0000458631",
        "expected_profit=5999829.70685", "stockout_probability=0.0000142711968469"}},
      // The last value is taken although its cumulative probability stays below the ratio.
      {"ie_newsvendor_discrete", R"({"price": 1e10, "cost": 1, "demands": [10, 20], "probabilities": [0.5, 0.4999999995]})",
       {"Q=20.0", "critical_ratio=0.9999999999", "expected_sales=14.99999999", "expected_profit=149999999880.0"}},
      {"ie_newsvendor_discrete", R"({"price": 10, "cost": 4, "demands": [0, 30, 40], "probabilities": [0, 0.5, 0.5000000009]})",
       {"Q=40.0", "critical_ratio=0.6", "expected_sales=35.000000036", "expected_profit=190.00000036"}},
      {"ie_newsvendor_discrete", R"({"price": 1e13, "cost": 1, "demands": [10, 20], "probabilities": [0.5, 0.5]})",
       {"Q=20.0", "critical_ratio=1.0", "expected_sales=15.0", "expected_profit=150000000000000.0"}},
  };
  // The newsvendor cases above can be checked by hand. Uniform demand from 100 to 300 with ratio
  // 5/9 gives Q = 100 + 200 x 5/9 = 211.11, a leftover of 111.11² / 400 = 30.86 and a profit of 5
  // x 180.25 - 4 x 30.86 = 777.78. In the first discrete table the cumulative probabilities are
  // 0.2, 0.5, 0.8 and 1, so 40 is the first demand to reach 0.6; sales are 4 + 9 + 20 = 33 and the
  // profit is 6 x 33 - 4 x 7 = 170.
  return cases;
}

// Requests that must be refused, with the full message: the capability's name, a colon, the reason
// and a period. Several requests break two rules at once, and these fix the order of the checks.
// With demand and holding_cost both 0, demand is named; with a mean_demand of -50 and a
// service_level of 1.2, mean_demand is named; with a cost above the price and high below low, the
// price order is named. Reordering checks in a procedure therefore changes these messages.
const std::vector<RefusalCase>& refusal_cases() {
  // The limits are tried at their exact value as well as beyond it. A production rate equal to
  // demand is refused, since 1 - demand / rate would be 0 under the root's fraction bar; a service
  // level of exactly 0.5, a fill rate of exactly 1 and a holding rate of exactly 10 are refused
  // because their ranges are open. In the discount lists, single values are checked before the
  // lists as a whole: breaks of [-1, 0] are reported as negative, not as failing to start at 0.
  static const std::vector<RefusalCase> cases = {
      {"ie_eoq", R"({"demand": 1200, "order_cost": 100, "holding_cost": 0})",
       "Economic order quantity (EOQ): holding_cost must be positive."},
      {"ie_eoq", R"({"demand": -5, "order_cost": 100, "holding_cost": 6})",
       "Economic order quantity (EOQ): demand must be positive."},
      {"ie_eoq", R"({"demand": 0, "order_cost": 100, "holding_cost": 0})",
       "Economic order quantity (EOQ): demand must be positive."},
      {"ie_eoq_backorders", R"({"demand": 1200, "order_cost": 100, "holding_cost": 6, "backorder_cost": 0})",
       "EOQ with planned backorders: backorder_cost must be positive."},
      {"ie_eoq_backorders", R"({"demand": 1200, "order_cost": 100, "holding_cost": 0, "backorder_cost": 0})",
       "EOQ with planned backorders: holding_cost must be positive."},
      {"ie_eoq_quantity_discount",
       R"({"demand": 5000, "order_cost": 49, "holding_rate": 0.2, "break_quantities": [0, 1000, 2000], "unit_prices": [5, 5.2, 4.75]})",
       "EOQ with all-units quantity discounts: unit prices must fall as the break quantity rises."},
      {"ie_eoq_quantity_discount",
       R"({"demand": 5000, "order_cost": 49, "holding_rate": 0.2, "break_quantities": [0, 1000, 2000], "unit_prices": [5, 5, 4.75]})",
       "EOQ with all-units quantity discounts: unit prices must fall as the break quantity rises."},
      {"ie_eoq_quantity_discount",
       R"({"demand": 5000, "order_cost": 49, "holding_rate": 0.2, "break_quantities": [0, 1000, 1000], "unit_prices": [5, 4.8, 4.75]})",
       "EOQ with all-units quantity discounts: break quantities must increase."},
      {"ie_eoq_quantity_discount",
       R"({"demand": 5000, "order_cost": 49, "holding_rate": 0.2, "break_quantities": [1, 1000, 2000], "unit_prices": [5, 4.8, 4.75]})",
       "EOQ with all-units quantity discounts: the first break quantity must be 0 (the price for any quantity)."},
      {"ie_eoq_quantity_discount",
       R"({"demand": 5000, "order_cost": 49, "holding_rate": 0.2, "break_quantities": [-1, 0], "unit_prices": [5, 4.8]})",
       "EOQ with all-units quantity discounts: no value of break_quantities may be negative."},
      {"ie_eoq_quantity_discount",
       R"({"demand": 5000, "order_cost": 49, "holding_rate": 0.2, "break_quantities": [0, 1000, 2000], "unit_prices": [5, 0, 4.75]})",
       "EOQ with all-units quantity discounts: every value of unit_prices must be positive."},
      {"ie_eoq_quantity_discount",
       R"({"demand": 5000, "order_cost": 49, "holding_rate": 0.2, "break_quantities": [0, 1000, 2000], "unit_prices": [5, 4.8]})",
       "EOQ with all-units quantity discounts: break_quantities and unit_prices must have the same number of values."},
      {"ie_eoq_quantity_discount",
       R"({"demand": 5000, "order_cost": 49, "holding_rate": 10, "break_quantities": [0], "unit_prices": [5]})",
       "EOQ with all-units quantity discounts: holding_rate must lie strictly between 0 and 10 (write 95% or 0.95)."},
      {"ie_epq", R"({"demand": 12000, "production_rate": 9000, "order_cost": 400, "holding_cost": 3})",
       "Economic production quantity (EPQ): the production rate must exceed the demand rate."},
      {"ie_epq", R"({"demand": 12000, "production_rate": 12000, "order_cost": 400, "holding_cost": 3})",
       "Economic production quantity (EPQ): the production rate must exceed the demand rate."},
      {"ie_epq", R"({"demand": 12000, "production_rate": 9000, "order_cost": 400, "holding_cost": 0})",
       "Economic production quantity (EPQ): holding_cost must be positive."},
      {"ie_epq", R"({"demand": 12000, "production_rate": 0, "order_cost": 0, "holding_cost": 3})",
       "Economic production quantity (EPQ): production_rate must be positive."},
      {"ie_inventory_total_cost", R"({"demand": 1200, "order_cost": 100, "holding_cost": 6, "order_quantity": -5})",
       "Annual inventory cost of an order quantity: order_quantity must be positive."},
      {"ie_inventory_total_cost",
       R"({"demand": 1200, "order_cost": 100, "holding_cost": 6, "order_quantity": 300, "unit_cost": -1})",
       "Annual inventory cost of an order quantity: unit_cost must not be negative."},
      {"ie_inventory_total_cost",
       R"({"demand": 0, "order_cost": 100, "holding_cost": 6, "order_quantity": 300, "unit_cost": -1})",
       "Annual inventory cost of an order quantity: demand must be positive."},
      {"ie_inventory_turnover", R"({"cost_of_goods_sold": 1200000, "average_inventory": 0})",
       "Inventory turnover and days of supply: average_inventory must be positive."},
      {"ie_inventory_turnover", R"({"cost_of_goods_sold": 1200000, "average_inventory": 5, "days_per_year": 0})",
       "Inventory turnover and days of supply: days_per_year must be positive."},
      {"ie_kanban_count", R"({"demand_rate": 100, "lead_time": 2, "container_size": 0})",
       "Number of kanbans: container_size must be positive."},
      {"ie_kanban_count", R"({"demand_rate": 100, "lead_time": 2, "container_size": 20, "safety_factor": -0.1})",
       "Number of kanbans: safety_factor must not be negative."},
      {"ie_abc_classification", R"({"annual_values": [0, 0, 0]})",
       "ABC inventory classification: the annual values must not all be 0."},
      {"ie_abc_classification", R"({"annual_values": [5]})",
       "ABC inventory classification: annual_values needs at least 2 values."},
      {"ie_abc_classification", R"({"annual_values": [-1, 5]})",
       "ABC inventory classification: no value of annual_values may be negative."},
      {"ie_abc_classification", R"({"annual_values": [1, 5], "a_share": 0.95, "b_share": 0.8})",
       "ABC inventory classification: a_share must be below b_share."},
      {"ie_abc_classification", R"({"annual_values": [1, 5], "a_share": 0.9, "b_share": 0.9})",
       "ABC inventory classification: a_share must be below b_share."},
      {"ie_abc_classification", R"({"annual_values": [1, 5], "a_share": 80})",
       "ABC inventory classification: a_share must lie strictly between 0 and 1 (write 95% or 0.95)."},
      {"ie_safety_stock", R"({"mean_demand": 50, "sd_demand": 12, "lead_time": 9, "service_level": 1.2})",
       "Safety stock and reorder point (normal demand): service_level must lie strictly between 0.5 and 1 (write 95% or 0.95)."},
      {"ie_safety_stock", R"({"mean_demand": 50, "sd_demand": 12, "lead_time": 9, "service_level": 0.5})",
       "Safety stock and reorder point (normal demand): service_level must lie strictly between 0.5 and 1 (write 95% or 0.95)."},
      {"ie_safety_stock", R"({"mean_demand": 50, "sd_demand": 12, "lead_time": 9, "service_level": 95})",
       "Safety stock and reorder point (normal demand): service_level must lie strictly between 0.5 and 1 (write 95% or 0.95)."},
      {"ie_safety_stock", R"({"mean_demand": -50, "sd_demand": 12, "lead_time": 9, "service_level": 1.2})",
       "Safety stock and reorder point (normal demand): mean_demand must be positive."},
      {"ie_safety_stock", R"({"mean_demand": 50, "sd_demand": 0, "lead_time": 9, "service_level": 0.95})",
       "Safety stock and reorder point (normal demand): sd_demand must be positive."},
      {"ie_safety_stock", R"({"mean_demand": 50, "sd_demand": 12, "lead_time": 0, "service_level": 0.95})",
       "Safety stock and reorder point (normal demand): lead_time must be positive."},
      {"ie_safety_stock_variable_lead_time",
       R"({"mean_demand": 100, "sd_demand": 20, "mean_lead_time": 6, "sd_lead_time": -2, "service_level": 0.95})",
       "Safety stock with variable demand and lead time: sd_lead_time must not be negative."},
      {"ie_safety_stock_variable_lead_time",
       R"({"mean_demand": 100, "sd_demand": 0, "mean_lead_time": 6, "sd_lead_time": 0, "service_level": 0.95})",
       "Safety stock with variable demand and lead time: demand or lead time must vary (a standard deviation must be positive)."},
      {"ie_safety_stock_variable_lead_time",
       R"({"mean_demand": 100, "sd_demand": 0, "mean_lead_time": 6, "sd_lead_time": 0, "service_level": 1})",
       "Safety stock with variable demand and lead time: service_level must lie strictly between 0.5 and 1 (write 95% or 0.95)."},
      {"ie_reorder_point", R"({"demand_rate": 40, "lead_time": -2})",
       "Reorder point (constant demand): lead_time must not be negative."},
      {"ie_reorder_point", R"({"demand_rate": 0, "lead_time": 5})",
       "Reorder point (constant demand): demand_rate must be positive."},
      {"ie_reorder_point", R"({"demand_rate": 40, "lead_time": 5, "safety_stock": -1})",
       "Reorder point (constant demand): safety_stock must not be negative."},
      {"ie_service_level_from_reorder_point", R"({"mean_ltd": 500, "sd_ltd": 0, "reorder_point": 650})",
       "Service level of a reorder point: sd_ltd must be positive."},
      {"ie_service_level_from_reorder_point",
       R"({"mean_ltd": 500, "sd_ltd": 100, "reorder_point": 650, "order_quantity": 0})",
       "Service level of a reorder point: order_quantity must be positive."},
      {"ie_service_level_from_reorder_point",
       R"({"mean_ltd": 500, "sd_ltd": 0, "reorder_point": 650, "order_quantity": 0})",
       "Service level of a reorder point: sd_ltd must be positive."},
      {"ie_rq_fill_rate", R"({"mean_ltd": 500, "sd_ltd": 100, "order_quantity": 1000, "fill_rate": 1.5})",
       "(R, Q) reorder point for a target fill rate: fill_rate must lie strictly between 0 and 1 (write 95% or 0.95)."},
      {"ie_rq_fill_rate", R"({"mean_ltd": 500, "sd_ltd": 100, "order_quantity": 1000, "fill_rate": 1})",
       "(R, Q) reorder point for a target fill rate: fill_rate must lie strictly between 0 and 1 (write 95% or 0.95)."},
      {"ie_rq_fill_rate", R"({"mean_ltd": 500, "sd_ltd": 100, "order_quantity": 1000, "fill_rate": 0.1})",
       "(R, Q) reorder point for a target fill rate: the fill rate is too low for this order quantity (the reorder point would be negative)."},
      {"ie_order_up_to_level",
       R"({"mean_demand": 20, "sd_demand": 4, "review_period": 0, "lead_time": 7, "service_level": 0.95})",
       "Periodic review order-up-to level: review_period must be positive."},
      {"ie_order_up_to_level",
       R"({"mean_demand": 20, "sd_demand": 4, "review_period": 14, "lead_time": 7, "service_level": 0.5})",
       "Periodic review order-up-to level: service_level must lie strictly between 0.5 and 1 (write 95% or 0.95)."},
      {"ie_newsvendor_uniform", R"({"price": 12, "cost": 7, "low": 300, "high": 100})",
       "Newsvendor order quantity (uniform demand): high must exceed low."},
      {"ie_newsvendor_uniform", R"({"price": 12, "cost": 7, "low": 100, "high": 100})",
       "Newsvendor order quantity (uniform demand): high must exceed low."},
      {"ie_newsvendor_uniform", R"({"price": 5, "cost": 6, "low": 300, "high": 100})",
       "Newsvendor order quantity (uniform demand): the newsvendor needs salvage < cost < price."},
      {"ie_newsvendor_normal", R"({"price": 5, "cost": 6, "mean_demand": 500, "sd_demand": 100})",
       "Newsvendor order quantity (normal demand): the newsvendor needs salvage < cost < price."},
      {"ie_newsvendor_normal", R"({"price": 10, "cost": 6, "mean_demand": 500, "sd_demand": 100, "salvage": 6})",
       "Newsvendor order quantity (normal demand): the newsvendor needs salvage < cost < price."},
      {"ie_newsvendor_normal", R"({"price": 0, "cost": 6, "mean_demand": 500, "sd_demand": 100})",
       "Newsvendor order quantity (normal demand): price must be positive."},
      {"ie_newsvendor_normal", R"({"price": 10, "cost": 6, "mean_demand": 500, "sd_demand": 0})",
       "Newsvendor order quantity (normal demand): sd_demand must be positive."},
      // A ratio of 0.01 puts mu + z sigma at -17.9: an order and sales below zero are no answer.
      {"ie_newsvendor_normal", R"({"price": 100, "cost": 99, "mean_demand": 10, "sd_demand": 12})",
       "Newsvendor order quantity (normal demand): the critical ratio is too low for this demand (the normal model puts the order quantity below zero)."},
      {"ie_newsvendor_poisson", R"({"price": 20, "cost": 8, "mean_demand": -3})",
       "Newsvendor order quantity (Poisson demand): mean_demand must be positive."},
      {"ie_newsvendor_poisson", R"({"price": 20, "cost": 8, "mean_demand": 500.5})",
       "Newsvendor order quantity (Poisson demand): mean_demand must be at most 500 for the Poisson model."},
      {"ie_newsvendor_poisson", R"({"price": 10, "cost": 5, "mean_demand": 0.6931471805599453})",
       "Newsvendor order quantity (Poisson demand): two order quantities are equally good (the cumulative probability equals the critical ratio)."},
      {"ie_newsvendor_discrete",
       R"({"price": 10, "cost": 4, "demands": [20, 30, 40, 50], "probabilities": [0.2, 0.3, 0.3, 0.3]})",
       "Newsvendor order quantity (discrete demand table): the probabilities must add up to 1."},
      {"ie_newsvendor_discrete",
       R"({"price": 10, "cost": 5, "demands": [20, 30, 40, 50], "probabilities": [0.2, 0.3, 0.3, 0.2]})",
       "Newsvendor order quantity (discrete demand table): two order quantities are equally good (the cumulative probability equals the critical ratio)."},
      {"ie_newsvendor_discrete", R"({"price": 10, "cost": 4, "demands": [20], "probabilities": [1]})",
       "Newsvendor order quantity (discrete demand table): demands needs at least 2 values."},
      {"ie_newsvendor_discrete", R"({"price": 10, "cost": 4, "demands": [20, 20, 30], "probabilities": [0.2, 0.3, 0.5]})",
       "Newsvendor order quantity (discrete demand table): demands must be listed in increasing order."},
      {"ie_newsvendor_discrete", R"({"price": 10, "cost": 4, "demands": [20, 30, 40], "probabilities": [0.5, 0.5]})",
       "Newsvendor order quantity (discrete demand table): demands and probabilities must have the same number of values."},
  };
  // The two ties above come from a cumulative probability that meets the critical ratio. With a
  // Poisson mean of 0.6931471805599453, which is ln 2, the probability of no demand is 0.5, and
  // (10 - 5) / 10 is 0.5 too, so ordering 0 or 1 is equally good. In the discrete table 0.2 + 0.3
  // meets the same 0.5, so 30 and 40 are equally good. These requests are refused rather than
  // settled in favour of one quantity.
  return cases;
}

}  // namespace

// Safety stock shows how the expected values follow from the inputs. A daily deviation of 12 over
// 9 days gives 12 x sqrt(9) = 36; times z = 1.64485 that is 59.21, and with the mean of 50 x 9 =
// 450 the reorder point is 509.21. When the lead time varies as well, the variances add: sqrt(6 x
// 20² + 100² x 2²) = sqrt(42400) = 205.91.
TEST(InventorySolve, PublishedValues) {
  // Some cases differ in a single input to pin a rounding rule. For kanbans, 10 / 3 = 3.33 is
  // rounded up to 4, and a count of 5.00000001 gives 6, yet 5.000000001 still gives 5: an excess
  // that small is treated as rounding noise. The output exact keeps the unrounded count in both
  // cases, and max_inventory follows the rounded one, 4 x 3 = 12 in the first.
  for (const SolvedCase& c : solved_cases()) {
    // A key missing from the model ends the test at once with the key printed, so a misspelt or
    // removed capability is not mistaken for a wrong value. The cases after it are then not run.
    ASSERT_TRUE(has_record(c.key)) << c.key;
    // In a review with order quantity 1000 and reorder point 650, z is (650 - 500) / 100 = 1.5,
    // the expected shortage is 100 x L(1.5) = 2.93 and the fill rate is 1 - 2.93 / 1000 = 0.997.
    // With reorder point 0 and order quantity 100 the shortage is about 500, which would put the
    // fill rate at -4, and the expected answer is 0.0: the rate is held at zero from below.
    expect_solved(c);
  }
}

// The fill-rate refusal in the list can be traced. A fill rate of 0.1 on an order of 1000 allows a
// shortage of 900, which is 9 deviations of 100. For strongly negative z the loss is nearly -z, so
// z is about -9 and the reorder point about 500 - 900 = -400, which is refused as negative.
TEST(InventorySolve, Refusals) {
  // The cases do not depend on one another, and the table is bound by reference, so none of the
  // texts is copied.
  for (const RefusalCase& c : refusal_cases()) {
    // Without this check a missing capability would show up as a wrong refusal text, which hides
    // the real cause.
    ASSERT_TRUE(has_record(c.key)) << c.key;
    // The expected message contains the capability's display name, so renaming a capability in the
    // model means changing its refusal cases as well.
    expect_refused(c);
  }
}

// Every SOLVED documented question of an inventory capability, with the inputs it reads, is
// solved with a residual of 0.
TEST(InventorySolve, DocumentedQuestions) {
  // Holds the keys as owned strings, so the lookup below can use the JSON text of a form directly.
  std::set<std::string> inventory;
  // The set takes the key of each procedure that native_procedures returns, without a filter by
  // family here. What this test covers therefore follows from that list, and a procedure added to
  // it is picked up with no change to the test.
  for (const Procedure* p : native_procedures()) inventory.insert(std::string(p->key));
  // Counts the questions that pass the filter, so that the check after the loop can tell a full
  // run from one that skipped everything.
  int solved = 0;
  // The forms are plain JSON objects from the model document. A form need not carry each of the
  // three members, so they are looked up by name and may come back null.
  for (const qz::json::Value& form : ie_model().forms) {
    const qz::json::Value* outcome = form.find("outcome");
    const qz::json::Value* key = form.find("key");
    const qz::json::Value* inputs = form.find("inputs");
    // The order of the conditions matters: outcome and key are tested for null before their text
    // is read. Questions documented with another outcome are passed over, as are those whose key
    // is not in the set or that have no inputs to send.
    if (!outcome || outcome->text() != "SOLVED" || !key || !inventory.count(key->text()) || !inputs) continue;
    // The inputs are written back to JSON because solve_with takes text and parses it again, which
    // sends a documented question down the same path as the handwritten cases. The same text is
    // printed on failure.
    std::string text = qz::json::write(*inputs);
    qz::Answer a = solve_with(key->text(), text);
    // EXPECT lets the loop go on, so one run reports each question that fails, together with its
    // inputs and the message of the refusal. The outcome is what is compared here; expected
    // numbers stand in solved_cases.
    EXPECT_EQ(a.outcome, "SOLVED") << key->text() << " " << text << ": " << a.message;
    // The question counts even if the line above failed, since the counter measures coverage and
    // not success.
    ++solved;
  }
  // If the forms were empty, or their keys no longer matched the procedures, the loop would skip
  // each form and the test would pass without solving anything. This turns that into a failure.
  EXPECT_GT(solved, 0);
}

// An item whose items ranked above it hold exactly a_share of the value (in decimals) has reached
// the threshold and is not A, whatever the rounding of the running share.
TEST(InventorySolve, AbcSharesOnTheThreshold) {
  // In the first case the values add up to 10 and the largest, 2.8, holds exactly 0.28. The next
  // item, 2.7, therefore has 0.28 ranked above it, has reached a_share and is B. The item 0.6 has
  // 0.93 above it and is still B, while 0.1 has 0.99 and is C. The last two cases share their
  // values: 2.4 + 2.1 + 2.1 is 0.66 of the total, so the 2.0 is B at a_share 0.66 but A at 0.6601.
  // Decimal values like these are not exact in binary, so a bare comparison of running sums could
  // fall on either side.
  const TieCase cases[] = {
      {"ie_abc_classification", R"({"annual_values": [0.6, 2.7, 0.1, 1.1, 2.7, 2.8], "a_share": 0.28, "b_share": 0.95})",
       {"classes=[\"B\",\"B\",\"C\",\"B\",\"B\",\"A\"]", "count_a=1", "share_a=0.28"}},
      {"ie_abc_classification", R"({"annual_values": [0.4, 1.6, 2.4, 1.6], "a_share": 0.4, "b_share": 0.95})",
       {"classes=[\"B\",\"B\",\"A\",\"B\"]", "count_a=1"}},
      {"ie_abc_classification", R"({"annual_values": [2.1, 2.4, 2.1, 2.0, 1.4], "a_share": 0.66, "b_share": 0.95})",
       {"classes=[\"A\",\"A\",\"A\",\"B\",\"B\"]", "count_a=3", "share_a=0.66"}},
      {"ie_abc_classification", R"({"annual_values": [2.1, 2.4, 2.1, 2.0, 1.4], "a_share": 0.6601, "b_share": 0.95})",
       {"classes=[\"A\",\"A\",\"A\",\"A\",\"B\"]", "count_a=4"}},
  };
  // The expected lists are partial on purpose: they name the classes and the counts or shares that
  // the tie decides, and leave out outputs such as count_b and share_b.
  for (const TieCase& c : cases) expect_tie_decided(c);
}

// The fill-rate search reaches every root; a reorder point found below 0 is refused as such, and
// a fill rate of 1 (no root) as too close to 1.
TEST(InventorySolve, FillRateRefusalsSayWhy) {
  // The first case allows a shortage of 0.5 x 100 = 50, half a deviation; L(z) = 0.5 puts z near
  // -0.19 and the reorder point near 10 - 19 = -9. The second allows 900, nine deviations, so z is
  // near -9 and the reorder point near 800 - 900 = -100. That root lies below -8, so a search
  // limited to -8 and 8 would miss it and could not give this reason.
  const RefusalCase cases[] = {
      {"ie_rq_fill_rate", R"({"mean_ltd": 10, "sd_ltd": 100, "order_quantity": 100, "fill_rate": 0.5})",
       "(R, Q) reorder point for a target fill rate: the fill rate is too low for this order quantity (the reorder point would be negative)."},
      {"ie_rq_fill_rate", R"({"mean_ltd": 800, "sd_ltd": 100, "order_quantity": 1000, "fill_rate": 0.1})",
       "(R, Q) reorder point for a target fill rate: the fill rate is too low for this order quantity (the reorder point would be negative)."},
  };
  // Both requests have valid inputs taken one by one; the refusal depends on the reorder point
  // that the search finds. The request after the loop is the counterpart: a shortage of 10 gives
  // L(z) = 0.1, z = 0.9023 and a reorder point of 500 + 90.23, well above 0, so it must still be
  // answered.
  for (const RefusalCase& c : cases) expect_refused(c);
  // A reorder point above 0 is answered as before.
  expect_tie_decided({"ie_rq_fill_rate", R"({"mean_ltd": 500, "sd_ltd": 100, "order_quantity": 1000, "fill_rate": 0.99})",
                      {"reorder_point=590.234634751"}});
}

}  // namespace inventory_solve_test
