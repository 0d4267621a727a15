// Property: a refusal says what is so. Every scalar input of every capability's worked example is
// given bad values in turn; each refusal that states a range for the input ("must be positive",
// "must lie strictly between 0 and 1", "must be at least 1", "is past the whole numbers ...") is
// held to it: a bound it excludes is refused and the nearest value inside it is not refused so, a
// bound it admits is not refused so and the nearest value past it is refused. Every input of every
// capability given a value of no number at all (JSON null, true, an object, a word, a number where
// a list belongs) is refused naming it in one form, "{input}: {value as written} is not ...", with
// JSON values written as JSON, and no refusal counts "1 values".
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "common/sanitizers.h"
#include "ie_test_util.h"
#include "json/json.h"
#include "lib/model.h"
#include "py_literal.h"
#include "tally.h"

using namespace ie::testing;
using qz::json::Value;

namespace {

// The range a refusal states for one input: each end a bound, admitted or not (long doubles hold
// every 64-bit count and the one past it).
struct Claim {
  std::optional<long double> lo, hi;
  bool lo_admitted = false, hi_admitted = false;
  std::string text;  // the words that state it, for the failure message
};

std::string quoted_regex(const std::string& s) { return std::regex_replace(s, std::regex(R"([.^$|()\[\]{}*+?\\])"), R"(\$&)"); }

// The range stated for `input` in a message, when the message states one in a form read here.
std::optional<Claim> stated_range(const std::string& message, const std::string& input) {
  const std::string n = R"(([-+]?(?:\d+\.?\d*|\.\d+)(?:e[-+]?\d+)?))";
  const std::string s = "(?:^|[^A-Za-z0-9_])" + quoted_regex(input);
  std::smatch m;
  Claim c;
  auto num = [&](int i) { return std::stold(m[i].str()); };
  if (std::regex_search(message, m, std::regex(s + " must be positive"))) {
    c.lo = 0;
  } else if (std::regex_search(message, m, std::regex(s + " must not be negative"))) {
    c.lo = 0, c.lo_admitted = true;
  } else if (std::regex_search(message, m, std::regex(s + " must lie strictly between " + n + " and " + n))) {
    c.lo = num(1), c.hi = num(2);
  } else if (std::regex_search(message, m, std::regex(s + " must be greater than " + n + " and at most " + n))) {
    c.lo = num(1), c.hi = num(2), c.hi_admitted = true;
  } else if (std::regex_search(message, m, std::regex(s + " must be at least " + n + " and below " + n))) {
    c.lo = num(1), c.hi = num(2), c.lo_admitted = true;
  } else if (std::regex_search(message, m, std::regex(s + ":? must be at least " + n))) {
    c.lo = num(1), c.lo_admitted = true;
  } else if (std::regex_search(message, m, std::regex(s + ":? must be at most " + n))) {
    c.hi = num(1), c.hi_admitted = true;
  } else if (std::regex_search(message, m,
                               std::regex(s + ": .* is past the whole numbers this program counts with \\(from " + n +
                                          " to " + n + "\\)"))) {
    c.lo = num(1), c.hi = num(2), c.lo_admitted = c.hi_admitted = true;
  } else {
    return std::nullopt;
  }
  c.text = m[0].str();
  return c;
}

// A value written as the JSON number it is: whole numbers in all their digits.
std::string json_number(long double x, bool whole) {
  char buf[64];
  if (whole && std::fabs(x) < 1e20L) std::snprintf(buf, sizeof buf, "%.0Lf", x);
  else std::snprintf(buf, sizeof buf, "%.17g", static_cast<double>(x));
  return buf;
}

// The request of the example with one input's value replaced by a JSON text.
std::string with_value(const Value& request, const std::string& input, const std::string& json) {
  Value changed = request;
  auto parsed = qz::json::parse(json);
  EXPECT_TRUE(parsed.is_ok()) << json;
  *changed.find("inputs")->find(input) = std::move(parsed).value();
  return qz::json::write(*changed.find("inputs"));
}

// The nearest value past a bound: the next whole number, or the next double, outward.
long double just_past(long double bound, bool upward, bool whole) {
  if (whole) return upward ? bound + 1 : bound - 1;
  return std::nextafter(static_cast<double>(bound), upward ? INFINITY : -INFINITY);
}

bool refused_so(const qz::Answer& a, const std::string& input, const Claim& c) {
  if (a.outcome != "INVALID_INPUT") return false;
  std::optional<Claim> again = stated_range(a.message, input);
  return again && again->text == c.text;
}

TEST(RefusalTruth, EveryStatedRangeIsTheRangeAdmitted) {
  qz::testing::Tally tally(20);
  size_t claims = 0, inputs_claimed = 0;
  unsigned long walked = 0;
  const char* bad[] = {"0", "-1", "-0.5", "0.5", "1.5", "2.5", "150", "1e13", "\"1e100\"", "\"-1e100\""};
  for (const auto& example : example_requests()) {
    // Named, not bound by a structured binding: the lambda below captures them.
    const auto& rec = example.first;
    const auto& request = example.second;
    for (const qz::ProcedureInput& in : rec->inputs) {
      const Value* given = request.find("inputs")->find(in.symbol);
      if (!given || !given->is_number()) continue;
      const bool whole = in.type == "integer" || in.kind == "integer";
      std::vector<std::string> seen;
      for (const char* value : bad) {
        if (!qz::walked_here(walked++, 4)) continue;
        const qz::Answer a = solve_with(rec->key, with_value(request, in.symbol, value));
        if (a.outcome != "INVALID_INPUT") continue;
        std::optional<Claim> c = stated_range(a.message, in.symbol);
        if (!c || std::find(seen.begin(), seen.end(), c->text) != seen.end()) continue;
        seen.push_back(c->text);
        ++claims;
        const std::string where = rec->key + " " + in.symbol + "=" + value + ": \"" + a.message + "\": ";
        // Each end: at the bound, and the nearest value on its other side.
        auto hold_end = [&](long double bound, bool admitted, bool upper) {
          const std::string at_text = json_number(bound, whole);
          const qz::Answer at = solve_with(rec->key, with_value(request, in.symbol, at_text));
          tally(admitted != refused_so(at, in.symbol, *c),
                where + "at " + at_text + (admitted ? " refused so: " : " not refused so: ") + at.message);
          const long double other = admitted ? just_past(bound, upper, whole) : just_past(bound, !upper, whole);
          const std::string other_text = json_number(other, whole);
          const qz::Answer o = solve_with(rec->key, with_value(request, in.symbol, other_text));
          const bool other_ok = admitted ? o.outcome == "INVALID_INPUT" : !refused_so(o, in.symbol, *c);
          tally(other_ok, where + (admitted ? "past the bound, " : "inside the bound, ") + other_text + ": " +
                              o.outcome + " " + o.message);
        };
        if (c->lo) hold_end(*c->lo, c->lo_admitted, false);
        if (c->hi) hold_end(*c->hi, c->hi_admitted, true);
      }
      if (!seen.empty()) ++inputs_claimed;
    }
  }
  std::printf("ranges stated: %zu, over %zu inputs\n", claims, inputs_claimed);
  tally.report("every stated range held at its bounds");
}

// Values of no number at all, in every input: refused naming the input in the one form, the value
// written as it was given (JSON as JSON), and no count of one in the plural.
TEST(RefusalTruth, ValuesOfNoNumberAreNamedInOneFormAsWritten) {
  struct Bad {
    std::string json, written;
  };
  const std::vector<Bad> bad = {{"null", "null"},
                                {"true", "true"},
                                {"false", "false"},
                                {R"({"a": 1})", R"({"a": 1})"},
                                {R"([null, "x"])", R"([null, "x"])"},
                                {R"("x")", "'x'"}};
  const std::regex python_words(R"(\bNone\b|\bTrue\b|\bFalse\b|\{')");
  const std::regex one_plural(R"((^|[^0-9.])1 (values|rows|entries)\b)");
  qz::testing::Tally tally(20);
  unsigned long walked = 0;
  for (const auto& [rec, request] : example_requests()) {
    for (const qz::ProcedureInput& in : rec->inputs) {
      if (!request.find("inputs")->find(in.symbol) || in.type == "choice" || in.type == "text" ||
          in.type == "boolean")
        continue;
      std::vector<Bad> tried = bad;
      if (in.type == "vector" || in.type == "matrix" || in.type == "edges") tried.push_back({"-5", "-5"});
      if (in.type == "vector") tried.push_back({"[]", ""});
      for (const Bad& b : tried) {
        if (!qz::walked_here(walked++, 4)) continue;
        const qz::Answer a = solve_with(rec->key, with_value(request, in.symbol, b.json));
        const std::string where = rec->key + " " + in.symbol + "=" + b.json + ": " + a.outcome + " \"" + a.message + "\"";
        bool ok = a.outcome == "INVALID_INPUT" && !std::regex_search(a.message, python_words) &&
                  !std::regex_search(a.message, one_plural);
        // A value of the wrong kind is named in the one form; an object or a list of no numbers in
        // a list input is read for its items, which are named in the same form.
        if (!b.written.empty() && (in.type == "integer" || in.type == "number" || b.json == "-5"))
          ok = ok && a.message.find(in.symbol + ": " + b.written + " is not ") != std::string::npos;
        if (b.json == "[]") ok = ok && a.message.find(in.symbol) != std::string::npos;
        tally(ok, where);
      }
    }
  }
  tally.report("values of no number named in one form");
}

// The refusals met by users, each as it reads now.
TEST(RefusalTruth, TheRefusalsUsersMetSayWhatIsSo) {
  struct Case {
    std::string key, inputs, says, never;
  };
  const std::vector<Case> cases = {
      {"ie_learning_curve_unit", R"({"first_unit_time": 10, "learning_rate": 0.8, "unit": "1e100"})",
       "unit: '1e100' is past the whole numbers this program counts with (from -9223372036854775808 to "
       "9223372036854775807)",
       "written exactly"},
      {"ie_learning_curve_unit", R"({"first_unit_time": 10, "learning_rate": 0.8, "unit": "1e13"})",
       "unit must be at most 1000000000000", "written exactly"},
      {"ie_learning_curve_unit", R"({"first_unit_time": 10, "learning_rate": 0.8, "unit": "2.5"})",
       "unit: '2.5' is not a whole number", "written exactly"},
      {"ie_learning_curve_unit", R"({"first_unit_time": 10, "learning_rate": 1.5, "unit": 8})",
       "learning_rate must be greater than 0 and at most 1", "strictly"},
      {"ie_eoq", R"({"demand": null, "order_cost": 100, "holding_cost": 6})", "demand: null is not a number",
       "None"},
      {"ie_eoq", R"({"demand": true, "order_cost": 100, "holding_cost": 6})", "demand: true is not a number",
       "True"},
      {"ie_eoq", R"({"demand": {"a": 1}, "order_cost": 100, "holding_cost": 6})",
       R"(demand: {"a": 1} is not a number)", "'a'"},
      {"ie_eoq", R"({"demand": "x", "order_cost": 100, "holding_cost": 6})", "demand: 'x' is not a number",
       "demand="},
      {"ie_forecast_errors", R"({"actual": -5, "forecast": [1, 2]})", "actual: -5 is not a list of numbers",
       "expected a vector"},
  };
  qz::testing::Tally tally;
  for (const Case& c : cases) {
    const qz::Answer a = solve_with(c.key, c.inputs);
    tally(a.outcome == "INVALID_INPUT" && a.message.find(c.says) != std::string::npos &&
              a.message.find(c.never) == std::string::npos,
          c.key + " " + c.inputs + ": " + a.outcome + " \"" + a.message + "\"\n  wanted \"" + c.says + "\"");
  }
  // The smoothing constants and learning rates that say they admit 1 do.
  const std::vector<std::pair<std::string, std::string>> at_one = {
      {"ie_exponential_smoothing", "alpha"}, {"ie_holt_trend", "alpha"}, {"ie_holt_trend", "beta"},
      {"ie_learning_curve_unit", "learning_rate"}, {"ie_learning_curve_total", "learning_rate"}};
  for (const auto& [rec, request] : example_requests()) {
    for (const auto& [key, input] : at_one) {
      if (rec->key != key) continue;
      const qz::Answer a = solve_with(key, with_value(request, input, "1"));
      tally(a.outcome == "SOLVED", key + " " + input + "=1: " + a.outcome + " " + a.message);
    }
  }
  tally.report("refusals users met");
}

}  // namespace
