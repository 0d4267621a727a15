// The texts of every figure as a person sees them: each figure of every worked example, and of the
// worked examples pushed to edge inputs, is laid out with the embedded faces' real glyph extents
// (FreeType through cairo, in the font configuration the renderer uses) and rendered without its
// texts to find what each text is drawn on. Every text must lie within the canvas, no two texts
// may overlap, no number may be cut, an axis's tick labels must differ, and every text needs a
// contrast of at least 4.5:1 in both themes. Failures are printed by capability and figure.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "app/app.h"
#include "drawn_figure.h"
#include "figure_glyphs.h"
#include "figure_sweeps.h"
#include "figure_truth.h"
#include "compute/answer_view.h"
#include "compute/svg_render.h"
#include "compute/svg_rewrite.h"
#include "data/capability_form.h"
#include "data/model_index.h"
#include "figures/document.h"
#include "figures/entries.h"
#include "figures/plots.h"
#include "json/json.h"
#include "lcg.h"
#include "lib/model.h"
#include "num/float_text.h"
#include "tally.h"
#include "test_seed.h"

namespace vornik {
namespace figure_layout_test {
namespace {

constexpr int kWidth = 520, kHeight = 340;
constexpr double kMinContrast = 4.5;
// Glyph boxes may touch; they overlap when they share more than this in both directions.
constexpr double kSlack = 0.5;

struct Box {
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool empty() const { return !(x1 > x0 && y1 > y0); }
};

// One text element of a figure, with its style resolved.
struct Text {
  std::string content;
  std::string cls;
  double x = 0, y = 0;
  std::string anchor = "start";
  bool rotated = false;  // translate(x,y) rotate(-90)
  bool tick = false;     // follows a grid line: a tick label
  bool vertical_tick = false;
  Box box;
  uint32_t fill = 0;  // 0xRRGGBB in the light theme
};

struct Style {
  bool mono = false;
  bool bold = false;
  double size = 0;  // 0: not set by the class
  uint32_t fill = 0;
};

std::string attribute(const std::string& tag, const std::string& name) {
  const std::string key = " " + name + "=\"";
  const size_t at = tag.find(key);
  if (at == std::string::npos) return "";
  const size_t start = at + key.size();
  return tag.substr(start, tag.find('"', start) - start);
}

std::string unescape(std::string s) {
  for (auto [from, to] : {std::pair{"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&amp;", "&"}}) {
    for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + 1)) s.replace(at, strlen(from), to);
  }
  return s;
}

// SVG's default white-space handling: runs of spaces become one, the ends are trimmed.
std::string collapse_spaces(const std::string& s) {
  std::string out;
  for (char c : s) {
    if (c == ' ' && (out.empty() || out.back() == ' ')) continue;
    out += c;
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

uint32_t hex_colour(const std::string& s) { return static_cast<uint32_t>(std::stoul(s.substr(1, 6), nullptr, 16)); }

// The classes of the document's style sheet that set a fill or a font.
std::map<std::string, Style> style_sheet(const std::string& svg) {
  std::map<std::string, Style> out;
  const size_t a = svg.find("<style>"), b = svg.find("</style>");
  if (a == std::string::npos || b == std::string::npos) return out;
  const std::string sheet = svg.substr(a + 7, b - a - 7);
  static const std::regex rule(R"(\.([a-z0-9-]+)\{([^}]*)\})");
  for (auto it = std::sregex_iterator(sheet.begin(), sheet.end(), rule); it != std::sregex_iterator(); ++it) {
    const std::string decl = (*it)[2];
    Style s;
    static const std::regex fill(R"(fill:(#[0-9a-f]{6}))"), size(R"(font-size:([0-9.]+)px)");
    std::smatch m;
    if (std::regex_search(decl, m, fill)) s.fill = hex_colour(m[1]);
    if (std::regex_search(decl, m, size)) s.size = std::stod(m[1]);
    s.mono = decl.find("monospace") != std::string::npos;
    s.bold = decl.find("font-weight:600") != std::string::npos;
    out[(*it)[1]] = s;
  }
  return out;
}

// The glyphs' ink box of a text placed as the SVG places it: the anchor moves the text by its
// advance, a rotated axis title turns about its anchor point.
Box ink_box(const Text& t, const Style& style, double size) {
  const cairo_text_extents_t e = testing::figure_text_extents(t.content, style.mono, style.bold, size);
  const double shift = t.anchor == "middle" ? e.x_advance / 2 : t.anchor == "end" ? e.x_advance : 0;
  const double u0 = e.x_bearing - shift, u1 = u0 + e.width, v0 = e.y_bearing, v1 = v0 + e.height;
  if (t.rotated) return {t.x + v0, t.y - u1, t.x + v1, t.y - u0};
  return {t.x + u0, t.y + v0, t.x + u1, t.y + v1};
}

// The marks that name what a text says, which no text may cover: legend swatches (12 x 10) and
// the marker of the user's point.
std::vector<Box> figure_marks(const std::string& svg) {
  std::vector<Box> out;
  static const std::regex swatch(R"re(<rect class="[a-z0-9-]+" x="([-0-9.]+)" y="([-0-9.]+)" width="12" height="10"/>)re");
  qz::testing::each_match_starting(svg, "<rect class=\"", swatch, [&](const std::smatch& m) {
    const double x = std::stod(m[1]), y = std::stod(m[2]);
    out.push_back({x, y, x + 12, y + 10});
  });
  static const std::regex marker(R"re(<circle class="qzp-m" cx="([-0-9.]+)" cy="([-0-9.]+)" r="6"/>)re");
  qz::testing::each_match_starting(svg, "<circle class=\"qzp-m\" ", marker, [&](const std::smatch& m) {
    const double x = std::stod(m[1]), y = std::stod(m[2]);
    out.push_back({x - 6, y - 6, x + 6, y + 6});
  });
  return out;
}

bool overlapping(const Box& a, const Box& b) {
  const double w = std::min(a.x1, b.x1) - std::max(a.x0, b.x0), h = std::min(a.y1, b.y1) - std::max(a.y0, b.y0);
  return w > kSlack && h > kSlack;
}

std::vector<Text> figure_texts(const std::string& svg) {
  const std::map<std::string, Style> styles = style_sheet(svg);
  std::vector<Text> out;
  static const std::regex element(R"(<(text|line)([^>]*?)(/>|>([^<]*)</text>))");
  bool after_grid = false, grid_vertical = false;
  // The regex is tried only at each "<t" and "<l".
  auto next_element = [&](size_t from) {
    for (size_t at = svg.find('<', from); at != std::string::npos; at = svg.find('<', at + 1))
      if (at + 1 < svg.size() && (svg[at + 1] == 't' || svg[at + 1] == 'l')) return at;
    return std::string::npos;
  };
  qz::testing::each_match_at_starts(svg, next_element, element, [&](const std::smatch& m) {
    const std::string tag = m[2];
    if (m[1] == "line") {
      after_grid = attribute(tag, "class") == "qzp-g";
      grid_vertical = after_grid && attribute(tag, "x1") == attribute(tag, "x2");
      return;
    }
    Text t;
    t.content = collapse_spaces(unescape(m[4]));
    t.cls = attribute(tag, "class");
    t.tick = after_grid && t.cls == "qzp-t";
    t.vertical_tick = grid_vertical;
    after_grid = false;
    t.anchor = attribute(tag, "text-anchor");
    if (t.anchor.empty()) t.anchor = "start";
    const std::string transform = attribute(tag, "transform");
    if (!transform.empty()) {
      t.rotated = transform.find("rotate(-90)") != std::string::npos;
      std::sscanf(transform.c_str(), "translate(%lf,%lf)", &t.x, &t.y);
    } else {
      t.x = std::stod(attribute(tag, "x"));
      t.y = std::stod(attribute(tag, "y"));
    }
    auto found = styles.find(t.cls);
    const Style style = found == styles.end() ? Style{} : found->second;
    // The style sheet's font size wins over the element's attribute; the document's is 12.
    double size = style.size;
    if (size == 0) size = attribute(tag, "font-size").empty() ? 12 : std::stod(attribute(tag, "font-size"));
    t.fill = style.fill;
    if (!t.content.empty()) t.box = ink_box(t, style, size);
    out.push_back(std::move(t));
  });
  return out;
}

// WCAG 2 relative luminance and contrast ratio.
double luminance(uint32_t rgb) {
  auto channel = [](uint32_t c) {
    const double s = c / 255.0;
    return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(rgb >> 16 & 0xff) + 0.7152 * channel(rgb >> 8 & 0xff) + 0.0722 * channel(rgb & 0xff);
}
double contrast(uint32_t a, uint32_t b) {
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The SVG without its text elements ("<text ...>...</text>", with no element inside).
std::string without_texts(const std::string& svg) {
  std::string out;
  out.reserve(svg.size());
  size_t kept = 0;
  for (size_t at = svg.find("<text"); at != std::string::npos; at = svg.find("<text", at + 1)) {
    const size_t open_end = svg.find('>', at);
    if (open_end == std::string::npos) break;
    const size_t close = svg.find('<', open_end);
    if (close == std::string::npos || svg.compare(close, 7, "</text>") != 0) continue;
    out.append(svg, kept, at - kept);
    kept = close + 7;
    at = kept - 1;
  }
  out.append(svg, kept, std::string::npos);
  return out;
}

// The figure drawn without its texts over the card it stands on: its colour at a pixel as
// 0xRRGGBB, found from the rendered picture where a text's box asks for it.
class Backdrop {
 public:
  Backdrop(const std::string& svg, bool dark)
      : picture_(render_svg(without_texts(svg), dark, 1.0f)), page_(make_palette(dark).surface) {}
  bool drawn() const {
    return picture_ && static_cast<size_t>(picture_->width) * picture_->height == static_cast<size_t>(kWidth) * kHeight;
  }
  uint32_t at(size_t i) const {
    const double pr = page_ & 0xff, pg = page_ >> 8 & 0xff, pb = page_ >> 16 & 0xff;  // IM_COL32: 0xAABBGGRR
    const uint8_t* q = &picture_->rgba[i * 4];
    const double a = q[3] / 255.0;
    auto over = [&](double c, double p) { return static_cast<uint32_t>(c * a + p * (1 - a) + 0.5); };
    return over(q[0], pr) << 16 | over(q[1], pg) << 8 | over(q[2], pb);
  }

 private:
  std::optional<FigurePicture> picture_;
  uint32_t page_;
};

// What a text stands on: the commonest colour under its glyph box.
uint32_t ground(const Backdrop& pixels, const Box& b) {
  std::map<uint32_t, int> count;
  const int x0 = std::max(0, static_cast<int>(b.x0)), x1 = std::min(kWidth - 1, static_cast<int>(b.x1));
  const int y0 = std::max(0, static_cast<int>(b.y0)), y1 = std::min(kHeight - 1, static_cast<int>(b.y1));
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) ++count[pixels.at(static_cast<size_t>(y) * kWidth + x)];
  uint32_t best = pixels.at(0);
  int most = 0;
  for (auto [c, n] : count)
    if (n > most) best = c, most = n;
  return best;
}

uint32_t dark_fill(uint32_t light) {
  char hex[8];
  std::snprintf(hex, sizeof hex, "#%06x", light);
  return hex_colour(recolour_dark(hex));
}

// A number cut short: an ellipsis right after or before a digit ("2...", "..25").
bool cuts_a_number(const std::string& s) {
  static const std::regex cut(R"([0-9]\.\.|\.\.\.?[0-9])");
  return std::regex_search(s, cut);
}

std::string box_text(const Box& b) {
  char buf[96];
  std::snprintf(buf, sizeof buf, "[%.1f,%.1f]-[%.1f,%.1f]", b.x0, b.y0, b.x1, b.y1);
  return buf;
}

// Every failure of one figure's texts, one line each, named by what the rule is about.
std::vector<std::string> layout_faults(const std::string& svg) {
  std::vector<std::string> faults;
  const std::vector<Text> texts = figure_texts(svg);
  for (const Text& t : texts) {
    if (t.content.empty()) continue;
    const Box& b = t.box;
    if (b.x0 < -kSlack || b.y0 < -kSlack || b.x1 > kWidth + kSlack || b.y1 > kHeight + kSlack)
      faults.push_back("outside the canvas: \"" + t.content + "\" " + box_text(b));
    if (cuts_a_number(t.content)) faults.push_back("number cut: \"" + t.content + "\"");
  }
  for (size_t i = 0; i < texts.size(); ++i)
    for (size_t j = i + 1; j < texts.size(); ++j) {
      const Box &a = texts[i].box, &b = texts[j].box;
      if (!a.empty() && !b.empty() && overlapping(a, b))
        faults.push_back("overlap: \"" + texts[i].content + "\" and \"" + texts[j].content + "\"");
    }
  for (const Box& mark : figure_marks(svg))
    for (const Text& t : texts)
      if (!t.box.empty() && overlapping(t.box, mark))
        faults.push_back("overlap: \"" + t.content + "\" covers the mark at " + box_text(mark));
  for (bool vertical : {true, false}) {
    std::set<std::string> seen;
    for (const Text& t : texts)
      if (t.tick && t.vertical_tick == vertical && !seen.insert(t.content).second)
        faults.push_back(std::string(vertical ? "x" : "y") + " tick label repeated: \"" + t.content + "\"");
  }
  for (bool dark : {false, true}) {
    const Backdrop pixels(svg, dark);
    if (!pixels.drawn()) {
      faults.push_back("not rendered");
      break;
    }
    for (const Text& t : texts) {
      if (t.content.empty() || t.box.empty()) continue;
      const uint32_t fill = dark ? dark_fill(t.fill) : t.fill, under = ground(pixels, t.box);
      const double c = contrast(fill, under);
      if (c < kMinContrast) {
        char buf[160];
        std::snprintf(buf, sizeof buf, "contrast %.2f:1 (%s theme, #%06x on #%06x): \"", c, dark ? "dark" : "light",
                      fill, under);
        faults.push_back(buf + t.content + "\"");
      }
    }
  }
  return faults;
}

bool is_number_text(const std::string& s) {
  static const std::regex number(R"(\s*-?[0-9.]+(e[-+]?[0-9]+)?(\s+[A-Za-z/%$]+.*)?)");
  return std::regex_match(s, number);
}
bool is_list_text(const std::string& s) {
  static const std::regex list(R"(\s*-?[0-9.]+(\s*,\s*-?[0-9.]+)+\s*)");
  return std::regex_match(s, list);
}

using figure_truth::split_list;

// The worked examples' requests, and the same requests pushed to the edges: the first number
// input at 1e-300 and at 1e300, every list input 10,000 items long, and every list's items equal.
std::vector<Request> requests() {
  std::vector<Request> out;
  for (const Request& worked : worked_example_requests()) {
    const std::string& key = worked.key, &example = worked.text;
    out.push_back(worked);
    auto edited = [&](const std::string& variant, auto&& edit) {
      qz::json::Value request = qz::json::parse(example).value();
      qz::json::Value* inputs = request.find("inputs");
      if (!inputs || !edit(*inputs)) return;
      out.push_back({key, variant, qz::json::write(request)});
    };
    for (const char* tiny_or_huge : {"1e-300", "1e300"})
      edited(std::string("first number ") + tiny_or_huge, [&](qz::json::Value& inputs) {
        for (auto& [name, v] : inputs.members())
          if (v.is_string() && is_number_text(v.text())) {
            v = qz::json::Value::string(tiny_or_huge);
            return true;
          }
        return false;
      });
    // Every list input rewritten from its items.
    auto lists = [&](const std::string& variant, auto&& rewrite) {
      edited(variant, [&](qz::json::Value& inputs) {
        bool any = false;
        for (auto& [name, v] : inputs.members())
          if (v.is_string() && is_list_text(v.text())) {
            v = qz::json::Value::string(rewrite(split_list(v.text())));
            any = true;
          }
        return any;
      });
    };
    lists("10,000-item lists", [](const std::vector<std::string>& items) {
      std::string text;
      for (size_t i = 0; i < 10000; ++i) text += (i ? ", " : "") + items[i % items.size()];
      return text;
    });
    lists("all-equal lists", [](const std::vector<std::string>& items) {
      std::string text;
      for (size_t i = 0; i < items.size(); ++i) text += (i ? ", " : "") + items[0];
      return text;
    });
  }
  return out;
}

// No capability answers with a heat map yet: the engine's heat maps of a small table, with values
// of both signs (the strongest cells of each colour), and of a table of equal values.
std::vector<qz::fig::Figure> heat_maps() {
  std::vector<qz::fig::Figure> figures;
  for (const auto& rows : {std::vector<std::vector<double>>{{70, 60, 90, 40}, {85, 80, 60, 20}, {10, 55, -95, 75}},
                           std::vector<std::vector<double>>(12, std::vector<double>(12, 1e300))}) {
    std::string body;
    qz::fig::heat_map(body, rows, {"Plant 1", "Plant 2", "Plant 3"}, {"North", "South", "East", "West"},
                      "cost per unit shipped");
    qz::fig::svg_document("", "heat-map", figures, qz::fig::FigureParts{"Shipping cost per route", body, ""});
  }
  return figures;
}

// The check itself finds each kind of fault in a figure made to have them.
TEST(FigureLayout, FindsEachKindOfFault) {
  std::vector<qz::fig::Figure> figures;
  const std::string body =
      "<text class=\"qzp-mt\" x=\"96\" y=\"20\">" + std::string(60, 'h') + "</text>"
      "<text class=\"qzp-lt\" x=\"200\" y=\"100\">abc</text><text class=\"qzp-lt\" x=\"204\" y=\"102\">def</text>"
      "<text class=\"qzp-lt\" x=\"200\" y=\"160\">cost = 2...</text>"
      "<line class=\"qzp-g\" x1=\"96\" y1=\"200\" x2=\"504\" y2=\"200\"/><text class=\"qzp-t\" x=\"90\" y=\"205\" "
      "text-anchor=\"end\">5</text><line class=\"qzp-g\" x1=\"96\" y1=\"240\" x2=\"504\" y2=\"240\"/>"
      "<text class=\"qzp-t\" x=\"90\" y=\"245\" text-anchor=\"end\">5</text>"
      "<rect class=\"qzp-hp\" x=\"300\" y=\"220\" width=\"80\" height=\"40\" fill-opacity=\"0.9\"/>"
      "<text class=\"qzp-lt\" x=\"310\" y=\"245\">on pink</text>"
      "<rect class=\"qzp-b\" x=\"400\" y=\"28\" width=\"12\" height=\"10\"/><text class=\"qzp-lt\" x=\"398\" y=\"37\">x</text>";
  qz::fig::svg_document("", "faults", figures, qz::fig::FigureParts{"Faults", body, ""});
  const std::vector<std::string> faults = layout_faults(figures[0].svg);
  auto found = [&](const std::string& what) {
    return std::any_of(faults.begin(), faults.end(), [&](const std::string& f) { return f.find(what) != std::string::npos; });
  };
  EXPECT_TRUE(found("outside the canvas: \"hhh")) << ::testing::PrintToString(faults);
  EXPECT_TRUE(found("overlap: \"abc\" and \"def\""));
  EXPECT_TRUE(found("number cut: \"cost = 2...\""));
  EXPECT_TRUE(found("y tick label repeated: \"5\""));
  EXPECT_TRUE(found("(light theme, #5c5968 on #e3457e): \"on pink\""));
  EXPECT_TRUE(found("(dark theme, #b9b6c4 on #cc2e67): \"on pink\""));
  EXPECT_TRUE(found("overlap: \"x\" covers the mark"));
  // The legend text over its swatch also stands on the swatch's colour, in both themes.
  EXPECT_EQ(faults.size(), 9u) << ::testing::PrintToString(faults);
}

TEST(FigureLayout, EveryTextOfEveryFigureIsWholeApartAndReadable) {
  size_t figures = 0, failing = 0;
  std::map<std::string, size_t> by_rule;
  auto check = [&](const std::string& key, const std::string& variant, const std::string& slug, const std::string& svg) {
    ++figures;
    const std::vector<std::string> faults = layout_faults(svg);
    if (!faults.empty()) ++failing;
    for (const std::string& fault : faults) {
      ++by_rule[fault.substr(0, fault.find_first_of(":0123456789"))];
      ADD_FAILURE() << key << " / " << slug << " (" << variant << "): " << fault;
    }
  };
  for (const Request& r : requests()) {
    const std::string& text = laid_out(r.text).figures;
    auto list = qz::json::parse(text);
    ASSERT_TRUE(!list.is_err() && list.value().is_array()) << r.key << " (" << r.variant << ")";
    for (const qz::json::Value& f : list.value().items())
      check(r.key, r.variant, f.find("slug")->text(), f.find("svg")->text());
  }
  for (const qz::fig::Figure& f : heat_maps()) check("heat map", "drawn directly", f.slug, f.svg);
  std::printf("%zu figures checked, %zu with faults\n", figures, failing);
  for (auto [rule, n] : by_rule) std::printf("  %s: %zu\n", rule.c_str(), n);
  EXPECT_GT(figures, 200u);
}

// ---- Texts apart from each other, the bars and the edge ----------------------------------------
// Stricter than the check above, which lets glyph boxes touch: no two texts of a figure come
// within a pixel of each other, none within a pixel of the canvas's edge, and none crosses a
// bar's edge (a value label stands outside its bar, a pixel clear, or wholly inside it). Also no
// text of a figure (caption and title included, as the window shows them) cuts a number.

// The bars of a bar chart: rectangles of the bar classes, wider than a legend swatch's 12 x 10.
std::vector<Box> figure_bars(const std::string& svg) {
  std::vector<Box> out;
  static const std::regex bar(R"re(<rect class="qzp-b[0-9]*" x="([-0-9.]+)" y="([-0-9.]+)" width="([-0-9.]+)" height="([-0-9.]+)"/>)re");
  qz::testing::each_match_starting(svg, "<rect class=\"qzp-b", bar, [&](const std::smatch& m) {
    const double x = std::stod(m[1]), y = std::stod(m[2]), w = std::stod(m[3]), h = std::stod(m[4]);
    if (w == 12 && h == 10) return;
    out.push_back({x, y, x + w, y + h});
  });
  return out;
}

// Whether two boxes come within `gap` pixels of each other in both directions.
bool within(const Box& a, const Box& b, double gap) {
  return std::min(a.x1, b.x1) - std::max(a.x0, b.x0) > -gap && std::min(a.y1, b.y1) - std::max(a.y0, b.y0) > -gap;
}

std::vector<std::string> spacing_faults(const std::string& svg) {
  constexpr double kGap = 1.0;
  std::vector<std::string> faults;
  const std::vector<Text> texts = figure_texts(svg);
  for (const Text& t : texts) {
    const Box& b = t.box;
    if (t.content.empty() || b.empty()) continue;
    if (b.x0 < kGap || b.y0 < kGap || b.x1 > kWidth - kGap || b.y1 > kHeight - kGap)
      faults.push_back("at the edge: \"" + t.content + "\" " + box_text(b));
  }
  for (size_t i = 0; i < texts.size(); ++i)
    for (size_t j = i + 1; j < texts.size(); ++j) {
      const Box &a = texts[i].box, &b = texts[j].box;
      if (!a.empty() && !b.empty() && within(a, b, kGap))
        faults.push_back("touching: \"" + texts[i].content + "\" and \"" + texts[j].content + "\"");
    }
  const std::vector<Box> bars = figure_bars(svg);
  for (const Box& bar : bars)
    for (const Text& t : texts) {
      const Box& b = t.box;
      if (b.empty() || !within(b, bar, kGap)) continue;
      const bool inside = b.x0 >= bar.x0 && b.x1 <= bar.x1 && b.y0 >= bar.y0 && b.y1 <= bar.y1;
      if (!inside) faults.push_back("across a bar's edge: \"" + t.content + "\" " + box_text(b) + " by the bar " + box_text(bar));
    }
  // A bar's value label stands above the plot's bottom edge, where its frame and the category
  // names are (beyond the plot's right edge the canvas's margin is free; left of its left edge
  // stand the y axis's labels).
  constexpr double kPlotLeft = 96, kPlotBottom = 278;
  if (!bars.empty())
    for (const Text& t : texts)
      if (t.cls == "qzp-bt" && !t.box.empty() && (t.box.y1 > kPlotBottom - kGap || t.box.x0 < kPlotLeft + kGap))
        faults.push_back("value label off the plot: \"" + t.content + "\" " + box_text(t.box));
  return faults;
}

TEST(FigureLayout, FindsTextsThatTouch) {
  auto faults = [](const std::string& body) {
    std::vector<qz::fig::Figure> figures;
    qz::fig::svg_document("", "touch", figures, qz::fig::FigureParts{"Touch", body, ""});
    return spacing_faults(figures[0].svg);
  };
  const std::string apart = "<text class=\"qzp-lt\" x=\"200\" y=\"100\">720.7</text>"
                            "<text class=\"qzp-lt\" x=\"260\" y=\"100\">762.6</text>";
  EXPECT_TRUE(faults(apart).empty()) << ::testing::PrintToString(faults(apart));
  const std::string touching = "<text class=\"qzp-lt\" x=\"200\" y=\"100\">720.7</text>"
                               "<text class=\"qzp-lt\" x=\"235\" y=\"100\">762.6</text>";
  EXPECT_EQ(faults(touching), std::vector<std::string>{"touching: \"720.7\" and \"762.6\""});
  const std::vector<std::string> edge = faults("<text class=\"qzp-lt\" x=\"520\" y=\"100\" text-anchor=\"end\">edge</text>");
  ASSERT_EQ(edge.size(), 1u);
  EXPECT_TRUE(edge[0].starts_with("at the edge: \"edge\""));
  const std::string across = "<rect class=\"qzp-b\" x=\"190\" y=\"95\" width=\"40\" height=\"100\"/>"
                             "<text class=\"qzp-lt\" x=\"200\" y=\"100\">-4</text>";
  ASSERT_EQ(faults(across).size(), 1u);
  EXPECT_TRUE(faults(across)[0].starts_with("across a bar's edge: \"-4\""));
  const std::string inside = "<rect class=\"qzp-b\" x=\"190\" y=\"80\" width=\"40\" height=\"100\"/>"
                             "<text class=\"qzp-lt\" x=\"200\" y=\"100\">-4</text>";
  EXPECT_TRUE(faults(inside).empty());
  // A value label under a bar that reaches down to the plot's frame.
  const std::string bar = "<rect class=\"qzp-b\" x=\"270\" y=\"56.5\" width=\"59\" height=\"205\"/>";
  EXPECT_TRUE(faults(bar + "<text class=\"qzp-bt\" x=\"300\" y=\"275\" text-anchor=\"middle\">-3</text>").empty());
  const std::vector<std::string> low = faults(bar + "<text class=\"qzp-bt\" x=\"300\" y=\"277.5\" text-anchor=\"middle\">-3</text>");
  ASSERT_EQ(low.size(), 1u) << ::testing::PrintToString(low);
  EXPECT_TRUE(low[0].starts_with("value label off the plot: \"-3\"")) << low[0];
  const std::vector<std::string> on = faults(bar + "<text class=\"qzp-bt\" x=\"300\" y=\"270\" text-anchor=\"middle\">-3</text>");
  ASSERT_EQ(on.size(), 1u) << ::testing::PrintToString(on);
  EXPECT_TRUE(on[0].starts_with("across a bar's edge: \"-3\"")) << on[0];
}

// Requests whose bars hang below zero: tracking signals of generated demands and forecasts (each
// run of errors drives the signal down, up or both ways), and the worked examples of every
// capability with a list input, each list's items scaled by generated factors from 0.3 to 1.7 so
// that errors, deviations and differences change sign. QZ_FIGURE_BARS_SEED replaces the seed.
std::vector<Request> negative_bar_requests() {
  const uint64_t seed = qz::testing::test_seed("QZ_FIGURE_BARS_SEED", 20261214);
  qz::testing::Lcg rng{seed};
  std::vector<Request> out;
  char variant[64];
  for (int k = 0; k < 24; ++k) {
    const size_t n = 3 + static_cast<size_t>(10 * rng.next());
    const double level = std::pow(10.0, 4 * rng.next()), bias = 0.6 * (rng.next() - 0.5);
    std::string actual, forecast;
    for (size_t i = 0; i < n; ++i) {
      const double a = level * (1 + bias + 0.4 * (rng.next() - 0.5)), f = level * (1 + 0.1 * (rng.next() - 0.5));
      actual += (i ? ", " : "") + std::string(qz::format_sig_digits(a, 4));
      forecast += (i ? ", " : "") + std::string(qz::format_sig_digits(f, 4));
    }
    std::snprintf(variant, sizeof variant, "seed %llu, signal %d", static_cast<unsigned long long>(seed), k);
    if (std::optional<Request> r = edited_example("ie_tracking_signal", variant, {{"actual", actual}, {"forecast", forecast}}))
      out.push_back(*r);
  }
  for (const Request& worked : worked_example_requests()) {
    qz::json::Value request = qz::json::parse(worked.text).value();
    qz::json::Value* inputs = request.find("inputs");
    if (!inputs) continue;
    bool any = false;
    for (auto& [name, v] : inputs->members())
      if (v.is_string() && is_list_text(v.text())) {
        std::string text;
        for (const std::string& item : figure_truth::split_list(v.text())) {
          const double x = std::stod(item) * (0.3 + 1.4 * rng.next());
          text += (text.empty() ? "" : ", ") + qz::format_sig_digits(x, 4);
        }
        v = qz::json::Value::string(text);
        any = true;
      }
    std::snprintf(variant, sizeof variant, "seed %llu, lists scaled", static_cast<unsigned long long>(seed));
    if (any) out.push_back({worked.key, variant, qz::json::write(request)});
  }
  return out;
}

// Every figure of the requests held apart as above; the number of figures checked.
size_t check_spacing(const std::vector<Request>& requests, const char* what) {
  size_t figures = 0, failing = 0;
  for (const Request& r : requests) {
    const std::string& text = laid_out(r.text).figures;
    auto list = qz::json::parse(text);
    EXPECT_TRUE(!list.is_err() && list.value().is_array()) << r.key << " (" << r.variant << ")";
    if (list.is_err() || !list.value().is_array()) continue;
    for (const qz::json::Value& f : list.value().items()) {
      ++figures;
      std::vector<std::string> faults = spacing_faults(f.find("svg")->text());
      for (const char* member : {"title", "caption"})
        if (const qz::json::Value* t = f.find(member); t && cuts_a_number(t->text()))
          faults.push_back(std::string("number cut in the ") + member + ": \"" + t->text() + "\"");
      failing += !faults.empty();
      for (const std::string& fault : faults)
        ADD_FAILURE() << r.key << " / " << f.find("slug")->text() << " (" << r.variant << "): " << fault;
    }
  }
  std::printf("%zu figures of %s, %zu with texts too close\n", figures, what, failing);
  return figures;
}

TEST(FigureLayout, NoTextOfAWorkedExampleTouchesAnotherABarOrTheEdge) {
  EXPECT_GT(check_spacing(worked_example_requests(), "the worked examples"), 150u);
}

TEST(FigureLayout, NoTextOfBarsBelowZeroTouchesAnotherABarOrTheEdge) {
  EXPECT_GT(check_spacing(negative_bar_requests(), "requests with bars below zero"), 60u);
}

// ---- The marker's text beside its marker ------------------------------------------------------
// The text naming the user's point stands inside the plot, a pixel clear of the frame's lines, of
// every other text (tick labels, titles, the legend) and of the canvas's edge, and beside its
// marker: its ink within kMarkerReach px of the marker's centre. Over every figure of the worked
// examples and of generated requests: the worked examples with each number input moved (a number
// within (0, 1), a fraction or a probability, raised to a power from 0.5 to 2; any other scaled by a
// factor from 0.3 to 3, a whole one kept whole; each list item by a factor from 0.3 to 1.7), three
// requests a capability. QZ_FIGURE_MARKER_PLACE_SEED replaces the seed.

constexpr double kMarkerReach = 40.0;

// The marker of the user's point and its text, as line plots write them; nothing without one.
std::optional<std::pair<Box, Text>> marker_and_text(const std::string& svg) {
  static const std::regex drawn(
      R"re(<circle class="qzp-m" cx="([-0-9.]+)" cy="([-0-9.]+)" r="6"/><g class="qzp-h"><text class="qzp-mt" x="([-0-9.]+)" y="([-0-9.]+)")re");
  std::smatch m;
  if (!std::regex_search(svg, m, drawn)) return std::nullopt;
  const double cx = std::stod(m[1]), cy = std::stod(m[2]), x = std::stod(m[3]), y = std::stod(m[4]);
  for (const Text& t : figure_texts(svg))
    if (t.cls == "qzp-mt" && t.x == x && t.y == y) return std::pair{Box{cx, cy, cx, cy}, t};
  return std::nullopt;
}

// What is wrong with the place of a figure's marker text, one line each; its distance from the
// marker in `distance` (px from the marker's centre to the text's ink, 0 within it).
std::vector<std::string> marker_place_faults(const std::string& svg, double& distance) {
  constexpr double kGap = 1.0, kLeft = 96, kTop = 44, kRight = 504, kBottom = 278;
  std::vector<std::string> faults;
  const auto found = marker_and_text(svg);
  if (!found) return faults;
  const auto& [marker, text] = *found;
  const Box& b = text.box;
  const std::string what = "\"" + text.content + "\" " + box_text(b);
  if (b.x0 < kGap || b.y0 < kGap || b.x1 > kWidth - kGap || b.y1 > kHeight - kGap) faults.push_back("at the canvas's edge: " + what);
  // Within the frame a pixel clear of its lines; the frame's lines run along the plot's edges.
  if (!(b.x0 >= kLeft + kGap && b.x1 <= kRight - kGap && b.y0 >= kTop + kGap && b.y1 <= kBottom - kGap))
    faults.push_back("on or beyond the frame: " + what);
  for (const Text& t : figure_texts(svg))
    if (!t.box.empty() && !(t.x == text.x && t.y == text.y && t.cls == text.cls) && within(b, t.box, kGap))
      faults.push_back("touching \"" + t.content + "\": " + what);
  const double dx = std::max({b.x0 - marker.x0, marker.x0 - b.x1, 0.0}), dy = std::max({b.y0 - marker.y0, marker.y0 - b.y1, 0.0});
  distance = std::hypot(dx, dy);
  if (distance > kMarkerReach) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "far from its marker (%.0f px): ", distance);
    faults.push_back(buf + what);
  }
  return faults;
}

std::vector<Request> moved_requests(uint64_t seed) {
  qz::testing::Lcg rng{seed};
  std::vector<Request> out;
  for (const Request& worked : worked_example_requests())
    for (int k = 0; k < 3; ++k) {
      qz::json::Value request = qz::json::parse(worked.text).value();
      qz::json::Value* inputs = request.find("inputs");
      if (!inputs) continue;
      auto moved = [&](const std::string& item, double lo, double hi) {
        const double x = std::stod(item), u = rng.next();
        if (x > 0 && x < 1) return qz::format_sig_digits(std::pow(x, 0.5 + 1.5 * u), 4);
        const double y = x * (lo + (hi - lo) * u);
        if (item.find_first_of(".eE") == std::string::npos) return qz::format_sig_digits(std::max(std::round(y), x >= 1 ? 1.0 : 0.0), 17);
        return qz::format_sig_digits(y, 4);
      };
      for (auto& [name, v] : inputs->members()) {
        if (!v.is_string()) continue;
        if (is_list_text(v.text())) {
          std::string text;
          for (const std::string& item : split_list(v.text())) text += (text.empty() ? "" : ", ") + moved(item, 0.3, 1.7);
          v = qz::json::Value::string(text);
        } else if (is_number_text(v.text()) && v.text().find_first_of(" ") == std::string::npos) {
          v = qz::json::Value::string(moved(v.text(), 0.3, 3.0));
        }
      }
      out.push_back({worked.key, "moved " + std::to_string(k), qz::json::write(request)});
    }
  return out;
}

TEST(FigureLayout, FindsMarkerTextsOffTheirPlace) {
  auto faults = [](const std::string& text) {
    std::vector<qz::fig::Figure> figures;
    const std::string body = "<line class=\"qzp-g\" x1=\"96\" y1=\"200\" x2=\"504\" y2=\"200\"/><text class=\"qzp-t\" x=\"90\" "
                             "y=\"205\" text-anchor=\"end\">5</text><rect class=\"qzp-f\" x=\"96\" y=\"44\" width=\"408\" "
                             "height=\"234\"/><circle class=\"qzp-m\" cx=\"300\" cy=\"150\" r=\"6\"/><g class=\"qzp-h\">" +
                             text + "</g>";
    qz::fig::svg_document("", "marker", figures, qz::fig::FigureParts{"Marker", body, ""});
    double distance = 0;
    return marker_place_faults(figures[0].svg, distance);
  };
  EXPECT_TRUE(faults("<text class=\"qzp-mt\" x=\"310\" y=\"140\">q = 5</text>").empty())
      << ::testing::PrintToString(faults("<text class=\"qzp-mt\" x=\"310\" y=\"140\">q = 5</text>"));
  const std::vector<std::string> frame = faults("<text class=\"qzp-mt\" x=\"310\" y=\"140\">q = 5 at demand = 12345</text>");
  ASSERT_EQ(frame.size(), 1u) << ::testing::PrintToString(frame);
  EXPECT_TRUE(frame[0].starts_with("on or beyond the frame: ")) << frame[0];
  const std::vector<std::string> far = faults("<text class=\"qzp-mt\" x=\"498\" y=\"60\" text-anchor=\"end\">q = 5</text>");
  ASSERT_EQ(far.size(), 1u) << ::testing::PrintToString(far);
  EXPECT_TRUE(far[0].starts_with("far from its marker (")) << far[0];
  const std::vector<std::string> tick = faults("<text class=\"qzp-mt\" x=\"87\" y=\"200\">q = 5</text>");
  EXPECT_TRUE(std::any_of(tick.begin(), tick.end(), [](const std::string& f) { return f.starts_with("touching \"5\""); }))
      << ::testing::PrintToString(tick);
}

TEST(FigureLayout, EveryMarkerTextStandsBesideItsMarkerWithinTheFrame) {
  const uint64_t seed = qz::testing::test_seed("QZ_FIGURE_MARKER_PLACE_SEED", 56);
  std::vector<Request> all = worked_example_requests();
  const std::vector<Request> moved = moved_requests(seed);
  all.insert(all.end(), moved.begin(), moved.end());
  qz::testing::Tally tally(40);
  std::vector<double> distances;
  std::map<std::string, size_t> by_rule;
  for (size_t i = 0; i < all.size(); ++i) {
    if (!qz::walked_here(i, 4)) continue;
    const Request& r = all[i];
    auto list = qz::json::parse(laid_out(r.text).figures);
    if (list.is_err() || !list.value().is_array()) continue;
    for (const qz::json::Value& f : list.value().items()) {
      const std::string svg = f.find("svg")->text();
      if (!marker_and_text(svg)) continue;
      double distance = 0;
      const std::vector<std::string> faults = marker_place_faults(svg, distance);
      distances.push_back(distance);
      std::string all_faults;
      for (const std::string& fault : faults) {
        all_faults += "\n  " + fault;
        ++by_rule[fault.substr(0, fault.find_first_of(":\"("))];
      }
      tally(faults.empty(), r.key + " / " + f.find("slug")->text() + " (" + r.variant + "; " + r.text + "):" + all_faults);
    }
  }
  std::sort(distances.begin(), distances.end());
  ASSERT_GT(distances.size(), 100u);
  auto at = [&](double q) { return distances[static_cast<size_t>(q * static_cast<double>(distances.size() - 1))]; };
  std::printf("marker text from its marker (px): median %.1f, 90%% %.1f, 99%% %.1f, most %.1f\n", at(0.5), at(0.9),
              at(0.99), distances.back());
  for (const auto& [rule, n] : by_rule) std::printf("  %s: %zu\n", rule.c_str(), n);
  tally.report("marker texts of worked and moved requests");
}

// ---- Curves and axes that read true ----------------------------------------------------------
// A log axis says so in its title and carries three labels or more, placed as a log scale places
// them (a linear axis's labels as a linear one does); an integer output listed entry by entry has
// whole ticks; and no axis title is cut twice. Each sweep is held against the answers themselves,
// column by column, in figure_curves_test.cpp.

// The labels of an axis as numbers; false when one is not a number.
bool label_values(const qz::testing::DrawnAxis& axis, std::vector<std::pair<double, double>>& out) {
  for (const qz::testing::DrawnTick* t : axis.labelled()) {
    try {
      size_t used = 0;
      double v = std::stod(t->label, &used);
      if (used != t->label.size()) return false;
      out.emplace_back(v, t->pixel);
    } catch (...) {
      return false;
    }
  }
  return true;
}

// A log axis says so and has three labels or more, placed as log10 of their values; a linear
// axis's labels lie as their values do. Labels are 4 to 17 significant digits of their ticks: a
// place within a pixel.
std::vector<std::string> scale_faults(const qz::testing::DrawnFigure& f) {
  std::vector<std::string> faults;
  for (const auto* axis : {&f.x, &f.y}) {
    const char* name = axis == &f.x ? "x" : "y";
    std::vector<std::pair<double, double>> labels;
    if (axis->ticks.empty() || !label_values(*axis, labels)) continue;
    if (axis->log_title && labels.size() < 3)
      faults.push_back(std::string(name) + " log axis with " + std::to_string(labels.size()) + " labels: \"" +
                       axis->title + "\"");
    if (labels.size() < 3) continue;
    for (const auto& [v, px] : labels) {
      std::optional<double> want = axis->pixel_of(v);
      if (!want || std::fabs(*want - px) > 1.0) {
        faults.push_back(std::string(name) + " axis labels not placed as a " +
                         (axis->log_title ? "log" : "linear") + " scale (\"" + axis->title + "\"): " +
                         number_text(v) + " at " + number_text(px));
        break;
      }
    }
  }
  return faults;
}

// A title cut twice shows two ellipses; an axis title cut to a single word before its cut
// ("Moving..., (last period + 1)") no longer says what it shows (a title of one long word aside).
std::vector<std::string> title_faults(const std::string& svg, const std::string& title) {
  std::vector<std::string> faults;
  static const std::regex label(R"(<text class="qzp-l"[^>]*>([^<]*)</text>)");
  std::vector<std::string> titles{title};
  qz::testing::each_match_starting(svg, "<text class=\"qzp-l\"", label,
                                   [&](const std::smatch& m) { titles.push_back(qz::testing::svg_unescape(m[1])); });
  for (size_t i = 0; i < titles.size(); ++i) {
    const std::string& t = titles[i];
    size_t first = t.find("...");
    if (first != std::string::npos && t.find("...", first + 3) != std::string::npos)
      faults.push_back("title cut twice: \"" + t + "\"");
    if (i > 0 && first != std::string::npos && t.find(' ') != std::string::npos &&
        t.substr(0, first).find(' ') == std::string::npos)
      faults.push_back("axis title cut to a single word: \"" + t + "\"");
  }
  return faults;
}

TEST(FigureLayout, CurvesAndAxesReadTrue) {
  size_t sweeps = 0, log_axes = 0, failing = 0;
  std::vector<Request> all = requests(), mine = realistic_requests();
  all.insert(all.end(), mine.begin(), mine.end());
  for (const Request& r : all) {
    const bool edge = r.variant != "worked example" && r.variant != "realistic";
    const std::string& text = laid_out(r.text).figures;
    auto list = qz::json::parse(text);
    ASSERT_TRUE(!list.is_err() && list.value().is_array()) << r.key << " (" << r.variant << ")";
    for (const qz::json::Value& fig : list.value().items()) {
      const std::string svg = fig.find("svg")->text(), caption = fig.find("caption")->text();
      qz::testing::DrawnFigure f = qz::testing::read_drawn_figure(svg);
      log_axes += f.x.log_title + f.y.log_title;
      std::vector<std::string> faults = scale_faults(f);
      for (const std::string& t : title_faults(svg, fig.find("title")->text())) faults.push_back(t);
      if (!edge && sweep_caption(caption)) ++sweeps;
      // The entries of one integer output (station numbers, job numbers) drawn as bars or a line.
      static const std::regex entries(R"(^Every entry of (\w+) as computed)");
      std::smatch em;
      if (!edge && std::regex_search(caption, em, entries) && integer_output(r.text, em[1]))
        for (const qz::testing::DrawnTick* t : f.y.labelled())
          if (t->label.find_first_of(".e") != std::string::npos) {
            faults.push_back("fractional tick \"" + t->label + "\" on the axis of integer output " + em[1].str());
            break;
          }
      failing += !faults.empty();
      for (const std::string& fault : faults)
        ADD_FAILURE() << r.key << " / " << fig.find("slug")->text() << " (" << r.variant << "): " << fault;
    }
  }
  std::printf("%zu sweeps, %zu log axes, %zu figures with faults\n", sweeps, log_axes, failing);
  EXPECT_GT(sweeps, 100u);
  EXPECT_GT(log_axes, 5u);
}


// What the figures say beyond their texts' places: the numbers within one text, the legend's
// colours, the texts over a curve and the names of bars. Checked over the requests above and over
// realistic requests of our own that crowd the figures (many sites, twelve months, close limits).

using figure_truth::named_values;

// Within one text, numbers of values that differ (at 12 significant digits) must read differently,
// and numbers of equal values alike. The echo of the user's inputs at a caption's end is their own
// text, not a number the figure wrote, and is left out; so are the value a caption says means none
// ("No signal (first_signal = 0)") and the place of a pole, which are not the answer's.
std::vector<std::string> number_faults(const std::string& where, std::string text,
                                       const std::map<std::string, double>& values) {
  if (size_t echo = text.find(" Your inputs: "); echo != std::string::npos) text.resize(echo);
  static const std::regex none_value(R"( No signal \([^)]*\))");
  text = std::regex_replace(text, none_value, " No signal");
  // Nor is the place of a pole, a value of the swept input the answer does not take.
  static const std::regex pole_place(R"( runs off to (a pole|poles) at [A-Za-z_][A-Za-z0-9_]*(\[[0-9]+\])? = -?[0-9.]+(e[-+][0-9]+)?(, -?[0-9.]+(e[-+][0-9]+)?)*)");
  text = std::regex_replace(text, pole_place, " runs off to $1");
  // Nor the values where the inputs are refused beside the curve.
  static const std::regex refused_place(R"( At [A-Za-z_][A-Za-z0-9_]*(\[[0-9]+\])? = -?[0-9.]+(e[-+][0-9]+)?(, -?[0-9.]+(e[-+][0-9]+)?)* the inputs are refused\.)");
  text = std::regex_replace(text, refused_place, "");
  static const std::regex named(R"(([A-Za-z_][A-Za-z0-9_]*(\[[0-9]+\])?) = (-?[0-9]+(\.[0-9]+)?(e[-+][0-9]+)?))");
  struct Named {
    std::string name, shown;
    double value;
  };
  std::vector<Named> found;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), named); it != std::sregex_iterator(); ++it)
    if (auto v = values.find((*it)[1]); v != values.end()) found.push_back({(*it)[1], (*it)[3], v->second});
  std::vector<std::string> faults;
  for (size_t i = 0; i < found.size(); ++i)
    for (size_t j = i + 1; j < found.size(); ++j) {
      const Named &a = found[i], &b = found[j];
      const bool differ = qz::format_sig_digits(a.value, 12) != qz::format_sig_digits(b.value, 12);
      if (differ && a.shown == b.shown)
        faults.push_back("numbers that differ read alike in the " + where + ": " + a.name + " = " + a.shown + " and " +
                         b.name + " = " + b.shown + " (" + qz::format_sig_digits(a.value, 12) + " and " +
                         qz::format_sig_digits(b.value, 12) + ")");
      if (a.value == b.value && a.shown != b.shown)
        faults.push_back("equal numbers read differently in the " + where + ": " + a.name + " = " + a.shown + " and " +
                         b.name + " = " + b.shown);
    }
  return faults;
}

