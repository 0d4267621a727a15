// The reason an amount per a period that is no calendar unit is left unplaced.
#include "ask/no_calendar_period.h"

#include <algorithm>
#include <string>

#include "lib/excerpt.h"

namespace qz::ask {

// Works from what the reading has already recorded: a value gets a reason only if its text is
// among unread_texts, so that list must be filled before this runs.
void name_periods_of_no_calendar_unit(ReadingState& s) {
  for (const ValueReading& v : s.values.values) {
    const QualifiedValue& q = v.qualified;
    if (q.understood || !q.no_calendar_period || q.last >= s.tokens.size()) continue;
    // The text runs from the value's first token to the end of its qualifier, cut from the
    // question itself because the lookup below needs an exact match.
    const size_t begin = s.tokens[v.position()].begin, end = s.tokens[q.last].end;
    const std::string written(s.text.substr(begin, end > begin ? end - begin : 0));
    const std::vector<std::string>& unread = s.reading.unread_texts;
    if (std::find(unread.begin(), unread.end(), written) == unread.end()) continue;
    const std::string word = "'" + message_excerpt(s.tokens[*q.no_calendar_period].text) + "'";
    std::string reason = q.part_of_year ? word + " is one part of a year: an amount in it is no rate per calendar unit"
                                        : word + " is a period that is no calendar unit, which no rate per day, week, "
                                                 "month or year follows from";
    std::vector<std::string>& reasons = s.reading.unplaced_reasons;
    // Two amounts in the same period word build the same sentence, which is kept once.
    if (std::find(reasons.begin(), reasons.end(), reason) == reasons.end()) reasons.push_back(std::move(reason));
  }
}

}  // namespace qz::ask
