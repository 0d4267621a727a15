#pragma once
// What the figure tests hold a figure's texts against: the values a text may name (the answer's
// outputs and the request's inputs), the numbers written as "name = value", and the requests made
// from a capability's worked example with some inputs changed.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "compute/answer_view.h"
#include "data/capability_form.h"
#include "figures/entries.h"
#include "json/json.h"
#include "lib/model.h"

namespace vornik::figure_truth {

// The items of a list typed with commas, white space after each comma dropped.
inline std::vector<std::string> split_list(const std::string& s) {
  std::vector<std::string> out;
  size_t start = 0;
  for (size_t at = s.find(','); ; at = s.find(',', start)) {
    std::string item = s.substr(start, at == std::string::npos ? std::string::npos : at - start);
    item.erase(0, item.find_first_not_of(' '));
    out.push_back(item);
    if (at == std::string::npos) break;
    start = at + 1;
  }
  return out;
}

// The values a text may name: the answer's numeric outputs and the request's number inputs, a
// list's entries as "name[k]" (from 1).
inline std::map<std::string, double> named_values(const std::string& request, const std::string& answer) {
  std::map<std::string, double> out;
  auto number = [](const std::string& text) -> std::optional<double> {
    char* end = nullptr;
    const double d = std::strtod(text.c_str(), &end);
    if (end == text.c_str()) return std::nullopt;
    return d;
  };
  if (auto req = qz::json::parse(request); !req.is_err())
    if (const qz::json::Value* inputs = req.value().find("inputs"))
      for (const auto& [name, v] : inputs->members()) {
        if (!v.is_string()) continue;
        // (Split by hand: a 10,000-item list is too long for std::regex's recursion.)
        if (v.text().find(',') != std::string::npos) {
          const std::vector<std::string> items = split_list(v.text());
          for (size_t k = 0; k < items.size(); ++k)
            if (auto d = number(items[k])) out[name + "[" + std::to_string(k + 1) + "]"] = *d;
        } else if (auto d = number(v.text())) {
          out[name] = *d;
        }
      }
  if (auto ans = qz::json::parse(answer); !ans.is_err())
    if (const qz::json::Value* values = ans.value().find("values"))
      for (const qz::json::Value& row : values->items()) {
        if (!row.is_array() || row.items().size() < 2 || !row.items()[0].is_string()) continue;
        const std::string name = row.items()[0].text();
        const qz::json::Value& v = row.items()[1];
        if (v.is_number()) {
          if (auto d = v.as_double()) out[name] = *d;
        } else if (v.is_array()) {
          for (size_t k = 0; k < v.items().size(); ++k)
            if (v.items()[k].is_number())
              if (auto d = v.items()[k].as_double()) out[name + "[" + std::to_string(k + 1) + "]"] = *d;
        }
      }
  return out;
}

// A number a text writes as "name = value", with the value it stands for.
struct ShownNumber {
  std::string name, shown;
  double value = 0.0;
  double read() const { return std::strtod(shown.c_str(), nullptr); }
};

// The named numbers of a text whose names are known values. The echo of the user's inputs at a
// caption's end is their own text, and the value a caption says means none ("No signal
// (first_signal = 0)"), where a pole lies ("runs off to a pole at demand = 12100") and where the
// inputs are refused ("At time = -0.001 the inputs are refused.") are not the
// answer's: all are left out.
inline std::vector<ShownNumber> shown_numbers(std::string text, const std::map<std::string, double>& values) {
  if (size_t echo = text.find(" Your inputs: "); echo != std::string::npos) text.resize(echo);
  static const std::regex none_value(R"( No signal \([^)]*\))");
  text = std::regex_replace(text, none_value, " No signal");
  // Nor is the place of a pole, a value of the swept input the answer does not take.
  static const std::regex pole_place(R"( runs off to (a pole|poles) at [A-Za-z_][A-Za-z0-9_]*(\[[0-9]+\])? = -?[0-9.]+(e[-+][0-9]+)?(, -?[0-9.]+(e[-+][0-9]+)?)*)");
  text = std::regex_replace(text, pole_place, " runs off to $1");
  // Nor the values where the inputs are refused beside the curve.
  static const std::regex refused_place(R"( At [A-Za-z_][A-Za-z0-9_]*(\[[0-9]+\])? = -?[0-9.]+(e[-+][0-9]+)?(, -?[0-9.]+(e[-+][0-9]+)?)* the inputs are refused\.)");
  text = std::regex_replace(text, refused_place, "");
  static const std::regex named(R"(([A-Za-z_][A-Za-z0-9_]*(\[[0-9]+\])?) = (-?[0-9]+(\.[0-9]+)?(e[-+][0-9]+)?))");
  std::vector<ShownNumber> found;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), named); it != std::sregex_iterator(); ++it)
    if (auto v = values.find((*it)[1]); v != values.end()) found.push_back({(*it)[1], (*it)[3], v->second});
  return found;
}

// Half a unit of the second significant digit of a difference, with the slack of the subtraction:
// how far two printed numbers' difference may stray from the true one.
inline double difference_tolerance(double d) {
  return 0.5 * std::pow(10.0, std::floor(std::log10(std::fabs(d))) - 1) * (1 + 1e-9);
}

// Two true values printed as a and b read their true difference to two significant digits. Values
// closer than a billionth of their size may read alike: twelve digits cannot part them.
inline bool reads_true_difference(double true_a, double shown_a, double true_b, double shown_b) {
  const double d = true_a - true_b;
  if (std::fabs(d) <= 1e-9 * std::max(std::fabs(true_a), std::fabs(true_b))) return true;
  return std::fabs((shown_a - shown_b) - d) <= difference_tolerance(d);
}

// A capability's worked example with inputs replaced (or added) and some dropped.
inline std::optional<std::string> example_with(const std::string& key,
                                               const std::vector<std::pair<std::string, std::string>>& inputs,
                                               const std::vector<std::string>& dropped = {}) {
  std::optional<CapabilityForm> form = build_form(key);
  if (!form) return std::nullopt;
  qz::json::Value request = qz::json::parse(solve_request(*form).text).value();
  qz::json::Value* in = request.find("inputs");
  if (!in) return std::nullopt;
  qz::json::Value kept = qz::json::Value::object();
  for (const auto& [name, v] : in->members())
    if (std::find(dropped.begin(), dropped.end(), name) == dropped.end()) kept.set(name, v);
  for (const auto& [name, text] : inputs) kept.set(name, qz::json::Value::string(text));
  request.set("inputs", kept);
  return qz::json::write(request);
}

}  // namespace vornik::figure_truth