// The colours the style sheet gives each class, a grouped rule applying to each of its classes.
struct Paint {
  std::optional<uint32_t> fill, stroke;  // 0xAARRGGBB
  bool stroke_under = false;             // paint-order: stroke first
  double stroke_width = 0;
};

std::optional<uint32_t> css_colour(const std::string& decl, const std::string& property) {
  static const std::map<std::string, std::regex> patterns = [] {
    std::map<std::string, std::regex> m;
    for (const char* p : {"fill", "stroke"})
      m.emplace(p, std::regex(std::string("(^|;)") + p + R"(:#([0-9a-f]{6})([0-9a-f]{2})?)"));
    return m;
  }();
  std::smatch m;
  if (!std::regex_search(decl, m, patterns.at(property))) return std::nullopt;
  const uint32_t alpha = m[3].matched ? static_cast<uint32_t>(std::stoul(m[3], nullptr, 16)) : 0xff;
  return alpha << 24 | static_cast<uint32_t>(std::stoul(m[2], nullptr, 16));
}

std::map<std::string, Paint> paints(const std::string& svg) {
  std::map<std::string, Paint> out;
  const size_t a = svg.find("<style>"), b = svg.find("</style>");
  if (a == std::string::npos || b == std::string::npos) return out;
  const std::string sheet = svg.substr(a + 7, b - a - 7);
  static const std::regex rule(R"(([^{}]+)\{([^}]*)\})"), cls(R"(\.([a-z0-9-]+))"), width(R"(stroke-width:([0-9.]+))");
  for (auto it = std::sregex_iterator(sheet.begin(), sheet.end(), rule); it != std::sregex_iterator(); ++it) {
    const std::string selectors = (*it)[1], decl = (*it)[2];
    for (auto c = std::sregex_iterator(selectors.begin(), selectors.end(), cls); c != std::sregex_iterator(); ++c) {
      Paint& p = out[(*c)[1]];
      if (auto f = css_colour(decl, "fill")) p.fill = f;
      if (auto s = css_colour(decl, "stroke")) p.stroke = s;
      if (decl.find("paint-order:stroke") != std::string::npos) p.stroke_under = true;
      std::smatch m;
      if (std::regex_search(decl, m, width)) p.stroke_width = std::stod(m[1]);
    }
  }
  return out;
}

