// Figure kinds on small test models: choice bars, truth tables, category maps, sweeps, value bars
// and text prefixes, each driven by a scripted solver.
#include <gtest/gtest.h>

#include <cmath>
#include <regex>

#include "figure_test_model.h"
#include "figures/builders.h"
#include "figures/context.h"
#include "figures/figure_set.h"

namespace qz::fig {
namespace {

using test::FigureTestModel;
using test::input;
using test::output;
using test::row;

using test::start;

// The user's text is "True " with a trailing space, and the figure must still match it to the
// choice true. The caption therefore lists only true and false, with no third choice for the odd
// spelling.
TEST(FigureChoiceBars, EveryChoiceAndTheUsersHighlighted) {
  FigureTestModel m("t_choice", {input("mode", "boolean", "Use express shipping"), input("x", "number")},
                    {output("cost", "total cost")}, "cost");
  m.compute = [](const InputList& in) -> std::optional<std::vector<ValueRow>> {
    std::string mode = test::text_of(in, "mode");
    // Both the spelling the user typed and the plain "true" cost 10, and any other text costs 4. A
    // figure that wrote the choice in some third spelling, such as "TRUE", would get 4 and break
    // the "true: 10" in the caption.
    double c = (mode == "true" || mode == "True ") ? 10 : 4;
    return std::vector<ValueRow>{row("cost", json::Value::number(c), "USD")};
  };
  auto st = start(m, {{"mode", InputValue::of_text("True ")}, {"x", InputValue::of_text("1")}});
  auto parts = choice_bars(st->s.budget, st->s.context);
  ASSERT_TRUE(parts);
  EXPECT_EQ(parts->title, "Total cost for each choice of use express shipping");
  EXPECT_EQ(parts->caption,
            "Total cost for every choice of mode, every other input as you entered it (highlighted: your choice). "
            "true: 10; false: 4.");
  // The closing quote in the pattern matters: without it "qzp-b" would also match "qzp-b4", and
  // the two checks would no longer show that both kinds of bar are drawn.
  EXPECT_NE(parts->body.find("<rect class=\"qzp-b\""), std::string::npos);
  EXPECT_NE(parts->body.find("<rect class=\"qzp-b4\""), std::string::npos);
  // Every choice giving the same value draws nothing.
  m.compute = [](const InputList&) -> std::optional<std::vector<ValueRow>> {
    return std::vector<ValueRow>{row("cost", json::Value::number(3.0))};
  };
  // A new start is needed because the one above solved the user's inputs with the earlier solver,
  // which answered 10. From here on each choice costs 3, so there is no difference to show.
  auto flat = start(m, {{"mode", InputValue::of_text("true")}});
  EXPECT_FALSE(choice_bars(flat->s.budget, flat->s.context));
}

// The weights 2 and 1 give each assignment its own result: 00, 01, 10 and 11 yield 0, 1, 2 and 3.
// A row solved with the wrong assignment would thus show in y.
FigureTestModel logic_model() {
  FigureTestModel m("t_logic", {input("values", "text", "truth values")}, {output("y", "the result")}, "y");
  // y = 2a + b read from "a = .., b = .." texts with any literal form.
  m.compute = [](const InputList& in) -> std::optional<std::vector<ValueRow>> {
    std::string t = test::text_of(in, "values");
    // Reads the first character after the "=" or ":" that follows the first occurrence of the
    // name. A name not in the text gives npos, and npos + 1 wraps to 0, so the text's own first
    // character is read instead: "x: t, y: F" yields 'x', hence 0 for both bits. The tests with
    // other variable names look at the texts sent to the solver, not at y.
    auto bit = [&](std::string name) {
      size_t at = t.find(name);
      size_t eq = t.find_first_of("=:", at);
      size_t v = t.find_first_not_of(" ", eq + 1);
      char c = t[v];
      return (c == '1' || c == 't' || c == 'T') ? 1.0 : 0.0;
    };
    return std::vector<ValueRow>{row("y", json::Value::number(2 * bit("a") + bit("b")))};
  };
  return m;
}

// Checks the texts the solver receives, not just the drawing: only the literals may change, while
// spacing, separators and the style of each literal stay as the user typed them.
TEST(FigureTruthTable, AssignmentRowsKeepTheTextAsTyped) {
  FigureTestModel m = logic_model();
  std::vector<std::string> texts;
  // The copy must be taken before m.compute is replaced; a wrapper that called m.compute itself
  // would recurse without end. The wrapper holds inner and texts by reference, so both must live
  // as long as the model is solved.
  auto inner = m.compute;
  m.compute = [&](const InputList& in) {
    texts.push_back(test::text_of(in, "values"));
    return inner(in);
  };
  auto st = start(m, {{"values", InputValue::of_text("a = 1,  b = 0")}});
  // Starting a set already solves the user's inputs once. Clearing here leaves only the texts the
  // figure itself asks for.
  texts.clear();
  auto parts = truth_table_figure(st->s.budget, st->s.context);
  ASSERT_TRUE(parts);
  // The user's row (a true, b false) is row 2 and never re-solved.
  EXPECT_EQ(texts, (std::vector<std::string>{"a = 0,  b = 0", "a = 0,  b = 1", "a = 1,  b = 1"}));
  EXPECT_EQ(parts->title, "Truth table: y for every value of a, b");
  // y is 0, 1, 2 and 3 over the four rows, hence 3 nonzero. The ringed row quotes the input with
  // its double space, and its y = 2 is 2 * 1 + 0.
  EXPECT_EQ(parts->caption,
            "The result for each of the 4 assignments of 0 and 1 to a, b, each computed with that assignment as "
            "values and your other inputs as entered; 3 of 4 give a nonzero value. Ringed row: your values "
            "(a = 1,  b = 0) gives y = 2.");
  EXPECT_EQ(test::count_of(parts->body, "class=\"qzp-k\""), 1u);
  // Literal forms keep their case word by word.
  texts.clear();
  auto caps = start(m, {{"values", InputValue::of_text("A = True; B = FALSE")}});
  texts.clear();
  truth_table_figure(caps->s.budget, caps->s.context);
  ASSERT_EQ(texts.size(), 3u);
  // The user's row is 1, 0, so the rows solved are 00, 01 and 11, and index 1 is 01. A keeps the
  // capitalized style of "True" and becomes "False"; B keeps the capitals of "FALSE" and becomes
  // "TRUE".
  EXPECT_EQ(texts[1], "A = False; B = TRUE");
  auto letters = start(m, {{"values", InputValue::of_text("x: t, y: F")}});
  texts.clear();
  truth_table_figure(letters->s.budget, letters->s.context);
  // The last row solved is 11: x keeps its lower-case "t" as typed, and y turns from "F" to an
  // upper-case "T".
  EXPECT_EQ(texts.back(), "x: t, y: T");
}

TEST(FigureTruthTable, BudgetAndKarnaughGrid) {
  FigureTestModel m = logic_model();
  // Three variables need 7 re-solves beyond the user's row: a budget that leaves 6 draws nothing.
  auto tight = start(m, {{"values", InputValue::of_text("a=1, b=0, c=1")}}, 7);
  EXPECT_EQ(solves_left(tight->s.budget), 6u);
  EXPECT_FALSE(truth_table_figure(tight->s.budget, tight->s.context));
  // Five variables make 32 assignments, so 31 solves beyond the user's own. At this size the
  // figure is a grid, and the caption speaks of a ringed cell instead of a ringed row.
  auto five = start(m, {{"values", InputValue::of_text("a=1, b=0, c=1, d=0, e=1")}});
  auto parts = truth_table_figure(five->s.budget, five->s.context);
  ASSERT_TRUE(parts);
  EXPECT_NE(parts->caption.find("to a, b, c, d, e (cells ordered as a Karnaugh map), each"), std::string::npos);
  EXPECT_NE(parts->caption.find("Ringed cell: your values"), std::string::npos);
  EXPECT_EQ(test::count_of(parts->body, "class=\"qzp-k\""), 1u);
}

// The solver refuses the words "true" and "false", so the table can only be drawn if the variables
// are replaced by 1 and 0.
TEST(FigureTruthTable, FormulaColumns) {
  FigureTestModel m("t_formula", {input("f", "text", "formula")}, {output("holds", "whether it holds")}, "holds");
  // holds = the formula "A and not B" evaluated with 1/0 literals; "true"/"false" are refused.
  m.compute = [](const InputList& in) -> std::optional<std::vector<ValueRow>> {
    std::string t = test::text_of(in, "f");
    if (t.find("true") != std::string::npos || t.find("false") != std::string::npos) return std::nullopt;
    // The letters A and B count as true so that the formula also has an answer as typed, which the
    // start needs: "A and not B" reads as a = b = true and gives false.
    bool a = t[0] == '1' || t[0] == 'A';
    size_t nb = t.find("not ");
    // Skips the four characters of "not " to reach the operand. With "1 and not 0" that operand is
    // '0', so b is false and the formula holds, the one true row of the four.
    bool b = nb != std::string::npos && (t[nb + 4] == '1' || t[nb + 4] == 'B');
    return std::vector<ValueRow>{row("holds", json::Value::boolean(a && !b))};
  };
  auto st = start(m, {{"f", InputValue::of_text("A and not B")}});
  auto parts = truth_table_figure(st->s.budget, st->s.context);
  ASSERT_TRUE(parts);
  EXPECT_EQ(parts->title, "Truth table of f over A, B");
  EXPECT_EQ(parts->caption,
            "Every assignment of true (1) and false (0) to A, B (4 rows), each computed with the variables of f replaced "
            "by those values. Column f: the formula's value in that row; 1 of 4 rows make it true.");
}

// The policy is "order" where x > y and "wait" elsewhere, so a grid around (4, 4) crosses the
// boundary and holds both categories. The base point itself lies on the tie and gives "wait".
TEST(FigureCategoryMap, GridNeedsTwentyFiveSolvesAndTwoCategories) {
  FigureTestModel m("t_map", {input("x", "number", "x value"), input("y", "number", "y value")},
                    {output("q", "quantity"), output("policy", "recommended policy")}, "q");
  m.compute = [](const InputList& in) -> std::optional<std::vector<ValueRow>> {
    double x = test::number_of(in, "x"), y = test::number_of(in, "y");
    return std::vector<ValueRow>{row("q", json::Value::number(x * y)),
                                 row("policy", json::Value::string(x > y ? "order" : "wait"))};
  };
  auto st = start(m, {{"x", InputValue::of_text("4")}, {"y", InputValue::of_text("4")}});
  // The two candidates are filled in by hand here. The base values repeat the user's inputs, and
  // only the first names the output whose text is mapped.
  SweepCandidate a, b;
  a.symbol = "x";
  a.base = 4;
  a.label_output = "policy";
  b.symbol = "y";
  b.base = 4;
  auto parts = category_map(st->s.budget, st->s.context, a, b);
  ASSERT_TRUE(parts);
  EXPECT_EQ(parts->title, "Recommended policy over x and y");
  EXPECT_NE(parts->caption.find("Recommended policy for 121 11 x 11 combinations of x and y"), std::string::npos)
      << parts->caption;
  EXPECT_TRUE(parts->caption.ends_with("which give wait. Blank cells admit no answer."));
  // The start spends one solve of the 25, which leaves the map one short of the 25 it needs, and
  // it draws nothing.
  auto few = start(m, {{"x", InputValue::of_text("4")}, {"y", InputValue::of_text("4")}}, 25);
  EXPECT_EQ(solves_left(few->s.budget), 24u);
  EXPECT_FALSE(category_map(few->s.budget, few->s.context, a, b));
}

// A base of 0 gives no scale for a range around it, so the sweep takes -1 to 1. The solver records
// each x it is asked for, which shows both the order of the solves and that the known answer at 0
// is reused.
TEST(FigureSweep, ZeroBaseSweepsMinusOneToOneAndReusesTheAnswer) {
  FigureTestModel m("t_line", {input("x", "number", "the input")}, {output("y", "the output")}, "y");
  std::vector<double> xs;
  m.compute = [&](const InputList& in) -> std::optional<std::vector<ValueRow>> {
    double x = test::number_of(in, "x");
    xs.push_back(x);
    return std::vector<ValueRow>{row("y", json::Value::number(3 * x + 1), "m")};
  };
  auto st = start(m, {{"x", InputValue::of_text("0")}});
  SweepCandidate c = sweep_candidates(st->s.context.user_inputs, st->s.context.inputs).at(0);
  c.series = st->s.context.series;
  // Drops the 0 recorded by the start's own solve; otherwise the count of zeros below would be 1
  // even when the sweep reuses the answer.
  xs.clear();
  auto parts = sweep_plot(st->s.budget, st->s.context, c, 9);
  ASSERT_TRUE(parts);
  EXPECT_EQ(std::count(xs.begin(), xs.end(), 0.0), 0);  // the user's value is not solved again
  // The two ends of the range are solved before anything between them.
  EXPECT_EQ(xs.front(), -1);
  EXPECT_EQ(xs[1], 1);
  EXPECT_EQ(parts->title, "The output as the input varies");
  // The 9 passed to the sweep is only where it begins: the caption counts 129 solutions. The
  // marked point is 3 * 0 + 1 = 1.
  EXPECT_EQ(parts->caption,
            "The output as x runs from -1 to 1, every other input as you entered it (129 solutions). "
            "Marked: your x = 0 gives y = 1.");
}

// The numeric output is 5 wherever there is an answer, so only the zone can carry the figure, and
// the title names the zone. The refused stretch, 9.5 to 10.5, lies inside "high", which begins at
// 9.
TEST(FigureSweep, RefusedValuesAndShading) {
  FigureTestModel m("t_band", {input("x", "number", "the input")}, {output("y", "the output"), output("zone", "zone")}, "y");
  m.compute = [](const InputList& in) -> std::optional<std::vector<ValueRow>> {
    double x = test::number_of(in, "x");
    if (x > 9.5 && x < 10.5) return std::nullopt;
    return std::vector<ValueRow>{row("y", json::Value::number(5.0)), row("zone", json::Value::string(x < 9 ? "low" : "high"))};
  };
  auto st = start(m, {{"x", InputValue::of_text("8")}});
  SweepCandidate c = sweep_candidates(st->s.context.user_inputs, st->s.context.inputs).at(0);
  c.series = st->s.context.series;
  c.label_output = "zone";
  auto parts = sweep_plot(st->s.budget, st->s.context, c, 13);
  ASSERT_TRUE(parts);  // a constant output with two zones is still drawn
  EXPECT_EQ(parts->title, "Zone as the input varies");
  EXPECT_TRUE(parts->caption.ends_with(" Shaded by zone: low, high.")) << parts->caption;
  EXPECT_EQ(parts->caption.find("Marked"), std::string::npos);
  // The 13 samples and the ones that locate the refused stretch's two ends within a pixel: the
  // sample at 10 and those closing in on 9.5 and 10.5 from inside it.
  std::smatch m_refused;
  // The match results hold iterators into the searched string, so the caption must outlive them; a
  // reference to the one in parts does.
  const std::string& caption = parts->caption;
  ASSERT_TRUE(std::regex_search(caption, m_refused,
                                std::regex(R"( Values in this range where the inputs admit no answer \((\d+) of (\d+)\) are left out\.)")))
      << caption;
  // The first group counts refused values, the second all values tried. More than 1 and more than
  // 13 mean that samples were added beyond the sample at 10 and the first 13.
  EXPECT_GT(std::stoi(m_refused[1]), 1) << caption;
  EXPECT_GT(std::stoi(m_refused[2]), 13) << caption;
}

// The solver ignores its input, so solving again shows no change and only the bars of the computed
// values remain. Q and N share the unit "units"; TC is in USD and is left out.
TEST(FigureSet, FallbackBarsAndAtMostFourFigures) {
  FigureTestModel m("t_bars", {input("label", "text", "a label")},
                    {output("Q", "Economic order quantity"), output("TC", "total cost"), output("N", "Orders per year")}, "Q");
  m.compute = [](const InputList&) -> std::optional<std::vector<ValueRow>> {
    return std::vector<ValueRow>{row("Q", json::Value::number(400.0), "units"), row("TC", json::Value::number(1234.0), "USD"),
                                 row("N", json::Value::number(12.0), "units")};
  };
  FigureEnv env = m.env();
  auto figures = figures_for_answer(m.pack, m.key(), {{"label", InputValue::of_text("x1")}}, std::nullopt, std::nullopt,
                                    std::nullopt, std::nullopt, env);
  ASSERT_EQ(figures.size(), 1u);
  EXPECT_EQ(figures[0].title, "The computed values side by side");
  EXPECT_EQ(figures[0].caption,
            "Every answer of one unit for your inputs: Q (Economic order quantity) = 400; N (Orders per year) = 12. "
            "Your inputs: label = x1.");
  FigureSetStart s = *figure_context(m.pack, m.key(), {}, std::nullopt, std::nullopt, std::nullopt, std::nullopt, env);
  // Only two answers share a unit, so asking for three gives no figure, while asking for one does.
  EXPECT_FALSE(one_unit_bars(s.context, 3));
  auto one = one_unit_bars(s.context, 1);
  ASSERT_TRUE(one);
}

TEST(FigureSet, ObjectBarsAndTextPrefixes) {
  FigureTestModel m("t_obj", {input("word", "text", "a word")}, {output("score", "Match score"), output("parts", "Parts")},
                    "score");
  // The score is the square of the word's length, so it rises with each longer prefix: 9 for
  // "sun", 81 for "sunflower". In the parts, B holds a text, so the caption lists only A and C.
  m.compute = [](const InputList& in) -> std::optional<std::vector<ValueRow>> {
    std::string w = test::text_of(in, "word");
    return std::vector<ValueRow>{
        row("score", json::Value::number(static_cast<double>(w.size() * w.size()))),
        row("parts", json::parse(R"({"A": 3, "B": "x", "C": 7.25})").value())};
  };
  FigureEnv env = m.env();
  auto figures = figures_for_answer(m.pack, m.key(), {{"word", InputValue::of_text("sunflower")}}, std::nullopt,
                                    std::nullopt, std::nullopt, std::nullopt, env);
  ASSERT_GE(figures.size(), 2u);
  EXPECT_EQ(figures[0].title, "The computed parts");
  EXPECT_NE(figures[0].caption.find("Parts for your inputs: A 3, C 7.25."), std::string::npos);
  EXPECT_EQ(figures[1].title, "Match score for growing prefixes of word");
  // With one solve left a prefix line cannot spread its lengths: no figure, no division by zero.
  FigureSetStart s = *figure_context(m.pack, m.key(), {{"word", InputValue::of_text("sunflower")}}, std::nullopt, 2,
                                     std::nullopt, std::nullopt, env);
  EXPECT_EQ(solves_left(s.budget), 1u);
  EXPECT_FALSE(text_prefix_figure(s.budget, s.context));
}

}  // namespace
}  // namespace qz::fig
