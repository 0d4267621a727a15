#include "ask/driver_value.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "ask/documented.h"
#include "ask/regressed_on.h"
#include "ask/value_reading.h"

namespace qz::ask {

namespace {

// The list input of the driver (the independent variable), and the number input the forecast is
// made at: the optional one named after the driver ("x_new" of x).
struct DriverInputs {
  const ProcedureInput* list = nullptr;
  const ProcedureInput* at = nullptr;
};

DriverInputs driver_inputs(const ProcedureRecord& cap) {
  DriverInputs d;
  for (const ProcedureInput& in : cap.inputs)
    if (in.type == "vector" && lower_text(in.meaning).find("(independent variable)") != std::string::npos) d.list = &in;
  if (!d.list) return d;
  for (const ProcedureInput& in : cap.inputs)
    if (in.type == "number" && !in.required && in.symbol.starts_with(d.list->symbol + "_")) d.at = &in;
  return d;
}

// The tokens of the nouns a value may be written with: the word right after its number ("7
// operators") and the word before the "of" it follows ("a crew of 9", "a price of $5.5").
std::vector<size_t> value_nouns(const Tokens& t, const ValueReading& v) {
  std::vector<size_t> nouns;
  const size_t after = v.number_last + 1;
  if (after < t.size() && t[after].is_word()) nouns.push_back(after);
  size_t p = v.position();
  if (p > 0 && t[p - 1].is_symbol() && t[p - 1].text == "$") --p;
  if (p >= 2 && t[p - 1].is_word() && t[p - 1].lower == "of" && t[p - 2].is_word()) nouns.push_back(p - 2);
  return nouns;
}

// The numbers of the list placed in the input, none where it holds no list.
std::vector<double> placed_numbers(const ReadingState& s, const std::string& symbol) {
  std::vector<double> out;
  auto it = s.placed.find(symbol);
  if (it == s.placed.end()) return out;
  const json::Value list = input_value_to_json(it->second);
  if (!list.is_array()) return out;
  for (const json::Value& item : list.items())
    if (std::optional<double> x = item.as_double()) out.push_back(*x);
  return out;
}

bool holds_number(const std::vector<double>& numbers, double x) {
  return std::find(numbers.begin(), numbers.end(), x) != numbers.end();
}

// The unit a value writes after its number, in lower case, where it writes one.
std::optional<std::string> unit_after_number(const ValueReading& v) {
  if (v.unit) return lower_text(v.unit->unit_text);
  if (v.unit_written) return lower_text(v.unit_written->unit_text);
  return std::nullopt;
}

// Whether the value writes the unit written after the driver's series ("speeds 40, 45, 50 m/min"),
// and that unit is written after no number of the forecast series: "at 52 m/min" is a driver value.
bool in_the_drivers_unit(const ReadingState& s, const ValueReading& value, const std::vector<double>& driver,
                         const std::vector<double>& forecast) {
  const std::optional<std::string> unit = unit_after_number(value);
  if (!unit) return false;
  bool of_driver = false;
  for (const ValueReading& w : s.values.values) {
    if (&w == &value || unit_after_number(w) != unit) continue;
    if (holds_number(forecast, w.qualified.number)) return false;
    if (holds_number(driver, w.qualified.number)) of_driver = true;
  }
  return of_driver;
}

}  // namespace

void place_driver_value(ReadingState& s) {
  const DriverInputs inputs = driver_inputs(s.capability);
  if (!inputs.list || !inputs.at || !s.is_placed(inputs.list->symbol) || s.is_placed(inputs.at->symbol) ||
      s.is_withheld(inputs.at->symbol))
    return;
  const std::optional<RegressedWords> words = regressed_on(s.tokens);
  if (!words) return;
  // Beside a series written in a scale named in brackets ("Spend ($k): 3, 5, 4"), a value may be
  // written in that scale or in none: which one is not told.
  for (const ValueReading& v : s.values.values)
    if (v.qualified.scale_in_brackets) return;
  const std::vector<double> xs = placed_numbers(s, inputs.list->symbol);
  std::vector<double> ys;
  for (const ProcedureInput& in : s.capability.inputs)
    if (in.type == "vector" && &in != inputs.list) ys = placed_numbers(s, in.symbol);
  const ValueReading* found = nullptr;
  std::optional<size_t> found_noun;
  for (const ValueReading& v : s.values.values) {
    if (s.consumed[v.position()] || v.names_period || v.denied) continue;
    std::optional<size_t> at;
    bool dependent = false;
    for (size_t k : value_nouns(s.tokens, v)) {
      const std::string noun = word_form(s.tokens[k].lower);
      if (label_names({noun}, words->dependent)) {
        dependent = true;
        break;
      }
      if (label_names({noun}, words->driver)) at = k;
      if (at) break;
    }
    if (!at && (dependent || !in_the_drivers_unit(s, v, xs, ys))) continue;
    // A value in thousands or per period is in no unit the driver's list is written in.
    const QualifiedValue& q = v.qualified;
    if (!q.scale.is_one() || !q.percent.is_one() || v.percent_sign || q.duration || q.period) return;
    if (found) return;
    found = &v;
    found_noun = at;
  }
  if (!found) return;
  for (size_t k = found->position(); k <= found->end; ++k) s.consumed[k] = true;
  // The driver's noun says what the value is, as a unit would: it is no word the question asks about.
  if (found_noun) s.mark_unit_words(*found_noun, *found_noun);
  s.place(inputs.at->symbol, InputValue::of_float(found->qualified.number));
}

}  // namespace qz::ask
