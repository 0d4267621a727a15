// Whole figure sets on small test models, one per figure kind the industrial model may not reach
// yet: every figure a document librsvg parses and renders, the same on every run, and the kind expected among the titles.
#include <gtest/gtest.h>

#include <cmath>

#include "figure_test_model.h"
#include "figures/figure_set.h"
#include "svg_render.h"

namespace qz::fig {
namespace {

using test::FigureTestModel;
using test::input;
using test::output;
using test::row;

using Rows = std::vector<ValueRow>;

// Unwraps the parse result without a check, so the text passed in has to be valid JSON.
json::Value js(std::string_view text) { return json::parse(text).value(); }

// One row of the table that drives the first test. The declared inputs go to the model, the given
// values are the point the figures are asked for, and compute stands in for the model's
// calculation. It takes the inputs as an argument so that it can be evaluated at values other than
// the given ones. An empty title means that no particular title is looked for.
struct KindCase {
  const char* name;
  std::vector<ProcedureInput> inputs;
  InputList given;
  std::function<Rows(const InputList&)> compute;
  std::string title;  // a title the set must hold
};

std::vector<KindCase> kind_cases() {
  // Wraps fixed rows as a compute function that ignores its inputs. The inner lambda holds its own
  // copy of the rows, so it stays valid after this call returns and after the case is moved into
  // the vector.
  auto constant = [](Rows rows) { return [rows](const InputList&) { return rows; }; };
  std::vector<KindCase> cases;
  cases.push_back({"network", {input("g", "edges", "links"), input("start", "text")},
                   {{"g", InputValue::of_text("A-B 4, B-C 2.5, C-A 1")}, {"start", InputValue::of_text("A")}},
                   constant({row("cost", json::Value::number(7.5)), row("best_node", json::Value::string("B")),
                             row("load", js("[1.25, 2, 3.5]"))}),
                   "The network of g (3 nodes, 2 edges)"});
  // Replaces the title given in the case above: the text A-B, B-C, C-A lists three pairs over
  // three nodes.
  cases.back().title = "The network of g (3 nodes, 3 edges)";
  // X holds four points with two coordinates each, and side carries one value per point in the
  // same order.
  cases.push_back({"points", {input("X", "matrix", "points"), input("w", "vector"), input("b", "number")},
                   {{"X", InputValue::of_text("0 0; 1 2; 3 1; 2 2")},
                    {"w", InputValue::of_text("1, -1")},
                    {"b", InputValue::of_text("0.5")}},
                   constant({row("side", js("[1, -1, 1, -1]")), row("margin", json::Value::number(0.35))}),
                   "The points of X in the plane"});
  cases.push_back({"vectors", {input("a", "vector"), input("k", "number")},
                   {{"a", InputValue::of_text("1, 2")}, {"k", InputValue::of_text("2.0")}},
                   [](const InputList& in) {
                     // k is read from the inputs passed in, so the rows follow k when it changes.
                     // At k = 2 scaled is [2, 4] and length is about 4.47, which is k times the
                     // length of (1, 2).
                     double k = test::number_of(in, "k");
                     return Rows{row("scaled", json::Value::array({json::Value::number(k), json::Value::number(2 * k)})),
                                 row("length", json::Value::number(k * 2.2360679))};
                   },
                   "The vectors in the plane"});
  cases.push_back({"roots", {input("k", "number", "gain")},
                   {{"k", InputValue::of_text("2.0")}},
                   [](const InputList& in) {
                     // The rows are the roots of z^2 + 2z + k, which are -1 plus and minus the
                     // square root of 1 - k.
                     double k = test::number_of(in, "k");
                     auto z = [](double re, double im) {
                       return json::Value::object({{"re", json::Value::number(re)}, {"im", json::Value::number(im)}});
                     };
                     // The sign of d picks the branch, which keeps a negative number out of sqrt.
                     // For k = 2, d is -1 and the roots are -1 + i and -1 - i; for k = 1 both
                     // roots are -1.
                     double d = 1 - k;
                     Rows r = d >= 0 ? Rows{row("z1", z(-1 + std::sqrt(d), 0)), row("z2", z(-1 - std::sqrt(d), 0))}
                                     : Rows{row("z1", z(-1, std::sqrt(-d))), row("z2", z(-1, -std::sqrt(-d)))};
                     // For a complex pair this is the modulus of both roots, about 1.414 at k = 2.
                     // The fabs keeps the row finite when k is negative.
                     r.push_back(row("rho", json::Value::number(std::sqrt(std::fabs(k)))));
                     return r;
                   },
                   "The roots in the complex plane as k varies"});
  cases.push_back({"list", {input("n", "integer")},
                   {{"n", InputValue::of_text("6")}},
                   constant({row("period", js("[1, 2, 3, 4, 5, 6]")), row("forecast", js("[10.5, 11, 12.25, 13, 14, 13.5]"))}),
                   "Forecast against period"});
  cases.push_back({"genotype", {input("p1", "text", "first parent"), input("p2", "text", "second parent")},
                   {{"p1", InputValue::of_text("AaBb")}, {"p2", InputValue::of_text("aaBb")}},
                   [](const InputList& in) {
                     std::string a = test::text_of(in, "p1"), b = test::text_of(in, "p2");
                     double p = 1;
                     // Takes the letters two at a time, one pair per gene, and multiplies in the
                     // share of lowercase letters in each parent's pair. AaBb with aaBb gives 0.5
                     // * 1 for the first gene and 0.5 * 0.5 for the second, so 0.125. Testing i +
                     // 1 against the size skips an unpaired last letter and avoids subtracting
                     // from an unsigned size, which would wrap on empty text.
                     for (size_t i = 0; i + 1 < a.size() && i + 1 < b.size(); i += 2)
                       p *= ((a[i] >= 'a') + (a[i + 1] >= 'a')) / 2.0 * ((b[i] >= 'a') + (b[i + 1] >= 'a')) / 2.0;
                     return Rows{row("prob", json::Value::number(p))};
                   },
                   "Prob for each genotype of each gene of p2"});
  // Values at the ends of the double range frame no finite plot; the documents must still draw.
  cases.push_back({"extreme values", {input("X", "matrix")},
                   {{"X", InputValue::of_text("1e308 0; -1e308 0; 0 1")}},
                   constant({row("far", js("[1e308, -1e308]")), row("near", js("[1, 2]")),
                             row("z", js(R"({"re": 1e308, "im": -1e308})"))}),
                   "The points of X in the plane"});
  // Texts that XML forbids, typed by a user, stay out of every document.
  cases.push_back({"forbidden characters", {input("g", "edges")},
                   {{"g", InputValue::of_text(std::string("A\x01<&-B\x1f, B-C"))}},
                   constant({row("route", js(R"(["B"])"))}), ""});
  return cases;
}

TEST(FigureKinds, EachKindRendersAndRepeats) {
  for (const KindCase& c : kind_cases()) {
    SCOPED_TRACE(c.name);
    std::vector<ProcedureOutput> outs;
    // The declared outputs are taken from the computed rows, so their names and order agree. Each
    // case has to yield at least one row, because outs[0] is read next.
    for (const ValueRow& r : c.compute(c.given)) outs.push_back(output(r.name));
    FigureTestModel m("t_kind", c.inputs, outs, outs[0].symbol);
    // Capturing c by reference is enough, since the model is destroyed at the end of the same loop
    // pass.
    m.compute = [&c](const InputList& in) -> std::optional<Rows> { return c.compute(in); };
    FigureEnv env = m.env();
    auto figures = figures_for_answer(m.pack, m.key(), c.given, std::nullopt, std::nullopt, std::nullopt, std::nullopt, env);
    // A failed ASSERT leaves the whole test, so later cases do not run, while the EXPECT checks
    // below let the loop go on.
    ASSERT_GE(figures.size(), 1u);
    ASSERT_LE(figures.size(), 4u);
    // Starts out true for a case with no title, so such a case is checked only for count,
    // rendering and repetition.
    bool found = c.title.empty();
    for (const Figure& f : figures) {
      EXPECT_EQ(test::render_error(f.svg), "") << f.title;
      found |= f.title == c.title;
    }
    // Joined only for the failure message, to show which titles came out instead.
    std::string titles;
    for (const Figure& f : figures) titles += f.title + "; ";
    EXPECT_TRUE(found) << titles;
    // A second call with the same arguments has to give an equal list, order included.
    EXPECT_EQ(figures_for_answer(m.pack, m.key(), c.given, std::nullopt, std::nullopt, std::nullopt, std::nullopt, env),
              figures);
  }
}

TEST(FigureKinds, OfTheFurtherBuildersTheFirstTwoDrawnAreKept) {
  // A network and vectors from the answer both draw, so the list plot of the same step is dropped.
  Rows rows{row("tree_edges", js("[[1, 2], [2, 3]]")), row("f", js("[3, 4]")), row("g", js("[1, 2]")),
            row("load", js("[1.5, 2.5, 3.5, 4]"))};
  std::vector<ProcedureOutput> outs;
  for (const ValueRow& r : rows) outs.push_back(output(r.name));
  FigureTestModel m("t_step", {}, outs, "tree_edges");
  m.compute = [rows](const InputList&) -> std::optional<Rows> { return rows; };
  FigureEnv env = m.env();
  auto figures = figures_for_answer(m.pack, m.key(), {}, std::nullopt, std::nullopt, std::nullopt, std::nullopt, env);
  // Has to stop the test on failure, because the next two lines index the list.
  ASSERT_GE(figures.size(), 2u);
  EXPECT_EQ(figures[0].title, "The computed tree_edges as a graph");
  EXPECT_EQ(figures[1].title, "The vectors in the plane");
  // Looks through the whole set, not just the first two figures, for any title that mentions load.
  for (const Figure& f : figures) EXPECT_EQ(f.title.find("load"), std::string::npos) << f.title;
}

}  // namespace
}  // namespace qz::fig
