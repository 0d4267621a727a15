// str() and repr() of every kind.
#include <gmpxx.h>
#include <gtest/gtest.h>

#include <cmath>

#include "py/ext_hooks.h"
#include "py/text.h"

namespace text_test {

using namespace qz;

namespace {

// With no base given, GMP picks one from the prefix, so a leading 0 would read the digits as
// octal; text that is no number makes the constructor throw.
PyValue big(const char* digits) { return py_int_from_bigint(mpz_class(digits)); }
// 10**k has k + 1 digits, so pow10(4300) is the smallest positive integer one digit past the
// 4300-digit limit.
PyValue pow10(unsigned long k) {
  mpz_class z;
  mpz_ui_pow_ui(z.get_mpz_t(), 10, k);
  return py_int_from_bigint(z);
}
PyValue s(const char* t) { return py_str_new(t); }

}  // namespace

// Single quotes are the default. Double quotes are used only when the text holds a single quote
// and no double one; with both present, the single quote is escaped instead. Control characters
// become escapes, while the two UTF-8 bytes of é pass through unchanged.
TEST(Text, QuoteStr) {
  struct Case { const char* in; const char* out; };
  const Case cases[] = {
      {"abc", "'abc'"}, {"it's", "\"it's\""}, {"it's \"x\"", "'it\\'s \"x\"'"},
      {"say \"hi\"", "'say \"hi\"'"}, {"a\tb", "'a\\tb'"}, {"\x01", "'\\x01'"},
      {"\x7f", "'\\x7f'"}, {"\x1f", "'\\x1f'"}, {"\xc3\xa9", "'\xc3\xa9'"}, {"a\\b", "'a\\\\b'"},
      {"l1\nl2\r", "'l1\\nl2\\r'"}, {"", "''"},
  };
  // c.in ends at its first NUL, so this table cannot hold a text with a NUL inside; that case
  // needs an explicit length.
  for (const Case& c : cases) EXPECT_EQ(py_quote_str(c.in), c.out) << c.in;
  // The NUL character is text like any other.
  EXPECT_EQ(py_quote_str(std::string_view("a\0b", 3)), "'a\\x00b'");
}

TEST(Text, ScalarsAndContainers) {
  EXPECT_EQ(py_repr(PyValue::none()), "None");
  EXPECT_EQ(py_repr(PyValue::from_bool(true)), "True");
  EXPECT_EQ(py_repr(PyValue::from_bool(false)), "False");
  // The magnitude of INT64_MIN does not fit in int64_t, so a writer that negates first and then
  // prints digits would overflow here.
  EXPECT_EQ(py_repr(PyValue::from_int(INT64_MIN)), "-9223372036854775808");
  EXPECT_EQ(py_repr(PyValue::from_float(100.0)), "100.0");
  // The trailing comma is what tells a tuple of one item from a parenthesized value.
  EXPECT_EQ(py_repr(py_tuple_new({PyValue::from_int(1)})), "(1,)");
  EXPECT_EQ(py_repr(py_tuple_new({})), "()");
  EXPECT_EQ(py_repr(py_tuple_new({PyValue::from_int(1), s("a")})), "(1, 'a')");
  // An empty set cannot print as {}, which is the text of an empty dict.
  EXPECT_EQ(py_repr(py_set_from_distinct({})), "set()");
  // Items come out in the order they were given, 3 before 1, not sorted.
  EXPECT_EQ(py_repr(py_set_from_distinct({PyValue::from_int(3), PyValue::from_int(1)})), "{3, 1}");
  EXPECT_EQ(py_repr(py_dict_new({})), "{}");
  EXPECT_EQ(py_repr(py_dict_new({{s("k"), PyValue::from_float(1.5)}, {PyValue::from_int(2), PyValue::none()}})),
            "{'k': 1.5, 2: None}");
  // str() of a container still writes its items with repr(), so 'a' keeps its quotes inside the
  // list but loses them when the string is passed to str() alone.
  PyValue list = py_list_new({s("a"), PyValue::from_float(1.0), PyValue::none()});
  EXPECT_EQ(py_repr(list), "['a', 1.0, None]");
  EXPECT_EQ(py_str(list), "['a', 1.0, None]");
  EXPECT_EQ(py_str(py_list_new({s("a")})), "['a']");
  EXPECT_EQ(py_str(s("a")), "a");
  EXPECT_EQ(py_repr(s("a")), "'a'");
  EXPECT_EQ(py_repr(py_function_new([](std::span<const PyValue>) -> PyResult { return PyValue(); })),
            "<function>");
  PyValue nested = py_list_new({py_list_new({}), py_tuple_new({py_dict_new({})})});
  EXPECT_EQ(py_repr(nested), "[[], ({},)]");
  std::vector<PyValue> items{s("x"), PyValue::from_int(2)};
  EXPECT_EQ(py_repr_items(items), (std::vector<std::string>{"'x'", "2"}));
}

// str() drops a denominator of 1 and repr() keeps it. The sign is written with the numerator.
TEST(Text, Fractions) {
  PyValue three = py_fraction_new(mpq_class(3, 1));
  EXPECT_EQ(py_str(three), "3");
  EXPECT_EQ(py_repr(three), "Fraction(3, 1)");
  PyValue half = py_fraction_new(mpq_class(-1, 2));
  EXPECT_EQ(py_str(half), "-1/2");
  EXPECT_EQ(py_repr(half), "Fraction(-1, 2)");
  // No digit limit for Fractions.
  mpz_class n;
  mpz_ui_pow_ui(n.get_mpz_t(), 10, 5000);
  EXPECT_EQ(py_str(py_fraction_new(mpq_class(n))).size(), 5001u);
}

// Past the limit, repr() and str() give a placeholder with the bit length, while
// py_bigint_to_decimal returns a ValueError. 10**4300 takes 14285 bits because 4300 * log2(10) is
// about 14284.3.
TEST(Text, BigIntDigitLimit) {
  EXPECT_EQ(py_repr(big("1180591620717411303424")), "1180591620717411303424");  // 2**70
  EXPECT_EQ(py_repr(pow10(4300)), "<int of 14285 bits>");
  EXPECT_EQ(py_str(pow10(4300)), "<int of 14285 bits>");
  const std::string limit =
      "Exceeds the limit (4300 digits) for integer string conversion; use "
      "sys.set_int_max_str_digits() to increase the limit";
  mpz_class p4299, p4300;
  mpz_ui_pow_ui(p4299.get_mpz_t(), 10, 4299);
  mpz_ui_pow_ui(p4300.get_mpz_t(), 10, 4300);
  // 10**4299 - 1 is 4299 nines and 10**4300 - 1 is 4300 nines, the largest value that still
  // converts. The minus sign does not count as a digit, so the negated value converts to 4301
  // characters.
  EXPECT_EQ(py_bigint_to_decimal(p4299 - 1).value().size(), 4299u);
  EXPECT_EQ(py_bigint_to_decimal(p4300 - 1).value().size(), 4300u);
  EXPECT_EQ(py_bigint_to_decimal(-(p4300 - 1)).value().size(), 4301u);
  EXPECT_EQ(py_bigint_to_decimal(p4300).error(), PyError::value(limit));
  EXPECT_EQ(py_bigint_to_decimal(-p4300).error(), PyError::value(limit));
  EXPECT_EQ(py_bigint_to_decimal(p4299).value().size(), 4300u);
  // Bit lengths between 14,285 and 14,288 need the digits counted.
  mpz_class two14287;
  mpz_ui_pow_ui(two14287.get_mpz_t(), 2, 14287);
  EXPECT_TRUE(py_bigint_to_decimal(two14287).is_err());  // 4301 digits
  EXPECT_EQ(py_bigint_to_decimal(mpz_class(-5)).value(), "-5");
}

// A real part of positive zero is left out along with the parentheses. Negative zero is kept, so
// (-0.0, 2.0) gives (-0+2j) and not 2j; a plain comparison with 0.0 cannot tell the two apart.
TEST(Text, Complex) {
  struct Case { double re, im; const char* text; };
  const Case cases[] = {
      {0.0, 1.0, "1j"}, {0.0, -1.0, "-1j"}, {2.0, 0.0, "(2+0j)"}, {0.0, NAN, "nanj"},
      {1e16, 1.0, "(1e+16+1j)"}, {0.0, 2.0, "2j"}, {-0.0, 2.0, "(-0+2j)"}, {1.0, -2.0, "(1-2j)"},
      {1.5, NAN, "(1.5+nanj)"}, {INFINITY, -INFINITY, "(inf-infj)"}, {NAN, 0.0, "(nan+0j)"},
      {0.0, -0.0, "-0j"}, {0.0, 0.0, "0j"}, {-1.5, 0.25, "(-1.5+0.25j)"}, {0.0, 1e-7, "1e-07j"},
  };
  for (const Case& c : cases) EXPECT_EQ(py_repr(PyValue::from_complex(c.re, c.im)), c.text) << c.text;
  // Unlike repr() of a float, a part of a complex number loses its ".0": 2.0 gives 2, where 100.0
  // alone gives 100.0.
  EXPECT_EQ(complex_part_repr(2.0), "2");
  EXPECT_EQ(complex_part_repr(-0.0), "-0");
  EXPECT_EQ(complex_part_repr(1e16), "1e+16");
  EXPECT_EQ(complex_part_repr(-INFINITY), "-inf");
}

// The kinds whose payloads belong to other modules are written through the hook table; a fake
// payload stands in for them here.
namespace {
struct FakeBox : Box {
  std::string text;
  explicit FakeBox(std::string t) : text(std::move(t)) {}
};
// One function serves three hooks below, since each takes a value and returns text; it works only
// on values whose box is a FakeBox.
std::string fake_text(const PyValue& v) { return v.box_as<FakeBox>().text; }

// ext_hooks() hands out a reference to a table that outlives the test, so it is copied before each
// test and put back afterwards. Without that, later tests would call the fakes on payloads that
// are not FakeBox.
class TextHooks : public ::testing::Test {
 protected:
  void SetUp() override { saved_ = ext_hooks(); }
  void TearDown() override { ext_hooks() = saved_; }
  ExtHooks saved_;
};
}  // namespace

TEST_F(TextHooks, ForeignKinds) {
  // This must be a reference: assigning to a copy would leave the table that py_repr reads
  // unchanged.
  ExtHooks& h = ext_hooks();
  h.expr_text = &fake_text;
  h.poly_expr_text = &fake_text;
  h.poly_generator = [](const PyValue&) { return std::string("x"); };
  // The payload is ignored, so the digits in mpf('0.1') come from formatting this double.
  h.mpf_to_double = [](const PyValue&) { return 0.1; };
  h.re_pattern_source = &fake_text;
  h.re_match_span = [](const PyValue&) { return ReMatchSpan{1, 2, "b"}; };
  EXPECT_EQ(py_repr(PyValue::from_box(Kind::Expr, new FakeBox("x**2 + 1"))), "x**2 + 1");
  EXPECT_EQ(py_str(PyValue::from_box(Kind::Expr, new FakeBox("x**2 + 1"))), "x**2 + 1");
  // The expression and the generator x come from two separate hooks; no hook set here supplies the
  // domain.
  EXPECT_EQ(py_repr(PyValue::from_box(Kind::Poly, new FakeBox("x**2 + 1"))),
            "Poly(x**2 + 1, x, domain='QQ')");
  EXPECT_EQ(py_repr(PyValue::from_box(Kind::Mpf, new FakeBox(""))), "mpf('0.1')");
  // The pattern source is quoted by the same rule as a string, so its single quote brings double
  // quotes around it.
  EXPECT_EQ(py_repr(PyValue::from_box(Kind::RePattern, new FakeBox("a'b"))), "re.compile(\"a'b\")");
  // A match of b in the text äbc: positions in characters.
  EXPECT_EQ(py_repr(PyValue::from_box(Kind::ReMatch, new FakeBox(""))),
            "<re.Match object; span=(1, 2), match='b'>");
}

// A container that holds itself prints Python's "[...]" where it meets itself again, instead of
// recursing until the stack runs out.
TEST(Text, SelfContainingContainers) {
  PyValue l = py_list_new({PyValue::from_int(1)});
  // Pushing l into its own items makes the list hold a counted reference to itself, so its count
  // cannot reach zero until the item is removed.
  l.list().items.push_back(l);
  EXPECT_EQ(py_repr(l), "[1, [...]]");
  PyValue d = py_dict_new({});
  d.dict().pairs.emplace_back(py_str_new("k"), d);
  EXPECT_EQ(py_repr(d), "{'k': {...}}");
  // The marker depends on which containers are still being written, not on which were seen before:
  // the second l is a sibling of the first, so it prints in full again.
  PyValue outer = py_tuple_new({l, l});
  EXPECT_EQ(py_repr(outer), "([1, [...]], [1, [...]])");
  // Break the cycles so the test leaves no leak behind.
  l.list().items.pop_back();
  d.dict().pairs.clear();
}

}  // namespace text_test
