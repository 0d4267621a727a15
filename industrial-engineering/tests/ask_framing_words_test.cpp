// A word that names the kind of question ("EOQ model", "reorder point problem", "safety stock
// calculation", "M/M/1 system") says nothing about which capability is meant: written between a
// capability's own words and its values, it leaves the question read as the same capability, and
// never answers it otherwise than without it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "test_seed.h"
#include "ask/words.h"
#include "common/sanitizers.h"
#include "json/json.h"
#include "lib/model.h"
#include "lib/reader.h"
#include "procedures/common/dispatch.h"
#include "read_values.h"

namespace ie {
namespace ask_framing_words_test {
namespace {

using qz::json::Value;

std::string text_of(const Value* v) { return v && v->is_string() ? v->text() : std::string(); }
bool solved(const Value& r) { return text_of(r.find("outcome")) == "SOLVED"; }

// A list a reading gives as the text the question writes it in ("[4, 7, 2]") is the list it reads.
Value as_read(const Value& v) {
  if (!v.is_string()) return v;
  auto parsed = qz::json::parse(v.text());
  return parsed.is_ok() && parsed.value().is_array() ? std::move(parsed).value() : v;
}

bool same_inputs(const Value& a, const Value& b) {
  const Value* x = a.find("inputs");
  const Value* y = b.find("inputs");
  if (!x || !y || x->size() != y->size()) return false;
  for (const qz::json::Member& m : x->members()) {
    const Value* other = y->find(m.key);
    if (!other || !testing::same_value(as_read(m.value), as_read(*other))) return false;
  }
  return true;
}

// The result an answer shows: the one the question asks for, else the one the answer is solved for.
std::string shown_result(const Value& r) {
  const std::string target = text_of(r.find("target"));
  const Value* answer = r.find("answer");
  return !target.empty() || !answer ? target : text_of(answer->find("solved_for"));
}

// The value of that result.
std::optional<double> shown_value(const Value& r) {
  const std::string shown = shown_result(r);
  const Value* answer = r.find("answer");
  const Value* values = answer ? answer->find("values") : nullptr;
  if (shown.empty() || !values || !values->is_array()) return std::nullopt;
  for (const Value& row : values->items())
    if (row.is_array() && row.size() >= 2 && row.items()[0].is_string() && row.items()[0].text() == shown &&
        row.items()[1].is_number())
      return row.items()[1].as_double();
  return std::nullopt;
}

// Whether a text writes the word, in any letter case, as a whole word.
bool writes_word(const std::string& text, const std::string& word) {
  const std::vector<std::string> words = qz::ask::content_words(text);
  return std::find(words.begin(), words.end(), word) != words.end();
}

const char* const kKindWords[] = {"model", "problem", "calculation", "system"};

const qz::ProcedureRecord* procedure(const std::string& key) {
  for (const qz::ProcedureRecord& p : ie_model().procedures)
    if (p.key == key) return &p;
  return nullptr;
}

// The model's documented questions that open with the capability's words and then give their values
// after "with": each with every word of the list its capability's name and opening do not write,
// and each of their checks with one such word drawn by the seed.
TEST(AskFramingWords, AWordNamingTheKindOfQuestionDoesNotMoveItsCapability) {
  const unsigned seed = static_cast<unsigned>(qz::testing::test_seed("QZ_FRAMING_SEED", 58));
  std::mt19937 gen(seed);
  size_t asked = 0, moved = 0, answered_otherwise = 0, solved_framed = 0, turn = 0;
  auto try_question = [&](const std::string& key, const std::string& q, const std::vector<std::string>& words) {
    const size_t at = q.find(" with ");
    if (at == std::string::npos) return;
    const std::string opening = q.substr(0, at);
    std::vector<std::string> eligible;
    for (const std::string& w : words)
      if (!writes_word(procedure(key)->name, w) && !writes_word(opening, w)) eligible.push_back(w);
    if (eligible.empty()) return;
    const Value plain = ask(q);
    for (const std::string& w : eligible) {
      if (!qz::walked_here(turn++, 6)) continue;
      const std::string framed = opening + " " + w + q.substr(at);
      const Value got = ask(framed);
      ++asked;
      std::string fault;
      // Two capabilities that give the asked result from the same inputs ("tracking signal" is the
      // forecast accuracy's last output and the tracking signal's final one) may each answer it.
      const bool same_answer = solved(got) && solved(plain) && same_inputs(got, plain) && shown_value(got) &&
                               shown_value(got) == shown_value(plain);
      if (text_of(got.find("capability")) != text_of(plain.find("capability"))) {
        if (!same_answer) {
          fault = "read as " + text_of(got.find("capability")) + ", not " + text_of(plain.find("capability"));
          ++moved;
        }
      } else if (solved(got) && !(solved(plain) && shown_result(got) == shown_result(plain) && same_inputs(got, plain))) {
        fault = "answered otherwise than without '" + w + "'";
        ++answered_otherwise;
      }
      if (solved(got)) ++solved_framed;
      if (!fault.empty() && moved + answered_otherwise <= 12)
        ADD_FAILURE() << framed << "\n  " << fault << " (seed " << seed << ")\n  " << qz::json::write(got).substr(0, 400);
    }
  };
  for (const Value& form : ie_model().forms) {
    if (text_of(form.find("outcome")) != "SOLVED") continue;
    const std::string key = text_of(form.find("key"));
    if (!procedure(key) || find_native_procedure(key) == nullptr) continue;
    const std::vector<std::string> all(std::begin(kKindWords), std::end(kKindWords));
    try_question(key, text_of(form.find("q")), all);
    if (const Value* checks = form.find("checks"))
      for (const Value& check : checks->items())
        try_question(key, text_of(check.find("q")), {kKindWords[gen() % std::size(kKindWords)]});
  }
  std::printf("framed questions: %zu, read as another capability: %zu, answered otherwise: %zu, answered: %zu (seed %u)\n",
              asked, moved, answered_otherwise, solved_framed, seed);
  EXPECT_GT(asked, qz::kBuiltWithSanitizers ? 150u : 1000u);
  EXPECT_EQ(moved, 0u);
  EXPECT_EQ(answered_otherwise, 0u);
}

// A capability named with a word of the question's kind after it ("EOQ model with ...", "Safety
// stock problem: ...", "M/M/1 system with ...") is answered as that capability, its values
// converted and the conversion named.
TEST(AskFramingWords, ACapabilityNamedThenTheKindOfQuestionIsAnsweredAsThatCapability) {
  struct Case {
    const char* question;
    const char* key;
    double value;
  };
  const Case cases[] = {
      {"EOQ model with half-yearly demand 600, order cost 100, holding cost 6", "ie_eoq", 200},
      {"EOQ model with annual demand 1200, order cost 100, holding cost 6", "ie_eoq", 200},
      {"EOQ problem with annual demand 1200, order cost 100, holding cost 6", "ie_eoq", 200},
      {"EOQ calculation with annual demand 1200, order cost 100, holding cost 6", "ie_eoq", 200},
      {"EOQ system with annual demand 1200, order cost 100, holding cost 6", "ie_eoq", 200},
      {"EOQ model: annual demand 1200, order cost 100, holding cost 6", "ie_eoq", 200},
      {"Cumulative average learning curve problem with first unit time = 100, learning rate = 0.8, cumulative units = 4.",
       "ie_learning_curve_cumulative_average", 100 * std::pow(4.0, std::log2(0.8))},
      {"M/M/1 system with arrival rate 4 per hour and service rate 6 per hour. What is the utilization?", "ie_mm1_queue",
       4.0 / 6.0},
  };
  for (const Case& c : cases) {
    const Value r = ask(c.question);
    SCOPED_TRACE(std::string(c.question) + "\n  -> " + qz::json::write(r).substr(0, 600));
    EXPECT_EQ(text_of(r.find("capability")), c.key);
    EXPECT_EQ(text_of(r.find("outcome")), "SOLVED");
    const std::optional<double> value = shown_value(r);
    EXPECT_TRUE(value && std::fabs(*value - c.value) <= 1e-9 * c.value) << "the answer is not " << c.value;
  }
  const Value half_yearly = ask(cases[0].question);
  EXPECT_NE(text_of(half_yearly.find("message")).find("1 year = "), std::string::npos) << qz::json::write(half_yearly);
}

}  // namespace
}  // namespace ask_framing_words_test
}  // namespace ie
