// Operators on the inner loop of every procedure: float and int arithmetic through the full
// runtime entry points (work unit, fast path, result value), comparisons, and big-int products.
#include <benchmark/benchmark.h>

#include <gmpxx.h>

#include "py/arith.h"
#include "py/compare.h"
#include "py/power.h"

using namespace qz;

namespace {

template <PyResult (*Op)(const PyValue&, const PyValue&)>
void BM_FloatOp(benchmark::State& state) {
  PyValue a = PyValue::from_float(1.25);
  PyValue b = PyValue::from_float(0.75);
  for (auto _ : state) {
    benchmark::DoNotOptimize(a);
    benchmark::DoNotOptimize(b);
    PyResult r = Op(a, b);
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK(BM_FloatOp<py_add>)->Name("float_add");
BENCHMARK(BM_FloatOp<py_mul>)->Name("float_mul");
BENCHMARK(BM_FloatOp<py_truediv>)->Name("float_truediv");

// A running sum, as a compiled loop does it: the result becomes the next operand.
void BM_FloatAccumulate(benchmark::State& state) {
  PyValue x = PyValue::from_float(0.5);
  PyValue acc = PyValue::from_float(0.0);
  for (auto _ : state) {
    acc = py_add(acc, x).value();
    benchmark::DoNotOptimize(acc);
  }
}
BENCHMARK(BM_FloatAccumulate)->Name("float_add_accumulate");

void BM_IntFloatAdd(benchmark::State& state) {
  PyValue a = PyValue::from_int(3);
  PyValue b = PyValue::from_float(0.75);
  for (auto _ : state) {
    benchmark::DoNotOptimize(a);
    PyResult r = py_add(a, b);
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK(BM_IntFloatAdd)->Name("int_float_add");

void BM_IntAdd(benchmark::State& state) {
  PyValue a = PyValue::from_int(123456);
  PyValue b = PyValue::from_int(654321);
  for (auto _ : state) {
    benchmark::DoNotOptimize(a);
    PyResult r = py_add(a, b);
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK(BM_IntAdd)->Name("int_add");

void BM_FloatLt(benchmark::State& state) {
  PyValue a = PyValue::from_float(1.25);
  PyValue b = PyValue::from_float(0.75);
  for (auto _ : state) {
    benchmark::DoNotOptimize(a);
    auto r = py_lt(a, b);
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK(BM_FloatLt)->Name("float_lt");

void BM_FloatPow(benchmark::State& state) {
  PyValue a = PyValue::from_float(1.25);
  PyValue b = PyValue::from_float(2.5);
  for (auto _ : state) {
    benchmark::DoNotOptimize(a);
    PyResult r = py_pow(a, b);
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK(BM_FloatPow)->Name("float_pow");

// A product of two big ints of state.range(0) bits each.
void BM_BigIntMul(benchmark::State& state) {
  gmp_randclass rng(gmp_randinit_default);
  rng.seed(42);
  auto bits = static_cast<unsigned long>(state.range(0));
  PyValue a = py_int_from_bigint(rng.get_z_bits(bits) | (mpz_class(1) << (bits - 1)));
  PyValue b = py_int_from_bigint(rng.get_z_bits(bits) | (mpz_class(1) << (bits - 1)));
  for (auto _ : state) {
    PyResult r = py_mul(a, b);
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK(BM_BigIntMul)->Name("bigint_mul")->Arg(128)->Arg(4096)->Arg(65536)->Arg(1 << 21);

// An int product that overflows 64 bits and is redone exactly.
void BM_IntMulOverflow(benchmark::State& state) {
  PyValue a = PyValue::from_int(int64_t(1) << 40);
  PyValue b = PyValue::from_int(int64_t(1) << 40);
  for (auto _ : state) {
    benchmark::DoNotOptimize(a);
    PyResult r = py_mul(a, b);
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK(BM_IntMulOverflow)->Name("int_mul_overflow");

}  // namespace
