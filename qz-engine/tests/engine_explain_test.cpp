// Explanation templates.
#include <gtest/gtest.h>

#include "engine_test_util.h"
#include "explain/explain.h"

namespace engine_explain_test {

using namespace qz;
using namespace qz::test;

namespace {

std::string fill(std::string_view templ, std::string_view context) {
  std::optional<std::string> r = fill_explanation(templ, J(context));
  return r ? *r : "<none>";
}

std::string fmt(std::string_view value) {
  std::optional<std::string> r = format_value(J(value));
  return r ? *r : "<none>";
}

// Q stands on both sides with different values (1 in as input, 400 as output) and D only among the
// inputs, so the expected text shows which side was read.
constexpr const char* kCtx = R"({
  "inputs": {"Q": {"value": 1, "unit": "in"}, "D": {"value": 1200, "unit": "1"}, "x": {"value": 0.5}},
  "outputs": {"Q": {"value": 400, "unit": ""}, "M": {"value": 400, "unit": "kg"},
              "x": {"value": 0.5, "unit": "1"}, "n": {"value": null, "unit": "m"},
              "w": {"value": 2, "unit": {"a": 1}}, "bare": 3, "u": {"value": 1, "unit": null}}
})";

}  // namespace

TEST(EngineExplain, Placeholders) {
  EXPECT_EQ(fill("Order {out:Q} units.", kCtx), "Order 400 units.");
  EXPECT_EQ(fill("Weight {out:M}!", kCtx), "Weight 400 kg!");
  EXPECT_EQ(fill("{in:Q}", kCtx), "1 in");
  // val prefers the output to the input: Q gives 400, not 1. D, further down, has no output and
  // falls back to its input 1200.
  EXPECT_EQ(fill("{val:Q} {unit:M}", kCtx), "400 kg");
  EXPECT_EQ(fill("{val:x}", kCtx), "0.5");
  EXPECT_EQ(fill("{unit:x}", kCtx), "<none>");
  EXPECT_EQ(fill("{in:D}", kCtx), "1200");
  EXPECT_EQ(fill("{out:D}", kCtx), "<none>");
  EXPECT_EQ(fill("{val:D}", kCtx), "1200");
  EXPECT_EQ(fill("{out:n}", kCtx), "<none>");
  EXPECT_EQ(fill("{unit:n}", kCtx), "m");
  EXPECT_EQ(fill("{out:w}", kCtx), "2 {\"a\":1}");
  EXPECT_EQ(fill("{out:bare}", kCtx), "<none>");
  EXPECT_EQ(fill("{out:u}", kCtx), "1");
  // Text that does not parse as a placeholder stays as written, braces included; it does not fail
  // the way a missing name does.
  EXPECT_EQ(fill("{Q}, {x:Q}, {out:}, {out:2Q}, {in:a b}, {", kCtx), "{Q}, {x:Q}, {out:}, {out:2Q}, {in:a b}, {");
  EXPECT_EQ(fill("a}b:c", kCtx), "a}b:c");
  EXPECT_EQ(fill("{{out:Q}}", kCtx), "{400}");
  // One unresolved placeholder discards the whole text, although {out:Q} alone would give 400.
  EXPECT_EQ(fill("{out:Q} and {out:missing}", kCtx), "<none>");
  EXPECT_EQ(fill("{out:Q}", "[1]"), "<none>");
  EXPECT_EQ(fill("{out:Q}", R"({"outputs": 3, "inputs": {"Q": {"value": 1}}})"), "<none>");
  EXPECT_EQ(fill("{val:Q}", R"({"outputs": 3, "inputs": {"Q": {"value": 1}}})"), "1");
  EXPECT_EQ(fill("plain", "null"), "plain");
  EXPECT_EQ(fill("\u00E9 {out:Q} \u00E9", kCtx), "\u00E9 400 \u00E9");
}

TEST(EngineExplain, FormatValue) {
  EXPECT_EQ(fmt("3"), "3");
  EXPECT_EQ(fmt("3.0"), "3");
  // This value is cut to six significant digits, while the 30-digit integer below keeps all of its
  // digits.
  EXPECT_EQ(fmt("1234567.5"), "1.23457e+06");
  EXPECT_EQ(fmt("-0"), "0");
  EXPECT_EQ(fmt("123456789012345678901234567890"), "123456789012345678901234567890");
  EXPECT_EQ(fmt("1e3"), "1000");
  EXPECT_EQ(fmt("true"), "yes");
  EXPECT_EQ(fmt("false"), "no");
  EXPECT_EQ(fmt("null"), "<none>");
  EXPECT_EQ(fmt("\"text\""), "text");
  EXPECT_EQ(fmt(R"({"re": 1.5, "im": -2})"), "1.5 - 2i");
  EXPECT_EQ(fmt(R"({"re": 1, "im": 0})"), "1 + 0i");
  // The sign comes from the sign bit, so -0.0 prints as minus; the order of the keys does not
  // matter.
  EXPECT_EQ(fmt(R"({"im": -0.0, "re": 1})"), "1 - 0i");
  EXPECT_EQ(fmt(R"({"re": 1, "im": "x"})"), "<none>");
  EXPECT_EQ(fmt("[1, 2.5, true]"), "[1, 2.5, yes]");
  EXPECT_EQ(fmt("[1, null]"), "<none>");
  EXPECT_EQ(fmt(R"({"a": 1, "b": [2]})"), "{a: 1, b: [2]}");
  EXPECT_EQ(fmt(R"({"a": null})"), "<none>");
  // A third key turns off the complex form, and the object prints as a plain key list.
  EXPECT_EQ(fmt(R"({"re": 1, "im": 2, "x": 3})"), "{re: 1, im: 2, x: 3}");
}

TEST(EngineExplain, ParsePlaceholder) {
  std::optional<Placeholder> p = parse_placeholder("val:Q_1} rest");
  ASSERT_TRUE(p.has_value());
  EXPECT_EQ(p->prefix, "val");
  EXPECT_EQ(p->name, "Q_1");
  // The length includes the closing brace: val:Q_1} is 8 characters, and the text after it is not
  // counted.
  EXPECT_EQ(p->length, 8u);
  EXPECT_FALSE(parse_placeholder("out:Q").has_value());
  EXPECT_FALSE(parse_placeholder("OUT:Q}").has_value());
  EXPECT_TRUE(parse_placeholder("unit:_x}").has_value());
}

}  // namespace engine_explain_test
