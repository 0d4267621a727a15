// Coercion of given inputs to their declared types, and the literals its messages quote.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

#include "coerce/coerce.h"
#include "coerce/literal.h"
#include "lib/excerpt.h"
#include "lib/unicode.h"
#include "engine_test_util.h"

using namespace qz;
using namespace qz::test;

namespace {

// Builds a bare declaration for one input. The symbol is the literal word "name", which is why the
// expected messages below begin with "name:". Limits, bounds and choices stay at their defaults
// until a test sets them, so a test that needs one must set it before calling coerce_input.
ProcedureInput input(std::string type) {
  ProcedureInput in;
  in.symbol = "name";
  in.kind = "number";
  in.type = std::move(type);
  return in;
}

// Folds the three outcomes of coerce_input into one string, so a single EXPECT_EQ can tell them
// apart: "<accepted>" for no refusal, "<no message>" for a refusal whose optional message is not
// set, and otherwise the message itself.
std::string refusal(const ProcedureInput& in, const InputValue& v) {
  Result<CoercedInput, CoerceRefusal> r = coerce_input(in, v);
  if (r.is_ok()) return "<accepted>";
  return r.error().message.value_or("<no message>");
}

// The counterpart of refusal() for inputs that should pass. ASSERT macros need a function
// returning void, so a refusal is recorded with ADD_FAILURE and an empty text is handed back; the
// test then goes on, and the "refused:" line is the failure to read first.
CoercedInput accepted(const ProcedureInput& in, const InputValue& v) {
  Result<CoercedInput, CoerceRefusal> r = coerce_input(in, v);
  if (r.is_err()) {
    ADD_FAILURE() << "refused: " << r.error().message.value_or("<no message>");
    return CoercedInput::text("");
  }
  return std::move(r).value();
}

// NaN is unequal even to itself, so the tests compare the text it is rendered to and not the
// value.
const double kNaN = std::numeric_limits<double>::quiet_NaN();

}  // namespace

TEST(EngineLiteral, RendersValuesAsPython) {
  EXPECT_EQ(input_plain_text(IT("abc")), "abc");
  EXPECT_EQ(input_literal(IT("abc")), "'abc'");
  // A text that contains a single quote is wrapped in double quotes, as Python's repr does, so
  // nothing inside needs escaping.
  EXPECT_EQ(input_literal(IT("it's")), "\"it's\"");
  EXPECT_EQ(input_literal(IF(2.0)), "2.0");
  EXPECT_EQ(input_plain_text(IF(2.0)), "2.0");
  EXPECT_EQ(input_literal(IF(kNaN)), "nan");
  EXPECT_EQ(input_literal(II(-3)), "-3");
  EXPECT_EQ(input_literal(IJ("[null, true, \"x\"]")), "[None, True, 'x']");
  EXPECT_EQ(input_literal(IJ("{\"a\": 1, \"b\": [2.5]}")), "{'a': 1, 'b': [2.5]}");
  // This number is past the 64-bit range (9223372036854775807 at most), so it is rendered as a
  // double and loses its last digits.
  EXPECT_EQ(json_to_literal(J("12345678901234567890")), "1.2345678901234567e+19");
  EXPECT_EQ(json_to_literal(J("7")), "7");
  EXPECT_EQ(json_to_literal(J("2.50")), "2.5");
  EXPECT_EQ(json_to_literal(J("1e3")), "1000.0");
  // Overflow renders as nan here, not inf. The coercion messages further down differ: they quote
  // 1e400 as it was written.
  EXPECT_EQ(json_to_literal(J("1e400")), "nan");
  // Written without a fraction or exponent, -0 is a whole number, so the sign is lost and the text
  // is "0".
  EXPECT_EQ(json_to_literal(J("-0")), "0");
  EXPECT_EQ(json_to_literal(J("[]")), "[]");
  EXPECT_EQ(json_to_literal(J("{}")), "{}");
  EXPECT_EQ(json_to_literal(J("[[1, {\"k\": null}]]")), "[[1, {'k': None}]]");
  EXPECT_EQ(input_literal(IJ("null")), "None");
  // Items of a row are rendered as literals, so texts get quotes and the whole number 4 does not.
  std::vector<InputValue> row = {IT("A"), IT("B"), II(4)};
  EXPECT_EQ(row_literal(row), "['A', 'B', 4]");
}

// The type must match exactly, including its case: "Vector" is refused although "vector" is
// accepted in later tests. "number" is the kind that input() sets, but it is not a type. The
// offending type is itself quoted as a literal, hence the double quotes around it's.
TEST(EngineCoerce, UnknownTypesAreRefusedByName) {
  EXPECT_EQ(refusal(input("number"), II(3)), "name: unknown input type 'number'");
  EXPECT_EQ(refusal(input(""), II(3)), "name: unknown input type ''");
  EXPECT_EQ(refusal(input("Vector"), II(3)), "name: unknown input type 'Vector'");
  EXPECT_EQ(refusal(input("it's"), II(3)), "name: unknown input type \"it's\"");
}

