#pragma once
// The 8 native procedures of queueing: the M/M/c queue and its Erlang C core, Erlang C staffing
// and the cost-optimal number of servers, Little's law, the M/M/1 and M/M/1/K queues, and the
// M/G/1 and M/D/1 queues on the Pollaczek-Khinchine core. Each is a compute function named after
// its capability key, taking one runtime value per declared input in declaration order, and its
// run wrapper `run_<key>` (the generic run_checked with the key's recomputation).
#include <gmpxx.h>

#include <optional>

#include "pack/native.h"
#include "procedures/common/procedure.h"

namespace ie {

// The Erlang C probability of waiting C(c, a) of an M/M/c queue (erlang_c.cpp). The callers
// guarantee positive rates and an int number of servers above the offered load.
PyResult erlang_c(const PyValue& arrival_rate, const PyValue& service_rate, const PyValue& servers);

// erlang_c for one pair of rates at a rising number of servers, as the scans over candidate counts
// ask it. The sum of a^k/k! for c servers runs over k < c, so the sum for a larger count is the
// same sum, added in the same order, with more terms: it is extended rather than started again,
// and each probability has the bits erlang_c gives. A count below the last one starts it again.
class ErlangCSeries {
 public:
  ErlangCSeries(const PyValue& arrival_rate, const PyValue& service_rate);
  PyResult at(const PyValue& servers);
  // 1 - C(c, a) of the count last asked, formed as its own quotient (the other states' weight
  // over the total): 1 minus a C near 1 keeps only the digits of C's rounding.
  const PyValue& no_wait() const { return no_wait_; }

 private:
  void restart();
  PyResult from_erlang_b(const PyValue& rho, const PyValue& idle, int64_t servers);

  PyResult a_;                                      // the offered load lambda/mu
  PyValue lam_, mu_;                                // the rates it comes from
  PyValue term_ = PyValue::from_float(1.0);         // a^(next_k_-1) / (next_k_-1)!
  PyValue total_ = PyValue::from_float(1.0);        // the sum of a^k/k! for k < next_k_
  int64_t next_k_ = 1;
  PyValue b_ = PyValue::from_float(1.0);            // Erlang B of b_count_ servers
  int64_t b_count_ = 0;
  PyValue no_wait_ = PyValue::from_float(1.0);
};

// Whether the arrival rate lambda is below the capacity c mu, decided by the sign of the exact
// c mu - lambda (one fused multiply-add: the product exact, the sign kept by the one rounding), not
// on a rounded rho = lambda / (c mu): 49.99999999999995 against 50 gives a rho of
// 0.999999999999999, which no margin on 1 - rho tells from rounding noise. Every queue decides so,
// with no margin: a capacity one unit in the last place above the arrival rate has a steady state,
// however long its queue. The rates must also compare so as the decimals they write: 0.3 on 3
// servers of 0.1 is at its capacity as the user typed it, though 3 x 0.1 exceeds 0.3 as doubles.
qz::PyResultOf<bool> below_capacity(const PyValue& lam, const PyValue& c, const PyValue& mu);
// below_capacity for one pair of rates at many counts, as the scans over candidate counts ask it:
// the decimals the rates write are read once, not again for every count.
class CapacityTest {
 public:
  CapacityTest(const PyValue& lam, const PyValue& mu);
  qz::PyResultOf<bool> below(const PyValue& c) const;

 private:
  PyValue lam_, mu_;
  qz::PyResultOf<std::optional<mpq_class>> lam_written_, mu_written_;
};
// Whether lambda E[S] < 1, decided the same way by the sign of the exact 1 - lambda E[S].
qz::PyResultOf<bool> below_unit_load(const PyValue& lam, const PyValue& es);

// The Pollaczek-Khinchine measures of an M/G/1 queue from the arrival rate, the mean service time
// and the standard deviation of the service time (and the service rate where E[S] is 1/mu); the dict is not
// finished (mg1.cpp).
PyResult mg1(const PyValue& lam, const PyValue& es, const PyValue& sd, const PyValue* service_rate = nullptr);

// Multi-server queues (erlang_c.cpp, staffing.cpp).
ComputeResult ie_mmc_queue(PyValue arrival_rate, PyValue service_rate, PyValue servers);
ComputeResult ie_erlang_c_staffing(PyValue arrival_rate, PyValue service_rate, PyValue target_time,
                                   PyValue target_level);
ComputeResult ie_queue_server_cost(PyValue arrival_rate, PyValue service_rate,
                                   PyValue server_cost_rate, PyValue waiting_cost_rate,
                                   PyValue max_servers);

// Little's law (littles_law.cpp).
ComputeResult ie_littles_law(PyValue arrival_rate, PyValue number_in_system, PyValue time_in_system);

// Single-server Markovian queues (single_server.cpp).
ComputeResult ie_mm1_queue(PyValue arrival_rate, PyValue service_rate);
ComputeResult ie_mm1k_queue(PyValue arrival_rate, PyValue service_rate, PyValue capacity);

// M/G/1 and M/D/1 queues (mg1.cpp).
ComputeResult ie_mg1_queue(PyValue arrival_rate, PyValue mean_service_time, PyValue sd_service_time);
ComputeResult ie_md1_queue(PyValue arrival_rate, PyValue service_rate);

// The run wrappers.
qz::NativeOutcome run_ie_erlang_c_staffing(ComputeResult result, const qz::ArgMap& args);
qz::NativeOutcome run_ie_littles_law(ComputeResult result, const qz::ArgMap& args);
qz::NativeOutcome run_ie_md1_queue(ComputeResult result, const qz::ArgMap& args);
qz::NativeOutcome run_ie_mg1_queue(ComputeResult result, const qz::ArgMap& args);
qz::NativeOutcome run_ie_mm1_queue(ComputeResult result, const qz::ArgMap& args);
qz::NativeOutcome run_ie_mm1k_queue(ComputeResult result, const qz::ArgMap& args);
qz::NativeOutcome run_ie_mmc_queue(ComputeResult result, const qz::ArgMap& args);
qz::NativeOutcome run_ie_queue_server_cost(ComputeResult result, const qz::ArgMap& args);

}  // namespace ie
