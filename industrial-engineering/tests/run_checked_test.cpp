/*
 * Exercises run_checked, which takes the result of a procedure's first run together with its
 * arguments, runs the procedure again and reports an outcome whose residual says how far the two
 * runs differ. The helpers below it are then tested alone: value_diff for one pair of values,
 * output_residual for two whole results, and the texts written for errors and residuals. The small
 * test procedures share the counter g_calls, and two of them change their answer on it, so it has
 * to be reset to 0 before their first run. Debug output depends on an environment variable, which
 * each test that cares about it sets for its own scope.
 */
#include "procedures/common/run_checked.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include "ie_test_util.h"
#include "procedures/common/finish.h"
#include "py/arith.h"
#include "py/work_limit.h"

using namespace ie;
using namespace ie::testing;

namespace {

const double kInf = std::numeric_limits<double>::infinity();

// QZ_DEBUG set (or unset) for the life of a test; restored afterwards.
class DebugEnv {
 public:
  // The old value is copied into a string before setenv or unsetenv, because either call may
  // invalidate the pointer getenv returned. A null value means unset, while "" means set but
  // empty, and the tests below tell the two apart.
  explicit DebugEnv(const char* value) {
    if (const char* old = std::getenv("QZ_DEBUG")) old_ = old;
    if (value) setenv("QZ_DEBUG", value, 1);
    else unsetenv("QZ_DEBUG");
  }
  ~DebugEnv() {
    if (old_) setenv("QZ_DEBUG", old_->c_str(), 1);
    else unsetenv("QZ_DEBUG");
  }

 private:
  // Empty when the variable did not exist before, so the destructor can tell "was absent" (unset
  // it) from "was an empty string" (set it back).
  std::optional<std::string> old_;
};

// Test procedures: the second run of each is what the test needs.
int g_calls = 0;

ComputeResult echo(PyValue x) {
  ++g_calls;
  return finish(qz::py_dict_new({{S("x"), x}, {S("label"), S("a")}}));
}
// The counter goes up before it is compared: from 0, the first call sees 1 and succeeds, the
// second sees 2 and refuses. Without a reset even the first call would refuse.
ComputeResult refuses_second_time(PyValue x) {
  if (++g_calls > 1) return qz::PyError::value("changed its mind");
  return finish(qz::py_dict_new({{S("x"), x}}));
}
// Ignores x and returns 100.0 on the first call after a reset, then 100.0000002, a relative drift
// of 2e-7 / 100 = 2e-9.
ComputeResult drifts(PyValue x) {
  ++g_calls;
  return finish(qz::py_dict_new({{S("x"), F(g_calls == 1 ? 100.0 : 100.0000002)}}));
}

constexpr InputSpec kOne[] = {required("x")};
const Procedure kEcho = make_procedure<echo>("t_echo", kOne, nullptr);
const Procedure kRefusesSecond = make_procedure<refuses_second_time>("t_refuse", kOne, nullptr);
const Procedure kDrifts = make_procedure<drifts>("t_drift", kOne, nullptr);

// The key must be the input name declared in kOne, since the second run takes its arguments from
// this map.
qz::ArgMap x_is(double v) {
  qz::ArgMap m;
  m.insert_or_assign("x", qz::CoercedInput::number(v));
  return m;
}

// For pairs that do yield a number; the case where value_diff returns an error is tested through
// show instead.
double diff(const PyValue& a, const PyValue& b) { return value_diff(a, b).value().as_float(); }

}  // namespace

TEST(RunChecked, Outcomes) {
  DebugEnv quiet(nullptr);
  g_calls = 0;
  auto refused = run_checked(qz::PyError::value("demand must be positive"), x_is(1), kEcho);
  EXPECT_EQ(refused.kind, qz::NativeOutcome::Kind::Refused);
  EXPECT_EQ(refused.message, "demand must be positive");
  EXPECT_EQ(g_calls, 0);  // no recomputation of a refusal

  // A division by zero is an internal failure rather than a refusal meant for the user, so it
  // gives NotHandled. So does a first result that is a bare integer instead of a dict of outputs.
  EXPECT_EQ(run_checked(qz::PyError::zero_division(), x_is(1), kEcho).kind,
            qz::NativeOutcome::Kind::NotHandled);
  EXPECT_EQ(run_checked(I(3), x_is(1), kEcho).kind, qz::NativeOutcome::Kind::NotHandled);

  g_calls = 0;
  auto solved = run_checked(echo(F(2.0)), x_is(2.0), kEcho);
  ASSERT_EQ(solved.kind, qz::NativeOutcome::Kind::Solved);
  // One call comes from echo(F(2.0)) in the argument, the other from the recomputation inside
  // run_checked.
  EXPECT_EQ(g_calls, 2);
  EXPECT_EQ(solved.residual, 0.0);
  ASSERT_EQ(solved.outputs.size(), 2u);
  EXPECT_EQ(solved.outputs[0].name, "x");
  EXPECT_EQ(qz::json::write(solved.outputs[0].value), "2.0");
  EXPECT_EQ(qz::json::write(solved.outputs[1].value), "\"a\"");

  g_calls = 0;
  auto drifted = run_checked(drifts(F(0.0)), x_is(0.0), kDrifts);
  EXPECT_NEAR(drifted.residual, 2e-9, 1e-15);

  g_calls = 0;
  auto second_refusal = run_checked(refuses_second_time(F(1.0)), x_is(1.0), kRefusesSecond);
  // A failed second run leaves the answer Solved and shows only in the residual. NaN compares
  // unequal even to itself, hence isnan rather than EXPECT_EQ.
  ASSERT_EQ(second_refusal.kind, qz::NativeOutcome::Kind::Solved);
  EXPECT_TRUE(std::isnan(second_refusal.residual));
}

