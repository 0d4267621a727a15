// Costs of the math module on the procedures' paths: comb on both sides of its 128-bit fast
// path, gamma, hypot and the normal quantile.
#include <benchmark/benchmark.h>

#include <cmath>

#include "pymath/math.h"
#include "pymath/normal_dist.h"

namespace {

using namespace qz;

void BM_CombFastPath(benchmark::State& state) {
  PyValue n = PyValue::from_int(60), k = PyValue::from_int(30);
  for (auto _ : state) benchmark::DoNotOptimize(math_comb(n, k));
}
BENCHMARK(BM_CombFastPath);

// Past the table of small n: the 64-bit loop.
void BM_CombSmallK(benchmark::State& state) {
  PyValue n = PyValue::from_int(200), k = PyValue::from_int(7);
  for (auto _ : state) benchmark::DoNotOptimize(math_comb(n, k));
}
BENCHMARK(BM_CombSmallK);

void BM_CombBig(benchmark::State& state) {
  PyValue n = PyValue::from_int(state.range(0)), k = PyValue::from_int(state.range(0) / 2);
  for (auto _ : state) benchmark::DoNotOptimize(math_comb(n, k));
}
BENCHMARK(BM_CombBig)->Arg(1000)->Arg(100000);

void BM_Gamma(benchmark::State& state) {
  PyValue x = PyValue::from_float(7.25);
  for (auto _ : state) benchmark::DoNotOptimize(math_call("gamma", x));
}
BENCHMARK(BM_Gamma);

// The same call where each argument waits for the last result, as in a procedure that goes on
// with gamma's value: the latency of one call rather than the rate of independent calls, which
// overlap in the processor (Lanczos' 13 dependent divisions take some 60 ns alone).
void BM_GammaChained(benchmark::State& state) {
  double r = 0.0;
  for (auto _ : state) {
    PyResult g = math_call("gamma", PyValue::from_float(7.25 + r * 0.0));
    r = g.value().as_float();
  }
  benchmark::DoNotOptimize(r);
}
BENCHMARK(BM_GammaChained);

// gamma(7.25) as CPython writes it: m_tgamma for a positive, non-integral x >= 5, copied with the
// same scalar operations in the same order and nothing else (no kind, no checks, no result type).
namespace bare {
constexpr double kG = 6.024680040776729583740234375, kGMinusHalf = 5.524680040776729583740234375;
constexpr double kNum[13] = {23531376880.41076,  42919803642.6491,   35711959237.35567,
                             17921034426.03721,  6039542586.352028,  1439720407.3117216,
                             248874557.86205417, 31426415.585400194, 2876370.6289353725,
                             186056.26539522348, 8071.672002365816,  210.82427775157936,
                             2.5066282746310002};
constexpr double kDen[13] = {0.0,       39916800.0, 120543840.0, 150917976.0, 105258076.0,
                             45995730.0, 13339535.0, 2637558.0,   357423.0,    32670.0,
                             1925.0,     66.0,       1.0};
double gamma(double x) {
  double num = 0.0, den = 0.0;
  for (int i = 0; i < 13; ++i) {
    num = num / x + kNum[i];
    den = den / x + kDen[i];
  }
  const double y = x + kGMinusHalf;
  double z = (y - x) - kGMinusHalf;
  z = z * kG / y;
  double r = num / den / std::exp(y);
  r += z * r;
  return r * std::pow(y, x - 0.5);
}
}  // namespace bare

void BM_GammaBareLanczos(benchmark::State& state) {
  volatile double arg = 7.25;
  for (auto _ : state) benchmark::DoNotOptimize(bare::gamma(arg));
}
BENCHMARK(BM_GammaBareLanczos);

void BM_GammaBareLanczosChained(benchmark::State& state) {
  double r = 0.0;
  for (auto _ : state) r = bare::gamma(7.25 + r * 0.0);
  benchmark::DoNotOptimize(r);
}
BENCHMARK(BM_GammaBareLanczosChained);

void BM_Hypot(benchmark::State& state) {
  PyValue x = PyValue::from_float(3.5), y = PyValue::from_float(-12.25);
  for (auto _ : state) benchmark::DoNotOptimize(math_hypot(x, y));
}
BENCHMARK(BM_Hypot);

void BM_InvCdf(benchmark::State& state) {
  PyValue p = PyValue::from_float(0.975);
  for (auto _ : state) benchmark::DoNotOptimize(normal_dist_call("inv_cdf", p));
}
BENCHMARK(BM_InvCdf);

}  // namespace
