// What every number, colour, label and title of a figure says, held against the answer: over the
// worked examples and realistic requests of limits close together, reliabilities near 1, long
// series near a large level, points with a list per point, and the inputs of Little's law.
//  - Every two named numbers of one figure (headline, caption, marker) print with their true
//    difference to two significant digits; a value that is not 1 (or 0) never prints as 1 (or 0).
//  - The marker's number, and any number of the headline among the y ticks, reads its true
//    difference from every tick of the y axis: it never reads like a tick its value is off.
//  - An axis with two grid lines or more carries two labels or more.
//  - A colour means a named category with a key: points of several colours have a legend swatch of
//    each colour.
//  - A bar's value label stands over its own bar and reads that bar's height.
//  - A sweep's title names the quantity drawn (its y title, or the output's own name), and what is
//    drawn is computed, not one of the inputs the user gave.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "compute/svg_rewrite.h"
#include "data/model_index.h"
#include "drawn_figure.h"
#include "figure_budgets.h"
#include "figure_sweeps.h"
#include "figure_truth.h"
#include "figures/entries.h"
#include "json/json.h"
#include "lib/model.h"
#include "num/float_text.h"

namespace vornik {
namespace figure_numbers_test {
namespace {

using figure_truth::ShownNumber;

struct Request {
  std::string key, variant, text;
};

// A text element: its class, anchor point and content.
struct SvgText {
  std::string cls, content;
  double x = 0, y = 0;
};

std::vector<SvgText> svg_texts(const std::string& svg) {
  static const std::regex text(R"re(<text class="([^"]*)" x="([-0-9.]+)" y="([-0-9.]+)"[^>]*>([^<]*)</text>)re");
  std::vector<SvgText> out;
  qz::testing::each_match_starting(svg, "<text class=\"", text, [&](const std::smatch& m) {
    out.push_back({m[1], qz::testing::svg_unescape(m[4]), std::stod(m[2]), std::stod(m[3])});
  });
  return out;
}

double attribute_number(const std::string& tag, const std::string& name) {
  const size_t at = tag.find(" " + name + "=\"");
  return at == std::string::npos ? NAN : std::strtod(tag.c_str() + at + name.size() + 3, nullptr);
}
std::string attribute_text(const std::string& tag, const std::string& name) {
  const size_t at = tag.find(" " + name + "=\"");
  if (at == std::string::npos) return "";
  const size_t from = at + name.size() + 3;
  return tag.substr(from, tag.find('"', from) - from);
}

// The opening tags of one kind of element ("circle", "rect"), scanned by hand.
std::vector<std::string> tags(const std::string& svg, const std::string& kind) {
  std::vector<std::string> out;
  const std::string open = "<" + kind + " ";
  for (size_t at = svg.find(open); at != std::string::npos; at = svg.find(open, at + 1))
    out.push_back(svg.substr(at, svg.find('>', at) - at));
  return out;
}

// Every two named numbers of the figure's headline, marker and caption.
std::vector<std::string> pair_faults(const std::vector<ShownNumber>& numbers) {
  std::vector<std::string> faults;
  for (size_t i = 0; i < numbers.size(); ++i) {
    const ShownNumber& a = numbers[i];
    if ((std::fabs(a.read()) == 1 || a.read() == 0) && a.value != a.read())
      faults.push_back("a value that is not " + a.shown + " reads " + a.shown + ": " + a.name + " = " +
                       qz::format_sig_digits(a.value, 12));
    for (size_t j = i + 1; j < numbers.size(); ++j) {
      const ShownNumber& b = numbers[j];
      if (!figure_truth::reads_true_difference(a.value, a.read(), b.value, b.read()))
        faults.push_back("numbers that contradict each other: " + a.name + " = " + a.shown + " and " + b.name + " = " +
                         b.shown + " (" + qz::format_sig_digits(a.value, 12) + " and " +
                         qz::format_sig_digits(b.value, 12) + ")");
    }
  }
  return faults;
}

// The marker's number (or another number of the figure: `what`) against the labels of the y axis
// it is drawn on.
std::vector<std::string> marker_tick_faults(const std::vector<ShownNumber>& marker, const qz::testing::DrawnFigure& f,
                                            const std::string& what = "the marker reads like a tick its dot is off") {
  std::vector<std::string> faults;
  if (marker.empty()) return faults;
  const ShownNumber& m = marker.front();  // the output drawn, before " at "
  for (const qz::testing::DrawnTick* t : f.y.labelled()) {
    const double tick = std::strtod(t->label.c_str(), nullptr);
    if (!figure_truth::reads_true_difference(m.value, m.read(), tick, tick))
      faults.push_back(what + ": " + m.name + " = " + m.shown + " (" + qz::format_sig_digits(m.value, 12) +
                       ") beside the tick " + t->label);
  }
  return faults;
}

std::vector<std::string> axis_label_faults(const qz::testing::DrawnFigure& f) {
  std::vector<std::string> faults;
  for (const auto* axis : {&f.x, &f.y})
    if (axis->ticks.size() >= 2 && axis->labelled().size() < 2)
      faults.push_back(std::string(axis == &f.x ? "x" : "y") + " axis with " + std::to_string(axis->labelled().size()) +
                       " label(s) on " + std::to_string(axis->ticks.size()) + " grid lines (\"" + axis->title + "\")" +
                       (axis->labelled().empty() ? "" : ": " + axis->labelled().front()->label));
  return faults;
}

// The fill the style sheet gives a class ("qzp-d2" -> "#18a874"), empty for none.
std::string class_fill(const std::string& svg, const std::string& cls) {
  const size_t at = svg.find("." + cls + "{fill:");
  return at == std::string::npos ? "" : svg.substr(at + cls.size() + 7, 7);
}

// Points (circles) of more than one colour class need a legend swatch of each class, and each
// class a colour of its own in both themes: a key names what the eye can tell apart.
std::vector<std::string> colour_faults(const std::string& svg) {
  std::set<std::string> coloured, keyed;
  for (const std::string& c : tags(svg, "circle")) {
    const std::string cls = attribute_text(c, "class");
    if (cls.starts_with("qzp-d")) coloured.insert(cls);
  }
  for (const std::string& r : tags(svg, "rect"))
    if (attribute_number(r, "y") == 28 && attribute_number(r, "height") == 10) keyed.insert(attribute_text(r, "class"));
  std::vector<std::string> faults;
  if (coloured.size() < 2) return faults;
  for (const std::string& cls : coloured)
    if (!keyed.count(cls)) faults.push_back("points coloured " + cls + " without a key");
  for (const std::string& themed : {svg, recolour_dark(svg)}) {
    std::set<std::string> fills;
    for (const std::string& cls : coloured) fills.insert(class_fill(themed, cls));
    if (fills.size() < coloured.size())
      faults.push_back(std::string("categories that share a colour in the ") + (themed == svg ? "light" : "dark") + " theme");
  }
  return faults;
}

// Each value label over bars stands nearer its own bar than any other and reads its height on the
// y axis; no bar has two.
std::vector<std::string> bar_label_faults(const std::string& svg, const qz::testing::DrawnFigure& f) {
  struct Bar {
    double x0, x1, top, bottom;
  };
  std::vector<Bar> bars;
  for (const std::string& r : tags(svg, "rect"))
    if (attribute_text(r, "class").starts_with("qzp-b") && attribute_number(r, "y") != 28) {
      const double x = attribute_number(r, "x"), y = attribute_number(r, "y");
      bars.push_back({x, x + attribute_number(r, "width"), y, y + attribute_number(r, "height")});
    }
  std::vector<std::string> faults;
  std::vector<size_t> labels_over(bars.size(), 0);
  for (const SvgText& t : svg_texts(svg)) {
    char* end = nullptr;
    const double value = std::strtod(t.content.c_str(), &end);
    if (t.cls != "qzp-bt" || end == t.content.c_str() || *end != '\0') continue;  // a number alone
    std::optional<double> px = f.y.pixel_of(value);
    // The bar nearest the label's middle (of those as near, one whose end, top or bottom below
    // zero, is the value): the label names it.
    double nearest = INFINITY;
    for (const Bar& b : bars) nearest = std::min(nearest, std::fabs(t.x - (b.x0 + b.x1) / 2));
    auto own = std::find_if(bars.begin(), bars.end(), [&](const Bar& b) {
      return std::fabs(t.x - (b.x0 + b.x1) / 2) <= nearest + 0.5 &&
             (!px || std::min(std::fabs(b.top - *px), std::fabs(b.bottom - *px)) <= 1.5);
    });
    if (own == bars.end()) faults.push_back("a value label over no bar of its value: \"" + t.content + "\" at x " + std::to_string(t.x));
    else if (++labels_over[own - bars.begin()] == 2)
      faults.push_back("two value labels over one bar: \"" + t.content + "\" at x " + std::to_string(t.x));
  }
  return faults;
}

// A sweep ("... as ... varies") names what its y axis draws, and draws what was computed.
std::vector<std::string> title_faults(const std::string& title, const std::string& y_title,
                                      const std::vector<ShownNumber>& marker, const std::string& request) {
  std::vector<std::string> faults;
  const size_t as = title.find(" as ");
  if (as == std::string::npos || !title.ends_with(" varies") || y_title.empty()) return faults;
  const std::string subject = title.substr(0, as);
  std::string drawn = y_title;
  if (drawn.ends_with(" (log scale)")) drawn.resize(drawn.size() - 12);
  // A unit in brackets goes; a bracket of a formula (an operator between spaces) stays.
  static const std::regex operator_word(R"( [-+*/^=<>] )");
  if (size_t unit = drawn.rfind(" ("); unit != std::string::npos && drawn.ends_with(")") &&
                                        !std::regex_search(drawn.substr(unit), operator_word))
    drawn.resize(unit);
  const std::string name = marker.empty() ? "" : marker.front().name;
  // A y title cut short, or the output's symbol in place of its long meaning, is not compared.
  const bool comparable = drawn.find("...") == std::string::npos && drawn != name;
  auto same = [](std::string a, std::string b) {
    for (std::string* s : {&a, &b})
      for (char& c : *s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return a == b;
  };
  if (comparable && !same(subject, drawn) && !same(subject, y_title) && !same(subject, name))
    faults.push_back("the title names \"" + subject + "\", the figure draws \"" + y_title + "\"");
  if (!name.empty())
    if (auto req = qz::json::parse(request); !req.is_err())
      if (const qz::json::Value* in = req.value().find("inputs"); in && in->find(name) && in->find(name)->is_string() &&
                                                                  in->find(name)->text().find_first_of(",[ ") == std::string::npos)
        faults.push_back("the figure draws " + name + ", an input you gave, not what the answer computed");
  return faults;
}

// Everything above for one figure.
std::vector<std::string> figure_faults(const qz::json::Value& figure, const std::map<std::string, double>& values,
                                       const std::string& request) {
  const std::string svg = figure.find("svg")->text();
  const qz::testing::DrawnFigure drawn = qz::testing::read_drawn_figure(svg);
  std::vector<ShownNumber> all, marker, headline;
  for (const SvgText& t : svg_texts(svg))
    if (t.cls == "qzp-mt") {
      std::vector<ShownNumber> found = figure_truth::shown_numbers(t.content, values);
      (t.y != 20 ? marker : headline) = found;
      all.insert(all.end(), found.begin(), found.end());
    }
  for (const ShownNumber& n : figure_truth::shown_numbers(figure.find("caption")->text(), values)) all.push_back(n);
  std::vector<std::string> faults;
  auto add = [&](std::vector<std::string> more) { faults.insert(faults.end(), more.begin(), more.end()); };
  add(pair_faults(all));
  add(marker_tick_faults(marker, drawn));
  // The headline's number of the quantity drawn reads against the ticks as the marker does; so
  // does any headline number that lies among the y ticks (a bar's quantity, say).
  std::vector<double> ticks;
  for (const qz::testing::DrawnTick* t : drawn.y.labelled()) ticks.push_back(std::strtod(t->label.c_str(), nullptr));
  const bool ranged = ticks.size() >= 2 && !drawn.y.log_title;
  const double lowest = ranged ? *std::min_element(ticks.begin(), ticks.end()) : 0;
  const double highest = ranged ? *std::max_element(ticks.begin(), ticks.end()) : 0;
  for (const ShownNumber& h : headline)
    if ((!marker.empty() && h.name == marker.front().name) || (ranged && h.value >= lowest && h.value <= highest))
      add(marker_tick_faults({h}, drawn, "the headline reads like a tick its value is off"));
  add(axis_label_faults(drawn));
  add(colour_faults(svg));
  add(bar_label_faults(svg, drawn));
  // Where no marker text is written (no place beside the marker is clear of the curves), the
  // caption's "Marked: your ... gives {name} = {value}." names what is marked.
  std::vector<ShownNumber> marked = marker;
  const std::string caption = figure.find("caption")->text();
  if (const size_t at = caption.find(" Marked: your "); marked.empty() && at != std::string::npos)
    if (const size_t gives = caption.find(" gives ", at); gives != std::string::npos)
      marked = figure_truth::shown_numbers(caption.substr(gives, caption.find(". ", gives) - gives), values);
  add(title_faults(figure.find("title")->text(), drawn.y.title, marked, request));
  return faults;
}

// The worked examples, and realistic requests that once drew contradicting numbers, unkeyed colours,
// misplaced labels and titles, or an input in place of the answer.
std::vector<Request> requests() {
  std::vector<Request> out;
  for (const IndexModel& m : load_index())
    for (const IndexTopic& topic : m.topics)
      for (const IndexCapability& cap : topic.caps)
        if (auto r = figure_truth::example_with(cap.key, {})) {
          out.push_back({cap.key, "worked example", *r});
          // Every single number input moved to a high level with a small fraction (1253.45 for 1):
          // values of a figure close together relative to their size.
          qz::json::Value request = qz::json::parse(*r).value();
          qz::json::Value* in = request.find("inputs");
          bool any = false;
          for (auto& [name, v] : in->members()) {
            if (!v.is_string()) continue;
            char* end = nullptr;
            const double d = std::strtod(v.text().c_str(), &end);
            if (end == v.text().c_str() || *end != '\0' || !(d > 1)) continue;
            v = qz::json::Value::string(qz::format_sig_digits(d * 1000 + 0.45, 12));
            any = true;
          }
          if (any) out.push_back({cap.key, "high level", qz::json::write(request)});
          // Every fraction input moved a thousand times nearer 1 (0.9995 for 0.5): reliabilities,
          // service levels and probabilities whose complements are tiny.
          request = qz::json::parse(*r).value();
          in = request.find("inputs");
          any = false;
          for (auto& [name, v] : in->members()) {
            if (!v.is_string()) continue;
            char* end = nullptr;
            const double d = std::strtod(v.text().c_str(), &end);
            if (end == v.text().c_str() || *end != '\0' || !(d > 0 && d < 1)) continue;
            v = qz::json::Value::string(qz::format_sig_digits(1 - (1 - d) / 1000, 12));
            any = true;
          }
          if (any) out.push_back({cap.key, "near 1", qz::json::write(request)});
        }
  // Four years of weekly demand rising near 270 to 290, and 20 values near 123,500.
  const std::string near_280 =
      "254.7, 252.6, 258.9, 254.6, 253.3, 260.5, 271.4, 269.5, 269.3, 258.9, 265.7, 261.0, 259.5, 258.6, 261.3, "
      "276.0, 274.6, 274.6, 275.0, 263.4, 266.2, 273.0, 275.6, 278.6, 279.6, 264.2, 275.1, 276.9, 274.1, 268.1, "
      "274.5, 267.3, 284.7, 283.8, 278.0, 273.5, 286.2, 279.9, 286.6, 286.5, 280.2, 278.8, 283.0, 280.1, 275.2, "
      "278.6, 289.3, 274.4";
  const std::string near_123500 =
      "123147, 123573, 123741, 123387, 123631, 123647, 123763, 123582, 123817, 123451, 123248, 123789, 123300, "
      "123168, 123522, 123307, 123750, 123747, 123551, 123382";
  const std::string six_sites = "[[70, 60], [85, 80], [75, 70], [60, 90], [80, 65], [90, 75]]";
  const std::string eight_jobs = "[[5, 3], [2, 7], [4, 2], [6, 4], [3, 6], [7, 5], [4, 4], [5, 2]]";
  struct Variant {
    std::string key;
    std::vector<std::pair<std::string, std::string>> inputs;
    std::vector<std::string> dropped;
  };
  const std::vector<Variant> variants = {
      {"ie_xbar_r_limits", {{"grand_mean", "1253.45"}, {"mean_range", "0.12"}, {"subgroup_size", "4"}}, {}},
      {"ie_xbar_r_limits", {{"grand_mean", "74.001"}, {"mean_range", "0.004"}, {"subgroup_size", "5"}}, {}},
      {"ie_ewma_limits", {{"target", "1000"}, {"sigma", "0.05"}}, {}},
      {"ie_ewma_limits", {{"target", "50"}, {"sigma", "0.002"}, {"smoothing", "0.2"}}, {}},
      {"ie_parallel_reliability", {{"reliabilities", "0.99, 0.98, 0.97"}}, {}},
      {"ie_parallel_reliability", {{"reliabilities", "0.999, 0.995"}}, {}},
      {"ie_k_out_of_n_reliability", {{"component_reliability", "0.995"}, {"k", "2"}, {"n", "4"}}, {}},
      {"ie_k_out_of_n_reliability", {{"component_reliability", "0.9999"}, {"k", "3"}, {"n", "5"}}, {}},
      {"ie_exponential_reliability", {{"failure_rate", "1e-9"}, {"time", "87600"}}, {}},
      {"ie_exponential_reliability", {{"failure_rate", "2e-6"}, {"time", "8760"}}, {}},
      {"ie_exponential_smoothing", {{"data", near_280}, {"alpha", "0.3"}}, {"initial_forecast"}},
      {"ie_exponential_smoothing", {{"data", near_123500}, {"alpha", "0.2"}}, {"initial_forecast"}},
      {"ie_littles_law", {{"number_in_system", "42"}, {"time_in_system", "3.5"}}, {"arrival_rate"}},
      {"ie_littles_law", {{"arrival_rate", "12"}, {"number_in_system", "6"}}, {"time_in_system"}},
      {"ie_factor_rating", {{"weights", "[0.6, 0.4]"}, {"scores", six_sites}}, {}},
      {"ie_flow_shop_makespan", {{"times", eight_jobs}}, {}},
  };
  for (const Variant& v : variants) {
    std::optional<std::string> r = figure_truth::example_with(v.key, v.inputs, v.dropped);
    if (!r) {
      ADD_FAILURE() << "no capability " << v.key;
      continue;
    }
    out.push_back({v.key, "realistic", *r});
  }
  return out;
}

// The checks find each kind of fault in figures made to have them.
TEST(FigureNumbers, FindsEachKindOfFault) {
  const std::map<std::string, double> values{{"xbar_ucl", 1253.53748}, {"xbar_lcl", 1253.36252}, {"reliability", 0.999994}};
  EXPECT_EQ(pair_faults(figure_truth::shown_numbers("xbar_ucl = 1254;  xbar_lcl = 1253", values)).size(), 1u);
  EXPECT_EQ(pair_faults(figure_truth::shown_numbers("xbar_ucl = 1253.537;  xbar_lcl = 1253.363", values)).size(), 0u);
  EXPECT_EQ(pair_faults(figure_truth::shown_numbers("reliability = 1", values)).size(), 1u);
  qz::testing::DrawnFigure f;
  f.y.ticks = {{278, "0.99984"}, {44, "0.99998"}, {161, "0.9999"}};
  // 0.9999 reads 0.0001 from the tick 0.9999 (truly 0.0000124) and 0.00006 from 0.99984 (0.0000712).
  EXPECT_EQ(marker_tick_faults({{"reliability", "0.9999", 0.99991241}}, f).size(), 3u);
  EXPECT_EQ(marker_tick_faults({{"reliability", "0.9999124", 0.99991241}}, f).size(), 0u);
  f.y.ticks = {{278, ""}, {161, "270"}, {44, ""}};
  EXPECT_EQ(axis_label_faults(f).size(), 1u);
  const std::string sheet = "<style>.qzp-d{fill:#e0306f}.qzp-d2{fill:#18a874}.qzp-d9{fill:#e0306f}</style>";
  const std::string unkeyed = sheet + "<circle class=\"qzp-d\" cx=\"1\" cy=\"1\" r=\"5\"/><circle class=\"qzp-d2\" cx=\"2\" cy=\"1\" r=\"5\"/>";
  const std::string keys = "<rect class=\"qzp-d\" x=\"400\" y=\"28\" width=\"12\" height=\"10\"/>"
                           "<rect class=\"qzp-d2\" x=\"300\" y=\"28\" width=\"12\" height=\"10\"/>";
  EXPECT_EQ(colour_faults(unkeyed).size(), 2u);
  EXPECT_EQ(colour_faults(unkeyed + keys).size(), 0u) << ::testing::PrintToString(colour_faults(unkeyed + keys));
  // Two keyed classes of one colour tell nothing apart.
  std::string alike = unkeyed + keys + "<circle class=\"qzp-d9\" cx=\"3\" cy=\"1\" r=\"5\"/>"
                                      "<rect class=\"qzp-d9\" x=\"200\" y=\"28\" width=\"12\" height=\"10\"/>";
  EXPECT_EQ(colour_faults(alike).size(), 2u) << ::testing::PrintToString(colour_faults(alike));
  f.y.ticks = {{278, "0"}, {44, "100"}};
  const std::string bars = "<rect class=\"qzp-b\" x=\"100\" y=\"161\" width=\"20\" height=\"117\"/>"
                           "<rect class=\"qzp-b\" x=\"130\" y=\"44\" width=\"20\" height=\"234\"/>";
  EXPECT_EQ(bar_label_faults(bars + "<text class=\"qzp-bt\" x=\"140\" y=\"159\">50</text>", f).size(), 1u);
  EXPECT_EQ(bar_label_faults(bars + "<text class=\"qzp-bt\" x=\"110\" y=\"159\">50</text>", f).size(), 0u);
  const std::string request = R"({"key": "k", "inputs": {"number_in_system": "42"}})";
  EXPECT_EQ(title_faults("Sum w_i as x varies", "Sum w_i (|x - x_i| + |y - y_i|)", {{"total", "47", 47}}, request).size(), 1u);
  EXPECT_EQ(title_faults("Total as x varies", "Sum w_i (|x - x_i| + |y - y_i|)", {{"total", "47", 47}}, request).size(), 0u);
  EXPECT_EQ(title_faults("L = lambda W as L varies", "L = lambda W", {{"number_in_system", "42", 42}}, request).size(), 1u);
}

TEST(FigureNumbers, EveryNumberColourLabelAndTitleTellsTheTruth) {
  size_t figures = 0, failing = 0;
  std::map<std::string, size_t> by_rule;
  for (const Request& r : requests()) {
    const LaidOutRequest& laid = laid_out(r.text);
    const std::map<std::string, double> values = figure_truth::named_values(r.text, laid.answer);
    auto list = qz::json::parse(laid.figures);
    ASSERT_TRUE(!list.is_err() && list.value().is_array()) << r.key << " (" << r.variant << ")";
    for (const qz::json::Value& f : list.value().items()) {
      ++figures;
      const std::vector<std::string> faults = figure_faults(f, values, r.text);
      failing += !faults.empty();
      for (const std::string& fault : faults) {
        ++by_rule[fault.substr(0, fault.find_first_of(":(0123456789\""))];
        ADD_FAILURE() << r.key << " / " << f.find("slug")->text() << " (" << r.variant << "): " << fault;
      }
    }
  }
  std::printf("%zu figures checked, %zu with faults\n", figures, failing);
  for (const auto& [rule, n] : by_rule) std::printf("  %s: %zu\n", rule.c_str(), n);
  EXPECT_GT(figures, 150u);
}

// The same at every budget of the run, the worked examples drawn as any machine draws them:
// a figure of a few solves says nothing its numbers contradict. The budgets in shards, each a test
// of its own.
class FigureNumbersAtBudgets : public ::testing::TestWithParam<size_t> {};

TEST_P(FigureNumbersAtBudgets, EveryNumberTellsTheTruth) {
  constexpr size_t kShards = 4;
  size_t figures = 0, failing = 0;
  const std::vector<uint64_t>& budgets = budgets_of_this_run();
  for (size_t b = GetParam(); b < budgets.size(); b += kShards)
    for (const Request& r : requests()) {
      if (r.variant != "worked example") continue;
      const std::string request = with_budget(r.text, budgets[b]);
      const std::map<std::string, double> values =
          figure_truth::named_values(r.text, qz::solve_json(ie::ie_model(), r.text));
      auto list = qz::json::parse(figures_without_hurry(request));
      ASSERT_TRUE(!list.is_err() && list.value().is_array()) << request;
      for (const qz::json::Value& f : list.value().items()) {
        ++figures;
        const std::vector<std::string> faults = figure_faults(f, values, r.text);
        failing += !faults.empty();
        for (const std::string& fault : faults)
          ADD_FAILURE() << r.key << " / " << f.find("slug")->text() << " (budget " << budgets[b] << "): " << fault;
      }
    }
  std::printf("%zu figures checked, %zu with faults\n", figures, failing);
  EXPECT_GT(figures, 100u);
}

INSTANTIATE_TEST_SUITE_P(Shard, FigureNumbersAtBudgets, ::testing::Range<size_t>(0, 4));

}  // namespace
}  // namespace figure_numbers_test
}  // namespace vornik
