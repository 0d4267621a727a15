// Figure labels, the readers of text inputs, ranges and sample orders, numeric matrices and
// prefix picks.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "engine_test_util.h"
#include "figures/builders.h"
#include "figures/candidates.h"
#include "figures/context.h"
#include "figures/labels.h"
#include "figures/ranges.h"
#include "figures/text_readers.h"
#include "lib/unicode.h"

namespace qz::fig {
namespace {

using test::J;

TEST(FigureLabels, CuttingAndCase) {
  std::string m49 = std::string(44, 'a') + " bcde";
  EXPECT_EQ(truncate_text(m49, 48), std::string(44, 'a') + "...");  // 45 kept, the space dropped
  EXPECT_EQ(truncate_text(std::string(48, 'a'), 48), std::string(48, 'a'));
  EXPECT_EQ(truncate_text("ééééé", 4), "é...");
  EXPECT_EQ(truncate_text("abcd", 3), "...");
  // A number the cut splits goes with it ("1..." could be a cut 120); a whole one stands apart
  // from the ellipsis.
  EXPECT_EQ(truncate_text("80 85 105 110; 70 85 85 120", 26), "80 85 105 110; 70 85 ...");
  EXPECT_EQ(truncate_text("80 85 105 110; 70 85 85 120", 24), "80 85 105 110; 70 85 ...");
  EXPECT_EQ(truncate_text("80 85 105 110; 70 85 85 120", 23), "80 85 105 110; 70 ...");
  EXPECT_EQ(truncate_text("10.1, 9.9, 10.2, 10.0, 9.8", 19), "10.1, 9.9, 10.2,...");
  EXPECT_EQ(truncate_text("1234567890", 8), "12345...");
  EXPECT_EQ(tail_label("throughput_rate", 6), "..rate");
  EXPECT_EQ(tail_label("rate", 6), "rate");
  EXPECT_EQ(tail_label("abc", 2), "..");
  EXPECT_EQ(capitalize_first("ßx"), "SSx");
  EXPECT_EQ(capitalize_first(""), "");
  // A name starts a title capitalised; a symbol or formula at its start keeps its case.
  for (auto [name, title] : std::vector<std::pair<std::string, std::string>>{
           {"economic order quantity", "Economic order quantity"},
           {"a fraction of the unit cost", "A fraction of the unit cost"},
           {"x-bar chart UCL", "X-bar chart UCL"},
           {"b", "b"},
           {"b, change per period", "b, change per period"},
           {"a", "a"},
           {"a + b (n + h)", "a + b (n + h)"},
           {"d L (1 + alpha) / C before rounding", "d L (1 + alpha) / C before rounding"},
           {"z^2 p (1 - p) / h^2", "z^2 p (1 - p) / h^2"},
           {"t1 / n1^b", "t1 / n1^b"},
           {"N/lambda", "N/lambda"},
           {"sqrt(u-bar / n)", "sqrt(u-bar / n)"},
           {"", ""}})
    EXPECT_EQ(capitalize_name(name), title) << name;
  EXPECT_EQ(lower_initial_word("Reorder point"), "reorder point");
  EXPECT_EQ(lower_initial_word("Économie"), "économie");
  for (const char* same : {"EOQ cost", "A", "Demand, annual", "pH value", " Lead"}) EXPECT_EQ(lower_initial_word(same), same);
  // Remarks in brackets go whole; a formula's operands and a bracket of one word stay.
  for (auto [text, plain] : std::vector<std::pair<std::string, std::string>>{
           {"Average completion time (waiting + processing) of each job (jobs numbered 1, 2, ...)",
            "Average completion time (waiting + processing) of each job"},
           {"Observations in time order (oldest first), entry 4", "Observations in time order, entry 4"},
           {"Mean shift in units of the process standard deviation (k)", "Mean shift in units of the process standard deviation (k)"},
           {"Service factor (R - mu)/sigma", "Service factor (R - mu)/sigma"},
           {"a + b (n + h) (rounded up)", "a + b (n + h) (rounded up)"},
           {"Cost (per unit (each year)) of stock", "Cost of stock"},
           {"Open (bracket never closed", "Open (bracket never closed"}})
    EXPECT_EQ(without_bracketed_remarks(text), plain) << text;
  EXPECT_EQ(strip_trailing_parenthetical("Holding cost (per unit)"), "Holding cost");
  EXPECT_EQ(strip_trailing_parenthetical("(per unit)"), "(per unit)");
  // A formula keeps its parenthesis, and so does a text whose brackets would be left open.
  for (const char* whole : {"F / (p - v)", "a + b (n + h)", "sum t / (N C)", "product over stages of 1 - product (1 - r)",
                            "Lq = lambda^2 (sigma^2 + E[S]^2)/(2(1 - rho))", "Cost [per (unit)", "Rate (a) (b))"})
    EXPECT_EQ(strip_trailing_parenthetical(whole), whole);
  EXPECT_EQ(strip_trailing_parenthetical("Mean arrival rate lambda (per time unit)"), "Mean arrival rate lambda");
  EXPECT_EQ(strip_trailing_parenthetical("Selling price (P_i, per unit)"), "Selling price");
  // A middle cut keeps both ends: what tells two entries apart stays.
  EXPECT_EQ(truncate_middle("Processing time of each job (jobs numbered from 1), entry 3", 30),
            "Processing ti...om 1), entry 3");
  EXPECT_EQ(truncate_middle(std::string(30, 'a'), 30), std::string(30, 'a'));
  EXPECT_EQ(truncate_middle("abcdef", 3), "...");
  EXPECT_EQ(computed_title("The safety stock"), "The safety stock, as computed");
  EXPECT_EQ(computed_title("Total annual cost"), "The computed total annual cost");
}

TEST(FigureLabels, OutputLabels) {
  auto out = [](std::string sym, std::string v, std::string unit = "") { return AnswerOutput{sym, unit, "", J(v)}; };
  EXPECT_EQ(output_label(out("Q", "200.0", "units")), "Q = 200 units");
  EXPECT_EQ(output_label(out("Q", "2", "1")), "Q = 2");
  EXPECT_EQ(output_label(out("z", "{\"re\":1,\"im\":-0.5}", "m")), "z = 1 - 0.5i");
  EXPECT_EQ(output_label(out("x", "[1,2,3,4,5]")), "x = [1, 2, 3, 4, ...]");
  EXPECT_EQ(output_label(out("x", "[1,2,3,4]")), "x = [1, 2, 3, 4]");
  std::string many = "[1";
  for (int i = 0; i < 400; ++i) many += ",1";
  EXPECT_EQ(output_label(out("x", many + "]")), std::nullopt);
  EXPECT_EQ(output_label(out("x", "[1,\"a\"]")), std::nullopt);
  EXPECT_EQ(output_label(out("ok", "true")), "ok = yes");
  EXPECT_EQ(json_scalar_label(J("\"" + std::string(49, 'a') + "\"")), std::nullopt);
  EXPECT_EQ(json_scalar_label(J("\"\"")), "");
  EXPECT_EQ(value_category(J("\"\"")), std::nullopt);
  Outputs outs{{"Q", "units", "economic order quantity", J("1")}};
  EXPECT_EQ(output_axis_label(outs, SeriesRef::entry("Q", 0)), "Economic order quantity, entry 1 (units)");
  EXPECT_EQ(output_axis_label(outs, SeriesRef::whole("N")), "N");
  EXPECT_EQ(complex_text(2, -0.0), "2");
  EXPECT_EQ(series_label(SeriesRef::entry("x", 0)), "x[1]");
}

TEST(FigureLabels, CutNamesStayDistinct) {
  struct Case {
    std::vector<std::string> names;
    size_t max;
    std::vector<std::string> cut;
  };
  const Case cases[] = {
      // Alike at 6 from either end; apart once the letter that differs is kept.
      {{"xbar_ucl", "xbar_lcl", "center"}, 6, {"xbar_ucl", "xbar_lcl", "center"}},
      {{"order_quantity", "order_cost", "orders_per_year"}, 6, {"order_q...", "order_cost", "orders_..."}},
      {{"order_quantity_a", "order_cost_total", "holding"}, 8, {"order_q...", "order_c...", "holding"}},
      // Apart only at their ends: a middle cut keeps the ends, 8 characters shorter than whole.
      {{"throughput_rate_1", "throughput_rate_2"}, 6, {"thr...e_1", "thr...e_2"}},
      // Names that already read apart keep the plain cut; equal names stay equal.
      {{"Alphabet", "Alphabet", "Beta"}, 6, {"Alp...", "Alp...", "Beta"}},
      {{"demand_rate", "holding_cost"}, 6, {"dem...", "hol..."}},
      {{}, 6, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(distinct_cuts(c.names, c.max, 24), c.cut) << ::testing::PrintToString(c.names);
  // Beyond the longest cut allowed: the ends kept where they tell the names apart, else the plain cut.
  const std::string a(40, 'a');
  EXPECT_EQ(distinct_cuts({a + "1", a + "2"}, 6, 12), (std::vector<std::string>{"aaa...aa1", "aaa...aa2"}));
  EXPECT_EQ(distinct_cuts({a + "1" + a, a + "2" + a}, 6, 12), (std::vector<std::string>{"aaa...", "aaa..."}));
}

TEST(FigureLabels, NumbersOfOneTextReadApart) {
  auto o = [](std::string s, std::string v) { return AnswerOutput{s, "", "", J(v)}; };
  // 1253.4841265 and 1253.4294515 both read 1253 with 4 digits; 7 give their difference, 0.055.
  EXPECT_EQ(figure_headline("xbar_ucl", {o("xbar_ucl", "1253.4841265"), o("xbar_lcl", "1253.4294515")}, {}),
            "xbar_ucl = 1253.484;  xbar_lcl = 1253.429");
  // A reliability short of 1 never reads 1 beside its complement.
  EXPECT_EQ(figure_headline("reliability", {o("reliability", "0.999994"), o("unreliability", "6e-06")}, {}),
            "reliability = 0.99999;  unreliability = 6e-06");
  // Equal values, and values apart at 4 digits, keep 4.
  EXPECT_EQ(figure_headline("a", {o("a", "2.000001"), o("b", "2.000001")}, {}), "a = 2;  b = 2");
  EXPECT_EQ(figure_headline("a", {o("a", "1.5"), o("b", "2.25")}, {}), "a = 1.5;  b = 2.25");
  // A list's shown entries count too.
  EXPECT_EQ(figure_headline("x", {o("x", "[0.12341, 0.12344]"), o("n", "7")}, {}), "x = [0.12341, 0.12344];  n = 7");
  EXPECT_EQ(output_label(o("z", R"({"re": 1.00002, "im": -3})"), 6), "z = 1.00002 - 3i");
  EXPECT_EQ(output_label_numbers(o("x", "[1, 2, 3, 4, 5]")), (std::vector<double>{1, 2, 3, 4}));
  // Point labels of one text: 10.0004 and 10.0001 apart, the missing value aside.
  EXPECT_EQ(point_labels({"a", "b", "c"}, {10.0004, std::nullopt, 10.0001}, 0, 3),
            (std::vector<std::string>{"a: 10.0004", "b: no answer", "c: 10.0001"}));
}

TEST(FigureLabels, InputValueText) {
  EXPECT_EQ(input_value_text(InputValue::of_float(1.0)), "1.0");
  EXPECT_EQ(input_value_text(InputValue::of_int(-3)), "-3");
  EXPECT_EQ(input_value_text(InputValue::of_json(J("true"))), "true");
  EXPECT_EQ(input_value_text(InputValue::of_json(J("3"))), std::nullopt);
  EXPECT_EQ(input_value_text(InputValue::of_json(J("[1]"))), std::nullopt);
}

TEST(FigureTextReaders, NumberWithUnit) {
  using P = std::optional<std::pair<double, std::string>>;
  EXPECT_EQ(parse_number_unit("12 kg"), (P{{12.0, "kg"}}));
  EXPECT_EQ(parse_number_unit("\xE2\x88\x92" "3.5e2 m/s"), (P{{-350.0, "m/s"}}));
  EXPECT_EQ(parse_number_unit("2e"), (P{{2.0, "e"}}));
  EXPECT_EQ(parse_number_unit(".5"), (P{{0.5, ""}}));
  for (const char* bad : {"3 + 4", ".", "1e400", "1.2.3", "abc"}) EXPECT_EQ(parse_number_unit(bad), std::nullopt) << bad;
}

TEST(FigureTextReaders, Assignments) {
  auto a = parse_bool_assignments("a=1, b = false; C:T");
  ASSERT_TRUE(a);
  ASSERT_EQ(a->size(), 3u);
  EXPECT_EQ((*a)[2].name, "C");
  EXPECT_EQ((*a)[1].start, 9u);
  EXPECT_EQ((*a)[1].end, 14u);
  for (const char* bad : {"a=1 a=0", "a=1 b=1 c=1 d=1 e=1 f=1 g=1", "a=2", "a", "a=yes", ""})
    EXPECT_EQ(parse_bool_assignments(bad), std::nullopt) << bad;
}

TEST(FigureTextReaders, Formulas) {
  auto names = [](std::string_view t) -> std::optional<std::vector<std::string>> {
    auto f = formula_variables(t);
    if (!f) return std::nullopt;
    return f->names;
  };
  using V = std::vector<std::string>;
  EXPECT_EQ(names("A and (B or not C)"), (V{"A", "B", "C"}));
  EXPECT_EQ(names("p -> q"), (V{"p", "q"}));
  EXPECT_EQ(names("a and A"), (V{"A", "a"}));
  EXPECT_EQ(names("x AND y"), (V{"x", "y"}));
  EXPECT_EQ(names("x ∧ ¬y"), (V{"x", "y"}));
  EXPECT_EQ(names("x & 1"), (V{"x"}));
  for (const char* bad : {"x", "a & b & c & d & e & f & g", "a + b", "x1 | 10", "a < b", "a - b"})
    EXPECT_EQ(names(bad), std::nullopt) << bad;
  auto f = formula_variables("A and not B or A");
  ASSERT_TRUE(f);
  ASSERT_EQ(f->occurrences.size(), 3u);
  EXPECT_EQ(f->occurrences[1].start, 10u);
  EXPECT_EQ(f->occurrences[1].end, 11u);
}

TEST(FigureRanges, VariedRangesAndSamples) {
  using R = std::pair<double, double>;
  auto range = [](double v, bool integer, std::optional<double> lo = std::nullopt, std::optional<double> hi = std::nullopt) {
    return varied_range({v, integer, lo, hi});
  };
  EXPECT_EQ(range(3, true), (R{0, 7}));
  EXPECT_EQ(range(9, true), (R{2, 16}));
  EXPECT_EQ(range(10, true), (R{-10, 30}));
  EXPECT_EQ(range(-3, true), (R{-7, 1}));
  EXPECT_EQ(range(8, false), (R{2, 14}));
  EXPECT_EQ(range(-8, false), (R{-14, -2}));
  EXPECT_EQ(range(0, false), (R{-1, 1}));
  EXPECT_EQ(range(10, true, 0.0), (R{0, 30}));
  EXPECT_EQ(range(5, false, 5.0, 5.0), (R{5, 6}));
  std::vector<double> s = sample_values({12, true, std::nullopt, std::nullopt}, 29);
  ASSERT_EQ(s.size(), 21u);
  EXPECT_EQ(s.front(), -8);
  EXPECT_EQ(s.back(), 32);
  s = sample_values({0.3, false, std::nullopt, std::nullopt}, 4);
  ASSERT_EQ(s.size(), 5u);
  EXPECT_EQ(s[2], 0.3);
  EXPECT_EQ(sample_values({0.3, false, std::nullopt, std::nullopt}, 5).size(), 5u);
  EXPECT_EQ(thin_evenly({0, 1, 2, 3, 4, 5, 6}, 5), (std::vector<double>{0, 1, 3, 4, 6}));
  EXPECT_EQ(bisection_order(9), (std::vector<size_t>{0, 8, 4, 2, 6, 1, 3, 5, 7}));
  EXPECT_EQ(bisection_order(6), (std::vector<size_t>{0, 5, 2, 1, 3, 4}));
  EXPECT_EQ(bisection_order(2), (std::vector<size_t>{0, 1}));
  EXPECT_EQ(bisection_order(1), (std::vector<size_t>{0}));  // one item: just its index
  std::vector<double> v{3, 1, 2, 1};
  sort_values(v);
  EXPECT_EQ(v, (std::vector<double>{1, 1, 2, 3}));
  std::vector<double> with_nan{3, NAN, 1};
  sort_values(with_nan);  // a NaN is never less: the sort still ends
  EXPECT_EQ(with_nan.size(), 3u);
  // Records by key: stable, and a NaN key never moves ahead of the record before it.
  std::vector<std::pair<double, int>> samples{{2, 0}, {NAN, 1}, {1, 2}, {2, 3}, {0.5, 4}};
  sort_by_key(samples, [](const auto& s) { return s.first; });
  std::vector<int> order;
  for (const auto& s : samples) order.push_back(s.second);
  EXPECT_EQ(order, (std::vector<int>{0, 1, 4, 2, 3}));
}

TEST(FigureRanges, PrefixPicks) {
  using V = std::vector<size_t>;
  EXPECT_EQ(spread_indices(10, 4), (V{1, 4, 7, 10}));
  EXPECT_EQ(spread_indices(10, 10), (V{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  EXPECT_EQ(spread_indices(10, 12).size(), 10u);
  EXPECT_EQ(spread_indices(10, 1), (V{10}));  // no division by k - 1 = 0
  EXPECT_EQ(spread_indices(10, 0), (V{10}));
  EXPECT_EQ(spread_indices(3, 2), (V{1, 3}));
  EXPECT_EQ(prefix_labels({1, 4, 9}, utf8_decode("sunflower")), (std::vector<std::string>{"s", "sunf", "..ower"}));
}

TEST(FigureMatrix, NumericMatrix) {
  auto m = numeric_matrix(J("[[1,2],[3,4]]"));
  ASSERT_TRUE(m);
  EXPECT_EQ((*m)[1][0], 3);
  std::string rows41 = "[[1]";
  for (int i = 0; i < 40; ++i) rows41 += ",[1]";
  std::string cols41 = "[[1";
  for (int i = 0; i < 40; ++i) cols41 += ",1";
  for (std::string bad : std::vector<std::string>{"[[1,2],[3]]", "[]", "[[]]", rows41 + "]", cols41 + "]]", "[[1,null]]", "[[1,\"2\"]]",
                          "[[1e999]]", "[1,2]"})
    EXPECT_FALSE(numeric_matrix(J(bad))) << bad;
}

TEST(FigureCandidates, FromInputs) {
  std::vector<ProcedureInput> decl(4);
  decl[0].symbol = "t";
  decl[0].type = "text";
  decl[1].symbol = "v";
  decl[1].type = "vector";
  decl[2].symbol = "m";
  decl[2].type = "matrix";
  decl[3].symbol = "n";
  decl[3].type = "integer";
  std::vector<InputDescriptor> ds;
  for (const ProcedureInput& p : decl) ds.push_back({std::nullopt, std::nullopt, &p, p.symbol, "", p.type, "", {}, true});
  auto cands = [&](InputList in) { return sweep_candidates(in, ds); };
  auto t = cands({{"t", InputValue::of_text("order 12 pieces by day 3.5")}});
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0].base, 12);
  EXPECT_EQ(t[0].label, "the number 12 in t (order 12 pieces by da...)");
  EXPECT_EQ(cands({{"t", InputValue::of_text("1234567 and 42")}})[0].base, 42);
  EXPECT_TRUE(cands({{"t", InputValue::of_text("a=1, b=0")}}).empty());
  EXPECT_EQ(cands({{"v", InputValue::of_text("1,2,3,4,5,6,7,8,9,10")}}).size(), 6u);
  std::string v65 = "1";
  for (int i = 0; i < 64; ++i) v65 += ",1";
  EXPECT_TRUE(cands({{"v", InputValue::of_text(v65)}}).empty());
  auto m = cands({{"m", InputValue::of_text("1 2; 3 4; 5 6")}});
  ASSERT_EQ(m.size(), 4u);
  EXPECT_EQ(candidate_label(m[3]), "m[2,2]");
  EXPECT_EQ(cands({{"n", InputValue::of_text("3.5")}}).size(), 0u);
  // Writing a value back in the input's form.
  InputList in{{"n", InputValue::of_int(3)}};
  SweepCandidate ci = cands(in)[0];
  EXPECT_EQ(inputs_with_value(in, ci, 2.5)[0].second.as_text(), "3");
  EXPECT_EQ(inputs_with_value(in, ci, -2.5)[0].second.as_text(), "-3");
  EXPECT_EQ(inputs_with_value(in, ci, NAN)[0].second.as_text(), "0");
  InputList vin{{"v", InputValue::of_text("1, 2, 3")}};
  EXPECT_EQ(inputs_with_value(vin, cands(vin)[1], 2.5)[0].second.as_text(), "1.0, 2.5, 3.0");
  InputList min{{"m", InputValue::of_text("1 2; 3 4")}};
  EXPECT_EQ(inputs_with_value(min, cands(min)[3], 5)[0].second.as_text(), "1.0 2.0; 3.0 5.0");
}

TEST(FigureContext, HeadlineSeriesAndSummary) {
  auto o = [](std::string s, std::string v, std::string unit = "") { return AnswerOutput{s, unit, "", J(v)}; };
  // Two further outputs of the primary's unit within a factor 30 join; a third does not.
  Outputs outs{o("Q", "100", "u"), o("A", "50", "u"), o("B", "3100", "u"), o("C", "200", "u"), o("D", "300", "u")};
  auto series = figure_series("Q", outs);
  ASSERT_EQ(series.size(), 3u);
  EXPECT_EQ(series[1].symbol, "A");
  EXPECT_EQ(series[2].symbol, "C");
  EXPECT_EQ(figure_series("Q", {o("Q", "1", "1"), o("A", "1", "1")}).size(), 1u);
  auto lists = figure_series("x", {o("s", "\"t\""), o("x", "[1,2,3,4,5]")});
  ASSERT_EQ(lists.size(), 4u);
  EXPECT_EQ(lists[3], SeriesRef::entry("x", 3));
  // A short headline takes the next output along; the lengths of both texts are summed.
  EXPECT_EQ(figure_headline("Q", {o("Q", "200", "u"), o("N", "6")}, {SeriesRef::whole("Q")}), "Q = 200 u;  N = 6");
  std::string long_name(50, 'n');
  EXPECT_EQ(figure_headline("Q", {o("Q", "200", "u"), o(long_name, "6")}, {SeriesRef::whole("Q")}), "Q = 200 u");
  // A headline output without a number puts a number first when both do not fit in 60.
  EXPECT_EQ(figure_headline("p", {o("p", "\"reorder now\""), o("R", "12")}, {}), "p = reorder now;  R = 12");
  // The headline fits its 45 characters as shown (";  " shows as one space), which end within the
  // plot's right edge: a text value is cut at its end, never a number.
  EXPECT_EQ(figure_headline("price_text", {o("price_text", "\"" + std::string(48, 'r') + "\""), o("R", "12")}, {}),
            "R = 12;  price_text = " + std::string(21, 'r') + "...");
  // "The two texts together" is the sum of their lengths without the separator: 55 joins, 56 not;
  // below 61 keeps the text first, 61 puts the number first. An item of numbers that does not fit
  // is dropped whole, an ellipsis in its place.
  EXPECT_EQ(figure_headline("Q", {o("Q", "200", "u"), o(std::string(42, 'n'), "6")}, {SeriesRef::whole("Q")}),
            "Q = 200 u;  ...");
  EXPECT_EQ(figure_headline("Q", {o("Q", "200", "u"), o(std::string(43, 'n'), "6")}, {SeriesRef::whole("Q")}),
            "Q = 200 u");
  EXPECT_EQ(figure_headline("price_text", {o("price_text", "\"" + std::string(41, 'r') + "\""), o("R", "12")}, {}),
            "price_text = " + std::string(21, 'r') + "...;  R = 12");
  // The headlines that ran off the canvas keep their first number whole.
  EXPECT_EQ(figure_headline("break_even_units", {o("break_even_units", "1000"), o("break_even_revenue", "25000")}, {}),
            "break_even_units = 1000;  ...");
  EXPECT_EQ(figure_headline("forecast", {o("forecast", "146.25"), o("forecasts", "[127.7, 135, 140, 146.25]")}, {}),
            "forecast = 146.2;  ...");
  // One number item too long alone has its name cut in the middle.
  EXPECT_EQ(figure_headline("x", {o(std::string(50, 'n'), "1.5")}, {}), std::string(18, 'n') + "..." + std::string(18, 'n') + " = 1.5");
  EXPECT_TRUE(figure_headline("price_text", {o("price_text", "\"" + std::string(42, 'r') + "\""), o("R", "12")}, {})
                  .starts_with("R = 12;  price_text = rrr"));
  InputList nine;
  for (int i = 0; i < 9; ++i) nine.emplace_back("x" + std::to_string(i), InputValue::of_int(i));
  std::string s = inputs_summary(nine);
  EXPECT_TRUE(s.starts_with(" Your inputs: x0 = 0, x1 = 1"));
  EXPECT_TRUE(s.ends_with("x7 = 7."));
  EXPECT_EQ(inputs_summary({{"v", InputValue::of_json(J("[1]"))}}), " Your inputs: v = (list).");
  EXPECT_EQ(inputs_summary({}), "");
}

}  // namespace
}  // namespace qz::fig

namespace qz::fig {

// A title cut to fit keeps whole words only: what stands before "..." is a start of the title that
// ends where a word ends, what follows is an end of it that starts where a word starts, and the
// whole is within its room. Generated titles of words from one to eighteen letters, every room.
TEST(FigureLabels, ATitleIsCutOnlyWhereWordsEnd) {
  std::mt19937 rng(51);
  std::uniform_int_distribution<int> words(2, 12), letters(1, 18), letter(0, 25);
  size_t cuts = 0, inside = 0;
  for (int t = 0; t < 400; ++t) {
    std::string title;
    for (int w = words(rng); w > 0; --w) {
      if (!title.empty()) title += (t % 5 == 0 && w % 3 == 0) ? ": " : " ";
      for (int l = letters(rng); l > 0; --l) title += static_cast<char>((t % 2 ? 'a' : 'A') + letter(rng));
    }
    const std::string once = "Annual " + title.substr(0, title.size() / 2) + "...";  // cut before, at a word's end or not
    const auto whole_words_at = [&](const std::string& text, size_t from, size_t to) {
      return (from == 0 || text[from - 1] == ' ') && (to == text.size() || text[to] == ' ' || text[to] == ':');
    };
    for (size_t max = 21; max <= title.size() + 2; ++max) {
      for (int kind = 0; kind < 3; ++kind) {
        const std::string& source = kind == 2 ? once : title;
        const std::string cut = kind == 0 ? cut_at_word_end(source, max)
                                : kind == 1 ? cut_between_words(source, max)
                                            : cut_between_words_once(source, max);
        ++cuts;
        EXPECT_LE(utf8_length(cut), max) << cut;
        const size_t at = cut.find("...");
        if (utf8_length(source) <= max) {
          EXPECT_EQ(cut, source);
          continue;
        }
        ASSERT_NE(at, std::string::npos) << source << " at " << max;
        // The first word of these titles is at most 18 letters, and the room beside "..." at least 18.
        const std::string head = cut.substr(0, at), tail = cut.substr(at + 3);
        const std::string plain = kind == 2 ? source.substr(0, source.size() - 3) : source;
        const bool head_whole = !head.empty() && plain.rfind(head, 0) == 0 && whole_words_at(plain, 0, head.size());
        const bool tail_whole = tail.empty() || (plain.ends_with(tail) && whole_words_at(plain, plain.size() - tail.size(), plain.size()));
        if (!head_whole || !tail_whole) {
          ++inside;
          ADD_FAILURE() << "\"" << source << "\" in " << max << " (kind " << kind << "): \"" << cut << "\"";
        }
      }
    }
  }
  EXPECT_GT(cuts, 10000u);
  EXPECT_EQ(inside, 0u) << "of " << cuts << " cuts";
}

}  // namespace qz::fig
