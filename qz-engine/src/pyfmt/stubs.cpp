// Placeholder definitions until the formatter lands.
#include "pyfmt/format.h"

namespace qz {

// Satisfies the formatting interface without formatting anything: py_format reports Unsupported,
// the spec parser yields nothing, and the helpers return empty text or pass their input through.
PyResultOf<std::string> py_format(const PyValue&, std::string_view) {
  return PyError::unsupported("format not built");
}
std::optional<FormatSpec> parse_format_spec(std::string_view) { return std::nullopt; }
FormatIntOutcome format_int(const mpz_class&, std::string_view) { return FormatFallBack{}; }
std::string format_float(double, std::string_view) { return {}; }
std::string format_fixed(double, uint64_t, bool) { return {}; }
std::string group_thousands(std::string_view s) { return std::string(s); }
// The spec and the fill character are ignored, so "-", "0x" and "ff" give "-0xff" whatever width
// was asked for.
std::string pad_formatted(const FormatSpec&, std::string_view sign, std::string_view prefix,
                          std::string_view body, char) {
  return std::string(sign) + std::string(prefix) + std::string(body);
}
std::string display_to_string(const PyValue& v) { return v.is(Kind::Str) ? v.str() : std::string(); }

}  // namespace qz
