// Property: the structure reliabilities are right to their shown digits across the whole range a
// probability takes as a double. Parallel, series-parallel and k-out-of-n reliability and the
// redundancy needed are polynomials in their inputs (1 - prod(1 - p), products over stages, sums of
// binomial terms, the smallest n with 1 - (1 - p)^n >= R), so the reference is exact: python3
// evaluates them on the inputs' doubles as rationals with power-of-two denominators and rounds once.
// Inputs are drawn near 0 (down to 2^-1074), near 1 (down to 1 - 2^-53), in between and mixed, with
// counts up to the largest each capability admits. Where the exact result rounds to a normal double
// the answer is SOLVED with it to 12 significant digits (a count exactly, or one fewer where those
// meet the target within 1e-12 of the count's real solution); where it falls below the
// normal range the answer is still given, 0 or a subnormal; a count past the 10000 components the
// capability admits is the one refusal, and it says so.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "ie_test_util.h"
#include "json/json.h"
#include "python_reference.h"
#include "tally.h"

namespace {

using qz::json::Value;

// Exact results of the four structures, one line of output for each line of input. A double x is
// m / 2^e exactly (as_integer_ratio); sums and products of such numbers keep a power-of-two
// denominator, so every value below is an integer numerator over 2^E, and the one rounding to a
// double is the true division of two integers, which CPython rounds correctly (as Fraction's
// float() does with the same two integers) — subnormals included.
constexpr const char* kReference = R"PY(
import sys, math
from fractions import Fraction
from decimal import Decimal, getcontext
getcontext().prec = 60

def dyadic(h):
    n, d = Fraction(float.fromhex(h)).as_integer_ratio()
    return n, d.bit_length() - 1

def out(num, e):
    return (num / (1 << e)).hex() if num else '0x0.0p+0'

def one_minus_product(ps):
    # 1 - prod(1 - p) as (numerator, exponent)
    num, e = 1, 0
    for h in ps:
        m, k = dyadic(h)
        num *= (1 << k) - m
        e += k
    return (1 << e) - num, e

def ln_of_one_minus(m, e):
    # ln(1 - m / 2^e) to 60 digits; by its series where 1 - x would round away x's digits
    x = Decimal(m) / (1 << e)
    if x < Decimal('1e-20'):
        return -(x + x * x / 2 + x * x * x / 3)
    return (1 - x).ln()

for line in sys.stdin:
    w = line.split()
    if not w:
        continue
    kind = w[0]
    if kind == 'par':
        r, e = one_minus_product(w[1:])
        print(out(r, e), out((1 << e) - r, e))
    elif kind == 'sp':
        rows, cols = int(w[1]), int(w[2])
        vals = w[3:]
        num, e = 1, 0
        for i in range(rows):
            r, k = one_minus_product(vals[i * cols:(i + 1) * cols])
            num *= r
            e += k
        print(out(num, e), out((1 << e) - num, e))
    elif kind == 'kn':
        a, e = dyadic(w[1])
        k, n = int(w[2]), int(w[3])
        b = (1 << e) - a
        # sum_{j=k}^{n} C(n, j) a^j b^(n-j) = a^k sum_{i=0}^{n-k} C(n, k+i) a^i b^(n-k-i), by Horner
        # in b: every step multiplies a big number by a small one.
        q, ai = math.comb(n, k), 1
        for i in range(1, n - k + 1):
            ai *= a
            q = q * b + math.comb(n, k + i) * ai
        num = a ** k * q
        E = e * n
        print(out(num, E), out((1 << E) - num, E))
    elif kind == 'red':
        tm, te = dyadic(w[1])
        rm, re_ = dyadic(w[2])
        qn = (1 << re_) - rm          # q = qn / 2^re_
        tn = (1 << te) - tm           # t = 1 - T = tn / 2^te
        # the smallest n >= 1 with q^n <= t, i.e. qn^n 2^te <= tn 2^(re_ n); the logarithms only
        # say where to start looking (they are right to far better than 1 part in 10000).
        holds = lambda n: (qn ** n) << te <= tn << (re_ * n)
        lq = math.log1p(-float.fromhex(w[2]))
        lt = math.log1p(-float.fromhex(w[1]))
        est = lt / lq if lq < 0 else math.inf
        if est > 10100:
            print('BIG')
            continue
        n = max(1, int(est) - 2)
        while not holds(n):
            n += 1
        while n > 1 and holds(n - 1):
            n -= 1
        # n - 1 components also meet a target when the exact solution passes n - 1 by no more than
        # the inputs' rounding to doubles (half an ulp each, u) can move it, to first order
        # u (T / ((1 - T) |ln(1 - T)|) + r / ((1 - r) |ln(1 - r)|)), four times over, at most 1e-6: the capability
        # takes a target met within rounding as met. Their achieved reliability then, else '-'.
        sol = ln_of_one_minus(tm, te) / ln_of_one_minus(rm, re_)
        alt = '-'
        T, r = float.fromhex(w[1]), float.fromhex(w[2])
        slack = min(4 * 2.0 ** -53 * (1 + T / ((1 - T) * -lt) + r / ((1 - r) * -lq)), 1e-6) + 1e-14
        if n > 1 and sol <= (n - 1) * (1 + Decimal(slack)):
            alt = out((1 << (re_ * (n - 1))) - qn ** (n - 1), re_ * (n - 1))
        if n > 10000 and alt == '-':
            print('BIG')
            continue
        qq = qn ** n
        print(n, out((1 << (re_ * n)) - qq, re_ * n), alt)
    sys.stdout.flush()
)PY";

