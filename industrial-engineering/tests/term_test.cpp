#include "procedures/common/term.h"

#include <gtest/gtest.h>

#include "ie_test_util.h"
#include "py/work_limit.h"

using namespace ie;
using ie::testing::show;

namespace {

qz::PyResult fails(const char* text) { return qz::PyError::value(text); }

// Runs f with a work limit of `allowance` more units; gives the units f counted.
template <class F>
uint64_t work_of(F f, uint64_t allowance = qz::kNoWorkLimit) {
  const uint64_t start = qz::work_count;
  const uint64_t saved = qz::work_limit;
  qz::work_limit = allowance == qz::kNoWorkLimit ? qz::kNoWorkLimit : start + allowance;
  f();
  qz::work_limit = saved;
  return qz::work_count - start;
}

}  // namespace

TEST(Term, LiteralsAreTheRuntimesIntAndFloat) {
  const qz::PyValue a = ie::testing::I(3), x = ie::testing::F(1.5);
  struct Case {
    Term term;
    const char* shown;
  } cases[] = {
      {2 * a, "6"},                 // int * int stays int
      {2 * x, "3.0"},               // int * float is float
      {a / 2, "1.5"},               // true division
      {7 / Term(2), "3.5"},         // a literal on each side
      {floordiv(7, a), "2"},        //
      {-a + 1, "-2"},               //
      {pow(a, 2), "9"},             // ** of ints is exact
      {pow(2, 100), "1267650600228229401496703205376"},
      {pow(x, 2), "2.25"},          //
      {sqrt(a * 3), "3.0"},         // math.sqrt of an int
      {floor(x), "1"},              // floor and ceil give ints
      {ceil(-x), "-1"},             //
      {abs(-x), "1.5"},             //
      {min(a, x), "1.5"},           //
      {max(a, x), "3"},             //
      {exp(0), "1.0"},              //
      {log(1), "0.0"},              //
      {0.1 + 0.2 - 0.3, "5.551115123125783e-17"},  // C++ arithmetic on two literals, then the runtime
  };
  for (const Case& c : cases) EXPECT_EQ(show(c.term), c.shown);
}

TEST(Term, GroupingDecidesTheLastBits) {
  const qz::PyValue q = ie::testing::F(0.1), r = ie::testing::F(0.2), s = ie::testing::F(0.3);
  EXPECT_EQ(show((q + r) + s), "0.6000000000000001");
  EXPECT_EQ(show(q + (r + s)), "0.6");
}

TEST(Term, TheLeftmostErrorWinsWhateverTheEvaluationOrder) {
  EXPECT_EQ(show(fails("left") + fails("right")), "!Value(\"left\")");
  EXPECT_EQ(show(Term(fails("left")) * (Term(1) / 0)), "!Value(\"left\")");
  EXPECT_EQ(show((Term(1) / 0) - fails("right")), "!ZeroDivision");
  EXPECT_EQ(show(1 + fails("right")), "!Value(\"right\")");
  EXPECT_EQ(show(-Term(fails("neg"))), "!Value(\"neg\")");
  EXPECT_EQ(show(sqrt(-1)), "!Value(\"math domain error\")");
  EXPECT_EQ(show(sqrt(fails("inner")) + sqrt(-1)), "!Value(\"inner\")");
  EXPECT_EQ(show(pow(fails("base"), fails("exponent"))), "!Value(\"base\")");
  EXPECT_EQ(show(Term(ie::testing::S("a")) + 1), "!Type(\"unsupported operand for +\")");
}

TEST(Term, CountsTheRuntimesWorkAndStopsAtTheLimit) {
  const qz::PyValue a = ie::testing::F(2.0), b = ie::testing::F(3.0);
  EXPECT_EQ(work_of([&] { (void)(a + b * a - b / a); }), 4u);
  EXPECT_EQ(work_of([&] { (void)(-a); }), 0u);
  EXPECT_EQ(work_of([&] { (void)pow(a, b); }), 0u);
  // An operator with a failed operand computes nothing.
  EXPECT_EQ(work_of([&] { (void)(Term(fails("x")) + a); }), 0u);

  Term capped = Term(0.0);
  work_of([&] { capped = a + b + a + b; }, 2);
  EXPECT_EQ(show(capped), "!Unsupported(\"work limit\")");
  EXPECT_TRUE(qz::work_exceeded);
  qz::work_exceeded = false;
}

// An int literal beside a float goes to the operator as the float of its value: the result, the
// error and the work must be what the runtime's own promotion of the int gives, also for ints a
// double cannot hold exactly. min and max keep the int (max(3, 1.5) is the int 3).
TEST(Term, IntLiteralBesideAFloatIsPromotedAsTheRuntimeDoes) {
  using ie::testing::F;
  using ie::testing::I;
  const int64_t big = (int64_t{1} << 53) + 1;  // rounds to 2^53 as a double
  for (double x : {1.5, -0.0, 0.0, 1e308, 1.0 / 3.0}) {
    const qz::PyValue v = F(x);
    EXPECT_EQ(show(2 * v), show(qz::py_mul(I(2), v))) << x;
    EXPECT_EQ(show(v * 2), show(qz::py_mul(v, I(2)))) << x;
    EXPECT_EQ(show(v / 2), show(qz::py_truediv(v, I(2)))) << x;
    EXPECT_EQ(show(2 / v), show(qz::py_truediv(I(2), v))) << x;  // ZeroDivision for 0.0
    EXPECT_EQ(show(v - big), show(qz::py_sub(v, I(big)))) << x;
    EXPECT_EQ(show(big + v), show(qz::py_add(I(big), v))) << x;
    EXPECT_EQ(show(v / 0), show(qz::py_truediv(v, I(0)))) << x;
  }
  EXPECT_EQ(show(2 / F(0.0)), "!ZeroDivision");
  EXPECT_EQ(show(max(3, F(1.5))), "3");
  EXPECT_EQ(show(F(0.1) * 3), "0.30000000000000004");
  const qz::PyValue x = F(2.0);
  EXPECT_EQ(work_of([&] { (void)(2 * x / 2 + 1 - x); }), 4u);
}

TEST(Term, TryTakesTheValueOrReturnsTheError) {
  auto step = [](qz::PyValue q, qz::PyValue a, qz::PyValue b) -> qz::PyResult {
    qz::PyValue square = TRY(pow(q - a, 2));
    qz::PyValue sales = TRY(q - square / (2 * (b - a)));
    return sales;
  };
  using ie::testing::F;
  EXPECT_EQ(show(step(F(60.0), F(20.0), F(100.0))), "50.0");
  EXPECT_EQ(show(step(F(60.0), F(20.0), F(20.0))), "!ZeroDivision");
}
