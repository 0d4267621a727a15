// Unit learning curves T(n) = T_1 n^b estimated from observed unit times: through two observed
// units exactly, or fitted to any number by least squares on the logarithms. Neither checks the
// estimated rate against (0, 1]: times that rise with the unit number give a rate above 1.
#include <cmath>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "procedures/common/finish.h"
#include "procedures/common/numeric.h"
#include "procedures/common/py_values.h"
#include "procedures/common/term.h"
#include "procedures/common/validators.h"
#include "procedures/common/varies.h"
#include "procedures/learning/learning.h"
#include "py/builtins.h"
#include "py/compare.h"

namespace ie {

using namespace qz;

namespace {

// sum() of terms collected in order.
PyResult sum_of(std::vector<PyValue> terms) { return py_sum(py_list_new(std::move(terms))); }

constexpr std::string_view kBeyondFloatRange =
    "the unit numbers are too close together for these times (the learning rate or the first-unit time would lie beyond the float range)";

// A value that leaves the float range: the overflow of a power, the 0.0 that a quotient then
// divides by, or the infinity of a quotient.
bool out_of_range(const PyResult& r) {
  if (r.is_err()) return r.error().kind == ErrKind::Overflow || r.error().kind == ErrKind::ZeroDivision;
  return r.value().is(Kind::Float) && std::isinf(r.value().as_float());
}

// A rate 2^b or a first-unit time of positive times is never 0: a 0.0 is a value below the
// float range (2^-2098 from times of 1.8e308 and 5e-324), which is refused by name, not shown
// as a rate of 0. `times` names the inputs in the refusal.
PyStatus require_above_float_range(const PyValue& rate, const PyValue& first, std::string_view times) {
  const bool rate_vanished = rate.is(Kind::Float) && rate.as_float() == 0.0;
  const bool first_vanished = first.is(Kind::Float) && first.as_float() == 0.0;
  if (!rate_vanished && !first_vanished) return {};
  std::string why(times);
  why += " are too far apart for these unit numbers (the ";
  why += rate_vanished ? "learning rate" : "first-unit time";
  why += " would lie below the float range)";
  return require(false, why);
}

}  // namespace

// b = ln(t2/t1) / ln(n2/n1), r = 2^b, T_1 = t1 / n1^b. The points may come in either order; the
// first-unit time is always taken from (n1, t1). Each logarithm of a ratio is taken without the
// cancellation of near-equal values (log_ratio). Unit numbers a rounding step apart with
// different times make b of the order 1e15, whose rate or first-unit time no float holds: that
// is refused, saying why.
ComputeResult ie_learning_rate_from_two_units(PyValue unit1, PyValue time1, PyValue unit2,
                                              PyValue time2) {
  PyValue n1 = TRY(check_positive("unit1", unit1));
  PyValue n2 = TRY(check_positive("unit2", unit2));
  PyValue t1 = TRY(check_positive("time1", time1));
  PyValue t2 = TRY(check_positive("time2", time2));
  TRY(require(!py_eq(n1, n2), "the two unit numbers must differ"));
  PyValue l_t = TRY(log_ratio(t2, t1));
  PyValue l_n = TRY(log_ratio(n2, n1));
  PyValue b = TRY(l_t / l_n);
  Term rate_or_error = pow(2.0, b);
  Term first_or_error = t1 / pow(n1, b);
  TRY(require(!out_of_range(rate_or_error) && !out_of_range(first_or_error), kBeyondFloatRange));
  PyValue rate = TRY(std::move(rate_or_error));
  PyValue first = TRY(std::move(first_or_error));
  TRY(require_above_float_range(rate, first, "time1 and time2"));
  return finish(result_dict({{"learning_rate", rate}, {"exponent", b}, {"first_unit_time", first}}));
}

// ln T = ln T_1 + b ln n by least squares on X = ln n, Y = ln T: b = sxy / sxx,
// ln T_1 = my - b mx, r = 2^b, and the coefficient of determination sxy^2 / (sxx syy).
ComputeResult ie_learning_curve_fit(PyValue units, PyValue times) {
  units = TRY(check_vector("units", units, 2, 10000, true, false));
  times = TRY(check_vector("times", times, 2, 10000, true, false));
  TRY(require(py_eq(TRY(py_len(units)), TRY(py_len(times))),
              "units and times must have the same number of values"));
  std::vector<PyValue> logs;
  logs.reserve(units.list().items.size());
  for (const PyValue& u : units.list().items) logs.push_back(TRY(log(u)));
  PyValue X = py_list_new(std::move(logs));
  logs.clear();
  for (const PyValue& t : times.list().items) logs.push_back(TRY(log(t)));
  PyValue Y = py_list_new(std::move(logs));
  const std::vector<PyValue>& xs = X.list().items;
  const std::vector<PyValue>& ys = Y.list().items;
  PyValue n = TRY(py_len(X));
  PyValue mx = TRY(py_sum(X) / n);
  PyValue my = TRY(py_sum(Y) / n);
  std::vector<PyValue> terms;
  terms.reserve(xs.size());
  for (const PyValue& x : xs) terms.push_back(TRY(pow(x - mx, 2)));
  PyValue sxx = TRY(sum_of(std::move(terms)));
  // Equal unit numbers are refused on the numbers themselves; sxx must also be positive, as the
  // logarithms of distinct but close numbers can coincide.
  bool spread = values_vary(units.list().items) && TRY(py_lt(I(0), sxx));
  TRY(require(spread, "the unit numbers must not all be equal"));
  // Equal times make a flat curve, reproduced exactly: their centred terms are 0, even where
  // the mean of their logarithms is off by a rounding and would leave noise in sxy and syy.
  const bool flat = !values_vary(times.list().items);
  PyValue sxy = F(0.0);
  PyValue syy = F(0.0);
  if (!flat) {
    terms.clear();
    for (size_t i = 0; i < xs.size(); ++i) terms.push_back(TRY((xs[i] - mx) * (ys[i] - my)));
    sxy = TRY(sum_of(std::move(terms)));
    terms.clear();
    for (const PyValue& y : ys) terms.push_back(TRY(pow(y - my, 2)));
    syy = TRY(sum_of(std::move(terms)));
  }
  PyValue b = TRY(sxy / sxx);
  PyValue a = TRY(my - b * mx);
  // Distinct unit numbers whose logarithms differ by a few rounding steps make b as large as the
  // two-unit estimate's, and are refused the same way.
  Term rate_or_error = pow(2.0, b);
  Term first_or_error = exp(a);
  TRY(require(!out_of_range(rate_or_error) && !out_of_range(first_or_error), kBeyondFloatRange));
  PyValue rate = TRY(std::move(rate_or_error));
  PyValue first = TRY(std::move(first_or_error));
  TRY(require_above_float_range(rate, first, "the times"));
  PyValue r_squared = TRY(py_lt(I(0), syy)) ? TRY((sxy * sxy) / (sxx * syy)) : F(1.0);
  return finish(result_dict({{"learning_rate", rate},
                             {"exponent", b},
                             {"first_unit_time", first},
                             {"r_squared", r_squared}}));
}

}  // namespace ie
