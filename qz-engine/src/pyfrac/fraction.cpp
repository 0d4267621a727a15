// Fraction constructors, rounding, the operator chain's exact arithmetic and the texts.
#include "pyfrac/fraction.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>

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
  // text spells.
  char buf[64];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific);
  std::string_view text(buf, static_cast<size_t>(end - buf));

  bool negative = false;
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
    negative = text[0] == '-';
    text.remove_prefix(1);
  }
  long exp10 = 0;
  if (size_t epos = text.find_first_of("eE"); epos != std::string_view::npos) {
    exp10 = std::strtol(std::string(text.substr(epos + 1)).c_str(), nullptr, 10);
    text = text.substr(0, epos);
  }
  std::string digits;
  long frac_digits = 0;
  if (size_t dot = text.find('.'); dot != std::string_view::npos) {
    digits = std::string(text.substr(0, dot)) + std::string(text.substr(dot + 1));
    frac_digits = static_cast<long>(text.size() - dot - 1);
  } else {
    digits = std::string(text);
  }
  mpz_class d(digits, 10);
  const long shift = exp10 - frac_digits;
  mpq_class q;
  if (shift >= 0) {
    q = mpq_class(d * pow10(static_cast<unsigned long>(shift)));
  } else {
    q = mpq_class(d, pow10(static_cast<unsigned long>(-shift)));
    q.canonicalize();
  }
  if (negative) q = -q;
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
