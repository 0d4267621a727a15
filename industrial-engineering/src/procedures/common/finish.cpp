#include "procedures/common/finish.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>

#include "py/arith.h"
#include "py/compare.h"
#include "py/convert.h"
#include "py/methods.h"
#include "py/subscript.h"
#include "py/text.h"
#include "py/work_limit.h"
#include "pymath/math.h"

namespace ie {

PyResult require(const PyValue& cond, const PyValue& message) {
  if (qz::py_truthy(cond)) return PyValue::none();
  return qz::PyError::value(qz::py_str(message));
}

PyStatus require(bool cond, std::string_view message) {
  if (cond) return {};
  return qz::py_value_error(message);
}

namespace {

// float(format(x, ".12g")) by text: std::to_chars with a precision rounds the exact binary value
// correctly (ties to even), as Python's format does, and std::from_chars reads the text back
// correctly rounded.
double round_to_12_digits_by_text(double x) {
  char buf[64];
  auto rounded = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, 11);
  double r = 0.0;
  std::from_chars(buf, rounded.ptr, r, std::chars_format::scientific);
  return r;
}

// The same for 1e-11 <= |x| < 1e12, in integers; nothing outside that range. Every procedure
// output passes through here, and the text route costs three conversions.
//
// |x| = m * 2^e exactly (m < 2^53). With k = 11 - floor(log10 |x|), which lies in 0..22 over the
// range, |x| * 10^k = m * 5^k * 2^(e+k) lies in [10^11, 10^12); m * 5^k < 2^105 is held exactly in
// 128 bits and 2^(e+k) is a right shift by s = -(e+k) bits (13 <= s < 128 over the range). That
// value rounded to an integer, half to even, is N, the 12 significant digits the text holds
// (10^12 when the rounding carries), and the text reads back as the double nearest N / 10^k.
// N < 2^53 and 10^k (k <= 22) are exact doubles, so one IEEE division rounds N / 10^k correctly
// (Clinger, "How to read floating point numbers accurately", PLDI 1990: the fast path).
std::optional<double> round_to_12_digits_exact(double x) {
  const double ax = std::fabs(x);
  if (!(ax >= 1e-11 && ax < 1e12)) return std::nullopt;  // NaN too
  uint64_t bits;
  std::memcpy(&bits, &ax, sizeof bits);
  const uint64_t m = (bits & ((uint64_t{1} << 52) - 1)) | (uint64_t{1} << 52);  // a normal number
  const int e = static_cast<int>(bits >> 52) - 1075;
  // |x| lies in [2^(e+52), 2^(e+53)), so floor(log10 |x|) is g or g + 1, with
  // g = floor((e + 52) * log10(2)) (78913 / 2^18 is log10(2) to within 1e-7, exact over |e| < 1000).
  const int g = ((e + 52) * 78913) >> 18;
  static constexpr uint64_t kPow5[23] = {
      1ULL, 5ULL, 25ULL, 125ULL, 625ULL, 3125ULL, 15625ULL, 78125ULL, 390625ULL, 1953125ULL,
      9765625ULL, 48828125ULL, 244140625ULL, 1220703125ULL, 6103515625ULL, 30517578125ULL,
      152587890625ULL, 762939453125ULL, 3814697265625ULL, 19073486328125ULL, 95367431640625ULL,
      476837158203125ULL, 2384185791015625ULL};
  static constexpr double kPow10[23] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                        1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  constexpr uint64_t kLow = 100000000000ULL, kHigh = 1000000000000ULL;  // 10^11, 10^12
  for (int e10 = g; e10 <= g + 1; ++e10) {
    const int k = 11 - e10;
    const int s = -(e + k);
    if (k < 0 || k > 22 || s <= 0 || s >= 128) return std::nullopt;
    const unsigned __int128 p = static_cast<unsigned __int128>(m) * kPow5[k];
    const unsigned __int128 whole = p >> s;
    if (whole >= kHigh) continue;         // floor(log10 |x|) is g + 1
    if (whole < kLow) return std::nullopt;  // cannot happen: e10 = g is at most floor(log10 |x|)
    const unsigned __int128 rest = p - (whole << s);
    const unsigned __int128 half = static_cast<unsigned __int128>(1) << (s - 1);
    uint64_t n = static_cast<uint64_t>(whole);
    if (rest > half || (rest == half && (n & 1))) ++n;
    return std::copysign(static_cast<double>(n) / kPow10[k], x);
  }
  return std::nullopt;
}

}  // namespace