TEST(EngineCoerce, Text) {
  ProcedureInput in = input("text");
  in.max_length = 3;
  EXPECT_EQ(refusal(in, IT("abcd")), "name: allows at most 3 entries, got 4");
  EXPECT_EQ(refusal(in, IT("\u00E9t\u00E9s")), "name: allows at most 3 entries, got 4");
  EXPECT_EQ(accepted(in, IT("\u00E9t\u00E9")).as_text(), "\u00E9t\u00E9");
  in.min_length = 2;
  EXPECT_EQ(refusal(in, IT("a")), "name: needs at least 2 entries, got 1");
  // Other values are not turned into text: the whole number 5 is refused and not read as "5".
  EXPECT_EQ(refusal(input("text"), II(5)), "name: expected text, got 5");
  EXPECT_EQ(refusal(input("text"), IJ("null")), "name: expected text, got None");
  EXPECT_EQ(accepted(input("text"), IT("")).as_text(), "");
}

// Matching ignores case and surrounding white space, but the result is the spelling declared in
// choices: " high " gives "High". Code that reads the result can therefore compare it with the
// declared choices directly.
TEST(EngineCoerce, Choice) {
  ProcedureInput in = input("choice");
  in.choices = {"Low", "High"};
  EXPECT_EQ(accepted(in, IT(" high ")).as_text(), "High");
  EXPECT_EQ(accepted(in, IT("LOW")).as_text(), "Low");
  EXPECT_EQ(refusal(in, IT("medium")), "name: one of Low, High; got 'medium'");
  EXPECT_EQ(refusal(in, II(2)), "name: one of Low, High; got 2");
  // With lower-case choices "SPT" comes back as "spt", which shows that the result takes the
  // declared form and not a fixed capitalisation.
  in.choices = {"fcfs", "spt"};
  EXPECT_EQ(accepted(in, IT("SPT")).as_text(), "spt");
}

// True and false may come as JSON booleans, as the whole numbers 1 and 0, or as words in either
// case with white space around them. The float 1.0 is refused although the whole number 1 is
// accepted, so the kind of number matters here.
TEST(EngineCoerce, Boolean) {
  ProcedureInput in = input("boolean");
  for (const InputValue& v : {IT("Yes"), IT(" TRUE "), II(1), IJ("true"), IT("1")}) {
    EXPECT_TRUE(accepted(in, v).as_boolean());
  }
  for (const InputValue& v : {IT("0"), IT("No"), IT("false"), IJ("false"), II(0)}) {
    EXPECT_FALSE(accepted(in, v).as_boolean());
  }
  EXPECT_EQ(refusal(in, II(2)), "name: expected true or false, got 2");
  EXPECT_EQ(refusal(in, IJ("null")), "name: expected true or false, got None");
  EXPECT_EQ(refusal(in, IF(1.0)), "name: expected true or false, got 1.0");
  EXPECT_EQ(refusal(in, IT("maybe")), "name: expected true or false, got 'maybe'");
}

