/*
 * Exercises call_method on strings, lists, tuples, dicts, sets and regular-expression objects,
 * together with the argument helpers and hooks behind it. In most tests call() runs a method and
 * renders its value or error as text, and check() compares a table of such texts. Rows that share
 * a receiver depend on each other, since a call that changes the receiver sets up the rows after
 * it. Where the runtime follows Python, a separate group of tests runs equivalent expressions
 * through the Python oracle; the fixed tables also record where it differs.
 */
#include "py/methods.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "py/builtins.h"
#include "py/compare.h"
#include "py/subscript.h"
#include "pyre/re.h"
#include "rt_builders.h"
#include "rt_oracle.h"

namespace methods_test {

using namespace qz;
using namespace qz::rtb;

namespace {

// The arguments are copied into a vector to give call_method contiguous storage that lives through
// the call. show() writes a string in quotes and an error with a leading "!", so the two cannot be
// mistaken for each other.
std::string call(const PyValue& recv, std::string_view name, std::initializer_list<PyValue> args = {}) {
  std::vector<PyValue> a(args);
  return show(call_method(recv, name, a));
}

const std::string kNeedStr = "!Type(\"a str is required\")";
const std::string kNeedInt = "!Type(\"an integer is required\")";
const std::string kBeyond = "!Unsupported(\"an integer beyond 64 bits\")";
const std::string kNotIterable = "!Type(\"object is not iterable\")";

// Both fields are finished text: the method has already run by the time a Case exists. Braced
// lists evaluate left to right, so the rows of a table take effect in the order written.
struct Case {
  std::string got;
  std::string want;
};

// Comparison starts after the whole table has been built, so a failing row does not stop later
// calls. The number in the message is the row's position, counted from 0.
void check(const std::vector<Case>& cases) {
  for (size_t i = 0; i < cases.size(); ++i)
    EXPECT_EQ(cases[i].got, cases[i].want) << "case " << i;
}

// A stand-in payload for a kind whose module supplies its methods.
struct FakeBox : Box {};

}  // namespace

// ---- dispatch -------------------------------------------------------------------------------

TEST(Methods, UnknownNames) {
  // The error text depends on the receiver: "str.NAME" for strings, "method set.NAME" for sets,
  // and "method .NAME" for the other kinds here. Names are case-sensitive, and real Python methods
  // such as replace or sort are refused in the same way as invented ones.
  check({
      {call(S("a"), "Upper"), "!Unsupported(\"str.Upper\")"},
      {call(S("a"), "replace", {S("a"), S("b")}), "!Unsupported(\"str.replace\")"},
      {call(S("a"), "startswith", {S("a")}), "!Unsupported(\"str.startswith\")"},
      {call(L({}), "sort"), "!Unsupported(\"method .sort\")"},
      {call(L({}), "reverse"), "!Unsupported(\"method .reverse\")"},
      {call(T({}), "append", {I(1)}), "!Unsupported(\"method .append\")"},
      {call(D({}), "setdefault", {I(1)}), "!Unsupported(\"method .setdefault\")"},
      {call(St({}), "frobnicate"), "!Unsupported(\"method set.frobnicate\")"},
      {call(St({}), "frobnicate", {L({})}), "!Unsupported(\"method set.frobnicate\")"},
      // Set methods iterate their arguments before the name is looked at further.
      {call(St({}), "frobnicate", {I(5)}), kNotIterable},
      {call(I(1), "bit_length"), "!Unsupported(\"method .bit_length\")"},
      {call(N(), "get"), "!Unsupported(\"method .get\")"},
      {call(F(1.5), "is_integer"), "!Unsupported(\"method .is_integer\")"},
      {call(B(true), "x"), "!Unsupported(\"method .x\")"},
      {call(C(1, 2), "conjugate"), "!Unsupported(\"method .conjugate\")"},
      {call(Frac(1, 2), "limit_denominator"), "!Unsupported(\"method .limit_denominator\")"},
      {call(py_function_new([](std::span<const PyValue>) -> PyResult { return I(0); }), "x"),
       "!Unsupported(\"method .x\")"},
  });
}

TEST(Methods, SymbolicKindsGoThroughTheirHooks) {
  PyValue expr = PyValue::from_box(Kind::Expr, new FakeBox);
  PyValue poly = PyValue::from_box(Kind::Poly, new FakeBox);
  // set_method_hook returns the hook that was installed before, which is kept so that the end of
  // the test can put it back. Passing nullptr leaves the kind without methods, whatever was
  // registered earlier.
  MethodHook saved_expr = set_method_hook(Kind::Expr, nullptr);
  MethodHook saved_poly = set_method_hook(Kind::Poly, nullptr);
  EXPECT_EQ(call(expr, "expand"), "!Unsupported(\"expression method .expand\")");
  EXPECT_EQ(call(poly, "degree"), "!Unsupported(\"polynomial method .degree\")");
  // This hook echoes the method name and the argument count, so the text 'subs/2' proves that both
  // reach it unchanged.
  set_method_hook(Kind::Expr, [](const PyValue&, std::string_view name,
                                 std::span<const PyValue> args) -> PyResult {
    return py_str_new(std::string(name) + "/" + std::to_string(args.size()));
  });
  EXPECT_EQ(call(expr, "subs", {I(1), I(2)}), "'subs/2'");
  // Installing a hook for one kind must leave the other alone: Poly still has none.
  EXPECT_EQ(call(poly, "degree"), "!Unsupported(\"polynomial method .degree\")");
  // The checks above are non-fatal, so a failed one still lets these lines restore the hooks for
  // whatever runs later in the process.
  set_method_hook(Kind::Expr, saved_expr);
  set_method_hook(Kind::Poly, saved_poly);
}

TEST(Methods, ArgumentConventions) {
  // Positions count from 1. method_str_arg takes the number of arguments to consider and then the
  // position: with a count of 1, position 2 is missing even though the vector holds it, and with a
  // count of 9, position 4 is missing because the vector has three entries. A present argument of
  // the wrong type gives the str error instead.
  std::vector<PyValue> args{I(1), S("x"), N()};
  EXPECT_EQ(show(method_arg(args, 1, "get")), "1");
  EXPECT_EQ(show(method_arg(args, 4, "get")), "!Type(\"get() missing an argument\")");
  EXPECT_EQ(method_str_arg(args, 3, 2).value(), "x");
  EXPECT_EQ(show(PyResult(method_str_arg(args, 1, 2).error())), "!Type(\"missing argument\")");
  EXPECT_EQ(show(PyResult(method_str_arg(args, 3, 1).error())), kNeedStr);
  EXPECT_EQ(show(PyResult(method_str_arg(args, 3, 3).error())), kNeedStr);  // None is no str
  EXPECT_EQ(show(PyResult(method_str_arg(args, 9, 4).error())), "!Type(\"missing argument\")");
}

// ---- str ------------------------------------------------------------------------------------

TEST(StrMethods, FindIndexCount) {
  // An empty needle matches at every position up to and including the end: start 3 in "abc" finds
  // it, start 4 does not. Its count is length - start + 1, so 4 from the beginning and 3 from
  // position 1.
  PyValue abc = S("abc");
  // A negative start counts from the end and is clamped at 0, so -10 searches the whole text and
  // -1 looks at the last character only. None means the beginning, and True counts as 1. Matches
  // do not overlap: "aaaa" holds "aa" twice. In "héllo l" the first "l" is at 2 and the last at 6;
  // byte offsets would be 3 and 7.
  check({
      {call(abc, "find", {S(""), I(3)}), "3"},
      {call(abc, "find", {S(""), I(4)}), "-1"},
      {call(abc, "index", {S(""), I(4)}), "!Value(\"substring not found\")"},
      {call(abc, "count", {S(""), I(4)}), "0"},
      {call(abc, "count", {S("")}), "4"},
      {call(abc, "count", {S(""), I(1)}), "3"},
      {call(S("aaa"), "count", {S("aa")}), "1"},
      {call(S("aaaa"), "count", {S("aa")}), "2"},
      {call(abc, "find", {S("a"), I(-10)}), "0"},
      {call(abc, "find", {S("c"), I(-1)}), "2"},
      {call(abc, "find", {S("a"), I(-1)}), "-1"},
      {call(abc, "find", {S("b"), N()}), "1"},
      {call(abc, "find", {S("b"), B(true)}), "1"},
      {call(abc, "find", {S("b"), I(0), I(1)}), "1"},  // there is no end argument
      {call(abc, "find", {S("b"), F(1.0)}), kNeedInt},
      {call(abc, "find", {S("b"), Pow2(64)}), kBeyond},
      {call(abc, "find", {I(1)}), kNeedStr},
      {call(abc, "find", {N()}), kNeedStr},
      {call(abc, "find"), "!Type(\"missing argument\")"},
      {call(abc, "index", {S("z")}), "!Value(\"substring not found\")"},
      {call(abc, "index", {S("c")}), "2"},
      // Positions are code points: é is two bytes.
      {call(S("h\xc3\xa9llo l"), "find", {S("l")}), "2"},
      {call(S("h\xc3\xa9llo l"), "find", {S("l"), I(4)}), "6"},
      {call(S("h\xc3\xa9llo l"), "index", {S("\xc3\xa9")}), "1"},
      {call(S("\xc3\xa9\xc3\xa9\xc3\xa9"), "count", {S(""), I(1)}), "3"},
  });
}

TEST(StrMethods, Padding) {
  // Widths count characters, not bytes, so "é" padded to 3 gets two fill characters. zfill puts
  // the zeros behind a leading sign: "-42" at width 5 has a margin of 2 and becomes "-0042", and a
  // lone "-" at width 3 becomes "-00". A width below the length, negative ones included, returns
  // the text unchanged, but the fill is still type-checked.
  check({
      // A margin of 1: right when the width is even, left when it is odd.
      {call(S("abc"), "center", {I(4)}), "'abc '"},
      {call(S("ab"), "center", {I(3)}), "' ab'"},
      {call(S("ab"), "center", {I(6), S("*")}), "'**ab**'"},
      {call(S("a"), "center", {I(3), S("xy")}), "'xax'"},  // the fill's first character
      {call(S("a"), "center", {I(3), S("")}), "' a '"},    // an empty fill pads with spaces
      {call(S("abc"), "center", {I(1), I(5)}), kNeedStr},  // checked even when no padding is due
      {call(S("abc"), "center", {I(1), N()}), kNeedStr},
      {call(S("abc"), "center", {F(5.0), I(5)}), kNeedInt},  // the width is converted first
      {call(S("abc"), "center"), "!Type(\"width\")"},
      {call(S("abc"), "ljust"), "!Type(\"width\")"},
      {call(S("abc"), "center", {I(-5)}), "'abc'"},
      {call(S("abc"), "center", {Pow2(65)}), kBeyond},
      {call(S("\xc3\xa9"), "ljust", {I(3), S("\xe2\x82\xac")}), "'\xc3\xa9\xe2\x82\xac\xe2\x82\xac'"},
      {call(S("ab"), "rjust", {I(4), S("0")}), "'00ab'"},
      {call(S("ab"), "rjust", {B(true)}), "'ab'"},
      {call(S("-42"), "zfill", {I(5)}), "'-0042'"},
      {call(S("+1"), "zfill", {I(3)}), "'+01'"},
      {call(S("42"), "zfill", {I(4)}), "'0042'"},
      {call(S("abc"), "zfill", {I(2)}), "'abc'"},
      {call(S("abc"), "zfill", {I(-1)}), "'abc'"},
      {call(S(""), "zfill", {I(2)}), "'00'"},
      {call(S("-"), "zfill", {I(3)}), "'-00'"},
      {call(S("1"), "zfill"), "!Type(\"zfill\")"},
      {call(S("1"), "zfill", {S("3")}), kNeedInt},
  });
}

TEST(StrMethods, SplitStripJoin) {
  // An explicit separator keeps empty pieces, while split() without arguments drops them. Some
  // results differ from Python: an empty separator cuts at every character boundary instead of
  // raising, and None is refused instead of meaning "no argument". The argument of strip is a set
  // of characters, so "yx" and "xy" act alike. Literals are divided after an escape such as "\xa0"
  // when the next letter is a hex digit, because the escape would otherwise swallow it.
  check({
      {call(S(",a,,b,"), "split", {S(",")}), "['', 'a', '', 'b', '']"},
      {call(S("a<>b<><>c"), "split", {S("<>")}), "['a', 'b', '', 'c']"},
      {call(S("a,b,c"), "split", {S(","), I(1)}), "['a', 'b', 'c']"},  // maxsplit ignored
      {call(S("ab"), "split", {S("")}), "['', 'a', 'b', '']"},
      {call(S(""), "split", {S("")}), "['', '']"},
      {call(S(""), "split", {S(",")}), "['']"},
      {call(S("  \t "), "split"), "[]"},
      {call(S(""), "split"), "[]"},
      {call(S(" a  b\n"), "split"), "['a', 'b']"},
      {call(S("a\xc2\xa0" "b\xe3\x80\x80" "c\xc2\x85" "d"), "split"), "['a', 'b', 'c', 'd']"},
      {call(S("a\x1c" "b"), "split"), "['a\\x1cb']"},  // U+001C is not white space here
      {call(S("a b"), "split", {N()}), kNeedStr},
      {call(S("\xc2\xa0" "x\xc2\xa0"), "strip"), "'x'"},
      {call(S("\x1c x \x1c"), "strip"), "'\\x1c x \\x1c'"},
      {call(S(" x "), "strip", {N()}), kNeedStr},
      {call(S(" x "), "lstrip"), "'x '"},
      {call(S(" x "), "rstrip"), "' x'"},
      {call(S("xyhixyx"), "strip", {S("yx")}), "'hi'"},
      {call(S("xyhixyx"), "lstrip", {S("yx")}), "'hixyx'"},
      {call(S("xyhixyx"), "rstrip", {S("yx")}), "'xyhi'"},
      {call(S(" x "), "strip", {S("")}), "' x '"},
      {call(S("\xc3\xa9" "a\xc3\xa9"), "strip", {S("\xc3\xa9")}), "'a'"},
      {call(S("aaa"), "strip", {S("a")}), "''"},
      {call(S(", "), "join", {L({S("a"), S("b"), S("c")})}), "'a, b, c'"},
      {call(S("-"), "join", {L({})}), "''"},
      {call(S("-"), "join", {S("abc")}), "'a-b-c'"},
      {call(S("-"), "join", {D({{S("k"), I(1)}, {S("j"), I(2)}})}), "'k-j'"},
      {call(S("-"), "join", {L({S("a"), I(1)})}), kNeedStr},
      {call(S("-"), "join", {I(5)}), kNotIterable},
      {call(S("-"), "join"), "!Type(\"join\")"},
  });
}

TEST(StrMethods, Case) {
  // One character may become several, so lengths can change: "ß" gives "SS". A capital sigma
  // lowers to the final form at the end of a word and to the ordinary form when it stands alone.
  // In title, a space starts a new word, but a tab, hyphen or apostrophe does not, and the rest of
  // the word is lowered: "o'neil-SMITH" becomes "O'neil-smith", where Python would write
  // "O'Neil-Smith".
  check({
      {call(S("stra\xc3\x9f" "e"), "upper"), "'STRASSE'"},
      {call(S("\xef\xac\x81"), "upper"), "'FI'"},  // ﬁ
      {call(S("\xce\x9f\xce\x94\xce\x9f\xce\xa3"), "lower"), "'\xce\xbf\xce\xb4\xce\xbf\xcf\x82'"},  // ΟΔΟΣ -> οδος
      {call(S("\xce\xa3"), "lower"), "'\xcf\x83'"},  // Σ alone: σ
      {call(S("\xc4\xb0"), "lower"), "'i\xcc\x87'"},  // İ -> i + combining dot
      {call(S("hello  world"), "title"), "'Hello  World'"},
      {call(S(" hi "), "title"), "' Hi '"},
      {call(S("they're o'neil-SMITH"), "title"), "\"They're O'neil-smith\""},
      {call(S("1st PLACE"), "title"), "'1st Place'"},
      {call(S("a\tb c"), "title"), "'A\\tb C'"},
      {call(S("\xc3\x9f" "x"), "title"), "'SSx'"},  // the full uppercase mapping, not titlecase
      {call(S("\xc7\x86" "emal"), "title"), "'\xc7\x84" "emal'"},  // ǆ -> Ǆ (uppercase)
      {call(S(""), "title"), "''"},
      {call(S(""), "upper"), "''"},
  });
}

TEST(StrMethods, ReceiverUnchanged) {
  PyValue s = S("abc");
  PyResult r = call_method(s, "upper", {});
  EXPECT_EQ(s.str(), "abc");
  // Boxes are compared by address: the result must live in its own box, since other values may
  // share the receiver's.
  EXPECT_NE(r.value().box(), s.box());
}

TEST(StrMethods, AgreeWithPython) {
  struct M { const char* recv; const char* name; std::vector<const char*> args; };
  // Texts as Python literals and as UTF-8; the methods where this runtime keeps Python's rules.
  std::vector<std::pair<std::string, std::string>> texts = {
      {"'Hello, World'", "Hello, World"},
      {"'  padded\\t\\n'", "  padded\t\n"},
      {"'ÄÖÜ äöü ß'", "\xc3\x84\xc3\x96\xc3\x9c \xc3\xa4\xc3\xb6\xc3\xbc \xc3\x9f"},
      {"'ΑΣ ΣΑΣ Σ'", "\xce\x91\xce\xa3 \xce\xa3\xce\x91\xce\xa3 \xce\xa3"},
      {"'ǅ ǈ ǋ ǲ'", "\xc7\x85 \xc7\x88 \xc7\x8b \xc7\xb2"},
      {"'ŉ ǰ ΐ ﬀ'", "\xc5\x89 \xc7\xb0 \xce\x90 \xef\xac\x80"},
      {"'Ꭰꭰ Ⓐⓐ'", "\xe1\x8e\xa0\xea\xad\xb0 \xe2\x92\xb6\xe2\x93\x90"},
      {"'-12'", "-12"},
      {"'a,b,,c'", "a,b,,c"},
      {"'€uro €'", "\xe2\x82\xac" "uro \xe2\x82\xac"},
      {"''", ""},
  };
  std::vector<OracleCase> cases;
  for (const auto& row : texts) {
    const auto& lit = row.first;
    PyValue v = S(row.second);
    // Adds one case for the current text: the Python expression as source, and the same call as a
    // closure. The two argument lists are written separately, so an edit to one needs the same
    // edit to the other.
    auto add = [&](std::string pyargs, std::string name, std::vector<PyValue> args) {
      // The closure copies the receiver, name and arguments because it runs later, inside
      // expect_agrees_with_python, when this loop's variables are gone.
      cases.push_back({lit + "." + name + "(" + pyargs + ")",
                       [v, name, args] { return call_method(v, name, args); }});
    };
    add("", "upper", {});
    add("", "lower", {});
    add("", "strip", {});
    add("", "lstrip", {});
    add("", "rstrip", {});
    add("', '", "strip", {S(", ")});
    add("", "split", {});
    add("','", "split", {S(",")});
    add("'€'", "split", {S("\xe2\x82\xac")});
    // From here the calls take positions or widths, which have to count code points for the
    // accented, Greek and euro texts to agree with Python. The start values 4, 2 and -3 can lie
    // outside a short text such as the empty one, which tests the clamping as well.
    add("'l'", "find", {S("l")});
    add("'l', 4", "find", {S("l"), I(4)});
    add("'', 2", "find", {S(""), I(2)});
    add("'Σ', -3", "find", {S("\xce\xa3"), I(-3)});
    add("'€', 1", "index", {S("\xe2\x82\xac"), I(1)});
    add("'l'", "count", {S("l")});
    add("''", "count", {S("")});
    add("'Σ', 1", "count", {S("\xce\xa3"), I(1)});
    add("9", "center", {I(9)});
    add("10, '·'", "center", {I(10), S("\xc2\xb7")});
    add("11, '*'", "ljust", {I(11), S("*")});
    add("12", "rjust", {I(12)});
    add("6", "zfill", {I(6)});
    add("'ab'", "join", {S("ab")});
  }
  // join has the list as its argument and the separator as its receiver, so this case does not fit
  // the loop, where the text is the receiver and the argument is a plain string. The empty last
  // item must still get a separator: 'x-ÿ-'.
  cases.push_back({"'-'.join(['x', 'ÿ', ''])", [] {
                     std::vector<PyValue> a{L({S("x"), S("\xc3\xbf"), S("")})};
                     return call_method(S("-"), "join", a);
                   }});
  expect_agrees_with_python(cases);
}

// ---- list and tuple -------------------------------------------------------------------------

TEST(ListMethods, AppendExtendInsert) {
  PyValue x = L({I(1), I(2)});
  // Copying a PyValue shares the list, so a change made through x has to show up through alias.
  PyValue alias = x;
  // Insert positions are clamped to the ends. After the clear, extend gives ['a', 'b']; inserting
  // 0 at -100 puts it first, and 9 at 100 puts it last; 'm' at -1 goes before the 9, and 'n' at 1
  // goes after the 0, which gives [0, 'n', 'a', 'b', 'm', 9]. The refused calls that follow must
  // leave the list as it is. In the self-extension, the length has to be fixed before copying, or
  // the loop would chase its own additions.
  check({
      {call(x, "append", {I(3)}), "None"},
      {py_repr(alias), "[1, 2, 3]"},
      {call(x, "append"), "!Type(\"append() missing an argument\")"},
      {call(x, "extend", {x}), "None"},  // extending a list with itself appends it once
      {py_repr(x), "[1, 2, 3, 1, 2, 3]"},
      {call(x, "extend", {I(5)}), kNotIterable},
      {call(x, "extend"), "!Type(\"extend() missing an argument\")"},
      {py_repr(x), "[1, 2, 3, 1, 2, 3]"},
      {call(x, "clear"), "None"},
      {call(x, "extend", {S("ab")}), "None"},
      {call(x, "insert", {I(-100), I(0)}), "None"},
      {call(x, "insert", {I(100), I(9)}), "None"},
      {call(x, "insert", {I(-1), S("m")}), "None"},
      {call(x, "insert", {I(1), S("n")}), "None"},
      {py_repr(x), "[0, 'n', 'a', 'b', 'm', 9]"},
      {call(x, "insert", {S("a"), I(1)}), kNeedInt},
      {call(x, "insert", {I(0)}), "!Type(\"insert() missing an argument\")"},
      {call(x, "insert"), "!Type(\"insert() missing an argument\")"},
      {call(x, "insert", {Pow2(64), I(1)}), kBeyond},
      {py_repr(x), "[0, 'n', 'a', 'b', 'm', 9]"},
  });
}

TEST(ListMethods, PopRemoveIndexCount) {
  PyValue x = L({I(1), I(2), I(3)});
  // A negative index gets the length added before the range check, and the error carries the
  // adjusted number: -4 on three elements is reported as -1, while 3 is reported as 3.
  check({
      {call(L({}), "pop", {S("x")}), "!Index(-1)"},  // empty: refused before the argument is read
      {call(L({}), "pop"), "!Index(-1)"},
      {call(x, "pop", {I(3)}), "!Index(3)"},
      {call(x, "pop", {I(-4)}), "!Index(-1)"},
      {call(x, "pop", {F(0.0)}), kNeedInt},
      {call(x, "pop", {I(-1)}), "3"},
      {call(x, "pop", {I(0)}), "1"},
      {py_repr(x), "[2]"},
      {call(x, "pop"), "2"},
      {py_repr(x), "[]"},
  });
  PyValue y = L({I(1), F(1.0), I(2)});
  // Search uses Python equality, so 1, 1.0 and True all match each other. remove(1.0) therefore
  // takes the first equal element, the integer 1, and leaves [1.0, 2].
  check({
      {call(y, "count", {I(1)}), "2"},
      {call(y, "count", {S("1")}), "0"},
      {call(y, "index", {F(2.0)}), "2"},
      {call(y, "index", {B(true)}), "0"},
      {call(y, "index", {S("x")}), "!Value(\"'x' is not in list\")"},
      {call(y, "index"), "!Type(\"index() missing an argument\")"},
      {call(y, "count"), "!Type(\"count() missing an argument\")"},
      {call(y, "remove", {F(1.0)}), "None"},
      {py_repr(y), "[1.0, 2]"},
      {call(y, "remove", {I(7)}), "!Value(\"list.remove(x): x not in list\")"},
      {call(y, "remove"), "!Type(\"remove() missing an argument\")"},
      {py_repr(y), "[1.0, 2]"},
  });
  PyValue t = T({I(1), I(2), I(1)});
  // Tuples share the list wording of the error. The missing value is embedded as its repr, so a
  // one-element tuple keeps its comma, and a text with an apostrophe is put in double quotes.
  check({
      {call(t, "index", {I(2)}), "1"},
      {call(t, "count", {I(1)}), "2"},
      {call(t, "index", {T({I(1)})}), "!Value(\"(1,) is not in list\")"},
      {call(t, "index", {S("it's")}), "!Value(\"\\\"it's\\\" is not in list\")"},
  });
}

TEST(ListMethods, CopyClearAndSetLikeUse) {
  PyValue x = L({I(1), I(2)});
  // The copy needs a box of its own: the append to it below must not reach x.
  PyValue c = call_method(x, "copy", {}).value();
  EXPECT_NE(c.box(), x.box());
  std::vector<PyValue> a{I(3)};
  ASSERT_TRUE(call_method(c, "append", a).is_ok());
  EXPECT_EQ(py_repr(x), "[1, 2]");
  // On a list, add and update behave like those of a set: an element is appended only if no equal
  // one is present. Adding 1.0 to [1, 2] changes nothing, and updating [1, 2, 3] with [4, 4, 2.0,
  // 5] appends 4 once and then 5. Python's lists have neither method.
  check({
      {call(x, "add", {F(1.0)}), "None"},
      {py_repr(x), "[1, 2]"},
      {call(x, "add", {I(3)}), "None"},
      {call(x, "update", {L({I(4), I(4), F(2.0), I(5)})}), "None"},
      {py_repr(x), "[1, 2, 3, 4, 5]"},
      {call(x, "update", {x}), "None"},
      {py_repr(x), "[1, 2, 3, 4, 5]"},
      {call(x, "update", {I(1)}), kNotIterable},
      {call(x, "add"), "!Type(\"add() missing an argument\")"},
      {call(x, "clear"), "None"},
      {py_repr(x), "[]"},
  });
}

// ---- dict -----------------------------------------------------------------------------------

TEST(DictMethods, GetPop) {
  PyValue d = D({{S("a"), I(1)}, {I(2), S("b")}});
  // Keys match by equality, so 2.0 finds the entry stored under 2. pop with a default returns it
  // and leaves the dict alone; without one, a missing key is an error holding the key's repr. A
  // list as key counts as merely missing here, where Python raises a TypeError.
  check({
      {call(d, "get", {S("a")}), "1"},
      {call(d, "get", {F(2.0)}), "'b'"},
      {call(d, "get", {S("z")}), "None"},
      {call(d, "get", {S("z"), I(0)}), "0"},
      {call(d, "get"), "!Type(\"get() missing an argument\")"},
      {call(d, "pop", {S("z"), I(0)}), "0"},
      {py_repr(d), "{'a': 1, 2: 'b'}"},
      {call(d, "pop", {S("z")}), "!Key(\"'z'\")"},
      {call(d, "pop", {L({})}), "!Key(\"[]\")"},
      {call(d, "pop"), "!Type(\"pop() missing an argument\")"},
      {call(d, "pop", {S("a")}), "1"},
      {py_repr(d), "{2: 'b'}"},
  });
}

TEST(DictMethods, ViewsCopyClear) {
  PyValue d = D({{S("a"), I(1)}, {S("b"), I(2)}});
  // keys, values and items return plain lists in insertion order, not live views as in Python.
  check({
      {call(d, "keys"), "['a', 'b']"},
      {call(d, "values"), "[1, 2]"},
      {call(d, "items"), "[('a', 1), ('b', 2)]"},
  });
  PyValue items = call_method(d, "items", {}).value();
  std::vector<PyValue> a{I(0)};
  // Changing the returned list must not reach the dict, which the next check confirms.
  ASSERT_TRUE(call_method(items, "append", a).is_ok());
  EXPECT_EQ(py_repr(d), "{'a': 1, 'b': 2}");
  PyValue c = call_method(d, "copy", {}).value();
  EXPECT_NE(c.box(), d.box());
  // The copy was taken before this clear and must keep its entries.
  EXPECT_EQ(call(d, "clear"), "None");
  EXPECT_EQ(py_repr(d), "{}");
  EXPECT_EQ(py_repr(c), "{'a': 1, 'b': 2}");
}

TEST(DictMethods, Update) {
  PyValue d = D({{I(1), S("a")}, {S("k"), I(0)}});
  // An equal key keeps its old spelling and place and takes the new value: updating {1: 'a', ...}
  // with 1.0: 'z' gives 1: 'z' in first position, while a new key goes to the end. Anything but a
  // dict is refused, even a list of pairs, which Python would accept. Updating a dict with itself
  // changes nothing.
  check({
      {call(d, "update", {L({T({I(1), I(2)})})}), "!Unsupported(\"dict.update with a non-dict\")"},
      {call(d, "update"), "!Type(\"update() missing an argument\")"},
      {call(d, "update", {D({{F(1.0), S("z")}, {S("new"), I(5)}})}), "None"},
      {py_repr(d), "{1: 'z', 'k': 0, 'new': 5}"},
      {call(d, "update", {d}), "None"},
      {py_repr(d), "{1: 'z', 'k': 0, 'new': 5}"},
  });
}

// A dict of many str keys searched again and again takes its hash table: every get, pop, in,
// subscript and store after inserts, removals and clears must give what a search in insertion
// order gives, with a key of another kind mixed in or not.
TEST(DictMethods, ManyStrKeysAgreeWithALinearSearch) {
  std::vector<std::string> reference;  // the keys in insertion order, values = their index
  std::vector<PyPair> pairs;
  // The starting state sets up the invariant for the whole test: the value stored under a key is
  // that key's position in reference.
  for (int i = 0; i < 40; ++i) {
    reference.push_back("k" + std::to_string(i));
    pairs.emplace_back(S(reference.back()), I(i));
  }
  PyValue d = py_dict_new(std::move(pairs));
  uint64_t seed = 12345;
  // A linear congruential generator with a fixed seed, so that a failing step can be repeated.
  // Multiplication wraps modulo 2**64, and the shift keeps the upper 31 bits, because the low bits
  // of such a generator repeat with short periods.
  auto next = [&seed] { return (seed = seed * 6364136223846793005ULL + 1442695040888963407ULL) >> 33; };
  for (int step = 0; step < 3000; ++step) {
    // Names come from 60 possibilities while the dict starts with 40, so both hits and misses
    // occur from the beginning.
    const std::string name = "k" + std::to_string(next() % 60);
    const auto at = std::find(reference.begin(), reference.end(), name);
    const bool present = at != reference.end();
    // The expected text is worked out before the switch, while the iterator and the positions are
    // still those from before the step.
    const std::string want = present ? std::to_string(at - reference.begin()) : "None";
    switch (next() % 8) {
      case 0: {  // a new key goes last; an old one keeps its place
        if (!present) reference.push_back(name);
        // push_back may have moved the vector's storage, so the earlier iterator cannot be used
        // here and the position is searched again. For an old key this stores the value it already
        // had.
        const auto pos = std::find(reference.begin(), reference.end(), name) - reference.begin();
        ASSERT_TRUE(py_setitem(d, S(name), I(pos)).is_ok());
        break;
      }
      case 1:
        ASSERT_EQ(call(d, "pop", {S(name), N()}), want) << step;
        if (present) {
          // Nothing has changed reference since the search in this step, so the iterator is still
          // valid. Erasing moves the later keys down by one, which breaks the invariant until the
          // loop below has stored the new positions.
          reference.erase(at);
          // positions shift: store each key's new position as its value
          for (size_t i = 0; i < reference.size(); ++i)
            ASSERT_TRUE(py_setitem(d, S(reference[i]), I(static_cast<int64_t>(i))).is_ok());
        }
        break;
      case 2: ASSERT_EQ(py_in(d, S(name)).value(), present) << step; break;
      case 3: ASSERT_EQ(show(py_getitem(d, S(name))), present ? want : "!Key(\"'" + name + "'\")") << step; break;
      case 4:
        // Reached in one step of eight and then taken about once in fifty, so 3000 steps clear the
        // dict some seven times. Inserts then refill it from empty.
        if (next() % 50 == 0) {
          ASSERT_EQ(call(d, "clear"), "None");
          reference.clear();
        }
        break;
      // The three remaining values of the switch lead here, which makes plain lookups the most
      // frequent operation.
      default: ASSERT_EQ(call(d, "get", {S(name)}), want) << step; break;
    }
  }
  // A key of another kind among strs: found by equality, never by the table.
  PyValue mixed = py_dict_new({});
  for (int i = 0; i < 30; ++i) ASSERT_TRUE(py_setitem(mixed, S("m" + std::to_string(i)), I(i)).is_ok());
  ASSERT_TRUE(py_setitem(mixed, I(7), S("seven")).is_ok());
  // The same three lookups are repeated because the dict may change its way of searching after
  // several of them, and the answers must stay the same. 7.0 equals the integer key 7, while the
  // text "7" does not.
  for (int round = 0; round < 4; ++round) {
    EXPECT_EQ(call(mixed, "get", {S("m29")}), "29");
    EXPECT_EQ(call(mixed, "get", {F(7.0)}), "'seven'");
    EXPECT_EQ(call(mixed, "get", {S("7")}), "None");
  }
}

// ---- set ------------------------------------------------------------------------------------

TEST(SetMethods, AddRemovePop) {
  PyValue s = St({I(1), I(2)});
  // The set keeps insertion order, and pop takes the oldest element: after 2 is discarded, {1, 3}
  // yields 1 and then 3. Between the two, the refused pop(5) must remove nothing. Adding 1.0 does
  // not replace the 1 that is already there. remove reports a missing element, and discard ignores
  // it.
  check({
      {call(s, "add", {F(1.0)}), "None"},
      {call(s, "add", {I(3)}), "None"},
      {py_repr(s), "{1, 2, 3}"},
      {call(s, "add"), "!Type(\"add() missing an argument\")"},
      {call(s, "remove", {I(9)}), "!Key(\"9\")"},
      {call(s, "remove", {S("x")}), "!Key(\"'x'\")"},
      {call(s, "discard", {I(9)}), "None"},
      {call(s, "discard"), "!Type(\"discard() missing an argument\")"},
      {call(s, "remove"), "!Type(\"remove() missing an argument\")"},
      {call(s, "discard", {F(2.0)}), "None"},
      {py_repr(s), "{1, 3}"},
      {call(s, "pop"), "1"},
      {call(s, "pop", {I(5)}), kNotIterable},  // arguments are iterated first, even for pop
      {call(s, "pop"), "3"},
      {call(s, "pop"), "!Key(\"'pop from an empty set'\")"},
      {call(St({}), "copy", {I(5)}), kNotIterable},
      {call(St({I(1)}), "clear", {N()}), kNotIterable},
  });
}

TEST(SetMethods, Algebra) {
  PyValue s = St({I(3), I(1), I(2)});
  // Results follow the receiver's order, with new elements after it: {3, 1, 2} united with [5, 1,
  // 4] and "a" adds 5, 4 and 'a'. An intersection keeps the receiver's own element, so 3 stays an
  // integer although the tuple holds 3.0. For symmetric_difference with [4, 1, 4], the 1 drops out
  // and 4 enters once. union, intersection and difference also work without arguments; the others
  // need one. The last row checks that the receiver was not changed.
  check({
      {call(s, "union", {L({I(5), I(1), I(4)}), S("a")}), "{3, 1, 2, 5, 4, 'a'}"},
      {call(s, "union"), "{3, 1, 2}"},
      {call(s, "intersection"), "{3, 1, 2}"},
      {call(s, "intersection", {L({I(2), I(3)}), T({F(3.0), I(9)})}), "{3}"},
      {call(s, "difference", {L({I(1)}), St({I(3)})}), "{2}"},
      {call(s, "difference"), "{3, 1, 2}"},
      {call(s, "symmetric_difference", {L({I(4), I(1), I(4)})}), "{3, 2, 4}"},
      {call(s, "symmetric_difference"), "!Type(\"symmetric_difference() missing an argument\")"},
      {call(s, "isdisjoint", {L({I(7)})}), "True"},
      {call(s, "isdisjoint", {L({F(2.0)})}), "False"},
      {call(s, "isdisjoint"), "!Type(\"isdisjoint() missing an argument\")"},
      {call(s, "issubset", {L({I(1), I(2), I(3), I(4)})}), "True"},
      {call(s, "issubset", {L({I(1), I(2)})}), "False"},
      {call(St({}), "issubset", {L({})}), "True"},
      {call(s, "issuperset", {L({I(1), F(2.0)})}), "True"},
      {call(s, "issuperset", {L({I(1), I(7)})}), "False"},
      {call(s, "issuperset", {L({})}), "True"},
      {call(s, "issubset", {L({I(1), I(2), I(3)}), I(5)}), kNotIterable},  // later arguments are iterated
      {call(s, "union", {L({}), I(5)}), kNotIterable},
      {py_repr(s), "{3, 1, 2}"},
  });
}

TEST(SetMethods, InPlace) {
  PyValue s = St({I(1), I(2), I(3)});
  PyValue alias = s;
  // alias shows that the set itself changes rather than being replaced. Removing 'a' and 2 leaves
  // {1, 3, 4}, and intersecting with [4, 3, 7] leaves {3, 4} in the receiver's order. Calls
  // without arguments change nothing. With the set as its own argument, the elements must be read
  // before any are removed: the difference has to end empty, and the intersection has to keep
  // both.
  check({
      {call(s, "update", {L({I(4), F(1.0)}), S("a")}), "None"},
      {py_repr(alias), "{1, 2, 3, 4, 'a'}"},
      {call(s, "update", {s}), "None"},
      {py_repr(s), "{1, 2, 3, 4, 'a'}"},
      {call(s, "update"), "None"},
      {call(s, "difference_update", {S("a"), L({I(2)})}), "None"},
      {py_repr(s), "{1, 3, 4}"},
      {call(s, "intersection_update", {L({I(4), I(3), I(7)})}), "None"},
      {py_repr(s), "{3, 4}"},
      {call(s, "intersection_update"), "None"},
      {call(s, "difference_update"), "None"},
      {py_repr(s), "{3, 4}"},
      {call(s, "intersection_update", {s}), "None"},
      {py_repr(s), "{3, 4}"},
      {call(s, "difference_update", {s}), "None"},
      {py_repr(s), "set()"},
  });
}

TEST(ContainerMethods, AgreeWithPython) {
  // Wraps a method that returns None so that the changed receiver becomes the result, as the
  // Python lambdas do with (x.insert(...), x)[1]. A failing call returns its error through TRY
  // instead.
  auto after = [](PyValue recv, std::string name, std::vector<PyValue> args) {
    // Captured by value because the closure outlives this call. The captured receiver is still the
    // same shared container, so running one closure twice would apply the change twice.
    return [=]() -> PyResult {
      TRY(call_method(recv, name, args));
      return recv;
    };
  };
  // Each case builds a receiver of its own, so the order of the cases does not matter. Several
  // arguments use a float equal to a stored integer, which checks that equality across number
  // types agrees with Python.
  std::vector<OracleCase> cases = {
      {"(lambda x: (x.insert(-10, 'a'), x)[1])([1, 2])", after(L({I(1), I(2)}), "insert", {I(-10), S("a")})},
      {"(lambda x: (x.insert(-1, 'a'), x)[1])([1, 2])", after(L({I(1), I(2)}), "insert", {I(-1), S("a")})},
      {"(lambda x: (x.insert(1, 'a'), x)[1])([1, 2])", after(L({I(1), I(2)}), "insert", {I(1), S("a")})},
      {"(lambda x: (x.extend('xy'), x)[1])([1])", after(L({I(1)}), "extend", {S("xy")})},
      {"(lambda x: (x.remove(2.0), x)[1])([1, 2, 2])", after(L({I(1), I(2), I(2)}), "remove", {F(2.0)})},
      {"[1, 2, 3].pop(-2)", [] { return call_method(L({I(1), I(2), I(3)}), "pop", std::vector<PyValue>{I(-2)}); }},
      {"(5, 6, 5).count(5.0)", [] { return call_method(T({I(5), I(6), I(5)}), "count", std::vector<PyValue>{F(5.0)}); }},
      {"[0, False, 0.0].index(False)", [] { return call_method(L({I(0), B(false), F(0.0)}), "index", std::vector<PyValue>{B(false)}); }},
      {"{'a': 1, 2: 3}.pop(2)", [] { return call_method(D({{S("a"), I(1)}, {I(2), I(3)}}), "pop", std::vector<PyValue>{I(2)}); }},
      {"list({'a': [1], 2: (3,)}.items())", [] { return call_method(D({{S("a"), L({I(1)})}, {I(2), T({I(3)})}}), "items", std::vector<PyValue>{}); }},
      {"(lambda d: (d.update({2.0: 'z', 'n': None}), d)[1])({2: 'b', 'a': 1})",
       after(D({{I(2), S("b")}, {S("a"), I(1)}}), "update", {D({{F(2.0), S("z")}, {S("n"), N()}})})},
      {"{1, 2}.issubset([2, 1, 0])", [] { return call_method(St({I(1), I(2)}), "issubset", std::vector<PyValue>{L({I(2), I(1), I(0)})}); }},
      {"{1, 2}.isdisjoint('ab')", [] { return call_method(St({I(1), I(2)}), "isdisjoint", std::vector<PyValue>{S("ab")}); }},
  };
  expect_agrees_with_python(cases);
}

// ---- re.Pattern and re.Match routing ----------------------------------------------------------

TEST(Methods, PatternRouting) {
  // Group 1 takes one word character and group 2 an optional digit, so a match without a digit
  // shows how an unset group is returned.
  PyResult compiled = re_compile("(\\w)(\\d)?", 0);
  ASSERT_TRUE(compiled.is_ok());
  PyValue p = compiled.value();
  // The integer after the text is a start position for match and search, and a limit for split.
  // match tries only the start position: "!a1" fails at 0 and gives the span (1, 3) from 1.
  // Splitting "1a2 b" once matches the "1" alone, because "a" is no digit, so the pieces are '',
  // the groups '1' and None, and the rest 'a2 b'. The text is type-checked before it is searched.
  check({
      {call(p, "fullmatch", {S("a")}), "!Unsupported(\"re.fullmatch\")"},
      {call(p, "findall", {S("a")}), "!Unsupported(\"re.findall\")"},
      {call(p, "match"), "!Type(\"match()\")"},
      {call(p, "search"), "!Type(\"search()\")"},
      {call(p, "split"), "!Type(\"split()\")"},
      {call(p, "sub", {S("x")}), "!Type(\"sub()\")"},
      {call(p, "match", {I(1)}), kNeedStr},
      {call(p, "split", {N()}), kNeedStr},
      {call(p, "sub", {S("x"), I(1)}), kNeedStr},
      {call(p, "match", {S("a1"), F(0.0)}), kNeedInt},
      {call(p, "search", {S("a1"), Pow2(64)}), kBeyond},
      {call(p, "split", {S("a1"), S("x")}), kNeedInt},
      {call(p, "match", {S("!a1")}), "None"},
      {call(p, "match", {S("!a1"), I(1)}), "<re.Match object; span=(1, 3), match='a1'>"},
      {call(p, "match", {S("!a1"), B(true)}), "<re.Match object; span=(1, 3), match='a1'>"},
      {call(p, "search", {S("!!b")}), "<re.Match object; span=(2, 3), match='b'>"},
      {call(p, "sub", {S("<\\1>"), S("a1 b")}), "'<a> <b>'"},
      {call(p, "split", {S("1a2 b"), I(1)}), "['', '1', None, 'a2 b']"},
  });
  PyValue m = call_method(p, "search", std::vector<PyValue>{S("!b")}).value();
  check({
      {call(m, "group", {I(1)}), "'b'"},
      {call(m, "groups"), "('b', None)"},
      {call(m, "span"), "(1, 2)"},
      {call(m, "lastgroup"), "!Unsupported(\"Match.lastgroup\")"},
  });
  // Subscripting a match reads groups as group() does: the unset group 2 is None, while 3 is past
  // the last group. That check compares just the start of the error, so the rest of its text may
  // change.
  EXPECT_EQ(show(py_getitem(m, I(1))), "'b'");
  EXPECT_EQ(show(py_getitem(m, I(2))), "None");
  EXPECT_EQ(show(py_getitem(m, I(3))).substr(0, 6), "!Index");
}

// A container that holds itself: the operations that need no equality or text of the container
// itself work on it and end. (The cycle is broken at the end so that the box is freed.)
TEST(ContainerMethods, SelfContaining) {
  PyValue x = L({I(1)});
  // From here x is [1, x]. Later steps look at lengths and boxes, because rendering x as text
  // would have to descend into itself.
  EXPECT_EQ(call(x, "append", {x}), "None");
  EXPECT_EQ(show(py_len(x)), "2");
  EXPECT_EQ(py_getitem(x, I(-1)).value().box(), x.box());
  EXPECT_EQ(call(x, "extend", {x}), "None");
  EXPECT_EQ(show(py_len(x)), "4");
  EXPECT_EQ(show(py_len(py_slice(x, 1, 3).value())), "2");
  // The self-extension made the list [1, x, 1, x], so the integer 1 occurs twice. Comparing 1 with
  // the inner list is settled by their kinds and does not walk into it.
  EXPECT_EQ(call(x, "count", {I(1)}), "2");
  // Uses call_method directly because call() would render the popped value, which is the list
  // itself.
  EXPECT_EQ(call_method(x, "pop", {}).value().box(), x.box());
  EXPECT_EQ(call(x, "clear"), "None");

  PyValue d = D({});
  ASSERT_TRUE(py_setitem(d, S("me"), d).is_ok());
  EXPECT_EQ(py_getitem(d, S("me")).value().box(), d.box());
  EXPECT_EQ(call(d, "update", {d}), "None");
  EXPECT_EQ(show(py_len(d)), "1");
  // Listing the keys is harmless for text output, since the self-reference sits in the value.
  EXPECT_EQ(call(d, "keys"), "['me']");
  EXPECT_EQ(call(d, "clear"), "None");

  PyValue s = St({});
  // The set is empty at this moment, so adding it to itself compares it with nothing.
  EXPECT_EQ(call(s, "add", {s}), "None");
  EXPECT_EQ(show(py_len(s)), "1");
  // This pop also breaks the cycle, which is why the set needs no clear at the end.
  EXPECT_EQ(call_method(s, "pop", {}).value().box(), s.box());
  EXPECT_EQ(show(py_len(s)), "0");
}

}  // namespace methods_test
