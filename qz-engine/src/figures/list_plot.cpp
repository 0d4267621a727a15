// The answer's lists of numbers: up to three lists against an increasing one, or the first list
// with up to two related lists against the entry number (bars up to 40 entries, lines beyond).
#include <algorithm>
#include <cmath>
#include <tuple>

#include "figures/axis_range.h"
#include "figures/builders.h"
#include "figures/context.h"
#include "figures/labels.h"
#include "figures/plots.h"
#include "figures/svg_text.h"
#include "lib/unicode.h"

namespace qz::fig {

namespace {

// The pointer leads into the outputs of the figure context, so a NumberList may not outlive them.
// The values are that output's entries already read as finite doubles.
struct NumberList {
  const AnswerOutput* output;
  std::vector<double> values;
};

// Negative whole numbers count too: -2.0 leaves no remainder, while 2.5 leaves 0.5.
bool whole_value(double v) { return std::isfinite(v) && v - std::trunc(v) == 0.0; }
// An empty list counts as whole, since all_of holds over nothing.
bool all_whole(const std::vector<double>& vs) { return std::all_of(vs.begin(), vs.end(), whole_value); }

// Symbols alike: more than two common leading or trailing characters, equal, or both short.
bool symbols_alike(std::string_view a, std::string_view b) {
  // These sizes are bytes, not characters: "Q" and "r" count as alike because both are under three
  // bytes, whatever their letters.
  if (a == b || (a.size() < 3 && b.size() < 3)) return true;
  std::u32string x = utf8_decode(a), y = utf8_decode(b);
  // Comparing decoded characters keeps a shared byte of two different letters from counting as a
  // match. The shorter length bounds both scans, so neither index leaves its text.
  size_t m = std::min(x.size(), y.size()), lead = 0, trail = 0;
  while (lead < m && x[lead] == y[lead]) ++lead;
  while (trail < m && x[x.size() - 1 - trail] == y[y.size() - 1 - trail]) ++trail;
  // "cost_a" and "cost_b" share five leading characters and pass; "abx" and "aby" share only two
  // and do not.
  return lead > 2 || trail > 2;
}

std::string axis_of(const Outputs& outputs, const NumberList& l) {
  return output_axis_label(outputs, SeriesRef::whole(l.output->symbol));
}

void put_attr(std::string& out, const char* name, double v) {
  out += ' ';
  out += name;
  out += "=\"";
  put1(out, v);
  out += '"';
}

// Needs a non-empty abscissa and at least one curve, each curve as long as the abscissa: the
// minimum is dereferenced and the points are paired by index without a check. list_plot ensures
// this.
FigureParts xy_plot(const FigureContext& ctx, const NumberList& s, const std::vector<const NumberList*>& ts) {
  const size_t n = s.values.size();
  double x_lo = *std::min_element(s.values.begin(), s.values.end());
  double x_hi = *std::max_element(s.values.begin(), s.values.end());
  // Starting from 0 keeps zero within the y range, where the stems have their foot: values from 5
  // to 9 give 0 to 9 before padding.
  double y_lo = 0.0, y_hi = 0.0;
  for (const NumberList* t : ts)
    for (double v : t->values) {
      y_lo = std::min(y_lo, v);
      y_hi = std::max(y_hi, v);
    }
  std::tie(x_lo, x_hi) = padded_range(x_lo, x_hi, false);
  std::tie(y_lo, y_hi) = padded_range(y_lo, y_hi, false);
  Axis xa = x_axis(x_lo, x_hi), ya = y_axis(y_lo, y_hi);
  std::string x_title = axis_of(ctx.outputs, s);
  std::string y_title = ts.size() == 1 ? axis_of(ctx.outputs, *ts[0]) : "Value";
  FigureParts parts;
  std::string& out = parts.body;
  draw_axes(out, xa, ya, x_title, y_title, headline_beside(ctx, axis_ticks(ya)));
  std::vector<LegendItem> legend;
  std::vector<std::string> names;
  for (size_t i = 0; i < ts.size(); ++i) {
    std::vector<PlotPoint> pts;
    for (size_t k = 0; k < n; ++k) pts.push_back({true, s.values[k], ts[i]->values[k]});
    std::string d = path_data(pts, xa, ya);
    if (!d.empty()) {
      out += "<path class=\"";
      out += curve_class(i);
      out += "\" d=\"";
      out += d;
      out += "\"/>";
    }
    // The path carries all the points, but dots stop after the first 200 of each curve.
    for (size_t k = 0; k < n && k < 200; ++k) {
      double px = xa.pos(pts[k].x), py = ya.pos(pts[k].y);
      // Up to 40 points, a stem joins each dot to the zero level. It is written before its dot, so
      // the dot is painted over its end.
      if (n <= 40) {
        out += "<line class=\"qzp-g\"";
        put_attr(out, "x1", px);
        put_attr(out, "y1", ya.pos(0.0));
        put_attr(out, "x2", px);
        put_attr(out, "y2", py);
        out += "/>";
      }
      out += "<circle class=\"";
      out += dot_class(i);
      out += '"';
      put_attr(out, "cx", px);
      put_attr(out, "cy", py);
      out += " r=\"3.5\"/>";
    }
    legend.push_back({ts[i]->output->symbol, dot_class(i)});  // the colour of its line and dots
    names.push_back(ts[i]->output->symbol);
  }
  if (ts.size() >= 2) draw_legend(out, legend);
  // The bracket goes first, so that a unit does not use up the 50 characters, and the second name
  // is lowered because it stands mid-sentence.
  parts.title = cut_at_word_end(strip_trailing_parenthetical(y_title), 50) + " against " +
                lower_initial_word(cut_at_word_end(strip_trailing_parenthetical(x_title), 50));
  parts.caption = "The computed " + join(names, " and ") + " plotted against " + s.output->symbol + " (" +
                  std::to_string(n) + " points, from your inputs).";
  return parts;
}

// Needs at least one list. The first sets the entry count and the unit, and the others join only
// if related to it, not to each other.
FigureParts entry_plot(const FigureContext& ctx, const std::vector<NumberList>& lists) {
  const NumberList& first = lists[0];
  const size_t n = first.values.size();
  std::vector<const NumberList*> series{&first};
  for (size_t i = 1; i < lists.size() && series.size() < 3; ++i)
    if (related_lists(first.output->symbol, first.output->unit, first.values, lists[i].output->symbol,
                      lists[i].output->unit, lists[i].values))
      series.push_back(&lists[i]);
  std::vector<std::string> labels;
  // The first output that is an array of exactly n strings names the entries, matched by position;
  // without one they are numbered from 1.
  for (const AnswerOutput& o : ctx.outputs) {
    if (!o.value.is_array() || o.value.items().size() != n) continue;
    const auto& items = o.value.items();
    if (!std::all_of(items.begin(), items.end(), [](const json::Value& e) { return e.is_string(); })) continue;
    for (const json::Value& e : items) labels.push_back(truncate_text(e.text(), 10));
    break;
  }
  if (labels.empty())
    for (size_t i = 1; i <= n; ++i) labels.push_back(std::to_string(i));
  const std::string& unit = first.output->unit;
  // related_lists demands equal units, so one unit can stand for all the series on the shared
  // axis.
  std::string y_title = series.size() == 1 ? axis_of(ctx.outputs, first)
                        : unit.empty() || unit == "1" ? "Value"
                                                      : "Value (" + unit + ")";
  FigureParts parts;
  std::vector<std::string> names;
  for (const NumberList* s : series) names.push_back(s->output->symbol);
  if (n <= 40) {
    std::vector<BarSeries> bars;
    for (const NumberList* s : series) bars.push_back({s->output->symbol, {s->values.begin(), s->values.end()}});
    parts.body = bar_chart(labels, bars, {}, "Entry", y_title, headline_beside(ctx, bar_chart_y_ticks(bars)));
  } else {
    std::vector<PlotSeries> lines;
    for (const NumberList* s : series) {
      PlotSeries ps{s->output->symbol, {}};
      // Abscissas are entry numbers counted from 1, matching the range 1 to n handed to line_plot.
      for (size_t i = 0; i < n; ++i) ps.points.push_back({true, static_cast<double>(i + 1), s->values[i]});
      lines.push_back(std::move(ps));
    }
    // With dots off and more than 40 points, line_plot draws bare lines. The entry labels serve
    // only the bar chart.
    line_plot(parts.body, lines, {}, 1.0, static_cast<double>(n), "Entry", y_title, std::nullopt, "",
              headline_beside(ctx, line_plot_y_ticks(lines, std::nullopt)), false, false);
  }
  parts.title = series.size() == 1 ? computed_title(strip_trailing_parenthetical(y_title))
                                   : "The computed " + join(names, ", ");
  // The caption quotes at most eight values of the first list: 8 entries are all quoted, 12 give
  // eight and then "...".
  std::vector<std::string> shown =
      distinct_numbers(std::vector<double>(first.values.begin(), first.values.begin() + std::min<size_t>(n, 8)));
  parts.caption = "Every entry of " + join(names, ", ") + " as computed for your inputs (" + std::to_string(n) +
                  " entries" + (series.size() > 1 ? ", " + first.output->symbol + " first" : "") + ": " +
                  join(shown, ", ") + (n >= 9 ? ", ..." : "") + ").";
  return parts;
}

}  // namespace

bool related_lists(std::string_view base_symbol, std::string_view base_unit, const std::vector<double>& base,
                   std::string_view symbol, std::string_view unit, const std::vector<double>& values) {
  // The equal length lets the lists share entry numbers; units are compared as exact text.
  if (values.size() != base.size() || unit != base_unit) return false;
  bool wa = all_whole(base), wb = all_whole(values);
  // Either both lists are whole numbers throughout, or each has a fraction somewhere.
  if (wa != wb) return false;
  return symbols_alike(base_symbol, symbol);
}

std::optional<FigureParts> list_plot(const FigureContext& ctx) {
  // 1. Lists of 2 to 400 finite numbers.
  std::vector<NumberList> lists;
  for (const AnswerOutput& o : ctx.outputs) {
    if (!o.value.is_array() || o.value.items().size() < 2 || o.value.items().size() > 400) continue;
    // One entry that is not a finite number drops the whole list, since json_numbers then returns
    // nothing.
    if (auto vs = json_numbers(o.value.items())) lists.push_back({&o, std::move(*vs)});
  }
  if (lists.empty()) return std::nullopt;
  // 2. An increasing abscissa with curves that are not all whole numbers, else the entry plot.
  for (const NumberList& s : lists) {
    if (s.values.size() < 4) continue;
    bool increasing = true;
    // The increase must be strict: 1, 2, 2, 3 fails at the repeated 2.
    for (size_t i = 1; i < s.values.size() && increasing; ++i) increasing = s.values[i] > s.values[i - 1];
    if (!increasing) continue;
    std::vector<const NumberList*> ts;
    for (const NumberList& t : lists) {
      if (ts.size() >= 3) break;
      // The symbol test keeps the abscissa from being plotted against itself.
      if (t.output->symbol != s.output->symbol && t.values.size() == s.values.size() && !all_whole(t.values))
        ts.push_back(&t);
    }
    // The first increasing list that finds a curve wins; one without a curve gives way to the next
    // candidate.
    if (!ts.empty()) return xy_plot(ctx, s, ts);
  }
  return entry_plot(ctx, lists);
}

}  // namespace qz::fig
