/*
 * Checks the normal distribution's calls against fixed texts and against Python's statistics
 * module. Results pass through one text form, so a value, a NaN and an error are all compared by
 * string equality. The table pins edge inputs and error messages; the second test draws inputs,
 * sends them to python3 in one script and reads its output lines in the order the script printed
 * them.
 */
#include "pymath/normal_dist.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "num/float_text.h"
#include "pylib_oracle.h"

namespace qz {
namespace normal_dist_test {
namespace {

// float_repr writes the shortest digits that read back to the same double, so equal texts mean
// equal values, and a NaN, which never equals itself, can still be matched as "nan".
std::string outcome(const PyResult& r) {
  if (r.is_err()) {
    // A Value error takes the name of Python's StatisticsError, which is a subclass of ValueError.
    if (r.error().kind == ErrKind::Value) return "StatisticsError: " + r.error().msg;
    return py_error_debug(r.error());
  }
  if (!r.value().is(Kind::Float)) return "not a float";
  return float_repr(r.value().as_float());
}

PyValue F(double x) { return PyValue::from_float(x); }

TEST(NormalDist, EdgeCases) {
  const double nan = std::nan("");
  const double inf = HUGE_VAL;
  const std::string kRange = "StatisticsError: p must be in the range 0.0 < p < 1.0";
  struct Case {
    const char* method;
    PyValue x;
    std::string want;
  };
  const Case cases[] = {
      {"cdf", F(0.0), "0.5"},
      {"cdf", F(inf), "1.0"},
      {"cdf", F(-inf), "0.0"},
      {"cdf", F(nan), "nan"},
      {"pdf", F(0.0), "0.3989422804014327"},
      {"pdf", F(inf), "0.0"},
      {"pdf", PyValue::from_int(1), "0.24197072451914337"},
      {"zscore", F(1.5), "1.5"},
      {"zscore", PyValue::from_bool(true), "1.0"},
      {"inv_cdf", F(0.5), "0.0"},
      {"inv_cdf", F(0.975), "1.9599639845400536"},
      {"inv_cdf", F(0.025), "-1.9599639845400538"},
      {"inv_cdf", F(0.0), kRange},
      {"inv_cdf", PyValue::from_int(1), kRange},
      {"inv_cdf", F(1.5), kRange},
      {"inv_cdf", F(-inf), kRange},
      {"inv_cdf", F(nan), "nan"},
      {"cdf", py_str_new("1"), "Type(\"a number is required\")"},
      {"pdf", PyValue::none(), "Type(\"a number is required\")"},
      {"inv_cdf", PyValue::from_complex(0.5, 0), "Type(\"a number is required\")"},
      {"mean", F(0.0), "Unsupported(\"NormalDist.mean\")"},
  };
  for (const auto& c : cases) EXPECT_EQ(outcome(normal_dist_call(c.method, c.x)), c.want) << c.method;

  // The far tail (r > 5).
  auto far = normal_dist_call("inv_cdf", F(1e-300));
  ASSERT_TRUE(far.is_ok());
  // For p = 1e-300, r is sqrt(-ln p) = sqrt(690.8), about 26.3.
  EXPECT_NEAR(far.value().as_float(), -37.047, 1e-3);
  // The kernel applies mu and sigma.
  EXPECT_EQ(normal_inv_cdf_kernel(0.5, 3.0, 2.0), 3.0);
  EXPECT_NEAR(normal_inv_cdf_kernel(0.975, 10.0, 2.0), 10.0 + 2.0 * 1.959963984540054, 1e-14);
}

// cdf, pdf and inv_cdf agree with Python's statistics.NormalDist() bit for bit, in the centre
// and in both tails of inv_cdf.
TEST(NormalDist, MatchesPython) {
  std::mt19937_64 rng(7);
  std::uniform_real_distribution<double> u(-40.0, 40.0);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  // The largest draw stays below 2 * 2**-2 = 0.5 and the smallest, 2**-1070, is subnormal but not
  // zero, so p stays in the open range.
  std::uniform_int_distribution<int> e(-1070, -2);
  // At exponent -60 the subtraction would round to 1.0, and the exception would end the Python
  // script.
  std::uniform_int_distribution<int> e_upper(-52, -2);  // 1 - p must stay below 1
  std::vector<double> xs, ps;
  for (int i = 0; i < 300; ++i) xs.push_back(u(rng));
  for (int i = 0; i < 300; ++i) ps.push_back(unit(rng));
  for (int i = 0; i < 100; ++i) {
    ps.push_back(std::ldexp(1.0 + unit(rng), e(rng)));
    ps.push_back(1.0 - std::ldexp(1.0 + unit(rng), e_upper(rng)));
  }
  // The centre ends at |p - 0.5| = 0.425, and exp(-25), about 1.38879e-11, is where r reaches 5.
  for (double p : {0.075, 0.925, 0.0749999, 0.9250001, 1e-12, 1.3887943864964e-11})
    ps.push_back(p);  // around the region boundaries
  std::string script = "from statistics import NormalDist\nN = NormalDist()\n";
  auto list = [](const std::vector<double>& v) {
    std::string s = "[";
    for (double x : v) s += "float.fromhex('" + testing::hex_double(x) + "'),";
    return s + "]";
  };
  script += "for x in " + list(xs) + ":\n    print(repr(N.cdf(x)), repr(N.pdf(x)))\n";
  script += "for p in " + list(ps) + ":\n    print(repr(N.inv_cdf(p)))\n";
  auto lines = testing::run_python_lines(script);
  ASSERT_TRUE(lines.has_value()) << "the python3 script failed";
  // Each x prints one line with two values and each p one line: 300 + 506 = 806. The loops below
  // index by this layout.
  ASSERT_EQ(lines->size(), xs.size() + ps.size());
  for (size_t i = 0; i < xs.size(); ++i) {
    std::string mine = outcome(normal_dist_call("cdf", F(xs[i]))) + " " + outcome(normal_dist_call("pdf", F(xs[i])));
    EXPECT_EQ(mine, (*lines)[i]) << "x = " << float_repr(xs[i]);
  }
  for (size_t i = 0; i < ps.size(); ++i)
    EXPECT_EQ(outcome(normal_dist_call("inv_cdf", F(ps[i]))), (*lines)[xs.size() + i]) << "p = " << float_repr(ps[i]);
}

}  // namespace
}  // namespace normal_dist_test
}  // namespace qz