TEST(RunChecked, DebugLinesOnlyWhenAsked) {
  {
    DebugEnv quiet(nullptr);
    ::testing::internal::CaptureStderr();
    g_calls = 0;
    (void)run_checked(qz::PyError::zero_division(), x_is(1), kEcho);
    (void)run_checked(refuses_second_time(F(1.0)), x_is(1.0), kRefusesSecond);
    // Reset again because the calls above have raised the counter, and drifts would otherwise
    // return 100.0000002 both times and show no drift.
    g_calls = 0;
    (void)run_checked(drifts(F(0.0)), x_is(0.0), kDrifts);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  }
  {
    DebugEnv empty_value("");  // set, though empty
    ::testing::internal::CaptureStderr();
    (void)run_checked(qz::PyError::zero_division(), x_is(1), kEcho);
    (void)run_checked(qz::PyError::type("a \"quoted\"\ttext"), x_is(1), kEcho);
    (void)run_checked(qz::PyError::value("refusals are not internal"), x_is(1), kEcho);
    g_calls = 0;
    (void)run_checked(refuses_second_time(F(1.0)), x_is(1.0), kRefusesSecond);
    g_calls = 0;
    (void)run_checked(drifts(F(0.0)), x_is(0.0), kDrifts);
    g_calls = 0;
    (void)run_checked(echo(F(1.0)), x_is(1.0), kEcho);
    // Six calls give five lines: one for each of the two internal errors, two for the second run
    // that refused (its error, then the NaN residual) and one for the drift. The ordinary refusal
    // and the exact repeat print nothing.
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "internal error: ZeroDivision\n"
              "internal error: Type(\"a \\\"quoted\\\"\\ttext\")\n"
              "check error: Value(\"changed its mind\")\n"
              "check failed: residual NaN\n"
              "check failed: residual 0.000000002000000019372195\n");
  }
}

TEST(ValueDiff, Cases) {
  EXPECT_EQ(diff(S("A"), S("A")), 0.0);
  EXPECT_EQ(diff(S("A"), S("B")), kInf);
  EXPECT_EQ(diff(F(1.0), S("1.0")), kInf);
  EXPECT_EQ(diff(F(1e-16), F(0.0)), 0.0);  // absolute differences up to 1e-15 count as none
  EXPECT_EQ(diff(F(100.0), F(100.0)), 0.0);
  EXPECT_NEAR(diff(F(100.0), F(100.0000002)), 2e-9, 1e-15);
  EXPECT_EQ(diff(I(3), I(3)), 0.0);
  // The difference is taken relative to 6, not to the first value: |3 - 6| / 6 = 0.5.
  EXPECT_EQ(diff(I(3), I(6)), 0.5);
  // None, bools, infinities and NaN in the first run are total mismatches.
  EXPECT_EQ(diff(N(), N()), kInf);
  EXPECT_EQ(diff(B(true), B(true)), kInf);
  EXPECT_EQ(diff(F(kInf), F(kInf)), kInf);
  EXPECT_EQ(diff(F(NAN), F(NAN)), kInf);
  // None in the second run is an error, since the subtraction 1.0 - None fails, whereas None in
  // the first run is an infinite difference.
  EXPECT_EQ(show(value_diff(F(1.0), N())), "!Type(\"unsupported operand for -\")");
}

