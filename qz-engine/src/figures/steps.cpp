/*
 * Finds where a count changes by repeatedly halving an interval and counting at its middle. Spans
 * wait on a stack with the counts at their ends, so each split costs one new count; a span is
 * dropped, recorded or split again.
 */
#include "figures/steps.h"

#include <cmath>
#include <cstdint>
#include <optional>

namespace qz::fig {

std::vector<std::pair<double, double>> located_steps(FigureBudget& budget, const InputList& inputs,
                                                     const SweepCandidate& c, const CurveFrame& frame, double lo,
                                                     double hi, double width, size_t most) {
  std::vector<std::pair<double, double>> steps;
  auto count_at = [&](double x) { return count_within_budget(budget, inputs_with_value(inputs, c, x)); };
  const std::optional<int64_t> first = count_at(lo), last = count_at(hi);
  if (!first || !last || !(hi > lo)) return steps;
  struct Span {
    double a, b;
    int64_t ca, cb;
  };
  // Left to right: the right half waits beneath the left one.
  std::vector<Span> open{{lo, hi, *first, *last}};
  while (!open.empty() && steps.size() < most) {
    const Span s = open.back();
    open.pop_back();
    if (s.ca == s.cb) continue;
    const double pixels = frame.x_pixels(s.a, s.b);
    const double m = frame.middle(s.a, s.b);
    // A middle that falls on an end means no further split is possible, so the span is recorded as
    // it is.
    if (pixels < width || !(m > s.a && m < s.b)) {
      steps.push_back({s.a, s.b});
      continue;
    }
    const double moved = std::fabs(static_cast<double>(s.cb - s.ca));
    // A lone step is exempt, since its span must shrink below a pixel.
    if (moved >= 2 && moved > pixels) continue;
    const std::optional<int64_t> cm = count_at(m);
    if (!cm) break;
    open.push_back({m, s.b, *cm, s.cb});
    open.push_back({s.a, m, s.ca, *cm});
  }
  return steps;
}

}  // namespace qz::fig
