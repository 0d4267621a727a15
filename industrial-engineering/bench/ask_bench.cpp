// The question reader on the shipped model. Goals: a question read and answered with its one
// solve within 1 millisecond (median), and the reader's index built on first use within 50
// milliseconds. Both paths of a reading are timed: a question worded like a documented one
// (answered from its documented entry) and one in plain words (ranked and read capability by
// capability). The index build is timed on its own, as the first question or search pays it.
#include <benchmark/benchmark.h>

#include <string>

#include "ask/index_cache.h"
#include "ask/reader_index.h"
#include "json/json.h"
#include "lib/model.h"
#include "lib/reader.h"

namespace {

void BM_Ask(benchmark::State& state, const char* question) {
  (void)ie::ie_model();
  (void)ie::ask(question);  // the index is built once, outside the timing
  std::string outcome;
  for (auto _ : state) {
    qz::json::Value response = ie::ask(question);
    benchmark::DoNotOptimize(&response);
    if (const qz::json::Value* o = response.find("outcome")) outcome = o->text();
  }
  state.SetLabel(outcome);  // SOLVED, to spot a question that stopped reading
}

void BM_IndexBuild(benchmark::State& state) {
  const qz::ModelPack& model = ie::ie_model();
  for (auto _ : state) {
    qz::ask::ReaderIndex index = qz::ask::build_reader_index(model);
    benchmark::DoNotOptimize(&index);
  }
}

void BM_Fingerprint(benchmark::State& state) {
  const qz::ModelPack& model = ie::ie_model();
  for (auto _ : state) benchmark::DoNotOptimize(qz::ask::model_fingerprint(model));
}

BENCHMARK_CAPTURE(BM_Ask, documented_wording,
                  "Economic order quantity with annual demand = 2400, ordering cost = 50, carrying cost = 3.")
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(BM_Ask, plain_words,
                  "Newsvendor with Poisson demand of mean 6, selling price $20 and unit cost $12: what is the "
                  "expected profit?")
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_IndexBuild)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_Fingerprint)->Unit(benchmark::kMicrosecond);

}  // namespace