TEST(EngineCoerce, Integer) {
  ProcedureInput in = input("integer");
  // Text at both ends of the 64-bit range must come back exact, which a detour through a double
  // would spoil: 9223372036854775807 would round up to 9223372036854775808. A float is accepted up
  // to 9007199254740992.0 (2^53). Above that, doubles are 2 apart, so a float may stand for a
  // neighbouring whole number that was rounded; 9007199254740994.0 is refused below for that
  // reason.
  const std::pair<InputValue, int64_t> ok[] = {
      {IT("1,000"), 1000},         {IT("2k"), 2000},     {IT("+1000"), 1000},
      {IT("\u22121000"), -1000},   {IT("2.0"), 2},       {IF(2.0), 2},
      {IT("1e3"), 1000},           {II(-7), -7},         {IJ("42"), 42},
      {IF(9007199254740992.0), 9007199254740992},        {IT(" 12 "), 12},
      {IT("9223372036854775807"), INT64_MAX},            {IT("-9223372036854775808"), INT64_MIN},
  };
  // The trace names the input because a failure inside accepted() is reported at the helper's own
  // line, which is the same for the whole table.
  for (const auto& [v, want] : ok) {
    SCOPED_TRACE(input_literal(v));
    EXPECT_EQ(accepted(in, v).as_integer(), want);
  }
  // The wording depends on what went wrong. A readable number with a fraction, such as 2.5, was
  // not "written exactly"; text that is no number, such as 'abc' or the misplaced comma in '5,0',
  // is "not a whole number"; JSON booleans are named apart. Numbers outside the doubles' range are
  // quoted as written, since 1e400 would otherwise become infinity and 1e-400 would become 0.
  const std::pair<InputValue, std::string> bad[] = {
      {IT("2.5"), "name: expected a whole number written exactly, got '2.5'"},
      // Whole numbers written exactly past 64 bits are named as what they are, with the range.
      {IT("99999999999999999999"),
       "name: '99999999999999999999' is past the whole numbers this program counts with (from "
       "-9223372036854775808 to 9223372036854775807)"},
      {IT("9223372036854775808"),
       "name: '9223372036854775808' is past the whole numbers this program counts with (from "
       "-9223372036854775808 to 9223372036854775807)"},
      {IF(9007199254740994.0), "name: expected a whole number written exactly, got 9007199254740994.0"},
      {IF(2.5), "name: expected a whole number written exactly, got 2.5"},
      {IJ("true"), "name: expected a whole number, got True"},
      {IJ("false"), "name: expected a whole number, got False"},
      {IT("abc"), "name: 'abc' is not a whole number"},
      {IT("1 00"), "name: '1 00' is not a whole number"},
      {IT("1_000"), "name: '1_000' is not a whole number"},
      {IT("5,0"), "name: '5,0' is not a whole number"},
      {IT("1,,0"), "name: '1,,0' is not a whole number"},
      {IT(",1,0,"), "name: ',1,0,' is not a whole number"},
      {IT("inf"), "name: 'inf' is not a whole number"},
      {IF(kNaN), "name: nan is not a finite number"},
      {IJ("null"), "name: None is not a whole number"},
      {IJ("[1]"), "name: [1] is not a whole number"},
      {IJ("1e400"), "name: 1e400 is beyond the largest number this program computes with (about 1.8e308)"},
      {IJ("-1e400"), "name: -1e400 is beyond the largest number this program computes with (about 1.8e308)"},
      {IJ("1e-400"), "name: 1e-400 is nearer 0 than the smallest number this program computes with (5e-324)"},
      {IT("2.5e-400"), "name: 2.5e-400 is nearer 0 than the smallest number this program computes with (5e-324)"},
  };
  for (const auto& [v, want] : bad) EXPECT_EQ(refusal(in, v), want);
}

// A bound holds a number to compare with and a text to quote, which is why the maximum appears as
// 1000000.0 in the message. The refused value is shown with six significant digits, so 1234567
// reads 1.23457e+06. Both bounds are inclusive: 1 and 1000000 are accepted.
TEST(EngineCoerce, IntegerBounds) {
  ProcedureInput in = input("integer");
  in.min = InputBound{1.0, "1"};
  in.max = InputBound{1e6, "1000000.0"};
  EXPECT_EQ(refusal(in, II(0)), "name: must be at least 1, got 0");
  EXPECT_EQ(refusal(in, II(1234567)), "name: must be at most 1000000.0, got 1.23457e+06");
  EXPECT_EQ(accepted(in, II(1)).as_integer(), 1);
  EXPECT_EQ(accepted(in, II(1000000)).as_integer(), 1000000);
}

TEST(EngineCoerce, NumbersInsideLists) {
  ProcedureInput in = input("vector");
  const std::pair<std::string, double> ok[] = {
      {"1,234.5", 1234.5}, {"\u22122.5", -2.5}, {" +.5 ", 0.5}, {"5.", 5.0}, {"$1.2M", 1.2e6}, {"150k", 150000.0},
  };
  // coerce_number takes the symbol directly and returns its message as a plain string. It drops a
  // leading $ and applies the suffix, so "$1.2M" is 1.2 times 1000000; the minus sign may be
  // U+2212, and digits may be missing on one side of the point.
  for (const auto& [text, want] : ok) {
    Result<double, std::string> r = coerce_number("name", IT(text));
    ASSERT_TRUE(r.is_ok()) << text;
    EXPECT_EQ(r.value(), want) << text;
  }
  // Text such as 'inf' is not a number at all, while a float that holds infinity or NaN is called
  // not finite. A comma is accepted as a thousands separator, never as a decimal mark, so '1,5'
  // and '1.000,5' are refused, and underscores between digits are refused too.
  const std::pair<InputValue, std::string> bad[] = {
      {IT("inf"), "name: 'inf' is not a number"},
      {IT("-nan"), "name: '-nan' is not a number"},
      {IT("1_0"), "name: '1_0' is not a number"},
      {IT("1.000,5"), "name: '1.000,5' is not a number"},
      {IT("1,5"), "name: '1,5' is not a number"},
      {IF(kNaN), "name: nan is not a finite number"},
      {IF(-std::numeric_limits<double>::infinity()), "name: -inf is not a finite number"},
      {IT("1__0"), "name: '1__0' is not a number"},
      {IT("_1"), "name: '_1' is not a number"},
      {IT("1_"), "name: '1_' is not a number"},
      {IT("e5"), "name: 'e5' is not a number"},
      {IT(""), "name: '' is not a number"},
      {IJ("true"), "name: expected a number, got True"},
      {IJ("null"), "name: None is not a number"},
      {IJ("{\"a\": 1}"), "name: {'a': 1} is not a number"},
  };
  for (const auto& [v, want] : bad) {
    Result<double, std::string> r = coerce_number("name", v);
    // This has to be ASSERT and not EXPECT, because the next line reads the error, which exists
    // only if the call was refused.
    ASSERT_TRUE(r.is_err()) << want;
    EXPECT_EQ(r.error(), want);
  }
  EXPECT_EQ(coerce_number("name", II(7)).value(), 7.0);
}

