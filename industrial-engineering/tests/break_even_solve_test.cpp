// The break-even capabilities end to end through the engine's solve: the worked examples, the
// documented questions and the values their descriptions quote (JSON int or float as published,
// self-check residual 0), each refusal as "{capability name}: {text}.", the optional target
// profit (checked last, its output present only when given), and results beyond the float range.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "family_solve_cases.h"
#include "ie_test_util.h"
#include "procedures/break_even/break_even.h"
#include "procedures/common/dispatch.h"

using namespace ie;
using namespace ie::testing;

namespace break_even_solve_test {
namespace {

// Used twice in DocumentedQuestions: it picks the keys to look for in the native table and is also
// the set they are compared with. A capability that drops out of the table fails there, while an
// entry of another family is passed over.
const std::set<std::string> kBreakEven = {"ie_break_even", "ie_multiproduct_break_even"};

// Rows of key, request inputs and expected outputs, the outputs kept as text so that 1000.0 and
// 1000 are different answers. In the first row the margin is 25 - 15 = 10, so 10000 / 10 = 1000
// units, 1000 * 25 = 25000 of revenue and a ratio of 10 / 25 = 0.4. A target profit is added to
// the fixed cost before dividing: (50000 + 20000) / 5 = 14000, and a target of -10000 cancels a
// fixed cost of 10000 to give 0.0 units.
const std::vector<SolvedCase>& solved_cases() {
  // With several products, each contributes its share times (1 - cost / price): 0.6 * 0.4 + 0.4 *
  // 0.5 = 0.44. The revenue is then 120000 / 0.44 = 272727.27, the first product takes 0.6 of it,
  // 163636.36, and its price of 50 turns that into 3272.73 units. A product priced at 50 and
  // costing 60 contributes 0.5 * -0.2 = -0.1, which the other's 0.375 outweighs to leave 0.275.
  // Shares of 0.6 and 0.4000000005 are not rescaled, hence the ratio 0.44000000025.
  static const std::vector<SolvedCase> cases = {
      {"ie_break_even", R"({"fixed_cost": 10000, "price": 25, "variable_cost": 15})",
       {"break_even_units=1000.0", "break_even_revenue=25000.0", "contribution_margin=10.0", "contribution_margin_ratio=0.4"}},
      {"ie_break_even", R"({"fixed_cost": 50000, "price": 8, "variable_cost": 3, "target_profit": 20000})",
       {"break_even_units=10000.0", "break_even_revenue=80000.0", "contribution_margin=5.0", "contribution_margin_ratio=0.625",
        "units_for_target_profit=14000.0"}},
      {"ie_break_even", R"({"fixed_cost": 0, "price": 25, "variable_cost": 15})",
       {"break_even_units=0.0", "break_even_revenue=0.0", "contribution_margin=10.0", "contribution_margin_ratio=0.4"}},
      {"ie_break_even", R"({"fixed_cost": 10000, "price": 25, "variable_cost": 15, "target_profit": 0})",
       {"break_even_units=1000.0", "break_even_revenue=25000.0", "contribution_margin=10.0", "contribution_margin_ratio=0.4",
        "units_for_target_profit=1000.0"}},
      {"ie_break_even", R"({"fixed_cost": 10000, "price": 25, "variable_cost": 15, "target_profit": -10000})",
       {"break_even_units=1000.0", "break_even_revenue=25000.0", "contribution_margin=10.0", "contribution_margin_ratio=0.4",
        "units_for_target_profit=0.0"}},
      {"ie_break_even", R"({"fixed_cost": 10000, "price": 25, "variable_cost": 0})",
       {"break_even_units=400.0", "break_even_revenue=10000.0", "contribution_margin=25.0", "contribution_margin_ratio=1.0"}},
      {"ie_break_even", R"({"fixed_cost": 1000, "price": 3, "variable_cost": 0.3})",
       {"break_even_units=370.37037037", "break_even_revenue=1111.11111111", "contribution_margin=2.7",
        "contribution_margin_ratio=0.9"}},
      {"ie_multiproduct_break_even", R"({"fixed_cost": 120000, "prices": [50, 80], "variable_costs": [30, 40], "sales_mix": [0.6, 0.4]})",
       {"break_even_revenue=272727.272727", "weighted_contribution_ratio=0.44",
        "revenue_by_product=[163636.363636,109090.909091]", "units_by_product=[3272.72727273,1363.63636364]"}},
      {"ie_multiproduct_break_even", R"({"fixed_cost": 3000, "prices": [2.95, 1.25, 0.8], "variable_costs": [1.25, 0.3, 0.2], "sales_mix": [0.5, 0.3, 0.2]})",
       {"break_even_revenue=4503.58760368", "weighted_contribution_ratio=0.66613559322",
        "revenue_by_product=[2251.79380184,1351.07628111,900.717520737]",
        "units_by_product=[763.319932828,1080.86102488,1125.89690092]"}},
      {"ie_multiproduct_break_even", R"({"fixed_cost": 3000, "prices": [10], "variable_costs": [4], "sales_mix": [1]})",
       {"break_even_revenue=5000.0", "weighted_contribution_ratio=0.6", "revenue_by_product=[5000.0]", "units_by_product=[500.0]"}},
      // A product sold below its variable cost is allowed while the total contribution stays positive.
      {"ie_multiproduct_break_even", R"({"fixed_cost": 120000, "prices": [50, 80], "variable_costs": [60, 20], "sales_mix": [0.5, 0.5]})",
       {"break_even_revenue=436363.636364", "weighted_contribution_ratio=0.275",
        "revenue_by_product=[218181.818182,218181.818182]", "units_by_product=[4363.63636364,2727.27272727]"}},
      // Shares adding up to 1 within 1e-9 are used as they are.
      {"ie_multiproduct_break_even", R"({"fixed_cost": 120000, "prices": [50, 80], "variable_costs": [30, 40], "sales_mix": [0.6, 0.4000000005]})",
       {"break_even_revenue=272727.272572", "weighted_contribution_ratio=0.44000000025",
        "revenue_by_product=[163636.363543,109090.909165]", "units_by_product=[3272.72727087,1363.63636457]"}},
      {"ie_multiproduct_break_even", R"({"fixed_cost": 0, "prices": [50, 80], "variable_costs": [0, 0], "sales_mix": [0.25, 0.75]})",
       {"break_even_revenue=0.0", "weighted_contribution_ratio=1.0", "revenue_by_product=[0.0,0.0]", "units_by_product=[0.0,0.0]"}},
  };
  return cases;
}

// Some rows break more than one rule, and the expected text then fixes which check comes first. A
// price of 0 is refused as not positive although it is also below the cost of 15, and a fixed cost
// of -3000 is reported ahead of the -0.5 share. The shares 1.5 and -0.5 add up to 1, so the sum
// check alone would let them through. Costs equal to the prices make the weighted contribution 0,
// which does not count as positive.
const std::vector<RefusalCase>& refusal_cases() {
  // The two INTERNAL rows pass the input checks and then overflow: a margin of 25 - 24.999999 =
  // 0.000001 turns 1e308 into about 1e314 units, above the double limit of about 1.8e308, and a
  // ratio of (10 - 9.99999) / 10 = 0.000001 does the same to the revenue. The mix of 0.6 and
  // 0.400000002 misses 1 by 2e-9, just outside the 1e-9 tolerance.
  static const std::vector<RefusalCase> cases = {
      {"ie_break_even", R"({"fixed_cost": 10000, "price": 15, "variable_cost": 25})",
       "Break-even point: the price must exceed the variable cost per unit."},
      {"ie_break_even", R"({"fixed_cost": 10000, "price": 25, "variable_cost": 25})",
       "Break-even point: the price must exceed the variable cost per unit."},
      {"ie_break_even", R"({"fixed_cost": -1, "price": 25, "variable_cost": 15})",
       "Break-even point: fixed_cost must not be negative."},
      {"ie_break_even", R"({"fixed_cost": 10000, "price": 0, "variable_cost": 15})",
       "Break-even point: price must be positive."},
      {"ie_break_even", R"({"fixed_cost": 10000, "price": 25, "variable_cost": -15})",
       "Break-even point: variable_cost must not be negative."},
      {"ie_multiproduct_break_even", R"({"fixed_cost": 120000, "prices": [50, 80], "variable_costs": [30, 40], "sales_mix": [0.5, 0.3]})",
       "Multiproduct break-even (sales-mix weighted): the sales mix fractions must add up to 1."},
      {"ie_multiproduct_break_even", R"({"fixed_cost": 120000, "prices": [50, 80], "variable_costs": [30, 40], "sales_mix": [0.6, 0.400000002]})",
       "Multiproduct break-even (sales-mix weighted): the sales mix fractions must add up to 1."},
      // The lengths are compared before the shares are added up.
      {"ie_multiproduct_break_even", R"({"fixed_cost": 120000, "prices": [50, 80], "variable_costs": [30, 40, 20], "sales_mix": [0.5, 0.3]})",
       "Multiproduct break-even (sales-mix weighted): prices, variable_costs and sales_mix must have the same number of values."},
      {"ie_multiproduct_break_even", R"({"fixed_cost": 120000, "prices": [50, 0], "variable_costs": [30, 40], "sales_mix": [0.6, 0.4]})",
       "Multiproduct break-even (sales-mix weighted): every value of prices must be positive."},
      {"ie_multiproduct_break_even", R"({"fixed_cost": 120000, "prices": [50, 80], "variable_costs": [50, 80], "sales_mix": [0.6, 0.4]})",
       "Multiproduct break-even (sales-mix weighted): the weighted contribution must be positive."},
      {"ie_multiproduct_break_even", R"({"fixed_cost": 3000, "prices": [10, 5], "variable_costs": [4, -1], "sales_mix": [0.5, 0.5]})",
       "Multiproduct break-even (sales-mix weighted): no value of variable_costs may be negative."},
      {"ie_multiproduct_break_even", R"({"fixed_cost": 3000, "prices": [10, 5], "variable_costs": [4, 1], "sales_mix": [1.5, -0.5]})",
       "Multiproduct break-even (sales-mix weighted): no value of sales_mix may be negative."},
      {"ie_multiproduct_break_even", R"({"fixed_cost": -3000, "prices": [10, 5], "variable_costs": [4, 1], "sales_mix": [1.5, -0.5]})",
       "Multiproduct break-even (sales-mix weighted): fixed_cost must not be negative."},
      // Results beyond the float range are no answer.
      {"ie_break_even", R"({"fixed_cost": 1e308, "price": 25, "variable_cost": 24.999999})", "INTERNAL"},
      {"ie_multiproduct_break_even", R"({"fixed_cost": 1e308, "prices": [10], "variable_costs": [9.99999], "sales_mix": [1]})",
       "INTERNAL"},
  };
  return cases;
}

// Gives the bare text of a Value error, without the capability name that the engine's solve puts
// in front. A solved result or an error of another kind comes back marked and printed in full, so
// a comparison with a refusal text fails and shows what was returned instead.
std::string refusal_of(const qz::PyResult& r) {
  return r.is_err() && r.error().kind == qz::ErrKind::Value ? r.error().msg : "(no refusal) " + show(r);
}

}  // namespace

TEST(BreakEvenSolve, PublishedValues) {
  for (const SolvedCase& c : solved_cases()) expect_solved(c);
}

TEST(BreakEvenSolve, Refusals) {
  for (const RefusalCase& c : refusal_cases()) expect_refused(c);
}

TEST(BreakEvenSolve, DocumentedQuestions) {
  std::set<std::string> served;
  // The keys are copied into strings because the set owns its elements; being a set, it would not
  // show a key listed twice.
  for (const Procedure* p : native_procedures())
    if (kBreakEven.count(std::string(p->key))) served.insert(std::string(p->key));
  EXPECT_EQ(served, kBreakEven);
  // 4 questions and their 13 check variants, all of which stay solvable.
  EXPECT_EQ(expect_documented_questions(kBreakEven), 17);
}

TEST(BreakEvenSolve, MissingInputsNeedInput) {
  // Without variable_cost the request is incomplete rather than wrong, so the outcome asks for
  // input instead of refusing; the second request lacks sales_mix in the same way.
  EXPECT_EQ(solve_with("ie_break_even", R"({"fixed_cost": 10000, "price": 25})").outcome, "NEEDS_INPUT");
  EXPECT_EQ(solve_with("ie_multiproduct_break_even", R"({"fixed_cost": 1, "prices": [50, 80], "variable_costs": [30, 40]})").outcome,
            "NEEDS_INPUT");
}

// Without a target profit the dict has four keys (the fifth is absent, not None); a target is
// checked only after the costs and the price, and any finite target is accepted.
TEST(BreakEvenSolve, TargetProfit) {
  // JSON has no literal for NaN or infinity, so these values are handed straight to the compute
  // function.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(show(ie_break_even(F(10000), F(25), F(15), N())),
            "{'break_even_units': 1000.0, 'break_even_revenue': 25000.0, 'contribution_margin': 10.0, "
            "'contribution_margin_ratio': 0.4}");
  // A negative target stands for an accepted loss: (10000 - 2500) / 10 = 750 units, fewer than the
  // 1000 needed to break even.
  EXPECT_EQ(show(ie_break_even(F(10000), F(25), F(15), F(-2500))),
            "{'break_even_units': 1000.0, 'break_even_revenue': 25000.0, 'contribution_margin': 10.0, "
            "'contribution_margin_ratio': 0.4, 'units_for_target_profit': 750.0}");
  EXPECT_EQ(refusal_of(ie_break_even(F(10000), F(25), F(15), F(nan))), "target_profit must be a finite number");
  EXPECT_EQ(refusal_of(ie_break_even(F(10000), F(25), F(15), F(INFINITY))), "target_profit must be a finite number");
  // Both the price and the target are bad here; the price refusal has to win, which shows that the
  // target is looked at last.
  EXPECT_EQ(refusal_of(ie_break_even(F(10000), F(15), F(25), F(nan))), "the price must exceed the variable cost per unit");
  // Ordered comparisons with NaN are false, so the price must be found finite before it is
  // compared with the cost of 25; the expected text is the one about finiteness.
  EXPECT_EQ(refusal_of(ie_break_even(F(10000), F(nan), F(25), F(nan))), "price must be a finite number");
  // A boolean is refused as not a number, not counted as 1.
  EXPECT_EQ(refusal_of(ie_break_even(B(true), F(25), F(15), N())), "fixed_cost must be a finite number");
  // The target profit's input is read back on the self-check's second run too.
  qz::NativeOutcome o = dispatch_native(
      "ie_break_even", arg_map_of(R"({"fixed_cost": 50000, "price": 8, "variable_cost": 3, "target_profit": 20000})"));
  // Stops the test here if the request was not solved, since the checks below read the outputs of
  // a solved one.
  ASSERT_EQ(o.kind, qz::NativeOutcome::Kind::Solved);
  EXPECT_EQ(o.residual, 0.0);
  // The usual four outputs plus the one for the target; the assertion also keeps back() from being
  // called on an empty list.
  ASSERT_EQ(o.outputs.size(), 5u);
  EXPECT_EQ(o.outputs.back().name, "units_for_target_profit");
}

