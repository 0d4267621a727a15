// What a sweep's caption claims of the places where the inputs have no answer. A pole is named
// only where a solve has no answer and the curve runs off towards it; a value the solver refuses
// beside the curve is named as refused, not as a pole; the user's value is printed with the
// digits that tell it from a refused one. Every claim is checked by solving the capability at the
// value the caption prints: the worked examples, requests near each declared bound of an input,
// and requests once found to claim poles on smooth curves and refused inputs.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "drawn_figure.h"
#include "figure_requests.h"
#include "figure_test_util.h"
#include "figures/entries.h"
#include "json/json.h"
#include "lib/model.h"
#include "procedures/common/dispatch.h"

namespace figures_poles_test {

namespace {

using ie::testing::figures_of;
using ie::testing::found_requests;
using ie::testing::generated_requests;

std::string number_text(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.17g", v);
  return buf;
}

// The request with the swept value ("time", or an entry "x[2]" of a list) set to v.
std::optional<std::string> with_swept_value(const std::string& request_text, const std::string& swept, double v) {
  static const std::regex name(R"((\w+)(?:\[(\d+)\])?)");
  std::smatch m;
  if (!std::regex_match(swept, m, name)) return std::nullopt;
  qz::json::Value request = qz::json::parse(request_text).value();
  qz::json::Value* input = request.find("inputs")->find(m[1].str());
  if (!input) return std::nullopt;
  if (!m[2].matched) {
    *input = qz::json::Value::number(v);
    return qz::json::write(request);
  }
  const size_t entry = std::stoul(m[2]) - 1;
  if (input->is_array()) {
    if (entry >= input->items().size()) return std::nullopt;
    input->items()[entry] = qz::json::Value::number(v);
    return qz::json::write(request);
  }
  if (!input->is_string()) return std::nullopt;
  // A list written as text: "1, 2, 3" or "[1, 2, 3]".
  std::string text = input->text();
  static const std::regex item(R"(-?[0-9.]+(?:[eE][-+]?[0-9]+)?)");
  size_t index = 0;
  for (std::sregex_iterator it(text.begin(), text.end(), item), end; it != end; ++it, ++index)
    if (index == entry) {
      text.replace(static_cast<size_t>(it->position()), static_cast<size_t>(it->length()), number_text(v));
      *input = qz::json::Value::string(text);
      return qz::json::write(request);
    }
  return std::nullopt;
}

// The answer's value of an output ("slope", or an entry "q[2]"), when the request is SOLVED; an
// answer without that output gives NaN.
struct Solved {
  bool solved = false;
  double value = NAN;
};

Solved solve(const std::string& request, const std::string& series) {
  Solved out;
  auto answer = qz::json::parse(qz::solve_json(ie::ie_model(), request));
  if (answer.is_err() || !answer.value().find("outcome") || answer.value().find("outcome")->text() != "SOLVED")
    return out;
  out.solved = true;
  const qz::json::Value* values = answer.value().find("values");
  const size_t open = series.find('[');
  const std::string symbol = series.substr(0, open);
  if (!values || !values->is_array()) return out;
  for (const qz::json::Value& row : values->items()) {
    if (row.items().at(0).text() != symbol) continue;
    const qz::json::Value* v = &row.items().at(1);
    if (open != std::string::npos) {
      const size_t i = std::stoul(series.substr(open + 1)) - 1;
      if (!v->is_array() || v->items().size() <= i) return out;
      v = &v->items()[i];
    }
    if (v->is_number()) out.value = v->as_double().value_or(NAN);
  }
  return out;
}

// Whether the answer runs off towards `place` from one side at least: between two and eight
// pixels (`pixel` of the swept value each) from it the answer climbs more than three times as
// steeply as between eight and thirty-two, the same way, in its values or, all of one sign, in
// their logarithms. A hyperbola's slope grows sixteen times over those steps, an inverse root's
// eight, a logarithm's four; a line's, a smooth bend's or a square root's foot's, where the
// curve ends at a finite value beside refused ones, twice at most.
bool runs_off_towards(const std::string& request, const std::string& swept, const std::string& series, double place,
                      double pixel) {
  constexpr double kSteps[3] = {2, 8, 32};
  for (double side : {-1.0, 1.0}) {
    double y[3];
    bool all = true;
    for (int k = 0; k < 3 && all; ++k) {
      std::optional<std::string> r = with_swept_value(request, swept, place + side * kSteps[k] * pixel);
      const Solved s = r ? solve(*r, series) : Solved{};
      all = s.solved && std::isfinite(s.value);
      y[k] = s.value;
    }
    if (!all) continue;
    auto steepens = [&](double a, double b, double c) {
      const double near = (a - b) / (kSteps[1] - kSteps[0]), far = (b - c) / (kSteps[2] - kSteps[1]);
      return near * far > 0 && std::fabs(near) > 3 * std::fabs(far);
    };
    if (steepens(y[0], y[1], y[2])) return true;
    const bool one_sign = (y[0] > 0 && y[1] > 0 && y[2] > 0) || (y[0] < 0 && y[1] < 0 && y[2] < 0);
    if (one_sign && steepens(std::log(std::fabs(y[0])), std::log(std::fabs(y[1])), std::log(std::fabs(y[2]))))
      return true;
  }
  return false;
}

std::vector<double> numbers_in(const std::string& list) {
  std::vector<double> out;
  static const std::regex number(R"(-?[0-9.]+(?:e[-+][0-9]+)?)");
  for (std::sregex_iterator it(list.begin(), list.end(), number), end; it != end; ++it) out.push_back(std::stod(it->str()));
  return out;
}

// Every claim a figure of the request makes of a place without an answer, or of the user's value
// beside one, that a solve there does not bear out.
std::vector<std::string> false_claims(const std::string& request) {
  std::vector<std::string> faults;
  static const std::regex runs(R"( as ((?:the number in )?\w+(?:\[\d+(?:,\d+)?\])?) runs from (-?[0-9.]+(?:e[-+][0-9]+)?) to (-?[0-9.]+(?:e[-+][0-9]+)?))");
  static const std::regex gives(R"( gives (\w+(?:\[\d+\])?) = )");
  static const std::regex pole(R"( runs off to (?:a pole|poles) at (\S+) = (-?[0-9.e+\-]+(?:, -?[0-9.e+\-]+)*))");
  static const std::regex refused(R"( At (\S+) = (-?[0-9.e+\-]+(?:, -?[0-9.e+\-]+)*) the inputs are refused\.)");
  static const std::regex yours(R"(your (\w+(?:\[\d+\])?) = (-?[0-9.]+(?:e[-+][0-9]+)?))");
  for (const qz::json::Value& figure : figures_of(request).items()) {
    const std::string caption = figure.find("caption")->text();
    const std::string slug = figure.find("slug")->text();
    std::smatch sweep;
    if (!std::regex_search(caption, sweep, runs) || sweep[1].str().starts_with("the number in ")) continue;
    const std::string swept = sweep[1];
    const double pixel = std::fabs(std::stod(sweep[3]) - std::stod(sweep[2])) / 408;
    std::smatch g;
    const std::string series = std::regex_search(caption, g, gives) ? g[1].str() : "";
    auto solved_at = [&](double x) -> std::optional<Solved> {
      std::optional<std::string> r = with_swept_value(request, swept, x);
      if (!r) return std::nullopt;
      return solve(*r, series);
    };
    std::smatch m;
    if (std::regex_search(caption, m, pole))
      for (double place : numbers_in(m[2])) {
        const std::string at = slug + ": the pole at " + swept + " = " + number_text(place);
        std::optional<Solved> s = solved_at(place);
        if (!s) faults.push_back(at + ": the swept value cannot be written into the request");
        else if (s->solved) faults.push_back(at + " has an answer there");
        else if (!series.empty() && !runs_off_towards(request, swept, series, place, pixel))
          faults.push_back(at + ": the answer does not run off towards it");
      }
    if (std::regex_search(caption, m, refused))
      for (double place : numbers_in(m[2])) {
        std::optional<Solved> s = solved_at(place);
        if (!s || s->solved)
          faults.push_back(slug + ": " + swept + " = " + number_text(place) + " named refused has an answer");
      }
    // The user's value as the caption and the marker print it has the user's answer.
    // The regex is tried only where "your " stands, not at every character of the drawing.
    for (const std::string& text : {caption, figure.find("svg")->text()})
      qz::testing::each_match_starting(text, "your ", yours, [&](const std::smatch& it) {
        if (it[1].str() != swept) return;
        std::optional<Solved> s = solved_at(std::stod(it[2].str()));
        if (s && !s->solved)
          faults.push_back(slug + ": \"" + it.str() + "\" names a value the inputs have no answer at");
      });
  }
  return faults;
}

// Every false claim of the requests' figures a failure, and how many requests made one.
void hold_claims(const std::vector<std::string>& requests) {
  size_t failed = 0;
  for (const std::string& request : requests) {
    const std::vector<std::string> faults = false_claims(request);
    failed += !faults.empty();
    for (const std::string& f : faults) ADD_FAILURE() << request << "\n  " << f;
  }
  std::printf("%zu of %zu requests with a false claim\n", failed, requests.size());
}

TEST(FigurePoles, ThoseOnceFoundNameNoPoleWhereTheInputsAnswer) {
  hold_claims(found_requests());
  // The refused times below 0 are named as such.
  const qz::json::Value& figures = figures_of(found_requests()[5]);
  ASSERT_FALSE(figures.items().empty());
  const std::string caption = figures.items()[0].find("caption")->text();
  EXPECT_NE(caption.find(" At time = -"), std::string::npos) << caption;
  EXPECT_NE(caption.find(" the inputs are refused."), std::string::npos) << caption;
  EXPECT_EQ(caption.find("pole"), std::string::npos) << caption;
}

TEST(FigurePoles, EveryNamedPoleOfTheExamplesAndNearTheBoundsHasNoAnswer) {
  hold_claims(generated_requests());
  EXPECT_GT(generated_requests().size(), 150u);
}

}  // namespace

}  // namespace figures_poles_test