// Probabilities from every part of the double range.
double draw_probability(std::mt19937_64& rng) {
  static const double kEdges[] = {0.0,
                                  1.0,
                                  0x1p-1074,
                                  0x3p-1074,
                                  0x1p-1023,
                                  0x1.8p-1022,
                                  0x1p-1022,
                                  1e-300,
                                  1e-200,
                                  1e-20,
                                  1e-16,
                                  1e-10,
                                  0.3,
                                  0.5,
                                  0.9,
                                  0.99,
                                  1.0 - 1e-10,
                                  1.0 - 1e-16,
                                  1.0 - 0x1p-53,
                                  1.0 - 0x1p-52,
                                  1.0 - 0x1p-40};
  std::uniform_int_distribution<int> pick(0, 5);
  std::uniform_real_distribution<double> u(0.0, 1.0);
  switch (pick(rng)) {
    case 0:
    case 1:
      return kEdges[std::uniform_int_distribution<size_t>(0, std::size(kEdges) - 1)(rng)];
    case 2:
      return std::pow(10.0, -320.0 * u(rng));  // near 0, subnormals included
    case 3:
      return 1.0 - std::pow(10.0, -16.5 * u(rng));  // near 1
    default:
      return u(rng);
  }
}

std::string hex(double x) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%a", x);
  return buf;
}

std::string json_number(double x) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.17g", x);
  return buf;
}

struct Case {
  std::string key, inputs, reference_line;
  std::vector<std::string> outputs;  // the outputs compared, in the reference's order
};

Case parallel_case(std::mt19937_64& rng) {
  const int sizes[] = {1, 2, 3, 7, 40, 500};
  const int n = sizes[std::uniform_int_distribution<int>(0, 5)(rng)];
  std::string list, line = "par";
  for (int i = 0; i < n; ++i) {
    const double p = draw_probability(rng);
    list += (i ? "," : "") + json_number(p);
    line += " " + hex(p);
  }
  return {"ie_parallel_reliability", R"({"reliabilities":[)" + list + "]}", line, {"reliability", "unreliability"}};
}