// The refusals that the engine's input checks keep from the procedures: non-finite values and
// more than 200 products.
TEST(BreakEvenSolve, ValidatorRefusalsOfTheComputeFunctions) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // One value more than the limit of 200, with shares that still add up to about 1. The same list
  // serves as prices and costs, which would leave no contribution, so the expected text also shows
  // that the count is checked before that.
  const std::vector<double> many(201, 1.0 / 201);
  EXPECT_EQ(refusal_of(ie_multiproduct_break_even(F(1), FL(many), FL(many), FL(many))), "prices takes at most 200 values");
  // The lengths 1, 0 and 1 differ as well, but the empty list is reported first, under its own
  // name.
  EXPECT_EQ(refusal_of(ie_multiproduct_break_even(F(1), FL({1}), FL({}), FL({1}))), "variable_costs needs at least 1 value");
  EXPECT_EQ(refusal_of(ie_multiproduct_break_even(F(1), FL({1}), FL({0.5}), FL({nan}))), "sales_mix must be a finite number");
  EXPECT_EQ(refusal_of(ie_multiproduct_break_even(F(nan), FL({1}), FL({0.5}), FL({1}))), "fixed_cost must be a finite number");
  // Exactly 200 products, the largest number accepted. The shares come to 200 * 0.005 = 1, each
  // product keeps (2 - 1) / 2 = 0.5 of its price, and the revenue is 100 / 0.5 = 200.
  const std::vector<double> shares(200, 0.005), prices(200, 2.0), costs(200, 1.0);
  // The first 66 characters end just before the per-product lists, whose 200 entries are left out
  // of the comparison.
  EXPECT_EQ(show(ie_multiproduct_break_even(F(100), FL(prices), FL(costs), FL(shares))).substr(0, 66),
            "{'break_even_revenue': 200.0, 'weighted_contribution_ratio': 0.5, ");
}

}  // namespace break_even_solve_test