// A vector may be a JSON list or a text with commas, semicolons or white space between items. What
// a refusal says depends on the source: a bad item in a text quotes the whole text, while a bad
// item in a JSON list is named alone. A value that is no list at all is refused without a message.
TEST(EngineCoerce, Vector) {
  ProcedureInput in = input("vector");
  const std::vector<double> four = {1, 2, 3, 4};
  EXPECT_EQ(accepted(in, IT("1, 2, 3, 4")).as_vector(), four);
  EXPECT_EQ(accepted(in, IT("1; 2; 3; 4")).as_vector(), four);
  EXPECT_EQ(accepted(in, IT("[1 2 3 4]")).as_vector(), four);
  // Items of a JSON list are coerced one by one, so the text "2" may stand beside plain numbers.
  EXPECT_EQ(accepted(in, IJ("[1, \"2\", 3.0, 4]")).as_vector(), four);
  EXPECT_EQ(accepted(in, IJ("[1, \"2\", 3.5, 4]")).as_vector(), (std::vector<double>{1, 2, 3.5, 4}));
  EXPECT_TRUE(accepted(in, IT("[]")).as_vector().empty());
  EXPECT_TRUE(accepted(in, IJ("[]")).as_vector().empty());
  // A blank text is an empty vector. The matrix test below expects the opposite: a blank text is
  // refused there.
  EXPECT_TRUE(accepted(in, IT("")).as_vector().empty());
  // An object is no list: its names are not its values.
  EXPECT_EQ(refusal(in, IJ("{\"a\": 1}")), "<no message>");
  EXPECT_EQ(refusal(in, IJ("{\"10\": 1, \"20\": 2}")), "<no message>");
  EXPECT_EQ(refusal(in, II(5)), "<no message>");
  EXPECT_EQ(refusal(in, IJ("null")), "<no message>");
  EXPECT_EQ(refusal(in, IT("1, x")), "name: '1, x' is not a list of numbers");
  EXPECT_EQ(refusal(in, IJ("[1, true]")), "name: expected a number, got True");
  EXPECT_EQ(refusal(in, IJ("[1, 1e999]")), "name: 1e999 is beyond the largest number this program computes with (about 1.8e308)");
  EXPECT_EQ(refusal(in, IJ("[1, 1e-999]")), "name: 1e-999 is nearer 0 than the smallest number this program computes with (5e-324)");
  // Zero written with a far-off exponent is still exactly 0, so it does not count as too near 0
  // the way 1e-999 does.
  EXPECT_EQ(refusal(in, IJ("[1, 0e-999, 0.0]")), "<accepted>");
  EXPECT_EQ(refusal(in, IJ("[[1]]")), "name: [1] is not a number");
  in.min_length = 2;
  EXPECT_EQ(refusal(in, IT("[]")), "name: needs at least 2 entries, got 0");
  in.max_length = 3;
  EXPECT_EQ(refusal(in, IT("1 2 3 4")), "name: allows at most 3 entries, got 4");
  // The item messages come before the count.
  EXPECT_EQ(refusal(in, IT("1 2 3 x")), "name: '1 2 3 x' is not a list of numbers");
}

