// The model's documented questions written without their "=" signs ("demand = 1200" becomes
// "demand 1200") or with "is" in their place ("demand is 1200"), as users type them: how many fill
// their form with the documented inputs (the count is printed and held at least where it stands),
// and none places a value other than the documented one.
#include <gtest/gtest.h>

#include <cctype>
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

// A value as a list where it is one: lists are written as text in the documents, and a list the
// question writes after "=" is placed as its text.
Value documented(const Value& v) {
  if (v.is_string())
    if (auto parsed = qz::json::parse(v.text()); parsed.is_ok() && parsed.value().is_array()) return parsed.value();
  return v;
}

struct Filled {
  size_t asked = 0, filled = 0;
};

// Each whole number of four or more digits outside brackets (lists keep their plain items) rewritten
// by `habit`: "1200" as "1,200" or as "1.2k".
std::string numbers_written(const std::string& q, std::string (*habit)(const std::string&)) {
  std::string out;
  size_t depth = 0;
  for (size_t i = 0; i < q.size();) {
    const char c = q[i];
    depth += c == '[';
    depth -= c == ']' && depth > 0;
    const bool starts = c >= '0' && c <= '9' && (i == 0 || !(std::isalnum(static_cast<unsigned char>(q[i - 1])) || q[i - 1] == '.'));
    if (!starts || depth > 0) {
      out += c, ++i;
      continue;
    }
    size_t j = i;
    while (j < q.size() && q[j] >= '0' && q[j] <= '9') ++j;
    const bool whole = j - i >= 4 && !(j < q.size() && (std::isalnum(static_cast<unsigned char>(q[j])) ||
                                                       (q[j] == '.' && j + 1 < q.size() && std::isdigit(static_cast<unsigned char>(q[j + 1])))));
    out += whole ? habit(q.substr(i, j - i)) : q.substr(i, j - i);
    i = j;
  }
  return out;
}

std::string with_thousands_commas(const std::string& digits) {
  std::string out;
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

// "12000" as "12k", "1200" as "1.2k"; other numbers as they are.
std::string in_thousands(const std::string& digits) {
  const long n = std::stol(digits);
  if (n >= 1000000 || n % 100 != 0) return digits;
  return n % 1000 == 0 ? std::to_string(n / 1000) + "k" : std::to_string(n / 1000) + "." + std::to_string(n % 1000 / 100) + "k";
}

std::string written_with_commas(const std::string& q) { return numbers_written(equals_written_as(q, " = "), with_thousands_commas); }
std::string written_in_thousands(const std::string& q) { return numbers_written(equals_written_as(q, " = "), in_thousands); }

// Each solved documented question asked with its "=" written as `link`: how many fill their documented
// inputs; a failure for each value placed otherwise.
Filled fill_with(const std::string& label, const std::string& link, std::string (*rewrite)(const std::string&) = nullptr) {
  Filled f;
  size_t wrong = 0;
  for (const Value& form : ie_model().forms) {
    if (text_of(form.find("outcome")) != "SOLVED") continue;
    const std::string question = rewrite ? rewrite(text_of(form.find("q"))) : equals_written_as(text_of(form.find("q")), link);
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
      all = all && placed && testing::same_value(documented(*placed), documented(value), true);
    }
    f.filled += all;
    if (got)
      for (const auto& [symbol, value] : got->members()) {
        const Value* meant = inputs->find(symbol);
        if (meant && testing::same_value(documented(value), documented(*meant), true)) continue;
        ++wrong;
        ADD_FAILURE() << question << "\n  " << symbol << " = " << qz::json::write(value);
      }
  }
  std::printf("documented questions %s: %zu of %zu fill as documented, %zu values placed otherwise\n", label.c_str(),
              f.filled, f.asked, wrong);
  return f;
}

// Numbers in the business habits: thousands separated by commas ("1,200") or counted in thousands
// ("1.2k"); every documented question fills as it does with plain digits.
TEST(AskDocumentedVariants, NumbersInBusinessHabitsFillAsTheirDocumentedInputs) {
  for (auto rewrite : {written_with_commas, written_in_thousands}) {
    const Filled f = fill_with(rewrite == written_with_commas ? "with numbers written 1,200" : "with numbers written 1.2k", "",
                               rewrite);
    EXPECT_EQ(f.filled, f.asked);
  }
}

TEST(AskDocumentedVariants, QuestionsWithoutEqualsFillAsTheirDocumentedInputs) {
  const Filled f = fill_with("without \"=\"", " ");
  EXPECT_GE(f.asked, 180u);
  // 112 before the clause rules, 139 before this round's rules of placing, 141 before the items of
  // a list of values named by all their words, 148 before Greek letters written by their names, 153
  // before a name held by several inputs settled by the symbol it writes, 157 before this round's
  // families of wordings, 161 before the names the documents give their inputs; the aim is every one.
  EXPECT_GE(f.filled, 181u);
}

// "standard deviation of daily demand is 12" put 12 into the mean demand (6 questions, one of them
// answered so) before a parameter's name was told from a plain statement of its quantity.
TEST(AskDocumentedVariants, QuestionsWithIsFillAsTheirDocumentedInputs) {
  const Filled f = fill_with("with \"is\" for \"=\"", " is ");
  EXPECT_GE(f.asked, 180u);
  // Where the reader stands (136 before the parameters told from plain statements, 140 before this
  // round's other rules, 142 before the items of a list of values named by all their words, 149
  // before the Greek letters by their names and names settled by their symbols, 154 before this
  // round's families of wordings, 158 before a form of "be" between an item's name and its value
  // joined them as "=" does); the aim is every one.
  EXPECT_GE(f.filled, 181u);
}

}  // namespace
}  // namespace ask_documented_variants_test
}  // namespace ie
