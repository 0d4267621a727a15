// The mpf and symbolic kinds in the operator chain: the order of their stages, and the hooks
// through which the symbolic algebra joins (exercised here with a stand-in payload).
#include <gtest/gtest.h>

#include "arith_test_util.h"
#include "pympf/mpf.h"
#include "py/arith.h"
#include "py/arith_stages.h"
#include "py/compare.h"
#include "py/power.h"

namespace arith_stages_test {

using namespace qz;
using namespace qz::arith_testing;

namespace {

// Works at 100 bits, where mpf results stay mpf values, and restores the starting precision.
class MpfStage : public ::testing::Test {
 protected:
  void SetUp() override { mpf_precision() = 100; }
  void TearDown() override { mpf_precision() = 53; }
  static PyValue M(double x) { return mpf_to_value(*value_to_mpf(F(x))); }
  static double D(const PyResult& r) { return mpf_to_double(py_mpf(r.value())); }
};

// A stand-in for the symbolic kinds: the runtime only dispatches on the kind tag.
struct StandIn : Box {};
PyValue stand_in(Kind k) { return PyValue::from_box(k, new StandIn); }

class SymbolicStage : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = arith_stage_hooks;
    arith_stage_hooks.expr_binop = [](const PyValue& a, const PyValue& b,
                                      std::string_view op) -> std::optional<PyResult> {
      if (!a.is(Kind::Expr) && !b.is(Kind::Expr) && !a.is(Kind::Poly) && !b.is(Kind::Poly))
        return std::nullopt;
      return PyResult(py_str_new("symbolic " + std::string(op)));
    };
    arith_stage_hooks.expr_neg = [](const PyValue&) -> PyResult { return py_str_new("-expr"); };
    arith_stage_hooks.poly_neg = [](const PyValue&) -> PyResult { return py_str_new("-poly"); };
    arith_stage_hooks.expr_eq = [](const PyValue& x, const PyValue& y) { return x.box() == y.box(); };
    arith_stage_hooks.poly_eq = [](const PyValue& x, const PyValue& y) { return x.box() == y.box(); };
  }
  void TearDown() override { arith_stage_hooks = saved_; }
  ArithStageHooks saved_;
};

}  // namespace

TEST_F(MpfStage, OperatorsTakeMpfFirst) {
  PyValue m = M(1.5);
  ASSERT_TRUE(m.is(Kind::Mpf));
  PyResult sum = py_add(m, I(1));
  ASSERT_TRUE(sum.is_ok());
  EXPECT_TRUE(sum.value().is(Kind::Mpf));
  EXPECT_EQ(D(sum), 2.5);
  EXPECT_EQ(D(py_mul(F(2.0), m)), 3.0);
  EXPECT_EQ(D(py_truediv(m, Q(1, 2))), 3.0);
  EXPECT_EQ(D(py_pow(m, I(2))), 2.25);
  EXPECT_EQ(D(py_neg(m)), -1.5);
  EXPECT_EQ(show(py_truediv(m, I(0))), "ZeroDivision");
  // The mpf stage's own refusal of an operand it cannot convert.
  EXPECT_EQ(show(py_add(m, S("a"))), "Type(\"unsupported operand type(s) for +\")");
  EXPECT_EQ(show(py_add(L({}), m)), "Type(\"unsupported operand type(s) for +\")");
  // Opposite a complex the mpf stage declines and the complex stage takes it as a double.
  EXPECT_EQ(show(py_add(m, C(0, 1))), "complex (1.5+1j)");
  // // has no mpf stage: the float stage takes the mpf as a double.
  EXPECT_EQ(show(py_floordiv(m, I(1))), "float 1.0");
}

TEST_F(MpfStage, Comparisons) {
  PyValue m = M(1.5);
  EXPECT_TRUE(py_eq(m, F(1.5)));
  EXPECT_TRUE(py_eq(Q(3, 2), m));
  EXPECT_FALSE(py_eq(m, S("1.5")));
  EXPECT_EQ(show(py_lt(m, I(2))), "True");
  EXPECT_EQ(show(py_lt(m, NaN())), "False");
  EXPECT_EQ(show(py_le(m, F(1.5))), "True");
  EXPECT_EQ(show(py_le(m, Pow2(70))), "True");
  EXPECT_EQ(show(py_lt(m, S("a"))), "False");
  auto o = py_compare(m, NaN());
  ASSERT_TRUE(o.is_err());
  EXPECT_EQ(o.error(), PyError::unsupported("nan or not a number"));
  auto g = py_compare(m, I(1));
  ASSERT_TRUE(g.is_ok());
  EXPECT_TRUE(g.value() > 0);
}

TEST_F(SymbolicStage, OperatorsConsultTheHook) {
  PyValue e = stand_in(Kind::Expr);
  PyValue p = stand_in(Kind::Poly);
  EXPECT_EQ(show(py_add(e, I(1))), "str 'symbolic +'");
  EXPECT_EQ(show(py_sub(I(1), e)), "str 'symbolic -'");
  EXPECT_EQ(show(py_mul(p, F(2))), "str 'symbolic *'");
  EXPECT_EQ(show(py_truediv(e, I(0))), "str 'symbolic /'");
  EXPECT_EQ(show(py_pow(e, I(2))), "str 'symbolic **'");
  // The symbolic stage comes before the complex stage.
  EXPECT_EQ(show(py_add(C(0, 1), e)), "str 'symbolic +'");
  // // has no symbolic stage.
  EXPECT_EQ(show(py_floordiv(e, I(1))), "Type(\"unsupported operand for //\")");
  EXPECT_EQ(show(py_neg(e)), "str '-expr'");
  EXPECT_EQ(show(py_neg(p)), "str '-poly'");
  // Equality: two Polys through their hook, a Poly opposite anything else false, an Expr
  // through its exact symbolic number.
  EXPECT_TRUE(py_eq(p, p));
  EXPECT_FALSE(py_eq(p, stand_in(Kind::Poly)));
  EXPECT_FALSE(py_eq(p, e));
  EXPECT_TRUE(py_eq(e, e));
  EXPECT_FALSE(py_eq(e, stand_in(Kind::Expr)));
  EXPECT_FALSE(py_eq(e, S("x")));
  EXPECT_FALSE(py_eq(e, C(1, 0)));
}

TEST_F(SymbolicStage, WithoutHooksTheStagesDecline) {
  arith_stage_hooks = ArithStageHooks{};
  PyValue e = stand_in(Kind::Expr);
  EXPECT_EQ(show(py_add(e, I(1))), "Type(\"unsupported operand for +\")");
  EXPECT_EQ(show(py_pow(I(1), e)), "Type(\"unsupported operand for **\")");
  EXPECT_EQ(show(py_neg(e)), "Type(\"unsupported operand for unary -\")");
  EXPECT_FALSE(py_eq(e, e));
}

}  // namespace arith_stages_test
