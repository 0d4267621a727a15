// List plots and genotype figures on small test models, and the pieces they rest on: related
// lists, genotype texts, gene classes and genotypes with one gene replaced.
#include <gtest/gtest.h>

#include <cmath>

#include "figure_test_model.h"
#include "figures/axes.h"
#include "figures/builders.h"
#include "figures/genotype.h"
#include "figures/svg_text.h"
#include "lib/unicode.h"

namespace qz::fig {
namespace figures_lists_test {
namespace {

using test::count_of;
using test::FigureTestModel;
using test::input;
using test::output;
using test::row;
using test::start;

using Rows = std::vector<ValueRow>;

json::Value js(std::string_view text) { return json::parse(text).value(); }

std::string list_text(const std::vector<double>& vs) {
  std::string t = "[";
  for (size_t i = 0; i < vs.size(); ++i) t += (i ? ", " : "") + fmt_plain(vs[i]);
  return t + "]";
}

std::optional<FigureParts> list_of(Rows rows) {
  std::vector<ProcedureOutput> outs;
  for (const ValueRow& r : rows) outs.push_back(output(r.name));
  FigureTestModel m("t_list", {}, outs, rows[0].name);
  m.compute = [rows](const InputList&) -> std::optional<Rows> { return rows; };
  auto st = start(m, {});
  return list_plot(st->s.context);
}

TEST(FigureListPlot, CurveAgainstAnIncreasingList) {
  auto p = list_of({row("period", js("[1, 2, 3, 4, 5]")), row("forecast", js("[10.5, 11, 12.25, 13, 14]"))});
  ASSERT_TRUE(p);
  EXPECT_EQ(p->title, "Forecast against period");
  EXPECT_EQ(p->caption, "The computed forecast plotted against period (5 points, from your inputs).");
  EXPECT_EQ(count_of(p->body, "r=\"3.5\""), 5u);
  // Stems stand on the zero line: y from 0 widened by 0.84 down to -0.84 and up to 14.84.
  Axis x = x_axis(1 - 0.24, 5 + 0.24), y = y_axis(-0.84, 14.84);
  std::string stem = "<line class=\"qzp-g\" x1=\"" + fmt1(x.pos(1)) + "\" y1=\"" + fmt1(y.pos(0)) + "\" x2=\"" +
                     fmt1(x.pos(1)) + "\" y2=\"" + fmt1(y.pos(10.5)) + "\"/><circle class=\"qzp-d\" cx=\"" +
                     fmt1(x.pos(1)) + "\" cy=\"" + fmt1(y.pos(10.5)) + "\" r=\"3.5\"/>";
  EXPECT_NE(p->body.find(stem), std::string::npos) << p->body;
  EXPECT_EQ(p->body.find("class=\"qzp-lt\""), std::string::npos);  // no legend for one curve
  EXPECT_NE(p->body.find("<path class=\"qzp-c\" d=\"M"), std::string::npos);
}

TEST(FigureListPlot, EntryPlots) {
  // Whole-number forecasts leave no curve: the first list alone, as five bars.
  auto bars = list_of({row("period", js("[1, 2, 3, 4, 5]")), row("forecast", js("[10, 11, 12, 13, 14]"))});
  ASSERT_TRUE(bars);
  EXPECT_EQ(bars->title, "The computed period");
  EXPECT_EQ(bars->caption, "Every entry of period as computed for your inputs (5 entries: 1, 2, 3, 4, 5).");
  EXPECT_EQ(count_of(bars->body, "<rect class=\"qzp-b\""), 5u);
  // Two related lists in bar groups labelled by the names.
  std::vector<double> a, b;
  for (int i = 0; i < 12; ++i) {
    a.push_back(10.5 - i * 0.25 * (i % 3));
    b.push_back(3.75 + i % 4);
  }
  auto groups = list_of({row("cost_a", js(list_text(a)), "USD"), row("cost_b", js(list_text(b)), "USD"),
                         row("names", js(R"(["alpha","beta","gamma","delta","epsilon","zeta","eta","theta","iota","kappa","lambda","a very long name"])"))});
  ASSERT_TRUE(groups);
  EXPECT_EQ(groups->title, "The computed cost_a, cost_b");
  EXPECT_EQ(groups->caption,
            "Every entry of cost_a, cost_b as computed for your inputs (12 entries, cost_a first: 10.5, 10.25, 9.5, "
            "10.5, 9.5, 8, 10.5, 8.75, ...).");
  EXPECT_EQ(count_of(groups->body, "<rect class=\"qzp-b2\""), 12u + 1);  // and its legend swatch
  EXPECT_NE(groups->body.find(">alpha</text>"), std::string::npos);
  // 41 entries or more: a line chart against the entry.
  std::vector<double> many;
  for (int i = 0; i < 41; ++i) many.push_back(i % 7);
  auto lines = list_of({row("load", js(list_text(many)))});
  ASSERT_TRUE(lines);
  EXPECT_NE(lines->body.find("<path class=\"qzp-c\""), std::string::npos);
  EXPECT_EQ(lines->body.find("<rect class=\"qzp-b\""), std::string::npos);
  // A three-value increasing list is no abscissa.
  auto three = list_of({row("t", js("[1, 2, 3]")), row("y", js("[0.5, 1.5, 2.5]"))});
  ASSERT_TRUE(three);
  EXPECT_EQ(three->caption.find("plotted against"), std::string::npos);
  // Nothing without a list of two or more finite numbers.
  EXPECT_FALSE(list_of({row("x", js("[1]")), row("y", js("[1, \"a\"]")), row("z", js("[[1, 2], [3, 4]]"))}));
}

TEST(FigureListPlot, StemsAndDotLimits) {
  std::vector<double> x41, y41, x201, y201;
  for (int i = 0; i < 41; ++i) x41.push_back(i), y41.push_back(i + 0.5);
  for (int i = 0; i < 201; ++i) x201.push_back(i), y201.push_back(i + 0.5);
  auto p41 = list_of({row("x", js(list_text(x41))), row("y", js(list_text(y41)))});
  ASSERT_TRUE(p41);
  EXPECT_EQ(count_of(p41->body, "r=\"3.5\""), 41u);
  // No stems: the grid lines are the only lines.
  Axis x = x_axis(-2.4, 42.4), y = y_axis(-0.06 * 40.5, 40.5 * 1.06);
  EXPECT_EQ(count_of(p41->body, "<line class=\"qzp-g\""), axis_ticks(x).size() + axis_ticks(y).size());
  auto p201 = list_of({row("x", js(list_text(x201))), row("y", js(list_text(y201)))});
  ASSERT_TRUE(p201);
  EXPECT_EQ(count_of(p201->body, "r=\"3.5\""), 200u);
}

TEST(FigureListPlot, RelatedLists) {
  struct Case {
    const char* base;
    const char* other;
    std::vector<double> a, b;
    bool related;
  };
  std::vector<Case> cases{
      {"Lq", "Wq", {1.5, 2}, {0.5, 1}, true},
      {"lead_time", "cycle_time", {1, 2}, {3, 4}, true},
      {"demand", "cost", {1, 2}, {3, 4}, false},
      {"cost_a", "cost_b", {1, 2, 3}, {1.5, 2, 3}, false},
      {"cost_a", "cost_b", {1, 2.5, 3}, {1.5, 2, 3}, true},
      {"cost_a", "cost_b", {1, 2}, {1, 2, 3}, false},
      {"x_a", "x_b", {1, 2}, {3, 4}, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(related_lists(c.base, "", c.a, c.other, "", c.b), c.related) << c.base << " " << c.other;
  EXPECT_FALSE(related_lists("x_a", "h", {1, 2}, "x_b", "min", {1, 2}));
}

TEST(FigureGenotype, Texts) {
  using G = std::vector<std::pair<char, char>>;
  EXPECT_EQ(genotype_genes("AaBb"), (G{{'A', 'a'}, {'B', 'b'}}));
  EXPECT_EQ(genotype_genes("aabb"), (G{{'a', 'a'}, {'b', 'b'}}));
  for (const char* bad : {"Aab", "AaBbCcDdEeFfGgHhIi", "Ab", "A1", "Aa Bb", "AB", ""})
    EXPECT_FALSE(genotype_genes(bad)) << bad;
  EXPECT_TRUE(genotype_genes("AaBbCcDdEeFfGgHh"));
  auto classes = [](char a, char b) {
    GeneClasses c = gene_classes(a, b);
    return std::vector<std::string>{c.dominant, c.mixed, c.recessive};
  };
  EXPECT_EQ(classes('A', 'a'), (std::vector<std::string>{"AA", "Aa", "aa"}));
  EXPECT_EQ(classes('a', 'A'), (std::vector<std::string>{"AA", "aA", "aa"}));
  EXPECT_EQ(classes('A', 'A'), (std::vector<std::string>{"AA", "Aa", "aa"}));
  EXPECT_EQ(classes('b', 'b'), (std::vector<std::string>{"BB", "Bb", "bb"}));
  G aabb{{'A', 'a'}, {'B', 'b'}};
  EXPECT_EQ(genotype_with_gene(aabb, 1, "BB"), "AaBB");
  EXPECT_EQ(genotype_with_gene(aabb, 0, "aa"), "aaBb");
  EXPECT_EQ(lower_letters(aabb), "ab");
  EXPECT_EQ(lower_letters({{'a', 'A'}, {'b', 'B'}}), "ab");
}

// The chance of a recessive child: the product over genes of the chance that both parents pass
// the small letter.
FigureTestModel cross_model(std::vector<std::string>* seen = nullptr) {
  FigureTestModel m("t_cross", {input("p1", "text", "first parent"), input("p2", "text", "second parent"),
                                input("n", "integer")},
                    {output("prob", "chance of a recessive child")}, "prob");
  m.compute = [seen](const InputList& in) -> std::optional<Rows> {
    std::string a = test::text_of(in, "p1"), b = test::text_of(in, "p2");
    if (seen) seen->push_back(a + "|" + b);
    auto pass = [](char x, char y) { return ((x >= 'a') + (y >= 'a')) / 2.0; };
    double p = 1;
    std::string sa(trim_unicode_space(a)), sb(trim_unicode_space(b));
    for (size_t i = 0; i + 1 < sa.size() && i + 1 < sb.size(); i += 2) p *= pass(sa[i], sa[i + 1]) * pass(sb[i], sb[i + 1]);
    return Rows{row("prob", json::Value::number(p))};
  };
  return m;
}

TEST(FigureGenotype, BarsAndGridOfOneGene) {
  std::vector<std::string> seen;
  FigureTestModel m = cross_model(&seen);
  auto st = start(m, {{"p1", InputValue::of_text("Aa")}, {"p2", InputValue::of_text("aa")}});
  seen.clear();
  std::vector<FigureParts> figs = genotype_figures(st->s.context, st->s.budget);
  ASSERT_EQ(figs.size(), 2u);
  // Bars of the second input: AA, Aa, aa, the user's aa highlighted, two re-solves.
  EXPECT_EQ(figs[0].title, "Chance of a recessive child for each genotype of each gene of p2");
  EXPECT_EQ(figs[0].caption,
            "Each bar: chance of a recessive child with one gene of p2 changed to the genotype under it, every other "
            "gene and input as you entered them. Highlighted: your p2 = aa, which gives prob = 0.5.");
  EXPECT_EQ(count_of(figs[0].body, "<rect class=\"qzp-b4\""), 2u);
  EXPECT_EQ(count_of(figs[0].body, "<rect class=\"qzp-b\""), 1u);
  EXPECT_NE(figs[0].body.find(">AA</text>"), std::string::npos);
  // The grid: rows of p1, columns of p2, eight re-solves around the user's cell.
  EXPECT_EQ(seen.size(), 10u);
  EXPECT_EQ(figs[1].title, "Chance of a recessive child for every genotype of the first gene of p1 and p2");
  EXPECT_EQ(figs[1].caption,
            "Each cell: chance of a recessive child with the first gene of p1 (row) and of p2 (column) as labelled, "
            "every other gene and input as you entered them (your p1 = Aa, p2 = aa; prob = 0.5).");
  EXPECT_NE(figs[1].body.find(">p1 AA</text>"), std::string::npos);
  EXPECT_NE(figs[1].body.find(">p2 aa</text>"), std::string::npos);
}

TEST(FigureGenotype, WhenThereIsNoFigure) {
  FigureTestModel m = cross_model();
  auto one = start(m, {{"p1", InputValue::of_text("AaBb")}, {"n", InputValue::of_text("AaBb")}});
  EXPECT_TRUE(genotype_figures(one->s.context, one->s.budget).empty());  // "integer" is no genotype
  auto swapped = start(m, {{"p1", InputValue::of_text("AaBb")}, {"p2", InputValue::of_text("BbAa")}});
  EXPECT_TRUE(genotype_figures(swapped->s.context, swapped->s.budget).empty());
  // Too few solves for the bars of two genes (4) leaves neither figure.
  auto tight = start(m, {{"p1", InputValue::of_text("AaBb")}, {"p2", InputValue::of_text("aabb")}}, 4);
  EXPECT_EQ(solves_left(tight->s.budget), 3u);
  EXPECT_TRUE(genotype_figures(tight->s.context, tight->s.budget).empty());
}

TEST(FigureGenotype, TrimmedTextsAndManyGenes) {
  std::vector<std::string> seen;
  FigureTestModel m = cross_model(&seen);
  auto st = start(m, {{"p1", InputValue::of_text(" AaBbCcDd\n")}, {"p2", InputValue::of_text("aAbbCCdd ")}});
  seen.clear();
  std::vector<FigureParts> figs = genotype_figures(st->s.context, st->s.budget);
  ASSERT_EQ(figs.size(), 2u);
  // A changed genotype is written without the surrounding white space; the bars change p2 alone,
  // the grid both.
  size_t both = 0;
  for (const std::string& s : seen) {
    EXPECT_EQ(s.substr(s.find('|')).find_first_of(" \n"), std::string::npos) << s;
    both += s.find_first_of(" \n") == std::string::npos;
  }
  EXPECT_EQ(seen.size(), 8u + 8u);
  EXPECT_EQ(both, 8u);
  // Four genes: twelve bars, each with its value and its genotype; aA offers AA, aA, aa.
  EXPECT_EQ(count_of(figs[0].body, "class=\"qzp-bt\""), 12u);
  EXPECT_NE(figs[0].body.find(">aA</text>"), std::string::npos);
  EXPECT_EQ(figs[0].body.find(">Aa</text>"), std::string::npos);
  EXPECT_NE(figs[0].caption.find("your p2 = aAbbCCdd,"), std::string::npos);
}

}  // namespace
}  // namespace figures_lists_test
}  // namespace qz::fig