TEST(EngineCoerce, Matrix) {
  ProcedureInput in = input("matrix");
  const CoercedInput::Matrix two_by_two = {{1, 2}, {3, 4}};
  // Six spellings of the same matrix. The space in "[[1, 2] [3, 4]]" shows that bracketed rows
  // need no comma between them, and in a JSON list of texts one row may use spaces while the next
  // uses commas.
  for (const InputValue& v : {IT("[[1,2],[3,4]]"), IT("[[1, 2] [3, 4]]"), IT("1 2; 3 4"),
                              IJ("[[1,2],[3,4]]"), IJ("[\"1 2\", \"3, 4\"]"), IT(" [[1,2] , [3,4]] ")}) {
    SCOPED_TRACE(input_literal(v));
    EXPECT_EQ(accepted(in, v).as_matrix(), two_by_two);
  }
  const std::string rect = "name: expected a rectangular matrix (rows of equal length)";
  // Equal lengths are not enough: "[[], []]" has two rows of length 0 and is refused, while the
  // single empty row "[[]]" further down counts as a matrix without rows.
  for (const InputValue& v : {IT("1 2; 3"), IT(""), IT("  "), IJ("[[], []]"), IJ("[[1], []]"), IJ("[[1], [2, 3]]")}) {
    EXPECT_EQ(refusal(in, v), rect) << input_literal(v);
  }
  // An empty list is a matrix without rows (a line with no precedence relations), written as
  // JSON or as text; a blank text is still no matrix at all.
  for (const InputValue& v : {IJ("[]"), IJ("[[]]"), IT("[]"), IT(" [ ] "), IT("[[]]"), IT("[[ ]]")}) {
    EXPECT_TRUE(accepted(in, v).as_matrix().empty()) << input_literal(v);
  }
  EXPECT_EQ(refusal(in, IT("1 2; 3 y")), "name: '1 2; 3 y' is not a matrix of numbers");
  // A JSON item that is neither a list nor a text cannot be a row, and the refusal has no message,
  // as it has for a value that is no list at all.
  EXPECT_EQ(refusal(in, IJ("[[1, 2], 3]")), "<no message>");
  EXPECT_EQ(refusal(in, IJ("5")), "<no message>");
  EXPECT_EQ(refusal(in, II(5)), "<no message>");
  // A row written as text is read as a row of a matrix written as text, never as its
  // characters; an object is no row.
  EXPECT_EQ(accepted(in, IJ("[\"12\", \"34\"]")).as_matrix(), (CoercedInput::Matrix{{12}, {34}}));
  // When a row written as text cannot be read, the message quotes the whole list, not just that
  // row.
  EXPECT_EQ(refusal(in, IJ("[\"1 2\", \"3 y\"]")), "name: ['1 2', '3 y'] is not a matrix of numbers");
  EXPECT_EQ(refusal(in, IJ("{\"ab\": 1}")), "<no message>");
  EXPECT_EQ(refusal(in, IJ("[{\"1\": 2, \"3\": 4}]")), "<no message>");
  in.min_length = 5;  // lengths do not apply to matrices
  EXPECT_EQ(accepted(in, IT("1")).as_matrix(), (CoercedInput::Matrix{{1}}));
}

// An edge is two node names and an optional weight, with nullopt for no weight. The weights must
// be given for all edges or for none, so code reading the result need not handle a mixture.
TEST(EngineCoerce, EdgesFromLists) {
  ProcedureInput in = input("edges");
  CoercedInput::Edges weighted = {{"A", "B", 4.0}, {"B", "C", 2.0}};
  EXPECT_EQ(accepted(in, IJ("[[\"A\", \"B\", 4], [\"B\", \"C\", 2]]")).as_edges(), weighted);
  CoercedInput::Edges plain = {{"A", "B", std::nullopt}, {"B", "C", std::nullopt}};
  // A text of two characters is taken as a pair of one-character names: "AB" is the edge from A to
  // B.
  EXPECT_EQ(accepted(in, IJ("[\"AB\", \"BC\"]")).as_edges(), plain);
  // Names are trimmed, and a number used as a node becomes its text, so the node 1 is named "1".
  EXPECT_EQ(accepted(in, IJ("[[\" A \", 1]]")).as_edges(), (CoercedInput::Edges{{"A", "1", std::nullopt}}));
  EXPECT_EQ(refusal(in, IJ("[[\"A\"]]")), "name: each edge is (u, v) or (u, v, weight); got ['A']");
  EXPECT_EQ(refusal(in, IJ("[[1, 2, 3, 4]]")), "name: each edge is (u, v) or (u, v, weight); got [1, 2, 3, 4]");
  EXPECT_EQ(refusal(in, IJ("[[\"A\", \" \"]]")), "name: an edge needs two node names; got ['A', ' ']");
  EXPECT_EQ(refusal(in, IJ("[[\"A\", \"B\", 1], [\"B\", \"C\"]]")),
            "name: give a weight for every edge or for none");
  EXPECT_EQ(refusal(in, IJ("[[\"A\", \"B\", \"x\"]]")), "name: 'x' is not a number");
  // A null in the third place is a weight that cannot be read, not a weight left out, so it is
  // refused even when there is just one edge.
  EXPECT_EQ(refusal(in, IJ("[[\"A\", \"B\", null]]")), "name: None is not a number");
  EXPECT_EQ(refusal(in, IJ("[1]")), "<no message>");
  EXPECT_EQ(refusal(in, IF(1.5)), "<no message>");
  EXPECT_TRUE(accepted(in, IJ("[]")).as_edges().empty());
  in.max_length = 1;
  EXPECT_EQ(refusal(in, IJ("[\"AB\", \"BC\"]")), "name: allows at most 1 entries, got 2");
}

