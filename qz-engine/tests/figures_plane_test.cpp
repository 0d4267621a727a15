// The plane figures on small test models: network graphs, points and vectors, and roots in the
// complex plane, each from scripted outputs.
#include <gtest/gtest.h>

#include <set>

#include <cmath>

#include "figure_test_model.h"
#include "figures/builders.h"
#include "figures/candidates.h"
#include "figures/plane.h"
#include "figures/svg_text.h"

namespace qz::fig {
namespace figures_plane_test {
namespace {

using test::count_of;
using test::FigureTestModel;
using test::input;
using test::output;
using test::row;
using test::start;

using Rows = std::vector<ValueRow>;

json::Value js(std::string_view text) { return json::parse(text).value(); }

// A model whose answer is always these rows.
FigureTestModel fixed_model(std::vector<ProcedureInput> inputs, Rows rows) {
  std::vector<ProcedureOutput> outs;
  for (const ValueRow& r : rows) outs.push_back(output(r.name));
  std::string primary = rows.empty() ? "" : rows[0].name;
  FigureTestModel m("t_plane", std::move(inputs), std::move(outs), primary);
  m.compute = [rows](const InputList&) -> std::optional<Rows> { return rows; };
  return m;
}

std::optional<FigureParts> network_of(std::vector<ProcedureInput> decl, InputList in, Rows rows) {
  FigureTestModel m = fixed_model(std::move(decl), std::move(rows));
  auto st = start(m, std::move(in));
  return network_graph(st->s.context);
}

std::string chain_edges(size_t count, bool weighted) {
  std::string t;
  for (size_t i = 0; i < count; ++i) {
    if (i) t += ", ";
    t += "n" + std::to_string(i) + "-n" + std::to_string(i + 1);
    if (weighted) t += " " + std::to_string(i + 1);
  }
  return t;
}

TEST(FigureNetwork, EdgesFromAnInputOnTheEllipse) {
  auto p = network_of({input("g", "edges", "the links")}, {{"g", InputValue::of_text("A-B, B-C")}},
                      {row("total", json::Value::number(3.0))});
  ASSERT_TRUE(p);
  EXPECT_EQ(p->title, "The network of g (3 nodes, 2 edges)");
  EXPECT_EQ(p->caption, "The 2 edges as given, drawn with the nodes on a circle.");
  EXPECT_NE(p->body.find("<line class=\"qzp-k\" x1=\"300.0\" y1=\"56.0\" x2=\"418.0\" y2=\"219.5\"/>"),
            std::string::npos);
  EXPECT_NE(p->body.find("<circle class=\"qzp-d4\" cx=\"182.0\" cy=\"219.5\" r=\"13\"/>"
                         "<text class=\"qzp-bt\" x=\"182.0\" y=\"224.0\" text-anchor=\"middle\">C</text>"),
            std::string::npos);
}

TEST(FigureNetwork, EdgeAndNodeLimits) {
  std::vector<ProcedureInput> g{input("g", "edges")};
  Rows rows{row("total", json::Value::number(1.0))};
  EXPECT_FALSE(network_of(g, {{"g", InputValue::of_text(chain_edges(61, false))}}, rows));
  // 33 nodes are too many; 17 get the small radius, 16 the large one.
  EXPECT_FALSE(network_of(g, {{"g", InputValue::of_text(chain_edges(32, false))}}, rows));
  auto p17 = network_of(g, {{"g", InputValue::of_text(chain_edges(16, false))}}, rows);
  ASSERT_TRUE(p17);
  EXPECT_EQ(count_of(p17->body, "r=\"9\""), 17u);
  auto p16 = network_of(g, {{"g", InputValue::of_text(chain_edges(15, false))}}, rows);
  ASSERT_TRUE(p16);
  EXPECT_EQ(count_of(p16->body, "r=\"13\""), 16u);
  // Weights are written up to 30 edges.
  auto w30 = network_of(g, {{"g", InputValue::of_text(chain_edges(30, true))}}, rows);
  ASSERT_TRUE(w30);
  EXPECT_EQ(count_of(w30->body, "class=\"qzp-vt\""), 30u);
  EXPECT_NE(w30->caption.find("as given (weights written on them), drawn"), std::string::npos);
  auto w31 = network_of(g, {{"g", InputValue::of_text(chain_edges(31, true))}}, rows);
  ASSERT_TRUE(w31);
  EXPECT_EQ(count_of(w31->body, "class=\"qzp-vt\""), 0u);
  EXPECT_EQ(w31->caption.find("weights"), std::string::npos);
}

TEST(FigureNetwork, EdgesFromOutputs) {
  std::string many = "[";
  for (int i = 0; i < 61; ++i) many += std::string(i ? "," : "") + "[" + std::to_string(i % 5) + "," + std::to_string(i % 7) + "]";
  many += "]";
  auto p = network_of({}, {}, {row("tree_edges", js(many))});
  ASSERT_TRUE(p);
  EXPECT_EQ(count_of(p->body, "<line class=\"qzp-k\""), 60u);
  EXPECT_EQ(p->title, "The computed tree_edges as a graph");
  // One entry that is not a pair ends the builder.
  EXPECT_FALSE(network_of({}, {}, {row("tree_edges", js(R"([[1, 2], "x"])"))}));
  // A name without "edge" is not read.
  EXPECT_FALSE(network_of({}, {}, {row("pairs", js("[[1, 2]]"))}));
}

TEST(FigureNetwork, CoordinatesFromAMatrixInput) {
  std::vector<ProcedureInput> decl{input("g", "edges"), input("xy", "matrix")};
  Rows rows{row("total", json::Value::number(1.0))};
  auto p = network_of(decl, {{"g", InputValue::of_text("0-1")}, {"xy", InputValue::of_text("0 0; 3 4")}}, rows);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->caption, "The 1 edges as given, drawn at the given coordinates.");
  // Equal scale: the y extent 4 fills 234 / 1.16 units, the x extent 3 three quarters of that.
  PlaneFrame f = equal_scale_frame({0, 3}, {0, 4});
  EXPECT_NEAR(f.y.pos(0) - f.y.pos(4), 234 / 1.16, 1e-9);
  EXPECT_NEAR(f.x.pos(3) - f.x.pos(0), 0.75 * 234 / 1.16, 1e-9);
  std::string first = "<line class=\"qzp-k\" x1=\"" + fmt1(f.x.pos(0)) + "\" y1=\"" + fmt1(f.y.pos(0)) + "\" x2=\"" +
                      fmt1(f.x.pos(3)) + "\" y2=\"" + fmt1(f.y.pos(4)) + "\"/>";
  EXPECT_NE(p->body.find(first), std::string::npos) << p->body;
  // A node named +1 selects row 1 as well; -1 does not read as a row and the ellipse is used.
  auto plus = network_of(decl, {{"g", InputValue::of_json(js(R"([["0", "+1"]])"))}, {"xy", InputValue::of_text("0 0; 3 4")}}, rows);
  ASSERT_TRUE(plus);
  EXPECT_NE(plus->caption.find("at the given coordinates"), std::string::npos);
  auto minus = network_of(decl, {{"g", InputValue::of_json(js(R"([["0", "-1"]])"))}, {"xy", InputValue::of_text("0 0; 3 4")}}, rows);
  ASSERT_TRUE(minus);
  EXPECT_NE(minus->caption.find("with the nodes on a circle"), std::string::npos);
}

TEST(FigureNetwork, WhatTheAnswerAndTheInputsName) {
  std::vector<ProcedureInput> g{input("g", "edges"), input("start", "integer"), input("via", "vector")};
  InputList abc{{"g", InputValue::of_text("A-B, B-C")}};
  struct Case {
    Rows rows;
    std::vector<std::string> filled;
  };
  std::vector<Case> cases{
      {{row("route", js(R"(["A", "C"])"))}, {"A", "C"}},
      {{row("route", js(R"(["A", "B", "C"])"))}, {}},
      {{row("nearest", json::Value::string("B"))}, {"B"}},
      {{row("result", json::Value::string("B"))}, {}},
  };
  for (const Case& c : cases) {
    auto p = network_of(g, abc, c.rows);
    ASSERT_TRUE(p);
    EXPECT_EQ(count_of(p->body, "<circle class=\"qzp-d\""), c.filled.size()) << c.rows[0].name;
    if (!c.filled.empty()) {
      EXPECT_NE(p->caption.find("Filled: nodes named by the answer (" + join(c.filled, ", ") + ")."), std::string::npos);
    }
  }
  // Node values: three finite numbers under three nodes; integers naming the nodes are names.
  auto values = network_of(g, abc, {row("load", js("[1.5, 2.25, 3.125]"))});
  ASSERT_TRUE(values);
  EXPECT_NE(values->body.find(">3.12</text>"), std::string::npos);
  EXPECT_NE(values->caption.find(" Under each node: its load."), std::string::npos);
  auto names = network_of(g, {{"g", InputValue::of_text("0-1, 1-2")}}, {row("order", js("[0, 1, 2]"))});
  ASSERT_TRUE(names);
  EXPECT_EQ(names->caption.find("Under each node"), std::string::npos);
  EXPECT_EQ(count_of(names->body, "<circle class=\"qzp-d\""), 0u);
  // Rings: an integer naming one node rings it; a vector naming every node rings nothing.
  auto ring = network_of(g, {{"g", InputValue::of_text("1-2, 2-3")}, {"start", InputValue::of_text("2")}},
                         {row("total", json::Value::number(1.0))});
  ASSERT_TRUE(ring);
  EXPECT_NE(ring->body.find("<circle class=\"qzp-k\" cx=\"418.0\" cy=\"219.5\" r=\"18.0\"/>"), std::string::npos);
  EXPECT_NE(ring->caption.find(" Ringed: nodes named in the inputs (2)."), std::string::npos);
  auto all = network_of(g, {{"g", InputValue::of_text("1-2, 2-3")}, {"via", InputValue::of_text("1, 2, 3")}},
                        {row("total", json::Value::number(1.0))});
  ASSERT_TRUE(all);
  EXPECT_EQ(all->caption.find("Ringed"), std::string::npos);
  // Long names are cut to four characters.
  auto longer = network_of(g, {{"g", InputValue::of_text("Alpha-Beta")}}, {row("total", json::Value::number(1.0))});
  ASSERT_TRUE(longer);
  EXPECT_NE(longer->body.find(">A...</text>"), std::string::npos);
  EXPECT_NE(longer->body.find(">Beta</text>"), std::string::npos);
}

TEST(FigureNetwork, NamePieces) {
  EXPECT_EQ(name_pieces("a, b;c  d"), (std::vector<std::string>{"a", "b", "c", "d"}));
  EXPECT_TRUE(name_pieces(",;").empty());
}

std::optional<FigureParts> plane_of(std::vector<ProcedureInput> decl, InputList in, Rows rows,
                                    std::function<void(ModelPack&)> tweak = nullptr) {
  FigureTestModel m = fixed_model(std::move(decl), std::move(rows));
  if (tweak) tweak(m.pack);
  auto st = start(m, std::move(in));
  return plane_plot(st->s.context);
}

TEST(FigurePlane, VectorsFromTheOrigin) {
  std::vector<ProcedureInput> decl{input("v", "vector")};
  auto p = plane_of(decl, {{"v", InputValue::of_text("1, 0")}}, {row("f", js("[3, 4]"))});
  ASSERT_TRUE(p);
  EXPECT_EQ(p->title, "The vectors in the plane");
  EXPECT_EQ(p->caption, "Each vector drawn from the origin: v = (1, 0), f = (3, 4) (answers drawn bold).");
  // The input grey, the answer in the answers' one colour (not the colour of its place in the
  // list), the legend keying both.
  size_t grey = p->body.find("<line class=\"qzp-c4\""), second = p->body.find("<line class=\"qzp-c\"");
  ASSERT_NE(grey, std::string::npos);
  ASSERT_NE(second, std::string::npos);
  EXPECT_LT(grey, second);
  EXPECT_NE(p->body.find("<circle class=\"qzp-d\""), std::string::npos);
  EXPECT_NE(p->body.find(">answers</text>"), std::string::npos);
  EXPECT_NE(p->body.find(">your inputs</text>"), std::string::npos);
  EXPECT_NE(p->body.find(">f (3, 4)</text>"), std::string::npos);
  // Different units filter the input vector out, leaving one: nothing.
  EXPECT_FALSE(plane_of(decl, {{"v", InputValue::of_text("1, 0")}}, {row("f", js("[3, 4]"), "m")}));
  // A zero vector is named, not drawn; input vectors alone draw nothing.
  auto z = plane_of(decl, {{"v", InputValue::of_text("1, 0")}}, {row("f", js("[3, 4]")), row("g", js("[0, 0]"))});
  ASSERT_TRUE(z);
  EXPECT_NE(z->caption.find(" Zero (not drawn): g."), std::string::npos);
  EXPECT_FALSE(plane_of(decl, {{"v", InputValue::of_text("1, 0")}}, {row("total", json::Value::number(2.0))}));
  // Seven vectors keep five; the answer's at position 3 takes the first series' colours.
  Rows seven;
  for (int i = 0; i < 7; ++i) seven.push_back(row("u" + std::to_string(i), js("[" + std::to_string(i + 1) + ", 1]")));
  auto five = plane_of({}, {}, seven);
  ASSERT_TRUE(five);
  EXPECT_EQ(count_of(five->body, "r=\"4.5\""), 5u);
  // Vectors of very different lengths end close together: their labels are set apart.
  auto near = plane_of({}, {}, {row("big", js("[1000, 800]")), row("a", js("[1, 1]")), row("b", js("[2, 0.5]")),
                                row("c", js("[0.5, 2]"))});
  ASSERT_TRUE(near);
  std::set<std::string> places;
  for (size_t at = near->body.find("<text class=\"qzp-bt\""); at != std::string::npos;
       at = near->body.find("<text class=\"qzp-bt\"", at + 1))
    places.insert(near->body.substr(at, near->body.find('>', at) - at));
  EXPECT_EQ(places.size(), 4u);
  for (const std::string& p : places) {
    size_t y = p.find(" y=\"");
    for (const std::string& q : places)
      if (&p != &q && p.substr(y, 12) == q.substr(q.find(" y=\""), 12)) ADD_FAILURE() << p << " and " << q;
  }
  EXPECT_NE(five->body.find("<line class=\"qzp-c\" x1"), five->body.rfind("<line class=\"qzp-c\" x1"));
}

TEST(FigurePlane, PointsWithLabelsSquaresStarsAndLine) {
  std::vector<ProcedureInput> decl{input("X", "matrix"), input("w", "vector"), input("b", "number"),
                                   input("c", "vector"), input("S", "matrix")};
  InputList in{{"X", InputValue::of_text("0 0; 1 1; 2 0; 3 1")},
               {"w", InputValue::of_text("0, 2")},
               {"b", InputValue::of_text("-4")},
               {"c", InputValue::of_text("1, 3")}};
  auto p = plane_of(decl, in, {row("cls", js(R"(["a", "b", "a", "b"])")), row("total", json::Value::number(1.0))});
  ASSERT_TRUE(p);
  EXPECT_EQ(p->title, "The points of X in the plane");
  EXPECT_EQ(p->caption,
            "The 4 rows of X as points (first column across, second up), coloured by cls. Star: c = (1, 3). "
            "Line: where w.x + b = 0.");
  EXPECT_EQ(count_of(p->body, "<circle class=\"qzp-d\""), 2u);
  EXPECT_EQ(count_of(p->body, "<circle class=\"qzp-d2\""), 2u);
  EXPECT_NE(p->body.find(">cls a</text>"), std::string::npos);  // legend
  // The line w.x + b = 0 is horizontal at y = 2, dashed, inside the clip group.
  PlaneFrame f = equal_scale_frame({0, 1, 2, 3, 1}, {0, 1, 0, 1, 3});
  std::string line = "<line class=\"qzp-c4\" stroke-dasharray=\"6 4\" x1=\"96.0\" y1=\"" + fmt1(f.y.pos(2)) +
                     "\" x2=\"504.0\" y2=\"" + fmt1(f.y.pos(2)) + "\"/>";
  EXPECT_NE(p->body.find(line), std::string::npos);
  // The star in one stroke, every point after the first with its own L.
  double cx = f.x.pos(1), cy = f.y.pos(3);
  std::string star = "<path class=\"qzp-m\" d=\"M" + fmt1(cx) + "," + fmt1(cy - 9) + " L" + fmt1(cx + 8) + "," +
                     fmt1(cy + 6) + " L" + fmt1(cx - 8) + "," + fmt1(cy - 3) + " L" + fmt1(cx + 8) + "," +
                     fmt1(cy - 3) + " L" + fmt1(cx - 8) + "," + fmt1(cy + 6) + " Z\"/></g>";
  EXPECT_NE(p->body.find(star), std::string::npos) << p->body;
  EXPECT_NE(p->body.find("<g clip-path=\"url(#CLIPID)\">"), std::string::npos);
  // A vertical line for w = (2, 0); none for w = (0, 0), though the caption names it.
  in[1].second = InputValue::of_text("2, 0");
  auto v = plane_of(decl, in, {row("total", json::Value::number(1.0))});
  ASSERT_TRUE(v);
  EXPECT_NE(v->body.find("<line class=\"qzp-c4\" stroke-dasharray=\"6 4\" x1=\"" + fmt1(f.x.pos(2)) + "\" y1=\"278.0\""),
            std::string::npos);
  in[1].second = InputValue::of_text("0, 0");
  auto none = plane_of(decl, in, {row("total", json::Value::number(1.0))});
  ASSERT_TRUE(none);
  EXPECT_EQ(none->body.find("stroke-dasharray"), std::string::npos);
  EXPECT_NE(none->caption.find("Line: where w.x + b = 0."), std::string::npos);
}

TEST(FigurePlane, PointCountsSquareLimitsAndLegendSize) {
  std::vector<ProcedureInput> decl{input("X", "matrix"), input("S", "matrix")};
  auto rows_text = [](int n) {
    std::string t;
    for (int i = 0; i < n; ++i) t += (i ? "; " : "") + std::to_string(i) + " " + std::to_string(i % 3);
    return t;
  };
  Rows total{row("total", json::Value::number(1.0))};
  EXPECT_FALSE(plane_of(decl, {{"X", InputValue::of_text(rows_text(2))}}, total));
  EXPECT_FALSE(plane_of(decl, {{"X", InputValue::of_text(rows_text(401))}}, total));
  EXPECT_TRUE(plane_of(decl, {{"X", InputValue::of_text(rows_text(3))}}, total));
  auto s20 = plane_of(decl, {{"X", InputValue::of_text(rows_text(3))}, {"S", InputValue::of_text(rows_text(20))}}, total);
  ASSERT_TRUE(s20);
  EXPECT_EQ(count_of(s20->body, "<rect class=\"qzp-k\""), 20u);
  EXPECT_NE(s20->caption.find(" Squares: S (20 points)."), std::string::npos);
  auto s21 = plane_of(decl, {{"X", InputValue::of_text(rows_text(3))}, {"S", InputValue::of_text(rows_text(21))}}, total);
  ASSERT_TRUE(s21);
  EXPECT_EQ(count_of(s21->body, "<rect class=\"qzp-k\""), 0u);
  // Five distinct labels are more than a legend holds: no colour without its key.
  auto five = plane_of(decl, {{"X", InputValue::of_text(rows_text(5))}},
                       {row("cls", js(R"(["a", "b", "c", "d", "e"])"))});
  ASSERT_TRUE(five);
  EXPECT_EQ(count_of(five->body, "<circle class=\"qzp-d\""), 5u);
  EXPECT_EQ(five->body.find("class=\"qzp-lt\""), std::string::npos);
  // An edges input leaves the plane to the network graph.
  std::vector<ProcedureInput> with_edges{input("X", "matrix"), input("g", "edges")};
  EXPECT_FALSE(plane_of(with_edges, {{"X", InputValue::of_text(rows_text(3))}, {"g", InputValue::of_text("A-B")}}, total));
}

// A list colours the points only when it is one of theirs: one entry per row, and its meaning speaks
// of the same things as the rows' ("each task" is not "precedence rows", however many of each); and
// only when it names categories: a list of numbers (scores, times) colours nothing.
TEST(FigurePlane, PointsColouredOnlyByAListOfTheirOwn) {
  auto coloured = [](std::string rows_meaning, std::string list_meaning, std::string vector_meaning = "",
                     std::string list = R"(["north", "north", "south", "south"])") {
    std::vector<ProcedureInput> decl{input("P", "matrix", rows_meaning), input("t", "vector", vector_meaning)};
    InputList in{{"P", InputValue::of_text("1 2; 1 3; 2 4; 3 5")}, {"t", InputValue::of_text("2, 3, 4, 3")}};
    Rows outs = list_meaning.empty() ? Rows{row("total", json::Value::number(1.0))}
                                     : Rows{row("assignment", js(list)), row("total", json::Value::number(1.0))};
    auto p = plane_of(decl, in, outs, [&](ModelPack& pack) {
      for (ProcedureOutput& o : pack.procedures[0].outputs)
        if (o.symbol == "assignment") o.meaning = list_meaning;
    });
    if (!p) return std::string("no figure");
    size_t at = p->caption.find(", coloured by ");
    return at == std::string::npos ? std::string("plain") : p->caption.substr(at + 14, p->caption.find('.', at) - at - 14);
  };
  const std::string precedence = "precedence rows [a, b]: task a must be done before task b";
  // The two line-balancing lists, of tasks, beside four precedence pairs.
  EXPECT_EQ(coloured(precedence, "station number of each task", "time of each task"), "plain");
  // The same things named in other words: "one row per site" and "in site order", "row = job".
  EXPECT_EQ(coloured("one row per site, one score per factor", "the weighted score of each site, in site order"),
            "assignment");
  EXPECT_EQ(coloured("matrix: row = job (in processing order)", "region of each job"), "assignment");
  // Numbers of the points' own colour nothing: the weighted scores of six sites, completion times.
  EXPECT_EQ(coloured("one row per site, one score per factor", "the weighted score of each site, in site order", "",
                     "[71.5, 75.25, 74.25, 76.5]"),
            "plain");
  EXPECT_EQ(coloured("matrix: row = job (in processing order)", "completion time of each job", "", "[14, 19, 24, 27]"),
            "plain");
  EXPECT_EQ(coloured("one row per year, one column per season", "seasonal index of each season"), "plain");
  // An input vector of numbers, the points' own or not, colours nothing either.
  EXPECT_EQ(coloured("one row per site", "", "demand of each site"), "plain");
  EXPECT_EQ(coloured("one row per site", "", "weight of each factor"), "plain");
  // A list that names none of its things beside rows that do not either: nothing tells them apart.
  EXPECT_EQ(coloured("", "", ""), "plain");
  EXPECT_EQ(coloured("one row per site", "cluster"), "plain");
}

std::optional<FigureParts> roots_of(Rows rows, std::vector<ProcedureOutput> meanings = {}) {
  FigureTestModel m = fixed_model({}, rows);
  for (size_t i = 0; i < meanings.size() && i < m.pack.procedures[0].outputs.size(); ++i)
    m.pack.procedures[0].outputs[i].meaning = meanings[i].meaning;
  auto st = start(m, {});
  return complex_roots_plot(st->s.budget, st->s.context, nullptr);
}

TEST(FigureComplexRoots, MarkersLabelsAndEqualScale) {
  Rows two{row("z1", js(R"({"re": 1, "im": 2})")), row("z2", js(R"({"re": 1, "im": -2})"))};
  auto p = roots_of(two);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->title, "The roots in the complex plane");
  EXPECT_EQ(p->caption, "Your inputs give z1 = 1 + 2i, z2 = 1 - 2i.");
  EXPECT_NE(p->body.find("<circle class=\"qzp-m\" cx=\"325.2\" cy=\"60.1\" r=\"6\"/>"
                         "<g class=\"qzp-h\"><text class=\"qzp-mt\" x=\"334.2\" y=\"52.1\">z1 = 1 + 2i</text></g>"),
            std::string::npos);
  EXPECT_NE(p->body.find("<circle class=\"qzp-m\" cx=\"325.2\" cy=\"261.9\" r=\"6\"/>"
                         "<g class=\"qzp-h\"><text class=\"qzp-mt\" x=\"334.2\" y=\"269.9\">z2 = 1 - 2i</text></g>"),
            std::string::npos);
  EXPECT_EQ(p->body.find("<path class=\"qzp-c"), std::string::npos);
  EXPECT_EQ(p->body.find("stroke-dasharray"), std::string::npos);
  PlaneFrame f = equal_scale_frame({1, 1, 0}, {2, -2, 0});
  EXPECT_NEAR(f.x.min, -3.545128205128205, 1e-12);
  EXPECT_NEAR(f.y.max, 2.32, 1e-12);

