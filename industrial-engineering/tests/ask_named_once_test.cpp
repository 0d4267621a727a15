// Two rules of a value written "name = value", checked on every documented question of the model:
// an input named a second time with another value (by the words of its symbol, which the reader
// takes for its name) is placed with neither value, and both are named; and a currency sign or
// code written after "=" before an amount of money reads as the amount with its currency after it
// ("= 25 dollars") does.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "ask/tokens.h"
#include "ask/words.h"
#include "common/sanitizers.h"
#include "json/json.h"
#include "lib/model.h"
#include "lib/reader.h"
#include "read_values.h"

namespace ie {
namespace ask_named_once_test {
namespace {

using qz::json::Value;

std::string text_of(const Value* v) { return v && v->is_string() ? v->text() : std::string(); }

// A documented question's scalar values written right after "=": the input, its value and where
// its number ends in the text.
struct Assigned {
  std::string symbol;
  double value;
  size_t clause_begin;  // where its name begins: after the previous ",", "with", "and" or ":"
  size_t number_begin, number_end;
};

std::vector<Assigned> assigned_values(const qz::ask::TokenizedText& text, const Value& inputs) {
  const qz::ask::Tokens& t = text.tokens;
  std::vector<Assigned> out;
  for (const qz::json::Member& m : inputs.members()) {
    if (!m.value.is_number()) continue;
    const double v = *m.value.as_double();
    std::vector<size_t> at;
    for (size_t p = 1; p < t.size(); ++p)
      if (t[p].is_number() && !t[p].joined && t[p].value == v && t[p - 1].text == "=") at.push_back(p);
    if (at.size() != 1) continue;
    size_t k = at[0] - 1;
    while (k > 0 && !(t[k - 1].text == "," || t[k - 1].text == ":" || t[k - 1].lower == "with" || t[k - 1].lower == "and"))
      --k;
    if (k == 0) continue;
    out.push_back({m.key, v, t[k].begin, t[at[0]].begin, t[at[0]].end});
  }
  return out;
}

bool is_money(const qz::ProcedureInput& in) {
  const std::string m = qz::ask::lower_text(in.meaning);
  return (m.find("cost") != std::string::npos || m.find("price") != std::string::npos) &&
         m.find("rate") == std::string::npos && m.find("fraction") == std::string::npos;
}

const qz::ProcedureInput* input_of(const std::string& key, const std::string& symbol) {
  for (const qz::ProcedureRecord& p : ie_model().procedures)
    if (p.key == key)
      for (const qz::ProcedureInput& in : p.inputs)
        if (in.symbol == symbol) return &in;
  return nullptr;
}

bool names_only(const std::string& key, const std::string& symbol, const std::string& name) {
  qz::ask::WordSet words;
  for (const std::string& w : qz::ask::content_words(name)) words.insert(w);
  if (words.empty()) return false;
  size_t naming = 0;
  bool own = false;
  for (const qz::ProcedureRecord& p : ie_model().procedures) {
    if (p.key != key) continue;
    for (const qz::ProcedureInput& in : p.inputs) {
      const qz::ask::WordSet vocabulary = qz::ask::input_vocabulary(in);
      if (qz::ask::count_common_words(words, vocabulary) != words.size()) continue;
      ++naming;
      own = own || in.symbol == symbol;
    }
  }
  return own && naming == 1;
}

std::string symbol_words(std::string symbol) {
  for (char& c : symbol)
    if (c == '_') c = ' ';
  return symbol;
}

bool holds(const Value& reply, const std::string& symbol, double value) {
  const Value* inputs = reply.find("inputs");
  const Value* got = inputs ? inputs->find(symbol) : nullptr;
  return got && got->is_number() && testing::same_value(*got, Value::number(value));
}

// Each value written right after "=" in every documented question the model answers.
void for_each_assigned(const std::function<void(const std::string&, const qz::ask::TokenizedText&, const Assigned&)>& visit) {
  for (const Value& form : ie_model().forms) {
    if (text_of(form.find("outcome")) != "SOLVED") continue;
    const Value* inputs = form.find("inputs");
    if (!inputs || !inputs->is_object()) continue;
    const qz::ask::TokenizedText text = qz::ask::tokenize_question_text(text_of(form.find("q")));
    for (const Assigned& a : assigned_values(text, *inputs)) visit(text_of(form.find("key")), text, a);
  }
}

// Every documented value named again by the words of its input's symbol, with another value.
TEST(AskNamedOnce, AnInputNamedTwiceWithTwoValuesIsPlacedWithNeither) {
  size_t asked = 0, failed = 0, turn = 0;
  for_each_assigned([&](const std::string& key, const qz::ask::TokenizedText& text, const Assigned& a) {
      if (!qz::walked_here(turn++, 3)) return;
      const double other = a.value + 1;
      const std::string other_text = qz::json::write(Value::number(other));
      std::string base = text.normalised;
      while (!base.empty() && (base.back() == '.' || base.back() == '?')) base.pop_back();
      const std::string again = symbol_words(a.symbol) + " = " + other_text;
      // Only where the symbol's words name the input: with the documented clause left out, the
      // value they name is placed there.
      std::string without = base;
      without.erase(a.clause_begin, a.number_end - a.clause_begin);
      for (size_t at = without.find(", ,"); at != std::string::npos; at = without.find(", ,")) without.erase(at, 2);
      while (!without.empty() && (without.back() == ' ' || without.back() == ',')) without.pop_back();
      if (!holds(ask(without + ", " + again + "."), a.symbol, other)) return;
      // ... and where the documented name is a name of the input: the input's meaning holds each of
      // its words, and no other input's meaning holds them all ("ordering cost" is not "order cost").
      if (!names_only(key, a.symbol, text.normalised.substr(a.clause_begin, a.number_begin - a.clause_begin))) return;
      const std::string renamed = base + ", " + again + ".";
      const Value r = ask(renamed);
      ++asked;
      const bool solved = text_of(r.find("outcome")) == "SOLVED";
      const bool placed_either = holds(r, a.symbol, a.value) || holds(r, a.symbol, other);
      const std::string message = text_of(r.find("message"));
      const std::string written = text.normalised.substr(a.number_begin, a.number_end - a.number_begin);
      const bool named = message.find(other_text) != std::string::npos && message.find(written) != std::string::npos;
      if (!solved && !placed_either && named) return;
      ++failed;
      std::printf("%s\n  %s: %s\n", renamed.c_str(), a.symbol.c_str(), qz::json::write(r).c_str());
  });
  std::printf("questions naming an input twice: %zu, failed: %zu\n", asked, failed);
  EXPECT_GT(asked, qz::kBuiltWithSanitizers ? 30u : 100u);
  EXPECT_EQ(failed, 0u);
}

// Every documented amount of money written after "=" with a currency sign or code before it.
TEST(AskNamedOnce, ACurrencyAfterEqualsReadsAsTheAmount) {
  size_t asked = 0, failed = 0;
  for_each_assigned([&](const std::string& key, const qz::ask::TokenizedText& text, const Assigned& a) {
      const qz::ProcedureInput* in = input_of(key, a.symbol);
      if (!in || !is_money(*in)) return;
      // The amount with its currency written after it, as the reader has always read it.
      std::string after = text.normalised;
      after.insert(a.number_end, " dollars");
      const Value plain = ask(after);
      if (!holds(plain, a.symbol, a.value)) return;
      for (const char* currency : {"$", "USD ", "€", "₹ "}) {
        std::string question = text.normalised;
        question.insert(a.number_begin, currency);
        const Value r = ask(question);
        ++asked;
        // Read as the amount with the currency after it is: the same value, the same outcome.
        if (text_of(r.find("outcome")) == text_of(plain.find("outcome")) && holds(r, a.symbol, a.value)) continue;
        ++failed;
        std::printf("%s\n  %s: %s\n", question.c_str(), a.symbol.c_str(), qz::json::write(r).c_str());
      }
  });
  std::printf("amounts after '=' with a currency: %zu, failed: %zu\n", asked, failed);
  EXPECT_GT(asked, 60u);
  EXPECT_EQ(failed, 0u);
}

}  // namespace
}  // namespace ask_named_once_test
}  // namespace ie
