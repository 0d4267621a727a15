// The checks the JSON entries make of a request's text: the count of its values taken without
// reading it, which must agree with what the reader reads, and the names an object gives twice.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "json/json.h"
#include "json/repeated_name.h"
#include "json/value_count.h"
#include "lcg.h"

using namespace qz::json;

namespace {

// A random JSON text: values of every kind, strings holding the characters the counter must step
// over (quotes, reverse solidi, brackets, commas, colons), keys likewise, nesting up to `depth`,
// white space between tokens. `inputs` makes the root a request with an "inputs" member.
class RandomJson {
 public:
  explicit RandomJson(uint64_t seed) : rng_{seed} {}

  std::string request(bool pairs) {
    std::string out = "{" + ws() + R"("key")" + ws() + ":" + ws() + string_text() + "," + ws() +
                      R"("inputs")" + ws() + ":" + ws();
    const int n = pick(5);
    out += pairs ? "[" : "{";
    for (int i = 0; i < n; ++i) {
      if (i) out += "," + ws();
      if (pairs)
        out += "[" + string_text() + "," + ws() + value(3) + "]";
      else
        out += string_text() + ws() + ":" + ws() + value(3);
    }
    out += pairs ? "]" : "}";
    if (pick(2)) out += "," + ws() + R"("target")" + ws() + ":" + ws() + value(2);
    return out + ws() + "}";
  }

  std::string value(int depth) {
    const int kind = depth > 0 ? pick(8) : pick(5);
    switch (kind) {
      case 0: return std::to_string(pick(1000)) + (pick(2) ? ".5e-3" : "");
      case 1: return string_text();
      case 2: return pick(2) ? "true" : "false";
      case 3: return "null";
      case 4: return "-0.25";
      case 5: case 6: {
        std::string out = "[" + ws();
        const int n = pick(6);
        for (int i = 0; i < n; ++i) out += (i ? "," + ws() : "") + value(depth - 1);
        return out + ws() + "]";
      }
      default: {
        std::string out = "{";
        const int n = pick(4);
        for (int i = 0; i < n; ++i) out += (i ? "," : "") + string_text() + ws() + ":" + ws() + value(depth - 1);
        return out + "}";
      }
    }
  }

 private:
  int pick(int n) { return static_cast<int>(rng_.next() * n); }
  std::string ws() {
    static const char* kSpaces[] = {"", "", " ", "\n", "\t ", "\r\n"};
    return kSpaces[pick(6)];
  }
  std::string string_text() {
    // Escapes without digits: the numbers of a string are counted in its text as written.
    static const char* kPieces[] = {"a", "key", "inputs", "\\\"", "\\\\", "[", "]", "{", "}", ",", ":", " ",
                                    "\\uABCD", "é", "1.5", ", 2,000", "3e-2;", "x7"};
    std::string out = "\"";
    const int n = pick(5);
    for (int i = 0; i < n; ++i) out += kPieces[pick(18)];
    return out + "\"";
  }

