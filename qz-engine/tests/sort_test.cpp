#include "py/sort.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "py/builtins.h"
#include "py/methods.h"
#include "py/subscript.h"
#include "py/work_limit.h"
#include "rt_builders.h"
#include "pylib_oracle.h"
#include "rt_oracle.h"

namespace sort_test {

using namespace qz;
using namespace qz::rtb;

namespace {

// A key function that counts its calls and gives len() of its argument.
struct LenKey {
  int calls = 0;
  PyValue fn() {
    return py_function_new([this](std::span<const PyValue> args) -> PyResult {
      ++calls;
      return py_len(args[0]);
    });
  }
};

PyValue ints(const std::vector<int64_t>& xs) {
  std::vector<PyValue> v;
  for (int64_t x : xs) v.push_back(I(x));
  return py_list_new(std::move(v));
}

}  // namespace

TEST(Sort, Basics) {
  EXPECT_EQ(show(py_sorted(ints({3, 1, 2}), false)), "[1, 2, 3]");
  EXPECT_EQ(show(py_sorted(ints({3, 1, 2}), true)), "[3, 2, 1]");
  EXPECT_EQ(show(py_sorted(L({}), false)), "[]");
  EXPECT_EQ(show(py_sorted(S("cab"), false)), "['a', 'b', 'c']");
  EXPECT_EQ(show(py_sorted(D({{I(2), I(0)}, {I(1), I(0)}}), false)), "[1, 2]");
  EXPECT_EQ(show(py_sorted(L({S("b"), S("a"), S("B")}), false)), "['B', 'a', 'b']");
  EXPECT_EQ(show(py_sorted(I(5), false)), "!Type(\"object is not iterable\")");
  EXPECT_EQ(show(py_sorted(L({L({I(1), I(3)}), L({I(1), I(2), I(0)}), L({I(1), I(2)})}), false)),
            "[[1, 2], [1, 2, 0], [1, 3]]");
}

TEST(Sort, EqualItemsKeepInputOrder) {
  EXPECT_EQ(show(py_sorted(L({I(1), F(1.0), B(true)}), false)), "[1, 1.0, True]");
  EXPECT_EQ(show(py_sorted(L({I(1), F(1.0), B(true)}), true)), "[1, 1.0, True]");
  EXPECT_EQ(show(py_sorted(L({I(2), F(1.0), I(1), F(2.0)}), true)), "[2, 2.0, 1.0, 1]");
}

TEST(Sort, FailingComparisons) {
  EXPECT_EQ(show(py_sorted(L({I(1), S("a")}), false)), "!Type(\"'<' not supported\")");
  EXPECT_EQ(show(py_sorted(L({F(NAN), F(1.0)}), false)), "!Unsupported(\"nan\")");
  // The sort runs to its end and the last failure is the result: "a" against 1 is compared
  // first (Type), 2.0 against NaN last (Unsupported).
  EXPECT_EQ(show(py_sorted(L({I(1), S("a"), F(NAN), F(2.0)}), false)), "!Unsupported(\"nan\")");
  EXPECT_EQ(show(py_sorted(L({F(NAN), I(1), S("a")}), false)), "!Type(\"'<' not supported\")");
  // A single item is never compared.
  EXPECT_EQ(show(py_sorted(L({F(NAN)}), false)), "[nan]");
}

TEST(Sort, KeyFunction) {
  PyValue words = L({S("bb"), S("a"), S("ccc")});
  LenKey key;
  EXPECT_EQ(show(py_sorted_key(words, key.fn(), false)), "['a', 'bb', 'ccc']");
  EXPECT_EQ(key.calls, 3);
  EXPECT_EQ(show(py_sorted_key(words, key.fn(), true)), "['ccc', 'bb', 'a']");
  PyValue same = py_function_new([](std::span<const PyValue>) -> PyResult { return I(0); });
  EXPECT_EQ(show(py_sorted_key(words, same, false)), "['bb', 'a', 'ccc']");
  EXPECT_EQ(show(py_sorted_key(words, same, true)), "['bb', 'a', 'ccc']");
  // The items themselves are never compared: mixed kinds sort fine by a comparable key.
  EXPECT_EQ(show(py_sorted_key(L({L({I(1)}), S("xy"), T({})}), key.fn(), false)), "[(), [1], 'xy']");
}

TEST(Sort, KeyNotCallable) {
  EXPECT_EQ(show(py_sorted_key(L({}), I(5), false)), "[]");
  EXPECT_EQ(show(py_sorted_key(L({I(1)}), I(5), false)), "!Type(\"object is not callable\")");
  EXPECT_EQ(show(py_sorted_key(I(1), I(5), false)), "!Type(\"object is not iterable\")");
}

TEST(Sort, KeyErrorStopsAtOnce) {
  int calls = 0;
  PyValue key = py_function_new([&](std::span<const PyValue> args) -> PyResult {
    ++calls;
    if (calls == 2) return PyError::value("bad item");
    return args[0];
  });
  EXPECT_EQ(show(py_sorted_key(ints({5, 4, 3, 2}), key, false)), "!Value(\"bad item\")");
  EXPECT_EQ(calls, 2);
}

TEST(Sort, KeyMayChangeTheSource) {
  PyValue src = ints({3, 1, 2});
  PyValue key = py_function_new([src](std::span<const PyValue> args) -> PyResult {
    std::vector<PyValue> a{I(99)};
    TRY(call_method(src, "append", a));
    return args[0];
  });
  EXPECT_EQ(show(py_sorted_key(src, key, false)), "[1, 2, 3]");
  EXPECT_EQ(py_repr(src), "[3, 1, 2, 99, 99, 99]");
}

TEST(Sort, CountsNoWork) {
  uint64_t before = work_count;
  ASSERT_TRUE(py_sorted(ints({5, 3, 4, 1, 2}), false).is_ok());
  EXPECT_EQ(work_count, before);
}

// Above 20 items a merge sort takes over: still stable, still complete, for any input.
TEST(Sort, LongInputsAgreeWithStableSort) {
  std::mt19937_64 rng(12345);
  for (size_t n : {21u, 22u, 40u, 41u, 63u, 64u, 65u, 100u, 257u, 1000u}) {
    std::vector<int64_t> keys(n);
    for (auto& k : keys) k = static_cast<int64_t>(rng() % 10);
    // (key, position) pairs sorted by key only: stability shows in the positions.
    std::vector<PyValue> items;
    for (size_t i = 0; i < n; ++i) items.push_back(T({I(keys[i]), I(static_cast<int64_t>(i))}));
    PyValue first = py_function_new([](std::span<const PyValue> a) -> PyResult {
      return a[0].tuple().items[0];
    });
    for (bool reverse : {false, true}) {
      std::vector<std::pair<int64_t, int64_t>> want;
      for (size_t i = 0; i < n; ++i) want.push_back({keys[i], static_cast<int64_t>(i)});
      std::stable_sort(want.begin(), want.end(), [&](const auto& a, const auto& b) {
        return reverse ? a.first > b.first : a.first < b.first;
      });
      PyValue got = py_sorted_key(py_list_new(items), first, reverse).value();
      ASSERT_EQ(got.list().items.size(), n);
      for (size_t i = 0; i < n; ++i) {
        const auto& t = got.list().items[i].tuple().items;
        ASSERT_EQ(t[0].as_int(), want[i].first) << n << " " << reverse << " at " << i;
        ASSERT_EQ(t[1].as_int(), want[i].second) << n << " " << reverse << " at " << i;
      }
    }
  }
}

TEST(Sort, LongInputsWithFailuresComplete) {
  std::mt19937_64 rng(7);
  std::vector<PyValue> items;
  for (int i = 0; i < 300; ++i) {
    switch (rng() % 4) {
      case 0: items.push_back(F(NAN)); break;
      case 1: items.push_back(S("s")); break;
      default: items.push_back(I(static_cast<int64_t>(rng() % 50))); break;
    }
  }
  PyResult r = py_sorted(py_list_new(items), false);
  ASSERT_TRUE(r.is_err());
  EXPECT_TRUE(r.error().kind == ErrKind::Type || r.error().kind == ErrKind::Unsupported);
  // Only NaNs and numbers: every failure is Unsupported "nan".
  std::vector<PyValue> nans;
  for (int i = 0; i < 100; ++i) nans.push_back(i % 3 ? F(i) : F(NAN));
  EXPECT_EQ(show(py_sorted(py_list_new(nans), true)), "!Unsupported(\"nan\")");
}

// The floats' own sort finds a NaN only after sorting, at an end of the sorted images: a NaN of
// either sign, anywhere in the list, with infinities beside it, still gives the general sort's
// failure, in both directions.
TEST(Sort, FloatListsWithANanFailWhereverItIs) {
  const double nans[] = {NAN, -NAN, std::bit_cast<double>(uint64_t{0x7ff0000000000001}),
                         std::bit_cast<double>(uint64_t{0xfff8000000000123})};
  for (double nan : nans) {
    for (size_t n : {2u, 3u, 25u}) {
      for (size_t at = 0; at < n; at += n > 3 ? 6 : 1) {
        std::vector<PyValue> items;
        for (size_t i = 0; i < n; ++i) items.push_back(F(i % 3 == 0 ? INFINITY : i % 3 == 1 ? -INFINITY : 1.5));
        items[at] = F(nan);
        for (bool reverse : {false, true})
          EXPECT_EQ(show(py_sorted(py_list_new(items), reverse)), "!Unsupported(\"nan\")")
              << n << " items, NaN " << std::bit_cast<uint64_t>(nan) << " at " << at << ", reverse " << reverse;
      }
    }
  }
}

// Keys that are NaN for about half the items make "goes before" inconsistent (a NaN neither goes
// before nor after anything); the sort still ends, touches nothing out of bounds and reports.
TEST(Sort, InconsistentAnswersStillEnd) {
  std::mt19937_64 rng(99);
  for (int round = 0; round < 20; ++round) {
    size_t n = 5 + rng() % 200;
    std::vector<PyValue> items;
    for (size_t i = 0; i < n; ++i) items.push_back(T({I(static_cast<int64_t>(i))}));
    // Keys that are NaN for about half the items: the comparisons involving them fail.
    PyValue key = py_function_new([&rng](std::span<const PyValue>) -> PyResult {
      return rng() % 2 ? F(NAN) : F(static_cast<double>(rng() % 7));
    });
    PyResult r = py_sorted_key(py_list_new(items), key, false);
    ASSERT_TRUE(r.is_err());
  }
}

TEST(Sort, AgreeWithPython) {
  std::vector<OracleCase> cases = {
      {"sorted([5, 2.5, True, -1, 2**70, Fraction(1, 3)])",
       [] { return py_sorted(L({I(5), F(2.5), B(true), I(-1), Pow2(70), Frac(1, 3)}), false); }},
      {"sorted(['b', 'a', 'B', 'é', 'e', ''], reverse=True)",
       [] { return py_sorted(L({S("b"), S("a"), S("B"), S("\xc3\xa9"), S("e"), S("")}), true); }},
      {"sorted([(1, 'b'), (1, 'a'), (0, 'z')])",
       [] { return py_sorted(L({T({I(1), S("b")}), T({I(1), S("a")}), T({I(0), S("z")})}), false); }},
      {"sorted([[2], [1, 5], [1]])", [] { return py_sorted(L({L({I(2)}), L({I(1), I(5)}), L({I(1)})}), false); }},
      {"sorted('hello world')", [] { return py_sorted(S("hello world"), false); }},
      {"sorted([3, None])", [] { return py_sorted(L({I(3), N()}), false); }},
      {"sorted([1j, 2j])", [] { return py_sorted(L({C(0, 1), C(0, 2)}), false); }},
      {"sorted(list(range(30, 0, -1)) + [0.5] * 3)", [] {
         std::vector<PyValue> v;
         for (int i = 30; i > 0; --i) v.push_back(I(i));
         for (int i = 0; i < 3; ++i) v.push_back(F(0.5));
         return py_sorted(py_list_new(v), false);
       }},
  };
  expect_agrees_with_python(cases);
}

// Lists of floats (repeated values, zeros of both signs, infinities, tiny and huge magnitudes) and
// of ints, sorted alone and as keys of pairs, both directions, against python3: the numbers'
// own sort must give the order of the general one, equal items in input order.
TEST(Sort, NumbersAgreeWithPythonOnRandomLists) {
  std::mt19937_64 rng(23);
  const double pool[] = {0.0, -0.0, 1.5, -1.5, 1e300, -1e-300, 5e-324, INFINITY, -INFINITY, 2.0, 0.1};
  std::vector<PyValue> lists;
  std::string script = "import sys\nlists = [\n";
  for (int c = 0; c < 120; ++c) {
    const size_t n = c < 10 ? static_cast<size_t>(c) : static_cast<size_t>(rng() % 300);
    const bool of_ints = c % 3 == 2;
    std::vector<PyValue> items;
    script += "[";
    for (size_t i = 0; i < n; ++i) {
      if (of_ints) {
        const int64_t x = rng() % 4 == 0 ? static_cast<int64_t>(rng()) : static_cast<int64_t>(rng() % 21) - 10;
        items.push_back(I(x));
        script += std::to_string(x) + ",";
      } else {
        const double x = rng() % 3 == 0 ? pool[rng() % std::size(pool)]
                                        : std::ldexp(static_cast<double>(rng() % 2001) - 1000.0,
                                                     static_cast<int>(rng() % 40) - 20);
        items.push_back(F(x));
        script += "float.fromhex('" + qz::testing::hex_double(x) + "'),";
      }
    }
    script += "],\n";
    lists.push_back(py_list_new(std::move(items)));
  }
  script +=
      "]\nfor xs in lists:\n"
      "    pairs = [(i, x) for i, x in enumerate(xs)]\n"
      "    for r in (False, True):\n"
      "        print(repr(sorted(xs, reverse=r)))\n"
      "        print(repr(sorted(pairs, key=lambda p: p[1], reverse=r)))\n";
  auto lines = qz::testing::run_python_lines(script);
  ASSERT_TRUE(lines.has_value()) << "the python3 script failed";
  ASSERT_EQ(lines->size(), lists.size() * 4);
  PyValue one = I(1);
  PyValue second = py_function_new([one](std::span<const PyValue> a) { return py_getitem(a[0], one); });
  for (size_t c = 0; c < lists.size(); ++c) {
    std::vector<PyValue> pairs;
    const std::vector<PyValue>& items = lists[c].list().items;
    for (size_t i = 0; i < items.size(); ++i) pairs.push_back(T({I(static_cast<int64_t>(i)), items[i]}));
    PyValue pair_list = py_list_new(std::move(pairs));
    for (int r = 0; r < 2; ++r) {
      EXPECT_EQ(show(py_sorted(lists[c], r == 1)), (*lines)[4 * c + 2 * r]) << "list " << c;
      EXPECT_EQ(show(py_sorted_key(pair_list, second, r == 1)), (*lines)[4 * c + 2 * r + 1]) << "list " << c;
    }
  }
}

}  // namespace sort_test
