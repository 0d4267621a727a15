// Property: a refusal names what the user typed, in the user's terms. Every number the worked
// example of every capability gives (a number, a whole number, an item of a list or a matrix) is
// written in turn as a number beyond the doubles' range (1e400, a 10,000-digit integer, 1e-400,
// as a JSON number and as a text) and as JSON true and false: each request is refused naming
// the input that the model documents for that value, with the bound it passes (the largest and
// the smallest number computed with) or the value given, and never with an internal variable,
// "nan" or a "math domain error". Requests whose intermediate values once gave such refusals, where
// every output fits, are answered. Every input of every capability given a value of the wrong
// shape (a list or an object for a number, an empty list, an object for a list, a list for a
// matrix, rows that are objects, too many values) is refused naming that input; a matrix whose
// rows are written as texts reads each row as written, as the same rows given as lists.
#include <gtest/gtest.h>

#include <cctype>
#include <regex>
#include <string>
#include <utility>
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
          {"\"" + digits + "\"", "1.8e308"}, {"true", "true"},    {"false", "false"}};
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

// A whole number past 64 bits in a whole-number input, as text or as a JSON number, is refused as
// the whole number it is, as it was written, with the range it passes: never as one not "written
// exactly", nor as the double it rounds to (1e+23). In a number input it is that number.
TEST(RefusalWords, WholeNumbersPastSixtyFourBitsAreNamedAsWritten) {
  struct Case {
    std::string key, inputs, written;
  };
  const std::vector<Case> cases = {
      {"ie_mm1k_queue", R"({"arrival_rate": 1, "service_rate": 2, "capacity": "100000000000000000000000"})",
       "'100000000000000000000000'"},
      {"ie_mm1k_queue", R"({"arrival_rate": 1, "service_rate": 2, "capacity": 100000000000000000000000})",
       "capacity: 100000000000000000000000 "},
      {"ie_standby_redundancy", R"({"failure_rate": 0.001, "time": 100, "units": -99999999999999999999})",
       "units: -99999999999999999999 "},
      {"ie_p_chart_limits", R"({"p_bar": 0.04, "sample_size": "1,000,000,000,000,000,000,000"})",
       "'1,000,000,000,000,000,000,000'"},
      {"ie_queue_server_cost",
       R"({"arrival_rate": 10, "service_rate": 4, "server_cost_rate": 1, "waiting_cost_rate": 1, "max_servers": "-99999999999999999999"})",
       "'-99999999999999999999'"},
      {"ie_learning_curve_unit", R"({"first_unit_time": 10, "learning_rate": 0.8, "unit": "9223372036854775808"})",
       "'9223372036854775808'"},
      {"ie_k_out_of_n_reliability", R"({"component_reliability": 0.9, "k": 2, "n": " +18446744073709551616 "})",
       "18446744073709551616"},
  };
  qz::testing::Tally tally;
  for (const Case& c : cases) {
    qz::Answer a = solve_with(c.key, c.inputs);
    const bool ok = a.outcome == "INVALID_INPUT" && a.message.find(c.written) != std::string::npos &&
                    a.message.find("9223372036854775807") != std::string::npos &&
                    a.message.find("written exactly") == std::string::npos;
    tally(ok, c.key + " " + c.inputs + ": " + a.outcome + " " + a.message);
  }
  // The same digits in a number input are the number they write.
  const qz::Answer as_json = solve_with("ie_eoq", R"({"demand": 100000000000000000000000, "order_cost": 100, "holding_cost": 6})");
  const qz::Answer as_float = solve_with("ie_eoq", R"({"demand": 1e23, "order_cost": 100, "holding_cost": 6})");
  tally(as_json.outcome == "SOLVED" && value_texts(as_json) == value_texts(as_float),
        "ie_eoq demand=100000000000000000000000: " + as_json.outcome + " " + as_json.message);
  tally.report("whole numbers past 64 bits");
}

// A quoted value of the user's own ('nan', {'10': 1}) is theirs, not an internal word.
std::string without_quoted(const std::string& message) {
  static const std::regex quoted(R"('[^']*')");
  return std::regex_replace(message, quoted, "''");
}

// A list of one value more than a request may hold.
const std::string& too_many_values() {
  static const std::string list = [] {
    std::string text = "[1";
    for (int i = 1; i < 262145; ++i) text += ",1";
    return text + "]";
  }();
  return list;
}