  // An output speaking of a radius adds the unit circle.
  Rows with_radius = two;
  with_radius.push_back(row("r", json::Value::number(2.2)));
  auto c = roots_of(with_radius, {output("z1"), output("z2"), output("r", "spectral radius")});
  ASSERT_TRUE(c);
  PlaneFrame fc = equal_scale_frame({1, 1, 0, -1, 1}, {2, -2, 0, -1, 1});
  EXPECT_NEAR(fc.x.min, -4.045128205128205, 1e-12);
  std::string circle = "<circle class=\"qzp-c4\" stroke-dasharray=\"5 4\" cx=\"" + fmt1(fc.x.pos(0)) + "\" cy=\"" +
                       fmt1(fc.y.pos(0)) + "\" r=\"" + fmt1(fc.x.pos(1) - fc.x.pos(0)) + "\"/>";
  EXPECT_NE(c->body.find(circle), std::string::npos);
  EXPECT_TRUE(c->caption.ends_with(" Dashed: the unit circle."));
}

TEST(FigureComplexRoots, OnlyObjectsCountAndAtMostFour) {
  Rows five;
  for (int i = 1; i <= 5; ++i) five.push_back(row("z" + std::to_string(i), js("{\"re\": " + std::to_string(i) + ", \"im\": 1}")));
  auto p = roots_of(five);
  ASSERT_TRUE(p);
  EXPECT_EQ(count_of(p->body, "r=\"6\""), 4u);
  EXPECT_EQ(p->caption.find("z5"), std::string::npos);
  // A root whose re is not a number has no marker; with none readable the sentence is empty.
  auto none = roots_of({row("z", js(R"({"re": null, "im": 1})"))});
  ASSERT_TRUE(none);
  EXPECT_EQ(none->caption, "Your inputs give .");
  EXPECT_EQ(none->body.find("qzp-m\""), std::string::npos);
  // A plain number is no complex output.
  EXPECT_FALSE(roots_of({row("z", json::Value::number(2.0))}));
}

TEST(FigureComplexRoots, TracesAlongASweptInput) {
  FigureTestModel m("t_roots", {input("k", "number")}, {output("z1"), output("z2")}, "z1");
  // Roots of s^2 + 2s + k: real for k <= 1, a conjugate pair beyond.
  m.compute = [](const InputList& in) -> std::optional<Rows> {
    double k = test::number_of(in, "k");
    double d = 1 - k;
    auto z = [](double re, double im) {
      return json::Value::object({{"re", json::Value::number(re)}, {"im", json::Value::number(im)}});
    };
    if (d >= 0) return Rows{row("z1", z(-1 + std::sqrt(d), 0)), row("z2", z(-1 - std::sqrt(d), 0))};
    return Rows{row("z1", z(-1, std::sqrt(-d))), row("z2", z(-1, -std::sqrt(-d)))};
  };
  SweepCandidate c;
  c.symbol = "k";
  c.label = "k";
  c.base = 2.0;
  auto planned = [&](uint64_t budget) {
    auto st = start(m, {{"k", InputValue::of_text("2.0")}}, budget + 1);
    EXPECT_EQ(solves_left(st->s.budget), budget);
    int before = m.solves;
    auto p = complex_roots_plot(st->s.budget, st->s.context, &c);
    EXPECT_TRUE(p);
    if (p) {
      EXPECT_EQ(p->title, "The roots in the complex plane as k varies");
      EXPECT_NE(p->caption.find(" The lines trace each root as k runs from 0.5 to 3.5 (the other inputs as entered)."),
                std::string::npos);
      // The pen follows each root; without samples there is no line.
      EXPECT_EQ(p->body.find("<path class=\"qzp-c2\"") != std::string::npos, budget > 0);
    }
    return m.solves - before;
  };
  EXPECT_EQ(planned(40), static_cast<int>(sweep_values(c, 12).size()));
  EXPECT_EQ(planned(200), static_cast<int>(sweep_values(c, 31).size()));
  // With no solve left two samples are planned and the budget refuses both.
  EXPECT_EQ(planned(0), 0);
}

}  // namespace
}  // namespace figures_plane_test
}  // namespace qz::fig
