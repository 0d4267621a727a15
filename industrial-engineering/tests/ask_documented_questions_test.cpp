// Every documented question of the model, asked as a user would type it, against what the model
// records for it: a solved question (and each of its checks) is answered by its capability with
// its documented inputs, an unsolved one gets its recorded outcome. Solved questions count once
// their capability's procedure is served, so the check widens as families are built.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ask/documented.h"
#include "ask/index_cache.h"
#include "ask/tokens.h"
#include "ie_test_util.h"
#include "json/json.h"
#include "lib/model.h"
#include "lib/reader.h"
#include "procedures/common/dispatch.h"

namespace ie {
namespace ask_documented_questions_test {
namespace {

using qz::json::Value;

std::string text_of(const Value* v) { return v && v->is_string() ? v->text() : std::string(); }

// The keys of the solved documented questions whose entries also read this question. An unsolved
// question worded like a solved one, with an impossible value where the solved one states a
// value, matches both entries; the reader then reads its values through the solved entry and the
// procedure refuses them.
std::vector<std::string> solved_entries_reading(std::string_view question) {
  qz::ask::SharedIndex index = qz::ask::reader_index(ie_model());
  const qz::ask::Tokens core = qz::ask::core_tokens(qz::ask::tokenize_question(question));
  std::vector<std::string> keys;
  for (size_t i = 0; i < index->documented.size(); ++i) {
    const qz::ask::DocumentedEntry* e = index->documented.entry(i, ie_model(), *index);
    if (e && !e->key.empty() && qz::ask::match_documented_question(*e, core)) keys.push_back(e->key);
  }
  std::sort(keys.begin(), keys.end());
  keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
  return keys;
}

// A check of the discrete newsvendor that changes one probability leaves a table that no longer
// adds up to 1: the reader reads it right and the procedure refuses it.
bool breaks_the_probability_sum(const std::string& key, const Value& form_inputs, const Value& check_inputs) {
  if (key != "ie_newsvendor_discrete") return false;
  const Value* before = form_inputs.find("probabilities");
  const Value* after = check_inputs.find("probabilities");
  return before && after && !(*before == *after);
}

void expect_solved_as(const std::string& question, const std::string& key, const Value& inputs,
                      bool refused_by_the_procedure) {
  const Value response = ie::ask(question);
  SCOPED_TRACE(question + "\n  -> " + qz::json::write(response));
  EXPECT_EQ(text_of(response.find("capability")), key);
  EXPECT_EQ(text_of(response.find("reading")), "form");
  const Value* got = response.find("inputs");
  ASSERT_NE(got, nullptr);
  EXPECT_EQ(*got, inputs) << "documented inputs " << qz::json::write(inputs);
  if (refused_by_the_procedure) {
    EXPECT_EQ(text_of(response.find("outcome")), "INVALID_INPUT");
    EXPECT_NE(text_of(response.find("message")).find("the probabilities must add up to 1"), std::string::npos);
  } else {
    EXPECT_EQ(text_of(response.find("outcome")), "SOLVED");
  }
}

TEST(AskDocumentedQuestions, SolvedQuestionsAndTheirChecksGiveTheirCapabilityAndInputs) {
  size_t asked = 0;
  for (const Value& form : ie_model().forms) {
    if (text_of(form.find("outcome")) != "SOLVED") continue;
    const std::string key = text_of(form.find("key"));
    if (find_native_procedure(key) == nullptr) continue;  // its family is not served yet
    const Value* inputs = form.find("inputs");
    ASSERT_NE(inputs, nullptr) << key;
    expect_solved_as(text_of(form.find("q")), key, *inputs, false);
    ++asked;
    if (const Value* checks = form.find("checks")) {
      for (const Value& check : checks->items()) {
        const Value* check_inputs = check.find("inputs");
        ASSERT_NE(check_inputs, nullptr) << key;
        expect_solved_as(text_of(check.find("q")), key, *check_inputs,
                         breaks_the_probability_sum(key, *inputs, *check_inputs));
        ++asked;
      }
    }
  }
  // The inventory, quality, reliability and queueing families at least.
  EXPECT_GE(asked, 400u);
}

TEST(AskDocumentedQuestions, UnsolvedQuestionsGetTheirRecordedOutcome) {
  size_t own = 0, shared = 0;
  for (const Value& form : ie_model().forms) {
    const std::string outcome = text_of(form.find("outcome"));
    if (outcome == "SOLVED") continue;
    const std::string question = text_of(form.find("q"));
    const Value response = ie::ask(question);
    SCOPED_TRACE(question + "\n  -> " + qz::json::write(response));
    EXPECT_EQ(text_of(response.find("reading")), "form");
    const std::vector<std::string> solved = solved_entries_reading(question);
    if (solved.empty()) {
      EXPECT_EQ(text_of(response.find("outcome")), outcome);
      EXPECT_EQ(text_of(response.find("message")),
                "This documented question is not answered by the package: see the capability's guide for what "
                "it computes.");
      ++own;
    } else {
      // Only a question with an impossible value is worded exactly like a solved one: its values
      // are read and the capability's procedure refuses them in its own words.
      EXPECT_EQ(outcome, "INVALID_INPUT");
      ASSERT_EQ(solved.size(), 1u);
      EXPECT_EQ(text_of(response.find("outcome")), outcome);
      EXPECT_EQ(text_of(response.find("capability")), solved[0]);
      const Value* inputs = response.find("inputs");
      ASSERT_NE(inputs, nullptr);
      // The capability's own answer to the inputs, solved apart from the reader.
      const qz::Answer apart = testing::solve_with(solved[0], qz::json::write(*inputs));
      EXPECT_EQ(apart.outcome, outcome);
      EXPECT_EQ(text_of(response.find("message")), apart.message);
      ++shared;
    }
  }
  EXPECT_EQ(own + shared, 268u);  // 94 unrecognized, 94 invalid and 80 with an input missing
  EXPECT_EQ(shared, 76u);
}

}  // namespace
}  // namespace ask_documented_questions_test
}  // namespace ie