// The opening tags of the drawing's marks, scanned by hand: a curve of 10,000 points is a longer
// attribute than std::regex's recursion can walk.
struct Mark {
  std::string kind, cls, tag;
};
std::vector<Mark> marks_of(const std::string& svg) {
  std::vector<Mark> out;
  for (size_t at = svg.find('<'); at != std::string::npos; at = svg.find('<', at + 1)) {
    const size_t name_end = svg.find_first_of(" />", at + 1);
    if (name_end == std::string::npos) break;
    const std::string kind = svg.substr(at + 1, name_end - at - 1);
    if (kind != "path" && kind != "line" && kind != "circle" && kind != "rect") continue;
    const size_t end = svg.find('>', name_end);
    if (end == std::string::npos) break;
    std::string tag = svg.substr(name_end, end - name_end);
    out.push_back({kind, attribute(tag, "class"), std::move(tag)});
    at = end;
  }
  return out;
}

// A colour as it shows over the page of the theme, as 0xRRGGBB.
uint32_t over_page(uint32_t argb, bool dark) {
  const uint32_t page = make_palette(dark).surface;  // IM_COL32: 0xAABBGGRR
  const double a = (argb >> 24) / 255.0;
  auto mix = [&](uint32_t c, uint32_t p) { return static_cast<uint32_t>(c * a + p * (1 - a) + 0.5); };
  return mix(argb >> 16 & 0xff, page & 0xff) << 16 | mix(argb >> 8 & 0xff, page >> 8 & 0xff) << 8 |
         mix(argb & 0xff, page >> 16 & 0xff);
}

