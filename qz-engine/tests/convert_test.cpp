// Conversions at the runtime's boundary: coerced inputs, JSON, and the numeric views of values.
#include <gmpxx.h>
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "py/convert.h"
#include "py/ext_hooks.h"

namespace convert_test {

using namespace qz;

namespace {

PyValue s(const char* t) { return py_str_new(t); }
PyValue i(int64_t n) { return PyValue::from_int(n); }
PyValue f(double x) { return PyValue::from_float(x); }
// Built through GMP because the exponents used here go far past 63, where a shift of a machine
// integer would not work. pow2(64), for instance, is 18446744073709551616.
PyValue pow2(unsigned long k) {
  mpz_class z;
  mpz_ui_pow_ui(z.get_mpz_t(), 2, k);
  return py_int_from_bigint(z);
}
// The result has k + 1 decimal digits, which is what the digit-limit checks rely on.
PyValue pow10(unsigned long k) {
  mpz_class z;
  mpz_ui_pow_ui(z.get_mpz_t(), 10, k);
  return py_int_from_bigint(z);
}
// Builds the expected number from its text, so a check can name the digits it wants.
json::Value num(const char* text) { return json::Value::number_text(text); }

}  // namespace

TEST(InputToValue, EachVariant) {
  // The same quantity, 3, is passed as a number and as an integer: the first must stay a float and
  // print as 3.0, the second must stay an int. The repr is what makes the difference visible.
  PyValue n = input_to_value(CoercedInput::number(3.0));
  ASSERT_TRUE(n.is(Kind::Float));
  EXPECT_EQ(py_repr(n), "3.0");
  PyValue k = input_to_value(CoercedInput::integer(3));
  ASSERT_TRUE(k.is(Kind::Int));
  EXPECT_EQ(py_repr(k), "3");
  EXPECT_EQ(py_repr(input_to_value(CoercedInput::text("it's"))), "\"it's\"");
  EXPECT_EQ(py_repr(input_to_value(CoercedInput::boolean(true))), "True");
  EXPECT_EQ(py_repr(input_to_value(CoercedInput::vector({}))), "[]");
  // Vector and matrix entries become floats even when they were written as whole numbers.
  EXPECT_EQ(py_repr(input_to_value(CoercedInput::vector({1, 2.5}))), "[1.0, 2.5]");
  EXPECT_EQ(py_repr(input_to_value(CoercedInput::matrix({{1, 2}, {3, 4}}))), "[[1.0, 2.0], [3.0, 4.0]]");
  // An edge without a weight becomes a pair, not a triple with None in it; a weight adds the third
  // item as a float.
  CoercedInput edges = CoercedInput::edges({{"A", "B", std::nullopt}, {"B", "C", 4.0}});
  EXPECT_EQ(py_repr(input_to_value(edges)), "[('A', 'B'), ('B', 'C', 4.0)]");
}

TEST(ValueToJson, Scalars) {
  EXPECT_EQ(value_to_json(PyValue::none()), json::Value::null());
  EXPECT_EQ(value_to_json(PyValue::from_bool(false)), json::Value::boolean(false));
  EXPECT_EQ(value_to_json(i(-7)), num("-7"));
  // JSON has no spelling for NaN or the infinities, so all three become null.
  EXPECT_EQ(value_to_json(f(NAN)), json::Value::null());
  EXPECT_EQ(value_to_json(f(INFINITY)), json::Value::null());
  EXPECT_EQ(value_to_json(f(-INFINITY)), json::Value::null());
  EXPECT_EQ(value_to_json(f(-0.0)), value_to_json(f(0.0)));
  EXPECT_EQ(value_to_json(f(0.1)), num("0.1"));
  EXPECT_EQ(value_to_json(f(1e16)), json::Value::number(1e16));
  // The sign of a negative zero is dropped, and the written text confirms it, since the two zeros
  // would also compare equal as doubles.
  EXPECT_EQ(json::write(value_to_json(f(-0.0))), "0.0");
  // This is the smallest positive double; it must survive the trip through JSON without turning
  // into zero.
  EXPECT_EQ(value_to_json(f(5e-324)).as_double(), 5e-324);
  EXPECT_EQ(value_to_json(pow2(64)), num("18446744073709551616"));
  // The limit is 4300 digits, the same as CPython's default for turning an int into text. 10**4300
  // has 4301 digits and becomes null, while 10**4299 has exactly 4300 and is written in full.
  EXPECT_EQ(value_to_json(pow10(4300)), json::Value::null());
  EXPECT_EQ(value_to_json(pow10(4299)).text().size(), 4300u);
  // A complex number becomes an object with re before im. Each part is converted by itself, so a
  // NaN in one leaves the other readable.
  json::Value c = value_to_json(PyValue::from_complex(1, NAN));
  ASSERT_TRUE(c.is_object());
  ASSERT_EQ(c.members().size(), 2u);
  EXPECT_EQ(c.members()[0].key, "re");
  EXPECT_EQ(c.members()[0].value, num("1.0"));
  EXPECT_EQ(c.members()[1].key, "im");
  EXPECT_EQ(c.members()[1].value, json::Value::null());
  EXPECT_EQ(value_to_json(py_fraction_new(mpq_class(1, 3))), num("0.3333333333333333"));
  EXPECT_EQ(value_to_json(s("x")), json::Value::string("x"));
  EXPECT_EQ(value_to_json(py_function_new([](std::span<const PyValue>) -> PyResult { return PyValue(); })),
            json::Value::null());
}

// The in-place form writes exactly what float_to_json makes, into a null value.
TEST(ValueToJson, SetFloatJsonMatchesFloatToJson) {
  // The inputs include both zeros, the smallest subnormal, the non-finite values, and 1e15 and
  // 1e16, between which Python's repr changes to exponent form.
  for (double x : std::initializer_list<double>{0.0, -0.0, 1.0, -2.5, 0.1, 1.0 / 3.0, 1e15, 1e16,
                                              123456789012.5, 5e-324, -1e300, NAN, INFINITY, -INFINITY}) {
    // A new value for each input keeps the precondition that the target is null when it is written
    // into.
    json::Value v;
    set_float_json(v, x);
    EXPECT_EQ(v, float_to_json(x)) << x;
    EXPECT_EQ(json::write(v), json::write(float_to_json(x))) << x;
  }
}

TEST(ValueToJson, Containers) {
  // The items are out of numeric order on purpose: the array must keep the set's own order, 3, 1,
  // 2, and not sort it.
  PyValue set = py_set_from_distinct({i(3), i(1), i(2)});
  EXPECT_EQ(value_to_json(set), json::Value::array({num("3"), num("1"), num("2")}));
  PyValue tup = py_tuple_new({py_list_new({f(1.5)}), PyValue::none()});
  EXPECT_EQ(value_to_json(tup), json::Value::array({json::Value::array({num("1.5")}), json::Value::null()}));
  // Keys that print alike keep one member, at the first position, holding the last value.
  PyValue d = py_dict_new({{i(1), s("a")}, {s("z"), i(0)}, {s("1"), s("b")}});
  // The int 1 and the string '1' are different keys in the dict but the same name in JSON. The
  // three pairs therefore give two members: "1" is placed first with "a", "z" follows, and then
  // "b" replaces "a" without moving the member.
  json::Value obj = value_to_json(d);
  ASSERT_TRUE(obj.is_object());
  ASSERT_EQ(obj.members().size(), 2u);
  EXPECT_EQ(obj.members()[0].key, "1");
  EXPECT_EQ(obj.members()[0].value, json::Value::string("b"));
  EXPECT_EQ(obj.members()[1].key, "z");
  // str() of keys: a float key and a Fraction key.
  json::Value obj2 = value_to_json(py_dict_new({{f(2.0), i(1)}, {py_fraction_new(mpq_class(1, 2)), i(2)}}));
  EXPECT_EQ(obj2.members()[0].key, "2.0");
  EXPECT_EQ(obj2.members()[1].key, "1/2");
  std::vector<PyValue> vs{i(1), s("a")};
  EXPECT_EQ(values_to_json(vs), (std::vector<json::Value>{num("1"), json::Value::string("a")}));
  // A container that holds itself is null where it meets itself again, instead of recursing until
  // the stack runs out; the same container met twice side by side is written twice.
  PyValue l = py_list_new({i(1)});
  // The list is added to its own items, giving a cycle that a plain walk would follow for ever.
  l.list().items.push_back(l);
  PyValue self_dict = py_dict_new({});
  self_dict.dict().pairs.emplace_back(s("k"), self_dict);
  // The second l is written in full, not as null, so only containers still being written count as
  // met again. Remembering each container seen so far would fail this check.
  EXPECT_EQ(json::write(value_to_json(py_tuple_new({l, l, self_dict}))), "[[1,null],[1,null],{\"k\":null}]");
  l.list().items.pop_back();  // break the cycles: the test leaves no leak behind
  self_dict.dict().pairs.clear();
}

TEST(PyFloat, Kinds) {
  EXPECT_EQ(py_float(PyValue::from_bool(true)).value(), 1.0);
  // INT64_MAX, 9223372036854775807, has no exact double and rounds up to 2**63.
  EXPECT_EQ(py_float(i(INT64_MAX)).value(), 9223372036854775808.0);
  // The largest double lies just below 2**1024, so that power overflows, while 2**1023 converts
  // exactly.
  EXPECT_EQ(py_float(pow2(1024)).error(), PyError::overflow());
  EXPECT_EQ(py_float(pow2(1023)).value(), std::ldexp(1.0, 1023));
  EXPECT_EQ(py_float(py_fraction_new(mpq_class(1, 3))).value(), 0.3333333333333333);
  EXPECT_EQ(py_float(PyValue::none()).error(), PyError::type("a number is required"));
  // A complex number is refused even when its imaginary part is zero. The string below is refused
  // as well: parsing text belongs to py_float_builtin.
  EXPECT_EQ(py_float(PyValue::from_complex(1, 0)).error(), PyError::type("a number is required"));
  EXPECT_EQ(py_float(s("1")).error(), PyError::type("a number is required"));
  EXPECT_EQ(py_float(py_list_new({})).error(), PyError::type("a number is required"));
  // A Fraction beyond the range is an infinity of its sign, not an error.
  mpz_class big;
  mpz_ui_pow_ui(big.get_mpz_t(), 2, 1100);
  // The same size of number as an int would be an overflow error, so callers cannot rely on an
  // error alone to catch a huge value.
  EXPECT_EQ(py_float(py_fraction_new(mpq_class(-big))).value(), -INFINITY);
}

TEST(PyFloat, Builtin) {
  // Surrounding spaces are ignored, and an underscore is accepted between two digits.
  EXPECT_EQ(py_float_builtin(s(" 1_000.5 ")).value().as_float(), 1000.5);
  EXPECT_EQ(py_float_builtin(s("-inf")).value().as_float(), -INFINITY);
  EXPECT_EQ(py_float_builtin(s("-infinity")).value().as_float(), -INFINITY);
  EXPECT_TRUE(std::isnan(py_float_builtin(s("NaN")).value().as_float()));
  // An underscore that is doubled, leading or trailing is rejected, and so is empty text.
  for (const char* bad : {"1__0", "_1", "1_", ""}) EXPECT_TRUE(py_float_builtin(s(bad)).is_err()) << bad;
  // The message quotes the input as repr does, so the quotes change to double ones when the text
  // holds an apostrophe, as the next check shows.
  EXPECT_EQ(py_float_builtin(s("+-1")).error(), PyError::value("could not convert string to float: '+-1'"));
  EXPECT_EQ(py_float_builtin(s("it's")).error(),
            PyError::value("could not convert string to float: \"it's\""));
  EXPECT_EQ(py_float_builtin(i(3)).value().as_float(), 3.0);
  EXPECT_EQ(py_float_builtin(pow2(2000)).error(), PyError::overflow());
  EXPECT_EQ(py_float_builtin(PyValue::none()).error(), PyError::type("a number is required"));
}

TEST(Rational, ToRationalAndCompareExact) {
  EXPECT_EQ(*py_to_rational(PyValue::from_bool(true)), 1);
  // The magnitude of INT64_MIN is 2**63, which int64_t cannot hold, so negating it on the way to a
  // big number would overflow.
  EXPECT_EQ(*py_to_rational(i(INT64_MIN)), mpq_class(mpz_class("-9223372036854775808")));
  EXPECT_EQ(*py_to_rational(pow2(70)), mpq_class(mpz_class("1180591620717411303424")));
  EXPECT_EQ(*py_to_rational(py_fraction_new(mpq_class(2, 3))), mpq_class(2, 3));
  // A float gives no rational here even when, like 0.5, it has an exact one; the caller has to
  // deal with floats separately.
  EXPECT_FALSE(py_to_rational(f(0.5)).has_value());
  EXPECT_FALSE(py_to_rational(s("1")).has_value());

  using PO = std::partial_ordering;
  PyValue half = py_fraction_new(mpq_class(1, 2));
  // An infinity has no rational form, so its side of the order must follow from its sign alone,
  // whichever operand it is.
  EXPECT_EQ(py_compare_exact(pow2(70), f(INFINITY)).value(), PO::less);
  EXPECT_EQ(py_compare_exact(pow2(70), f(-INFINITY)).value(), PO::greater);
  EXPECT_EQ(py_compare_exact(f(INFINITY), pow2(70)).value(), PO::greater);
  EXPECT_EQ(py_compare_exact(half, f(0.5)).value(), PO::equivalent);
  // A NaN is a successful result holding unordered, not an error. Callers must test for it before
  // reading the result as less or greater.
  EXPECT_EQ(py_compare_exact(half, f(NAN)).value(), PO::unordered);
  EXPECT_EQ(py_compare_exact(f(NAN), half).value(), PO::unordered);
  EXPECT_EQ(py_compare_exact(half, s("a")).error(), PyError::type("unsupported operand for <"));
  EXPECT_EQ(py_compare_exact(s("a"), half).error(), PyError::type("unsupported operand for <"));
  // A NaN does not hide a non-number on the other side.
  EXPECT_EQ(py_compare_exact(f(NAN), s("a")).error(), PyError::type("unsupported operand for <"));
  // Exact: 2**53 + 1 against the double 2**53 (equal as doubles, not as numbers).
  mpz_class z;
  mpz_ui_pow_ui(z.get_mpz_t(), 2, 53);
  // The Fraction is 9007199254740993 and the double 9007199254740992. Turning the Fraction into a
  // double would round the difference of one away.
  EXPECT_EQ(py_compare_exact(py_fraction_new(mpq_class(z + 1)), f(9007199254740992.0)).value(), PO::greater);
  // The double written 0.1 is slightly more than one tenth, so an exact comparison finds it
  // greater.
  EXPECT_EQ(py_compare_exact(f(0.1), py_fraction_new(mpq_class(1, 10))).value(), PO::greater);
  EXPECT_EQ(py_compare_exact(PyValue::from_bool(true), half).value(), PO::greater);
}

// The symbolic kinds reach the conversions through the hook table; a fake payload stands in.
namespace {
// Deriving from Box lets a PyValue carry this payload. An empty name means the number q; otherwise
// it is a symbol and q is ignored by the hooks.
struct FakeExpr : Box {
  mpq_class q;
  std::string name;  // a symbol when not empty
  FakeExpr(mpq_class v, std::string n) : q(std::move(v)), name(std::move(n)) {}
};
// Valid only for a value whose box is a FakeExpr, as the Expr values made in these tests are.
const FakeExpr& fx(const PyValue& v) { return v.box_as<FakeExpr>(); }

class ConvertHooks : public ::testing::Test {
 protected:
  // The hook table is shared by the whole program, so a copy is kept before any entry is replaced.
  // h is a reference: the assignments below change the live table.
  void SetUp() override {
    saved_ = ext_hooks();
    ExtHooks& h = ext_hooks();
    h.expr_text = [](const PyValue& v) { return fx(v).name.empty() ? fx(v).q.get_str() : fx(v).name; };
    // A symbol has no numeric value and answers nullopt, which py_float turns into its type error.
    h.expr_eval_f64 = [](const PyValue& v) -> std::optional<double> {
      if (!fx(v).name.empty()) return std::nullopt;
      return fx(v).q.get_d();
    };
    h.expr_has_free_symbols = [](const PyValue& v) { return !fx(v).name.empty(); };
    // Gives back a FakeExpr holding the exact rational it was passed, so the tests can read what
    // py_number_to_expr computed.
    h.expr_from_rational = [](const mpq_class& q) {
      return PyValue::from_box(Kind::Expr, new FakeExpr(q, ""));
    };
    // The Poly hooks ignore the payload and return fixed text, so any box will do for a Poly
    // value.
    h.poly_expr_text = [](const PyValue&) { return std::string("x**2 + 1"); };
    h.poly_generator = [](const PyValue&) { return std::string("x"); };
  }
  // Puts the whole table back, so that later tests do not run with the fake hooks.
  void TearDown() override { ext_hooks() = saved_; }
  ExtHooks saved_;
};
}  // namespace

TEST_F(ConvertHooks, ExprAndPoly) {
  PyValue quarter = PyValue::from_box(Kind::Expr, new FakeExpr(mpq_class(1, 4), ""));
  PyValue x = PyValue::from_box(Kind::Expr, new FakeExpr(mpq_class(0), "x"));
  // An expression without free symbols is written as a number, one with a symbol as its text.
  EXPECT_EQ(value_to_json(quarter), num("0.25"));
  EXPECT_EQ(value_to_json(x), json::Value::string("x"));
  EXPECT_EQ(value_to_json(PyValue::from_box(Kind::Poly, new FakeExpr(mpq_class(0), ""))),
            json::Value::string("x**2 + 1"));
  EXPECT_EQ(py_float(quarter).value(), 0.25);
  EXPECT_EQ(py_float(x).error(), PyError::type("Cannot convert expression to float"));

  std::optional<PyValue> e = py_number_to_expr(f(0.1));
  ASSERT_TRUE(e.has_value());
  // The exact value of the double is expected, with denominator 2**55, and not the 1/10 that its
  // short spelling suggests.
  EXPECT_EQ(fx(*e).q, mpq_class(mpz_class("3602879701896397"), mpz_class("36028797018963968")));
  EXPECT_EQ(fx(*py_number_to_expr(pow2(70))).q, mpq_class(mpz_class("1180591620717411303424")));
  EXPECT_EQ(fx(*py_number_to_expr(PyValue::from_bool(true))).q, 1);
  EXPECT_EQ(fx(*py_number_to_expr(py_fraction_new(mpq_class(-2, 7)))).q, mpq_class(-2, 7));
  EXPECT_EQ(py_number_to_expr(x)->box(), x.box());  // an Expr is itself, shared
  // NaN, infinities, complex numbers, strings and Mpf values give no expression at all, and the
  // caller sees an empty optional in place of an error.
  EXPECT_FALSE(py_number_to_expr(f(NAN)).has_value());
  EXPECT_FALSE(py_number_to_expr(f(-INFINITY)).has_value());
  EXPECT_FALSE(py_number_to_expr(PyValue::from_complex(1, 0)).has_value());
  EXPECT_FALSE(py_number_to_expr(s("1")).has_value());
  EXPECT_FALSE(py_number_to_expr(PyValue::from_box(Kind::Mpf, new FakeExpr(mpq_class(1), ""))).has_value());
}

TEST(ConvertNoHooks, ForeignKindsDegradeQuietly) {
  ExtHooks saved = ext_hooks();
  // An empty table stands for a program in which no symbolic support is installed. Only EXPECT
  // checks follow, so a failing one still reaches the line that restores the table.
  ext_hooks() = ExtHooks{};
  PyValue e = PyValue::from_box(Kind::Expr, new FakeExpr(mpq_class(1), ""));
  // Without an evaluator a constant expression gets the same error as a symbol. A plain int gives
  // no expression either, as there is no hook to build one.
  EXPECT_EQ(py_float(e).error(), PyError::type("Cannot convert expression to float"));
  EXPECT_FALSE(py_number_to_expr(i(1)).has_value());
  EXPECT_TRUE(py_truthy(e));
  ext_hooks() = saved;
}

// A list output given back while a figure set's list memory lives is built into by the next list of
// as many items or fewer, written the same; a longer one, a short one, or one made with no list
// memory living takes memory of its own.
TEST(ConvertTest, AListGivenBackIsBuiltIntoByTheNextAsLongOrShorter) {
  struct Case {
    size_t given, next;
    bool memory, reused;
  };
  // The cases cover equal, shorter and longer successors. 10000 then 1024 is reused and 100 then
  // 100 is not, so the least size worth keeping lies above 100 and no higher than 1024.
  const Case cases[] = {
      {5000, 5000, true, true},   {5000, 3000, true, true},  {10000, 1024, true, true},
      {5000, 9000, true, false},  {100, 100, true, false},   {5000, 5000, false, false},
  };
  // Steps of 0.25 are exact in binary. The different starts, 1.0 and 7.5, give the two lists
  // different items, so anything left over from the first would show in the second's text.
  auto list_of = [](size_t n, double start) {
    std::vector<PyValue> items;
    for (size_t k = 0; k < n; ++k) items.push_back(f(start + 0.25 * static_cast<double>(k)));
    return py_list_new(std::move(items));
  };
  for (const Case& c : cases) {
    // The optional lets one loop run with and without a living ListMemory, and limits its life to
    // a single case.
    std::optional<ListMemory> memory;
    if (c.memory) memory.emplace();
    json::Value given = value_to_json(list_of(c.given, 1.0));
    // The address is taken before the list is moved away, and afterwards is only compared, never
    // read through.
    const json::Value* const at = given.items().data();
    keep_list_memory(std::move(given));
    const json::Value next = value_to_json(list_of(c.next, 7.5));
    // The list memory ends here, so the list converted below for comparison is built without it
    // and serves as an independent reference.
    memory.reset();
    const std::string what = std::to_string(c.given) + " then " + std::to_string(c.next);
    EXPECT_EQ(json::write(next), json::write(value_to_json(list_of(c.next, 7.5)))) << what;
    EXPECT_EQ(next.items().data() == at, c.reused) << what;
  }
}

}  // namespace convert_test
