#pragma once
// One solve timed from the request's JSON text to the Answer's JSON text: the request read, the
// inputs read and coerced, the dispatcher, the procedure run twice (the self-check), the residual,
// and the Answer written. The model record is built once per process, outside the timing.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <span>
#include <string>
#include <utility>

#include "../../testing/lcg.h"
#include "../tools/solve_request.h"

namespace ie::bench {

inline void solve_text(benchmark::State& state, const std::string& request) {
  (void)ie::ie_model();
  std::string answer;
  for (auto _ : state) {
    answer = ie::tools::solve_request_text(ie::ie_model(), request);
    benchmark::DoNotOptimize(answer.data());
  }
  state.SetLabel(answer.substr(0, answer.find(',')));  // the outcome, to spot a failing solve
}

// Registers "Solve/{name}", which times the request.
inline benchmark::internal::Benchmark* register_solve(const std::string& name, std::string request) {
  return benchmark::RegisterBenchmark(("Solve/" + name).c_str(),
                                      [request = std::move(request)](benchmark::State& state) {
                                        solve_text(state, request);
                                      });
}

// A request to time, registered as "Solve/{name}".
struct SolveRequest {
  std::string name;
  std::string json;
};

inline void register_solves(std::span<const SolveRequest> requests) {
  for (const SolveRequest& r : requests) register_solve(r.name, r.json);
}

// A fixed pseudo-random sequence, so every run times the same generated inputs.
using qz::testing::Lcg;

}  // namespace ie::bench
