// Costs of the builtins on the procedures' inner loops: the compensated float sum and a keyed
// sort of a list of 1,000 items.
#include <benchmark/benchmark.h>

#include <vector>

#include "py/builtins.h"
#include "py/methods.h"
#include "py/sort.h"
#include "py/subscript.h"

namespace {

using namespace qz;

PyValue floats(int n) {
  std::vector<double> xs;
  for (int i = 0; i < n; ++i) xs.push_back(0.1 * ((i * 7919) % 1000) - 33.3);
  return py_float_list_new(xs);
}

void BM_SumFloats1000(benchmark::State& state) {
  PyValue xs = floats(1000);
  for (auto _ : state) benchmark::DoNotOptimize(py_sum(xs));
}
BENCHMARK(BM_SumFloats1000);

void BM_SumInts1000(benchmark::State& state) {
  std::vector<PyValue> items;
  for (int i = 0; i < 1000; ++i) items.push_back(PyValue::from_int(i * 7919 % 1000));
  PyValue xs = py_list_new(items);
  for (auto _ : state) benchmark::DoNotOptimize(py_sum(xs));
}
BENCHMARK(BM_SumInts1000);

// sorted(pairs, key=lambda p: p[1]) over 1,000 (index, float) tuples.
void BM_SortedKey1000(benchmark::State& state) {
  std::vector<PyValue> items;
  for (int i = 0; i < 1000; ++i)
    items.push_back(py_tuple_new({PyValue::from_int(i), PyValue::from_float((i * 7919) % 1000 * 0.5)}));
  PyValue xs = py_list_new(items);
  PyValue one = PyValue::from_int(1);
  PyValue key = py_function_new([one](std::span<const PyValue> a) { return py_getitem(a[0], one); });
  for (auto _ : state) benchmark::DoNotOptimize(py_sorted_key(xs, key, false));
}
BENCHMARK(BM_SortedKey1000);

void BM_Sorted1000(benchmark::State& state) {
  PyValue xs = floats(1000);
  for (auto _ : state) benchmark::DoNotOptimize(py_sorted(xs, false));
}
BENCHMARK(BM_Sorted1000);

// A dict of 50 str keys read by get: the linear key search of a dict without hashing.
void BM_DictGet50(benchmark::State& state) {
  std::vector<PyPair> pairs;
  for (int i = 0; i < 50; ++i)
    pairs.emplace_back(py_str_new("key" + std::to_string(i)), PyValue::from_int(i));
  PyValue d = py_dict_new(pairs);
  std::vector<PyValue> arg{py_str_new("key49")};
  for (auto _ : state) benchmark::DoNotOptimize(call_method(d, "get", arg));
}
BENCHMARK(BM_DictGet50);

}  // namespace
