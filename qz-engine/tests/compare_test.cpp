/*
 * Checks the runtime's comparison operations in two ways: fixed tables of operand pairs with the
 * expected outcome, and random number pairs whose results are set against a Python oracle. Results
 * that may fail are turned into text first, so that an order, a truth value and an error all fit
 * in one expected-string column. Equality yields a plain bool and has no error to report, while
 * ordering and membership can fail. Much of the data probes where numbers are compared as doubles
 * and where exactly, since an int against a float can go either way depending on its size.
 */
#include "py/compare.h"

#include <gtest/gtest.h>

#include "arith_oracle.h"
#include "arith_test_util.h"

namespace compare_test {

using namespace qz;
using namespace qz::arith_testing;
// Named here, so that rtb's, which a test file batched with this one may bring into view, are not
// taken for them.
using qz::arith_testing::OracleCase;
using qz::arith_testing::Pow2;

namespace {

// The error is looked at first, because only a successful result has a value to read. A
// weak_ordering has no unordered state, so a NaN has to arrive here as an error and not as a
// fourth order.
std::string show_order(const PyResultOf<std::weak_ordering>& r) {
  if (r.is_err()) return py_error_debug(r.error());
  if (r.value() < 0) return "Less";
  if (r.value() > 0) return "Greater";
  return "Equal";
}

struct EqCase {
  const char* what;
  PyValue a, b;
  bool want;
};

// The expected errors are spelled as py_error_debug prints them, quotes included. The wording
// depends on the path taken: the plain order uses the first, a Fraction or a big int against a
// non-number gives the second even under <=, and only the set rows of py_le give the third.
const char* kNoOrder = "Type(\"'<' not supported\")";
const char* kLtErr = "Type(\"unsupported operand for <\")";
const char* kLeErr = "Type(\"unsupported operand for <=\")";

}  // namespace

TEST(Compare, Equality) {
  // One NaN value is used on both sides, and inside one shared list, so the false results show
  // that equality takes no shortcut for identical operands. CPython would call a list holding that
  // NaN equal to itself.
  PyValue nan = NaN();
  PyValue with_nan = L({nan});
  // An int that fits 64 bits is compared with a float as a double: 2**53 + 1 rounds to
  // 9007199254740992.0 and so is equal. Larger ints are compared exactly: 1e30 is really
  // 1000000000000000019884624838656, so 10**30 differs from it, while 10**20 is exactly
  // representable and matches. An int too large for a double, such as 2**1400 against 1j, must
  // come out as unequal, since there is no error to return.
  std::vector<EqCase> cases = {
      {"1 == 1.0", I(1), F(1.0), true},
      {"1 == True", I(1), B(true), true},
      {"Fraction(1, 2) == 0.5", Q(1, 2), F(0.5), true},
      {"(1+0j) == 1", C(1, 0), I(1), true},
      {"1 == (1+0j)", I(1), C(1, 0), true},
      {"1j == 1", C(0, 1), I(1), false},
      {"None == 0", None(), I(0), false},
      {"0 == None", I(0), None(), false},
      {"None == None", None(), None(), true},
      {"[1] == (1,)", L({I(1)}), T({I(1)}), false},
      {"2**53 + 1 == 2.0**53 (as doubles)", Pow2(53, 1), F(9007199254740992.0), true},
      {"10**30 == 1e30 (exact)", Z("1000000000000000000000000000000"), F(1e30), false},
      {"10**20 == 1e20 (exact)", Z("100000000000000000000"), F(1e20), true},
      {"2**64 == 2**64", Pow2(64), Pow2(64), true},
      {"2**64 == 2**64 + 1", Pow2(64), Pow2(64, 1), false},
      {"2**64 == inf", Pow2(64), Inf(), false},
      {"Fraction(1, 2) == nan", Q(1, 2), nan, false},
      {"Fraction(2, 1) == 2", Q(2, 1), I(2), true},
      {"Fraction(1, 2) == 'a'", Q(1, 2), S("a"), false},
      {"1j == 2**1400", C(0, 1), Pow2(1400), false},
      {"1j == 'a'", C(0, 1), S("a"), false},
      {"nan == nan", nan, nan, false},
      {"[nan] == itself", with_nan, with_nan, false},
      {"-0.0 == 0.0", F(-0.0), F(0.0), true},
      {"complex(0, -0.0) == 0", C(0, -0.0), I(0), true},
      {"'a' == 'a'", S("a"), S("a"), true},
      {"'a' == 'b'", S("a"), S("b"), false},
      {"[1, [2]] == [1.0, [2]]", L({I(1), L({I(2)})}), L({F(1.0), L({I(2)})}), true},
      {"[1, 2] == [1]", L({I(1), I(2)}), L({I(1)}), false},
      {"{1, 2} == {2, 1}", Set({I(1), I(2)}), Set({I(2), I(1)}), true},
      {"{1, 2} == {1, 3}", Set({I(1), I(2)}), Set({I(1), I(3)}), false},
      {"{1} == [1]", Set({I(1)}), L({I(1)}), false},
      {"{'a': 1, 'b': 2} == {'b': 2, 'a': 1}",
       py_dict_new({{S("a"), I(1)}, {S("b"), I(2)}}), py_dict_new({{S("b"), I(2)}, {S("a"), I(1)}}),
       true},
      {"{1: 2} == {1: 3}", py_dict_new({{I(1), I(2)}}), py_dict_new({{I(1), I(3)}}), false},
      {"{1: 2} == {1: 2, 3: 4}", py_dict_new({{I(1), I(2)}}),
       py_dict_new({{I(1), I(2)}, {I(3), I(4)}}), false},
      {"True == 1.0", B(true), F(1.0), true},
      {"'1' == 1", S("1"), I(1), false},
  };
  for (const EqCase& c : cases) EXPECT_EQ(py_eq(c.a, c.b), c.want) << c.what;
  // A function is not equal even to itself.
  PyValue f = py_function_new([](std::span<const PyValue>) -> PyResult { return PyValue(); });
  // The same value stands on both sides, so the result cannot be put down to two separate
  // functions.
  EXPECT_FALSE(py_eq(f, f));
}

TEST(Compare, ThreeWayOrder) {
  struct Case {
    const char* what;
    PyValue a, b;
    const char* want;
  };
  // Sequences are decided by the first differing item, then by length, so a prefix is less.
  // Strings go by bytes: 0xC3, which starts the accented letter, is above 'z' at 0x7A. 2**64 + 1
  // is greater than 2.0**64 because big ints are compared exactly, whereas 2**53 + 1 ties with its
  // rounded double. The double nearest 1/3 lies slightly below it, hence Greater for the Fraction.
  std::vector<Case> cases = {
      {"[1, 2] vs [1, 3]", L({I(1), I(2)}), L({I(1), I(3)}), "Less"},
      {"[1, 2] vs [1, 2, 0]", L({I(1), I(2)}), L({I(1), I(2), I(0)}), "Less"},
      {"(1, 2) vs (1, 2)", T({I(1), I(2)}), T({I(1), F(2.0)}), "Equal"},
      {"'B' vs 'a'", S("B"), S("a"), "Less"},
      {"'ab' vs 'a'", S("ab"), S("a"), "Greater"},
      {"'\\xe9' vs 'z' (bytes)", S("\xc3\xa9"), S("z"), "Greater"},
      {"('a', 1) vs ('a', 'b')", T({S("a"), I(1)}), T({S("a"), S("b")}), kNoOrder},
      {"1 vs 'a'", I(1), S("a"), kNoOrder},
      {"[1] vs (1,)", L({I(1)}), T({I(1)}), kNoOrder},
      {"1j vs 1", C(0, 1), I(1), kNoOrder},
      {"None vs None", None(), None(), kNoOrder},
      {"{1} vs {1}", Set({I(1)}), Set({I(1)}), kNoOrder},
      {"nan vs 1.0", NaN(), F(1.0), "Unsupported(\"nan\")"},
      {"[nan] vs [nan]", L({NaN()}), L({NaN()}), "Unsupported(\"nan\")"},
      {"Fraction(1, 2) vs 'a'", Q(1, 2), S("a"), kLtErr},
      {"'a' vs 2**64", S("a"), Pow2(64), kLtErr},
      {"1j vs 2**64", C(0, 1), Pow2(64), kLtErr},
      {"Fraction(1, 2) vs nan", Q(1, 2), NaN(), "Unsupported(\"nan\")"},
      {"-inf vs -2**1400", F(-INFINITY), py_int_from_bigint(-(mpz_class(1) << 1400)), "Less"},
      {"2**64 vs 2**64 + 1", Pow2(64), Pow2(64, 1), "Less"},
      {"2**53 + 1 vs 2.0**53 (doubles)", Pow2(53, 1), F(9007199254740992.0), "Equal"},
      {"2**64 + 1 vs 2.0**64 (exact)", Pow2(64, 1), F(18446744073709551616.0), "Greater"},
      {"Fraction(1, 3) vs 0.3333333333333333", Q(1, 3), F(0.3333333333333333), "Greater"},
      {"True vs 2", B(true), I(2), "Less"},
      {"-0.0 vs 0", F(-0.0), I(0), "Equal"},
      {"2.5 vs 2", F(2.5), I(2), "Greater"},
  };
  // The left side is a std::string, so this compares characters and not pointers, even though the
  // expected column holds plain C strings.
  for (const Case& c : cases) EXPECT_EQ(show_order(py_compare(c.a, c.b)), c.want) << c.what;
}

TEST(Compare, LessAndLessEqual) {
  struct Case {
    const char* what;
    // Holding the function in the row lets one table drive both operators. The label is only text
    // for a failure message, so it must be kept in step with the function by hand.
    PyResultOf<bool> (*fn)(const PyValue&, const PyValue&);
    PyValue a, b;
    const char* want;
  };
  // These operators are not just py_compare with a sign test. Sets are ordered by inclusion here,
  // though py_compare refuses them, and a NaN against a small number is simply False where
  // py_compare reports an error. Against 10**30 the NaN is an error here too, as that pair takes
  // the exact path. The row with 2**63 - 1 and 2**63 crosses the upper end of int64_t.
  std::vector<Case> cases = {
      {"{1} < {1, 2}", py_lt, Set({I(1)}), Set({I(1), I(2)}), "True"},
      {"{1} < {1}", py_lt, Set({I(1)}), Set({I(1)}), "False"},
      {"{1} <= {1}", py_le, Set({I(1)}), Set({I(1)}), "True"},
      {"{1, 3} <= {1, 2}", py_le, Set({I(1), I(3)}), Set({I(1), I(2)}), "False"},
      {"set() < {1}", py_lt, Set({}), Set({I(1)}), "True"},
      {"{1} < [1, 2]", py_lt, Set({I(1)}), L({I(1), I(2)}), kLtErr},
      {"[1, 2] < {1}", py_lt, L({I(1), I(2)}), Set({I(1)}), kLtErr},
      {"{1} <= [1]", py_le, Set({I(1)}), L({I(1)}), kLeErr},
      {"1 <= {1}", py_le, I(1), Set({I(1)}), kLeErr},
      {"nan < 1.0", py_lt, NaN(), F(1.0), "False"},
      {"1 < nan", py_lt, I(1), NaN(), "False"},
      {"nan <= nan", py_le, NaN(), NaN(), "False"},
      {"nan < 10**30", py_lt, NaN(), Z("1000000000000000000000000000000"), "Unsupported(\"nan\")"},
      {"10**30 <= nan", py_le, Z("1000000000000000000000000000000"), NaN(), "Unsupported(\"nan\")"},
      {"inf < 2**1400", py_lt, Inf(), Pow2(1400), "False"},
      {"2**1400 < inf", py_lt, Pow2(1400), Inf(), "True"},
      {"1 < 2.5", py_lt, I(1), F(2.5), "True"},
      {"2**53 + 1 <= 2.0**53 (doubles)", py_le, Pow2(53, 1), F(9007199254740992.0), "True"},
      {"2**53 + 1 < 2.0**53 (doubles)", py_lt, Pow2(53, 1), F(9007199254740992.0), "False"},
      {"2**63 - 1 < 2**63", py_lt, Pow2(63, -1), Pow2(63), "True"},
      {"Fraction(1, 2) <= 0.5", py_le, Q(1, 2), F(0.5), "True"},
      {"Fraction(1, 2) < 0.5", py_lt, Q(1, 2), F(0.5), "False"},
      {"Fraction(1, 2) <= 'a'", py_le, Q(1, 2), S("a"), kLtErr},
      {"'a' < 'b'", py_lt, S("a"), S("b"), "True"},
      {"'b' <= 'a'", py_le, S("b"), S("a"), "False"},
      {"[1, 'a'] < [1, 2]", py_lt, L({I(1), S("a")}), L({I(1), I(2)}), kNoOrder},
      {"(1, 2) <= (1, 2)", py_le, T({I(1), I(2)}), T({I(1), I(2)}), "True"},
      {"None < 1", py_lt, None(), I(1), kNoOrder},
      {"1j <= 1j", py_le, C(0, 1), C(0, 1), kNoOrder},
      {"True < 2", py_lt, B(true), I(2), "True"},
  };
  for (const Case& c : cases) EXPECT_EQ(show(c.fn(c.a, c.b)), c.want) << c.what;
}

TEST(Compare, Identity) {
  // The four int rows sit on both sides of the range -5 to 256, in which CPython shares its int
  // objects. Inside it two separately made ints are identical; one step outside they are not.
  EXPECT_TRUE(py_is(I(256), I(256)));
  EXPECT_TRUE(py_is(I(-5), I(-5)));
  EXPECT_FALSE(py_is(I(257), I(257)));
  EXPECT_FALSE(py_is(I(-6), I(-6)));
  // Equal under ==, yet not identical, because the kinds differ.
  EXPECT_FALSE(py_is(I(1), B(true)));
  EXPECT_TRUE(py_is(B(true), B(true)));
  EXPECT_FALSE(py_is(B(true), B(false)));
  EXPECT_TRUE(py_is(None(), None()));
  EXPECT_FALSE(py_is(None(), I(0)));
  PyValue f = F(1.0);
  // Floats and big ints are not identical even to themselves, so passing the same variable twice
  // still gives false.
  EXPECT_FALSE(py_is(f, f));
  PyValue big = Pow2(70);
  EXPECT_FALSE(py_is(big, big));
  PyValue list = L({});
  // Copying a list value shares the list, which is why the alias is identical while a second empty
  // list is not.
  PyValue alias = list;
  EXPECT_TRUE(py_is(list, alias));
  EXPECT_FALSE(py_is(list, L({})));
  // Strings go by the object and not by content: two made apart differ, and one compared with
  // itself, just below, matches.
  EXPECT_FALSE(py_is(S("ab"), S("ab")));
  PyValue s = S("ab");
  EXPECT_TRUE(py_is(s, s));
  PyValue t = T({});
  EXPECT_FALSE(py_is(t, list));
  EXPECT_TRUE(py_is(t, t));
}

TEST(Compare, Membership) {
  PyValue abc = S("abc");
  PyValue d = py_dict_new({{I(1), S("x")}});
  struct Case {
    const char* what;
    PyValue container, item;
    const char* want;
  };
  // A string container is searched for a substring, so 'bd' fails although both letters occur, and
  // a non-string item is an error and not False. A dict is searched by key, so its value 'x' is
  // not found. Elsewhere items are matched by equality, which lets 1.0 find 1 but keeps a NaN from
  // being found.
  std::vector<Case> cases = {
      {"'b' in 'abc'", abc, S("b"), "True"},
      {"'' in 'abc'", abc, S(""), "True"},
      {"'' in ''", S(""), S(""), "True"},
      {"'bd' in 'abc'", abc, S("bd"), "False"},
      {"1 in 'abc'", abc, I(1), "Type(\"a str is required\")"},
      {"1 in {1: 'x'}", d, I(1), "True"},
      {"True in {1: 'x'}", d, B(true), "True"},
      {"'x' in {1: 'x'}", d, S("x"), "False"},
      {"1.0 in [1, 2]", L({I(1), I(2)}), F(1.0), "True"},
      {"3 in (1, 2)", T({I(1), I(2)}), I(3), "False"},
      {"2 in {1, 2}", Set({I(1), I(2)}), I(2), "True"},
      {"nan in [nan]", L({NaN()}), NaN(), "False"},
      {"[1] in [[1]]", L({L({I(1)})}), L({I(1)}), "True"},
      {"1 in 5", I(5), I(1), "Type(\"object is not iterable\")"},
      {"1 in None", None(), I(1), "Type(\"object is not iterable\")"},
  };
  for (const Case& c : cases) EXPECT_EQ(show(py_in(c.container, c.item)), c.want) << c.what;
}

TEST(Compare, SetSubset) {
  EXPECT_TRUE(set_is_subset(Set({}), Set({})));
  // Members are matched across number kinds, 1.0 finding 1. The next check uses two sets of the
  // same size, so a test of sizes alone could not give its answer.
  EXPECT_TRUE(set_is_subset(Set({I(1)}), Set({F(1.0), I(2)})));
  EXPECT_FALSE(set_is_subset(Set({I(1), I(3)}), Set({I(1), I(2)})));
  PyValue s = Set({I(1)});
  EXPECT_TRUE(set_is_subset(s, s));
}

// Random numbers against CPython: ==, < and <= with the runtime's divergences written into the
// oracle (an int or bool opposite a float, or inside a complex, is taken as a double; a NaN
// opposite a big int or a Fraction cannot be ordered).
TEST(CompareOracle, AgreesWithPython) {
  // The position in OPS is the operation number: 0 is ==, 1 is < and 2 is <=. The names array and
  // the choice of our own function further down follow the same numbering, so all three must
  // change together. In both eq and order, exact is tested before the float case, so that a big
  // int against a float is not rounded first.
  static const char* kOracle = R"PY(
def exact(a, b): return big(a) or big(b) or isinstance(a, Fraction) or isinstance(b, Fraction)
def isnan(v): return isinstance(v, float) and math.isnan(v)
def eq(a, b):
    if is_complex(a) or is_complex(b):
        try: return to_c(a) == to_c(b)
        except OverflowError: return False
    if exact(a, b): return a == b
    if isinstance(a, float) or isinstance(b, float): return float(a) == float(b)
    return a == b
def order(op):
    def f(a, b):
        if is_complex(a) or is_complex(b): raise TypeError
        if exact(a, b):
            if isnan(a) or isnan(b): raise Unsupported
            return op(a, b)
        if isinstance(a, float) or isinstance(b, float): return op(float(a), float(b))
        return op(a, b)
    return f
OPS = [eq, order(operator.lt), order(operator.le)]
)PY";
  // A fixed seed makes each run draw the same pairs, so a reported mismatch can be reproduced.
  std::mt19937_64 rng(7);
  std::vector<OracleCase> cases;
  for (int i = 0; i < 3000; ++i) {
    PyValue a = random_number(rng);
    // Equal operands are rare at random: make some pairs from one value seen as two kinds.
    PyValue b = (rng() % 4 == 0 && a.is(Kind::Float) && std::isfinite(a.as_float()) &&
                 std::fabs(a.as_float()) < 1e18)
                    ? PyValue::from_int(static_cast<int64_t>(a.as_float()))
                    : random_number(rng);
    cases.push_back({static_cast<int>(rng() % 3), a, b});
  }
  auto lines = run_oracle(cases, kOracle);
  ASSERT_TRUE(lines.has_value());
  // The answers are matched to the cases by index alone, so a different count must end the test
  // before the loop reads them.
  ASSERT_EQ(lines->size(), cases.size());
  const char* names[] = {"==", "<", "<="};
  int failures = 0;
  // Stops after 20 mismatches, so that one broken rule does not flood the output.
  for (size_t i = 0; i < cases.size() && failures < 20; ++i) {
    const OracleCase& c = cases[i];
    // py_eq returns a bare bool; it is wrapped as a successful result so that oracle_show can
    // print it in the same form as the other two.
    std::string ours = c.op == 0   ? oracle_show(PyResultOf<bool>(py_eq(c.a, c.b)))
                       : c.op == 1 ? oracle_show(py_lt(c.a, c.b))
                                   : oracle_show(py_le(c.a, c.b));
    if (ours != (*lines)[i]) {
      ++failures;
      ADD_FAILURE() << py_literal(c.a) << " " << names[c.op] << " " << py_literal(c.b)
                    << ": ours " << ours << ", python " << (*lines)[i];
    }
  }
}