double round_to_12_digits(double x) {
  // float(format(x, ".12g")). Whole numbers below 1e12 have at most 12 digits and come back
  // unchanged: the common case, without any work (below 1e12 a 64-bit integer holds x's whole
  // part exactly).
  if (std::fabs(x) < 1e12 && x == static_cast<double>(static_cast<int64_t>(x))) return x;
  if (std::optional<double> r = round_to_12_digits_exact(x)) return *r;
  // Outside that range: when the shortest round-trip text of x has at most 12 significant digits,
  // x lies within half an ulp (~1e-16 relative) of that text, far inside half a unit of the 12th
  // digit (5e-13 relative), so rounding to 12 digits gives the same text and reading it back
  // gives x.
  char buf[64];
  auto shortest = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific);
  int digits = 0;
  for (char* c = buf; c < shortest.ptr && *c != 'e'; ++c)
    if (*c >= '0' && *c <= '9') ++digits;
  if (digits <= 12) return x;
  return round_to_12_digits_by_text(x);
}

PyResult clean(const PyValue& v) {
  using qz::Kind;
  switch (v.kind()) {
    case Kind::Bool:
    case Kind::Str:
    case Kind::None:
    case Kind::Int:
    case Kind::BigInt:
      return v;
    case Kind::List:
    case Kind::Tuple: {
      const std::vector<PyValue>& items = v.is(Kind::List) ? v.list().items : v.tuple().items;
      std::vector<PyValue> out;
      out.reserve(items.size());
      for (size_t i = 0; i < items.size(); ++i) out.push_back(TRY(clean(items[i])));
      return qz::py_list_new(std::move(out));
    }
    default:
      break;
  }
  // A float is tested directly; any other kind goes through the math module, whose isfinite
  // gives the runtime's error for a value that is not a number.
  bool finite = v.is(Kind::Float) ? std::isfinite(v.as_float())
                                  : TRY(qz::math_call("isfinite", v)).as_bool();
  PyValue zero = PyValue::from_float(0.0);
  // v == 0.0, which for two floats is the floats' own comparison.
  if (v.is(Kind::Float) ? v.as_float() == 0.0 : qz::py_eq(v, zero)) return zero;
  if (!finite) return v;
  // A Fraction (or another real kind) is formatted through its nearest float.
  double x = v.is(Kind::Float) ? v.as_float() : TRY(qz::py_float(v));
  return qz::py_add(PyValue::from_float(round_to_12_digits(x)), zero);
}

PyResult finish(const PyValue& d) {
  if (!d.is(qz::Kind::Dict)) return qz::call_method(d, "items", {});
  // The keys of a dict are already distinct, so each cleaned value is appended in the key's
  // place: out[key] = clean(value) over d.items(), without searching out for the key.
  const std::vector<qz::PyPair>& pairs = d.dict().pairs;
  std::vector<qz::PyPair> out;
  out.reserve(pairs.size());
  for (const qz::PyPair& p : pairs) out.emplace_back(p.first, TRY(clean(p.second)));
  return qz::py_dict_new(std::move(out));
}

namespace {

// clean(v) of a float, written over v: the same steps as clean's (a zero becomes 0.0, a value
// that is not finite stays, any other is rounded to 12 digits and added to 0.0, which counts its
// unit of work), without a result value made and moved back for each output.
qz::PyStatus clean_float_in_place(PyValue& v) {
  const double x = v.as_float();
  if (x == 0.0) {
    v = PyValue::from_float(0.0);
    return {};
  }
  if (!std::isfinite(x)) return {};
  TRY(qz::check_work_limit());
  // Most outputs are whole numbers below 1e12, their own rounding (round_to_12_digits' first
  // test): kept without the call.
  const bool whole = std::fabs(x) < 1e12 && x == static_cast<double>(static_cast<int64_t>(x));
  v = PyValue::from_float((whole ? x : round_to_12_digits(x)) + 0.0);
  return {};
}

}  // namespace

PyResult finish(PyValue&& d) {
  // Held by no one else and not being read: the new dict would only be a copy with the cleaned
  // values, so the values are cleaned where they stand (a failure leaves a dict nobody sees).
  if (d.is(qz::Kind::Dict) && d.box()->refs == 1 && d.dict().borrow.state == 0) {
    for (qz::PyPair& p : d.dict().pairs) {
      if (p.second.is(qz::Kind::Float)) TRY(clean_float_in_place(p.second));
      else p.second = TRY(clean(p.second));
    }
    return std::move(d);
  }
  return finish(static_cast<const PyValue&>(d));
}

}  // namespace ie
