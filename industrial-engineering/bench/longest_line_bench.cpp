// The longest request line the driver admits (one byte under the bound on a request's length,
// 16,777,216 bytes), in every shape an input can be written in, each read and answered or refused
// whole. "Longest/{shape}" times the request's JSON text to the Answer's JSON text. Goal: each
// within 1 second of CPU.
//
//   number       a decimal of 16.7 million digits in a number input, read and solved (ie_eoq demand)
//   digits       16.7 million digits, a whole number beyond the double range (ie_eoq demand)
//   grouped      "1,000,000,..." in whole groups of three, one number (ie_eoq demand)
//   json_number  16.7 million digits written as a JSON number (ie_eoq demand)
//   whole        16.7 million digits in an integer input (ie_moving_average_forecast periods)
//   text         16.7 million letters in a number input (ie_eoq demand)
//   list         262,143 numbers of 62 digits, ", " between them (ie_forecast_errors actual)
//   matrix       65,279 rows of four numbers of 63 digits, "; " between rows (ie_seasonal_index)
//   json_list    262,143 numbers of 63 digits as a JSON array (ie_forecast_errors actual)
//   choice       16.7 million letters in a choice input (ie_standard_time basis)
//   euro_number  "€" and 16.7 million digits: a text beyond ASCII (ie_eoq demand)
//   euro_list    258,111 items "€" and 60 digits, ", " between them (ie_forecast_errors actual)
//   accented     8.4 million letters "é" in a choice input (ie_standard_time basis)
//   euro_matrix  rows of four items "€" and 60 digits, "; " between rows (ie_seasonal_index)
#include <benchmark/benchmark.h>

#include <string>

#include "json/value_count.h"
#include "lib/model.h"
#include "solve_bench_util.h"

namespace {

size_t line_bound() { return qz::json::most_request_bytes(ie::ie_model().most_request_values); }

// The request `head` + text + `tail`, its text `unit` repeated with `sep` between, as many times
// as the line holds below its bound.
std::string longest(const std::string& head, const std::string& unit, const std::string& sep, const std::string& tail) {
  const size_t room = line_bound() - 1 - head.size() - tail.size();
  std::string out = head;
  out.reserve(line_bound());
  size_t used = 0;
  for (bool first = true; used + (first ? 0 : sep.size()) + unit.size() <= room; first = false) {
    if (!first) out += sep, used += sep.size();
    out += unit;
    used += unit.size();
  }
  return out + tail;
}

// The request with its text one character `c` repeated to fill the line, after `lead`.
std::string filled(const std::string& head, const std::string& lead, char c, const std::string& tail) {
  const size_t room = line_bound() - 1 - head.size() - tail.size();
  return head + lead + std::string(room - lead.size(), c) + tail;
}

const std::string kEoqHead = R"({"key":"ie_eoq","inputs":{"demand":")";
const std::string kEoqTail = R"(","order_cost":100,"holding_cost":6}})";
const std::string kErrorsHead = R"({"key":"ie_forecast_errors","inputs":{"actual":")";
const std::string kErrorsTail = R"(","forecast":"6"}})";
const std::string kDigits62 = "12345678901234567890123456789012345678901234567890123456789012";
const std::string kDigits63 = kDigits62 + "3";

void run(benchmark::State& state, const std::string& request) { ie::bench::solve_text(state, request); }

void BM_Number(benchmark::State& s) { run(s, filled(kEoqHead, "1.", '7', kEoqTail)); }
void BM_Digits(benchmark::State& s) { run(s, filled(kEoqHead, "", '7', kEoqTail)); }
void BM_Grouped(benchmark::State& s) { run(s, longest(kEoqHead + "1", ",000", "", kEoqTail)); }
void BM_JsonNumber(benchmark::State& s) {
  run(s, filled(R"({"key":"ie_eoq","inputs":{"demand":)", "", '7', R"(,"order_cost":100,"holding_cost":6}})"));
}
void BM_Whole(benchmark::State& s) {
  run(s, filled(R"({"key":"ie_moving_average_forecast","inputs":{"data":[1,2,3],"periods":")", "", '7', R"("}})"));
}
void BM_Text(benchmark::State& s) { run(s, filled(kEoqHead, "", 'x', kEoqTail)); }
void BM_List(benchmark::State& s) { run(s, longest(kErrorsHead, kDigits62, ", ", kErrorsTail)); }
void BM_Matrix(benchmark::State& s) {
  const std::string row = kDigits63 + " " + kDigits63 + " " + kDigits63 + " " + kDigits63;
  run(s, longest(R"({"key":"ie_seasonal_index","inputs":{"data":")", row, "; ", R"("}})"));
}
void BM_JsonList(benchmark::State& s) {
  run(s, longest(R"({"key":"ie_forecast_errors","inputs":{"actual":[)", kDigits63, ",", R"(],"forecast":[6]}})"));
}
void BM_Choice(benchmark::State& s) {
  run(s, filled(R"({"key":"ie_standard_time","inputs":{"observed_times":[1,2],"rating":1.1,"allowance":0.15,"basis":")",
                "", 'x', R"("}})"));
}

void BM_EuroNumber(benchmark::State& s) { run(s, filled(kEoqHead, "\u20ac", '7', kEoqTail)); }
void BM_EuroList(benchmark::State& s) {
  run(s, longest(kErrorsHead, "\u20ac" + kDigits62.substr(0, 60), ", ", kErrorsTail));
}
void BM_EuroMatrix(benchmark::State& s) {
  const std::string item = "\u20ac" + kDigits62.substr(0, 60);
  const std::string row = item + " " + item + " " + item + " " + item;
  run(s, longest(R"({"key":"ie_seasonal_index","inputs":{"data":")", row, "; ", R"("}})"));
}
void BM_Accented(benchmark::State& s) {
  const std::string head =
      R"({"key":"ie_standard_time","inputs":{"observed_times":[1,2],"rating":1.1,"allowance":0.15,"basis":")";
  run(s, longest(head, "\u00e9", "", R"("}})"));
}

BENCHMARK(BM_Number)->Name("Longest/number")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Digits)->Name("Longest/digits")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Grouped)->Name("Longest/grouped")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JsonNumber)->Name("Longest/json_number")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Whole)->Name("Longest/whole")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Text)->Name("Longest/text")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_List)->Name("Longest/list")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Matrix)->Name("Longest/matrix")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JsonList)->Name("Longest/json_list")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Choice)->Name("Longest/choice")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EuroNumber)->Name("Longest/euro_number")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EuroList)->Name("Longest/euro_list")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Accented)->Name("Longest/accented")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EuroMatrix)->Name("Longest/euro_matrix")->Unit(benchmark::kMillisecond);

}  // namespace
