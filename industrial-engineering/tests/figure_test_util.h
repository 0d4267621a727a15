#pragma once
// Helpers of the figure tests: the structured example of a capability as a solve request, a fixed
// clock for figure sets, and the render check (librsvg + cairo) shared with the engine's tests.
#include <cstdint>

#include "../../qz-engine/tests/svg_render.h"
#include "py_literal.h"
#include "figures/budget.h"

namespace ie::testing {

// The engine's solve with a clock that never moves: a figure set is then bounded by its counts
// and work alone, so its figures are the same on every run.
inline qz::fig::FigureEnv fixed_clock_env() {
  qz::fig::FigureEnv env = qz::fig::FigureEnv::standard();
  env.clock = [] { return int64_t{1'000'000'000}; };
  return env;
}

using qz::test::render_error;

}  // namespace ie::testing