Case series_parallel_case(std::mt19937_64& rng) {
  const int shapes[][2] = {{1, 1}, {1, 3}, {3, 1}, {2, 2}, {5, 4}, {30, 3}, {500, 2}, {2, 500}, {40, 40}};
  const auto& s = shapes[std::uniform_int_distribution<int>(0, std::size(shapes) - 1)(rng)];
  std::string matrix, line = "sp " + std::to_string(s[0]) + " " + std::to_string(s[1]);
  for (int i = 0; i < s[0]; ++i) {
    matrix += i ? ",[" : "[";
    for (int j = 0; j < s[1]; ++j) {
      const double p = draw_probability(rng);
      matrix += (j ? "," : "") + json_number(p);
      line += " " + hex(p);
    }
    matrix += "]";
  }
  return {"ie_series_parallel_reliability", R"({"stage_reliabilities":[)" + matrix + "]}", line,
          {"reliability", "unreliability"}};
}

Case k_out_of_n_case(std::mt19937_64& rng) {
  const double r = draw_probability(rng);
  const int ns[] = {1, 2, 3, 10, 57, 300, 1000};
  const int n = ns[std::uniform_int_distribution<int>(0, std::size(ns) - 1)(rng)];
  const int ks[] = {1, 2, n / 2 + 1, n - 1, n, std::uniform_int_distribution<int>(1, n)(rng)};
  const int k = std::clamp(ks[std::uniform_int_distribution<int>(0, std::size(ks) - 1)(rng)], 1, n);
  return {"ie_k_out_of_n_reliability",
          R"({"component_reliability":)" + json_number(r) + R"(,"k":)" + std::to_string(k) + R"(,"n":)" +
              std::to_string(n) + "}",
          "kn " + hex(r) + " " + std::to_string(k) + " " + std::to_string(n),
          {"reliability", "unreliability"}};
}

Case redundancy_case(std::mt19937_64& rng) {
  // Both strictly between 0 and 1: the capability's domain.
  double target = 0.0, r = 0.0;
  while (target <= 0.0 || target >= 1.0) target = draw_probability(rng);
  while (r <= 0.0 || r >= 1.0) r = draw_probability(rng);
  return {"ie_redundancy_needed",
          R"({"target_reliability":)" + json_number(target) + R"(,"component_reliability":)" + json_number(r) + "}",
          "red " + hex(target) + " " + hex(r),
          {"components", "achieved_reliability"}};
}

// Whether got shows the digits of want: within half a unit of want's 12th significant digit.
bool twelve_digits(double got, double want) {
  const double unit = std::pow(10.0, std::floor(std::log10(std::fabs(want))) - 11);
  return std::fabs(got - want) <= 0.5 * unit;
}

// The test's cases: fixed corners first, then generated ones.
std::vector<Case> cases() {
  std::vector<Case> all;
  auto fixed_kn = [&](double r, int k, int n) {
    all.push_back({"ie_k_out_of_n_reliability",
                   R"({"component_reliability":)" + json_number(r) + R"(,"k":)" + std::to_string(k) + R"(,"n":)" +
                       std::to_string(n) + "}",
                   "kn " + hex(r) + " " + std::to_string(k) + " " + std::to_string(n),
                   {"reliability", "unreliability"}});
  };
  fixed_kn(1e-20, 1, 1000);
  fixed_kn(0x1p-1074, 1, 1000);
  fixed_kn(1.0 - 0x1p-53, 1000, 1000);
  fixed_kn(1.0 - 1e-10, 999, 1000);
  fixed_kn(0.5, 500, 1000);
  all.push_back({"ie_parallel_reliability", R"({"reliabilities":[1e-20,1e-20]})", "par " + hex(1e-20) + " " + hex(1e-20),
                 {"reliability", "unreliability"}});
  all.push_back({"ie_redundancy_needed", R"({"target_reliability":0.9999999999,"component_reliability":1e-10})",
                 "red " + hex(0.9999999999) + " " + hex(1e-10), {"components", "achieved_reliability"}});
  // 1 - 0.9^3 = 0.271 in decimals; the doubles of 0.271 and 0.1 miss it by 3e-18.
  all.push_back({"ie_redundancy_needed", R"({"target_reliability":0.271,"component_reliability":0.1})",
                 "red " + hex(0.271) + " " + hex(0.1), {"components", "achieved_reliability"}});
  all.push_back({"ie_redundancy_needed", R"({"target_reliability":1e-300,"component_reliability":1e-301})",
                 "red " + hex(1e-300) + " " + hex(1e-301), {"components", "achieved_reliability"}});
  std::mt19937_64 rng(20261213);
  for (int i = 0; i < 120; ++i) {
    all.push_back(parallel_case(rng));
    all.push_back(series_parallel_case(rng));
    all.push_back(k_out_of_n_case(rng));
    all.push_back(redundancy_case(rng));
  }
  return all;
}