std::string hex_text(uint32_t rgb) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "#%06x", rgb & 0xffffff);
  return buf;
}

// Every legend swatch (12 x 10) shows, over the page of the theme, the colour of a mark it names:
// a curve's stroke, a dot's or a bar's fill.
std::vector<std::string> legend_faults(const std::string& light_svg, bool dark) {
  const std::string svg = dark ? recolour_dark(light_svg) : light_svg;
  const std::map<std::string, Paint> sheet = paints(svg);
  std::set<uint32_t> marks;
  std::vector<std::pair<std::string, uint32_t>> swatches;
  for (const auto& [kind, cls, tag] : marks_of(svg)) {
    auto p = sheet.find(cls);
    if (p == sheet.end()) continue;
    const bool swatch = kind == "rect" && attribute(tag, "width") == "12" && attribute(tag, "height") == "10";
    const std::optional<uint32_t> colour = kind == "path" || kind == "line" ? p->second.stroke : p->second.fill;
    if (!colour) continue;
    if (swatch) swatches.emplace_back(cls, over_page(*colour, dark));
    else marks.insert(over_page(*colour, dark));
  }
  std::vector<std::string> faults;
  for (const auto& [cls, colour] : swatches)
    if (!marks.count(colour))
      faults.push_back(std::string("legend colour matches no mark (") + (dark ? "dark" : "light") + " theme): " + cls +
                       " shows " + hex_text(colour));
  return faults;
}

