// Solving a formula capability for each of its unknowns: kinetic energy E = m v^2 / 2 asked for E,
// for m and for v (two forms, one of them inadmissible), through solve's whole formula path:
// reading the inputs with units, the equation solver with its polishing, and the final check.
#include <benchmark/benchmark.h>

#include <stdexcept>

#include "../tests/engine_formula_test.h"
#include "engine/solve.h"
#include "pack/load_model_pack.h"

namespace {

const qz::ModelPack& pack() {
  static const qz::ModelPack p = [] {
    qz::Result<qz::ModelPack, std::string> r = qz::load_model_pack(qz::test::kFormulaModel);
    if (r.is_err()) throw std::runtime_error(r.error());
    return std::move(r).value();
  }();
  return p;
}

qz::InputList inputs_for(int unknown) {
  auto text = [](const char* t) { return qz::InputValue::of_text(t); };
  switch (unknown) {
    case 0: return {{"m", text("2 kg")}, {"v", text("3 m/s")}};  // E
    case 1: return {{"v", text("3 m/s")}, {"E", text("9 J")}};   // m
    default: return {{"m", text("2 kg")}, {"E", text("9 J")}};   // v
  }
}

void BM_SolveFormula(benchmark::State& state) {
  const qz::ModelPack& p = pack();
  const qz::InputList inputs = inputs_for(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    qz::Answer a = qz::solve(p, "kinetic", inputs, std::nullopt);
    if (a.outcome != "SOLVED") state.SkipWithError("not solved");
    benchmark::DoNotOptimize(a);
  }
}
BENCHMARK(BM_SolveFormula)->ArgName("unknown")->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace
