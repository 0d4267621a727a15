#pragma once
// format() and Python's format-spec mini-language.
//
// Lenient by design: among the numbers only integers report format errors; a float never does,
// and a spec a float does not understand gives its plain text.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "py/value.h"

namespace qz {

struct FormatSpec {
  std::optional<uint64_t> precision;
  std::string type;        // at most one character (UTF-8), may be empty
  uint64_t width = 0;      // at most kMaxFormatWidth
  std::string fill = " ";  // one character (UTF-8)
  char sign = '-';         // '-', '+' or ' '
  char align = 0;          // '<', '>', '^', '=' or 0 for none
  char grouping = 0;       // ',', '_' or 0 for none
  bool alternate = false;  // '#'
  bool zero = false;       // '0'
};

inline constexpr uint64_t kMaxFormatWidth = 1048576;

// Python's format(value, spec) as text.
PyResultOf<std::string> py_format(const PyValue& v, std::string_view spec);

// The parsed spec, or nothing when it does not parse (each caller decides what that means).
std::optional<FormatSpec> parse_format_spec(std::string_view spec);

// format_int's third outcome: format the integer's value as a float instead.
struct FormatFallBack {};
using FormatIntOutcome = std::variant<std::string, PyError, FormatFallBack>;

// An integer of any size with an integer presentation.
FormatIntOutcome format_int(const mpz_class& n, std::string_view spec);

// A float with any spec; never fails.
std::string format_float(double x, std::string_view spec);

// x with exactly p decimals (exact binary value, ties to even); grouped with ',' when asked.
std::string format_fixed(double x, uint64_t p, bool grouping);

// ',' inserted every three digits into the leading run of digits (after an optional '-').
std::string group_thousands(std::string_view number);

// Fill, alignment and width applied to sign + prefix + body; widths count characters.
std::string pad_formatted(const FormatSpec& spec, std::string_view sign, std::string_view prefix,
                          std::string_view body, char default_align);

// The text of a str value; empty text for any other value.
std::string display_to_string(const PyValue& v);

}  // namespace qz
