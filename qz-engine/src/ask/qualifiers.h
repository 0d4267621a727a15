#pragma once
// A stated number read once with every word that qualifies it: the words right after it up to
// the next separator ("5 days", "2.5 mio", "10 pct", "40 cents", "4 per unit per year", "/yr",
// "a week") and a period word before its name ("monthly demand"). The result decides both where
// the number may go and whether the question can be answered.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ask/reader_index.h"
#include "ask/tokens.h"
#include "lib/number_words.h"
#include "pack/model_pack.h"

namespace qz::ask {

// Units of time and the periods of a rate. Seconds to weeks convert exactly among themselves,
// and months, quarters and years among themselves; a shift converts to nothing.
enum class TimeUnit { Second, Minute, Hour, Day, Week, Fortnight, Month, Quarter, Year, Shift };

// Whether a word names what is counted ("units", "cases", "orders"), not a unit of measure.
bool is_count_noun(std::string_view w);
// The unit of time a counted thing is joined to by a hyphen ("unit-year", "unit-hours"), where the
// word writes one.
std::optional<TimeUnit> count_noun_time(std::string_view w);

// A quarter, a half or a month of a year by its name: "q1", "h2", "march".
bool names_part_of_year(std::string_view w);

// The unit a word writes, in any common spelling ("hrs", "Mins", "wk", "years").
std::optional<TimeUnit> time_unit_word(std::string_view lower);
// The unit the word at i writes, if it is a word.
inline std::optional<TimeUnit> time_unit_at(const Tokens& t, size_t i) {
  return i < t.size() && t[i].is_word() ? time_unit_word(t[i].lower) : std::nullopt;
}
// The period of one unit an adjective writes ("monthly", "annual", "daily").
std::optional<TimeUnit> period_adjective(std::string_view lower);
// How many of `from` make one `to`, when the two convert exactly ("day" -> "hour": 24).
std::optional<double> time_ratio(TimeUnit from, TimeUnit to);
const char* time_unit_name(TimeUnit u);

// What the words around a number say it is.
enum class ValueSense { Plain, Time, Rate };

struct QualifiedValue {
  size_t position = 0;
  size_t last = 0;                    // the last token of the number and its qualifiers
  double number = 0.0;                // as written
  std::string number_text;            // its decimal literal or fraction, whose exact value the words multiply
  WordFactor scale;                   // the scale word applied ("k", "mio", "lakh"): one at most
  WordFactor percent;                 // 10^-2 for a percent word, 10^-3 per mille, 10^-4 basis points
  std::optional<TimeUnit> duration;   // "5 days": the number is a time in this unit
  std::optional<TimeUnit> period;     // "per year", "a week", "monthly": the number is per this period
  double period_count = 1.0;          // "per 2 years"; "twice a day" is per half a day
  double times = 1.0;                 // "twice a day", "3 times a week": how often the amount comes
  // "per working day", "a business week": the period is a day or week of the working calendar, which
  // converts into no other unit except by the calendar the question states.
  bool working_period = false;
  // "last week we packed 1,620": the amount of the one day, week or shift its clause names, which
  // the question's other values of that period match; it converts into no other unit.
  bool period_of_clause = false;
  // How the number was formed from several written ("60 per hour x 16 hours = 960 per day"), for
  // the reading to say; empty where it is written as it stands.
  std::string formed;
  bool understood = true;             // every qualifying word is one the reader applies
  // The word of a period that is no calendar unit ("per season", "per cycle") or of one part of a
  // year ("in Q1", "during March") that leaves the value not understood, and which of the two.
  std::optional<size_t> no_calendar_period;
  bool part_of_year = false;
  bool counts_things = false;         // "25 units": a count, never a time
  // "2,000 cycles", "800 operations": a length of use counted in things, no length of time in the
  // unit an input states.
  bool counts_uses = false;
  ValueSense sense = ValueSense::Plain;
  std::vector<size_t> inner_numbers;  // numbers inside the qualifiers ("per 2 years")
  // Words taken as the kind of its unit of time ("labour" of "45,000 labour hours"), which the
  // reader applies as no factor.
  std::vector<size_t> kind_words;
  // The tokens of a unit its name writes ("lead time (in weeks) = 2"), first to last.
  std::optional<std::pair<size_t, size_t>> name_unit;
  // The unit of time its name writes by itself ("processing times (days) = 4, 7, 2", "failure rates
  // per hour: 1, 2, 3"), which a list written under that name gives each of its items.
  std::optional<TimeUnit> name_duration, name_period;
  // A scale, a multiplier or a percent in brackets after it or in its name, which is not applied.
  bool scale_in_brackets = false;
};

// A scale, a multiplier or a percent written in brackets, which the reader does not apply: right
// after the token at `last` ("= 9000 (in thousands)", "[12, 15, 14] (x1000)"), where that bracket
// closes; or between the name of the value at p and p ("fixed cost ($000) = 9", "data (in %) =
// [12, 15]"), or after "in" at the end of that name ("fixed cost in thousands = 9").
std::optional<size_t> scale_bracket_after(const Tokens& t, size_t last);
bool scale_in_value_name(const Tokens& t, size_t p);

// Every number token of the question (joined pieces aside) read with its qualifiers, in token
// order. Words the index knows name something else and end a number's qualifiers; any other
// word right after a number qualifies it, and unless the reader applies it the number is not
// understood.
std::vector<QualifiedValue> read_qualified_values(const Tokens& tokens, std::string_view text, const ReaderIndex& index);

// What an input's own meaning says about time.
struct InputTiming {
  bool is_time = false;               // a duration ("lead time", "mttr")
  bool is_rate = false;               // something per unit of time ("arrival rate")
  bool any_unit = false;              // any unit of time, the same one for every value
  bool time_per_period = false;       // a time available per period ("minutes per period")
  bool amount_per_period = false;     // an amount made or needed per period (a capacity, an output, a demand)
  bool deviation = false;             // a standard deviation of an amount per period
  std::optional<TimeUnit> unit;       // the unit or period its meaning states ("(hours)", "per year")
  bool percent_meaning = false;       // the input takes the percent number itself
  // A share, a ratio or a probability ("decimal; 20% = 0.2", "reliability of each component"): a
  // percent of it is a number. A percent of a cost, an amount or a time is a share of something
  // the question does not name as that input.
  bool takes_share = false;
  std::vector<TimeUnit> own_counts;   // units its meaning counts ("days in the year")
};
const InputTiming& input_timing(const ProcedureInput& input);

// The number an input takes from a stated value, with the unit of time it binds the question to
// when the input takes any unit; none when a qualifier does not apply to the input.
struct ValueFit {
  double value = 0.0;
  std::optional<TimeUnit> free_unit;
  std::optional<std::pair<TimeUnit, TimeUnit>> converted;  // from one unit into the input's own
  // A rate per several of a unit taken per one ("per 2 years", "half-yearly": per 6 months): the
  // count and its unit, named as a conversion of its own.
  std::optional<std::pair<double, TimeUnit>> per_count;
};
std::optional<ValueFit> fit_stated_value(const QualifiedValue& v, const ProcedureInput& input);

// The number as written times its scale (and its percent, where `take_percent`), exactly.
std::optional<mpq_class> exact_stated(const QualifiedValue& v, bool take_percent);

// An exact value as a formed value's note writes it: "15" for a whole one, else its shortest digits.
std::string exact_number_text(const mpq_class& x);

}  // namespace qz::ask