// The segments of the curves (paths and lines of the series classes), in pixels.
std::vector<std::array<double, 4>> curve_segments(const std::string& svg) {
  std::vector<std::array<double, 4>> out;
  for (const auto& [kind, cls, tag] : marks_of(svg)) {
    if (!cls.starts_with("qzp-c")) continue;
    if (kind == "line") {
      out.push_back({std::stod(attribute(tag, "x1")), std::stod(attribute(tag, "y1")), std::stod(attribute(tag, "x2")),
                     std::stod(attribute(tag, "y2"))});
      continue;
    }
    if (kind != "path") continue;
    // "M" and "L" commands with "x,y" pairs.
    const std::string d = attribute(tag, "d");
    std::optional<std::pair<double, double>> prev;
    for (size_t i = d.find_first_of("ML"); i != std::string::npos; i = d.find_first_of("ML", i + 1)) {
      double x = 0, y = 0;
      if (std::sscanf(d.c_str() + i + 1, "%lf,%lf", &x, &y) != 2) continue;
      if (d[i] == 'L' && prev) out.push_back({prev->first, prev->second, x, y});
      prev = std::pair{x, y};
    }
  }
  return out;
}

// Whether the segment passes through the box.
bool crosses(const std::array<double, 4>& s, const Box& b) {
  return qz::testing::segment_crosses_box(s[0], s[1], s[2], s[3], b.x0, b.y0, b.x1, b.y1);
}