TEST(OutputResidual, Cases) {
  auto residual = [](PyValue a, PyValue b) { return output_residual(a, b).value().as_float(); };
  auto d = [](std::vector<qz::PyPair> pairs) { return qz::py_dict_new(std::move(pairs)); };
  EXPECT_EQ(residual(d({{S("a"), F(1.5)}, {S("s"), S("x")}}), d({{S("a"), F(1.5)}, {S("s"), S("x")}})), 0.0);
  EXPECT_EQ(residual(d({{S("v"), FL({1, 2})}}), d({{S("v"), FL({1, 2, 3})}})), kInf);
  EXPECT_EQ(residual(d({{S("v"), FL({1, 2})}}), d({{S("v"), F(1.0)}})), kInf);  // no diff of a list
  EXPECT_EQ(residual(d({{S("v"), F(1.0)}}), d({{S("v"), FL({1})}})), kInf);
  EXPECT_EQ(residual(d({{S("m"), L({FL({1, 2}), FL({3, 4})})}}), d({{S("m"), L({FL({1, 2}), FL({3, 4})})}})), 0.0);
  // The entries reduce to their largest difference, here |4 - 5| / 5 = 0.2 from the last cell.
  EXPECT_EQ(residual(d({{S("m"), L({FL({1, 2}), FL({3, 4})})}}), d({{S("m"), L({FL({1, 2}), FL({3, 5})})}})), 0.2);
  // A third level of nesting counts as a mismatch.
  PyValue deep = L({L({FL({1})})});
  EXPECT_EQ(residual(d({{S("m"), deep}}), d({{S("m"), deep}})), kInf);
  // Keys of only one of the two results are not compared.
  EXPECT_EQ(residual(d({{S("a"), F(1.0)}, {S("b"), F(2.0)}}), d({{S("a"), F(1.0)}, {S("c"), N()}})), 0.0);
  EXPECT_EQ(show(output_residual(d({}), I(3))), "!Unsupported(\"method .items\")");
}

// The check counts its units of work as the operators would, whichever way an entry is compared:
// value_diff's, then one for the comparison with the largest so far; a work limit passed at any of
// them gives the work-limit error.
TEST(OutputResidual, CountsWorkAsTheOperators) {
  auto d = [](std::vector<qz::PyPair> pairs) { return qz::py_dict_new(std::move(pairs)); };
  const std::vector<std::pair<PyValue, PyValue>> entries = {
      {F(1.5), F(1.5)},   {F(1e-16), F(0.0)}, {F(100.0), F(100.0000002)}, {F(2.0), F(NAN)},
      {F(kInf), F(kInf)}, {I(3), I(6)},       {F(-0.0), F(0.0)},          {S("x"), S("x")}};
  std::vector<qz::PyPair> firsts, seconds;
  uint64_t expected = 0;
  for (size_t i = 0; i < entries.size(); ++i) {
    // Distinct keys keep each pair as an entry of its own, so the sum of the separate counts can
    // be compared with one run over the whole dict.
    const PyValue key = S("k" + std::to_string(i));
    firsts.push_back({key, entries[i].first});
    seconds.push_back({key, entries[i].second});
    const uint64_t before = qz::work_count;
    ASSERT_TRUE(value_diff(entries[i].first, entries[i].second).is_ok());
    expected += qz::work_count - before + 1;
  }
  const PyValue first = d(firsts), second = d(seconds);
  const uint64_t before = qz::work_count;
  const double w = output_residual(first, second).value().as_float();
  EXPECT_EQ(qz::work_count - before, expected);
  EXPECT_EQ(w, kInf);  // the first run's infinity is a total mismatch
  // Tries each budget that is too small, from 0 units up to one short of the need, so the limit is
  // hit at every counted step in turn.
  for (uint64_t allowed = 0; allowed < expected; ++allowed) {
    const uint64_t saved = qz::work_limit;
    // The limit is compared with a running total, so the allowance is added to the work already
    // counted.
    qz::work_limit = qz::work_count + allowed;
    auto r = output_residual(first, second);
    // Restored before the assertion, because a failing ASSERT_TRUE returns from the test at once
    // and would leave the small limit in force.
    qz::work_limit = saved;
    ASSERT_TRUE(r.is_err()) << allowed;
    EXPECT_EQ(ie_error_debug(r.error()), "Unsupported(\"work limit\")") << allowed;
  }
  // Cleared so that the limits exceeded on purpose above do not carry over into tests that run
  // later in the same process.
  qz::work_exceeded = false;
}

TEST(ErrorDebug, Texts) {
  EXPECT_EQ(ie_error_debug(qz::PyError::zero_division()), "ZeroDivision");
  EXPECT_EQ(ie_error_debug(qz::PyError::overflow()), "Overflow");
  EXPECT_EQ(ie_error_debug(qz::PyError::index_error(4)), "Index");
  EXPECT_EQ(ie_error_debug(qz::PyError::type("a number is required")), "Type(\"a number is required\")");
  EXPECT_EQ(ie_error_debug(qz::PyError::unsupported("work limit")), "Unsupported(\"work limit\")");
  EXPECT_EQ(ie_error_debug(qz::PyError::other("a\\b\nc\x01")), "Other(\"a\\\\b\\nc\\u{1}\")");
}

TEST(ResidualText, ShortestDigitsWithoutExponent) {
  EXPECT_EQ(residual_text(0.0), "0");
  EXPECT_EQ(residual_text(1.0), "1");
  EXPECT_EQ(residual_text(0.5), "0.5");
  EXPECT_EQ(residual_text(2e-9), "0.000000002");
  // Large values are written out in full as well, here as 21 digits, with no exponent and no
  // decimal point.
  EXPECT_EQ(residual_text(1.5e20), "150000000000000000000");
  EXPECT_EQ(residual_text(kInf), "inf");
  EXPECT_EQ(residual_text(NAN), "NaN");
}
