// The model's documented questions written without their "=" signs ("demand = 1200" becomes
// "demand 1200"), as a user types them: how many fill their form with the documented inputs (the
// count is printed and held at least where it stands), and none places a value other than the
// documented one.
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

// "name = value" written "name value".
std::string without_equals(const std::string& q) {
  std::string out;
  for (size_t i = 0; i < q.size(); ++i) {
    if (q[i] != '=') {
      out += q[i];
      continue;
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();
    out += ' ';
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

TEST(AskDocumentedVariants, QuestionsWithoutEqualsFillAsTheirDocumentedInputs) {
  size_t asked = 0, filled = 0, wrong = 0;
  for (const Value& form : ie_model().forms) {
    if (text_of(form.find("outcome")) != "SOLVED") continue;
    const std::string question = without_equals(text_of(form.find("q")));
    const std::string key = text_of(form.find("key"));
    const Value* inputs = form.find("inputs");
    ASSERT_NE(inputs, nullptr) << key;
    ++asked;
    const Value r = ask(question);
    if (text_of(r.find("capability")) != key) continue;
    const Value* got = r.find("inputs");
    bool all = got != nullptr;
    for (const auto& [symbol, value] : inputs->members()) {
      const Value* placed = got ? got->find(symbol) : nullptr;
      all = all && placed && testing::same_value(*placed, documented(value), true);
    }
    filled += all;
    if (got)
      for (const auto& [symbol, value] : got->members()) {
        const Value* meant = inputs->find(symbol);
        if (meant && testing::same_value(value, documented(*meant), true)) continue;
        ++wrong;
        ADD_FAILURE() << question << "\n  " << symbol << " = " << qz::json::write(value);
      }
  }
  std::printf("documented questions without \"=\": %zu of %zu fill as documented, %zu values placed otherwise\n", filled,
              asked, wrong);
  EXPECT_GE(asked, 180u);
  // 112 before the clause rules; the aim is every one.
  EXPECT_GE(filled, 124u);
}

}  // namespace
}  // namespace ask_documented_variants_test
}  // namespace ie
