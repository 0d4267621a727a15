// Learning curves of a known first-unit time T_1 and learning rate r: the unit model, on which
// each doubling of output multiplies the unit time by r (T_n = T_1 n^b, b = log2 r), and
// Wright's model, on which the cumulative average falls by r at each doubling.
#include <array>
#include <cmath>
#include <cstdint>
#include <string_view>

#include "procedures/common/finish.h"
#include "procedures/common/py_values.h"
#include "procedures/common/term.h"
#include "procedures/common/validators.h"
#include "procedures/learning/learning.h"
#include "py/arith.h"
#include "py/compare.h"
#include "py/work_limit.h"
#include "pymath/math.h"

namespace ie {

using namespace qz;

namespace {

// The checked inputs of a curve: T_1 and r as floats, the unit count as an int.
struct Curve {
  PyValue T1;
  PyValue r;
  PyValue N;
};

// T_1 > 0, 0 < r <= 1, and a whole unit
// count from 1 to `most`, in this order.
PyResultOf<Curve> check_curve(const PyValue& first_unit_time, const PyValue& learning_rate,
                              std::string_view count_name, const PyValue& count, int64_t most) {
  PyValue T1 = TRY(check_positive("first_unit_time", first_unit_time));
  PyValue r = TRY(check_fraction("learning_rate", learning_rate, 0.0, 1.0, Ends::upper));
  PyValue N = TRY(check_whole(count_name, count, 1, most));
  return Curve{std::move(T1), std::move(r), std::move(N)};
}

constexpr int64_t kMostUnits = 1000000000000;  // 10**12: the closed forms take any count up to it
constexpr int64_t kMostSummedUnits = 200000;   // the total sums one power per unit
// A power of a float takes some 35 ns, seven times a counted addition of two floats (measured by
// industrial-engineering/bench/figures_work_bench.cpp), and counts no work of its own: the sum
// charges it per unit, so that the work a solve is charged tells its time.
constexpr uint64_t kWorkPerPower = 7;

PyStatus charge_powers(int64_t n) {
  if (!count_work(kWorkPerPower * static_cast<uint64_t>(n))) return work_limit_error();
  return {};
}

// A run of more units than this is summed term by term up to kSummedHead units and beyond them by
// the Euler-Maclaurin formula; a shorter one term by term alone.
constexpr int64_t kMostTermByTerm = 64;
constexpr int64_t kSummedHead = 32;
// B_2k / (2k)! for k = 1..7: the Euler-Maclaurin corrections to the integral.
constexpr std::array<double, 7> kBernoulliOverFactorial{
    1.0 / 12, -1.0 / 720, 1.0 / 30240, -1.0 / 1209600, 1.0 / 47900160, -691.0 / 1307674368000, 1.0 / 74724249600};
// The powers and operations the tail takes (the integral's, the two ends' and their corrections),
// charged as powers.
constexpr int64_t kTailPowers = 12;

// sum_{i=M}^{N} i^b for b <= 0 and N > M = kSummedHead: the integral of x^b from M to N, half the
// two ends and seven Bernoulli corrections. What they leave out is within about the first
// correction left out, 2 |b (b-1) ... (b-14)| M^(b-15) / (2 pi)^16, at most 4e-25 for any b <= 0
// (the largest near b = -0.9): far below the last bit of a total, which is at least 1 (its first
// unit's term), so the sum stands as near the exact one as a sum term by term does.
double euler_maclaurin_tail(double b, double n) {
  const double m = static_cast<double>(kSummedHead);
  const double c = b + 1;
  const double span = std::log(n / m);
  // (N^(b+1) - M^(b+1)) / (b+1), without the cancellation near b = -1.
  const double integral = c == 0 ? span : std::pow(m, c) * (std::expm1(c * span) / c);
  const double fm = std::pow(m, b), fn = std::pow(n, b);
  double sum = integral + (fm + fn) / 2;
  // The odd derivatives b (b-1) ... (b-j+1) x^(b-j) at both ends, j = 1, 3, ..., 13.
  double dm = b * fm / m, dn = b * fn / n;
  for (size_t k = 0; k < kBernoulliOverFactorial.size(); ++k) {
    sum += kBernoulliOverFactorial[k] * (dn - dm);
    const double j = static_cast<double>(2 * k + 1);
    dm *= (b - j) * (b - j - 1) / (m * m);
    dn *= (b - j) * (b - j - 1) / (n * n);
  }
  return sum;
}

}  // namespace

PyResult learning_exponent(const PyValue& learning_rate) {
  return log(learning_rate) / log(2.0);
}

// T_n = T_1 n^b.
ComputeResult ie_learning_curve_unit(PyValue first_unit_time, PyValue learning_rate, PyValue unit) {
  Curve c = TRY(check_curve(first_unit_time, learning_rate, "unit", unit, kMostUnits));
  PyValue b = TRY(learning_exponent(c.r));
  PyValue unit_time = TRY(c.T1 * pow(c.N, b));
  return finish(result_dict({{"unit_time", unit_time}, {"exponent", b}}));
}

// total = T_1 sum_{i=1}^{N} i^b: up to 64 units summed unit by unit, a longer run unit by unit
// over its first 32 and by the Euler-Maclaurin formula beyond them (euler_maclaurin_tail), so that
// its work does not grow with N; average = total / N; last = T_1 N^b.
ComputeResult ie_learning_curve_total(PyValue first_unit_time, PyValue learning_rate, PyValue units) {
  Curve c = TRY(check_curve(first_unit_time, learning_rate, "units", units, kMostSummedUnits));
  PyValue b = TRY(learning_exponent(c.r));
  PyValue S = F(0.0);
  const int64_t N = c.N.as_int();
  const int64_t summed = N > kMostTermByTerm ? kSummedHead - 1 : N;
  TRY(charge_powers(summed));
  for (int64_t i = 1; i < summed + 1; ++i) S = TRY(py_iadd(S, TRY(pow(i, b))));
  if (summed < N) {
    TRY(charge_powers(kTailPowers));
    S = TRY(py_iadd(S, F(euler_maclaurin_tail(b.as_float(), static_cast<double>(N)))));
  }
  PyValue total = TRY(c.T1 * S);
  PyValue average = TRY((c.T1 * S) / c.N);
  PyValue last = TRY(c.T1 * pow(c.N, b));
  return finish(result_dict({{"total_time", total}, {"average_time", average}, {"last_unit_time", last}}));
}

// Wright: average(N) = T_1 N^b, total(N) = N average(N) = T_1 N^(b+1), and the time of unit N is
// total(N) - total(N - 1), total(0) being 0.
ComputeResult ie_learning_curve_cumulative_average(PyValue first_unit_time, PyValue learning_rate,
                                                   PyValue units) {
  Curve c = TRY(check_curve(first_unit_time, learning_rate, "units", units, kMostUnits));
  const PyValue& T1 = c.T1;
  const PyValue& N = c.N;
  PyValue b = TRY(learning_exponent(c.r));
  PyValue A = TRY(T1 * pow(N, b));
  PyValue total = TRY(A * N);
  PyValue P = TRY(py_lt(I(1), N)) ? TRY(T1 * pow(N - 1, b + 1)) : F(0.0);
  PyValue unit_time = TRY(total - P);
  // The two totals share about log2(N / |b + 1|) leading bits, which the difference cancels.
  // Past 8 of them the error left would show in the 12 digits answered (at N = 10**12 the
  // difference keeps 3), so the time is then taken without the subtraction, as
  // total(N) (1 - (1 - 1/N)^(b+1)) through log1p and expm1.
  if (TRY(py_lt(TRY(256 * abs(unit_time)), total)))
    unit_time = TRY(total * -expm1((b + 1) * log1p(-1 / N)));
  return finish(result_dict({{"cumulative_average_time", A}, {"total_time", total}, {"unit_time", unit_time}}));
}

}  // namespace ie
