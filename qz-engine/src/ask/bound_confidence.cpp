// A confidence level told by the bound it is written on, or by the adjective of its noun.
#include "ask/bound_confidence.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "ask/qualifiers.h"
#include "ask/value_reading.h"
#include "ask/words.h"

namespace qz::ask {

namespace {

// The nouns of a statistical bound, and the words that may describe one before it.
constexpr std::array<std::string_view, 6> kBoundNouns = {"bound", "bounds", "limit", "limits", "interval", "intervals"};
constexpr std::array<std::string_view, 8> kBoundSides = {"lower", "upper", "one", "two", "sided", "-", "confidence", "side"};

bool bound_word_in(std::string_view w, auto const& table) {
  for (std::string_view x : table)
    if (x == w) return true;
  return false;
}

// The one unplaced input whose meaning is a confidence level.
const ProcedureInput* confidence_input(const ReadingState& s) {
  for (const ProcedureInput& in : s.capability.inputs)
    if (is_scalar_type(in.type) && !s.is_placed(in.symbol) && !s.is_withheld(in.symbol) &&
        lower_text(in.meaning).starts_with("confidence level"))
      return &in;
  return nullptr;
}

// Whether the percent at v is written on a bound: before its noun, or after it and "at".
bool on_a_bound(const Tokens& t, const ValueReading& v) {
  size_t k = v.end + 1;
  while (k < t.size() && bound_word_in(t[k].lower, kBoundSides)) ++k;
  if (k < t.size() && t[k].is_word() && bound_word_in(t[k].lower, kBoundNouns)) return true;
  const size_t p = v.position();
  return p >= 2 && t[p - 1].is_word() && t[p - 1].lower == "at" && t[p - 2].is_word() && bound_word_in(t[p - 2].lower, kBoundNouns);
}

// Whether the percent at v is said of the level by the adjective of the level's noun: "90%
// confident", whose "-ent" the noun "confidence" writes "-ence".
bool said_of_the_level(const Tokens& t, const ValueReading& v, const ProcedureInput& level) {
  size_t k = v.number_last + 1;
  if (k < t.size() && t[k].is_symbol() && t[k].text == "%") ++k;
  if (k >= t.size() || !t[k].is_word() || !t[k].lower.ends_with("ent")) return false;
  const std::string noun = t[k].lower.substr(0, t[k].lower.size() - 1) + "ce";
  return lower_text(level.meaning).starts_with(noun + " ");
}

}  // namespace

void place_bound_confidence(ReadingState& s) {
  const ProcedureInput* target = confidence_input(s);
  if (!target) return;
  const Tokens& t = s.tokens;
  const ValueReading* found = nullptr;
  int count = 0;
  for (const ValueReading& v : s.values.values) {
    if (!s.is_free(v)) continue;
    if (!v.percent_sign && v.qualified.percent.is_one()) continue;
    if (!on_a_bound(t, v) && !said_of_the_level(t, v, *target)) continue;
    found = &v, ++count;
  }
  if (count != 1) return;
  const std::optional<ValueFit> fit = fit_stated_value(found->qualified, *target);
  if (!fit || !(fit->value > 0.0 && fit->value < 1.0)) return;
  for (size_t k = found->position(); k <= found->end; ++k) s.consumed[k] = true;
  s.place(target->symbol, InputValue::of_float(fit->value));
}

}  // namespace qz::ask
