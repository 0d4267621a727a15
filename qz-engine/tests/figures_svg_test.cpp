// The SVG pieces of figures: escaping, number forms, axes, legend, line plot, bar chart, heat map,
// truth tables, Karnaugh maps and the document wrapper.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "figure_test_model.h"
#include "figures/axes.h"
#include "figures/document.h"
#include "figures/plots.h"
#include "figures/svg_text.h"
#include "figures/text_boxes.h"
#include "lib/unicode.h"

namespace qz::fig {
namespace {

using test::count_of;

TEST(FigureSvgText, EscapingKeepsApostrophesAndEscapesOnce) {
  EXPECT_EQ(xml_escape("a<b & \"c\" 'd'"), "a&lt;b &amp; &quot;c&quot; 'd'");
  EXPECT_EQ(xml_escape("&lt;"), "&amp;lt;");
  EXPECT_EQ(xml_escape("Ünïcode →"), "Ünïcode →");
}

TEST(FigureSvgText, CharactersXmlForbidsBecomeReplacementCharacters) {
  // Controls other than tab, line feed and carriage return, U+FFFE/U+FFFF and stray bytes.
  EXPECT_EQ(xml_escape(std::string("a\x01" "b\x1f" "c", 5)), "a\xEF\xBF\xBD" "b\xEF\xBF\xBD" "c");
  EXPECT_EQ(xml_escape(std::string("a\0b", 3)), "a\xEF\xBF\xBD" "b");
  EXPECT_EQ(xml_escape("t\tn\nr\r"), "t\tn\nr\r");
  EXPECT_EQ(xml_escape("\xEF\xBF\xBE\xEF\xBF\xBF"), "\xEF\xBF\xBD\xEF\xBF\xBD");
  EXPECT_EQ(xml_escape("x\xC3(y"), "x\xEF\xBF\xBD(y");          // a broken sequence
  EXPECT_EQ(xml_escape("\xED\xA0\x80"), "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD");  // a surrogate
}

TEST(FigureSvgText, NumberForms) {
  struct Case { double x; const char* one; const char* plain; };
  for (const Case& c : std::vector<Case>{{96, "96.0", "96"}, {0.25, "0.2", "0.25"}, {160.95, "160.9", "160.95"},
                                         {0.0001, "0.0", "0.0001"}, {0.32 * 35, "11.2", "11.200000000000001"},
                                         {-0.04, "-0.0", "-0.04"}}) {
    EXPECT_EQ(fmt1(c.x), c.one) << c.x;
    EXPECT_EQ(fmt_plain(c.x), c.plain) << c.x;
  }
  std::string s;
  put2(s, 0.125);
  put0(s, 12.706);
  EXPECT_EQ(s, "0.1213");
}

// Expected texts from the decimal expansions by hand (Python's Decimal agrees): the fewest digits
// from 4 at which every two values read with their true difference to two significant digits and
// none that is not 1 reads 1.
TEST(FigureSvgText, DistinguishingDigits) {
  struct Case {
    std::vector<double> values;
    int digits;
  };
  const Case cases[] = {
      {{}, 4},
      {{1253.4841265, 1253.4294515}, 7},                      // 1253.484, 1253.429: 0.0547 apart
      {{1253.456789, 1253.4841265, 313.364, 2193.55}, 7},     // 1253.457, 1253.484
      {{1253.4841265, 1253.4841265, 1253.4841265}, 4},        // equal values read alike anyway
      {{1.2344999, 1.2345001}, 8},                            // 1.2344999, 1.2345001 (1.234, 1.235 read 0.001 apart)
      {{1.23449, 1.2345, 1.23451}, 6},                        // 1.2345 and 1.23451 meet at 5
      {{-5.00001, -5.00002, 7}, 6},
      {{1.8e5, 1.81e5, 1.8e5, 1.82e5}, 4},
      {{2.93e5, 2.930001e5}, 7},
      {{1.0, 1.0 + 1e-14}, 12},                               // beyond 12 digits: 12, reading alike
      {{NAN, INFINITY, 3.0, 3.00004}, 6},                     // what is not finite is passed over
      {{1e-300, 1.00001e-300}, 6},
  };
  for (const Case& c : cases) EXPECT_EQ(distinguishing_digits(c.values), c.digits) << ::testing::PrintToString(c.values);
  EXPECT_EQ(distinct_numbers({1253.4841265, 1253.4294515, 1253.4841265}),
            (std::vector<std::string>{"1253.484", "1253.429", "1253.484"}));
  EXPECT_EQ(distinct_numbers({2.93e5, 2.930001e5}), (std::vector<std::string>{"293000", "293000.1"}));
}

TEST(FigureTextBoxes, BoldNumberWidths) {
  // DejaVu Sans Bold advances at 13 px: digits 9.046, "." 4.938, "-" 5.396, "+" 10.89, "e" 8.817.
  EXPECT_NEAR(bold_number_width("1.68e+05", 13), (5 * 1425 + 778 + 1389 + 1716) * 13 / 2048.0, 1e-9);
  EXPECT_NEAR(bold_number_width("-0.5", 13), (850 + 2 * 1425 + 778) * 13 / 2048.0, 1e-9);
  EXPECT_NEAR(bold_number_width("x", 13), 1716 * 13 / 2048.0, 1e-9);
  EXPECT_EQ(bold_number_width("", 13), 0.0);
}

TEST(FigureAxes, Ticks) {
  auto ticks = [](double lo, double hi, bool log = false) { return axis_ticks(x_axis(lo, hi, log)); };
  EXPECT_EQ(ticks(0, 100), (std::vector<double>{0, 20, 40, 60, 80, 100}));
  std::vector<double> t = ticks(-0.7, 0.7);
  ASSERT_EQ(t.size(), 7u);
  EXPECT_EQ(t[3], 0.0);
  EXPECT_FALSE(std::signbit(t[3]));
  EXPECT_DOUBLE_EQ(t[0], -0.6);
  EXPECT_DOUBLE_EQ(ticks(-0.3, 0.3)[0], -0.2);
  EXPECT_EQ(ticks(0.3, 0.3), (std::vector<double>{0.3}));
  EXPECT_EQ(ticks(1, 1e6, true), (std::vector<double>{1, 100, 10000, 1000000}));
  EXPECT_EQ(ticks(1, 1e13, true), (std::vector<double>{1, 1e3, 1e6, 1e9, 1e12}));
  // Fewer than three powers of ten inside: 1, 2 and 5 times them, else 1 to 9 times them.
  EXPECT_EQ(ticks(2, 8, true), (std::vector<double>{2, 3, 4, 5, 6, 7, 8}));
}

TEST(FigureAxes, FrameTitlesAndNote) {
  std::string out;
  draw_axes(out, std::nullopt, std::nullopt, "", "", "");
  EXPECT_EQ(out, "<rect class=\"qzp-f\" x=\"96\" y=\"44\" width=\"408\" height=\"234\"/>");
  out.clear();
  std::string seventy(70, 'x');
  draw_axes(out, std::nullopt, std::nullopt, seventy, std::string(30, 'y'), "a < b");
  // A long x title of one word is cut in its middle to the axis's 408 px: 40 "x" of 1321 units and
  // "..." of 3 x 778 at 15 px (1321 x 2048 / 15 / 1000 = 9.7 px each) take 404 px.
  EXPECT_NE(out.find(">" + std::string(20, 'x') + "..." + std::string(20, 'x') + "</text>"), std::string::npos);
  // 30 "y" (1335 units each) take 293 px of the y title's 300.
  EXPECT_NE(out.find("rotate(-90)\" text-anchor=\"middle\">" + std::string(30, 'y') + "</text>"), std::string::npos);
  // A title with a unit is left whole for the axis to fit: the axis keeps the entry and unit after
  // whole words of the start.
  std::string titled = x_title_with_unit("Annual usage value of each item in the plan, entry 12", "USD");
  EXPECT_EQ(titled, "Annual usage value of each item in the plan, entry 12 (USD)");
  EXPECT_EQ(axis_title_within(titled, kXTitleRoom, false), "Annual usage value of each..., entry 12 (USD)");
  EXPECT_EQ(x_title_with_unit("Cost", "1"), "Cost");
  EXPECT_TRUE(out.ends_with("<text class=\"qzp-mt\" x=\"96\" y=\"20\">a &lt; b</text>"));
  out.clear();
  // A y tick at position 200.
  draw_axes(out, std::nullopt, Axis{0, 10, 278, 200, false}, "", "", "");
  EXPECT_NE(out.find("<line class=\"qzp-g\" x1=\"96\" y1=\"200.0\" x2=\"504\" y2=\"200.0\"/><text class=\"qzp-t\" "
                     "x=\"90\" y=\"205.0\" text-anchor=\"end\">10</text>"),
            std::string::npos)
      << out;
}

TEST(FigureAxes, LegendShowsTheLastFourRightmostLast) {
  std::string out;
  std::vector<LegendItem> items;
  for (const char* n : {"a", "b", "c", "d", "e", "f"}) items.push_back({n, "qzp-b"});
  draw_legend(out, items);
  EXPECT_EQ(count_of(out, "<rect"), 4u);
  EXPECT_LT(out.find(">f<"), out.find(">c<"));  // drawn from the last backwards
  EXPECT_EQ(out.find(">a<"), std::string::npos);
  EXPECT_TRUE(out.starts_with("<rect class=\"qzp-b\" x=\"473.7\" y=\"28\" width=\"12\" height=\"10\"/>"
                              "<text class=\"qzp-lt\" x=\"489.7\" y=\"37\">f</text>"));
  // Four long names are cut in their middles so that the row ends right of the y title (x 24).
  out.clear();
  draw_legend(out, {{"average_inventory[1]", "qzp-b"}, {"average_inventory[2]", "qzp-b2"},
                    {"average_inventory[3]", "qzp-b3"}, {"average_inventory[4]", "qzp-b4"}});
  EXPECT_NE(out.find(">aver...y[1]</text>"), std::string::npos) << out;
  EXPECT_NE(out.find("<rect class=\"qzp-b\" x=\"50.8\""), std::string::npos) << out;
  out.clear();
  draw_legend(out, {{"", "qzp-b"}, {"", "qzp-b2"}});
  EXPECT_EQ(out, "");
}

TEST(FigureLinePlot, PathLiftsThePenAtJumpsThroughZero) {
  Axis x = x_axis(0, 1), y = y_axis(-5, 5);
  EXPECT_EQ(path_data({{true, 0, 5}, {true, 1, -5}}, x, y), "M96.0,44.0 M504.0,278.0");
  EXPECT_EQ(path_data({{true, 0, 5}, {true, 1, 0}}, x, y), "M96.0,44.0 L504.0,161.0");
  EXPECT_EQ(path_data({{true, 0, 1}, {false, 0.5, 0}, {true, 1, 1}}, x, y), "M96.0,137.6 M504.0,137.6");
  EXPECT_EQ(path_data({{false, 0, 1}}, x, y), "");
}

TEST(FigureLinePlot, AxesRangesAndMarks) {
  auto series = [](std::vector<double> ys) {
    PlotSeries s{"q", {}};
    for (size_t i = 0; i < ys.size(); ++i) s.points.push_back({true, static_cast<double>(i), ys[i]});
    return s;
  };
  // Four decades: a logarithmic y axis from 1/1.3 to 10000 * 1.3, ticks at powers of ten.
  std::string out;
  line_plot(out, {series({1, 10, 100, 10000})}, {}, 0, 3, "x", "y", std::nullopt, "", "", false, false);
  EXPECT_NE(out.find(">1e+04</text>"), std::string::npos);
  EXPECT_NE(out.find("<clipPath id=\"CLIPID\">"), std::string::npos);
  EXPECT_EQ(count_of(out, "<circle class=\"qzp-d\""), 4u);  // fewer than 13 points: dots
  // 1..10 and one outlier 1000: the range is trimmed to [1, 18] before the 6 % margin.
  out.clear();
  line_plot(out, {series({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 1000})}, {}, 0, 10, "", "", std::nullopt, "", "", false, false);
  EXPECT_NE(out.find(">15</text>"), std::string::npos) << out;
  EXPECT_EQ(out.find(">20</text>"), std::string::npos);
  // No present value and no marker: axes with an x axis only, no clip group.
  out.clear();
  line_plot(out, {PlotSeries{"q", {{false, 1, 0}}}}, {}, 5, 5, "x", "", std::nullopt, "", "", false, false);
  EXPECT_EQ(out.find("clipPath"), std::string::npos);
  EXPECT_NE(out.find(">4.6</text>"), std::string::npos);  // [4.5, 5.5]
  EXPECT_EQ(out.find(">4.4</text>"), std::string::npos);
  // A marker label of 50 characters is cut in its middle to 40 (above a level curve, clear of it).
  out.clear();
  line_plot(out, {series({1, 1})}, {}, 0, 1, "", "", std::pair{0.5, 1.0}, std::string(50, 'm'), "", false, false);
  EXPECT_NE(out.find(">" + std::string(18, 'm') + "..." + std::string(19, 'm') + "</text>"), std::string::npos);
  EXPECT_NE(out.find("<circle class=\"qzp-m\" cx=\"300.0\""), std::string::npos);
  // A rising curve would run through the text above and right of the marker: it takes the nearest
  // clear place, above and left of the marker.
  out.clear();
  line_plot(out, {series({0, 10})}, {}, 0, 1, "", "", std::pair{0.5, 5.0}, "q = 5", "", false, false);
  EXPECT_NE(out.find("<text class=\"qzp-mt\" x=\"246.0\" y=\"155.0\" text-anchor=\"start\">q = 5</text>"),
            std::string::npos)
      << out;
  // A long "... at ..." label that no place keeps clear of the curve says what it marks only.
  out.clear();
  line_plot(out, {series({0, 10})}, {}, 0, 1, "", "", std::pair{0.5, 5.0}, "q = 5 at a long input name x = 0.5", "",
            false, false);
  EXPECT_NE(out.find("<text class=\"qzp-mt\" x=\"246.0\" y=\"155.0\" text-anchor=\"start\">q = 5</text>"),
            std::string::npos)
      << out;
  // A curve that winds through every place near the marker: no text is written (none in a far
  // corner, none across the curve); the marker stays.
  PlotSeries winding{"q", {}};
  for (int i = 0; i <= 400; ++i) {
    double x = i / 400.0;
    winding.points.push_back({true, x, x < 0.2 || x > 0.8 ? 5.0 : 5 + 4.5 * std::sin(60 * x)});
  }
  out.clear();
  line_plot(out, {winding}, {}, 0, 1, "", "", std::pair{0.5, 5 + 4.5 * std::sin(30.0)}, "q = 5", "", false, false);
  EXPECT_EQ(out.find("qzp-mt"), std::string::npos) << out;
  EXPECT_NE(out.find("<circle class=\"qzp-m\" cx=\"300.0\""), std::string::npos) << out;
  // A falling one leaves it where it was.
  out.clear();
  line_plot(out, {series({10, 0})}, {}, 0, 1, "", "", std::pair{0.5, 5.0}, "q = 5", "", false, false);
  EXPECT_NE(out.find("<text class=\"qzp-mt\" x=\"310.0\" y=\"151.0\" text-anchor=\"start\">q = 5</text>"),
            std::string::npos)
      << out;
}

TEST(FigureTextBoxes, SegmentsThroughABox) {
  TextBox b{10, 10, 20, 20};
  EXPECT_TRUE(b.crossed_by(0, 0, 30, 30));
  EXPECT_TRUE(b.crossed_by(15, 15, 15, 15));  // a point inside
  EXPECT_FALSE(b.crossed_by(0, 25, 30, 25));
  EXPECT_FALSE(b.crossed_by(0, 0, 9, 30));
  EXPECT_TRUE(b.crossed_by(15, 0, 15, 30));
  EXPECT_TRUE(text_box(100, 50, 2, 10, 9, 11, 4).inside(TextBox{0, 0, 100, 60}));
  EXPECT_FALSE(text_box(100, 50, 1, 10, 9, 11, 4).inside(TextBox{0, 0, 100, 60}));
}

TEST(FigureLinePlot, BandsFollowRunsOfEqualLabels) {
  std::string out;
  std::vector<BandSample> bands{{0, "A"}, {1, "A"}, {2, std::nullopt}, {3, "A"}};
  line_plot(out, {}, bands, 0, 3, "", "", std::nullopt, "", "", false, false);
  // x 0..3 maps 96..504 (136 per unit): the runs span 0 to 1.5 and 2.5 to 3.
  EXPECT_NE(out.find("<rect class=\"qzp-s\" x=\"96.0\" y=\"44\" width=\"204.0\" height=\"234\"/>"
                     "<rect class=\"qzp-s\" x=\"436.0\" y=\"44\" width=\"68.0\" height=\"234\"/>"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("<rect class=\"qzp-s\" x=\"104\" y=\"261.0\" width=\"12\" height=\"10\"/><g class=\"qzp-h\">"
                     "<text class=\"qzp-lt\" x=\"120\" y=\"270.0\">A</text></g>"),
            std::string::npos);
}

TEST(FigureBarChart, LayoutLabelsAndHighlights) {
  EXPECT_EQ(bar_chart({}, {BarSeries{"", {1.0}}}, {}, "", "", ""), "");
  EXPECT_EQ(bar_chart({"a"}, {BarSeries{"", {std::nullopt}}}, {}, "", "", ""), "");
  std::string out = bar_chart({"a", "b", "c"}, {BarSeries{"", {5.0, -2.0, 8.0}}}, {1}, "", "", "");
  // Range [-2.6, 8.6], slot 136, bar width 60 drawn 59 wide; the label of -2 goes below its bar.
  EXPECT_NE(out.find("<rect class=\"qzp-b4\" x=\"134.0\" y=\"119.2\" width=\"59.0\" height=\"104.5\"/>"), std::string::npos)
      << out;
  EXPECT_NE(out.find("<rect class=\"qzp-b\" x=\"270.0\" y=\"223.7\""), std::string::npos);
  EXPECT_NE(out.find("text-anchor=\"middle\">-2</text>"), std::string::npos);
  out = bar_chart({"a", "b"}, {BarSeries{"", {0.0, 0.0}}}, {}, "", "", "");
  EXPECT_EQ(count_of(out, "height=\"0.5\""), 2u);
  out = bar_chart({"a", "b"}, {BarSeries{"", {1.0, 50000.0}}}, {}, "", "", "");
  EXPECT_NE(out.find(">1e+04</text>"), std::string::npos);  // logarithmic ticks
  std::vector<std::string> twenty;
  for (int i = 0; i < 20; ++i) twenty.push_back("Alphabet");
  out = bar_chart(twenty, {BarSeries{"", std::vector<std::optional<double>>(20, 1.0)}}, {}, "", "", "");
  // Six characters need 51 px of the 20.4 px slots: every third name is written. The values' "1"
  // fits each slot: twenty labels.
  EXPECT_EQ(count_of(out, ">Alp...</text>"), 7u);
  EXPECT_EQ(count_of(out, "qzp-bt"), 20u);
  out = bar_chart({"a", "b", "c"}, {BarSeries{"s", {1.0, 2.0, 3.0}}, BarSeries{"t", {1.0, 2.0, 3.0}}}, {1}, "", "", "");
  EXPECT_EQ(count_of(out, "class=\"qzp-b2\""), 4u);  // three bars and the legend: no highlight
}

// The value labels of a bar chart as drawn: their texts and ink boxes (13 px bold, digits 10 px high).
std::vector<std::pair<std::string, TextBox>> value_label_boxes(const std::string& out) {
  std::vector<std::pair<std::string, TextBox>> labels;
  const std::string open = "<text class=\"qzp-bt\" x=\"";
  for (size_t at = out.find(open); at != std::string::npos; at = out.find(open, at + 1)) {
    double x = std::stod(out.substr(at + open.size()));
    size_t y_at = out.find(" y=\"", at) + 4;
    double y = std::stod(out.substr(y_at));
    size_t text_at = out.find('>', at) + 1;
    std::string text = out.substr(text_at, out.find('<', text_at) - text_at);
    labels.emplace_back(text, text_box(x, y, 1, 1, bold_number_width(text, 13), 10, 1));
  }
  return labels;
}

// The bars of a bar chart as drawn (a legend's 12 by 10 swatches left out).
std::vector<TextBox> bar_boxes(const std::string& out) {
  std::vector<TextBox> bars;
  const std::string open = "<rect class=\"qzp-b";
  for (size_t at = out.find(open); at != std::string::npos; at = out.find(open, at + 1)) {
    auto number = [&](const char* name) {
      return std::stod(out.substr(out.find(std::string(" ") + name + "=\"", at) + std::strlen(name) + 3));
    };
    const double x = number("x"), y = number("y"), w = number("width"), h = number("height");
    if (w == 12 && h == 10) continue;
    bars.push_back({x, y, x + w, y + h});
  }
  return bars;
}

TEST(FigureBarChart, ValueLabelsNeverMeet) {
  using Values = std::vector<std::optional<double>>;
  struct Case {
    const char* what;
    std::vector<BarSeries> series;
    size_t labels;
  };
  auto ten_sites = Values{180000, 181000, 180000, 182000, 185000, 188000, 186000, 185000, 190000, 190000};
  Values months{1.004, 1.121, 1.211, 1.267, 1.26, 1.159, 0.9982, 0.8718, 0.7894, 0.7015, 0.7527, 0.8645};
  Values sixty, wide;
  for (int i = 0; i < 60; ++i) sixty.push_back(0.75 + 0.01 * (i % 7));
  for (int i = 0; i < 24; ++i) wide.push_back(1.6e5 + 1e3 * i);
  const Case cases[] = {
      // Labels wider than their slots, over bars of nearly one height: three rows do not keep
      // them apart and off their neighbours' bars: none, rather than some.
      {"ten sites near the top", {{"", ten_sites}}, 0},
      {"twelve months", {{"", months}}, 0},
      {"a first bar beside the tick labels", {{"", {0.9967, 0.2}}}, 2},
      {"negative bars reaching the bottom", {{"", {-5, -4.99, 3, -4.98}}}, 4},
      // Labels side by side under tall negative bars: three rows would not do, and a bar's end
      // takes a label only when it holds it whole (one wider than its bar would cross its sides):
      // none, rather than some.
      {"many deep negative bars", {{"", {-1.001e5, -1.002e5, -1.003e5, -1.004e5, -1.005e5, -1.006e5, -1.007e5, -1.008e5, 10}}}, 0},
      {"two series under a legend", {{"r", {1.192e5, 8.937e4, 1.489e5}}, {"u", {2383, 1117, 4256}}}, 6},
      // No room for all: none, rather than some.
      {"sixty bars", {{"", sixty}}, 0},
      {"twenty-four wide values", {{"", wide}}, 0},
  };
  for (const Case& c : cases) {
    std::vector<std::string> names;
    for (size_t i = 0; i < c.series[0].values.size(); ++i) names.push_back("c" + std::to_string(i));
    const std::string out = bar_chart(names, c.series, {}, "", "Value", "");
    const auto labels = value_label_boxes(out);
    EXPECT_EQ(labels.size(), c.labels) << c.what;
    for (size_t i = 0; i < labels.size(); ++i) {
      const TextBox& b = labels[i].second;
      // Right of the plot's left edge (the tick labels end at x 90), within the canvas, and below
      // the legend where there is one.
      EXPECT_GT(b.x0, 96.0) << c.what << ": " << labels[i].first;
      EXPECT_LE(b.x1, 520.0) << c.what << ": " << labels[i].first;
      EXPECT_GE(b.y0, c.series.size() > 1 ? 44.0 : 26.0) << c.what << ": " << labels[i].first;
      EXPECT_LE(b.y1, 278.0) << c.what << ": " << labels[i].first;
      for (size_t j = i + 1; j < labels.size(); ++j) {
        const TextBox& o = labels[j].second;
        EXPECT_FALSE(TextBox({b.x0 - 2, b.y0, b.x1 + 2, b.y1}).overlaps(o))
            << c.what << ": " << labels[i].first << " and " << labels[j].first;
      }
      // Nor over a bar: outside every bar, or wholly inside its own.
      for (const TextBox& bar : bar_boxes(out))
        EXPECT_TRUE(!b.overlaps(bar) || b.inside(bar)) << c.what << ": " << labels[i].first << " over the bar from x "
                                                      << bar.x0 << " to " << bar.x1 << ", y " << bar.y0 << " to " << bar.y1;
    }
  }
  // Labels of values that differ read apart, with their true differences (0.027 and 0.027: at 7
  // digits 1253.457 and 1253.429 would read 0.028 apart).
  const std::string limits = bar_chart({"a", "b", "c"}, {{"", {1253.4841265, 1253.456789, 1253.4294515}}}, {}, "", "", "");
  EXPECT_NE(limits.find(">1253.4841</text>"), std::string::npos) << limits;
  EXPECT_NE(limits.find(">1253.4568</text>"), std::string::npos);
  EXPECT_NE(limits.find(">1253.4295</text>"), std::string::npos);
  // Names cut alike at six characters are cut where they differ.
  std::vector<std::string> nine{"xbar_ucl", "xbar_lcl", "center", "r_ucl", "r_lcl", "A2", "D3", "D4", "n"};
  const std::string named = bar_chart(nine, {{"", Values(9, 1.0)}}, {}, "", "", "");
  EXPECT_EQ(named.find(">xba...</text>"), std::string::npos) << named;
  EXPECT_NE(named.find(">xbar_ucl</text>"), std::string::npos) << named;
}

// A legend's swatch is its curve's own opaque colour: the dot class of the series, not a bar's
// translucent fill, which reads as another colour on either page.
TEST(FigureLinePlot, LegendSwatchesTakeTheCurvesColours) {
  auto series = [](std::string name, double k) {
    PlotSeries s{std::move(name), {}};
    for (int i = 0; i < 20; ++i) s.points.push_back({true, static_cast<double>(i), k * i});
    return s;
  };
  std::string out;
  line_plot(out, {series("a", 1), series("b", 2), series("c", 3), series("d", 4)}, {}, 0, 19, "", "", std::nullopt, "",
            "", false, false);
  for (const char* cls : {"qzp-d", "qzp-d2", "qzp-d3", "qzp-d4"})
    EXPECT_EQ(count_of(out, "<rect class=\"" + std::string(cls) + "\" x="), 1u) << cls;
  EXPECT_EQ(out.find("<rect class=\"qzp-b"), std::string::npos);
}

TEST(FigureHeatMap, CellsLabelsAndOpacity) {
  std::string out;
  heat_map(out, {{-4, 2}}, {"Alpha centauri"}, {"throughput_rate"}, "");
  EXPECT_NE(out.find("class=\"qzp-hn\""), std::string::npos);
  EXPECT_NE(out.find("fill-opacity=\"0.90\""), std::string::npos);
  EXPECT_NE(out.find("fill-opacity=\"0.51\""), std::string::npos);
  EXPECT_NE(out.find(">Alpha c...</text>"), std::string::npos);
  out.clear();
  std::vector<std::vector<double>> m(3, std::vector<double>(4, 0.0));
  m[1][1] = NAN;
  heat_map(out, m, {}, {}, "");
  EXPECT_NE(out.find("<rect class=\"qzp-hp\" x=\"167.0\" y=\"52.0\" width=\"69.0\" height=\"69.0\" fill-opacity=\"0.12\"/>"
                     "<text class=\"qzp-ht\" x=\"202.0\" y=\"91.9\" text-anchor=\"middle\" font-size=\"14\">0</text>"),
            std::string::npos)
      << out.substr(0, 400);
  EXPECT_NE(out.find("<rect class=\"qzp-f\" x=\"237.0\" y=\"122.0\" width=\"70.0\" height=\"70.0\"/>"), std::string::npos);
  out.clear();
  std::vector<std::vector<double>> big(20, std::vector<double>(20, 1.0));
  std::vector<std::string> labels(20, "wxyz");
  labels[0] = "xyz";
  heat_map(out, big, labels, labels, "");
  EXPECT_EQ(count_of(out, "qzp-ht"), 0u);
  EXPECT_NE(out.find("font-size=\"8\">xyz</text>"), std::string::npos);
  EXPECT_NE(out.find(">..z</text>"), std::string::npos);
  EXPECT_EQ(count_of(out, "text-anchor=\"end\""), 10u);  // rows 0, 2, 4, ...
  out.clear();
  heat_map(out, std::vector<std::vector<double>>(12, std::vector<double>(12, 1.0)), {}, {}, "");
  EXPECT_EQ(count_of(out, "qzp-ht"), 144u);
  // A value too long for its cell is left out rather than run into its neighbours.
  out.clear();
  heat_map(out, std::vector<std::vector<double>>(12, std::vector<double>(12, 1e300)), {}, {}, "");
  EXPECT_EQ(count_of(out, "qzp-ht"), 0u);
  out.clear();
  heat_map(out, {{1e300, 1}}, {}, {}, "");
  EXPECT_EQ(count_of(out, "qzp-ht"), 2u);
}

TEST(FigureTruthDrawing, TableAndKarnaughGeometry) {
  std::string out;
  truth_table_svg(out, {"a"}, {TruthColumn{"out", {0.0, 5.0}}}, true, 1, "");
  // One variable, one column: h 24, a 144 by 72 table at (188, 148), font 14.
  EXPECT_TRUE(out.starts_with("<text class=\"qzp-bt\" x=\"224.0\" y=\"165.3\" text-anchor=\"middle\" font-size=\"14\">a</text>"))
      << out.substr(0, 200);
  EXPECT_NE(out.find("<rect class=\"qzp-b4\""), std::string::npos);
  EXPECT_NE(out.find("<rect class=\"qzp-k\" x=\"186.0\" y=\"196.0\" width=\"148.0\" height=\"24.0\"/>"), std::string::npos);
  out.clear();
  truth_table_svg(out, {"a", "b", "c", "d"}, {TruthColumn{"o", {}}}, false, 0, "");
  EXPECT_NE(out.find("font-size=\"13\""), std::string::npos);
  EXPECT_EQ(count_of(out, ">-</text>"), 16u);
  EXPECT_EQ(bit_digits(5, 3), "101");
  EXPECT_EQ(bit_digits(5, 0), "");
  out.clear();
  karnaugh_svg(out, {"a", "b", "c", "d", "e"}, {1.0}, true, 7, "");
  for (const char* h : {">000<", ">001<", ">011<", ">010<", ">110<", ">111<", ">101<", ">100<", ">00<", ">01<", ">11<", ">10<"})
    EXPECT_NE(out.find(h), std::string::npos) << h;
  EXPECT_NE(out.find("<text class=\"qzp-l\" x=\"310.0\" y=\"48\" text-anchor=\"middle\">c d e</text>"), std::string::npos);
  EXPECT_EQ(count_of(out, "class=\"qzp-f\""), 31u);
  EXPECT_EQ(count_of(out, "class=\"qzp-k\""), 1u);
}

TEST(FigureDocument, StyleSheet) {
  EXPECT_EQ(kStyleSheet.size(), 1310u);
  EXPECT_EQ(count_of(kStyleSheet, "}"), 31u);
  // The group of texts over the plot draws them with a halo of the light page's white, which the
  // dark theme replaces; no other rule uses that white.
  EXPECT_NE(kStyleSheet.find(".qzp-h{paint-order:stroke;stroke:#ffffff;stroke-width:3px;stroke-linejoin:bevel}"),
            std::string::npos);
  EXPECT_EQ(count_of(kStyleSheet, "#ffffff"), 1u);
  // The text colours the dark theme replaces, each only where text uses it.
  EXPECT_EQ(count_of(kStyleSheet, "#6e6b7a"), 1u);
  EXPECT_EQ(count_of(kStyleSheet, "#5c5968"), 2u);
  EXPECT_EQ(count_of(kStyleSheet, "#34313d"), 1u);
  EXPECT_EQ(count_of(kStyleSheet, "#15141b"), 1u);
  EXPECT_EQ(count_of(kStyleSheet, "#0a6141"), 2u);
  EXPECT_EQ(count_of(kStyleSheet, "#8a8794"), 8u);
}

TEST(FigureDocument, IdentifiersEscapingAndTheFourFigureLimit) {
  std::vector<Figure> figures;
  std::string slug = key_slug("ie_reorder_point");
  std::string body = std::string(kClipOpen) + "<path d=\"M1,1\"/></g><text>CLIPID url(#CLIPID)</text>";
  svg_document(" Your inputs: a = 1.", slug, figures, FigureParts{"<T & \"q\" 'a'>", body, "Cap."});
  ASSERT_EQ(figures.size(), 1u);
  const Figure& f = figures[0];
  EXPECT_EQ(f.slug, "ie-reorder-point-live-1");
  EXPECT_EQ(f.title, "<T & \"q\" 'a'>");
  EXPECT_EQ(f.caption, "Cap. Your inputs: a = 1.");
  EXPECT_TRUE(f.svg.starts_with("<svg class=\"qzp\" viewBox=\"0 0 520 340\" role=\"img\" "
                                "aria-labelledby=\"qzr-ie-reorder-point-1-t\" aria-describedby=\"qzr-ie-reorder-point-1-d\" "
                                "xmlns=\"http://www.w3.org/2000/svg\" font-family=\"system-ui, sans-serif\" font-size=\"12\" "
                                "width=\"520\" height=\"340\"><style>"));
  EXPECT_NE(f.svg.find("<title id=\"qzr-ie-reorder-point-1-t\">&lt;T &amp; &quot;q&quot; 'a'&gt;</title>"
                       "<desc id=\"qzr-ie-reorder-point-1-d\">Cap. Your inputs: a = 1.</desc>"),
            std::string::npos);
  // The clip markup gets the figure's clip id; the same word in text stays.
  EXPECT_NE(f.svg.find("<clipPath id=\"qzr-ie-reorder-point-1-k\">"), std::string::npos);
  EXPECT_NE(f.svg.find("clip-path=\"url(#qzr-ie-reorder-point-1-k)\""), std::string::npos);
  EXPECT_NE(f.svg.find("<text>CLIPID url(#CLIPID)</text></svg>"), std::string::npos);
  svg_document("", slug, figures, std::nullopt);
  EXPECT_EQ(figures.size(), 1u);
  for (int i = 0; i < 4; ++i) svg_document("", slug, figures, FigureParts{"t", "", "c"});
  ASSERT_EQ(figures.size(), 4u);
  EXPECT_EQ(figures[3].slug, "ie-reorder-point-live-4");
  EXPECT_NE(figures[1].svg.find("<desc id=\"qzr-ie-reorder-point-2-d\">c</desc></svg>"), std::string::npos);
}

}  // namespace
}  // namespace qz::fig
