// Property: every quantile a capability takes is right to the 12 digits it shows at confidences
// and tails from 1e-15 to 1 - 1e-15 (the chi-square bounds of the MTBF, the two-sided z of the
// sample sizes, the sigma level of a DPO, the z of a service level), held against references by
// python3's mpmath at 50 digits, exact for the doubles of the request: the chi-square tails by its
// regularized incomplete gamma function, the normal ones by its erfc, each inverted by bisection
// and Newton's method on the logarithm of the tail.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "common/sanitizers.h"
#include "decimal_reference.h"
#include "ie_test_util.h"
#include "python_reference.h"
#include "tally.h"

namespace quantile_tails_test {

using namespace ie::testing;

namespace {

// Builds requests whose answers depend on a chi-square or normal quantile far out in a tail,
// solves them, and compares the named outputs with high-precision values from the Python script
// below. Each case carries the same numbers twice, as the JSON given to the solver and as one line
// for the script. The script runs once over every line and its output is matched to the cases by
// position, so it must print exactly one line per case, with the values in the order the case
// names its outputs. Mismatches are gathered in a tally and reported after the loop.
const char* kMpmathQuantiles = R"PY(
import sys
from fractions import Fraction
from mpmath import mp, mpf
mp.dps = 50

def exact(s):
    f = Fraction(float(s))
    return mpf(f.numerator) / f.denominator

def log_tail(z, k, upper):
    if upper:
        return mp.log(mp.gammainc(k, z, mp.inf, regularized=True))
    return mp.log(mp.gammainc(k, 0, z, regularized=True))

def chi2_tail_quantile(t, k, upper):
    # The x whose tail on the given side is t, 2k degrees of freedom: z = x / 2 bracketed and
    # halved geometrically to 1e-4, then Newton's method on ln tail(z) - ln t.
    L = mp.log(t)
    f = lambda z: (log_tail(z, k, upper) - L) * (-1 if upper else 1)
    lo, hi = mpf(k), mpf(k)
    while f(lo) > 0: lo /= 4
    while f(hi) < 0: hi *= 4
    while hi / lo > 1 + mpf(10) ** -4:
        mid = mp.sqrt(lo * hi)
        if f(mid) < 0: lo = mid
        else: hi = mid
    z = mp.sqrt(lo * hi)
    for _ in range(30):
        tail = mp.exp(log_tail(z, k, upper))
        density = mp.exp(-z + (k - 1) * mp.log(z) - mp.loggamma(k))
        slope = (-density if upper else density) / tail
        step = (log_tail(z, k, upper) - L) / slope
        z -= step
        if abs(step) < z * mpf(10) ** -40: break
    return 2 * z

def normal_upper(t):
    # The z with Q(z) = t, Q(z) = erfc(z / sqrt 2) / 2: Newton's method on ln Q.
    L = mp.log(t)
    z = mpf(0) if t > mpf('0.1') else mp.sqrt(-2 * L - mp.log(-4 * mp.pi * L))
    for _ in range(100):
        Q = mp.erfc(z / mp.sqrt(2)) / 2
        step = (mp.log(Q) - L) * Q / mp.npdf(z)
        z += step
        if abs(step) < mpf(10) ** -45 * max(1, abs(z)): break
    return z

def out(*xs):
    print(' '.join(mp.nstr(x, 25) for x in xs))

for line in sys.stdin:
    kind, *a = line.split()
    if kind == 'mtbf':
        T, r, c, test = exact(a[0]), int(a[1]), exact(a[2]), a[3]
        k = r + 1 if test == 'time' else r
        one = chi2_tail_quantile(c, k, False) if c <= mpf(1) / 2 else chi2_tail_quantile(1 - c, k, True)
        out(2 * T / one, 2 * T / chi2_tail_quantile((1 - c) / 2, k, True),
            2 * T / chi2_tail_quantile((1 - c) / 2, r, False))
    elif kind == 'two_sided_z':
        out(normal_upper((1 - exact(a[0])) / 2))
    elif kind == 'sigma_level':
        # D / (U O) exactly, its quantile of 1 - DPO plus the shift of 1.5.
        dpo = exact(a[0]) / (exact(a[1]) * exact(a[2]))
        z = normal_upper(dpo) if dpo < mpf(1) / 2 else -normal_upper(1 - dpo)
        out(z + mpf('1.5'))
    elif kind == 'lower_quantile':
        p = exact(a[0])
        out(mpf(0) if p == mpf(1) / 2 else -normal_upper(p) if p < mpf(1) / 2 else normal_upper(1 - p))
)PY";

// One request, the outputs it is held to, and the reference's line for them.
struct Case {
  // The numbers are kept as text and spliced unchanged into both the JSON and the reference line;
  // printing a double again on one side could make the script invert a slightly different tail.
  std::string key, inputs;
  // Order matters: the test reads one value from the reference line per name, so these must follow
  // the order of the script's out() arguments.
  std::vector<std::string> outputs;
  // The first word picks the script's branch and the rest are its arguments by position. A kind
  // the script does not know prints nothing, which the line count check then catches.
  std::string reference;
};

// Confidences from 1e-15 to the largest double below 1, the tails of both ends among them.
const std::vector<std::string> kConfidences = {"1e-15", "1e-12", "1e-6", "0.1", "0.5", "0.9", "0.9999",
                                               "0.999999", "0.999999999999", "0.999999999999999",
                                               "0.9999999999999999"};
// Service levels from just above one half to the largest double below 1.
const std::vector<std::string> kServiceLevels = {"0.500000000000001", "0.5000000000001", "0.6", "0.9",
                                                 "0.999999", "0.999999999999", "0.999999999999999",
                                                 "0.9999999999999999"};

// Gives 144 cases: 88 for the MTBF (4 failure counts, 2 tests, 11 confidences), 22 for the sample
// sizes, 10 for the sigma level and 24 for the service levels.
std::vector<Case> cases() {
  std::vector<Case> out;
  for (int failures : {1, 4, 1000, 10000}) {
    for (const char* test : {"time", "failure"}) {
      for (const std::string& c : kConfidences) {
        // The test kind changes only the lower bounds: with 4 failures the script takes 10 degrees
        // of freedom for "time" and 8 for "failure", while the upper two-sided bound takes 8 in
        // both. Zero failures would leave that upper bound with no degrees of freedom, so the
        // counts start at 1.
        out.push_back({"ie_mtbf_confidence",
                       R"({"total_time": 10000, "failures": )" + std::to_string(failures) + R"(, "confidence": )" + c +
                           R"(, "test": ")" + test + R"("})",
                       {"lower_one_sided", "lower_two_sided", "upper_two_sided"},
                       "mtbf 10000 " + std::to_string(failures) + " " + c + " " + test});
      }
    }
  }
  for (const std::string& c : kConfidences) {
    // Only z is compared, so the proportion and accuracy just need to make a valid request. The
    // tail is (1 - c) / 2: confidence 0.9 leaves 0.05 and z near 1.645, while 1e-15 leaves almost
    // one half and z near 1.25e-15.
    out.push_back({"ie_work_sampling_sample_size",
                   R"({"proportion": 0.2, "accuracy": 0.05, "confidence": )" + c + "}",
                   {"z"},
                   "two_sided_z " + c});
    out.push_back({"ie_time_study_sample_size",
                   R"({"mean": 3, "sd": 0.5, "accuracy": 0.05, "confidence": )" + c + "}",
                   {"z"},
                   "two_sided_z " + c});
  }
  // Defects per opportunity from 1e-17 (the yield rounds to 1.0) to 1 - 1e-12.
  const std::vector<std::vector<std::string>> dpmo = {
      {"1", "1e17", "1"},    {"1", "1e15", "1"},       {"3", "1e12", "1"},   {"21", "500", "8"},
      {"1", "1e9", "1e9"},   {"3", "10", "1"},         {"1", "2", "1"},      {"7", "10", "1"},
      {"999999", "1e6", "1"}, {"999999999999", "1e12", "1"}};
  for (const std::vector<std::string>& d : dpmo) {
    // The script divides defects by units times opportunities: 21 / (500 * 8) = 0.00525, z near
    // 2.56, level near 4.06. A ratio of 1/2 gives exactly 1.5, and 0.7 makes z negative, so both
    // of the script's branches are used.
    out.push_back({"ie_dpmo_sigma_level",
                   R"({"defects": )" + d[0] + R"(, "units": )" + d[1] + R"(, "opportunities": )" + d[2] + "}",
                   {"sigma_level"},
                   "sigma_level " + d[0] + " " + d[1] + " " + d[2]});
  }
  for (const std::string& s : kServiceLevels) {
    // This request and the two after it share one reference, the normal quantile of the service
    // level (0.9 gives about 1.2816). Demand and lead times do not enter it.
    out.push_back({"ie_safety_stock",
                   R"({"mean_demand": 100, "sd_demand": 20, "lead_time": 4, "service_level": )" + s + "}",
                   {"z"},
                   "lower_quantile " + s});
    out.push_back({"ie_safety_stock_variable_lead_time",
                   R"({"mean_demand": 100, "sd_demand": 20, "mean_lead_time": 4, "sd_lead_time": 1, "service_level": )" +
                       s + "}",
                   {"z"},
                   "lower_quantile " + s});
    out.push_back({"ie_order_up_to_level",
                   R"({"mean_demand": 100, "sd_demand": 20, "review_period": 2, "lead_time": 1, "service_level": )" + s +
                       "}",
                   {"z"},
                   "lower_quantile " + s});
  }
  return out;
}

// Takes the first row with this name. The flag separates a true 0.0 from a missing row or one that
// is not a number, since both of those also return 0.0.
double output_of(const qz::Answer& a, const std::string& name, bool& found) {
  for (const qz::ValueRow& row : a.values) {
    if (row.name != name) continue;
    std::optional<double> d = row.value.as_double();
    found = d.has_value();
    return d.value_or(0.0);
  }
  found = false;
  return 0.0;
}

TEST(QuantileTails, EveryQuantileHoldsTwelveDigitsInItsTails) {
  const std::vector<Case> all = cases();
  std::string input;
  for (const Case& c : all) input += c.reference + "\n";
  std::optional<std::vector<std::string>> lines = qz::testing::run_python(kMpmathQuantiles, input);
  ASSERT_TRUE(lines.has_value());
  // The loop below indexes the lines by case number, so a missing or extra line must stop the test
  // here.
  ASSERT_EQ(lines->size(), all.size());
  qz::testing::Tally tally(20);
  for (size_t i = 0; i < all.size(); ++i) {
    // Skipping a case keeps the pairing intact, because the references for all cases are already
    // computed and i indexes both lists.
    if (!qz::walked_here(i, 3)) continue;
    const Case& c = all[i];
    qz::Answer a = solve_with(c.key, c.inputs);
    std::istringstream refs((*lines)[i]);
    for (const std::string& name : c.outputs) {
      std::string ref_text;
      refs >> ref_text;
      // The script prints 25 significant digits, more than a double holds, so the conversion loses
      // nothing beyond rounding to a double.
      const double reference = std::strtod(ref_text.c_str(), nullptr);
      bool found = false;
      // An outcome other than SOLVED leaves the flag false, so the check fails whatever the
      // reference is, and the message shows the outcome instead of a number.
      const double got = a.outcome == "SOLVED" ? output_of(a, name, found) : 0.0;
      tally(found && holds_12_digits(got, reference), c.key + " " + c.inputs + ": " + name + " " +
                                                          (found ? exact_text(got) : a.outcome + " " + a.message) +
                                                          ", reference " + ref_text);
    }
  }
  tally.report("quantiles in their tails");
}

}  // namespace

}  // namespace quantile_tails_test
