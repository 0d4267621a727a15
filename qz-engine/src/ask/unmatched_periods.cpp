// Values per periods that do not match, kept out of inputs taken over one common period.
#include "ask/unmatched_periods.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "ask/period_words.h"
#include "ask/qualifiers.h"
#include "ask/words.h"
#include "lib/excerpt.h"

namespace qz::ask {

namespace {

// Whether the input's meaning says it is taken per a period of the question's choosing.
bool per_common_period(const ProcedureInput& in) {
  const WordList words = term_words(in.meaning);
  for (size_t i = 0; i + 1 < words.size(); ++i)
    if (words[i] == "per" && words[i + 1] == "period") return true;
  return false;
}

bool clause_end(const QuestionToken& t) {
  return (t.is_symbol() && (t.text == "," || t.text == ";" || t.text == "." || t.text == "?")) || (t.is_word() && t.lower == "and");
}

// The token of the period that is no calendar unit the value is per: a shift written after it with
// "per", "a", "an", "each" or "every" within its clause ("460 minutes per shift", "900 units a
// shift"), or the period its own qualifiers read so ("per season").
std::optional<size_t> period_of_no_calendar_unit(const Tokens& t, const ValueReading& v) {
  if (v.qualified.no_calendar_period && !v.qualified.part_of_year) return v.qualified.no_calendar_period;
  for (size_t j = v.number_last + 1; j + 1 < t.size() && j <= v.number_last + 6; ++j) {
    if (clause_end(t[j])) break;
    const std::string& w = t[j].lower;
    if (!t[j].is_word() || (w != "per" && w != "a" && w != "an" && w != "each" && w != "every")) continue;
    // A shift is a period of the plant's own: no calendar unit gives its length.
    if (t[j + 1].is_word() && time_unit_word(t[j + 1].lower) == TimeUnit::Shift) return j + 1;
  }
  return std::nullopt;
}

bool in_calendar(const Calendar& calendar, const ValueReading& v) {
  return std::any_of(calendar.spans.begin(), calendar.spans.end(),
                     [&](const std::pair<size_t, size_t>& span) { return v.position() >= span.first && v.position() <= span.second; });
}

std::string written(const ReadingState& s, size_t first, size_t last) {
  const size_t begin = s.tokens[first].begin, end = s.tokens[last].end;
  return message_excerpt(std::string(s.text.substr(begin, end > begin ? end - begin : 0)));
}

}  // namespace

void leave_values_of_unmatched_periods(ReadingState& s) {
  const Tokens& t = s.tokens;
  std::vector<const ProcedureInput*> common;
  for (const ProcedureInput& in : s.capability.inputs)
    if (per_common_period(in)) common.push_back(&in);
  if (common.size() < 2 || s.calendar.any()) return;
  // Shifts counted or given a length ("2 shifts of 8 hours", "one 8-hour shift") are related to the
  // day by the question's own words: only a shift written as a period alone ("per shift") is not.
  for (size_t k = 0; k < t.size(); ++k)
    if (t[k].is_word() && time_unit_word(t[k].lower) == TimeUnit::Shift) {
      const std::string before = k > 0 && t[k - 1].is_word() ? t[k - 1].lower : std::string();
      if (before != "per" && before != "a" && before != "an" && before != "each" && before != "every") return;
    }
  const ValueReading* other = nullptr;
  const ValueReading* calendar_unit = nullptr;
  std::optional<size_t> word;
  for (const ValueReading& v : s.values.values) {
    if (v.denied || in_calendar(s.calendar, v)) continue;
    if (const std::optional<size_t> p = period_of_no_calendar_unit(t, v)) {
      if (!other) other = &v, word = p;
    } else if (v.qualified.period && *v.qualified.period != TimeUnit::Shift && !calendar_unit) {
      calendar_unit = &v;
    }
  }
  if (!other || !calendar_unit) return;
  for (const ProcedureInput* in : common)
    if (s.placed.erase(in->symbol) != 0) s.withheld.push_back(in->symbol);
  const size_t other_last = std::max(other->end, *word), unit_last = std::max(calendar_unit->end, calendar_unit->qualified.last);
  s.leave_unread(other->position(), other->end);
  s.leave_unread(calendar_unit->position(), calendar_unit->end);
  const std::string period = time_unit_name(*calendar_unit->qualified.period);
  std::string reason = "'" + written(s, other->position(), other_last) + "' is per " + t[*word].lower + " and '" +
                       written(s, calendar_unit->position(), unit_last) + "' per " + period + ", and no count stated relates a " +
                       t[*word].lower + " to a " + period + ": neither is placed";
  std::vector<std::string>& reasons = s.reading.unplaced_reasons;
  if (std::find(reasons.begin(), reasons.end(), reason) == reasons.end()) reasons.push_back(std::move(reason));
}

}  // namespace qz::ask
