// A unit of time the values after it are in, the only one the question writes.
#include "ask/values_time_unit.h"

#include <array>
#include <algorithm>
#include <optional>
#include <string_view>

#include "ask/qualifiers.h"

namespace qz::ask {

namespace {

// The words that make the unit after them the period a rate is per: "a day", "per hour".
bool unit_made_a_rate_period(const QuestionToken& t) {
  static constexpr std::array<std::string_view, 5> kRate = {"per", "a", "an", "every", "each"};
  return t.is_word() && std::find(kRate.begin(), kRate.end(), t.lower) != kRate.end();
}

bool closes_the_values_sentence(const QuestionToken& t) {
  return t.is_symbol() && (t.text == "." || t.text == "?" || t.text == "!" || t.text == ";");
}

// The unit of time a word writes, as a unit or as the period of an adjective ("monthly").
std::optional<TimeUnit> unit_or_period_of_time_at(const Tokens& t, size_t i) {
  if (!t[i].is_word()) return std::nullopt;
  if (std::optional<TimeUnit> u = time_unit_word(t[i].lower)) return u;
  return period_adjective(t[i].lower);
}

}  // namespace

bool time_unit_of_the_values(const Tokens& t, size_t k) {
  const std::optional<TimeUnit> unit = time_unit_at(t, k);
  if (!unit || *unit == TimeUnit::Shift) return false;
  if (k > 0 && unit_made_a_rate_period(t[k - 1])) return false;
  if (k + 1 < t.size() && t[k + 1].is_number()) return false;
  for (size_t i = 0; i < t.size(); ++i)
    if (const std::optional<TimeUnit> other = unit_or_period_of_time_at(t, i); other && *other != *unit) return false;
  for (size_t j = k + 1; j < t.size() && !closes_the_values_sentence(t[j]); ++j)
    if (t[j].is_number()) return true;
  return false;
}

}  // namespace qz::ask
