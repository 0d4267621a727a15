// Reading and writing a solve-answer-sized JSON document (about 5 KB): objects, arrays, numbers
// in several spellings, escaped and non-ASCII strings.
#include <benchmark/benchmark.h>

#include <string>

#include "json/json.h"

namespace {

// Builds the text in pieces: the root object opened here stays open until the last literal, so a
// section added between them must keep its commas and brackets balanced.
std::string sample_document() {
  std::string s = R"j({"outcome":"SOLVED","message":"ok \"quoted\"\nline","value":1549.1933384829669,)j"
                  R"j("unit":"unit","solved_for":"q","si":[)j";
  for (int i = 0; i < 55; ++i) {
    if (i) s += ',';
    // std::to_string writes six decimals, so i = 2 gives 2.469136 from 2.4691356.
    s += "[\"input_" + std::to_string(i) + "\"," + std::to_string(i * 1234.5678e-3) + "]";
  }
  s += R"j(],"values":[)j";
  for (int i = 0; i < 42; ++i) {
    if (i) s += ',';
    s += "[\"out_" + std::to_string(i) + "\",[1,2.0,-3e5," + std::to_string(1e-7 * i) +
         R"j(],"m\u00b3/s caf\u00e9 \u2026"])j";
  }
  s += R"j(],"target":"q","phrase":"the economic order quantity","assumptions":[)j";
  for (int i = 0; i < 10; ++i) {
    if (i) s += ',';
    s += R"j("Demand is constant and known; \t lead time is zero (case )j" + std::to_string(i) + ")\"";
  }
  // The 23-digit integer is too large for any 64-bit type.
  s += R"j(],"name":"Economic order quantity","equation":"Q = sqrt(2 D S / H)",)j"
       R"j("nested":{"a":{"b":{"c":[true,false,null,{"d":12345678901234567890123}]}}}})j";
  return s;
}

// Built on the first call; the benchmarks call it before their loops, which keeps the building out
// of the timing.
const std::string& document() {
  static const std::string doc = sample_document();
  return doc;
}

void BM_JsonParse(benchmark::State& state) {
  const std::string& doc = document();
  for (auto _ : state) {
    // v dies at the end of each pass, so freeing the parsed tree is timed too.
    auto v = qz::json::parse(doc);
    benchmark::DoNotOptimize(v);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * doc.size()));
}
BENCHMARK(BM_JsonParse);

// A request with two lists of 100,000 numbers, the longest a capability takes: the reader's
// growth of long arrays, not its per-token speed, decides this one.
void BM_JsonParseLongLists(benchmark::State& state) {
  // Static because the library may call this function several times while settling the iteration
  // count. Both lists share xs, running from 0.000000 to 36999.630000.
  static const std::string doc = [] {
    std::string xs;
    for (int i = 0; i < 100000; ++i) xs += (i ? ", " : "") + std::to_string(i * 0.37);
    return R"({"key": "ie_regression_forecast", "inputs": {"x": [)" + xs + R"(], "y": [)" + xs + "]}}";
  }();
  for (auto _ : state) {
    auto v = qz::json::parse(doc);
    benchmark::DoNotOptimize(v);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * doc.size()));
}
BENCHMARK(BM_JsonParseLongLists)->Unit(benchmark::kMillisecond);

void BM_JsonWrite(benchmark::State& state) {
  // Parsed once outside the loop, so that only writing is timed.
  const qz::json::Value v = qz::json::parse(document()).value();
  for (auto _ : state) {
    std::string out = qz::json::write(v);
    benchmark::DoNotOptimize(out);
  }
  // Counts the source text's length, not that of out, which makes the rate comparable with
  // BM_JsonParse.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * document().size()));
}
BENCHMARK(BM_JsonWrite);

void BM_JsonParseWrite(benchmark::State& state) {
  const std::string& doc = document();
  state.counters["bytes"] = static_cast<double>(doc.size());
  for (auto _ : state) {
    auto v = qz::json::parse(doc);
    std::string out = qz::json::write(v.value());
    benchmark::DoNotOptimize(out);
  }
  // Each pass counts the document once, although it is both read and written.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * doc.size()));
}
BENCHMARK(BM_JsonParseWrite);

}  // namespace
