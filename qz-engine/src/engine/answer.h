#pragma once
// The engine's answer to one solve request and its JSON form. Every way through solve ends in
// exactly one Answer; its outcome is one of the upper-case codes below, carried as text.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/record_text.h"
#include "json/json.h"
#include "pack/value_row.h"

namespace qz {

namespace outcome {
inline constexpr std::string_view kSolved = "SOLVED";
inline constexpr std::string_view kNeedsInput = "NEEDS_INPUT";
inline constexpr std::string_view kInvalidInput = "INVALID_INPUT";
inline constexpr std::string_view kUnrecognizedFormat = "UNRECOGNIZED_FORMAT";
inline constexpr std::string_view kOutOfScope = "OUT_OF_SCOPE";
inline constexpr std::string_view kAmbiguous = "AMBIGUOUS";
inline constexpr std::string_view kInternalError = "INTERNAL_ERROR";
inline constexpr std::string_view kNoSolution = "NO_SOLUTION";
inline constexpr std::string_view kMissingInput = "MISSING_INPUT";
}  // namespace outcome

// One given input read as a number, with its value in SI units.
struct SiEntry {
  std::string name;
  double value = 0.0;
  bool operator==(const SiEntry&) const = default;
};

// Fields in the order of the JSON form. An Answer owns everything in it but the texts it shares
// with the capability's record (see RecordText); copying copies the rest.
struct Answer {
  std::string outcome;
  std::string message;                // empty for SOLVED
  std::optional<double> value;        // the primary output
  std::optional<std::string> unit;    // unit text of value
  std::optional<std::string> solved_for;
  std::vector<SiEntry> si;            // given numbers in SI, in order of first appearance
  std::vector<ValueRow> values;       // outputs, in the procedure's order
  std::optional<std::string> target;
  RecordString phrase;                // meaning of the first declared output
  RecordStrings assumptions;
  RecordString name;                  // the capability's display name
  RecordString equation;              // the capability's method or equation text

  bool operator==(const Answer&) const = default;
};

// An Answer with this outcome and message and every other field absent or empty.
Answer answer_new(std::string_view outcome, std::string message);

// The Answer as compact JSON text, members in the fixed order, optional members left out as the
// format says.
std::string answer_to_json(const Answer& a);

// The JSON writer's text of a finite double (json::double_text): the shortest digits that read
// back as the same double, positional when 1e-5 <= |x| < 1e16 ("1.0", "0.00001"), otherwise with
// an exponent without a plus sign ("1e-6", "1e16", "1.5e300").
inline std::string json_float_text(double x) { return json::double_text(x); }

}  // namespace qz
