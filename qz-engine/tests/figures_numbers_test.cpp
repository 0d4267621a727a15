// The numbers of one figure read consistently with each other: generated sets of values, near
// and far, of every magnitude and both signs, printed with the digits the figures choose for
// them; and generated axes of every scale and span, with the labels their ticks carry.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "figures/axes.h"
#include "figures/svg_text.h"
#include "lcg.h"
#include "num/float_text.h"

namespace qz::fig {
namespace {

double read_back(const std::string& text) { return std::strtod(text.c_str(), nullptr); }

// What is wrong with the values printed at `digits`: a pair whose printed difference is not their
// true difference to two significant digits, a value that is not 1 (or 0) printed as 1 (or 0).
// Pairs closer than a billionth of their size are left to read alike: twelve digits cannot part them.
std::vector<std::string> reading_faults(const std::vector<double>& values, int digits) {
  std::vector<std::string> faults;
  std::vector<std::string> texts;
  for (double v : values) texts.push_back(format_sig_digits(v, digits));
  for (size_t i = 0; i < values.size(); ++i) {
    const std::string& t = texts[i];
    if (values[i] != 1 && values[i] != -1 && (t == "1" || t == "-1"))
      faults.push_back(format_sig_digits(values[i], 17) + " printed " + t);
    if (values[i] != 0 && (t == "0" || t == "-0")) faults.push_back(format_sig_digits(values[i], 17) + " printed " + t);
    for (size_t j = i + 1; j < values.size(); ++j) {
      const double d = values[i] - values[j];
      if (std::fabs(d) <= 1e-9 * std::max(std::fabs(values[i]), std::fabs(values[j]))) continue;
      const double shown = read_back(t) - read_back(texts[j]);
      // Half a unit of the true difference's second significant digit.
      const double allowed = 0.5 * std::pow(10.0, std::floor(std::log10(std::fabs(d))) - 1);
      if (std::fabs(shown - d) > allowed * (1 + 1e-9))
        faults.push_back(t + " and " + texts[j] + " for " + format_sig_digits(values[i], 17) + " and " +
                         format_sig_digits(values[j], 17) + " (apart by " + format_sig_digits(d, 3) + ")");
    }
  }
  return faults;
}

// Sets of two to five values: one of any magnitude and sign, the rest near it (apart by a part in
// 10 to 10^9 of it), near 1 or near 0, as limits, reliabilities and their complements are.
std::vector<std::vector<double>> generated_sets() {
  testing::Lcg g{42};
  std::vector<std::vector<double>> sets;
  for (int n = 0; n < 4000; ++n) {
    const int kind = n % 4;
    std::vector<double> set;
    const size_t count = 2 + static_cast<size_t>(g.next() * 4);
    const double sign = g.next() < 0.3 ? -1.0 : 1.0;
    const double base = kind == 1 ? 1.0 : kind == 2 ? 0.0 : sign * std::pow(10.0, -12 + 24 * g.next());
    for (size_t k = 0; k < count; ++k) {
      const double apart = std::pow(10.0, -1 - 8 * g.next()) * (g.next() < 0.5 ? -1 : 1);
      if (kind == 2) set.push_back(apart * std::pow(10.0, -6 * g.next()));
      else if (kind == 1) set.push_back(1 - std::fabs(apart));
      else set.push_back(base * (1 + apart * (k == 0 ? 0 : 1)));
    }
    if (kind == 3) set.push_back(std::round(set[0]));  // a whole value beside them, as a tick is
    sets.push_back(std::move(set));
  }
  return sets;
}

TEST(FigureNumbers, EveryPairReadsItsTrueDifference) {
  size_t failing = 0;
  for (const std::vector<double>& set : generated_sets()) {
    const std::vector<std::string> faults = reading_faults(set, distinguishing_digits(set));
    if (faults.empty()) continue;
    if (++failing <= 12) ADD_FAILURE() << faults.front();
  }
  EXPECT_EQ(failing, 0u) << "of " << generated_sets().size() << " generated sets";
}

// Control limits a few hundredths apart on a large mean, and reliabilities beside their complements.
TEST(FigureNumbers, LimitsAndReliabilitiesReadApart) {
  struct Case {
    std::vector<double> values;
    std::vector<std::string> texts;
  };
  const Case cases[] = {
      {{1253.53748, 1253.36252, 1253.45}, {"1253.537", "1253.363", "1253.45"}},
      {{1000.0225, 999.9775}, {"1000.023", "999.9775"}},
      {{0.999994, 6e-06}, {"0.99999", "6e-06"}},
      {{0.99999950187, 4.9813e-07}, {"0.9999995", "4.9813e-07"}},
  };
  for (const Case& c : cases) EXPECT_EQ(distinct_numbers(c.values), c.texts);
}

// Every generated axis, of either direction, carries two labels or more, and each label read back
// stands within a pixel of its grid line.
TEST(FigureNumbers, TickLabelsReadTheirGridLines) {
  testing::Lcg g{7};
  size_t failing = 0, axes = 0;
  for (int n = 0; n < 1500; ++n) {
    const double sign = g.next() < 0.3 ? -1.0 : 1.0;
    const double centre = sign * std::pow(10.0, -30 + 60 * g.next());
    const double span = std::fabs(centre) * std::pow(10.0, -9 * g.next());
    const double lo = centre - span * g.next(), hi = lo + span;
    for (int way = 0; way < 3; ++way) {
      const bool horizontal = way == 0;
      // A vertical axis of values is made readable: widened until two true labels fit.
      const Axis axis = horizontal ? x_axis(lo, hi) : readable_y_axis(lo, hi, false);
      const std::vector<TickLabel> ticks = labelled_ticks(axis, horizontal, way == 2);
      if (ticks.size() < 2) continue;
      ++axes;
      std::vector<std::string> faults;
      size_t labels = 0;
      for (const TickLabel& t : ticks) {
        if (t.text.empty()) continue;
        ++labels;
        const double off = std::fabs(axis.pos(read_back(t.text)) - t.pos);
        if (!(off <= 1.0)) faults.push_back("label " + t.text + " on the grid line of " + format_sig_digits(t.value, 17));
      }
      // An axis across spans what a sweep runs over, a good part of its values: one narrower than
      // a millionth of them may have room for one label of its many digits only.
      const bool narrow_across = horizontal && span < 1e-6 * std::fabs(centre);
      if (labels < 2 && !narrow_across) faults.push_back(std::to_string(labels) + " label(s) of " + std::to_string(ticks.size()) + " ticks");
      if (faults.empty()) continue;
      if (++failing <= 12)
        ADD_FAILURE() << faults.front() << " on the axis from " << format_sig_digits(lo, 17) << " to "
                      << format_sig_digits(hi, 17) << (horizontal ? " (across)" : " (up)");
    }
  }
  EXPECT_EQ(failing, 0u) << "of " << axes << " generated axes";
}

}  // namespace
}  // namespace qz::fig