  qz::testing::Lcg rng_;
};

// The values the reader reads in a value: scalars, not containers or keys, a string as the
// numbers it writes when more than one.
size_t scalars(const Value& v) {
  if (v.is_array()) {
    size_t n = 0;
    for (const Value& i : v.items()) n += scalars(i);
    return n;
  }
  if (v.is_object()) {
    size_t n = 0;
    for (const Member& m : v.members()) n += scalars(m.value);
    return n;
  }
  return v.is_string() ? std::max<size_t>(1, numbers_in_text(v.text())) : 1;
}

// The input holding the most values as the reader reads the request, and how many it holds: the
// first of the most, as the counter keeps it.
std::pair<std::string, size_t> largest_input(const Value& request) {
  std::pair<std::string, size_t> best{"", 0};
  const Value* in = request.find("inputs");
  if (!in) return best;
  auto consider = [&](const std::string& name, size_t n) {
    if (n > best.second) best = {name, n};
  };
  if (in->is_object()) {
    for (const Member& m : in->members()) consider(m.key, scalars(m.value));
  } else if (in->is_array()) {
    for (const Value& pair : in->items()) {
      const bool named = pair.is_array() && !pair.items().empty() && pair.items()[0].is_string();
      consider(named ? pair.items()[0].text() : "", scalars(pair) - (named ? 1 : 0));
    }
  }
  return best;
}

// The counter's view of a key, as written, made the text the reader reads.
std::string unescaped(std::string_view written) {
  auto v = parse("\"" + std::string(written) + "\"");
  EXPECT_TRUE(v.is_ok()) << written;
  return v.is_ok() ? v.value().text() : std::string();
}

TEST(JsonValueCount, AgreesWithTheReaderOnEveryGeneratedRequest) {
  for (uint64_t seed = 1; seed <= 3000; ++seed) {
    RandomJson gen(seed);
    const std::string text = gen.request(seed % 3 == 0);
    SCOPED_TRACE(text);
    auto parsed = parse(text);
    ASSERT_TRUE(parsed.is_ok()) << parsed.error().to_string();
    const ValueCount count = count_values(text);
    EXPECT_EQ(count.total, scalars(parsed.value()));
    const auto [name, most] = largest_input(parsed.value());
    EXPECT_EQ(count.largest_input_values, most);
    if (most > 0) {
      EXPECT_EQ(unescaped(count.largest_input), name);
    }
    EXPECT_EQ(unescaped(count.key), parsed.value().find("key")->text());
    // A text of up to twice a bound's bytes never holds more values than the bound.
    for (size_t bound : {size_t{0}, size_t{1}, count.total / 2, count.total})
      if (!may_hold_more_than(text, bound)) {
        EXPECT_LE(count.total, bound);
      }
  }
}

TEST(JsonValueCount, NumbersWrittenInAText) {
  // What a text's readers can take from it: the list reader's items where it reads, else a bound
  // (the pieces between separators). A name is one value.
  const std::pair<const char*, size_t> cases[] = {
      {"", 0}, {"abc", 1}, {"1", 1}, {"1, 2, 3", 3}, {"[1,2,3]", 3}, {"1.5e-3 2.5E+4 .5", 3},
      {"1,200, 1,350", 2}, {"1,200,000", 1}, {"12,34, 5", 2}, {"1,2345", 2}, {"[[1, 2], [3, 4]]", 4},
      {"$1,200.50; 7%", 2}, {"M/M/1", 1}, {"1e", 1}, {"e5", 1}, {"...", 1}, {"3x4", 1},
      {"125,125,125,125", 4}, {"1,000,2,000", 2}, {"2,150,2,300,900,1,050", 7}, {"1 1/2; 3/4", 3},
      {"\u20ac0.5", 1}, {"A-B 4, B-C 2", 6}, {"1 2; 3 4", 4}, {"12\u200b00", 1}};
  for (const auto& [written, n] : cases) {
    std::string text;
    decode_escapes(written, text);
    EXPECT_EQ(numbers_in_text(text), n) << written;
  }
  // A text list counts its numbers; a name counts one.
  EXPECT_EQ(count_values(R"({"inputs":{"data":"1, 2, 3","name":"shift"}})").total, 4u);
  EXPECT_EQ(count_values(R"({"inputs":{"data":"1, 2, 3","name":"shift"}})").largest_input_values, 3u);
}

TEST(JsonValueCount, PlainValuesAndTextThatIsNoJson) {
  EXPECT_EQ(count_values("").total, 0u);
  EXPECT_EQ(count_values("[]").total, 0u);
  EXPECT_EQ(count_values("[1,2,3]").total, 3u);
  // "x,]" is two pieces between commas: a bound of what a reader of lists may take from it.
  EXPECT_EQ(count_values(R"({"a":[1,"x,]",{"b":null}]})").total, 4u);
  // Unclosed strings and stray brackets end the count, never the reading past the text.
  EXPECT_EQ(count_values(R"(["abc\)").total, 1u);
  EXPECT_EQ(count_values("]]]}}1").total, 1u);
  EXPECT_EQ(count_values(std::string(100000, '[')).total, 0u);
}

TEST(JsonRepeatedName, FoundInEveryObjectAndOnlyThere) {
  struct Case {
    const char* text;
    const char* repeated;  // nullptr: none
  };
  const Case cases[] = {
      {R"({"key":"a","key":"b"})", "key"},
      {R"({"key":"a","inputs":{"x":1,"y":2,"x":3}})", "x"},
      {R"({"inputs":[["x",1],["x",2]]})", nullptr},  // pairs are values, not names of one object
      {R"([{"a":1},{"a":2}])", nullptr},
      {R"({"a":{"b":{"c":{"d":1,"d":2}}}})", "d"},
      {R"({"a":1,"b":{"c":1,"c":2},"a":3})", "a"},  // the outer object first
      {R"({"a":"a","b":"a"})", nullptr},
      {R"({"\u0061":1,"a":2})", "a"},  // names compare as read, escapes undone
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    auto v = parse(c.text);
    ASSERT_TRUE(v.is_ok());
    auto found = repeated_name(v.value());
    ASSERT_EQ(found.has_value(), c.repeated != nullptr);
    if (found) {
      EXPECT_EQ(*found, c.repeated);
    }
  }
  // A long object: the name repeated first in the text is the one named.
  std::string text = "{";
  for (int i = 0; i < 1000; ++i) text += "\"n" + std::to_string(i) + "\":1,";
  text += R"("n500":2,"n7":3})";
  EXPECT_EQ(repeated_name(parse(text).value()).value_or(""), "n500");
}

}  // namespace
