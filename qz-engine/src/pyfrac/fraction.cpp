// Fraction constructors, rounding, the operator chain's exact arithmetic and the texts.
#include "pyfrac/fraction.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

static_assert(sizeof(unsigned long) == sizeof(uint64_t), "GMP's word arguments hold a 64-bit integer");

namespace qz {

namespace {

// 2**k as an exact integer.
mpz_class pow2(unsigned long k) {
  mpz_class p;
  mpz_ui_pow_ui(p.get_mpz_t(), 2, k);
  return p;
}

mpz_class pow10(unsigned long k) {
  mpz_class p;
  mpz_ui_pow_ui(p.get_mpz_t(), 10, k);
  return p;
}

}  // namespace

PyResultOf<mpq_class> fraction_from_float(double x) {
  if (std::isnan(x)) return PyError::value("cannot convert NaN to integer ratio");
  if (std::isinf(x)) return PyError::overflow();
  // x = s * m * 2**e read straight from the IEEE fields, so no rounding can slip in.
  const uint64_t bits = std::bit_cast<uint64_t>(x);
  const bool negative = (bits >> 63) != 0;
  const int biased = static_cast<int>((bits >> 52) & 0x7ff);
  uint64_t m = bits & ((uint64_t{1} << 52) - 1);
  int e = -1074;  // subnormal: the stored fraction bits alone
  if (biased != 0) {
    m |= uint64_t{1} << 52;
    e = biased - 1075;
  }
  mpz_class num;
  mpz_import(num.get_mpz_t(), 1, 1, sizeof m, 0, 0, &m);
  if (negative) num = -num;
  mpq_class q;
  if (e >= 0) {
    q = mpq_class(num * pow2(static_cast<unsigned long>(e)));
  } else {
    q = mpq_class(num, pow2(static_cast<unsigned long>(-e)));
    q.canonicalize();
  }
  return q;
}

std::optional<mpq_class> fraction_from_text(double x) {
  if (!std::isfinite(x)) return std::nullopt;
  // The shortest round-trip digits are those of repr(x). Scientific form, because to_chars' plain
  // form may print every digit of a large whole double; the layout does not change the number the
  // text spells. The form is [-]d[.ddd]e(+|-)dd, at most seventeen digits.
  char buf[64];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific);
  std::string_view text(buf, static_cast<size_t>(end - buf));

  const bool negative = text.front() == '-';
  if (negative) text.remove_prefix(1);
  const size_t epos = text.find('e');
  long exp10 = 0;
  for (char ch : text.substr(epos + 2)) exp10 = exp10 * 10 + (ch - '0');
  if (text[epos + 1] == '-') exp10 = -exp10;
  text = text.substr(0, epos);

  // The significand's digits in a machine word: nineteen decimal digits always fit.
  uint64_t d = 0;
  size_t digit_count = 0;
  long frac_digits = 0;
  bool seen_dot = false;
  for (char ch : text) {
    if (ch == '.') {
      seen_dot = true;
      continue;
    }
    d = d * 10 + static_cast<uint64_t>(ch - '0');
    ++digit_count;
    if (seen_dot) ++frac_digits;
  }
  const long shift = exp10 - frac_digits;
  mpq_class q;
  if (digit_count > 19) {
    // Longer than any shortest text; read through big integers all the same.
    std::string digits(text);
    std::erase(digits, '.');
    const mpz_class big(digits, 10);
    if (shift >= 0) {
      q = mpq_class(big * pow10(static_cast<unsigned long>(shift)));
    } else {
      q = mpq_class(big, pow10(static_cast<unsigned long>(-shift)));
      q.canonicalize();
    }
  } else if (d == 0) {
    return q;  // 0/1, whatever the sign
  } else if (shift >= 0) {
    mpz_set_ui(q.get_num_mpz_t(), d);
    if (shift > 0) mpz_mul(q.get_num_mpz_t(), q.get_num_mpz_t(), pow10(static_cast<unsigned long>(shift)).get_mpz_t());
  } else {
    // d / 10**k = d / (2**k 5**k): the reduced fraction takes the twos and fives d shares with the
    // denominator out of both; no other common factor is possible.
    const unsigned long k = static_cast<unsigned long>(-shift);
    const unsigned long twos = std::min<unsigned long>(static_cast<unsigned long>(std::countr_zero(d)), k);
    d >>= twos;
    unsigned long fives = 0;
    while (fives < k && d % 5 == 0) {
      d /= 5;
      ++fives;
    }
    mpz_set_ui(q.get_num_mpz_t(), d);
    mpz_ui_pow_ui(q.get_den_mpz_t(), 5, k - fives);
    mpz_mul_2exp(q.get_den_mpz_t(), q.get_den_mpz_t(), k - twos);
  }
  if (negative) mpq_neg(q.get_mpq_t(), q.get_mpq_t());
  return q;
}

mpz_class fraction_round(const mpq_class& q) {
  mpz_class f;
  mpz_fdiv_q(f.get_mpz_t(), q.get_num_mpz_t(), q.get_den_mpz_t());
  // r = q - f lies in [0, 1); compare 2r with 1, i.e. 2 * (num - f * den) with den.
  mpz_class twice_rem = 2 * (q.get_num() - f * q.get_den());
  const int c = cmp(twice_rem, q.get_den());
  if (c > 0 || (c == 0 && mpz_odd_p(f.get_mpz_t()))) ++f;
  return f;
}

PyValue py_fraction_from_parts(const mpz_class& num, const mpz_class& den) {
  mpq_class q(num, den);
  q.canonicalize();
  return py_fraction_new(std::move(q));
}

PyResult fraction_binop(const mpq_class& a, const mpq_class& b, std::string_view op) {
  if (op == "+") return py_fraction_new(a + b);
  if (op == "-") return py_fraction_new(a - b);
  if (op == "*") return py_fraction_new(a * b);
  if (op == "/" || op == "//") {
    if (sgn(b) == 0) return PyError::zero_division();
    mpq_class q = a / b;
    if (op == "/") return py_fraction_new(std::move(q));
    mpz_class f;
    mpz_fdiv_q(f.get_mpz_t(), q.get_num_mpz_t(), q.get_den_mpz_t());
    return py_int_from_bigint(f);
  }
  return PyError::type("unsupported operand for " + std::string(op));
}

std::string fraction_str(const mpq_class& q) {
  if (q.get_den() == 1) return q.get_num().get_str();
  return q.get_num().get_str() + "/" + q.get_den().get_str();
}

std::string fraction_repr(const mpq_class& q) {
  return "Fraction(" + q.get_num().get_str() + ", " + q.get_den().get_str() + ")";
}

}  // namespace qz
