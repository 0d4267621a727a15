// The model's documented questions written without their "=" signs ("demand = 1200" becomes
// "demand 1200") or with "is" in their place ("demand is 1200"), as users type them: how many fill
// their form with the documented inputs (the count is printed and held at least where it stands),
// and none places a value other than the documented one.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "json/json.h"
#include "lib/model.h"
#include "lib/reader.h"
#include "read_values.h"

namespace ie {
namespace ask_documented_variants_test {
namespace {

using qz::json::Value;

std::string text_of(const Value* v) { return v && v->is_string() ? v->text() : std::string(); }

// "name = value" written "name<link>value": "name value" with a link " ", "name is value" with " is ".
std::string equals_written_as(const std::string& q, const std::string& link) {
  std::string out;
  for (size_t i = 0; i < q.size(); ++i) {
    if (q[i] != '=') {
      out += q[i];
      continue;
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();
    out += link;
    while (i + 1 < q.size() && q[i + 1] == ' ') ++i;
  }
  return out;
}

// A documented value as the reader places it: lists are written as text in the documents.
Value documented(const Value& v) {
  if (v.is_string())
    if (auto parsed = qz::json::parse(v.text()); parsed.is_ok() && parsed.value().is_array()) return parsed.value();
  return v;
}

struct Filled {
  size_t asked = 0, filled = 0;
};

// Each solved documented question asked with its "=" written as `link`: how many fill their documented
// inputs; a failure for each value placed otherwise.
Filled fill_with(const std::string& link) {
  Filled f;
  size_t wrong = 0;
  for (const Value& form : ie_model().forms) {
    if (text_of(form.find("outcome")) != "SOLVED") continue;
    const std::string question = equals_written_as(text_of(form.find("q")), link);
    const std::string key = text_of(form.find("key"));
    const Value* inputs = form.find("inputs");
    EXPECT_NE(inputs, nullptr) << key;
    if (!inputs) continue;
    ++f.asked;
    const Value r = ask(question);
    if (text_of(r.find("capability")) != key) continue;
    const Value* got = r.find("inputs");
    bool all = got != nullptr;
    for (const auto& [symbol, value] : inputs->members()) {
      const Value* placed = got ? got->find(symbol) : nullptr;
      all = all && placed && testing::same_value(*placed, documented(value), true);
    }
    f.filled += all;
    if (got)
      for (const auto& [symbol, value] : got->members()) {
        const Value* meant = inputs->find(symbol);
        if (meant && testing::same_value(value, documented(*meant), true)) continue;
        ++wrong;
        ADD_FAILURE() << question << "\n  " << symbol << " = " << qz::json::write(value);
      }
  }
  std::printf("documented questions with \"=\" written \"%s\": %zu of %zu fill as documented, %zu values placed otherwise\n",
              link.c_str(), f.filled, f.asked, wrong);
  return f;
}

TEST(AskDocumentedVariants, QuestionsWithoutEqualsFillAsTheirDocumentedInputs) {
  const Filled f = fill_with(" ");
  EXPECT_GE(f.asked, 180u);
  // 112 before the clause rules; the aim is every one.
  EXPECT_GE(f.filled, 124u);
}

// "standard deviation of daily demand is 12" put 12 into the mean demand (6 questions, one of them
// answered so) before a parameter's name was told from a plain statement of its quantity.
TEST(AskDocumentedVariants, QuestionsWithIsFillAsTheirDocumentedInputs) {
  const Filled f = fill_with(" is ");
  EXPECT_GE(f.asked, 180u);
  // Where the reader stands (136 before); the aim is every one.
  EXPECT_GE(f.filled, 140u);
}

}  // namespace
}  // namespace ask_documented_variants_test
}  // namespace ie
