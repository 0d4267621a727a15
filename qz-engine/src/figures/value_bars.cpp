// The answer's own values as bars: the numeric outputs of the most common unit side by side, or
// the entries of an output that maps names to numbers. The figure set falls back on these.
#include <cmath>

#include "figures/builders.h"
#include "figures/context.h"
#include "figures/labels.h"
#include "figures/plots.h"
#include "figures/svg_text.h"

namespace qz::fig {

// Both functions turn outputs of the answer into parallel lists of names and values, and give
// nullopt when fewer than `least` finite numbers qualify. The lists stay in step by index, so each
// number text in the caption belongs to the bar at its position. The same series goes to bar_chart
// and to bar_chart_y_ticks, whose result headline_beside receives, so a change to the series must
// reach both calls. Neither function changes the context or needs the other to have run.
std::optional<FigureParts> one_unit_bars(const FigureContext& ctx, size_t least) {
  std::vector<const AnswerOutput*> numeric;
  for (const AnswerOutput& o : ctx.outputs)
    if (json_finite(o.value)) numeric.push_back(&o);
  // With `least` at 0 the size test below would let an empty group through to group[0].
  if (numeric.empty()) return std::nullopt;
  std::vector<const AnswerOutput*> group;
  for (const AnswerOutput* o : numeric) {
    std::vector<const AnswerOutput*> g;
    for (const AnswerOutput* p : numeric)
      if (p->unit == o->unit) g.push_back(p);
    // Strictly larger, so on a tie the unit met first wins: units m, s, s, m keep the m group.
    if (g.size() > group.size()) group = std::move(g);
  }
  if (group.size() < least) return std::nullopt;
  if (group.size() > 12) group.resize(12);
  std::vector<std::string> categories;
  BarSeries series{"", {}};
  std::vector<double> values;
  for (const AnswerOutput* o : group) {
    categories.push_back(o->symbol);
    // Safe to dereference, since the group holds only outputs that passed json_finite above.
    values.push_back(*json_finite(o->value));
    series.values.push_back(values.back());
  }
  std::vector<std::string> numbers = distinct_numbers(values), items;
  for (size_t i = 0; i < group.size(); ++i)
    items.push_back(group[i]->symbol + " (" + (group[i]->meaning.empty() ? group[i]->symbol : group[i]->meaning) +
                    ") = " + numbers[i]);
  const std::string& unit = group[0]->unit;
  // A unit of "1" is treated like none, while "ms" gives "Value (ms)".
  std::string y_title = unit.empty() || unit == "1" ? "Value" : "Value (" + unit + ")";
  FigureParts parts;
  parts.body = bar_chart(categories, {series}, {}, "", y_title, headline_beside(ctx, bar_chart_y_ticks({series})));
  parts.title = group.size() == 1
                    ? computed_title(strip_trailing_parenthetical(
                          answer_value_label(ctx.outputs, SeriesRef::whole(group[0]->symbol))))
                    : "The computed values side by side";
  parts.caption = std::string(group.size() == 1 ? "The answer" : "Every answer of one unit") + " for your inputs: " +
                  join(items, "; ") + ".";
  return parts;
}

// Charts the first output in order that passes every test; one that fails is skipped, not cut down
// to fit.
std::optional<FigureParts> object_output_bars(const FigureContext& ctx, size_t least) {
  for (const AnswerOutput& o : ctx.outputs) {
    const json::Value& v = o.value;
    // An object with both "re" and "im" is passed over; one with only one of them may still be
    // charted.
    if (!v.is_object() || (v.find("re") && v.find("im"))) continue;
    if (v.members().size() < least || v.members().size() > 30) continue;
    std::vector<std::pair<std::string, double>> pairs;
    for (const json::Member& m : v.members())
      if (auto x = json_finite(m.value)) pairs.emplace_back(m.key, *x);
    // Counted again because members without a finite number were dropped: with `least` 3, five
    // members of which two are finite pass the first test and fail here.
    if (pairs.size() < least || pairs.empty()) continue;
    std::vector<std::string> categories;
    BarSeries series{o.symbol, {}};
    std::vector<double> values;
    for (const auto& [key, x] : pairs) {
      categories.push_back(key);
      values.push_back(x);
      series.values.push_back(x);
    }
    std::vector<std::string> numbers = distinct_numbers(values), items;
    for (size_t i = 0; i < pairs.size(); ++i) items.push_back(pairs[i].first + " " + numbers[i]);
    std::string label = answer_value_label(ctx.outputs, SeriesRef::whole(o.symbol));
    FigureParts parts;
    parts.body = bar_chart(categories, {series}, {}, "", label, headline_beside(ctx, bar_chart_y_ticks({series})));
    parts.title = computed_title(strip_trailing_parenthetical(label));
    parts.caption = capitalize_name(strip_trailing_parenthetical(label)) + " for your inputs: " + join(items, ", ") + ".";
    return parts;
  }
  return std::nullopt;
}

}  // namespace qz::fig
