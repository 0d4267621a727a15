#include "py/work_limit.h"

#include <gtest/gtest.h>

#include <thread>

#include "arith_test_util.h"
#include "py/arith.h"
#include "py/compare.h"
#include "py/power.h"

namespace work_limit_test {

using namespace qz;
using namespace qz::arith_testing;

namespace {

// Restores the thread's limit and flag after each test (the count only ever grows).
class WorkLimit : public ::testing::Test {
 protected:
  void TearDown() override {
    work_limit = kNoWorkLimit;
    work_exceeded = false;
  }
  // Units of work counted by running f once.
  template <class Fn>
  static uint64_t units(Fn f) {
    uint64_t before = work_count;
    (void)f();
    return work_count - before;
  }
};

const PyError kWorkLimit = PyError::unsupported("work limit");

}  // namespace

TEST_F(WorkLimit, FourthAdditionPastTheLimitFails) {
  work_limit = work_count + 3;
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(py_add(I(1), I(2)).is_ok()) << i;
  EXPECT_FALSE(work_exceeded);
  PyResult r = py_add(I(1), I(2));
  ASSERT_TRUE(r.is_err());
  EXPECT_EQ(r.error(), kWorkLimit);
  EXPECT_TRUE(work_exceeded);
  // // and ** count nothing and still work; every counted operation keeps failing.
  EXPECT_EQ(show(py_floordiv(I(7), I(2))), "int 3");
  EXPECT_EQ(show(py_pow(I(2), I(3))), "int 8");
  EXPECT_EQ(py_mul(F(1.0), F(2.0)).error(), kWorkLimit);
  EXPECT_EQ(py_lt(I(1), I(2)).error(), kWorkLimit);
  EXPECT_EQ(check_work_limit().error(), kWorkLimit);
  // Raising the limit lets operations run again; the flag stays until the caller clears it.
  work_limit = kNoWorkLimit;
  EXPECT_TRUE(py_add(I(1), I(2)).is_ok());
  EXPECT_TRUE(work_exceeded);
}

TEST_F(WorkLimit, FailedOperationsStayCounted) {
  work_limit = work_count;  // the next counted operation fails
  uint64_t before = work_count;
  EXPECT_TRUE(py_sub(I(1), I(1)).is_err());
  EXPECT_TRUE(py_truediv(I(1), I(1)).is_err());
  EXPECT_EQ(work_count, before + 2);
}

// count_work(n) leaves the count and gives the answer of n single counts stopping at the first
// that fails, whatever room the limit leaves (none, some, all, and a limit already passed).
TEST_F(WorkLimit, SeveralUnitsAtOnceCountAsOneByOne) {
  for (uint64_t n : {0, 1, 3, 5}) {
    for (int64_t room = -2; room <= 6; ++room) {
      const uint64_t start = work_count + 10;
      auto one_by_one = [&] {
        for (uint64_t unit = 0; unit < n; ++unit)
          if (!count_work()) return false;
        return true;
      };
      work_count = start;
      work_limit = static_cast<uint64_t>(static_cast<int64_t>(start) + room);
      const bool single = one_by_one();
      const uint64_t single_count = work_count;
      work_count = start;
      EXPECT_EQ(count_work(n), single) << n << " " << room;
      EXPECT_EQ(work_count, single_count) << n << " " << room;
    }
  }
  work_limit = kNoWorkLimit;
  const uint64_t before = work_count;
  EXPECT_TRUE(count_work(3));
  EXPECT_EQ(work_count, before + 3);
}

TEST_F(WorkLimit, WhatCounts) {
  PyValue list = L({I(1)});
  struct Case {
    const char* what;
    uint64_t n;
    uint64_t want;
  };
  std::vector<Case> cases = {
      {"+", units([] { return py_add(F(1), F(2)); }), 1},
      {"+ on lists", units([] { return py_add(L({}), L({})); }), 1},
      {"+ failing with a Type error", units([] { return py_add(None(), I(1)); }), 1},
      {"-", units([] { return py_sub(I(1), I(2)); }), 1},
      {"*", units([] { return py_mul(Pow2(70), Pow2(70)); }), 1},
      {"/", units([] { return py_truediv(I(1), I(2)); }), 1},
      {"/ by zero", units([] { return py_truediv(I(1), I(0)); }), 1},
      {"Fraction + float (applied again to floats)", units([] { return py_add(Q(1, 3), F(0.5)); }), 2},
      {"Fraction / float", units([] { return py_truediv(Q(1, 3), F(0.5)); }), 2},
      {"Fraction // float", units([] { return py_floordiv(Q(1, 3), F(0.5)); }), 0},
      {"//", units([] { return py_floordiv(I(7), I(2)); }), 0},
      {"**", units([] { return py_pow(I(7), I(2)); }), 0},
      {"unary -", units([] { return py_neg(I(7)); }), 0},
      {"list += list", units([&] { return py_iadd(list, L({I(2)})); }), 0},
      {"int += int", units([] { return py_iadd(I(1), I(2)); }), 1},
      {"<", units([] { return py_lt(I(1), I(2)); }), 1},
      {"< failing", units([] { return py_lt(I(1), S("a")); }), 1},
      {"<=", units([] { return py_le(F(1), F(2)); }), 1},
      {"<= failing", units([] { return py_le(Set({}), I(1)); }), 1},
      {"==", units([] { return PyResultOf<bool>(py_eq(I(1), I(2))); }), 0},
      {"is", units([] { return PyResultOf<bool>(py_is(I(1), I(2))); }), 0},
      {"in", units([] { return py_in(L({I(1)}), I(2)); }), 0},
      {"check_work_limit", units([] { return check_work_limit(); }), 1},
  };
  for (const Case& c : cases) EXPECT_EQ(c.n, c.want) << c.what;
}

TEST_F(WorkLimit, CellsArePerThread) {
  work_limit = work_count;  // this thread is out of work
  uint64_t other_count = 0;
  bool other_ok = false, other_flag = true;
  std::thread t([&] {
    other_ok = py_add(I(1), I(2)).is_ok();
    other_count = work_count;
    other_flag = work_exceeded;
  });
  t.join();
  EXPECT_TRUE(other_ok);
  EXPECT_EQ(other_count, 1u);
  EXPECT_FALSE(other_flag);
  EXPECT_TRUE(py_add(I(1), I(2)).is_err());
}

}  // namespace work_limit_test
