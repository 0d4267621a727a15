/*
 * Appends the SVG elements of a truth table, or of a grid in Gray-code order, to a string the
 * caller owns; no enclosing svg element is written. Both drawings take the first name as the
 * highest bit of a row number, so a value's index means the same assignment in either. Sizes are
 * worked out from the counts before anything is placed, and the note is written first. Later
 * elements paint over earlier ones, so a cell's text follows its box and the ring follows the
 * cells it surrounds.
 */
#include "figures/plots.h"

#include <algorithm>
#include <cmath>

#include "figures/labels.h"
#include "figures/svg_text.h"

namespace qz::fig {

namespace {

// The text goes in as it is, so a caller escapes anything that may hold markup characters; x is
// the middle of the text, y its baseline.
void text_at(std::string& out, const char* cls, double x, double y, double font, std::string_view escaped) {
  out += "<text class=\"";
  out += cls;
  out += "\" x=\"";
  put1(out, x);
  out += "\" y=\"";
  put1(out, y);
  out += "\" text-anchor=\"middle\" font-size=\"";
  put0(out, font);
  out += "\">";
  out += escaped;
  out += "</text>";
}

void rect(std::string& out, const char* cls, double x, double y, double w, double h) {
  out += "<rect class=\"";
  out += cls;
  out += "\" x=\"";
  put1(out, x);
  out += "\" y=\"";
  put1(out, y);
  out += "\" width=\"";
  put1(out, w);
  out += "\" height=\"";
  put1(out, h);
  out += "\"/>";
}

const char* cell_class(double v) { return v == 0 ? "qzp-b4" : "qzp-b"; }

}  // namespace

// Highest bit first, padded with zeros: value 2 in 3 positions gives "010", and 0 positions give
// an empty string.
std::string bit_digits(uint64_t value, unsigned positions) {
  std::string s;
  for (unsigned p = positions; p-- > 0;) s += ((value >> p) & 1) ? '1' : '0';
  return s;
}

void truth_table_svg(std::string& out, const std::vector<std::string>& names,
                     const std::vector<TruthColumn>& columns, bool mark, size_t marked_row,
                     std::string_view note) {
  size_t n = names.size(), m = columns.size();
  size_t rows = size_t{1} << n;
  double c = static_cast<double>(n + m);
  // The header counts as a line: 3 names make 9 lines at the 24 px cap, 216 px in all, so y0 is
  // 76; 4 names make 17 lines of about 17.6 px.
  double h = std::min(300.0 / static_cast<double>(rows + 1), 24.0);
  double H = h * static_cast<double>(rows + 1);
  double y0 = (300 - H) * 0.5 + 34;
  double w = std::min(440.0 / c, 72.0);
  double W = c * w;
  double x0 = (520 - W) * 0.5;
  double xs = x0 + static_cast<double>(n) * w;
  double b = 0.72 * h;
  double f = std::min(14.0, std::max(8.0, b));
  note_line(out, note);
  // A column at the full 72 px keeps 10 characters of its name; narrow ones still keep 3.
  size_t cut = std::max<size_t>(3, static_cast<size_t>(std::floor(w / 6.8)));
  for (size_t k = 0; k < n + m; ++k) {
    const std::string& name = k < n ? names[k] : columns[k - n].name;
    text_at(out, "qzp-bt", (static_cast<double>(k) + 0.5) * w + x0, y0 + b, f, xml_escape(truncate_text(name, cut)));
  }
  out += "<line class=\"qzp-g\" x1=\"";
  put1(out, xs);
  out += "\" y1=\"";
  put1(out, y0);
  out += "\" x2=\"";
  put1(out, xs);
  out += "\" y2=\"";
  put1(out, y0 + H);
  out += "\"/><line class=\"qzp-g\" x1=\"";
  put1(out, x0);
  out += "\" y1=\"";
  put1(out, y0 + h);
  out += "\" x2=\"";
  put1(out, x0 + W);
  out += "\" y2=\"";
  put1(out, y0 + h);
  out += "\"/>";
  for (size_t r = 0; r < rows; ++r) {
    double ry = static_cast<double>(r + 1) * h + y0;
    for (size_t k = 0; k < n; ++k)
      text_at(out, "qzp-t", (static_cast<double>(k) + 0.5) * w + x0, ry + b, f, ((r >> (n - 1 - k)) & 1) ? "1" : "0");
    for (size_t j = 0; j < m; ++j) {
      double cx = xs + static_cast<double>(j) * w;
      const auto& vals = columns[j].values;
      // A column shorter than the table, or an empty entry in it, shows a dash and no box.
      if (r < vals.size() && vals[r]) {
        double v = *vals[r];
        rect(out, cell_class(v), cx + 3, ry + 1, w - 6, h - 2);
        text_at(out, "qzp-bt", cx + w / 2, ry + b, f, xml_escape(sig4(v)));
      } else {
        text_at(out, "qzp-t", cx + w / 2, ry + b, f, "-");
      }
    }
    if (mark && r == marked_row) rect(out, "qzp-k", x0 - 2, ry, W + 4, h);
  }
}

void karnaugh_svg(std::string& out, const std::vector<std::string>& names,
                  const std::vector<std::optional<double>>& values, bool mark, size_t marked,
                  std::string_view note) {
  size_t n = names.size();
  // With an odd count the columns get the extra variable: 5 names give 4 rows by 8 columns, 6 give
  // 8 by 8.
  unsigned row_bits = static_cast<unsigned>(n / 2), col_bits = static_cast<unsigned>(n - n / 2);
  size_t R = size_t{1} << row_bits, C = size_t{1} << col_bits;
  // The tightest limit sets the square's side: 47.5 px for 5 names (the width), 30 px for 6 (the
  // height).
  double s = std::min({380.0 / static_cast<double>(C), 240.0 / static_cast<double>(R), 48.0});
  double f = std::min(14.0, std::max(8.0, 0.4 * s));
  note_line(out, note);
  double u = (380 - static_cast<double>(C) * s) * 0.5 + 120;
  double cx = u + static_cast<double>(C) * s * 0.5;
  std::vector<std::string> row_names(names.begin(), names.begin() + row_bits);
  std::vector<std::string> col_names(names.begin() + row_bits, names.end());
  out += "<text class=\"qzp-l\" x=\"";
  put1(out, cx);
  out += "\" y=\"48\" text-anchor=\"middle\">";
  xml_escape_to(out, join(col_names, " "));
  out += "</text><text class=\"qzp-l\" x=\"";
  put1(out, u - 40);
  out += "\" y=\"";
  put1(out, 68);
  out += "\" text-anchor=\"end\">";
  xml_escape_to(out, join(row_names, " "));
  out += "</text>";
  for (size_t i = 0; i < C; ++i) {
    out += "<text class=\"qzp-lt\" x=\"";
    put1(out, (static_cast<double>(i) + 0.5) * s + u);
    out += "\" y=\"";
    put1(out, 68);
    out += "\" text-anchor=\"middle\">";
    // i ^ (i >> 1) runs 00, 01, 11, 10, so neighbouring columns differ in one variable.
    out += bit_digits(i ^ (i >> 1), col_bits);
    out += "</text>";
  }
  for (size_t j = 0; j < R; ++j) {
    double ty = static_cast<double>(j) * s + 74, my = ty + s / 2;
    out += "<text class=\"qzp-lt\" x=\"";
    put1(out, u - 6);
    out += "\" y=\"";
    put1(out, my + 4);
    out += "\" text-anchor=\"end\">";
    out += bit_digits(j ^ (j >> 1), row_bits);
    out += "</text>";
    for (size_t i = 0; i < C; ++i) {
      double x = static_cast<double>(i) * s + u;
      // Turns the grid place back into a plain row number: j = 2, i = 1 with 3 column bits gives
      // (3 << 3) | 1 = 25.
      size_t index = ((j ^ (j >> 1)) << col_bits) | (i ^ (i >> 1));
      if (index < values.size() && values[index]) {
        double v = *values[index];
        rect(out, cell_class(v), x, ty, s - 2, s - 2);
        text_at(out, "qzp-bt", x + s / 2 - 1, my + 0.35 * f, f, xml_escape(sig4(v)));
      } else {
        rect(out, "qzp-f", x, ty, s - 2, s - 2);
      }
      // The ring ends where the next square begins, so squares drawn later do not cover it.
      if (mark && index == marked) rect(out, "qzp-k", x - 2, ty - 2, s + 2, s + 2);
    }
  }
}

}  // namespace qz::fig
