// A scale, a multiplier or a percent written once for a list, in brackets after it or in its name,
// is not applied by the reader: the list is left unplaced and named, as a single value with such a
// bracket is, and the question is not answered with the bare numbers.
#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "ask/stated.h"
#include "ask/tokens.h"
#include "common/sanitizers.h"
#include "json/json.h"
#include "lib/reader.h"
#include "solved_forms.h"
#include "test_seed.h"

namespace ie {
namespace ask_list_scale_test {
namespace {

using qz::json::Value;

std::string text_of(const Value* v) { return v && v->is_string() ? v->text() : std::string(); }
bool solved(const Value& r) { return text_of(r.find("outcome")) == "SOLVED"; }
const Value* placed(const Value& r, const std::string& symbol) {
  const Value* inputs = r.find("inputs");
  return inputs ? inputs->find(symbol) : nullptr;
}

struct Case {
  const char* question;
  const char* input;  // the list input that must be left without a value
  const char* named;  // a piece of the message naming the list
};

TEST(AskListScale, AListWithAScaleInBracketsIsNotPlaced) {
  const Case kCases[] = {
      {"Moving average forecast of demand 105, 108, 125 (in hundreds) with 2 periods", "data", "(in hundreds)"},
      {"Moving average with data = [12, 15, 14] (in thousands), periods = 2", "data", "(in thousands)"},
      {"Moving average with data (in thousands) = [12, 15, 14], periods = 2", "data", "12"},
      {"Moving average with data = [12, 15, 14] (x1000), periods = 2", "data", "(x1000)"},
      {"Moving average with data = [12, 15, 14] (x 1000), periods = 2", "data", "(x 1000)"},
      {"Moving average with data = [12, 15, 14] (in %), periods = 2", "data", "(in %)"},
      {"Moving average with data ($000) = [12, 15, 14], periods = 2", "data", "12"},
      {"Moving average with data = 12, 15, 14 (in millions), periods = 2", "data", "(in millions)"},
      {"Moving average with data (in '000) = 12, 15, 14, periods = 2", "data", "12"},
      {"Balance delay of a line with 2 workstations, a cycle time of 90 and task times 0.5, 1.2, 0.8 (x 60)",
       "task_times", "(x 60)"},
      // A scale after "in" in the name, for a list and for one value alike.
      {"Moving average with data in thousands = [12, 15, 14], periods = 2", "data", "12"},
      {"Moving average with data in thousands: 12, 15, 14, periods = 2", "data", "12"},
      {"Moving average with data in % = [12, 15, 14], periods = 2", "data", "12"},
      {"Break-even point: fixed cost in thousands = 9, price = 15, variable cost = 6.", "fixed_cost", "'9'"},
      {"Break-even point: fixed cost in $000 = 9, price = 15, variable cost = 6.", "fixed_cost", "'9'"},
  };
  size_t failed = 0;
  for (const Case& c : kCases) {
    const Value r = ask(c.question);
    const std::string message = text_of(r.find("message"));
    std::string fault;
    if (solved(r)) fault = "answered";
    else if (placed(r, c.input)) fault = std::string(c.input) + " placed as " + qz::json::write(*placed(r, c.input));
    else if (message.find(c.named) == std::string::npos) fault = "not named";
    if (fault.empty()) continue;
    ++failed;
    ADD_FAILURE() << c.question << "\n  " << fault << "\n  " << qz::json::write(r).substr(0, 400);
  }
  std::printf("cases %zu, failed %zu\n", std::size(kCases), failed);
}

// Where a documented question writes the list `items`: its first and last token.
struct ListSpan {
  size_t first = 0, last = 0;
};
std::vector<ListSpan> spans_of(const qz::ask::Tokens& t, const Value& items) {
  std::vector<ListSpan> out;
  for (size_t p = 0; p < t.size(); ++p) {
    if (t[p].is_group()) {
      if (std::optional<Value> list = qz::ask::read_bracket_list(t[p].text); list && qz::ask::lists_agree(*list, items)) out.push_back({p, p});
      continue;
    }
    size_t q = p, k = 0;
    const std::vector<Value>& a = items.items();
    for (; k < a.size() && q < t.size(); ++k) {
      if (!t[q].is_number() || t[q].joined || !a[k].is_number() || t[q].value != *a[k].as_double()) break;
      if (k + 1 == a.size()) break;
      ++q;
      if (q < t.size() && t[q].text == ",") ++q;
      if (q < t.size() && t[q].is_word() && t[q].lower == "and") ++q;
    }
    if (a.size() >= 3 && k + 1 == a.size() && q < t.size() && t[q].is_number() && t[q].value == *a[k].as_double())
      out.push_back({p, q});
  }
  return out;
}

// Every documented question of a list input, its list given a scale, a multiplier or a percent in
// brackets right after it, or in brackets or after "in" between its name and "=": never answered,
// the list never placed.
TEST(AskListScale, ADocumentedListWithAScaleInBracketsIsNeverAnswered) {
  const uint64_t seed = qz::testing::test_seed("QZ_LIST_SCALE_SEED", 55);
  std::mt19937_64 gen(seed);
  const char* const kAfter[] = {"(in hundreds)", "(in thousands)", "(thousands)", "(x1000)", "(x 60)", "(×100)",
                                "(in %)",        "(%)",            "('000)",      "($000)",  "(in millions)", "(k units)"};
  const char* const kName[] = {"(in thousands)", "($000)", "(x1000)",     "(in %)", "(k units)",
                               "(in millions)",  "in thousands", "in $000", "in %",  "in lakhs"};
  size_t asked = 0, failed = 0, turn = 0;
  testing::for_each_solved_form([&](const Value& form, const Value& inputs, const qz::ask::TokenizedText& text) {
    const qz::ask::Tokens& t = text.tokens;
    for (const qz::json::Member& m : inputs.members()) {
      // A list input's documented value is the text of its list.
      const std::optional<Value> items = m.value.is_string() ? qz::ask::read_bracket_list(m.value.text()) : std::nullopt;
      if (!items || !items->is_array() || items->items().empty() || items->items()[0].is_array()) continue;
      const std::vector<ListSpan> spans = spans_of(t, *items);
      if (spans.size() != 1) continue;
      const ListSpan at = spans[0];
      const bool named = at.first >= 2 && (t[at.first - 1].text == "=" || t[at.first - 1].text == ":") && t[at.first - 2].is_word();
      for (int where = 0; where < (named ? 2 : 1); ++where) {
        if (!qz::walked_here(turn++, 4)) continue;
        std::string q = text.normalised;
        std::string bracket;
        if (where == 0) {
          bracket = kAfter[gen() % std::size(kAfter)];
          q.insert(t[at.last].end, " " + bracket);
        } else {
          bracket = kName[gen() % std::size(kName)];
          q.insert(t[at.first - 1].begin, bracket + " ");
        }
        const Value r = ask(q);
        ++asked;
        std::string fault;
        if (solved(r)) fault = "answered";
        else if (placed(r, m.key) && text_of(r.find("capability")) == text_of(form.find("key")))
          fault = m.key + " placed as " + qz::json::write(*placed(r, m.key));
        if (fault.empty()) continue;
        if (++failed <= 12) ADD_FAILURE() << q << "\n  " << fault << " (seed " << seed << ")";
      }
    }
  });
  std::printf("asked %zu, failed %zu (seed %llu)\n", asked, failed, static_cast<unsigned long long>(seed));
  EXPECT_GT(asked, qz::kBuiltWithSanitizers ? 10u : 40u);
  EXPECT_EQ(failed, 0u);
}

}  // namespace
}  // namespace ask_list_scale_test
}  // namespace ie
