// The expression text reader: normalisation, tokens, the parser and its weights, evaluation and
// the reader's messages.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "symparse/sympify.h"
#include "symparse/tokens.h"

namespace qz {
namespace {

// Tests the expression reader one stage at a time and then as a whole. Small helpers turn the
// outcome of each stage into a string or number, with a marker for failure, so that tables can
// compare by equality. The token and parser helpers take raw text: there xy would be one name,
// while normalisation splits it into x*y. Only read runs the whole path through sympify_text, and
// the last tests use that path to check that huge powers stay bounded and that the fuzz corpus is
// handled.
std::string norm(std::string_view s) {
  std::optional<std::string> n = normalise_expression_text(s);
  return n ? *n : "<missing or too long>";
}

TEST(ExprReaderNormalise, Rewrites) {
  struct Case { const char* in; const char* out; };
  // A power on a function name moves behind the call only if the closing bracket is found, and
  // only for the first four calls: the fifth sin^2(x) becomes sin**2*(x). Runs of known one-letter
  // names are split into products, but ab and sinx stay whole. An e after digits belongs to the
  // number only when an exponent follows, so 2e is 2*e while 1e5 and 4e+1 stay.
  const Case cases[] = {
      {"x^2", "x**2"}, {"x\u00b2", "x**2"}, {"x\u00b3", "x**3"}, {"2\u00b73\u00d74", "2*3*4"},
      {"\u2212x", "-x"}, {"2\u03c0", "2*pi"}, {"[x+1]", "(x+1)"}, {"{x}", "(x)"},
      {"\u03b8", "theta"},
      {"sin^2(x)", "(sin(x))**2"}, {"sin^2 (x)", "(sin(x))**2"}, {"sin^2x", "sin**2*x"},
      {"sin**2(x)+cos**2(x)", "(sin(x))**2+(cos(x))**2"},
      {"sin^2(x", "sin**2*(x"},
      {"sin^2(x)+sin^2(x)+sin^2(x)+sin^2(x)+sin^2(x)",
       "(sin(x))**2+(sin(x))**2+(sin(x))**2+(sin(x))**2+sin**2*(x)"},
      {"xy", "x*y"}, {"xyz(1)", "x*y*z*(1)"}, {"ab", "ab"}, {"ex", "e*x"}, {"pi(2)", "pi*(2)"},
      {"ln(x)", "ln(x)"}, {"x(y+1)", "x*(y+1)"}, {"tex(", "t*e*x*("}, {"sinx", "sinx"},
      {"x_1", "x_1"}, {"2xy", "2*x*y"},
      {"2x", "2*x"}, {"3 (x+1)", "3*(x+1)"}, {"2e", "2*e"}, {"1e5", "1e5"}, {"2E-3", "2E-3"},
      {"4e+1", "4e+1"}, {"(x+1)(x-1)", "(x+1)*(x-1)"}, {"(x)2", "(x)*2"},
      {"2(x)(y)", "2*(x)*(y)"}, {"1.5e3x", "1.5e3*x"}, {"0x10", "0*x10"}, {"3j", "3*j"},
      {"  x  ", "x"},
      {"", "<missing or too long>"}, {"   ", "<missing or too long>"},
  };
  for (const Case& c : cases) EXPECT_EQ(norm(c.in), c.out) << c.in;
  std::string at_limit(298, ' ');
  // One letter, 298 spaces and one letter make 300 characters, the longest text accepted.
  at_limit = "x" + at_limit + "y";
  // Only the first character is compared, which is enough to tell an accepted text from the
  // failure marker, since that starts with an angle bracket.
  EXPECT_EQ(norm(at_limit).substr(0, 1), "x");
  // The 301st character is a space at the end, so the length is taken before outer spaces are
  // dropped.
  EXPECT_EQ(norm(at_limit + " "), "<missing or too long>");
  // Code points, not bytes: 300 superscript twos are 600 bytes.
  std::string twos;
  for (int i = 0; i < 300; ++i) twos += "\u00b2";
  // Each superscript two is rewritten to a longer text, so the limit must apply to what was typed
  // and not to the rewritten form.
  EXPECT_NE(norm(twos), "<missing or too long>");
  EXPECT_EQ(norm(twos + "\u00b2"), "<missing or too long>");
}

// Tokens written as "N:1e-5 O:** A:x S E" (Number, Op, nAme, String, End).
std::string toks(std::string_view s) {
  std::optional<std::vector<ExprToken>> t = tokenize_expression(s);
  // A text that fails gives only this marker, without the tokens read before the failure.
  if (!t) return "<fail>";
  std::string out;
  for (const ExprToken& k : *t) {
    if (!out.empty()) out += ' ';
    switch (k.kind) {
      case ExprToken::Kind::Number: out += "N:" + k.text; break;
      case ExprToken::Kind::Name: out += "A:" + k.text; break;
      // The contents of a string are left out, so these cases check where a string starts and ends
      // but not what it holds.
      case ExprToken::Kind::String: out += "S"; break;
      case ExprToken::Kind::Op: out += "O:" + k.text; break;
      case ExprToken::Kind::End: out += "E"; break;
    }
  }
  return out;
}

TEST(ExprReaderTokens, Kinds) {
  struct Case { const char* in; const char* out; };
  // A line break is skipped inside brackets and after a backslash, but outside them more text on a
  // new line fails. Unbalanced brackets already fail here, before the parser. In 0xe+1 the e is a
  // hex digit, so the plus is an operator, while in 1e-5 the sign belongs to the number.
  const Case cases[] = {
      {"x\n# note", "A:x E"}, {"x\ny", "<fail>"}, {"(x\n+1)", "O:( A:x O:+ N:1 O:) E"},
      {"x # c", "A:x E"}, {"x \\\n+ 1", "A:x O:+ N:1 E"}, {"x \\ y", "<fail>"},
      {"'abc'", "S E"}, {"rb'x'", "S E"}, {"'''a'b'''", "S E"}, {"'abc", "<fail>"},
      {"ab'c'", "A:ab S E"}, {"'a\nb'", "<fail>"}, {"'''a\nb'''", "S E"},
      {"a<<=b", "A:a O:<<= A:b E"}, {"a**-b", "A:a O:** O:- A:b E"}, {"$", "<fail>"},
      {"?", "<fail>"}, {"!", "<fail>"}, {"a != b", "A:a O:!= A:b E"}, {")(", "<fail>"},
      {"(x", "<fail>"}, {"1e-5", "N:1e-5 E"}, {"0xe+1", "N:0xe O:+ N:1 E"}, {".5x", "N:.5x E"},
      {"x...y", "A:x O:... A:y E"}, {"\u00e9t\u00e9", "A:\u00e9t\u00e9 E"}, {"", "E"},
      {"x\u00f7y", "<fail>"},
  };
  for (const Case& c : cases) EXPECT_EQ(toks(c.in), c.out) << c.in;
}

// The parse of a text given to the tokenizer and parser directly: its weight, or -1.
long weight(std::string_view s) {
  std::optional<std::vector<ExprToken>> t = tokenize_expression(s);
  // A separate value for text that does not even tokenize. The table below never expects it, so a
  // case with -1 also shows that the tokenizer accepted the text and the parser refused it.
  if (!t) return -2;
  std::optional<ParsedExpr> p = parse_tokens(*t);
  if (!p) return -1;
  return parsed_weight(*p);
}

// The tokens are used without a check, so pass only text that the tokenizer accepts.
std::optional<ParsedExpr> parse(std::string_view s) { return parse_tokens(*tokenize_expression(s)); }

// Joins n copies with n - 1 plus signs. An n below 1 still gives one copy.
std::string repeat_sum(const char* term, int n) {
  std::string s = term;
  for (int i = 1; i < n; ++i) s += std::string("+") + term;
  return s;
}

TEST(ExprReaderParser, WeightsAndShapes) {
  struct Case { std::string in; long w; };
  // A name weighs 2, a number 1, and a binary operator adds 2, so x+1 is 2 + 1 + 2 = 5. Forty x
  // joined by plus signs weigh 40*2 + 39*2 = 158, and 41 weigh 162. Plain brackets add nothing.
  // Much syntax that the reader later refuses, such as lambda or a comparison, still parses and
  // has a weight here.
  const Case cases[] = {
      {"x", 2}, {"1", 1}, {"x+1", 5}, {"sin(x)", 5}, {"-x", 4},
      {repeat_sum("x", 40), 158}, {repeat_sum("x", 41), 162}, {repeat_sum("1", 53), 157},
      {repeat_sum("1", 54), 160},
      {"a, b", 6}, {"a,", 4}, {",a", -1}, {"(x)", 2}, {"()", 2}, {"(x, y)", 6},
      {"x if y else z", 7}, {"lambda x: x", 6}, {"x < y < z", 9}, {"not x", 4}, {"x and y", 6},
      {"x | y", 6}, {"x // y", 6}, {"x % y", 6}, {"~x", 4}, {"a.b", 4}, {"f(x)[0]", 8},
      {"lambda 1: x", -1}, {"x if y", -1}, {"f(x, k=2)", 7}, {"f(k=2, x)", -1},
      {"f(*x)", 7}, {"g(x)(y)", 8}, {"[x for x in y]", 10}, {"{x: y}", 5}, {"x[1:2]", 7},
      {"await x", -1}, {"x.if", -1}, {"import", -1}, {"1_000", 1}, {"1__0", -1}, {"1_", -1},
      {"0x__1", -1}, {"0x_ff", 1}, {"1.5e-3", 1}, {"1e", -1}, {"1.2.3", -1}, {"12a", -1},
      {"1j", 1}, {"1e999", 1}, {"007", -1}, {"00", 1}, {"0b102", -1}, {"x := 1", 4},
      {"*x", 4}, {"x not in y", 6}, {"x is not y", 6}, {"x not y", -1}, {"True", 1},
  };
  for (const Case& c : cases) EXPECT_EQ(weight(c.in), c.w) << c.in;

  std::optional<ParsedExpr> p = parse("0x_ff");
  EXPECT_EQ(p->kind, ParsedExpr::Kind::Int);
  // The underscore after the prefix is allowed, and ff is 15*16 + 15 = 255.
  EXPECT_EQ(p->integer, 255);
  EXPECT_EQ(parse("1_000")->integer, 1000);
  EXPECT_EQ(parse("1.5e-3")->kind, ParsedExpr::Kind::Float);
  // The value is beyond the largest double and becomes infinity. The parser accepts it, and
  // sympify_text refuses it later as unsupported syntax.
  EXPECT_EQ(parse("1e999")->number, INFINITY);
  EXPECT_EQ(parse("1j")->kind, ParsedExpr::Kind::Constant);
  // Brackets leave no node of their own, so the parse is the bare name.
  EXPECT_EQ(parse("(x)")->kind, ParsedExpr::Kind::Name);
  p = parse("f(x, k=2)");
  ASSERT_EQ(p->kind, ParsedExpr::Kind::Call);
  EXPECT_EQ(p->args.size(), 1u);
  // The keyword argument is missing from args and leaves only its weight. Together with 1 for the
  // call and 2 each for f and x, that gives the 7 expected in the table.
  EXPECT_EQ(p->keyword_weight, 2u);
  p = parse("2**3**2");  // right-associative
  ASSERT_EQ(p->kind, ParsedExpr::Kind::Binary);
  // The right side holds the inner power, so the text means 2**(3**2) and not (2**3)**2.
  EXPECT_EQ(p->right->kind, ParsedExpr::Kind::Binary);
  p = parse("-x**2");  // the negation of x**2
  ASSERT_EQ(p->kind, ParsedExpr::Kind::Unary);
  // The parser marks a power with the single character ^, although the text is written with two
  // stars.
  EXPECT_EQ(p->left->op, '^');
  // A minus sign may follow the power operator directly, without brackets.
  EXPECT_TRUE(parse("2**-x").has_value());
}

std::string read(std::string_view s) {
  Result<Expr, std::string> r = sympify_text(s);
  // The prefix keeps a message from being mistaken for the text of an expression.
  return r.is_ok() ? expr_to_text(r.value()) : "error: " + r.error();
}

TEST(ExprReader, ValuesAndMessages) {
  struct Case { std::string in; std::string out; };
  // Decimals are read exactly, so 0.1+0.2 is 3/10. The exponent guard looks at the exponent's
  // value: 2**(2**7) is refused for 128, and 1**100 is refused although the result would be 1. A
  // number before a name means a product, but a name before a number or another name is not
  // readable. In foo + 1/0 the unknown name is reported and not the division.
  const Case cases[] = {
      {"2x^2 + 3x - 1", "2*x**2 + 3*x - 1"}, {"(x+1)(x-1)", "(x - 1)*(x + 1)"}, {"x/2", "x/2"},
      {"0.1", "1/10"}, {"1e-3", "1/1000"}, {"0.1+0.2", "3/10"},
      {"1e999", "error: unsupported syntax in '1e999'"},
      {"w", "error: unknown name 'w' (this capability uses x, y, z, t)"},
      {"X", "error: unknown name 'X' (this capability uses x, y, z, t)"},
      {"theta", "error: unknown name 'theta' (this capability uses x, y, z, t)"},
      {"\u03b8", "error: unknown name 'theta' (this capability uses x, y, z, t)"},
      {"f(x)", "error: unsupported syntax in 'f(x)'"},
      {"sin(x, y)", "error: unsupported syntax in 'sin(x, y)'"},
      {"sqrt()", "error: unsupported syntax in 'sqrt()'"},
      {"x < 1", "error: unsupported syntax in 'x < 1'"},
      {"x if y else z", "error: unsupported syntax in 'x if y else z'"},
      {"True", "error: unsupported syntax in 'True'"},
      {"'a'", "error: unsupported syntax in \"'a'\""},
      {"Abs(x)", "error: unsupported syntax in 'Abs(x)'"},
      {"sin(x=1)", "error: unsupported syntax in 'sin(x=1)'"},
      {"1/0", "error: division by zero in the expression"},
      {"x/(y-y)", "error: division by zero in the expression"},
      {"0**-1", "error: the expression is undefined"}, {"log(0)", "error: the expression is undefined"},
      {"x**64", "x**64"}, {"x**-64", "x**(-64)"},
      {"x**65", "error: exponents are limited to 64 in size"},
      {"x**-65", "error: exponents are limited to 64 in size"},
      {"2**(2**7)", "error: exponents are limited to 64 in size"},
      {"x**64.5", "error: exponents are limited to 64 in size"},
      {"1**100", "error: exponents are limited to 64 in size"},
      {"x**(1/2)", "sqrt(x)"}, {"x**y", "x**y"}, {"2**x", "2**x"},
      {"sin^2(x)", "sin(x)**2"}, {"sqrt(4)", "2"}, {"ln(e)", "1"}, {"arctan(1)", "pi/4"},
      {"foo + 1/0", "error: unknown name 'foo' (this capability uses x, y, z, t)"},
      {"2 x", "2*x"}, {"2sin(x)", "2*sin(x)"},
      {"x sin(x)", "error: cannot read the expression 'x sin(x)'"},
      {"x 2", "error: cannot read the expression 'x 2'"},
      {"(x", "error: cannot read the expression '(x'"},
      {"", "error: the expression is missing or too long"},
      {"  ", "error: the expression is missing or too long"},
      {repeat_sum("x", 41), "error: the expression is too complex"},
      {"+x", "x"}, {"-(x - 1)", "-x + 1"}, {"e^(-t/2)", "exp(-t/2)"}, {"2\u03c0", "2*pi"},
  };
  for (const Case& c : cases) EXPECT_EQ(read(c.in), c.out) << c.in;
  EXPECT_EQ(read(std::string(301, '1')), "error: the expression is missing or too long");
}

TEST(ExprReader, TowersOfExactPowersStayBounded) {
  // Each exponent passes the guard of 64, but the tower would have 2**30 bits and one more level
  // 2**36: beyond the runtime's integer limit the power stays unevaluated.
  for (const char* text : {"((((2**64)**64)**64)**64)**64", "(((((2**64)**64)**64)**64)**64)**64",
                           "((((3**64)**64)**64)**64)**64", "((((1/3)**-64)**64)**64)**64"}) {
    // Success is required here: going past the integer limit must give an unevaluated power and
    // not an error.
    Result<Expr, std::string> r = sympify_text(text);
    ASSERT_TRUE(r.is_ok()) << text;
    EXPECT_EQ(r.value().kind(), ExprKind::Pow) << text;
  }
  // Fractional exponents on a tower: the base is beyond the root's size bound, so each level
  // stays a power instead of searching the tower for whole roots.
  const std::pair<const char*, ExprKind> towers[] = {
      {"((((4**64)**64)**64)**6.4)**64", ExprKind::Pow}, {"(((4**64)**64)**64)**6.4", ExprKind::Pow},
      {"(((4**64)**64)**64)**(1/2)", ExprKind::Pow}, {"(((4**64)**64)**64)**-0.5", ExprKind::Pow},
      {"((((1/4)**64)**64)**64)**6.4", ExprKind::Pow}, {"(((7**64)**64)**64)**63.99", ExprKind::Pow},
      {"((((2**64)**64)**64)**(1/3))**64", ExprKind::Pow}, {"sqrt(((2**64)**64)**64)", ExprKind::Pow},
      {"((((4**64)**64)**64)**6.4)**64 * x + ((((3**64)**64)**64)**0.5)**-64", ExprKind::Add}};
  // Decimal exponents become fractions, so 6.4 is 32/5. The base ((4**64)**64)**64 is 2**524288,
  // with far more bits than the root search accepts.
  for (const auto& [text, kind] : towers) {
    Result<Expr, std::string> r = sympify_text(text);
    ASSERT_TRUE(r.is_ok()) << text;
    // The printed expression is cut to 80 characters to keep a failure message short.
    EXPECT_EQ(r.value().kind(), kind) << text << " " << expr_to_text(r.value()).substr(0, 80);
  }
  // Below the bound the root is still exact: 2**4096 to the power 6.4 is 2**26214 * 2**(2/5).
  Result<Expr, std::string> small = sympify_text("((2**64)**64)**6.4");
  ASSERT_TRUE(small.is_ok());
  ASSERT_TRUE(small.value().is(ExprKind::Mul));
  mpz_class whole;
  mpz_ui_pow_ui(whole.get_mpz_t(), 2, 26214);
  // The rational coefficient comes first in the product, and the root that is left follows it.
  EXPECT_EQ(small.value().args()[0].rational(), mpq_class(whole));
  EXPECT_EQ(expr_to_text(small.value().args()[1]), "2**(2/5)");
  Result<Expr, std::string> r = sympify_text("((2**64)**64)**64");
  ASSERT_TRUE(r.is_ok());
  ASSERT_EQ(r.value().kind(), ExprKind::Rational);
  // The exponent is 64**3 = 262144, and a power of two has one bit more than its exponent.
  EXPECT_EQ(mpz_sizeinbase(r.value().rational().get_num_mpz_t(), 2), 262145u);
}

// The fuzz target's seeds, as it reads them: each reads into an expression that prints and
// differentiates, or gives one of the reader's messages. Among them are the towers of powers that
// once took seconds.
TEST(ExprReader, EveryFuzzSeedReadsOrGivesAMessage) {
  size_t seeds = 0;
  // The folder is found through a path fixed at build time. A missing folder makes the iterator
  // throw, and the order of the files is unspecified, so no check may depend on it.
  for (const auto& entry : std::filesystem::directory_iterator(QZ_SOURCE_DIR "/qz-engine/fuzz/corpus/sympify_fuzz")) {
    // Binary mode keeps the bytes of a seed as they are, including line endings.
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    ++seeds;
    Result<Expr, std::string> r = sympify_text(text.str());
    if (r.is_err()) {
      EXPECT_FALSE(r.error().empty()) << entry.path();
      // A failed read has no expression, so the checks on its value must be skipped.
      continue;
    }
    EXPECT_FALSE(expr_to_text(r.value()).empty()) << entry.path();
    // This holds for seeds without x too, because their derivative prints as 0 and not as an empty
    // text.
    EXPECT_FALSE(expr_to_text(expr_diff(r.value(), "x")).empty()) << entry.path();
  }
  // Without this count an empty folder would pass, since the loop would have checked nothing.
  EXPECT_GE(seeds, 14u);
}

}  // namespace
}  // namespace qz
