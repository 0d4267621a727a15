#pragma once
// The 8 native procedures of queueing: the M/M/c queue and its Erlang C core, Erlang C staffing
// and the cost-optimal number of servers, Little's law, the M/M/1 and M/M/1/K queues, and the
// M/G/1 and M/D/1 queues on the Pollaczek-Khinchine core. Each is a compute function named after
// its capability key, taking one runtime value per declared input in declaration order, and its
// run wrapper `run_<key>` (the generic run_checked with the key's recomputation).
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

 private:
  void restart();
  PyResult from_erlang_b(const PyValue& rho, int64_t servers);

  PyResult a_;                                      // the offered load lambda/mu
  PyValue lam_, mu_;                                // the rates it comes from
  PyValue term_ = PyValue::from_float(1.0);         // a^(next_k_-1) / (next_k_-1)!
  PyValue total_ = PyValue::from_float(1.0);        // the sum of a^k/k! for k < next_k_
  int64_t next_k_ = 1;
  PyValue b_ = PyValue::from_float(1.0);            // Erlang B of b_count_ servers
  int64_t b_count_ = 0;
};

// Whether a utilization rho leaves a queue stable: rho < 1, with a margin. A utilization within
// 1e-12 of 1 comes from an arrival rate equal to the capacity up to the rounding of the inputs
// and of the division (49 x (1/49) is 0.9999999999999999), so it counts as unstable: its queue
// length would be the reciprocal of a rounding error.
qz::PyResultOf<bool> stable_utilization(const PyValue& rho);

// The Pollaczek-Khinchine measures of an M/G/1 queue from the arrival rate, the mean service time
// and the variance of the service time (and the service rate where E[S] is 1/mu); the dict is not
// finished (mg1.cpp).
PyResult mg1(const PyValue& lam, const PyValue& es, const PyValue& var, const PyValue* service_rate = nullptr);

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
