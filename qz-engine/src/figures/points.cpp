// Points and vectors of the plane: the rows of a two-column matrix input as points (coloured by a
// category per point, with other point sets as squares, input vectors as stars and the line
// w.x + b = 0), or else two-entry vectors of the answer and the inputs as arrows from the origin.
#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

#include "figures/builders.h"
#include "figures/described_inputs.h"
#include "figures/document.h"
#include "figures/labels.h"
#include "figures/plane.h"
#include "figures/svg_text.h"
#include "figures/text_boxes.h"
#include "figures/text_readers.h"
#include "lib/unicode.h"

namespace qz::fig {

namespace {

struct NamedVector {
  std::string name;
  double x = 0.0;
  double y = 0.0;
  bool answer = false;
};

using Rows = std::vector<std::vector<double>>;

std::string xy_text(double x, double y) { return "(" + sig4(x) + ", " + sig4(y) + ")"; }

bool two_columns(const Rows& rows) {
  return std::all_of(rows.begin(), rows.end(), [](const auto& r) { return r.size() == 2; });
}

void put_point(std::string& out, double x, double y) {
  put1(out, x);
  out += ',';
  put1(out, y);
}

// Where a vector's label goes: beside its tip, right and up as first choice, else on the left, or
// centred over the tip as far as the plot area allows, moved up or down in steps of a line,
// wherever it stays in the plot area clear of the labels placed before it (vectors of very
// different lengths end close together near the origin).
struct LabelPlace {
  double x = 0.0, y = 0.0;
  int anchor = 0;  // start, middle, end
};

LabelPlace vector_label_place(double px, double py, size_t chars, std::vector<TextBox>& placed) {
  // 13 px bold Sans: a digit is 9.05 px wide, capitals reach 10 px up, descenders 3 down.
  constexpr double kCharWidth = 9.05;
  const double half = kCharWidth * static_cast<double>(chars) / 2 + 2;  // 2 px clear of the frame
  auto box_of = [&](const LabelPlace& p) { return text_box(p.x, p.y, p.anchor, chars, kCharWidth, 10.0, 3.0); };
  // Two pixels between labels: a parenthesis reaches past the digits' ascent and descent.
  auto clear = [&](const TextBox& b) {
    const TextBox room{b.x0 - 2, b.y0 - 2, b.x1 + 2, b.y1 + 2};
    return b.inside(kPlotArea) && std::none_of(placed.begin(), placed.end(), [&](const TextBox& o) { return room.overlaps(o); });
  };
  const double centre = std::clamp(px, kPlotArea.x0 + half, std::max(kPlotArea.x0 + half, kPlotArea.x1 - half));
  for (int k = 0; k <= 24; ++k) {
    double y = py - 7 + 15.0 * static_cast<double>((k + 1) / 2) * (k % 2 ? 1 : -1);
    for (const LabelPlace& p : {LabelPlace{px + 7, y, 0}, LabelPlace{px - 7, y, 2}, LabelPlace{centre, y - 5, 1}}) {
      TextBox b = box_of(p);
      if (clear(b)) {
        placed.push_back(b);
        return p;
      }
    }
  }
  LabelPlace first{px + 7, py - 7, 0};
  placed.push_back(box_of(first));
  return first;
}

// What each row of a matrix or each entry of a list stands for, as its meaning names it: "one row
// per site" and "the weighted score of each site, in site order" give "site", "row = job (in
// processing order)" gives "job", "precedence rows [a, b]: ..." gives "precedence"; empty when the
// meaning names none. Lower case, a plural's "s" dropped.
std::string entity_of(std::string_view meaning) {
  std::string text = unicode_lower(meaning);
  auto word_at = [&](size_t at) {
    size_t end = at;
    while (end < text.size() && std::isalpha(static_cast<unsigned char>(text[end]))) ++end;
    return text.substr(at, end - at);
  };
  auto singular = [](std::string w) {
    if (w.size() > 3 && w.back() == 's' && w[w.size() - 2] != 's') w.pop_back();
    return w;
  };
  auto word_start = [&](size_t at) { return at == 0 || !std::isalpha(static_cast<unsigned char>(text[at - 1])); };
  for (std::string_view lead : {"row per ", "row = ", "of each ", "for each ", "at each ", "in each ", "per "}) {
    for (size_t at = text.find(lead); at != std::string::npos; at = text.find(lead, at + 1))
      if (word_start(at)) return singular(word_at(at + lead.size()));
  }
  for (size_t at = text.find("rows"); at != std::string::npos; at = text.find("rows", at + 1)) {
    if (!word_start(at) || at < 2 || text[at - 1] != ' ') continue;
    size_t begin = at - 1;
    while (begin > 0 && std::isalpha(static_cast<unsigned char>(text[begin - 1]))) --begin;
    if (begin < at - 1) return singular(text.substr(begin, at - 1 - begin));
  }
  return "";
}

// Whether a list of values may colour the points: one value per point, and nothing in the meanings
// says that the list's entries stand for other things than the rows (station of each task is not
// a colour for precedence pairs, however many pairs there are).
bool colours_the_points(std::string_view rows_meaning, std::string_view list_meaning, size_t rows, size_t entries) {
  return rows == entries && entity_of(rows_meaning) == entity_of(list_meaning);
}

std::optional<FigureParts> vectors_figure(const FigureContext& ctx, std::vector<NamedVector> vs) {
  for (const AnswerOutput& o : ctx.outputs) {
    if (!o.value.is_array() || o.value.items().size() != 2) continue;
    if (auto xy = json_numbers(o.value.items())) vs.push_back({o.symbol, (*xy)[0], (*xy)[1], true});
  }
  auto output_unit = [&](const std::string& name) -> std::string {
    for (const AnswerOutput& o : ctx.outputs)
      if (o.symbol == name) return o.unit;
    return "";
  };
  auto unit_of = [&](const NamedVector& v) -> std::string {
    if (v.answer) return output_unit(v.name);
    const InputDescriptor* d = find_descriptor(ctx, v.name);
    return d ? d->unit : "";
  };
  auto first_answer = std::find_if(vs.begin(), vs.end(), [](const NamedVector& v) { return v.answer; });
  if (first_answer != vs.end()) {
    std::string reference = output_unit(first_answer->name);
    std::erase_if(vs, [&](const NamedVector& v) { return unit_of(v) != reference; });
  }
  std::vector<std::string> zeros;
  std::erase_if(vs, [&](const NamedVector& v) {
    bool zero = v.x == 0.0 && v.y == 0.0;
    if (zero) zeros.push_back(v.name);
    return zero;
  });
  if (vs.size() < 2 || std::none_of(vs.begin(), vs.end(), [](const NamedVector& v) { return v.answer; }))
    return std::nullopt;
  if (vs.size() > 5) vs.resize(5);

  std::vector<double> xs{0.0}, ys{0.0};
  for (const NamedVector& v : vs) {
    xs.push_back(v.x);
    ys.push_back(v.y);
  }
  PlaneFrame f = equal_scale_frame(xs, ys);
  double ox = f.x.pos(0.0), oy = f.y.pos(0.0);
  FigureParts parts;
  std::string& out = parts.body;
  draw_axes(out, f.x, f.y, "First entry", "Second entry", ctx.headline);
  std::vector<std::string> drawn;
  std::vector<TextBox> placed;
  for (size_t i = 0; i < vs.size(); ++i) {
    const NamedVector& v = vs[i];
    double px = f.x.pos(v.x), py = f.y.pos(v.y);
    out += "<line class=\"";
    // One colour for the answers and grey for the inputs: a colour says which kind a vector is (the
    // legend keys both); its label beside the tip names it.
    out += v.answer ? curve_class(0) : "qzp-c4";
    out += "\" x1=\"";
    put1(out, ox);
    out += "\" y1=\"";
    put1(out, oy);
    out += "\" x2=\"";
    put1(out, px);
    out += "\" y2=\"";
    put1(out, py);
    out += "\"/><circle class=\"";
    out += v.answer ? dot_class(0) : "qzp-d4";
    out += "\" cx=\"";
    put1(out, px);
    out += "\" cy=\"";
    put1(out, py);
    std::string label = v.name + " " + xy_text(v.x, v.y);
    LabelPlace place = vector_label_place(px, py, utf8_length(label), placed);
    out += "\" r=\"4.5\"/>";
    out += kHaloOpen;
    out += "<text class=\"qzp-bt\" x=\"";
    put1(out, place.x);
    out += "\" y=\"";
    put1(out, place.y);
    out += place.anchor == 0 ? "\">" : place.anchor == 1 ? "\" text-anchor=\"middle\">" : "\" text-anchor=\"end\">";
    xml_escape_to(out, label);
    out += "</text>";
    out += kHaloClose;
    drawn.push_back(v.name + " = " + xy_text(v.x, v.y));
  }
  if (std::any_of(vs.begin(), vs.end(), [](const NamedVector& v) { return !v.answer; }))
    draw_legend(out, {{"answers", dot_class(0)}, {"your inputs", "qzp-d4"}});
  parts.title = "The vectors in the plane";
  parts.caption = "Each vector drawn from the origin: " + join(drawn, ", ") + " (answers drawn bold).";
  if (!zeros.empty()) parts.caption += " Zero (not drawn): " + join(zeros, ", ") + ".";
  return parts;
}

}  // namespace

std::optional<FigureParts> plane_plot(const FigureContext& ctx) {
  // 1. Reading the inputs.
  std::optional<std::pair<std::string, Rows>> points;
  std::vector<NamedVector> vectors;
  for (const auto& [symbol, value] : ctx.user_inputs) {
    const InputDescriptor* d = find_descriptor(ctx, symbol);
    if (!d || !d->declaration) continue;
    std::optional<CoercedInput> co = coerce_described(*d, value);
    if (!co) continue;
    if (co->tag() == CoercedInput::Tag::Matrix) {
      const Rows& rows = co->as_matrix();
      if (!points && !rows.empty() && rows[0].size() == 2 && rows.size() >= 3 && rows.size() <= 400)
        points.emplace(symbol, rows);
    } else if (co->tag() == CoercedInput::Tag::Vector && co->as_vector().size() == 2) {
      vectors.push_back({symbol, co->as_vector()[0], co->as_vector()[1], false});
    }
  }
  // 2. A network is the network graph's to draw.
  for (const auto& [symbol, value] : ctx.user_inputs) {
    const InputDescriptor* d = find_descriptor(ctx, symbol);
    if (d && d->type == "edges") return std::nullopt;
  }
  // 3. Mode.
  if (!points) return vectors_figure(ctx, std::move(vectors));

  // 5. Points figure.
  const std::string& points_name = points->first;
  const Rows& rows = points->second;
  const size_t n = rows.size();
  const std::string& rows_meaning = find_descriptor(ctx, points_name)->meaning;
  // 5.1 A colour means a named category with a key: labels from an output list of N strings that
  // is one of the points' own, with at most four distinct names (the legend holds four). A list of
  // numbers (scores, completion times) names no category, and its values would cycle through the
  // colours meaning nothing: the points stay one colour.
  std::optional<std::pair<std::string, std::vector<std::string>>> labels;
  for (const AnswerOutput& o : ctx.outputs) {
    if (!o.value.is_array() || !colours_the_points(rows_meaning, o.meaning, n, o.value.items().size())) continue;
    const auto& items = o.value.items();
    if (!std::all_of(items.begin(), items.end(), [](const json::Value& e) { return e.is_string(); })) continue;
    std::vector<std::string> ls;
    for (const json::Value& e : items) ls.push_back(e.text());
    std::vector<std::string> names = ls;
    std::sort(names.begin(), names.end());
    if (std::unique(names.begin(), names.end()) - names.begin() > 4) continue;
    labels.emplace(o.symbol, std::move(ls));
    break;
  }
  // 5.2 Square sets: two-column matrices of the answer, then of the other inputs.
  std::vector<std::pair<std::string, Rows>> squares;
  for (const AnswerOutput& o : ctx.outputs)
    if (auto m = numeric_matrix(o.value); m && two_columns(*m)) squares.emplace_back(o.symbol, std::move(*m));
  for (const auto& [symbol, value] : ctx.user_inputs) {
    if (symbol == points_name) continue;
    const InputDescriptor* d = find_descriptor(ctx, symbol);
    if (!d || !d->declaration) continue;
    std::optional<CoercedInput> co = coerce_described(*d, value);
    if (!co || co->tag() != CoercedInput::Tag::Matrix) continue;
    const Rows& m = co->as_matrix();
    if (!m.empty() && m.size() <= 20 && two_columns(m)) squares.emplace_back(symbol, m);
  }
  // 5.3 The line w.x + b = 0.
  std::optional<std::pair<double, double>> w;
  for (const NamedVector& v : vectors)
    if (v.name == "w") {
      w.emplace(v.x, v.y);
      break;
    }
  std::optional<double> b;
  for (const auto& [symbol, value] : ctx.user_inputs)
    if (symbol == "b") {
      if (std::optional<std::string> t = input_value_text(value))
        if (auto nu = parse_number_unit(*t)) b = nu->first;
      break;
    }
  bool line = w && b;
  // 5.4 Stars.
  std::vector<NamedVector> stars;
  for (const NamedVector& v : vectors)
    if (v.name != "w") stars.push_back(v);
  // 5.5 Frame.
  std::vector<double> xs, ys;
  for (const auto& r : rows) {
    xs.push_back(r[0]);
    ys.push_back(r[1]);
  }
  for (const auto& [name, set] : squares)
    for (const auto& r : set) {
      xs.push_back(r[0]);
      ys.push_back(r[1]);
    }
  for (const NamedVector& s : stars) {
    xs.push_back(s.x);
    ys.push_back(s.y);
  }
  PlaneFrame f = equal_scale_frame(xs, ys);

  // 5.6 Body.
  FigureParts parts;
  std::string& out = parts.body;
  draw_axes(out, f.x, f.y, "First column", "Second column", ctx.headline);
  out += kClipOpen;
  if (line) {
    auto [w1, w2] = *w;
    std::optional<std::array<double, 4>> ends;
    if (std::fabs(w2) > 1e-300)
      ends = std::array<double, 4>{f.x.min, -(w1 * f.x.min + *b) / w2, f.x.max, -(w1 * f.x.max + *b) / w2};
    else if (std::fabs(w1) > 1e-300)
      ends = std::array<double, 4>{-*b / w1, f.y.min, -*b / w1, f.y.max};
    if (ends) {
      out += "<line class=\"qzp-c4\" stroke-dasharray=\"6 4\" x1=\"";
      put1(out, f.x.pos((*ends)[0]));
      out += "\" y1=\"";
      put1(out, f.y.pos((*ends)[1]));
      out += "\" x2=\"";
      put1(out, f.x.pos((*ends)[2]));
      out += "\" y2=\"";
      put1(out, f.y.pos((*ends)[3]));
      out += "\"/>";
    }
  }
  // Label texts numbered in order of first appearance colour the points.
  std::vector<std::string> distinct;
  std::vector<size_t> number;
  if (labels)
    for (const std::string& l : labels->second) {
      auto at = std::find(distinct.begin(), distinct.end(), l);
      number.push_back(static_cast<size_t>(at - distinct.begin()));
      if (at == distinct.end()) distinct.push_back(l);
    }
  for (size_t i = 0; i < n; ++i) {
    out += "<circle class=\"";
    out += labels ? dot_class(number[i] % 4) : "qzp-d";
    out += "\" cx=\"";
    put1(out, f.x.pos(rows[i][0]));
    out += "\" cy=\"";
    put1(out, f.y.pos(rows[i][1]));
    out += "\" r=\"5\"/>";
  }
  for (const auto& [name, set] : squares)
    for (size_t i = 0; i < set.size() && i < 40; ++i) {
      out += "<rect class=\"qzp-k\" x=\"";
      put1(out, f.x.pos(set[i][0]) - 6);
      out += "\" y=\"";
      put1(out, f.y.pos(set[i][1]) - 6);
      out += "\" width=\"12\" height=\"12\"/>";
    }
  for (const NamedVector& s : stars) {
    double cx = f.x.pos(s.x), cy = f.y.pos(s.y);
    const double star[5][2] = {{cx, cy - 9}, {cx + 8, cy + 6}, {cx - 8, cy - 3}, {cx + 8, cy - 3}, {cx - 8, cy + 6}};
    // Every point after the first carries its own " L" command: "M300.0,91.0 L308.0,106.0 L..."
    // (an implicit line-to after one "L" would draw the same, but explicit commands read plainly).
    out += "<path class=\"qzp-m\" d=\"M";
    put_point(out, star[0][0], star[0][1]);
    for (int k = 1; k < 5; ++k) {
      out += " L";
      put_point(out, star[k][0], star[k][1]);
    }
    out += " Z\"/>";
  }
  out += "</g>";
  if (labels) {
    std::vector<LegendItem> items;
    for (size_t k = 0; k < distinct.size(); ++k) items.push_back({labels->first + " " + distinct[k], dot_class(k)});
    draw_legend(out, items);
  }

  // 5.7 Title and caption.
  parts.title = "The points of " + points_name + " in the plane";
  parts.caption = "The " + std::to_string(n) + " rows of " + points_name + " as points (first column across, second up)";
  if (labels) parts.caption += ", coloured by " + labels->first;
  parts.caption += ".";
  for (const auto& [name, set] : squares)
    parts.caption += " Squares: " + name + " (" + std::to_string(set.size()) + " points).";
  for (const NamedVector& s : stars) parts.caption += " Star: " + s.name + " = " + xy_text(s.x, s.y) + ".";
  if (line) parts.caption += " Line: where w.x + b = 0.";
  return parts;
}

}  // namespace qz::fig
