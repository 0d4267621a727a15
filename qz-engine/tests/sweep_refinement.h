#pragma once
// A curve's samples refined as a sweep refines them, for tests that draw a
// known curve without solving: from the 41 steps of a sweep over [lo, hi], each
// round the probes of up to eight open intervals (open_intervals, the furthest
// off first), until nothing is open or `budget` samples were added.
#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

#include "figures/turns.h"

namespace qz::testing {

// One round of a sweep: the probes of up to eight of the open intervals, each
// once and within the budget, inserted into xs in order; false when none is.
inline bool add_probes(std::vector<double> &xs,
                       const std::vector<fig::OpenInterval> &open, int &spent,
                       int budget) {
  std::vector<double> probes;
  for (const fig::OpenInterval &o : open)
    if (probes.size() < 8 &&
        spent + static_cast<int>(probes.size()) < budget &&
        std::find(probes.begin(), probes.end(), o.probe) == probes.end())
      probes.push_back(o.probe);
  if (probes.empty())
    return false;
  spent += static_cast<int>(probes.size());
  for (double p : probes)
    xs.insert(std::upper_bound(xs.begin(), xs.end(), p), p);
  return true;
}

// values(xs): the curve's value at each x; changed(xs), when given: where a
// whole-number output changes between neighbours (as open_intervals reads it).
inline std::vector<double> refined_as_a_sweep(
    double lo, double hi, const fig::CurveFrame &frame, int budget,
    const std::function<std::vector<std::optional<double>>(
        const std::vector<double> &)> &values,
    const std::function<std::vector<bool>(const std::vector<double> &)>
        &changed = {}) {
  std::vector<double> xs;
  for (int i = 0; i <= 40; ++i)
    xs.push_back(lo + (hi - lo) * i / 40);
  int spent = 0;
  while (spent < budget &&
         add_probes(xs, fig::open_intervals(xs, values(xs), frame,
                                            changed ? changed(xs) : std::vector<bool>{}),
                    spent, budget)) {
  }
  return xs;
}

// A sweep of a curve with teeth, refined as the sweep refines it (sampled_next: a band of teeth
// is not sampled inside once its samples lie close enough to read it), eight probes a round,
// until nothing is left to sample or `budget` samples were added. teeth(xs): how many times the
// count steps between neighbours. ran_out: the budget was spent with places still to sample.
struct ToothedSweep {
  std::vector<double> xs;
  bool ran_out = false;
};
inline ToothedSweep refined_with_teeth(
    double lo, double hi, const fig::CurveFrame &frame, int budget,
    const std::function<std::vector<std::optional<double>>(
        const std::vector<double> &)> &values,
    const std::function<std::vector<double>(const std::vector<double> &)>
        &teeth) {
  ToothedSweep s;
  for (int i = 0; i <= 40; ++i)
    s.xs.push_back(lo + (hi - lo) * i / 40);
  int spent = 0;
  while (true) {
    const std::vector<fig::OpenInterval> open =
        fig::sampled_next(s.xs, values(s.xs), frame, teeth(s.xs));
    if (spent >= budget) {
      s.ran_out = !open.empty();
      break;
    }
    if (!add_probes(s.xs, open, spent, budget))
      break;
  }
  return s;
}

} // namespace qz::testing