// Containers that hold themselves cannot recurse without end: equality gives up as unequal and
// order as an error, and the depth count is restored for the comparisons after them.
TEST(Compare, SelfContainingContainersStop) {
  // Two separate lists of the same shape are needed: their first items are equal, so the
  // comparison goes on to the second items, which are the two lists again.
  PyValue a = py_list_new({PyValue::from_int(1)});
  a.list().items.push_back(a);
  PyValue b = py_list_new({PyValue::from_int(1)});
  b.list().items.push_back(b);
  EXPECT_FALSE(py_eq(a, b));
  auto o = py_compare(a, b);
  ASSERT_TRUE(o.is_err());
  EXPECT_EQ(o.error(), PyError::other("maximum recursion depth exceeded in comparison"));
  PyValue d = py_dict_new({});
  // A dict cannot hold itself while it is being made, so the pair is added to its storage
  // afterwards.
  d.dict().pairs.emplace_back(py_str_new("k"), d);
  EXPECT_FALSE(py_eq(d, d));
  // An ordinary pair of equal lists would come out unequal here if the depth used up above had not
  // been given back.
  EXPECT_TRUE(py_eq(py_list_new({PyValue::from_int(1)}), py_list_new({PyValue::from_int(1)})));
  // Each container holds a reference to itself, so the cycles are broken by hand to let them be
  // freed.
  a.list().items.pop_back();
  b.list().items.pop_back();
  d.dict().pairs.clear();
}

}  // namespace compare_test
