#pragma once
// The text of every runtime value: str() and repr() the way Python writes them.
#include <gmpxx.h>

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "num/float_text.h"
#include "py/value.h"

namespace qz {

// str(): a str gives its text, a Fraction "n" or "n/d", every other kind its repr. Never fails.
std::string py_str(const PyValue& v);
// repr(). Never fails: a big int beyond the digit limit is written "<int of {} bits>".
std::string py_repr(const PyValue& v);
// Append forms, for callers that build a larger text.
void py_str_to(std::string& out, const PyValue& v);
void py_repr_to(std::string& out, const PyValue& v);

// The repr of each value, in order.
std::vector<std::string> py_repr_items(std::span<const PyValue> items);

// The text as a quoted Python string literal: double quotes when it holds a single quote and no
// double quote, else single quotes; \t \n \r \\, the quote escaped, other controls and DEL as \xNN.
std::string py_quote_str(std::string_view text);
void py_quote_str_to(std::string& out, std::string_view text);

// Python's limit on integer-to-decimal conversion, in digits (the sign not counted).
inline constexpr size_t kMaxStrDigits = 4300;

// The decimal text of an integer, or Value "Exceeds the limit (4300 digits) for integer string
// conversion; use sys.set_int_max_str_digits() to increase the limit".
PyResultOf<std::string> py_bigint_to_decimal(const mpz_class& z);

// One part of a complex number's text: "nan", "inf", "-inf", else float_repr without a final ".0"
// (2.0 gives "2", -0.0 gives "-0").
std::string complex_part_repr(double x);
// repr of a complex number: "2j", "(1-2j)", "(-0+2j)", "(1.5+nanj)".
std::string complex_repr(double re, double im);

}  // namespace qz
