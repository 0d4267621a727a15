#pragma once
// The working calendar a question states ("5 days a week, 50 weeks a year", "open 50 weeks a year",
// "250 working days a year"), used to turn a demand per day or per week into the demand per year an
// input takes. The calendar's own values fill no input, and the reading names the factor used; a
// calendar no value used is named as any value left unplaced.
#include "ask/read_capability.h"

#include <optional>
#include <string>
#include <vector>

namespace qz::ask {

struct Calendar {
  std::optional<double> days_a_year, weeks_a_year;  // by the calendar: stated, or days a week x weeks a year
  std::string day_text, week_text;                    // how each was written ("5 days a week x 50 weeks a year")
  std::vector<std::pair<size_t, size_t>> spans;       // the tokens of its counts
  bool any() const { return days_a_year || weeks_a_year; }
};

// The calendar the question states, read from the tokens not yet consumed; empty where a count is
// stated twice.
Calendar read_calendar(const ReadingState& s);

// What an input that takes an amount per year takes from a value per day or per week, by the
// calendar; none for any other value or input. `note` gets how it was formed.
std::optional<ValueFit> fit_by_calendar(const Calendar& calendar, const QualifiedValue& v, const ProcedureInput& in,
                                        std::string& note);

}  // namespace qz::ask