// The classes of the groups around each text element, in document order.
std::vector<std::vector<std::string>> text_groups(const std::string& svg) {
  std::vector<std::vector<std::string>> out;
  std::vector<std::string> open;
  for (size_t at = svg.find('<'); at != std::string::npos; at = svg.find('<', at + 1)) {
    if (svg.compare(at, 3, "<g ") == 0 || svg.compare(at, 3, "<g>") == 0) {
      const size_t end = svg.find('>', at);
      open.push_back(attribute(svg.substr(at + 2, end - at - 2), "class"));
    } else if (svg.compare(at, 4, "</g>") == 0 && !open.empty()) {
      open.pop_back();
    } else if (svg.compare(at, 6, "<text ") == 0) {
      out.push_back(open);
    }
  }
  return out;
}

// A text that a curve crosses carries a halo: it stands in a group (or has a class) whose stroke is
// the page's colour, at least 2 px wide and drawn under the fill, in the theme's colours.
std::vector<std::string> halo_faults(const std::string& light_svg, bool dark) {
  const std::string svg = dark ? recolour_dark(light_svg) : light_svg;
  const std::map<std::string, Paint> sheet = paints(svg);
  const uint32_t page = over_page(0, dark);  // nothing over the page: the page itself
  auto halo = [&](const std::string& cls) {
    auto p = sheet.find(cls);
    return p != sheet.end() && p->second.stroke_under && p->second.stroke_width >= 2 && p->second.stroke &&
           over_page(*p->second.stroke, dark) == page;
  };
  const std::vector<std::array<double, 4>> segments = curve_segments(svg);
  const std::vector<Text> texts = figure_texts(light_svg);
  const std::vector<std::vector<std::string>> groups = text_groups(light_svg);
  std::vector<std::string> faults;
  for (size_t i = 0; i < texts.size(); ++i) {
    const Text& t = texts[i];
    if (t.content.empty() || t.box.empty()) continue;
    // Curves are clipped to the plot area: only the part of a text over it can be crossed.
    const Box over{std::max(t.box.x0, 96.0), std::max(t.box.y0, 44.0), std::min(t.box.x1, 504.0), std::min(t.box.y1, 278.0)};
    if (over.empty() || std::none_of(segments.begin(), segments.end(), [&](const auto& s) { return crosses(s, over); }))
      continue;
    const bool haloed = halo(t.cls) || (i < groups.size() && std::any_of(groups[i].begin(), groups[i].end(), halo));
    if (!haloed)
      faults.push_back(std::string("text over a curve without a halo (") + (dark ? "dark" : "light") + " theme): \"" +
                       t.content + "\"");
  }
  return faults;
}