// Values of the wrong shape for each input type: each must be refused naming the input.
std::vector<std::string> wrong_shapes(const std::string& type) {
  if (type == "number") return {"[1, 2]", R"({"a": 1})", R"("nan")", R"("")", "[]"};
  if (type == "integer") return {"[1]", "2.5", "true", R"("nan")", R"({"3": 1})"};
  if (type == "vector") return {"[]", R"({"10": 1, "20": 2})", "[[1, 2], [3, 4]]", "[true, 1]", R"([1, "nan"])"};
  if (type == "matrix") return {R"({"1": 2})", R"([{"1": 2, "3": 4}, {"5": 6, "7": 8}])", "[1, 2]", "[[1, 2], [3]]", R"([[1, "nan"], [1, 2]])"};
  if (type == "choice") return {"5", "true", R"(["a"])", R"("nan")"};
  return {};
}

TEST(RefusalWords, EveryInputRefusesAValueOfTheWrongShapeNamingIt) {
  qz::testing::Tally tally(20);
  unsigned long walked = 0;
  bool long_list_tried = false;  // the first list input met is given one value too many
  for (const auto& [rec, request] : example_requests()) {
    for (const qz::ProcedureInput& in : rec->inputs) {
      std::vector<std::string> shapes = wrong_shapes(in.type);
      if (in.type == "vector" && !std::exchange(long_list_tried, true)) shapes.push_back(too_many_values());
      for (const std::string& bad : shapes) {
        if (!qz::walked_here(walked++, 5)) continue;
        auto parsed = qz::json::parse(bad);
        ASSERT_TRUE(parsed.is_ok()) << bad.substr(0, 20);
        Value changed = request;
        Value* inputs = changed.find("inputs");
        if (Value* slot = inputs->find(in.symbol)) *slot = std::move(parsed).value();
        else inputs->append(in.symbol, std::move(parsed).value());
        auto answer = qz::json::parse(qz::solve_json(ie::ie_model(), qz::json::write(changed)));
        ASSERT_TRUE(answer.is_ok());
        const std::string outcome = answer.value().find("outcome")->text();
        const std::string message = answer.value().find("message")->text();
        const bool ok = outcome == "INVALID_INPUT" && names_word(message, in.symbol) &&
                        !speaks_internals(without_quoted(message));
        tally(ok, rec->key + " " + in.symbol + "=" + bad.substr(0, 40) + ": " + outcome + " " + message.substr(0, 200));
      }
    }
  }
  tally.report("values of the wrong shape in every input of every capability");
}

// A matrix's rows written as texts ("12 5") are read as those rows are read in a matrix written
// as text, never as their characters: each answer equals the one for the same rows as lists.
TEST(RefusalWords, MatrixRowsWrittenAsTextsReadAsWritten) {
  qz::testing::Tally tally;
  for (const auto& [rec, request] : example_requests()) {
    for (const qz::ProcedureInput& in : rec->inputs) {
      if (in.type != "matrix") continue;
      const Value* rows = request.find("inputs")->find(in.symbol);
      if (rows == nullptr || !rows->is_array() || rows->items().empty()) continue;
      // Each row as the text of its numbers, the first written with two digits more.
      Value as_texts = Value::array(), as_lists = Value::array();
      bool first = true;
      for (const Value& row : rows->items()) {
        std::string text;
        Value list = Value::array();
        for (const Value& x : row.items()) {
          const std::string number = qz::json::write(x) + (first ? "1" : "");
          text += (text.empty() ? "" : " ") + number;
          list.push_back(qz::json::parse(number).value());
        }
        first = false;
        as_texts.push_back(Value::string(text));
        as_lists.push_back(std::move(list));
      }
      const auto answer_with = [&, &example = request](Value rows_value) {
        Value changed = example;
        *changed.find("inputs")->find(in.symbol) = std::move(rows_value);
        return qz::solve_json(ie::ie_model(), qz::json::write(changed));
      };
      const std::string from_texts = answer_with(as_texts), from_lists = answer_with(as_lists);
      tally(from_texts == from_lists, rec->key + " " + in.symbol + ": " + from_texts.substr(0, 160) + "\n  as lists: " +
                                          from_lists.substr(0, 160));
    }
  }
  tally.report("matrix rows written as texts");
}

}  // namespace
