#pragma once
// Exact rationals of two signed 64-bit integers, as unit exponents and dimension components are
// written, and the reader of their texts.
#include <cstdint>
#include <optional>
#include <string_view>

namespace qz {

// Always in lowest terms with a positive denominator; zero is 0/1.
struct Rational64 {
  int64_t num = 0;
  int64_t den = 1;
  bool operator==(const Rational64&) const = default;
};

// An integer ("3", "+7"), a decimal ("-0.25", "5.", ".5"; at most 18 digits after the point) or
// a fraction of two integers ("2/4", "1/-2"), with white space around it and around each side of
// the "/". No exponents. Nothing for any other text or a value outside 64 bits.
std::optional<Rational64> parse_rational_text(std::string_view text);

// The reduced form of n/d (d != 0), or nothing when reducing or moving the sign overflows.
std::optional<Rational64> rational_make(int64_t n, int64_t d);

}  // namespace qz
