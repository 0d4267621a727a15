#pragma once
// The working calendar a question states ("5 days a week, 50 weeks a year", "a 6-day week", "the
// plant runs 16 hours a day", "2 shifts of 8 hours a day", "4 weeks a month", "250 working days a
// year"), read from its words. Every conversion the reading makes between an hour, a day, a week and
// a month or year takes it (working_calendar.h); its own counts fill no input (but a time per day
// an input takes as well), and the reading names each conversion it made. A calendar no value used
// is named as any value left unplaced, and two that disagree are named as a doubt.
#include "ask/read_capability.h"
#include "ask/working_calendar.h"

#include <optional>
#include <string>

namespace qz::ask {

// The calendar the question states, read from the tokens not yet consumed, with the counts held by
// values already placed.
Calendar read_calendar(const ReadingState& s);

// Words that say the work never stops ("runs 24/7", "round the clock") count 24 hours a day and 7
// days a week; they are no value, and their tokens are taken before any value is placed.
void take_round_the_clock(ReadingState& s);

// A count of the calendar a value placed writes ("3 weeks of 6 days" counts 6 days a week), held so
// that every conversion across those units takes it: none where the units are no pair the working
// calendar counts, or the count is more than the longer unit holds.
void hold_calendar_count(ReadingState& s, TimeUnit unit, TimeUnit period, const mpq_class& count, size_t first, size_t last);

// What an input counted in its own unit of time takes from a value per day, week or month, or from
// a length of time, by the question's calendar; none for any other value or input, or where the
// calendar does not give the conversion. `note` gets how it was formed.
// `reason` gets why the calendar gives no conversion, where it bears on one and gives none.
std::optional<ValueFit> fit_by_calendar(const Calendar& calendar, const QualifiedValue& v, const ProcedureInput& in,
                                        std::string& note, std::string* reason = nullptr);

// Hours a day the question writes without saying they are worked ("down 2 hours a day"), as
// written; none where it writes none. They count no working day.
std::optional<std::string> hours_a_day_not_worked(const ReadingState& s);

// Once every value is placed: a calendar no conversion took named as a value left unplaced, one
// that took part named by its words, and two that disagree named as a doubt.
void settle_calendar(ReadingState& s);
// Where the result is asked in a unit of time, a calendar no value used is named once the result's
// conversion is made, which may be the one that takes it.
void settle_calendar_of_result(ReadingState& s);

}  // namespace qz::ask
