/*
 * Turns a finished SelftestReport into text and a verdict; nothing is printed here, the strings go
 * back to the caller. report_lines walks the rows once, writing a table line for each while it
 * sums their counts and pools their label lists, then writes the pooled lists, the ASK and MATH
 * lines and the SUMMARY line. report_passes judges the rows and the math failures alone, so the
 * ASK counts are shown but never change the verdict.
 */
#include "selftest/report.h"

#include <algorithm>
#include <charconv>

namespace vornik {

namespace {

// Text already as wide as the column is returned whole, so a long value pushes its line out of
// step rather than losing characters.
std::string pad_left(std::string s, size_t width) {
  if (s.size() < width) s.insert(0, width - s.size(), ' ');
  return s;
}

std::string pad_right(std::string s, size_t width) {
  if (s.size() < width) s.append(width - s.size(), ' ');
  return s;
}

std::string num(size_t n) { return std::to_string(n); }

// The divisor is raised to at least 1, so 0 of 0 gives 0.0 instead of NaN; 3 of 4 gives 75.0.
double percent(double count, double of) { return count * 100.0 / std::max(of, 1.0); }

}  // namespace

std::string fixed(double v, int decimals, size_t width) {
  // The largest double has 309 digits before the point in fixed notation; with a sign and the
  // point that leaves room for 89 decimals.
  char buf[400];
  const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, decimals);
  return pad_left(std::string(buf, r.ptr), width);
}

std::string banner_line(std::string_view title, size_t models) {
  return std::string(title) + " 1.2.0 self-test: " + num(models) + " models\n";
}

bool report_passes(const SelftestReport& report) {
  // A crashed capability is counted in caps but not in solved, so it already fails the first test.
  for (const SelftestRow& row : report.rows)
    if (row.solved != row.caps || !row.crashed.empty() || !row.figure_not_drawn.empty() ||
        !row.not_in_index.empty())
      return false;
  return report.math.failures.empty();
}

std::string report_lines(const SelftestReport& report) {
  std::string out;
  // These widths must match those of the row lines below, or the headings no longer stand over
  // their columns.
  out += pad_right("model", 26) + " " + pad_left("caps", 5) + " " + pad_left("solved", 7) + " " +
         pad_left("figures", 8) + " " + pad_left("explain", 8) + " " + pad_left("ms", 9) + "\n";

  unsigned caps = 0, solved = 0, figures = 0, caps_with_figures = 0, explained = 0;
  std::vector<std::string> not_answered, crashed, not_drawn, not_in_index;
  double slowest_ms = 0.0;
  std::string slowest;
  for (size_t i = 0; i < report.rows.size(); ++i) {
    const SelftestRow& row = report.rows[i];
    // row_ids is read by the row's position, so it must be filled in the same order as rows and be
    // as long.
    out += pad_right(report.row_ids[i], 26) + " " + pad_left(num(row.caps), 5) + " " + pad_left(num(row.solved), 7) +
           " " + pad_left(num(row.figures), 8) + " " + pad_left(num(row.explained), 8) + " " + fixed(row.ms, 0, 9) +
           "\n";
    caps += row.caps;
    solved += row.solved;
    figures += row.figures;
    caps_with_figures += row.caps_with_figures;
    explained += row.explained;
    not_answered.insert(not_answered.end(), row.not_answered.begin(), row.not_answered.end());
    crashed.insert(crashed.end(), row.crashed.begin(), row.crashed.end());
    not_drawn.insert(not_drawn.end(), row.figure_not_drawn.begin(), row.figure_not_drawn.end());
    not_in_index.insert(not_in_index.end(), row.not_in_index.begin(), row.not_in_index.end());
    // The strict comparison keeps the earlier row on a tie; if no time is above zero, the name
    // stays empty.
    if (row.slowest_ms > slowest_ms) {
      slowest_ms = row.slowest_ms;
      slowest = row.slowest;
    }
  }
  // Only the first 40 labels are listed, while the SUMMARY line counts the whole list; crashes and
  // unlisted capabilities are printed in full.
  for (size_t i = 0; i < not_answered.size() && i < 40; ++i) out += "  not answered: " + not_answered[i] + "\n";
  for (const std::string& c : crashed) out += "  crashed: " + c + "\n";
  for (size_t i = 0; i < not_drawn.size() && i < 40; ++i) out += "  figure not drawn: " + not_drawn[i] + "\n";
  for (const std::string& c : not_in_index) out += "  not in the index: " + c + "\n";

  const AskCounts& a = report.ask;
  out += "ASK example_questions=" + num(a.example_questions) + " read_as_own_capability=" +
         num(a.read_as_own_capability) + " (" + fixed(percent(a.read_as_own_capability, a.example_questions), 1) +
         "%) own_in_top6=" + num(a.own_in_top6) + " (" + fixed(percent(a.own_in_top6, a.example_questions), 1) +
         "%)\n";

  const MathCounts& m = report.math;
  for (size_t i = 0; i < m.failures.size() && i < 20; ++i) out += "  formula not typeset: " + m.failures[i] + "\n";
  // The subtraction cannot wrap for counts from math_check, which counts a formula before it tries
  // to typeset it. The failures include those of conditions, so failed can exceed shown_as_text.
  out += "MATH formulas=" + num(m.formulas) + " typeset=" + num(m.typeset) + " (" +
         fixed(percent(m.typeset, m.formulas), 2) + "%) shown_as_text=" + num(m.formulas - m.typeset) +
         " conditions=" + num(m.conditions) + " conditions_with_typeset_math=" + num(m.conditions_with_typeset_math) +
         " failed=" + num(m.failures.size()) + "\n";

  out += "SUMMARY models=" + num(report.rows.size()) + " capabilities=" + num(caps) + " solved=" + num(solved) +
         " not_answered=" + num(not_answered.size()) + " crashed=" + num(crashed.size()) + " figures=" + num(figures) +
         " (capabilities with figures " + num(caps_with_figures) + ") figures_not_drawn=" + num(not_drawn.size()) +
         " explained=" + num(explained) + " slowest=" + fixed(slowest_ms, 0) + "ms (" + slowest + ") total=" +
         fixed(report.seconds, 1) + "s threads=" + num(report.threads) + " => " +
         (report_passes(report) ? "PASS" : "FAIL") + "\n";
  return out;
}

}  // namespace vornik
