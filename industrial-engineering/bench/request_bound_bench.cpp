// Requests far past the bound on a request's values, written as text: each must be refused from
// the grammar's count of its text, or from its length, before it is read. "Bound/{shape}" times the
// request's JSON text to the Answer's JSON text. Goal: each within 1 second (the whole process,
// memory included, is measured with /usr/bin/time -v qz-cli solve).
//
//   list_3M        3,000,000 items "125,125,..." in a list input (ie_forecast_errors actual)
//   list_6M        6,000,000 items likewise
//   scalar_3M      the same 3,000,000-item text in a one-number input (ie_eoq demand)
//   spaced_3M      3,000,000 items "125, 125, ..." in a list input
//   escaped_500k   500,000 items "\u20ac0.5" (as json.dumps writes "€0.5") in a list input, admitted
//                  by the count only when escapes are decoded: refused by its count of 500,000
//   number_30MB    a 30 MB text of digits in a one-number input
//   choice_30MB    a 30 MB choice value (ie_standard_time's basis)
//   admitted_100k  100,000 items "1,000,2,000,..." in one text, read whole (the input's own bound)
#include <benchmark/benchmark.h>

#include <string>

#include "figures/entries.h"
#include "lib/model.h"

namespace {

std::string items(size_t n, const std::string& item, const std::string& sep) {
  std::string out;
  out.reserve(n * (item.size() + sep.size()));
  for (size_t i = 0; i < n; ++i) {
    if (i) out += sep;
    out += item;
  }
  return out;
}

std::string forecast_errors(const std::string& actual) {
  return R"({"key":"ie_forecast_errors","inputs":{"actual":")" + actual + R"(","forecast":"6"}})";
}

void run(benchmark::State& state, const std::string& request) {
  const qz::ModelPack& model = ie::ie_model();
  for (auto _ : state) benchmark::DoNotOptimize(qz::solve_json(model, request));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(request.size()));
}

void BM_List3M(benchmark::State& s) { run(s, forecast_errors(items(3000000, "125", ","))); }
void BM_List6M(benchmark::State& s) { run(s, forecast_errors(items(6000000, "125", ","))); }
void BM_Scalar3M(benchmark::State& s) {
  run(s, R"({"key":"ie_eoq","inputs":{"demand":")" + items(3000000, "125", ",") + R"(","order_cost":100,"holding_cost":6}})");
}
void BM_Spaced3M(benchmark::State& s) { run(s, forecast_errors(items(3000000, "125", ", "))); }
void BM_Escaped500k(benchmark::State& s) {
  run(s, R"({"key":"ie_forecast_errors","inputs":{"actual":[)" + items(500000, "\"\\u20ac0.5\"", ",") +
             R"(],"forecast":[1]}})");
}
void BM_Number30MB(benchmark::State& s) {
  run(s, R"({"key":"ie_eoq","inputs":{"demand":")" + std::string(30u << 20, '7') + R"(","order_cost":100,"holding_cost":6}})");
}
void BM_Choice30MB(benchmark::State& s) {
  run(s, R"({"key":"ie_standard_time","inputs":{"observed_times":[1,2],"rating":1.1,"allowance":0.15,"basis":")" +
             std::string(30u << 20, 'x') + R"("}})");
}
void BM_Admitted100k(benchmark::State& s) {
  run(s, forecast_errors(items(50000, "1,000,2,000", ",")));
}

BENCHMARK(BM_List3M)->Name("Bound/list_3M")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_List6M)->Name("Bound/list_6M")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Scalar3M)->Name("Bound/scalar_3M")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Spaced3M)->Name("Bound/spaced_3M")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Escaped500k)->Name("Bound/escaped_500k")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Number30MB)->Name("Bound/number_30MB")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Choice30MB)->Name("Bound/choice_30MB")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Admitted100k)->Name("Bound/admitted_100k")->Unit(benchmark::kMillisecond);

}  // namespace
