// Costs of the re and format() paths the procedures and the input reader take: a repeated compile
// (a cache hit), a search, a split of an edge list and a template substitution; format() of a
// float with "g" and ".12g" and of an int with ",".
#include <benchmark/benchmark.h>

#include "pyfmt/format.h"
#include "pyre/re.h"

namespace {

using namespace qz;

void BM_ReCompileCached(benchmark::State& state) {
  (void)re_compile("(\\w+)\\s*[-\u2013]\\s*(\\w+)", 0);
  for (auto _ : state) benchmark::DoNotOptimize(re_compile("(\\w+)\\s*[-\u2013]\\s*(\\w+)", 0));
}
BENCHMARK(BM_ReCompileCached);

void BM_ReSearch(benchmark::State& state) {
  PyValue p = re_compile("\\b(x\\d+)\\s*=\\s*([\\d.]+)", 0).value();
  PyValue text = py_str_new("let a = 1, b = 2 and then x12 = 3.5 in the end");
  for (auto _ : state) benchmark::DoNotOptimize(re_pattern_match(re_pattern_of(p), "search", text, 0));
}
BENCHMARK(BM_ReSearch);

void BM_ReSplitEdges(benchmark::State& state) {
  PyValue p = re_compile("[;,]\\s*", 0).value();
  std::string edges;
  for (int i = 0; i < 50; ++i) edges += "n" + std::to_string(i) + "-n" + std::to_string(i + 1) + " 2.5; ";
  PyValue text = py_str_new(edges);
  for (auto _ : state) benchmark::DoNotOptimize(re_split(re_pattern_of(p), text, 0));
}
BENCHMARK(BM_ReSplitEdges);

void BM_ReSubTemplate(benchmark::State& state) {
  PyValue p = re_compile("(\\w+)\\^(\\d+)", 0).value();
  PyValue repl = py_str_new("\\1**\\2");
  PyValue text = py_str_new("x^2 + 3*y^3 - z^10 + w^4");
  for (auto _ : state) benchmark::DoNotOptimize(re_sub(re_pattern_of(p), repl, text));
}
BENCHMARK(BM_ReSubTemplate);

void BM_FormatFloatG(benchmark::State& state) {
  PyValue x = PyValue::from_float(12345.678901234);
  for (auto _ : state) {
    benchmark::DoNotOptimize(py_format(x, "g"));
    benchmark::DoNotOptimize(py_format(x, ".12g"));
  }
}
BENCHMARK(BM_FormatFloatG);

// The Answer's and the reports' 12-digit number text alone.
void BM_FormatFloat12g(benchmark::State& state) {
  PyValue x = PyValue::from_float(12345.678901234);
  for (auto _ : state) benchmark::DoNotOptimize(py_format(x, ".12g"));
}
BENCHMARK(BM_FormatFloat12g);

void BM_FormatIntGrouped(benchmark::State& state) {
  PyValue n = PyValue::from_int(1234567890123);
  for (auto _ : state) benchmark::DoNotOptimize(py_format(n, ","));
}
BENCHMARK(BM_FormatIntGrouped);

}  // namespace
