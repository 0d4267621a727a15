/*
 * Draws a matrix as a grid of square SVG cells, appending markup to the caller's string. Sizes
 * come first, since the cell side sets the fonts, the label spacing and whether numbers are
 * written; then the note, the cells, the row labels and the column labels follow. Shading is
 * relative to the largest finite magnitude in the whole matrix, so one outlier pales the rest. An
 * empty matrix appends nothing, not even the note.
 */
#include "figures/plots.h"

#include <algorithm>
#include <cmath>

#include "figures/labels.h"
#include "figures/svg_text.h"
#include "figures/text_boxes.h"
#include "num/float_text.h"

namespace qz::fig {

void heat_map(std::string& out, const std::vector<std::vector<double>>& rows,
              const std::vector<std::string>& row_labels, const std::vector<std::string>& column_labels,
              std::string_view note) {
  if (rows.empty()) return;
  double columns = static_cast<double>(rows[0].size());
  double nrows = static_cast<double>(rows.size());
  // The tightest limit wins: 3 rows of 4 columns allow 98.5 across and 84.7 down, so the cap gives
  // 70. The column count is that of the first row.
  double cell = std::min({394.0 / columns, 254.0 / nrows, 70.0});
  // Centres the grid in the 394 units right of x = 110: four cells of 70 start at 167.
  double x0 = (394 - cell * columns) / 2 + 110;
  double largest = 0.0;
  for (const auto& r : rows)
    for (double v : r)
      if (std::isfinite(v)) largest = std::max(largest, std::fabs(v));
  double value_font = std::clamp(0.32 * cell, 8.0, 14.0);
  double label_font = std::clamp(0.6 * cell, 8.0, 12.0);
  // At most 16 labels are written per axis: 40 rows give a step of 3, so rows 0, 3, 6 and so on
  // are labelled.
  size_t row_step = std::max<size_t>(1, static_cast<size_t>(std::ceil(nrows / 16)));
  size_t col_step = std::max<size_t>(1, static_cast<size_t>(std::ceil(columns / 16)));
  bool values_in_cells = columns * nrows <= 144;

  // 1. Note line.
  note_line(out, note);
  // 2. Cells.
  for (size_t r = 0; r < rows.size(); ++r) {
    for (size_t c = 0; c < rows[r].size(); ++c) {
      double v = rows[r][c];
      double x = static_cast<double>(c) * cell + x0, y = static_cast<double>(r) * cell + 52;
      if (std::isfinite(v)) {
        // Opacity runs from 0.12 for zero to 0.90 for the largest magnitude; half of it gives
        // 0.51. An all-zero matrix takes the constant, which avoids 0/0.
        double opacity = largest > 0 ? 0.78 * std::fabs(v) / largest + 0.12 : 0.12;
        out += "<rect class=\"";
        // The sign shows only in the class, as opacity uses the magnitude; zero counts as
        // positive.
        out += v < 0 ? "qzp-hn" : "qzp-hp";
        out += "\" x=\"";
        put1(out, x);
        out += "\" y=\"";
        put1(out, y);
        out += "\" width=\"";
        put1(out, cell - 1);
        out += "\" height=\"";
        put1(out, cell - 1);
        out += "\" fill-opacity=\"";
        put2(out, opacity);
        out += "\"/>";
        // A value (in monospace) is written only where it fits its cell: a longer one would run
        // into its neighbours.
        std::string label = values_in_cells ? format_sig_digits(v, 3) : "";
        if (!label.empty() && static_cast<double>(label.size()) * mono_advance(value_font) <= cell - 2) {
          out += "<text class=\"qzp-ht\" x=\"";
          put1(out, x + cell / 2);
          out += "\" y=\"";
          put1(out, y + cell / 2 + 0.35 * value_font);
          out += "\" text-anchor=\"middle\" font-size=\"";
          put_plain(out, value_font);
          out += "\">";
          xml_escape_to(out, label);
          out += "</text>";
        }
      } else {
        out += "<rect class=\"qzp-f\" x=\"";
        put1(out, x);
        out += "\" y=\"";
        put1(out, y);
        out += "\" width=\"";
        put1(out, cell);
        out += "\" height=\"";
        put1(out, cell);
        out += "\"/>";
      }
    }
  }
  // 3. Row labels.
  for (size_t i = 0; i < row_labels.size(); i += row_step) {
    out += "<text class=\"qzp-lt\" x=\"";
    put1(out, x0 - 5);
    out += "\" y=\"";
    put1(out, (static_cast<double>(i) + 0.5) * cell + 56);
    out += "\" text-anchor=\"end\" font-size=\"";
    put_plain(out, label_font);
    out += "\">";
    xml_escape_to(out, truncate_text(row_labels[i], 10));
    out += "</text>";
  }
  // 4. Column labels.
  double raw = std::floor(cell * static_cast<double>(col_step) / 7.5);
  // The characters that fit between labelled columns at 7.5 units each: a cell of 39.4 with step 1
  // gives 5, so a longer label keeps its last 3 after "..".
  size_t n = raw > 0 ? static_cast<size_t>(std::min(raw, 1e9)) : 0;
  n = std::clamp<size_t>(n, 2, 8);
  for (size_t j = 0; j < column_labels.size(); j += col_step) {
    out += "<text class=\"qzp-lt\" x=\"";
    put1(out, (static_cast<double>(j) + 0.5) * cell + x0);
    out += "\" y=\"";
    put1(out, cell * nrows + 67);
    out += "\" text-anchor=\"middle\" font-size=\"";
    put_plain(out, label_font);
    out += "\">";
    xml_escape_to(out, tail_label(column_labels[j], n));
    out += "</text>";
  }
}

}  // namespace qz::fig
