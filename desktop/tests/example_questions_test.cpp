// The example questions read alone from a capability document are the ones the whole reading
// gives, and a document the quick reading refuses is one the whole reading refuses too: checked on
// the embedded document and on generated documents (both record forms, repeated keys, unknown
// members, escapes, nesting at the limit, and every one of them with a character broken).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/capability_document.h"
#include "data/model_entry.h"
#include "lcg.h"
#include "tally.h"

namespace vornik {
namespace example_questions_test {
namespace {

using qz::testing::Lcg;
using qz::testing::Tally;

size_t below(Lcg& g, size_t n) { return static_cast<size_t>(g.next() * static_cast<double>(n)); }
bool coin(Lcg& g, double p = 0.5) { return g.next() < p; }

// A JSON string of a text with the escapes a generator of documents may write.
std::string json_text(Lcg& g) {
  static const char* const kPieces[] = {"M/D/1",   " queue ", "lambda = 2", "\\u00e9", "\\\"", "\\\\",
                                        "\\n",     "€",       "?",          "\\/",     "",     "rate 3.",
                                        "\\ud83d\\ude00"};
  std::string s = "\"";
  const size_t n = below(g, 5);
  for (size_t i = 0; i < n; ++i) s += kPieces[below(g, std::size(kPieces))];
  return s + "\"";
}

std::string nested_list(size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); }

// A value for a member of CapData other than "question", well-typed or (rarely) not.
std::string member_value(Lcg& g, size_t field, size_t depth_here) {
  if (coin(g, 0.04)) return coin(g) ? "7" : "{\"x\":1}";  // of the wrong type for most members
  switch (field) {
    case 0: case 1: case 2: return json_text(g);
    case 3: return coin(g) ? "[]" : "[[" + json_text(g) + "," + std::to_string(below(g, 3) ? 1 : 300) + "]]";
    case 4: {
      if (coin(g, 0.3)) return "null";
      // Nesting close to the limit: the document and its maps count as levels too.
      const size_t limit = 127 - depth_here;
      return nested_list(coin(g, 0.2) ? limit + below(g, 3) - 1 : 1 + below(g, 4));
    }
    case 5: return "[" + std::string(coin(g) ? "" : "\"a\",{\"x\":[1,2]}") + "]";
    case 6: return coin(g) ? "[null]" : "[]";
    case 7: return coin(g) ? "[]" : "[[\"s\",\"m\",\"u\"],{\"symbol\":\"t\"}]";
    case 9: return coin(g) ? "null" : json_text(g);
    default: return coin(g) ? "{}" : "{\"a\":[\"1\",\"\"],\"a\":[\"2\",\"m\"]}";
  }
}

const char* const kNames[] = {"name", "kind", "purpose", "eq", "math", "conditions", "cond_math",
                              "outputs", "question", "target", "example"};

std::string capdata(Lcg& g, size_t depth_here) {
  if (coin(g, 0.3)) {  // positional: the members in order, a prefix of them
    const size_t n = coin(g, 0.05) ? 12 : 1 + below(g, 11);
    std::string s = "[";
    for (size_t f = 0; f < n; ++f) {
      if (f) s += ",";
      s += f == 8 ? (coin(g, 0.05) ? "null" : json_text(g)) : member_value(g, f, depth_here + 1);
    }
    return s + "]";
  }
  std::string s = "{";
  bool first = true;
  auto add = [&](const std::string& name, const std::string& value) {
    s += (first ? "\"" : ",\"") + name + "\":" + value;
    first = false;
  };
  for (size_t f = 0; f < std::size(kNames); ++f) {
    if (f != 0 && coin(g, 0.5)) continue;
    if (f == 0 && coin(g, 0.03)) continue;  // no name: a missing required member
    if (coin(g, 0.1)) add("unknown", member_value(g, 4, depth_here + 1));
    add(kNames[f], f == 8 ? (coin(g, 0.05) ? "null" : json_text(g)) : member_value(g, f, depth_here + 1));
    if (coin(g, 0.02)) add(kNames[f], json_text(g));  // a member given twice
  }
  return s + "}";
}

std::string document(Lcg& g) {
  std::string caps = "{";
  const size_t n = below(g, 6);
  for (size_t i = 0; i < n; ++i) {
    if (i) caps += ",";
    caps += "\"k" + std::to_string(below(g, 4)) + "\":" + capdata(g, 2);  // keys repeat
  }
  caps += "}";
  std::string explain = coin(g) ? ",\"explain\":{\"k0\":[null,\"s\"]}" : "";
  if (coin(g, 0.2))  // the whole document positional
    return "[\"m\"," + json_text(g) + ",\"M\",\"1\"," + caps + (explain.empty() ? "" : ",{}") + "]";
  std::string head = coin(g, 0.03) ? "" : "\"id\":\"m\",";
  return "{" + head + "\"topics\":[{\"deep\":[[1]]}],\"display\":\"M\",\"caps\":" + caps + explain + "}";
}

// The rule on one text: where the whole reading reads it, the quick one gives the same questions;
// where the quick one refuses it, so does the whole one.
void check(Tally& tally, const std::string& text) {
  auto whole = read_capability_document(text);
  auto quick = read_example_questions(text);
  if (quick.is_err()) {
    tally(whole.is_err(), "the quick reading refused what the whole one read: " + text);
    return;
  }
  if (whole.is_err()) return;  // a fault in a member the questions do not need
  std::unordered_map<std::string, std::string> expected;
  for (const auto& [key, cap] : whole.value().caps) expected.emplace(key, cap.question);
  tally(quick.value() == expected, "other questions than the whole reading's: " + text);
}

TEST(ExampleQuestions, TheEmbeddedDocumentsQuestionsAreTheWholeReadings) {
  const std::string_view text = BUILTIN_MODELS[0].capability_document;
  auto quick = read_example_questions(text);
  ASSERT_TRUE(quick.is_ok()) << quick.error().to_string();
  const CapabilityDocument& doc = capability_document(0);
  ASSERT_EQ(quick.value().size(), doc.caps.size());
  for (const auto& [key, cap] : doc.caps) EXPECT_EQ(quick.value().at(key), cap.question) << key;
}

TEST(ExampleQuestions, GeneratedDocumentsAndTheirBrokenCopies) {
  Lcg g{20261213};
  Tally tally(5);
  size_t read_whole = 0;
  for (int i = 0; i < 3000; ++i) {
    const std::string text = document(g);
    check(tally, text);
    read_whole += read_capability_document(text).is_ok();
    // One character deleted, doubled or replaced by a bracket, a quote or a comma.
    std::string broken = text;
    const size_t at = below(g, broken.size());
    switch (below(g, 3)) {
      case 0: broken.erase(at, 1); break;
      case 1: broken.insert(at, 1, broken[at]); break;
      default: broken[at] = "[]{}\",:"[below(g, 7)]; break;
    }
    check(tally, broken);
  }
  tally.report("example questions against the whole reading");
  // The generator must reach both sides of the rule.
  EXPECT_GT(read_whole, 1000u);
  EXPECT_LT(read_whole, 2900u);
}

}  // namespace
}  // namespace example_questions_test
}  // namespace vornik