// A marker's text that a curve crosses, though the halo keeps it readable: counted, to show how
// often the clear places run out.
bool marker_text_crossed(const std::string& svg) {
  const std::vector<std::array<double, 4>> segments = curve_segments(svg);
  for (const Text& t : figure_texts(svg))
    if (t.cls == "qzp-mt" && t.y != 20 && !t.box.empty() &&
        std::any_of(segments.begin(), segments.end(), [&](const auto& s) { return crosses(s, t.box); }))
      return true;
  return false;
}

// Names under bars that were cut ("...") must not read alike.
std::vector<std::string> cut_name_faults(const std::string& svg) {
  std::set<std::string> seen;
  std::vector<std::string> faults;
  for (const Text& t : figure_texts(svg))
    if (t.cls == "qzp-t" && !t.tick && t.y == 298 && t.content.find("...") != std::string::npos &&
        !seen.insert(t.content).second)
      faults.push_back("cut names alike: \"" + t.content + "\"");
  return faults;
}

// Everything above for one figure of a request.
std::vector<std::string> meaning_faults(const std::string& svg, const std::string& caption,
                                        const std::map<std::string, double>& values) {
  std::vector<std::string> faults;
  auto add = [&](std::vector<std::string> more) { faults.insert(faults.end(), more.begin(), more.end()); };
  for (const Text& t : figure_texts(svg))
    if (t.cls == "qzp-mt") add(number_faults(t.y == 20 ? "headline" : "marker text", t.content, values));
  add(number_faults("caption", caption, values));
  for (bool dark : {false, true}) {
    add(legend_faults(svg, dark));
    add(halo_faults(svg, dark));
  }
  add(cut_name_faults(svg));
  return faults;
}

// Realistic requests that crowd the figures: limits a few hundredths apart on a mean in the
// thousands, ten and twenty sites, five years of twelve months, six products, fifty components over
// a year's hours, prices in cents, and line balancing with as many precedence pairs as tasks.
std::vector<Request> crowding_requests() {
  auto list = [](size_t n, auto&& item) {
    std::string text;
    for (size_t i = 0; i < n; ++i) text += (i ? ", " : "") + item(i);
    return text;
  };
  auto num = [](double x) { return qz::format_sig_digits(x, 6); };
  std::string months;
  for (int year = 0; year < 5; ++year) {
    months += year ? "; " : "";
    for (int m = 0; m < 12; ++m)
      months += (m ? " " : "") + num(std::round(100 + 30 * std::sin(m * 0.5236) + 5 * year + (m * 7 + year * 3) % 9));
  }
  std::vector<std::pair<std::string, std::string>> cases{
      {"ie_xbar_r_limits", R"({"grand_mean":"1253.456789","mean_range":"0.0375","subgroup_size":"4"})"},
      {"ie_location_cost_volume",
       R"({"fixed_costs":"30000, 45000, 60000, 72000, 85000, 98000, 110000, 125000, 140000, 150000",)"
       R"("variable_costs":"75, 68, 60, 55, 50, 45, 38, 30, 25, 20","volume":"2000"})"},
      {"ie_location_cost_volume", "{\"fixed_costs\":\"" + list(20, [&](size_t i) { return num(20000 + 7000.0 * i); }) +
                                      "\",\"variable_costs\":\"" +
                                      list(20, [&](size_t i) { return num(90 - 3.0 * i + (i % 3)); }) +
                                      "\",\"volume\":\"2000\"}"},
      {"ie_seasonal_index", "{\"data\":\"" + months + "\",\"next_year_total\":\"15000\"}"},
      {"ie_multiproduct_break_even",
       R"({"fixed_cost":"250000","prices":"50, 80, 35, 120, 65, 90","variable_costs":"30, 40, 20, 70, 40, 55",)"
       R"("sales_mix":"0.2, 0.15, 0.25, 0.1, 0.2, 0.1"})"},
      {"ie_system_failure_rate", "{\"failure_rates\":\"" +
                                     list(50, [&](size_t i) { return num(1.1266e-6 * (0.6 + 0.8 * ((i * 37) % 50) / 49.0)); }) +
                                     "\",\"time\":\"8760\"}"},
      {"ie_eoq_quantity_discount",
       R"({"demand":"250","order_cost":"0.75","holding_rate":"0.25","break_quantities":"0, 100, 500, 1000",)"
       R"("unit_prices":"0.45, 0.42, 0.40, 0.38"})"},
      {"ie_ranked_positional_weight",
       R"({"task_times":"2, 3, 4, 3, 6, 4, 2, 3","precedence":"1 2; 1 3; 2 4; 3 5; 4 6; 5 6; 6 7; 7 8","cycle_time":"10"})"},
  };
  std::vector<Request> out;
  for (const auto& [key, inputs] : cases)
    out.push_back({key, "realistic", "{\"key\":\"" + key + "\",\"inputs\":" + inputs + "}"});
  return out;
}

