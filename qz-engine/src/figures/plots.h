#pragma once
// The plot bodies the builders share: line plots with category bands and a marked point, bar
// charts, heat maps, and the truth-table and Karnaugh-map drawings.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "figures/axes.h"

namespace qz::fig {

struct PlotPoint {
  bool present = false;
  double x = 0.0;
  double y = 0.0;
  // A point of a step's riser between two samples: drawn, but no sample of its own (no dot, and no
  // say in the axes, whose ranges are the samples').
  bool riser = false;
  // A point where the curve runs off towards a pole: drawn (the plot clips it), but no say in the
  // value axis, which the values away from the pole set.
  bool runs_off = false;
};

struct PlotSeries {
  std::string name;
  std::vector<PlotPoint> points;
};

struct BandSample {
  double x = 0.0;
  std::optional<std::string> label;
};

// The value of a path's d attribute: "M" and "L" commands with one-decimal coordinates separated
// by one space, the pen lifted at gaps and at jumps through zero of more than 140.4 pixels.
std::string path_data(const std::vector<PlotPoint>& points, const Axis& x, const Axis& y);

void line_plot(std::string& out, const std::vector<PlotSeries>& series, const std::vector<BandSample>& bands,
               double x_min, double x_max, std::string_view x_title, std::string_view y_title,
               std::optional<std::pair<double, double>> marker, std::string_view marker_label,
               std::string_view note, bool dots, bool log_x_wanted);

// The tick values of the y axis line_plot draws for these series, marker and dots: the marker's
// number is written to read consistently with them.
std::vector<double> line_plot_y_ticks(const std::vector<PlotSeries>& series,
                                      std::optional<std::pair<double, double>> marker, bool dots = false);

struct BarSeries {
  std::string name;
  std::vector<std::optional<double>> values;
};

// The tick values of the value axis bar_chart draws for these series (none without a value).
std::vector<double> bar_chart_y_ticks(const std::vector<BarSeries>& series);

// Empty when there is no category or no present value.
std::string bar_chart(const std::vector<std::string>& categories, const std::vector<BarSeries>& series,
                      const std::vector<size_t>& highlighted, std::string_view x_title,
                      std::string_view y_title, std::string_view note);

void heat_map(std::string& out, const std::vector<std::vector<double>>& rows,
              const std::vector<std::string>& row_labels, const std::vector<std::string>& column_labels,
              std::string_view note);

// One column of a truth table: a value per row, absent where the row has none.
struct TruthColumn {
  std::string name;
  std::vector<std::optional<double>> values;
};

// The bits of value at positions - 1 down to 0 as '1' and '0'.
std::string bit_digits(uint64_t value, unsigned positions);

void truth_table_svg(std::string& out, const std::vector<std::string>& names,
                     const std::vector<TruthColumn>& columns, bool mark, size_t marked_row,
                     std::string_view note);
void karnaugh_svg(std::string& out, const std::vector<std::string>& names,
                  const std::vector<std::optional<double>>& values, bool mark, size_t marked,
                  std::string_view note);

}  // namespace qz::fig