TEST(EngineCoerce, EdgesFromText) {
  ProcedureInput in = input("edges");
  // One text may mix its separators here, which a vector does not allow: commas and semicolons
  // both end an edge, and the two names may be joined by a hyphen, an en dash or a space.
  EXPECT_EQ(accepted(in, IT("A-B 4, B\u2013C 2; C D 1")).as_edges(),
            (CoercedInput::Edges{{"A", "B", 4.0}, {"B", "C", 2.0}, {"C", "D", 1.0}}));
  EXPECT_EQ(accepted(in, IT("A-B, B-C")).as_edges(),
            (CoercedInput::Edges{{"A", "B", std::nullopt}, {"B", "C", std::nullopt}}));
  // The hyphen joins the names and U+2212 belongs to the weight, so this reads as A, B and -3.
  EXPECT_EQ(accepted(in, IT("A-B \u22123")).as_edges(), (CoercedInput::Edges{{"A", "B", -3.0}}));
  EXPECT_EQ(accepted(in, IT("x1 - y2 1.5e2;")).as_edges(), (CoercedInput::Edges{{"x1", "y2", 150.0}}));
  EXPECT_EQ(refusal(in, IT("A-B 4, B-C")), "name: give a weight for every edge or for none");
  // The third word must look like a number to be tried as a weight. 'C' does not, so the whole
  // edge is quoted as unreadable; '1.2.3' below does, so the complaint is about the number.
  EXPECT_EQ(refusal(in, IT("A B C")), "name: cannot read the edge 'A B C'; write 'A-B 4' or 'A B 4'");
  EXPECT_EQ(refusal(in, IT("A-B, it's")),
            "name: cannot read the edge \"it's\"; write 'A-B 4' or 'A B 4'");
  EXPECT_EQ(refusal(in, IT("A-B 1.2.3")), "name: '1.2.3' is not a number");
  EXPECT_TRUE(accepted(in, IT("")).as_edges().empty());
  // Pieces with nothing in them are skipped, so a text made of separators alone is an empty list
  // of edges, not an error.
  EXPECT_TRUE(accepted(in, IT(" ;, ")).as_edges().empty());
}

// These helpers split text before it becomes doubles. list_text_items returns normalised number
// texts, or nullopt if the list cannot be read, which is distinct from the empty list it returns
// for "[]".
TEST(EngineCoerce, ListHelpers) {
  using Items = std::optional<std::vector<std::string>>;
  EXPECT_EQ(list_text_items(" [1, 2, 3,\t4] "), (Items{{"1", "2", "3", "4"}}));
  // Suffixes are worked out at this stage: "1.2M" becomes the text "1200000" and "150k" becomes
  // "150000".
  EXPECT_EQ(list_text_items("[1.2M 150k]"), (Items{{"1200000", "150000"}}));
  // One separator after the last item is dropped. An empty item in the middle is not: "1,,2" is
  // refused in the table of lists below.
  EXPECT_EQ(list_text_items("[1, 2,]"), (Items{{"1", "2"}}));
  EXPECT_EQ(list_text_items("[]"), (Items{std::vector<std::string>{}}));
  // One separator for the whole list.
  EXPECT_EQ(list_text_items(" [1, 2;3\t4] "), std::nullopt);
  EXPECT_EQ(list_text_items("[1]]"), std::nullopt);
  EXPECT_EQ(list_text_items("["), std::nullopt);
  EXPECT_EQ(matrix_text_rows("[[1,2],[3,4]]"), (std::vector<std::string>{"1,2", "3,4"}));
  // Empty rows are dropped, but a row that is kept is not trimmed: " 3 4" keeps its leading space.
  // White space is removed at the ends of the whole text.
  EXPECT_EQ(matrix_text_rows("1 2;; 3 4;"), (std::vector<std::string>{"1 2", " 3 4"}));
  // Brackets split rows only where nothing but white space or a comma stands between them. With an
  // x there, the text stays one row, inner brackets included.
  EXPECT_EQ(matrix_text_rows("[[1] x [2]]"), (std::vector<std::string>{"1] x [2"}));
  // Beyond ASCII: white space of any kind between rows, and rows kept as written.
  EXPECT_EQ(matrix_text_rows("[[\u20AC1,2]\u3000,\u00A0[3,\u00E94]]"), (std::vector<std::string>{"\u20AC1,2", "3,\u00E94"}));
  EXPECT_EQ(matrix_text_rows("\u2003\u20AC1 2;\u3000;\u20AC3 4\u00A0"), (std::vector<std::string>{"\u20AC1 2", "\u20AC3 4"}));
  EXPECT_EQ(matrix_text_rows("[[1]\u2003x [2]]"), (std::vector<std::string>{"1]\u2003x [2"}));
}

