/*
 * Checks reads, writes and slices of runtime values against expected text, then against python3.
 * Each outcome goes through show(), so a success compares as its repr and a failure as "!" with
 * the error's debug text, plus the position for an Index error. The fixed tables pin the runtime's
 * own messages and positions, which the python3 comparison at the end can't see because it
 * compares failures only as failures. Reference counts and box addresses are read directly where
 * sharing or ownership is the point.
 */
#include "py/subscript.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rt_builders.h"
#include "rt_oracle.h"

namespace subscript_test {

using namespace qz;
using namespace qz::rtb;

namespace {

// Given for a float, str or None as a position, even for 1.0; a bool passes as 0 or 1.
const std::string kNotInt = "!Type(\"an integer is required\")";
const std::string kBeyond = "!Unsupported(\"an integer beyond 64 bits\")";
const std::string kNoAssign = "!Type(\"object does not support item assignment\")";

}  // namespace

// An Index error carries the position after the length has been added to a negative one: 'abc'[-4]
// reports -4 + 3 = -1, and -2**63 on two items reports -9223372036854775806.
TEST(Subscript, Sequences) {
  PyValue hello = S("h\xc3\xa9llo");
  PyValue abc = S("abc");
  PyValue l12 = L({I(1), I(2)});
  struct Case { const char* what; std::string got; std::string want; };
  // The rows hold finished strings, so every call has run before the first comparison.
  for (const Case& c : std::vector<Case>{
           {"'héllo'[1]", show(py_getitem(hello, I(1))), "'\xc3\xa9'"},
           {"'héllo'[-4]", show(py_getitem(hello, I(-4))), "'\xc3\xa9'"},
           {"'abc'[-1]", show(py_getitem(abc, I(-1))), "'c'"},
           {"'abc'[3]", show(py_getitem(abc, I(3))), "!Index(3)"},
           {"'abc'[-4]", show(py_getitem(abc, I(-4))), "!Index(-1)"},
           {"''[0]", show(py_getitem(S(""), I(0))), "!Index(0)"},
           {"'abc'[True]", show(py_getitem(abc, B(true))), "'b'"},
           {"'abc'[1.0]", show(py_getitem(abc, F(1.0))), kNotInt},
           {"'abc'['a']", show(py_getitem(abc, S("a"))), kNotInt},
           {"'abc'[2**70]", show(py_getitem(abc, Pow2(70))), kBeyond},
           {"[1, 2][10**30]", show(py_getitem(l12, Big("1000000000000000000000000000000"))), kBeyond},
           {"[1, 2][None]", show(py_getitem(l12, N())), kNotInt},
           {"[1, 2][-2]", show(py_getitem(l12, I(-2))), "1"},
           {"[1, 2][-3]", show(py_getitem(l12, I(-3))), "!Index(-1)"},
           {"[1, 2][-5]", show(py_getitem(l12, I(-5))), "!Index(-3)"},
           {"[1, 2][7]", show(py_getitem(l12, I(7))), "!Index(7)"},
           {"[1, 2][-2**63]", show(py_getitem(l12, I(INT64_MIN))), "!Index(-9223372036854775806)"},
           {"(1, 2)[0]", show(py_getitem(T({I(1), I(2)}), I(0))), "1"},
           {"(1, 2)[2]", show(py_getitem(T({I(1), I(2)}), I(2))), "!Index(2)"},
           {"5[0]", show(py_getitem(I(5), I(0))), "!Type(\"object is not subscriptable\")"},
           {"None[0]", show(py_getitem(N(), I(0))), "!Type(\"object is not subscriptable\")"},
           {"{1}[0]", show(py_getitem(St({I(1)}), I(0))), "!Type(\"object is not subscriptable\")"},
       })
    EXPECT_EQ(c.got, c.want) << c.what;
}

// Reading an item hands back the same box, so a change made through the result shows in the outer
// list.
TEST(Subscript, ItemsAreShared) {
  PyValue inner = L({I(1)});
  PyValue outer = L({inner});
  PyValue got = py_getitem(outer, I(0)).value();
  EXPECT_EQ(got.box(), inner.box());
}

// Keys match by equality across kinds: 1.0 and True both find the key 1. A Key error holds the
// repr of the missing key, which the debug text then quotes and escapes again.
TEST(Subscript, Dict) {
  PyValue d = D({{S("a"), I(1)}, {I(1), S("x")}});
  EXPECT_EQ(show(py_getitem(d, S("b"))), "!Key(\"'b'\")");
  EXPECT_EQ(show(py_getitem(d, S("a"))), "1");
  EXPECT_EQ(show(py_getitem(d, F(1.0))), "'x'");
  EXPECT_EQ(show(py_getitem(d, B(true))), "'x'");
  EXPECT_EQ(show(py_getitem(d, T({I(1)}))), "!Key(\"(1,)\")");
  EXPECT_EQ(show(py_getitem(D({}), S("it's"))), "!Key(\"\\\"it's\\\"\")");
  // Pairs with equal keys all stay; a lookup finds the first.
  PyValue dup = D({{S("a"), I(1)}, {S("a"), I(2)}});
  EXPECT_EQ(show(py_getitem(dup, S("a"))), "1");
}

TEST(Subscript, SetItem) {
  EXPECT_EQ(show(py_setitem(T({I(1), I(2)}), I(0), I(5))), kNoAssign);
  EXPECT_EQ(show(py_setitem(S("ab"), I(0), S("c"))), kNoAssign);
  EXPECT_EQ(show(py_setitem(St({I(1)}), I(0), I(5))), kNoAssign);
  EXPECT_EQ(show(py_setitem(N(), I(0), I(5))), kNoAssign);

  PyValue d = D({{I(1), S("x")}});
  EXPECT_EQ(show(py_setitem(d, F(1.0), S("y"))), "ok");
  EXPECT_EQ(py_repr(d), "{1: 'y'}");  // the key object 1 stays
  EXPECT_EQ(show(py_setitem(d, S("new"), I(0))), "ok");
  EXPECT_EQ(py_repr(d), "{1: 'y', 'new': 0}");

  PyValue x = L({I(1), I(2), I(3)});
  // Shares the list's box, so the write through x must show here too.
  PyValue alias = x;
  EXPECT_EQ(show(py_setitem(x, I(-1), I(9))), "ok");
  EXPECT_EQ(py_repr(alias), "[1, 2, 9]");
  // The four failing writes must leave the list as it was, which the last repr confirms.
  EXPECT_EQ(show(py_setitem(x, I(3), I(0))), "!Index(3)");
  EXPECT_EQ(show(py_setitem(x, I(-4), I(0))), "!Index(-1)");
  EXPECT_EQ(show(py_setitem(x, F(0.0), I(0))), kNotInt);
  EXPECT_EQ(show(py_setitem(x, Pow2(64), I(0))), kBeyond);
  EXPECT_EQ(py_repr(x), "[1, 2, 9]");
}

// The count shows who owns the value. A refused write must still release the reference moved into
// it, bringing the count back to 1; a successful one leaves one reference in the list beside v,
// making 2.
TEST(Subscript, SetItemConsumesTheValue) {
  PyValue v = L({});
  EXPECT_EQ(v.box()->refs, 1u);
  PyValue held = v;
  EXPECT_TRUE(py_setitem(T({}), I(0), std::move(held)).is_err());
  EXPECT_EQ(v.box()->refs, 1u);
  PyValue target = L({I(0)});
  ASSERT_TRUE(py_setitem(target, I(0), v).is_ok());
  EXPECT_EQ(v.box()->refs, 2u);
}

// Negative bounds get the length added, then both are clamped to the ends. With four items,
// INT64_MIN to -1 becomes 0 to 3, while -100 to -90 becomes 0 to 0 and is empty.
TEST(Subscript, Slices) {
  PyValue l = L({I(1), I(2), I(3), I(4)});
  EXPECT_EQ(show(py_slice(l, 1, 3)), "[2, 3]");
  EXPECT_EQ(show(py_slice(l, -2, INT64_MAX)), "[3, 4]");
  EXPECT_EQ(show(py_slice(l, 3, 1)), "[]");
  EXPECT_EQ(show(py_slice(l, INT64_MIN, -1)), "[1, 2, 3]");
  EXPECT_EQ(show(py_slice(l, -100, -90)), "[]");
  // Bounds count characters, not bytes: é takes two bytes but one position.
  EXPECT_EQ(show(py_slice(S("h\xc3\xa9llo"), 1, 3)), "'\xc3\xa9l'");
  EXPECT_EQ(show(py_slice(S("h\xc3\xa9llo"), -1, 100)), "'o'");
  EXPECT_EQ(show(py_slice(S("abc"), 2, 2)), "''");
  EXPECT_EQ(show(py_slice(T({I(1), I(2), I(3)}), 0, 2)), "(1, 2)");
  EXPECT_EQ(show(py_slice(T({I(1)}), 0, 1)), "(1,)");
  // A dict or set slices into a list of its keys or items, though Python refuses both, so these
  // stay out of the python3 comparison.
  EXPECT_EQ(show(py_slice(D({{S("a"), I(1)}, {S("b"), I(2)}, {S("c"), I(3)}}), 1, 3)), "['b', 'c']");
  EXPECT_EQ(show(py_slice(St({I(5), I(6)}), 0, 1)), "[5]");
  EXPECT_EQ(show(py_slice(I(5), 0, 1)), "!Type(\"object is not iterable\")");
  // A slice is a new list, not the old one.
  PyValue whole = py_slice(l, 0, 4).value();
  EXPECT_NE(whole.box(), l.box());
}

TEST(Subscript, AgreeWithPython) {
  // The literal is split because a hex escape takes every hex digit after it, and b, d and f would
  // be swallowed. The six characters take one to four bytes each.
  PyValue text = S("\xc3\xa4" "b\xe2\x82\xac" "d\xf0\x9f\x98\x80" "f");  // äb€d😀f
  std::vector<OracleCase> cases;
  // Valid positions are -6 to 5, so two on either side must fail in both. The lambdas capture by
  // copy because they run only after the loops have ended.
  for (int64_t i = -8; i <= 7; ++i)
    cases.push_back({"'äb€d😀f'[" + std::to_string(i) + "]", [=] { return py_getitem(text, I(i)); }});
  // The pairs include bounds past both ends and starts beyond their stops.
  for (int64_t a : {-9, -3, -1, 0, 2, 6, 9})
    for (int64_t b : {-9, -2, 0, 1, 4, 6, 10})
      cases.push_back({"'äb€d😀f'[" + std::to_string(a) + ":" + std::to_string(b) + "]",
                       [=] { return py_slice(text, a, b); }});
  expect_agrees_with_python(cases, "# -*- coding: utf-8 -*-");
}

}  // namespace subscript_test
