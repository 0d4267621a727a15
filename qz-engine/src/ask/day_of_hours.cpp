// An amount per hour kept over a day of so many hours, read as the amount per day.
#include "ask/day_of_hours.h"

#include <optional>
#include <utility>
#include <vector>

#include "lib/number_words.h"
#include "num/nearest_double.h"

namespace qz::ask {
namespace {

bool over_word(const Tokens& t, size_t k) {
  return word_is(t, k, "over") || word_is(t, k, "across") || word_is(t, k, "throughout") || word_is(t, k, "during");
}

bool day_article(const Tokens& t, size_t k) {
  return word_is(t, k, "a") || word_is(t, k, "an") || word_is(t, k, "each") || word_is(t, k, "the");
}

// The hours of a day written from k: "16-hour day" or "16 hours a day" (per, each); the day's token
// in `day`.
std::optional<size_t> day_hours_at(const Tokens& t, size_t k, size_t& day) {
  if (!plain_number(t, k) || t[k].value <= 0 || t[k].value > 24) return std::nullopt;
  if (symbol_is(t, k + 1, "-") && !t[k + 1].spaced && k + 2 < t.size() && !t[k + 2].spaced &&
      time_unit_at(t, k + 2) == TimeUnit::Hour && time_unit_at(t, k + 3) == TimeUnit::Day) {
    day = k + 3;
    return k;
  }
  if (time_unit_at(t, k + 1) == TimeUnit::Hour && (day_article(t, k + 2) || word_is(t, k + 2, "per")) &&
      time_unit_at(t, k + 3) == TimeUnit::Day) {
    day = k + 3;
    return k;
  }
  return std::nullopt;
}

// The hours and the day's tokens of the day the value `v` (a plain amount per hour) is kept over.
std::optional<std::pair<size_t, size_t>> day_kept_over(const Tokens& t, const QualifiedValue& v) {
  if (v.period != TimeUnit::Hour || v.duration || v.period_count != 1.0 || v.times != 1.0 || v.working_period ||
      !v.understood || !v.percent.is_one() || v.no_calendar_period)
    return std::nullopt;
  size_t k = v.last + 1;
  if (!over_word(t, k)) return std::nullopt;
  ++k;
  if (day_article(t, k)) ++k;
  size_t day = 0;
  const std::optional<size_t> hours = day_hours_at(t, k, day);
  if (!hours) return std::nullopt;
  return std::make_pair(*hours, day);
}

}  // namespace

void keep_over_days(const Tokens& t, std::vector<QualifiedValue>& values) {
  for (size_t i = 0; i < values.size(); ++i) {
    QualifiedValue& v = values[i];
    const std::optional<std::pair<size_t, size_t>> at = day_kept_over(t, v);
    if (!at) continue;
    const size_t hours = at->first, day = at->second;
    // Only beside amounts per day and none per hour: a rate set beside another per hour ("arrivals 10
    // per hour during an 8-hour day, service 15 per hour") stays per hour.
    bool per_day = false, per_hour = false;
    for (size_t j = 0; j < values.size(); ++j) {
      const QualifiedValue& o = values[j];
      if (j == i || (o.position >= v.position && o.position <= day)) continue;
      per_day = per_day || (o.period == TimeUnit::Day && !o.duration);
      per_hour = per_hour || o.period == TimeUnit::Hour;
    }
    if (!per_day || per_hour) continue;
    const std::optional<mpq_class> number = decimal_literal_value(v.number_text);
    const std::optional<mpq_class> count = decimal_literal_value(t[hours].text);
    if (!number || !count) continue;
    const mpq_class per_day_amount = *number * *count;
    v.formed = exact_number_text(*number) + " per hour x " + exact_number_text(*count) + " hours a day = " +
               exact_number_text(per_day_amount) + " per day";
    v.number_text = exact_number_text(per_day_amount);
    v.number = mpq_nearest_double(per_day_amount);
    v.period = TimeUnit::Day;
    v.inner_numbers.push_back(hours);
    v.last = day;
    const size_t kept = v.position;
    // Values after it only: values[i] stays where it is.
    std::erase_if(values, [&](const QualifiedValue& o) { return o.position > kept && o.position <= day; });
  }
}

}  // namespace qz::ask