// A list decides its separator once (semicolons, else commas with white space, else commas alone,
// else white space) and then reads every item whole, or is refused as a whole, naming the text.
TEST(EngineCoerce, ListsWrittenAsTextAreReadWholeOrRefused) {
  ProcedureInput in = input("vector");
  // The expected list, or nullopt where the text must be refused. "1,000,2,000" splits one way: a
  // lone 2 cannot continue 1,000, so it starts 2,000. "100,000,250,000" could be one number or the
  // two numbers 100,000 and 250,000, so it is refused and not guessed. Spaces can group thousands
  // too when commas separate the items: "1 200, 1 350" is read, but "1 20" has no group of three
  // digits and is refused.
  const std::pair<const char*, std::optional<std::vector<double>>> cases[] = {
      {"[1,000, 2,000, 3,000]", {{1000, 2000, 3000}}},
      {"1,200, 1,350, 1,500", {{1200, 1350, 1500}}},
      {"90,000; 15,000", {{90000, 15000}}},
      {"90,000;15,000", {{90000, 15000}}},
      {"1,000,000, 2", {{1000000, 2}}},
      {"12,345,678; 1", {{12345678, 1}}},
      {"1,000.5, 2,000.25", {{1000.5, 2000.25}}},
      {"-1,000, \u22122,000, +3,000", {{-1000, -2000, 3000}}},
      {"1,200,\t1,350", {{1200, 1350}}},
      {"100 ,200, 300", {{100, 200, 300}}},
      {"[150k, $1.2M, 2bn]", {{150000, 1.2e6, 2e9}}},
      // White space alone separates items (a column pasted from a sheet).
      {"1,200 1,350", {{1200, 1350}}},
      {"1,200\n1,350\n1,500", {{1200, 1350, 1500}}},
      {"1 2 3", {{1, 2, 3}}},
      // Commas alone: each separates items, unless the text shows thousands groups; then it splits
      // one way only into grouped numbers.
      {"1,2,3", {{1, 2, 3}}},
      {"100,200,300", {{100, 200, 300}}},
      {" 100,200,300 ", {{100, 200, 300}}},
      {"1,000,2,000", {{1000, 2000}}},
      {"1,000.5,2,000.25", {{1000.5, 2000.25}}},
      {"1,200,1,350,1,280,1,410", {{1200, 1350, 1280, 1410}}},
      {"1,000 2,000", {{1000, 2000}}},
      // Not read: an item that is not one whole number, or commas that split more than one way.
      {"12,5, 13,0, 12,8, 14,1", std::nullopt},
      {"[1,20,000, 1,35,000, 1,28,000]", std::nullopt},
      {"[12,00, 13,50, 12,80]", std::nullopt},
      {"[1,200,1,350, 1,280, 1,410]", std::nullopt},
      {"1 200, 1 350, 1 280", {{1200, 1350, 1280}}},
      {"1 20, 1 350, 1 280", std::nullopt},
      {"1,2 3,4", std::nullopt},
      {"[1,200,30]", std::nullopt},
      {"[1,000,000,2]", std::nullopt},
      {"100,000,250,000", std::nullopt},
      {"1,050,2", std::nullopt},
      {"1,000,2, 5", std::nullopt},
      {"1,0000, 2", std::nullopt},
      {"12,34, 5", std::nullopt},
      {"0,500, 1", std::nullopt},
      {"1234,567, 8", std::nullopt},
      {"1.5,000, 2", std::nullopt},
      {"1234,000", std::nullopt},
      {"1,00, 2", std::nullopt},
      {"1, 5m, 3", std::nullopt},
      {"1,,2", std::nullopt},
      {"1; 2, 3", std::nullopt},
  };
  for (const auto& [text, want] : cases) {
    SCOPED_TRACE(text);
    if (want) {
      EXPECT_EQ(accepted(in, IT(text)).as_vector(), *want);
    } else {
      // The expected quotation is made with input_literal, so it follows the same quoting and
      // shortening as the message; those rules are pinned by the tests of literals and excerpts.
      EXPECT_EQ(refusal(in, IT(text)), "name: " + input_literal(IT(text)) + " is not a list of numbers");
    }
  }

  ProcedureInput m = input("matrix");
  // The separator is decided within each row. In "1,000, 2; 3, 4,000" the semicolon ends the row,
  // and then comma with white space separates the items, leaving 1,000 and 4,000 whole.
  const std::pair<const char*, CoercedInput::Matrix> matrices[] = {
      {"[[1,000, 2], [3, 4]]", {{1000, 2}, {3, 4}}},
      // The ", " between rows does not make the rows' own commas thousands separators.
      {"[[100,200], [300,400]]", {{100, 200}, {300, 400}}},
      {"100,200; 300,400", {{100, 200}, {300, 400}}},
      {"1,000, 2; 3, 4,000", {{1000, 2}, {3, 4000}}},
  };
  for (const auto& [text, want] : matrices) EXPECT_EQ(accepted(m, IT(text)).as_matrix(), want) << text;
  // Within the first row commas stand alone, and 1,000 shows a thousands group that leaves the 2
  // ungrouped. One unreadable row refuses the whole matrix.
  EXPECT_EQ(refusal(m, IT("[[1,000,2],[3,4]]")), "name: '[[1,000,2],[3,4]]' is not a matrix of numbers");
}