TEST(ReliabilityExactReference, EveryAnswerThatFitsIsGivenToItsDigits) {
  const std::vector<Case> all = cases();
  std::string input;
  for (const Case& c : all) input += c.reference_line + "\n";
  const auto lines = qz::testing::run_python(kReference, input);
  ASSERT_TRUE(lines.has_value());
  ASSERT_EQ(lines->size(), all.size());
  qz::testing::Tally tally(40);
  for (size_t i = 0; i < all.size(); ++i) {
    const Case& c = all[i];
    const std::string request = c.key + " " + c.inputs;
    const qz::Answer a = ie::testing::solve_with(c.key, c.inputs);
    const std::string& ref = (*lines)[i];
    if (ref == "BIG") {
      // More than the 10000 components the capability admits: its one refusal.
      tally(a.outcome == "INVALID_INPUT" &&
                a.message.find("more than 10000 components would be needed") != std::string::npos,
            request + ": needs more than 10000 components, answered " + a.outcome + " " + a.message);
      continue;
    }
    if (a.outcome != "SOLVED") {
      tally(false, request + ": " + a.outcome + " " + a.message + " (exact: " + ref + ")");
      continue;
    }
    std::vector<std::string> want_texts;
    {
      size_t pos = 0;
      while (pos < ref.size()) {
        const size_t end = ref.find(' ', pos);
        want_texts.push_back(ref.substr(pos, end == std::string::npos ? std::string::npos : end - pos));
        pos = end == std::string::npos ? ref.size() : end + 1;
      }
    }
    if (c.key == "ie_redundancy_needed" && want_texts.size() == 3) {
      // "n achieved alt": n - 1 components are right too where they meet the target within
      // rounding (alt is then their achieved reliability).
      const std::string fewer = std::to_string(std::stoll(want_texts[0]) - 1);
      const qz::ValueRow* row = nullptr;
      for (const qz::ValueRow& r : a.values)
        if (r.name == "components") row = &r;
      if (want_texts[2] != "-" && row != nullptr && qz::json::write(row->value) == fewer)
        want_texts = {fewer, want_texts[2]};
      want_texts.resize(2);
    }
    ASSERT_EQ(want_texts.size(), c.outputs.size()) << ref;
    bool ok = true;
    std::string shown;
    for (size_t o = 0; o < c.outputs.size(); ++o) {
      const qz::ValueRow* row = nullptr;
      for (const qz::ValueRow& r : a.values)
        if (r.name == c.outputs[o]) row = &r;
      if (row == nullptr || !row->value.is_number()) {
        ok = false;
        shown += " no number " + c.outputs[o];
        continue;
      }
      const double got = *row->value.as_double();
      shown += " " + c.outputs[o] + "=" + qz::json::write(row->value);
      if (c.outputs[o] == "components") {
        ok = ok && got == std::stod(want_texts[o]);
        continue;
      }
      const double want = std::strtod(want_texts[o].c_str(), nullptr);
      if (std::fabs(want) < 0x1p-1022) {
        // Below the normal range: given, as 0 or a subnormal (or the exact 0).
        ok = ok && got >= 0.0 && got < 0x1p-1022;
      } else {
        ok = ok && twelve_digits(got, want);
      }
    }
    tally(ok, request + ":" + shown + "; exact " + ref);
  }
  tally.report("structure reliabilities against exact references");
}

}  // namespace
