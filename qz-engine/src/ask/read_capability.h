#pragma once
// Reading a question as one capability: its stated values placed into the capability's inputs,
// the output asked for, what is missing, unread or doubtful, and the reading's own fit.
#include <optional>
#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

#include "ask/named_capability.h"
#include "ask/reader_index.h"
#include "ask/qualifiers.h"
#include "ask/reading.h"
#include "ask/tokens.h"
#include "ask/value_reading.h"
#include "ask/working_calendar.h"
#include "lib/input_value.h"
#include "pack/model_pack.h"

namespace qz::ask {

// `values`: the question's stated values, read once for every capability (read_values).
// `named`: where the question writes this capability's own name, if it does.
// `main_result_asked`: a question asking in words that name no result asks for the result the
// capability is named after (main_result), where its name names one alone.
Reading read_as_capability(const ModelPack& model, const ReaderIndex& index, const ProcedureRecord& capability,
                           const TokenizedText& text, const ValueReadings& values,
                           std::optional<NamedCapability> named = std::nullopt, bool main_result_asked = false);

// The working state that the steps of one reading share.
struct ReadingState {
  const ModelPack& model;
  const ReaderIndex& index;
  const ProcedureRecord& capability;
  const Tokens& tokens;
  std::string_view text;  // the normalised question the tokens' spans point into
  Reading reading;
  std::vector<bool> consumed;
  std::unordered_map<std::string, InputValue> placed;
  float threshold = 0.0f;  // ln(1 + N / 15): the index weight that makes a word count
  std::optional<NamedCapability> named;  // where the question writes the capability's own name
  // Every stated number with its clause, its unit and its doubts, read once for the question.
  const ValueReadings& values;
  // The unit of time of the values that convert into no other unit ("480 minutes per shift"), for
  // inputs that take any unit: every such value of the question is in it.
  std::optional<TimeUnit> free_unit;
  // The values placed into inputs that take any unit of time, with the unit or period each writes
  // after it or in its name ("lead time in days = 5"), none when it writes none; whether it is a
  // time in a unit written after it, and whether it is a rate or an amount per period; and its
  // tokens, first to last.
  struct FreeUnitValue {
    std::string symbol;
    std::optional<TimeUnit> unit;
    bool time_in_unit = false;
    bool per_period = false;
    size_t first = 0, last = 0;
    double per_count = 1.0;  // a rate per several of its unit ("per 4 weeks"): how many
    // A rate or amount per period, a length of time, a value that converts into no other unit, or
    // one whose unit is its own and no period of the question's.
    enum class Form { Rate, Time, Fixed, Own } form = Form::Fixed;
    // The unit of time of a time per period ("7.5 hours per day": hours), whose period is `unit`.
    std::optional<TimeUnit> own_time;
  };
  std::vector<FreeUnitValue> free_unit_values;
  // The tokens read as a value's unit of time away from its number ("(in weeks)", a list's "days"):
  // they say what a value is, not what the question asks about.
  std::vector<bool> unit_words;
  void mark_unit_words(size_t first, size_t last) {
    for (size_t k = first; k <= last && k < unit_words.size(); ++k) unit_words[k] = true;
  }
  // Inputs whose stated value was read but not placed: no other value is placed there in its stead.
  std::vector<std::string> withheld;
  // The values whose clause a step read in full ("80% of callers should wait no more than ..."): the
  // words of it it read are no unknown words beside a value.
  std::vector<size_t> clauses_read;
  // The first tokens of the duties read as one length of time ("6 years of 4,000 hours") whose input
  // the words around them did not tell: the input left for them once every other value is placed.
  std::vector<size_t> duties_left;
  bool is_withheld(const std::string& symbol) const {
    return std::find(withheld.begin(), withheld.end(), symbol) != withheld.end();
  }

  bool is_placed(const std::string& symbol) const { return placed.count(symbol) != 0; }
  // Whether a stated value is still free to place: no step has taken its tokens, it names no
  // period, it is not denied, and it is not joined to the number before it.
  bool is_free(const ValueReading& v) const {
    const size_t p = v.position();
    return !consumed[p] && !v.names_period && !v.denied && !tokens[p].joined;
  }
  // Stores the value, replacing an earlier one; true when there was one.
  bool place(const std::string& symbol, InputValue value);
  // A doubt is said once however many values raise it.
  void doubt(std::string text) {
    if (std::find(reading.doubts.begin(), reading.doubts.end(), text) == reading.doubts.end())
      reading.doubts.push_back(std::move(text));
  }
  // A stated value, written by the tokens first to last, that found no input.
  void leave_unread(size_t first, size_t last);
  // The result the question asks of this capability (asked_output of its tokens): the placing of
  // the numbers and the checks of the wording both ask it, so it is read once a reading.
  const std::optional<std::string>& asked_result();
  std::optional<std::optional<std::string>> asked_result_read;
  // The working calendar the question states, which every conversion across a day, a week or a
  // month takes, and whether one took it.
  Calendar calendar;
  bool calendar_used = false;
  bool calendar_result_pending = false;  // named as unused once the result's unit is settled
  // Whether words naming no result ask for the result the capability is named after.
  bool main_result_asked = false;
};

// Explicit assignments, lists, numbers by their words, and written choices.
void place_stated_values(ReadingState& s);
// The target and the checks of the wording, with the asked fit.
void check_wording(ReadingState& s);

// Whether the question writes a word of an optional input only for something else: every time as
// the unit of a stated value ("8 hours"), or as a word of a result in the request clause ("days of
// supply"), or the word is one of an input the question states ("jobs take 3, 7 and 2 hours").
bool written_for_other(const ReadingState& s, const std::string& word);

// Whether an input has a dimension (a known kind with a non-zero exponent).
bool input_dimensional(const ModelPack& model, const ProcedureInput& input);

// The one unit of measure other than time every value that writes one writes ("LSL 9.95 mm, USL
// 10.05 mm, mean 10.01"): beside inputs that take pure numbers it is no obstacle, as every value of
// that kind is in it. None when two units of measure are written, or fewer than two values write
// one (a unit after one value alone, "demand = 3 m", says what that value is). A rate counts in the
// unit it writes per period ("we use 40 kg a day ... we hold 120 kg as safety stock": the stock is
// kept in the unit it is used in).
std::optional<std::string> one_unit_of_measure(const ReadingState& s);

// Whether an input of this type takes one number ("number", "integer"), not a list or a table.
bool is_scalar_type(const std::string& type);

}  // namespace qz::ask
