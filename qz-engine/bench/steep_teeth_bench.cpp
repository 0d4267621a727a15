// How many solves a sawtooth whose teeth end in a steep climb takes to be drawn whole, refined as
// a sweep refines it (the 41 first steps, then eight probes a round where the curve may still be
// drawn off) with no budget to stop it: the counters solves, teeth and solves_per_tooth, against
// the 400 solves a figure set may make at most (half of them the first sweep's), and how many of the
// solves lie within a pixel of a jump (near_jumps: locating it, closing in on its tooth's end) and
// how many further along the teeth (on_teeth: their bends and steep stretches). Each tooth climbs
// `height` pixels in the shape frac^shape over `width` pixels, the count stepping at its end, as a
// service level falls into each added server or a reliability into each added component.
#include <benchmark/benchmark.h>

#include <cmath>
#include <optional>
#include <vector>

#include "../tests/sweep_refinement.h"

namespace {

struct SteepSaw {
  double width, shape, height;
  long count(double x) const { return static_cast<long>(std::floor(x / width + 0.334)); }
  double at(double x) const {
    const double u = x / width + 0.334;
    return 117 + height * (std::pow(u - std::floor(u), shape) - 0.5);
  }
};

void BM_SolvesToDrawSteepTeethWhole(benchmark::State& state) {
  const SteepSaw saw{static_cast<double>(state.range(0)) / 10, static_cast<double>(state.range(1)),
                     static_cast<double>(state.range(2))};
  qz::fig::CurveFrame frame;
  frame.x_lo = 0;
  frame.x_hi = 408;  // one unit a pixel
  frame.y_lo = 0;
  frame.y_hi = 234;
  auto values = [&](const std::vector<double>& xs) {
    std::vector<std::optional<double>> ys;
    for (double x : xs) ys.push_back(saw.at(x));
    return ys;
  };
  auto teeth = [&](const std::vector<double>& xs) {
    std::vector<double> t;
    for (size_t i = 0; i + 1 < xs.size(); ++i) t.push_back(static_cast<double>(saw.count(xs[i + 1]) - saw.count(xs[i])));
    return t;
  };
  size_t solves = 0, near_jumps = 0;
  for (auto _ : state) {
    const qz::testing::ToothedSweep sweep = qz::testing::refined_with_teeth(0, 408, frame, 4000, values, teeth);
    solves = sweep.xs.size() - 41;
    near_jumps = 0;
    for (double x : sweep.xs) {
      const double u = x / saw.width + 0.334, along = u - std::floor(u);
      near_jumps += std::min(along, 1 - along) * saw.width < 1;
    }
    benchmark::DoNotOptimize(solves);
  }
  const double count = 408 / saw.width;
  state.counters["solves"] = static_cast<double>(solves);
  state.counters["teeth"] = count;
  state.counters["solves_per_tooth"] = static_cast<double>(solves) / count;
  // The 41 first steps counted among the samples, not the solves spent on refining.
  state.counters["near_jumps"] = static_cast<double>(near_jumps);
  state.counters["on_teeth"] = static_cast<double>(solves + 41 - near_jumps);
}
// Teeth 9, 14 and 22 pixels wide (tenths of a pixel), climbing as frac^1, ^4 and ^8 by 180 pixels.
BENCHMARK(BM_SolvesToDrawSteepTeethWhole)
    ->ArgsProduct({{90, 140, 220}, {1, 4, 8}, {180}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
