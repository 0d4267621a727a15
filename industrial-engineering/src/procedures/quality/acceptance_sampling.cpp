// Single sampling plans by attributes: n items drawn from a lot of N, the lot accepted when at
// most c are defective, the number of defectives binomial with parameters n and p.
#include "procedures/common/finish.h"
#include "procedures/common/numeric.h"
#include "procedures/common/py_values.h"
#include "procedures/common/term.h"
#include "procedures/common/validators.h"
#include "procedures/quality/quality.h"
#include "py/compare.h"
#include "py/convert.h"
#include "pymath/math.h"

namespace ie {

// The direct sum of the lower-tail terms C(n, k) p^k (1 - p)^(n - k), k = 0..c in increasing k,
// each formed anew (binomial_term: in logarithms only where the coefficient overflows, from
// n = 1030 on, or a power falls below the normal range); a sum that rounding carries to 1.0 or
// above gives exactly 1.0.
PyResult binomial_accept(const PyValue& c, const PyValue& n, const PyValue& p) {
  PyValue S = F(0.0);
  const int64_t last = TRY(qz::py_to_i64(c));
  for (int64_t j = 0; j <= last; ++j) {
    PyValue B = TRY(binomial_coefficient(n, j));
    S = TRY(S + binomial_term(B, n, p, j));
  }
  return min(1.0, S);
}

// Pa = P(X <= c); AOQ = Pa p (N - n) / N; ATI = n + (1 - Pa)(N - n). Where 1 - Pa is the smaller
// side (below kDirectComplementBelow), the rejection probability is the upper tail P(X > c) summed
// directly (3.1e-92 at n 2000, c 1999, p 0.9, not 7.8e-16 of noise; 1.78905234161e-11 at n 100,
// c 5, p 0.0005, not the 1.7885e-11 left of 1 - Pa), and the ATI takes it for 1 - Pa.
ComputeResult ie_acceptance_sampling(PyValue sample_size, PyValue acceptance_number,
                                     PyValue fraction_defective, PyValue lot_size) {
  PyValue n = TRY(check_whole("sample_size", sample_size, 1, 2000));
  PyValue c = TRY(check_whole("acceptance_number", acceptance_number, 0, std::nullopt));
  PyValue p = TRY(check_fraction("fraction_defective", fraction_defective, 0.0, 1.0));
  PyValue N = TRY(check_whole("lot_size", lot_size, 1, std::nullopt));
  TRY(require(TRY(qz::py_lt(c, n)), "the acceptance number must be below the sample size"));
  TRY(require(TRY(qz::py_le(n, N)), "the lot must be at least as large as the sample"));
  PyValue Pa = TRY(binomial_accept(c, n, p));
  PyValue aoq = TRY(((Pa * p) * (N - n)) / N);
  PyValue probability_reject = TRY(1 - Pa);
  if (TRY(qz::py_lt(probability_reject, F(kDirectComplementBelow))))
    probability_reject = TRY(binomial_tail_in_logs(n, p, TRY(qz::py_to_i64(c)) + 1, TRY(qz::py_to_i64(n))));
  PyValue ati = TRY(n + probability_reject * (N - n));
  return finish(result_dict({{"probability_accept", Pa},
                             {"aoq", aoq},
                             {"ati", ati},
                             {"probability_reject", probability_reject}}));
}

}  // namespace ie
