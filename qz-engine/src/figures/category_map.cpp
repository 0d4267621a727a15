// A category output (a yes/no answer or a short text) over a grid of two inputs varied together
// around the user's values, each cell one re-solve.
#include <algorithm>
#include <cmath>

#include "figures/axis_range.h"
#include "figures/builders.h"
#include "figures/labels.h"
#include "figures/plots.h"
#include "figures/svg_text.h"

namespace qz::fig {

namespace {

// Names the axis by the input's declared meaning, or by its symbol when there is none. It does not
// use the candidate's label, so an entry's position is not part of the title.
std::string varied_axis_title(const FigureContext& ctx, const SweepCandidate& c) {
  std::string meaning = c.symbol;
  for (const InputDescriptor& d : ctx.inputs)
    if (d.symbol == c.symbol) { meaning = d.meaning.empty() ? d.symbol : d.meaning; break; }
  return x_title_with_unit(capitalize_name(meaning), c.display_unit);
}

Axis sample_axis(const std::vector<double>& s, bool horizontal) {
  // Takes the first and last samples as the extremes, so s must be non-empty and ascending.
  auto [lo, hi] = padded_range(s.front(), s.back(), false);
  return horizontal ? x_axis(lo, hi) : y_axis(lo, hi);
}

// The span of sample i: midpoints to its neighbours, half a gap beyond the ends.
std::pair<double, double> cell_span(const std::vector<double>& s, size_t i) {
  // For samples 1, 2, 4 the spans are 0.5 to 1.5, 1.5 to 3 and 3 to 5, so neighbours share an edge
  // and leave no gap. A single sample gets a span of zero width.
  double a, b;
  if (i > 0) a = (s[i - 1] + s[i]) / 2;
  else a = s.size() > 1 ? s[0] - (s[1] - s[0]) / 2 : s[0];
  if (i + 1 < s.size()) b = (s[i] + s[i + 1]) / 2;
  else b = s.size() > 1 ? s[i] + (s[i] - s[i - 1]) / 2 : s[i];
  return {a, b};
}

}  // namespace

std::optional<FigureParts> category_map(FigureBudget& budget, const FigureContext& ctx, const SweepCandidate& a,
                                        const SweepCandidate& b) {
  uint64_t r = solves_left(budget);
  // The grid takes 60% of the solves left, but at least 25 where that many remain, and at most
  // 121. With 100 left that is 60, giving side 7; with 400 left it is capped at side 11. Fewer
  // than 25 left gives a side below 5 and no figure.
  uint64_t side = static_cast<uint64_t>(std::floor(std::sqrt(static_cast<double>(
      std::min<uint64_t>(std::max<uint64_t>(std::min<uint64_t>(r, 25), static_cast<uint64_t>(0.6 * static_cast<double>(r))), 121)))));
  if (side < 5) return std::nullopt;
  std::vector<double> xs = thin_evenly(sample_values(a.varied(), side - 1), side);
  std::vector<double> ys = thin_evenly(sample_values(b.varied(), side - 1), side);
  if (xs.empty() || ys.empty()) return std::nullopt;
  const std::optional<std::string>& symbol = a.label_output;
  std::vector<std::string> categories;
  struct Cell { size_t i, j, cat; };
  std::vector<Cell> cells;
  for (size_t j = 0; j < ys.size(); ++j) {
    for (size_t i = 0; i < xs.size(); ++i) {
      // Each call replaces the whole text of its input from the candidate's own stored values, so
      // a and b must belong to different inputs; otherwise b would overwrite the value set for a.
      InputList in = inputs_with_value(inputs_with_value(ctx.user_inputs, a, xs[i]), b, ys[j]);
      std::optional<Answer> ans = solve_within_budget(budget, in);
      // A refused or unsolved cell is skipped and stays blank. Once the budget is spent, the
      // remaining cells end here too.
      if (!ans || !symbol) continue;
      std::optional<std::string> cat;
      Outputs rows = answer_output_rows(*budget.model, budget.key, std::move(*ans));
      for (const AnswerOutput& o : rows)
        if (o.symbol == *symbol) { cat = value_category(o.value); break; }
      // Done only after the category has been copied into cat, because rows is moved from, and
      // before the check below, so that lists are handed back for cells without a category as
      // well.
      give_back_lists(std::move(rows));
      if (!cat) continue;
      size_t k = std::find(categories.begin(), categories.end(), *cat) - categories.begin();
      if (k == categories.size()) {
        // A fifth category abandons the figure, though the solves made so far stay charged to the
        // budget.
        if (categories.size() >= 4) return std::nullopt;
        categories.push_back(*cat);
      }
      cells.push_back({i, j, k});
    }
  }
  // Without a label_output no cell is kept, so that case also ends here; the dereferences of
  // symbol further down rely on it.
  if (categories.size() < 2 || cells.size() < 8) return std::nullopt;
  Axis xa = sample_axis(xs, true), ya = sample_axis(ys, false);
  FigureParts parts;
  std::string& out = parts.body;
  for (const Cell& c : cells) {
    auto [x0v, x1v] = cell_span(xs, c.i);
    auto [y0v, y1v] = cell_span(ys, c.j);
    // The outer spans reach half a gap past the samples, so rectangles are trimmed to 96 to 504
    // across and 44 to 278 down. SVG y grows downwards, so the larger value y1v gives the top
    // edge.
    double x0 = std::max(xa.pos(x0v), 96.0), x1 = std::min(xa.pos(x1v), 504.0);
    double top = std::max(ya.pos(y1v), 44.0), bottom = std::min(ya.pos(y0v), 278.0);
    if (x1 - x0 > 0 && bottom - top > 0) {
      out += "<rect class=\"";
      out += bar_class(c.cat);
      out += "\" x=\"";
      put1(out, x0);
      out += "\" y=\"";
      put1(out, top);
      out += "\" width=\"";
      put1(out, x1 - x0);
      out += "\" height=\"";
      put1(out, bottom - top);
      out += "\"/>";
    }
  }
  draw_axes(out, xa, ya, varied_axis_title(ctx, a), varied_axis_title(ctx, b), ctx.headline);
  // Drawn after the cells and axes so that the marker lies on top. It sits at the exact base
  // values, which need not be the middle of a cell.
  double ux = xa.pos(a.base), uy = ya.pos(b.base);
  for (auto [cls, radius] : {std::pair{"qzp-k", "8"}, std::pair{"qzp-m", "4"}}) {
    out += "<circle class=\"";
    out += cls;
    out += "\" cx=\"";
    put1(out, ux);
    out += "\" cy=\"";
    put1(out, uy);
    out += "\" r=\"";
    out += radius;
    out += "\"/>";
  }
  std::vector<LegendItem> legend;
  // Categories are numbered in order of first appearance, and the cells use the same index in
  // bar_class, so legend and cells agree in colour.
  for (size_t k = 0; k < categories.size(); ++k) legend.push_back({categories[k], bar_class(k)});
  draw_legend(out, legend);
  std::string L = output_display_name(ctx.outputs, *symbol);
  std::string own;
  // The category at the user's inputs is read from the answer already at hand, which costs no
  // further solve.
  for (const AnswerOutput& o : ctx.outputs)
    if (o.symbol == *symbol) { own = value_category(o.value).value_or(""); break; }
  std::string la = candidate_label(a), lb = candidate_label(b);
  parts.title = cut_at_word_end(capitalize_name(L), 50) + " over " + la + " and " + lb;
  parts.caption = capitalize_name(L) + " for " + std::to_string(cells.size()) + " " + std::to_string(xs.size()) + " x " +
                  std::to_string(ys.size()) + " combinations of " + la + " and " + lb +
                  " around your inputs (the other inputs as entered); the ring marks your inputs, which give " + own +
                  ". Blank cells admit no answer.";
  return parts;
}

}  // namespace qz::fig