// A message quotes at most 100 characters of what was given, then "…", never half a character.
TEST(EngineCoerce, MessagesQuoteAtMostAHundredCharactersOfAnInput) {
  // The limit is inclusive: 100 characters come back unchanged, and the 101st brings the cut and
  // the ellipsis.
  EXPECT_EQ(message_excerpt(std::string(100, 'x')), std::string(100, 'x'));
  EXPECT_EQ(message_excerpt(std::string(101, 'x')), std::string(100, 'x') + "\u2026");
  std::string accents;
  for (int i = 0; i < 150; ++i) accents += "\u00e9";
  std::string hundred_accents;
  for (int i = 0; i < 100; ++i) hundred_accents += "\u00e9";
  EXPECT_EQ(message_excerpt(accents), hundred_accents + "\u2026");
  std::string emoji;
  for (int i = 0; i < 101; ++i) emoji += "\U0001F600";
  // Each of these emoji takes 4 bytes in UTF-8, so 100 characters are the first 400 bytes.
  EXPECT_EQ(message_excerpt(emoji), emoji.substr(0, 400) + "\u2026");
  EXPECT_EQ(message_excerpt(""), "");

  const std::string fifty_thousand(50000, 'x');
  // For a text value the cut is made before the quotes are added, so the closing quote follows the
  // ellipsis.
  const std::string cut = "'" + std::string(100, 'x') + "\u2026'";
  // Written with ", " between the ones, the JSON text is also the literal that a message shows, so
  // its first 100 characters can serve as the expected quotation.
  std::string many = "[";
  for (int i = 0; i < 100000; ++i) many += i ? ", 1" : "1";
  many += "]";
  ProcedureInput edges = input("edges");
  ProcedureInput choice = input("choice");
  choice.choices = {"a", "b"};
  // In the last case a list is quoted, and the limit covers the rendered list: the opening bracket
  // and quote take 2 of the 100 characters, 98 x's fill the rest, and no closing quote remains.
  const std::pair<std::pair<ProcedureInput, InputValue>, std::string> cases[] = {
      {{input("integer"), IT(fifty_thousand)}, "name: " + cut + " is not a whole number"},
      {{input("vector"), IT("[1, " + fifty_thousand + "]")},
       "name: " + input_literal(IT("[1, " + fifty_thousand + "]")) + " is not a list of numbers"},
      {{input("matrix"), IT("1 " + fifty_thousand)},
       "name: " + input_literal(IT("1 " + fifty_thousand)) + " is not a matrix of numbers"},
      {{input("boolean"), IT(fifty_thousand)}, "name: expected true or false, got " + cut},
      {{choice, IT(fifty_thousand)}, "name: one of a, b; got " + cut},
      {{input("text"), IJ(many)}, "name: expected text, got " + many.substr(0, 100) + "\u2026"},
      {{edges, IT("A-B, " + fifty_thousand + " y z")},
       "name: cannot read the edge " + cut + "; write 'A-B 4' or 'A B 4'"},
      {{edges, IJ("[[\"" + fifty_thousand + "\"]]")},
       "name: each edge is (u, v) or (u, v, weight); got ['" + std::string(98, 'x') + "\u2026"},
  };
  for (const auto& [given, want] : cases) {
    const std::string got = refusal(given.first, given.second);
    // The failure output is cut to 300 bytes, so a message that quotes its input in full does not
    // flood the log with 50,000 characters.
    EXPECT_EQ(got, want) << got.substr(0, 300);
    // A limit on the whole message, counted in characters: the quotation takes about 100 and the
    // fixed wording must fit in the rest.
    EXPECT_LT(utf8_length(got), 200u);
  }
}
