#include "figures/plots.h"

#include <algorithm>
#include <cmath>

#include "figures/axis_range.h"
#include "figures/labels.h"
#include "figures/svg_text.h"
#include "figures/text_boxes.h"
#include "lib/unicode.h"

namespace qz::fig {

std::string bar_chart(const std::vector<std::string>& categories, const std::vector<BarSeries>& series,
                      const std::vector<size_t>& highlighted, std::string_view x_title,
                      std::string_view y_title, std::string_view note) {
  std::string out;
  // 1. Values.
  double smallest = NAN, largest = NAN;
  bool any = false;
  std::vector<double> present;
  for (const BarSeries& s : series)
    for (const std::optional<double>& v : s.values) {
      if (!v) continue;
      any = true;
      present.push_back(*v);
      if (std::isnan(*v)) continue;
      if (std::isnan(smallest) || *v < smallest) smallest = *v;
      if (std::isnan(largest) || *v > largest) largest = *v;
    }
  if (categories.empty() || !any) return out;

  // 2. The value axis: logarithmic only over more than four decades, else linear from zero.
  Axis ya = value_axis(smallest, largest, 10000, [](double& lo, double& hi) {
    lo = std::isnan(lo) ? 0.0 : std::min(lo, 0.0);
    hi = std::isnan(hi) ? 0.0 : std::max(hi, 0.0);
  });
  ya.whole = whole_axis(present);

  // 3. Axes first; the bars go over them.
  draw_axes(out, std::nullopt, ya, x_title, y_title, note);

  // 4. Layout.
  double count = static_cast<double>(categories.size());
  double slot = 408.0 / count;
  size_t n = std::max<size_t>(series.size(), 1);
  double b = std::min(0.78 * slot / static_cast<double>(n), 60.0);
  double y0 = ya.log ? 278.0 : ya.pos(0.0);
  // Names stay apart: each is cut to what its slot holds in 14 px monospace, but to no fewer than
  // 6 characters; where even those do not fit, fewer names are written.
  const double name_advance = mono_advance(14.0);
  size_t cut = std::clamp<size_t>(static_cast<size_t>(slot / name_advance), 6, categories.size() > 8 ? 6 : 12);
  size_t longest = 0;
  for (const std::string& c : categories) longest = std::max(longest, utf8_length(c));
  size_t label_step = std::max<size_t>(
      {1, (categories.size() + 13) / 14,
       static_cast<size_t>(std::ceil(static_cast<double>(std::min(cut, longest)) * name_advance / slot))});
  bool value_labels = n * categories.size() <= 16;

  // 5.-6. Bars and category names.
  for (size_t i = 0; i < categories.size(); ++i) {
    double cx = (static_cast<double>(i) + 0.5) * slot + 96;
    for (size_t j = 0; j < series.size(); ++j) {
      const auto& vals = series[j].values;
      if (i >= vals.size() || !vals[i]) continue;
      double v = *vals[i];
      if (ya.log && v <= 0) continue;
      const char* cls = bar_class(j);
      if (!highlighted.empty() && series.size() <= 1)
        cls = std::find(highlighted.begin(), highlighted.end(), i) != highlighted.end() ? "qzp-b" : "qzp-b4";
      double x = static_cast<double>(j) * b + cx - static_cast<double>(n) * b / 2;
      double p = ya.pos(v);
      double top = std::min(p, y0);
      double height = std::max(std::fabs(p - y0), 0.5);
      double width = std::max(b - 1, 1.0);
      out += "<rect class=\"";
      out += cls;
      out += "\" x=\"";
      put1(out, x);
      out += "\" y=\"";
      put1(out, top);
      out += "\" width=\"";
      put1(out, width);
      out += "\" height=\"";
      put1(out, height);
      out += "\"/>";
      if (value_labels) {
        double y = top - 4;
        if (!ya.log && !(v >= 0)) y = top + height + 13;
        if (y < 55) y = 55;
        out += "<text class=\"qzp-bt\" x=\"";
        put1(out, x + b / 2);
        out += "\" y=\"";
        put1(out, y);
        out += "\" text-anchor=\"middle\">";
        xml_escape_to(out, sig4(v));
        out += "</text>";
      }
    }
    if (i % label_step == 0) {
      out += "<text class=\"qzp-t\" x=\"";
      put1(out, cx);
      out += "\" y=\"298\" text-anchor=\"middle\">";
      xml_escape_to(out, truncate_text(categories[i], cut));
      out += "</text>";
    }
  }

  // 7. Legend of several series.
  if (series.size() > 1) {
    std::vector<LegendItem> items;
    for (size_t j = 0; j < series.size(); ++j) items.push_back({series[j].name, bar_class(j)});
    draw_legend(out, items);
  }
  return out;
}

}  // namespace qz::fig
