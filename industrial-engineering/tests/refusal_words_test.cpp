// Property: a refusal names what the user typed, in the user's terms. Every number the worked
// example of every capability gives (a number, a whole number, an item of a list or a matrix) is
// written in turn as a number beyond the doubles' range (1e400, a 10,000-digit integer, 1e-400,
// as a JSON number and as a text) and as JSON true and false: each request is refused naming
// the input that the model documents for that value, with the bound it passes (the largest and
// the smallest number computed with) or the value given, and never with an internal variable,
// "nan" or a "math domain error". Requests whose intermediate values once gave such refusals, where
// every output fits, are answered.
#include <gtest/gtest.h>

#include <cctype>
#include <regex>
#include <string>
#include <vector>

#include "common/sanitizers.h"
#include "figures/entries.h"
#include "ie_test_util.h"
#include "json/json.h"
#include "lib/model.h"
#include "py_literal.h"
#include "tally.h"

using namespace ie::testing;
using qz::json::Value;

namespace {

// A written value and what its refusal must say besides the input's name.
struct Spelling {
  std::string json;
  std::string says;
};

std::vector<Spelling> spellings() {
  const std::string digits(10000, '9');
  return {{"1e400", "1.8e308"},        {"-1e400", "1.8e308"},     {digits, "1.8e308"},
          {"1e-400", "5e-324"},        {"\"1e400\"", "1.8e308"},  {"\"1e-400\"", "5e-324"},
          {"\"" + digits + "\"", "1.8e308"}, {"true", "True"},    {"false", "False"}};
}

// Words no refusal may use: what the user never typed.
bool speaks_internals(const std::string& message) {
  static const std::regex internals(R"(\bnan\b|math domain error|\bp must\b|\binf\b)", std::regex::icase);
  return std::regex_search(message, internals);
}

bool names_word(const std::string& message, const std::string& word) {
  for (size_t at = message.find(word); at != std::string::npos; at = message.find(word, at + 1)) {
    const auto edge = [&](size_t i) { return i >= message.size() || !(std::isalnum(static_cast<unsigned char>(message[i])) || message[i] == '_'); };
    if ((at == 0 || edge(at - 1)) && edge(at + word.size())) return true;
  }
  return false;
}

TEST(RefusalWords, EveryNumberBeyondTheRangeOrABooleanIsRefusedNamingItsInput) {
  qz::testing::Tally tally(20);
  unsigned long walked = 0;
  for (const auto& [rec, request] : example_requests()) {
    const Value& inputs = *request.find("inputs");
    for (const qz::json::Member& m : inputs.members()) {
      // The value's place: the input itself, or the first item of a list, or of its first row.
      std::vector<size_t> path;
      const Value* v = &m.value;
      while (v->is_array() && !v->items().empty()) {
        path.push_back(0);
        v = &v->items()[0];
      }
      if (!v->is_number()) continue;
      for (const Spelling& s : spellings()) {
        if (!qz::walked_here(walked++, 5)) continue;
        Value changed = request;
        Value* slot = changed.find("inputs")->find(m.key);
        for (size_t i : path) slot = &slot->items()[i];
        auto parsed = qz::json::parse(s.json);
        ASSERT_TRUE(parsed.is_ok()) << s.json.substr(0, 20);
        *slot = std::move(parsed).value();
        auto answer = qz::json::parse(qz::solve_json(ie::ie_model(), qz::json::write(changed)));
        ASSERT_TRUE(answer.is_ok());
        const std::string outcome = answer.value().find("outcome")->text();
        const std::string message = answer.value().find("message")->text();
        const bool ok = outcome == "INVALID_INPUT" && names_word(message, m.key) &&
                        message.find(s.says) != std::string::npos && !speaks_internals(message);
        tally(ok, rec->key + " " + m.key + "=" + s.json.substr(0, 20) + ": " + outcome + " " + message.substr(0, 200));
      }
    }
  }
  tally.report("numbers beyond the range and booleans in every number of every example");
}

// Refusals with a bound say it; requests whose every output fits are answered.
TEST(RefusalWords, BoundsAreSaidAndAdmissibleRequestsAnswered) {
  std::string row367 = "[", row1 = "[[5], [6]]";
  for (int i = 0; i < 367; ++i) row367 += (i ? ", " : "") + std::to_string(i + 1);
  row367 += "]";
  struct Refused {
    std::string key, inputs, says;
  };
  const std::vector<Refused> refused = {
      {"ie_seasonal_index", "{\"data\": [" + row367 + "]}", "data has the wrong number of columns: at most 366, got 367"},
      {"ie_seasonal_index", "{\"data\": " + row1 + "}", "data has the wrong number of columns: at least 2, got 1"},
  };
  qz::testing::Tally tally;
  for (const Refused& r : refused) {
    qz::Answer a = solve_with(r.key, r.inputs);
    tally(a.outcome == "INVALID_INPUT" && a.message.find(r.says) != std::string::npos, r.key + ": " + a.message);
  }
  // DPO 1e-17 (sigma level about 10), confidences whose complement rounds to 1, and unit numbers
  // at both ends of the float range.
  const std::vector<std::pair<std::string, std::string>> answered = {
      {"ie_dpmo_sigma_level", R"({"defects": 1, "units": 1e17, "opportunities": 1})"},
      {"ie_time_study_sample_size", R"({"mean": 3, "sd": 0.5, "accuracy": 0.05, "confidence": 0.9999999999999999})"},
      {"ie_work_sampling_sample_size", R"({"proportion": 0.2, "accuracy": 0.05, "confidence": 0.9999999999999999})"},
      {"ie_mtbf_confidence", R"({"total_time": 10000, "failures": 4, "confidence": 0.9999999999999999})"},
      {"ie_learning_rate_from_two_units",
       R"({"unit1": 1.7976931348623157e308, "time1": 1, "unit2": 5e-324, "time2": 2})"},
      {"ie_learning_rate_from_two_units",
       R"({"unit1": 5e-324, "time1": 3, "unit2": 1.7976931348623157e308, "time2": 2})"},
  };
  for (const auto& [key, inputs] : answered) {
    qz::Answer a = solve_with(key, inputs);
    tally(a.outcome == "SOLVED", key + " " + inputs + ": " + a.outcome + " " + a.message);
  }
  tally.report("bounds said and admissible requests answered");
}

}  // namespace
