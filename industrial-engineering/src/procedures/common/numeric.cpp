#include "procedures/common/numeric.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <utility>
#include <vector>

#include "procedures/common/exact_sum.h"
#include "procedures/common/finish.h"
#include "procedures/common/py_values.h"
#include "procedures/common/term.h"
#include "py/arith.h"
#include "py/builtins.h"
#include "py/compare.h"
#include "py/convert.h"
#include "py/subscript.h"
#include "py/work_limit.h"
#include "pyfrac/fraction.h"
#include "pymath/math.h"
#include "pymath/normal_dist.h"

namespace ie {

namespace {

using qz::Kind;

// round(x) to the nearest whole number, ties to even, as an int.
PyResult round_half_even(const PyValue& x) {
  if (x.is_int_kind()) return x;
  if (x.is(Kind::Fraction)) return qz::py_int_from_bigint(qz::fraction_round(x.fraction()));
  double d = TRY(qz::py_float(x));
  if (std::isnan(d)) return qz::PyError::value("cannot convert float NaN to integer");
  if (std::isinf(d)) return qz::PyError::overflow();
  return qz::py_int_from_f64(std::nearbyint(d));  // the default rounding mode: ties to even
}

// math.ceil(x) as an int.
PyResult ceil_int(const PyValue& x) {
  if (x.is_int_kind()) return x;
  if (x.is(Kind::Float)) {
    double d = x.as_float();
    if (std::isnan(d)) return qz::PyError::value("cannot convert float NaN to integer");
    if (std::isinf(d)) return qz::PyError::overflow();
    return qz::py_int_from_f64(std::ceil(d));
  }
  PyValue c = TRY(qz::math_call("ceil", x));
  return qz::py_int(c);
}

// A float power below the smallest normal double (a subnormal or 0.0).
bool below_normal_range(const qz::PyResult& r) {
  return r.is_ok() && r.value().is(Kind::Float) && std::fabs(r.value().as_float()) < DBL_MIN;
}

PyValue key_function(PyValue x, bool descending) {
  return qz::py_function_new([x = std::move(x), descending](std::span<const PyValue> args) -> PyResult {
    PyValue j = args.empty() ? PyValue::none() : args[0];
    PyValue v = TRY(qz::py_getitem(x, j));
    if (descending) v = TRY(qz::py_neg(v));
    return qz::py_tuple_new({std::move(v), std::move(j)});
  });
}

}  // namespace

PyResult normal_cdf(const PyValue& z) {
  PyValue a = TRY(qz::py_neg(z));
  PyValue s = TRY(qz::math_call("sqrt", F(2.0)));
  PyValue t = TRY(qz::py_truediv(a, s));
  PyValue e = TRY(qz::math_call("erfc", t));
  return qz::py_mul(F(0.5), e);
}

PyResult normal_sf(const PyValue& z) {
  PyValue s = TRY(qz::math_call("sqrt", F(2.0)));
  PyValue t = TRY(qz::py_truediv(z, s));
  PyValue e = TRY(qz::math_call("erfc", t));
  return qz::py_mul(F(0.5), e);
}

PyResult normal_window(const PyValue& a, const PyValue& b, const PyValue& d) {
  const double lo = TRY(qz::py_float(a)), hi = TRY(qz::py_float(b));
  if (hi <= 0.0 || lo >= 0.0) {
    // Both ends in one tail: the larger tail minus the smaller.
    PyValue big = hi <= 0.0 ? TRY(normal_cdf(b)) : TRY(normal_sf(a));
    PyValue small = hi <= 0.0 ? TRY(normal_cdf(a)) : TRY(normal_sf(b));
    if (TRY(qz::py_le(TRY(2 * small), big))) return big - small;
  } else {
    PyValue inside = TRY(1 - (normal_cdf(a) + normal_sf(b)));
    if (!TRY(qz::py_lt(inside, F(kDirectComplementBelow)))) return inside;
  }
  const double m = 0.5 * lo + 0.5 * hi, h = TRY(qz::py_float(d));
  const double density = std::exp(-0.5 * m * m) / std::sqrt(2.0 * M_PI);
  if (density == 0.0) return F(0.0);
  // Odd k: the term He_{k-1}(m) h^k / k!, with He_{n+1} = m He_n - n He_{n-1}. A window that
  // reaches here has h below 0.7 and h |m| below 0.4, where 40 terms take the sum below 1e-17
  // of itself; all 40 are added, since a term can vanish on its own (He_2(1) = 0) while the next
  // does not.
  double he_prev = 1.0, he = m;  // He_0, He_1
  double power = h;              // h^k / k! at k = 1
  double sum = power;            // He_0 h
  for (int k = 3; k <= 81; k += 2) {
    const double he2 = m * he - (k - 2) * he_prev;  // He_{k-1}
    const double he3 = m * he2 - (k - 1) * he;      // He_k
    he_prev = he2;
    he = he3;
    power *= h * h / ((k - 1) * k);
    sum += he2 * power;
  }
  return F(2.0 * density * sum);
}

PyResult normal_inv_cdf(const PyValue& p) { return qz::normal_dist_call("inv_cdf", p); }

PyResult tolerant_ceil(const PyValue& x) {
  constexpr double kWholeFloatsFrom = 9007199254740992.0;  // 2^53
  if (x.is(Kind::Float) && std::isfinite(x.as_float()) && std::fabs(x.as_float()) >= kWholeFloatsFrom) return x;
  PyValue n = TRY(round_half_even(x));
  PyValue d = TRY(qz::py_abs(TRY(qz::py_sub(x, n))));
  PyValue scale_args[] = {TRY(qz::py_abs(x)), F(1.0)};
  PyValue scale = TRY(qz::py_min_max(scale_args, true));
  PyValue tol = TRY(rounding_tolerance(scale));
  if (TRY(qz::py_le(d, tol))) return qz::py_int(n);
  return ceil_int(x);
}

PyResult count_needed(const PyValue& x) {
  PyValue n = TRY(tolerant_ceil(x));
  if (qz::py_eq(n, I(0)) && TRY(qz::py_lt(I(0), x))) return I(1);
  return n;
}

PyResult as_written(const PyValue& x) {
  if (!x.is(Kind::Float)) return x;
  const mpq_class q = TRY(written_rational(x));
  return qz::py_fraction_from_parts(q.get_num(), q.get_den());
}

qz::PyResultOf<mpq_class> written_rational(const PyValue& x) {
  if (x.is(Kind::Int)) return mpq_class(mpz_class(static_cast<long>(x.as_int())));
  if (x.is(Kind::BigInt)) return mpq_class(x.big());
  if (x.is(Kind::Fraction)) return x.fraction();
  std::optional<mpq_class> q = qz::fraction_from_text(TRY(qz::py_float(x)));
  if (!q) return qz::PyError::value("cannot convert a float that is not finite to a fraction");
  return *q;
}

PyResult rounding_tolerance(const PyValue& magnitude) {
  PyValue relative = TRY(qz::py_mul(F(1e-9), magnitude));
  // A relative 1e-9 alone grows with the magnitude: from about 5e8 on it reaches half a unit, and
  // an x well above a whole number (6e8 + 0.4) would pass for that number. Capping the tolerance
  // keeps what it forgives within rounding noise at every magnitude.
  PyValue tol_args[] = {std::move(relative), F(kCeilAbsoluteTolerance)};
  return qz::py_min_max(tol_args, false);
}

qz::PyResultOf<bool> at_least(const PyValue& a, const PyValue& b) {
  PyValue shortfall = TRY(qz::py_sub(b, a));
  if (TRY(qz::py_le(shortfall, I(0)))) return true;
  PyValue magnitudes[] = {TRY(qz::py_abs(a)), TRY(qz::py_abs(b))};
  PyValue tol = TRY(rounding_tolerance(TRY(qz::py_min_max(magnitudes, true))));
  return qz::py_le(shortfall, tol);
}

qz::PyResultOf<bool> complement_reaches(const PyValue& x, const PyValue& target) {
  if (TRY(qz::py_le(target, TRY(qz::py_sub(I(1), x))))) return true;
  return at_least(TRY(qz::py_sub(I(1), target)), x);
}

PyResult difference_beyond_rounding(const PyValue& a, const PyValue& b) {
  // a >= b and b >= a within rounding: |a - b| within the tolerance of the larger magnitude.
  PyValue d = TRY(qz::py_sub(a, b));
  PyValue abs_a = TRY(qz::py_abs(a));
  PyValue abs_b = TRY(qz::py_abs(b));
  PyValue magnitudes[] = {std::move(abs_a), std::move(abs_b)};
  PyValue tol = TRY(rounding_tolerance(TRY(qz::py_min_max(magnitudes, true))));
  if (TRY(qz::py_le(TRY(qz::py_abs(d)), tol))) return F(0.0);
  return d;
}

PyResult spare_capacity(const PyValue& lam, const PyValue& c, const PyValue& mu) {
  const double servers = TRY(qz::py_float(c)), rate = TRY(qz::py_float(mu)), arrivals = TRY(qz::py_float(lam));
  return F(std::fma(servers, rate, -arrivals));
}

PyResult idle_share_of_capacity(const PyValue& rho, const PyValue& lam, const PyValue& c, const PyValue& mu) {
  PyValue idle = TRY(1 - rho);
  if (!TRY(qz::py_lt(idle, F(kDirectComplementBelow)))) return idle;
  const double servers = TRY(qz::py_float(c)), rate = TRY(qz::py_float(mu));
  const double spare = TRY(qz::py_float(TRY(spare_capacity(lam, c, mu))));
  const double capacity = servers * rate;
  // A capacity past the float range (180 servers of 1e306) leaves the share of it as a product.
  if (std::isfinite(capacity)) return F(spare / capacity);
  return F(product_of({{spare, 1}, {servers, -1}, {rate, -1}}));
}

PyResult idle_share_of_product(const PyValue& rho, const PyValue& x, const PyValue& y) {
  PyValue idle = TRY(1 - rho);
  if (!TRY(qz::py_lt(idle, F(kDirectComplementBelow)))) return idle;
  const double a = TRY(qz::py_float(x)), b = TRY(qz::py_float(y));
  return F(std::fma(-a, b, 1.0));
}

PyResult complement_of_sum(const PyValue& xs) {
  double sum = 0.0, remainder = 0.0;
  for (const PyValue& x : xs.list().items) {
    const double a = TRY(qz::py_float(x));
    const double s = sum + a;
    const double b = s - sum;
    remainder += (sum - (s - b)) + (a - b);
    sum = s;
  }
  // 1 - sum is exact for a sum between 1/2 and 2 (Sterbenz); the remainder is what it missed.
  return F((1.0 - sum) - remainder);
}

PyResult log_ratio(const PyValue& a, const PyValue& b) {
  const bool near = TRY(qz::py_le(a, TRY(2 * b))) && TRY(qz::py_le(b, TRY(2 * a)));
  if (near) return log1p((a - b) / b);
  // A quotient beyond the float range, or below its normal part, is 0.0, infinite or short of
  // digits (5e-324 / 1.8e308): the difference of the two logarithms is then the ratio's, and
  // far apart they do not cancel.
  PyValue q = TRY(a / b);
  const double quotient = TRY(qz::py_float(q));
  if (quotient >= DBL_MIN && std::isfinite(quotient)) return log(q);
  return log(a) - log(b);
}

PyResult bisect(const PyValue& f, PyValue lo, PyValue hi, const PyValue& iterations) {
  PyValue fa = TRY(qz::py_call1(f, lo));
  PyValue fb = TRY(qz::py_call1(f, hi));
  if (qz::py_eq(fa, I(0))) return lo;
  if (qz::py_eq(fb, I(0))) return hi;
  bool a = TRY(qz::py_lt(fa, I(0)));
  bool b = TRY(qz::py_lt(fb, I(0)));
  TRY(require(!(a == b), "no solution in the admissible range"));
  int64_t n = TRY(qz::py_to_i64(iterations));
  for (int64_t i = 0; i < n; ++i) {
    PyValue mid = TRY(qz::py_mul(F(0.5), TRY(qz::py_add(lo, hi))));
    if (qz::py_eq(mid, lo) || qz::py_eq(mid, hi)) break;
    PyValue fm = TRY(qz::py_call1(f, mid));
    if (qz::py_eq(fm, I(0))) return mid;
    bool m_negative = TRY(qz::py_lt(fm, I(0)));
    bool a_negative = TRY(qz::py_lt(fa, I(0)));
    if (m_negative == a_negative) {
      lo = std::move(mid);
      fa = std::move(fm);
    } else {
      hi = std::move(mid);
    }
  }
  return qz::py_mul(F(0.5), TRY(qz::py_add(lo, hi)));
}

PyResult binomial_coefficient(const PyValue& n, int64_t j) {
  const int64_t whole = TRY(qz::py_to_i64(n));
  const int64_t factors = std::max<int64_t>(0, std::min(j, whole - j));
  uint64_t charge;
  if (__builtin_mul_overflow(kWorkPerCombFactor, static_cast<uint64_t>(factors), &charge)) charge = UINT64_MAX;
  if (!qz::count_work(charge)) return qz::work_limit_error();
  return qz::math_comb(n, I(j));
}

PyResult binomial_tail_in_logs(const PyValue& n, const PyValue& p, int64_t first, int64_t last) {
  PyValue total = F(0.0);
  for (int64_t j = first; j <= last; ++j) {
    PyValue coefficient = TRY(binomial_coefficient(n, j));
    total = TRY(total + binomial_term_in_logs(coefficient, n, p, j));
  }
  return total;
}

PyResult binomial_term_in_logs(const PyValue& coefficient, const PyValue& n, const PyValue& p, int64_t j) {
  return exp(log(coefficient) + j * log(p) + (n - j) * log(1 - p));
}

PyResult binomial_term(const PyValue& coefficient, const PyValue& n, const PyValue& p, int64_t j) {
  Term success = pow(p, j);
  Term failure = pow(1 - p, n - j);
  const bool inside = TRY(qz::py_lt(I(0), p)) && TRY(qz::py_lt(p, I(1)));
  if (inside && (below_normal_range(success) || below_normal_range(failure)))
    return binomial_term_in_logs(coefficient, n, p, j);
  Term T = coefficient * success;
  if (inside && T.is_err() && T.error().kind == qz::ErrKind::Overflow)
    return binomial_term_in_logs(coefficient, n, p, j);
  return T * failure;
}

PyValue int_range(int64_t start, int64_t stop, int64_t step) {
  std::vector<PyValue> items;
  if (step != 0) {
    for (int64_t i = start; step > 0 ? i < stop : i > stop;) {
      items.push_back(I(i));
      if (__builtin_add_overflow(i, step, &i)) break;  // the next item would lie beyond 64 bits
    }
  }
  return qz::py_list_new(std::move(items));
}

PyValue descending_key(PyValue x) { return key_function(std::move(x), true); }

qz::PyStatus charge_key_sort(int64_t n) {
  uint64_t levels = 0;
  while (levels < 64 && (uint64_t{1} << levels) < static_cast<uint64_t>(n)) ++levels;
  if (!qz::count_work(kWorkPerKeyComparison * levels * static_cast<uint64_t>(n))) return qz::work_limit_error();
  return {};
}
PyValue ascending_key(PyValue x) { return key_function(std::move(x), false); }

PyResult rounded_sort_keys(const PyValue& xs) {
  std::vector<PyValue> keys;
  for (const PyValue& x : xs.list().items) {
    const bool rounds = x.is(Kind::Float) && std::isfinite(x.as_float());
    keys.push_back(rounds ? F(round_to_12_digits(x.as_float())) : x);
  }
  return qz::py_list_new(std::move(keys));
}

namespace {

// The power of two that takes the largest magnitude among the floats below 1 (0 for all zeros,
// and for an infinity, which no power of two scales).
int exponent_above(const std::vector<PyValue>& xs) {
  double m = 0.0;
  for (const PyValue& x : xs) m = std::max(m, std::fabs(x.as_float()));
  return m > 0.0 && std::isfinite(m) ? std::ilogb(m) + 1 : 0;
}

std::vector<PyValue> scaled_by(const std::vector<PyValue>& xs, int k) {
  std::vector<PyValue> out;
  out.reserve(xs.size());
  for (const PyValue& x : xs) out.push_back(F(std::ldexp(x.as_float(), -k)));
  return out;
}

}  // namespace

namespace {

// The products v_i w_i of two float lists, each from the two mantissas (frexp) with its binary
// exponent kept apart, all scaled by the largest product's power of two, which is returned
// beside them. A value of 5e299 weighted 1e-280 beside a weight of 1e279 keeps its product so,
// where scaling the weights alone would flush 1e-280 to 0.
std::pair<std::vector<PyValue>, int> scaled_products(const PyValue& values, const PyValue& weights) {
  const std::vector<PyValue>& v = values.list().items;
  const std::vector<PyValue>& w = weights.list().items;
  std::vector<double> mantissa(v.size());
  std::vector<int> exponent(v.size());
  int largest = INT_MIN;
  for (size_t i = 0; i < v.size(); ++i) {
    int a = 0, b = 0;
    const double fv = std::frexp(v[i].as_float(), &a), fw = std::frexp(w[i].as_float(), &b);
    mantissa[i] = fv * fw;
    exponent[i] = a + b;
    if (mantissa[i] != 0.0) largest = std::max(largest, exponent[i]);
  }
  if (largest == INT_MIN) largest = 0;
  std::vector<PyValue> products;
  products.reserve(v.size());
  for (size_t i = 0; i < v.size(); ++i) products.push_back(F(std::ldexp(mantissa[i], exponent[i] - largest)));
  return {std::move(products), largest};
}

}  // namespace

PyResult scaled_mean(const PyValue& xs) {
  const std::vector<PyValue>& x = xs.list().items;
  // The work of the plain sum and its quotient.
  if (!qz::count_work(x.size() + 1)) return qz::work_limit_error();
  std::vector<double> values;
  values.reserve(x.size());
  for (const PyValue& xi : x) values.push_back(TRY(qz::py_float(xi)));
  return F(exact_mean(values));
}

PyResult scaled_sample_sd(const PyValue& xs, const PyValue& mean) {
  const std::vector<PyValue>& x = xs.list().items;
  // The deviations on the data's scale (below 2 in magnitude, so none overflows), then scaled
  // again so that the largest lies below 1 and the squares neither overflow nor vanish.
  const int k = exponent_above(x);
  const double m = std::ldexp(TRY(qz::py_float(mean)), -k);
  std::vector<PyValue> deviations;
  deviations.reserve(x.size());
  for (const PyValue& xi : x) deviations.push_back(F(std::ldexp(xi.as_float(), -k) - m));
  const int kd = exponent_above(deviations);
  std::vector<PyValue> squares;
  squares.reserve(x.size());
  for (const PyValue& d : deviations) {
    const double s = std::ldexp(d.as_float(), -kd);
    squares.push_back(F(s * s));
  }
  PyValue sum = TRY(py_sum(py_list_new(std::move(squares))));
  PyValue sd = TRY(sqrt(sum / F(static_cast<double>(x.size() - 1))));
  return F(std::ldexp(TRY(qz::py_float(sd)), k + kd));
}

PyResult scaled_weighted_mean(const PyValue& values, const PyValue& weights) {
  auto [products, largest] = scaled_products(values, weights);
  const std::vector<PyValue>& w = weights.list().items;
  const int kw = exponent_above(w);
  PyValue mean = TRY(TRY(py_sum(py_list_new(std::move(products)))) / TRY(py_sum(py_list_new(scaled_by(w, kw)))));
  return F(std::ldexp(TRY(qz::py_float(mean)), largest - kw));
}

qz::PyResultOf<ScaledSum> scaled_dot_apart(const PyValue& values, const PyValue& weights) {
  auto [products, largest] = scaled_products(values, weights);
  PyValue sum = TRY(py_sum(py_list_new(std::move(products))));
  return ScaledSum{TRY(qz::py_float(sum)), largest};
}

PyResult scaled_dot(const PyValue& values, const PyValue& weights) {
  const ScaledSum s = TRY(scaled_dot_apart(values, weights));
  return F(std::ldexp(s.mantissa, s.exponent));
}

namespace {

// A product m 2^e, m in [0.5, 1) (or 0).
struct Split {
  double m;
  int64_t e;
};

Split split_product(std::initializer_list<Factor> factors) {
  double m = 1.0;
  int64_t e = 0;
  for (const Factor& f : factors) {
    int k = 0;
    const double mantissa = std::frexp(f.value, &k);
    m = f.power > 0 ? m * mantissa : m / mantissa;
    e += f.power > 0 ? k : -k;
    m = std::frexp(m, &k);
    e += k;
  }
  return {m, e};
}

}  // namespace

double product_of(std::initializer_list<Factor> factors, int64_t two_power) {
  const Split p = split_product(factors);
  return std::ldexp(p.m, static_cast<int>(std::clamp<int64_t>(p.e + two_power, -4000, 4000)));
}

double root_of_product(std::initializer_list<Factor> factors) {
  auto [m, e] = split_product(factors);
  if (e % 2 != 0) m *= 2.0, e -= 1;
  return std::ldexp(std::sqrt(m), static_cast<int>(std::clamp<int64_t>(e / 2, -4000, 4000)));
}

}  // namespace ie