// Bar charts drawn directly, as crowded as a fallback figure of an answer's values can be: ten
// outputs of one unit whose names share their starts ("xbar_ucl", "xbar_lcl"; "order_quantity",
// "order_cost"), twenty bars of short values, and six values near a tick's.
std::vector<qz::fig::Figure> crowded_bar_charts() {
  using Values = std::vector<std::optional<double>>;
  std::vector<qz::fig::Figure> figures;
  auto draw = [&](const std::vector<std::string>& names, const Values& values, const std::string& slug,
                  const Values& second = {}) {
    std::vector<qz::fig::BarSeries> series{{"revenue", values}};
    if (!second.empty()) series.push_back({"units", second});
    qz::fig::svg_document("", slug, figures,
                          qz::fig::FigureParts{"Crowded bars", qz::fig::bar_chart(names, series, {}, "", "Value",
                                                                                    "xbar_ucl = 1253.5"),
                                               ""});
  };
  // (Every second name is written: the look-alikes stand two apart.)
  draw({"xbar_ucl", "r_ucl", "xbar_lcl", "r_lcl", "center", "A2", "order_quantity", "D3", "order_cost", "D4"},
       {1253.4841265, 0.085575, 1253.4294515, 0, 1253.456789, 0.729, 120, 0, 49, 2.282}, "limits");
  Values twenty;
  std::vector<std::string> sites;
  for (int i = 0; i < 20; ++i) {
    twenty.push_back(i % 7 + 1);
    sites.push_back("site " + std::to_string(i + 1));
  }
  draw(sites, twenty, "twenty");
  draw({"P1", "P2", "P3", "P4", "P5", "P6"}, {293000, 120000, 298000, 61000, 187000, 150000}, "near-ticks",
       {2383, 1117, 4256, 496.5, 1833, 662});
  return figures;
}

// The checks above find each kind of fault in a figure made to have them, and pass its mended twin.
TEST(FigureLayout, FindsNumberLegendHaloAndNameFaults) {
  const std::map<std::string, double> values{{"ucl", 1253.4841265}, {"lcl", 1253.4294515}, {"center", 1253.456789},
                                             {"mean", 1253.456789}};
  auto figure = [](const std::string& body) {
    std::vector<qz::fig::Figure> figures;
    qz::fig::svg_document("", "faults", figures, qz::fig::FigureParts{"Faults", body, ""});
    return figures[0].svg;
  };
  const std::string curve = "<path class=\"qzp-c\" d=\"M96.0,250.0 L504.0,60.0\"/>";
  const std::string faulty = figure(
      "<text class=\"qzp-mt\" x=\"96\" y=\"20\">ucl = 1253;  lcl = 1253</text>" + curve +
      "<circle class=\"qzp-d2\" cx=\"200\" cy=\"200\" r=\"3\"/>"
      "<rect class=\"qzp-b\" x=\"400\" y=\"28\" width=\"12\" height=\"10\"/>"
      "<rect class=\"qzp-d2\" x=\"300\" y=\"28\" width=\"12\" height=\"10\"/>"
      "<text class=\"qzp-t\" x=\"300\" y=\"160\">crossed</text>"
      "<g class=\"qzp-h\"><text class=\"qzp-mt\" x=\"250\" y=\"160\">center = 1253.46 and mean = 1253.457</text></g>"
      "<rect class=\"qzp-b4\" x=\"100\" y=\"100\" width=\"40\" height=\"178\"/><text class=\"qzp-t\" x=\"120\" "
      "y=\"298\" text-anchor=\"middle\">xba...</text><rect class=\"qzp-b4\" x=\"200\" y=\"100\" width=\"40\" "
      "height=\"178\"/><text class=\"qzp-t\" x=\"220\" y=\"298\" text-anchor=\"middle\">xba...</text>");
  const std::vector<std::string> faults =
      meaning_faults(faulty, "Marked: your mean = 1253 gives ucl = 1253. Your inputs: mean = 1253.456789.", values);
  auto found = [&](const std::string& what) {
    return std::any_of(faults.begin(), faults.end(), [&](const std::string& f) { return f.find(what) != std::string::npos; });
  };
  EXPECT_TRUE(found("numbers that differ read alike in the headline: ucl = 1253 and lcl = 1253")) << ::testing::PrintToString(faults);
  EXPECT_TRUE(found("numbers that differ read alike in the caption: mean = 1253 and ucl = 1253"));
  EXPECT_TRUE(found("equal numbers read differently in the marker text: center = 1253.46 and mean = 1253.457"));
  // The translucent bar colour names the opaque curve in neither theme; the dot's swatch is right.
  EXPECT_TRUE(found("legend colour matches no mark (light theme): qzp-b shows #ec83a9"));
  EXPECT_TRUE(found("legend colour matches no mark (dark theme): qzp-b"));
  EXPECT_FALSE(found("qzp-d2 shows"));
  EXPECT_TRUE(found("text over a curve without a halo (light theme): \"crossed\""));
  EXPECT_TRUE(found("text over a curve without a halo (dark theme): \"crossed\""));
  EXPECT_FALSE(found("halo (light theme): \"center"));  // the marker text stands in the halo's group
  EXPECT_TRUE(found("cut names alike: \"xba...\""));
  EXPECT_EQ(faults.size(), 8u) << ::testing::PrintToString(faults);
  // A halo that is not the page's colour is no halo.
  std::string unrecoloured = faulty;
  for (size_t at = unrecoloured.find("stroke:#ffffff"); at != std::string::npos; at = unrecoloured.find("stroke:#ffffff"))
    unrecoloured.replace(at, 14, "stroke:#fffffe");
  const std::vector<std::string> dark_only = halo_faults(unrecoloured, true);
  EXPECT_NE(std::find(dark_only.begin(), dark_only.end(),
                      "text over a curve without a halo (dark theme): \"center = 1253.46 and mean = 1253.457\""),
            dark_only.end())
      << ::testing::PrintToString(dark_only);
}

TEST(FigureLayout, NumbersLegendsHalosAndNamesTellTheTruth) {
  size_t figures = 0, failing = 0, crossed_markers = 0, crossed_worked = 0;
  std::map<std::string, size_t> by_rule;
  std::vector<Request> all = requests();
  const std::vector<Request> realistic = crowding_requests();
  all.insert(all.end(), realistic.begin(), realistic.end());
  for (const Request& r : all) {
    const std::string& answer = laid_out(r.text).answer;
    const std::map<std::string, double> values = named_values(r.text, answer);
    auto list = qz::json::parse(laid_out(r.text).figures);
    ASSERT_TRUE(!list.is_err() && list.value().is_array()) << r.key << " (" << r.variant << ")";
    for (const qz::json::Value& f : list.value().items()) {
      ++figures;
      const std::string svg = f.find("svg")->text();
      std::vector<std::string> faults = meaning_faults(svg, f.find("caption")->text(), values);
      // Precedence pairs are no tasks: a list of one value per task does not colour them.
      if (f.find("caption")->text().find("rows of precedence as points") != std::string::npos &&
          f.find("caption")->text().find(", coloured by") != std::string::npos)
        faults.push_back("points coloured by a list of other things: " + f.find("caption")->text().substr(0, 90));
      // The realistic requests are new to the layout rules as well.
      if (r.variant == "realistic")
        for (const std::string& more : layout_faults(svg)) faults.push_back(more);
      const bool crossed = marker_text_crossed(svg);
      crossed_markers += crossed;
      crossed_worked += crossed && r.variant == "worked example";
      if (!faults.empty()) ++failing;
      for (const std::string& fault : faults) {
        ++by_rule[fault.substr(0, fault.find_first_of(":(0123456789"))];
        ADD_FAILURE() << r.key << " / " << f.find("slug")->text() << " (" << r.variant << "): " << fault;
      }
    }
  }
  for (const qz::fig::Figure& f : crowded_bar_charts()) {
    ++figures;
    std::vector<std::string> faults = meaning_faults(f.svg, f.caption, {});
    for (const std::string& more : layout_faults(f.svg)) faults.push_back(more);
    // Short values find room over twenty bars.
    if (f.slug.find("twenty") != std::string::npos && f.svg.find("class=\"qzp-bt\"") == std::string::npos)
      faults.push_back("no value labels over twenty bars of one digit");
    if (!faults.empty()) ++failing;
    for (const std::string& fault : faults) ADD_FAILURE() << "bar chart / " << f.slug << " (drawn directly): " << fault;
  }
  std::printf("%zu figures checked, %zu with faults; %zu marker texts crossed by a curve (haloed), %zu of them of "
              "worked examples\n", figures, failing, crossed_markers, crossed_worked);
  for (auto [rule, n] : by_rule) std::printf("  %s: %zu\n", rule.c_str(), n);
  EXPECT_GT(figures, 200u);
}

}  // namespace
}  // namespace figure_layout_test
}  // namespace vornik
