// The reliability capabilities end to end through the engine's solve: the worked examples, the
// documented questions and the values their descriptions quote (JSON int or float as published,
// self-check residual 0), each refusal as "{capability name}: {text}.", the refusals of the
// validators that the engine's own input checks keep from the procedures, and the inputs whose
// plain formulas leave the float range.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "family_solve_cases.h"
#include "ie_test_util.h"
#include "procedures/common/dispatch.h"
#include "procedures/common/finish.h"
#include "procedures/reliability/reliability.h"

namespace reliability_solve_test {

using namespace ie;
using namespace ie::testing;

namespace {

// Built once, on the first call, and handed out by reference. A row holds a capability key, its
// JSON inputs and the expected outputs as name=value texts. Floats are quoted to 12 significant
// digits and keep their ".0" when whole, as in mttf=2000.0, while a count such as components=3 has
// none, so a change of JSON type shows up as a changed text.
const std::vector<SolvedCase>& solved_cases() {
  // Rows that leave out an optional input pin its default. Standby without units gives mttf=2000.0
  // at a rate of 0.001, which is 2 / 0.001, so units defaults to 2; its reliability at time 1000
  // is e^-1 (1 + 1) = 0.735758882343. MTBF bounds without test equal those for "time", and
  // downtime without hours_per_year is 0.0384615384615 x 8760 = 336.923076923. The Weibull fit
  // appears with the same seven times unsorted and sorted and must give one result.
  static const std::vector<SolvedCase> cases = {
      {"ie_series_reliability", R"({"reliabilities": [0.95, 0.98, 0.99]})",
       {"reliability=0.92169", "unreliability=0.07831"}},
      {"ie_series_reliability", R"({"reliabilities": [0.9, 0.9, 0.85, 0.97]})",
       {"reliability=0.667845", "unreliability=0.332155"}},
      {"ie_series_reliability", R"({"reliabilities": [1.0]})",
       {"reliability=1.0", "unreliability=0.0"}},
      {"ie_series_reliability", R"({"reliabilities": [0.0, 0.5]})",
       {"reliability=0.0", "unreliability=1.0"}},
      {"ie_parallel_reliability", R"({"reliabilities": [0.9, 0.8]})",
       {"reliability=0.98", "unreliability=0.02"}},
      {"ie_parallel_reliability", R"({"reliabilities": [0.95, 0.9, 0.85]})",
       {"reliability=0.99925", "unreliability=0.00075"}},
      {"ie_parallel_reliability", R"({"reliabilities": [0.0]})",
       {"reliability=0.0", "unreliability=1.0"}},
      {"ie_series_parallel_reliability", R"({"stage_reliabilities": [[0.9, 0.9], [0.8, 0.8], [0.95, 0.95]]})",
       {"reliability=0.948024", "unreliability=0.051976"}},
      {"ie_series_parallel_reliability", R"({"stage_reliabilities": [[0.7, 0.8, 0.9], [0.85, 0.6, 0.75]]})",
       {"reliability=0.97909", "unreliability=0.02091"}},
      {"ie_series_parallel_reliability", R"({"stage_reliabilities": [[0.5]]})",
       {"reliability=0.5", "unreliability=0.5"}},
      {"ie_series_parallel_reliability", R"({"stage_reliabilities": [[1.0, 0.0]]})",
       {"reliability=1.0", "unreliability=0.0"}},
      {"ie_series_parallel_reliability", R"({"stage_reliabilities": [[0.0, 0.0], [0.9, 0.9]]})",
       {"reliability=0.0", "unreliability=1.0"}},
      {"ie_series_parallel_reliability", R"({"stage_reliabilities": [[0.7, 0.8, 0.9], [0.85, 0.92, 0.75]]})",
       {"reliability=0.991018", "unreliability=0.008982"}},
      {"ie_redundancy_needed", R"({"target_reliability": 0.999, "component_reliability": 0.9})",
       {"components=3", "achieved_reliability=0.999"}},
      {"ie_redundancy_needed", R"({"target_reliability": 0.9999, "component_reliability": 0.75})",
       {"components=7", "achieved_reliability=0.999938964844"}},
      {"ie_redundancy_needed", R"({"target_reliability": 0.5, "component_reliability": 0.9})",
       {"components=1", "achieved_reliability=0.9"}},
      {"ie_redundancy_needed", R"({"target_reliability": 0.99, "component_reliability": 0.99})",
       {"components=1", "achieved_reliability=0.99"}},
      {"ie_redundancy_needed", R"({"target_reliability": 0.9999, "component_reliability": 0.001})",
       {"components=9206", "achieved_reliability=0.999900026566"}},
      {"ie_k_out_of_n_reliability", R"({"component_reliability": 0.9, "k": 2, "n": 3})",
       {"reliability=0.972", "unreliability=0.028"}},
      {"ie_k_out_of_n_reliability", R"({"component_reliability": 0.95, "k": 3, "n": 5})",
       {"reliability=0.998841875", "unreliability=0.001158125"}},
      {"ie_k_out_of_n_reliability", R"({"component_reliability": 0.9, "k": 3, "n": 3})",
       {"reliability=0.729", "unreliability=0.271"}},
      {"ie_k_out_of_n_reliability", R"({"component_reliability": 0.95, "k": 4, "n": 5})",
       {"reliability=0.9774075", "unreliability=0.0225925"}},
      {"ie_k_out_of_n_reliability", R"({"component_reliability": 0.9, "k": 1, "n": 1})",
       {"reliability=0.9", "unreliability=0.1"}},
      {"ie_k_out_of_n_reliability", R"({"component_reliability": 1.0, "k": 1, "n": 1000})",
       {"reliability=1.0", "unreliability=0.0"}},
      {"ie_k_out_of_n_reliability", R"({"component_reliability": 0.0, "k": 1, "n": 5})",
       {"reliability=0.0", "unreliability=1.0"}},
      // The sum rounds to 1.0000000000000002: the unreliability is the one failing term, 0.1^20.
      {"ie_k_out_of_n_reliability", R"({"component_reliability": 0.9, "k": 1, "n": 20})",
       {"reliability=1.0", "unreliability=1e-20"}},
      {"ie_k_out_of_n_reliability", R"({"component_reliability": 0.5, "k": 500, "n": 1000})",
       {"reliability=0.512612509089", "unreliability=0.487387490911"}},
      {"ie_k_out_of_n_reliability", R"({"component_reliability": 0.9, "k": 1000, "n": 1000})",
       {"reliability=1.74787125172e-46", "unreliability=1.0"}},
      {"ie_standby_redundancy", R"({"failure_rate": 0.001, "time": 1000})",
       {"reliability=0.735758882343", "mttf=2000.0"}},
      {"ie_standby_redundancy", R"({"failure_rate": 0.002, "time": 500, "units": 3})",
       {"reliability=0.919698602929", "mttf=1500.0"}},
      {"ie_standby_redundancy", R"({"failure_rate": 0.1014, "time": 1000})",
       {"reliability=9.3937606791e-43", "mttf=19.7238658777"}},
      {"ie_standby_redundancy", R"({"failure_rate": 0.002, "time": 501, "units": 3})",
       {"reliability=0.919330355853", "mttf=1500.0"}},
      {"ie_standby_redundancy", R"({"failure_rate": 0.001, "time": 0, "units": 1})",
       {"reliability=1.0", "mttf=1000.0"}},
      {"ie_standby_redundancy", R"({"failure_rate": 0.001, "time": 0, "units": 7})",
       {"reliability=1.0", "mttf=7000.0"}},
      {"ie_standby_redundancy", R"({"failure_rate": 0.5, "time": 10, "units": 1})",
       {"reliability=0.00673794699909", "mttf=2.0"}},
      {"ie_standby_redundancy", R"({"failure_rate": 0.01, "time": 100, "units": 200})",
       {"reliability=1.0", "mttf=20000.0"}},
      {"ie_standby_redundancy", R"({"failure_rate": 1, "time": 1000, "units": 200})",
       {"reliability=0.0", "mttf=200.0"}},
      {"ie_exponential_reliability", R"({"failure_rate": 0.0002, "time": 1000})",
       {"reliability=0.818730753078", "unreliability=0.181269246922", "mtbf=5000.0", "hazard_rate=0.0002"}},
      {"ie_exponential_reliability", R"({"failure_rate": 0.001, "time": 500})",
       {"reliability=0.606530659713", "unreliability=0.393469340287", "mtbf=1000.0", "hazard_rate=0.001"}},
      {"ie_exponential_reliability", R"({"failure_rate": 0.10027, "time": 1000})",
       {"reliability=2.83982971747e-44", "unreliability=1.0", "mtbf=9.9730727037", "hazard_rate=0.10027"}},
      {"ie_exponential_reliability", R"({"failure_rate": 0.0002, "time": 0})",
       {"reliability=1.0", "unreliability=0.0", "mtbf=5000.0", "hazard_rate=0.0002"}},
      {"ie_weibull_reliability", R"({"shape": 2, "scale": 1000, "time": 500})",
       {"reliability=0.778800783071", "unreliability=0.221199216929", "hazard_rate=0.001", "mttf=886.226925453", "b10_life=324.592845975"}},
      {"ie_weibull_reliability", R"({"shape": 1.5, "scale": 5000, "time": 2000, "location": 200})",
       {"reliability=0.805735301873", "unreliability=0.194264698127", "hazard_rate=0.00018", "mttf=4713.72646475", "b10_life=1315.37762818"}},
      {"ie_weibull_reliability", R"({"shape": 3, "scale": 1000, "time": 500})",
       {"reliability=0.882496902585", "unreliability=0.117503097415", "hazard_rate=0.00075", "mttf=892.979511569", "b10_life=472.30871857"}},
      {"ie_weibull_reliability", R"({"shape": 2.16, "scale": 5000, "time": 2000, "location": 200})",
       {"reliability=0.895784043224", "unreliability=0.104215956776", "hazard_rate=0.000132067101894", "mttf=4628.01976493", "b10_life=1964.03039264"}},
      {"ie_weibull_reliability", R"({"shape": 2, "scale": 1000, "time": 200, "location": 200})",
       {"reliability=1.0", "unreliability=0.0", "hazard_rate=0.0", "mttf=1086.22692545", "b10_life=524.592845975"}},
      {"ie_weibull_reliability", R"({"shape": 1, "scale": 1000, "time": 200, "location": 200})",
       {"reliability=1.0", "unreliability=0.0", "hazard_rate=0.001", "mttf=1200.0", "b10_life=305.360515658"}},
      {"ie_system_failure_rate", R"({"failure_rates": [0.0001, 0.0002, 5e-05], "time": 1000})",
       {"system_failure_rate=0.00035", "mtbf=2857.14285714", "reliability=0.704688089719"}},
      {"ie_system_failure_rate", R"({"failure_rates": [0.002, 0.001]})",
       {"system_failure_rate=0.003", "mtbf=333.333333333"}},
      {"ie_system_failure_rate", R"({"failure_rates": [0.10014, 0.0002, 5e-05], "time": 1000})",
       {"system_failure_rate=0.10039", "mtbf=9.96115150911", "reliability=2.51870301322e-44"}},
      {"ie_parallel_mttf", R"({"failure_rate": 0.001, "n": 1})",
       {"mttf=1000.0", "single_mttf=1000.0", "improvement_factor=1.0"}},
      {"ie_parallel_mttf", R"({"failure_rate": 0.001, "n": 2})",
       {"mttf=1500.0", "single_mttf=1000.0", "improvement_factor=1.5"}},
      {"ie_parallel_mttf", R"({"failure_rate": 0.001, "n": 1000})",
       {"mttf=7485.47086055", "single_mttf=1000.0", "improvement_factor=7.48547086055"}},
      {"ie_parallel_mttf", R"({"failure_rate": 0.0005, "n": 3})",
       {"mttf=3666.66666667", "single_mttf=2000.0", "improvement_factor=1.83333333333"}},
      {"ie_parallel_mttf", R"({"failure_rate": 0.1014, "n": 2})",
       {"mttf=14.7928994083", "single_mttf=9.86193293886", "improvement_factor=1.5"}},
      {"ie_availability", R"({"mtbf": 500, "mttr": 20})",
       {"availability=0.961538461538", "unavailability=0.0384615384615", "downtime_per_year=336.923076923", "failure_rate=0.002", "repair_rate=0.05"}},
      {"ie_availability", R"({"mtbf": 1200, "mttr": 8, "hours_per_year": 6000})",
       {"availability=0.993377483444", "unavailability=0.00662251655629", "downtime_per_year=39.7350993377", "failure_rate=0.000833333333333", "repair_rate=0.125"}},
      {"ie_availability", R"({"mtbf": 501, "mttr": 20})",
       {"availability=0.961612284069", "unavailability=0.0383877159309", "downtime_per_year=336.276391555", "failure_rate=0.00199600798403", "repair_rate=0.05"}},
      {"ie_mtbf_confidence", R"({"total_time": 10000, "failures": 4, "confidence": 0.9, "test": "time"})",
       {"mtbf=2500.0", "lower_one_sided=1251.00243043", "lower_two_sided=1092.47601615", "upper_two_sided=7318.93826782"}},
      {"ie_mtbf_confidence", R"({"total_time": 5000, "failures": 2, "confidence": 0.95, "test": "failure"})",
       {"mtbf=2500.0", "lower_one_sided=1053.99300098", "lower_two_sided=897.401296022", "upper_two_sided=20643.3049554"}},
      {"ie_mtbf_confidence", R"({"total_time": 10000, "failures": 4, "confidence": 0.9})",
       {"mtbf=2500.0", "lower_one_sided=1251.00243043", "lower_two_sided=1092.47601615", "upper_two_sided=7318.93826782"}},
      {"ie_mtbf_confidence", R"({"total_time": 10001, "failures": 4, "confidence": 0.9, "test": "time"})",
       {"mtbf=2500.25", "lower_one_sided=1251.12753067", "lower_two_sided=1092.58526375", "upper_two_sided=7319.67016165"}},
      {"ie_mtbf_confidence", R"({"total_time": 10000, "failures": 5, "confidence": 0.9, "test": "time"})",
       {"mtbf=2000.0", "lower_one_sided=1078.20502532", "lower_two_sided=951.20011365", "upper_two_sided=5075.75676594"}},
      {"ie_mtbf_confidence", R"({"total_time": 5000, "failures": 3, "confidence": 0.95, "test": "failure"})",
       {"mtbf=1666.66666667", "lower_one_sided=794.181051715", "lower_two_sided=692.071440311", "upper_two_sided=8081.8252754"}},
      {"ie_weibull_median_rank_regression", R"({"failure_times": [16, 34, 53, 75, 93, 120]})",
       {"shape=1.4269671106", "scale=76.3454154554", "r_squared=0.991181155764"}},
      {"ie_weibull_median_rank_regression", R"({"failure_times": [1200, 850, 2300, 1700, 3100, 640, 1950]})",
       {"shape=1.90306129812", "scale=1930.68248465", "r_squared=0.982191030355"}},
      {"ie_weibull_median_rank_regression", R"({"failure_times": [640, 850, 1200, 1700, 1950, 2300, 3100]})",
       {"shape=1.90306129812", "scale=1930.68248465", "r_squared=0.982191030355"}},
      {"ie_weibull_median_rank_regression", R"({"failure_times": [17, 34, 53, 75, 93, 120]})",
       {"shape=1.46748045294", "scale=76.3774475758", "r_squared=0.993115366381"}},
      {"ie_weibull_median_rank_regression", R"({"failure_times": [5, 5, 9]})",
       {"shape=2.33871791813", "scale=7.40025786708", "r_squared=0.675215407824"}},
  };
  // The table is a static local, so the reference stays valid after the return and the caller can
  // loop over it without a copy.
  return cases;
}

// Pairs a request with the whole message it must produce, capability name and full stop included.
// Rows with two bad inputs fix the order of the checks: target 2 with component 1.0 names the
// target, n = 0 with k = 0 names n, mtbf = 0 with mttr = 0 names mtbf, total_time = -1 with
// failures = 0 names total_time. Reordering the checks of a procedure breaks these rows even
// though the request is still refused.
const std::vector<RefusalCase>& refusal_cases() {
  // Several rows sit one step past a limit: n = 1001, units = 201, failures = 10001. Others follow
  // from the formula. A target of 0.9999 with components of 0.0005 needs ln(0.0001) / ln(0.9995),
  // about 18416 components, over the 10000 allowed, while 0.001 needs 9206 and is solved in the
  // table above. A Weibull shape of 0.005 needs Gamma(201) = 200!, about 7.9e374, and a shape of
  // 50 at time 1e7 has a hazard of 50 x 1e7^49, about 5e344.
  static const std::vector<RefusalCase> cases = {
      {"ie_series_reliability", R"({"reliabilities": [0.95, 1.5]})",
       "Reliability of components in series: every value of reliabilities must lie between 0 and 1."},
      {"ie_series_reliability", R"({"reliabilities": [0.95, 1.402, 0.99]})",
       "Reliability of components in series: every value of reliabilities must lie between 0 and 1."},
      {"ie_series_reliability", R"({"reliabilities": []})",
       "Reliability of components in series: reliabilities needs at least 1 value."},
      {"ie_parallel_reliability", R"({"reliabilities": [-0.1, 0.9]})",
       "Reliability of components in parallel: every value of reliabilities must lie between 0 and 1."},
      {"ie_series_parallel_reliability", R"({"stage_reliabilities": [[0.9, 1.9], [0.8, 0.8]]})",
       "Series system of parallel stages: every reliability must lie between 0 and 1."},
      {"ie_series_parallel_reliability", R"({"stage_reliabilities": [[0.7, 0.8, 0.9], [1.265, 0.6, 0.75]]})",
       "Series system of parallel stages: every reliability must lie between 0 and 1."},
      {"ie_redundancy_needed", R"({"target_reliability": 0.9999, "component_reliability": 0.0005})",
       "Parallel components needed for a target reliability: more than 10000 components would be needed."},
      {"ie_redundancy_needed", R"({"target_reliability": 1.2, "component_reliability": 0.9})",
       "Parallel components needed for a target reliability: target_reliability must lie strictly between 0 and 1 (write 95% or 0.95)."},
      {"ie_redundancy_needed", R"({"target_reliability": 1.4686, "component_reliability": 0.9})",
       "Parallel components needed for a target reliability: target_reliability must lie strictly between 0 and 1 (write 95% or 0.95)."},
      {"ie_redundancy_needed", R"({"target_reliability": 1, "component_reliability": 0.9})",
       "Parallel components needed for a target reliability: target_reliability must lie strictly between 0 and 1 (write 95% or 0.95)."},
      {"ie_redundancy_needed", R"({"target_reliability": 0, "component_reliability": 0.9})",
       "Parallel components needed for a target reliability: target_reliability must lie strictly between 0 and 1 (write 95% or 0.95)."},
      {"ie_redundancy_needed", R"({"target_reliability": 0.9, "component_reliability": 1.0})",
       "Parallel components needed for a target reliability: component_reliability must lie strictly between 0 and 1 (write 95% or 0.95)."},
      {"ie_redundancy_needed", R"({"target_reliability": 2, "component_reliability": 1.0})",
       "Parallel components needed for a target reliability: target_reliability must lie strictly between 0 and 1 (write 95% or 0.95)."},
      {"ie_k_out_of_n_reliability", R"({"component_reliability": 0.9, "k": 4, "n": 3})",
       "k-out-of-n system reliability: k must not exceed n."},
      {"ie_k_out_of_n_reliability", R"({"component_reliability": 1.33, "k": 2, "n": 3})",
       "k-out-of-n system reliability: component_reliability must lie between 0 and 1."},
      {"ie_k_out_of_n_reliability", R"({"component_reliability": 0.9, "k": 1, "n": 0})",
       "k-out-of-n system reliability: n must be at least 1."},
      {"ie_k_out_of_n_reliability", R"({"component_reliability": 0.9, "k": 1, "n": 1001})",
       "k-out-of-n system reliability: n must be at most 1000."},
      {"ie_k_out_of_n_reliability", R"({"component_reliability": 0.9, "k": 0, "n": 3})",
       "k-out-of-n system reliability: k must be at least 1."},
      {"ie_k_out_of_n_reliability", R"({"component_reliability": 0.9, "k": 1001, "n": 1000})",
       "k-out-of-n system reliability: k must not exceed n."},
      {"ie_k_out_of_n_reliability", R"({"component_reliability": 0.9, "k": 0, "n": 0})",
       "k-out-of-n system reliability: n must be at least 1."},
      {"ie_standby_redundancy", R"({"failure_rate": 0.001, "time": -5})",
       "Cold standby redundancy: time must not be negative."},
      {"ie_standby_redundancy", R"({"failure_rate": 0, "time": 5})",
       "Cold standby redundancy: failure_rate must be positive."},
      {"ie_standby_redundancy", R"({"failure_rate": 0.001, "time": 5, "units": 201})",
       "Cold standby redundancy: units must be at most 200."},
      {"ie_standby_redundancy", R"({"failure_rate": 0.001, "time": 5, "units": 0})",
       "Cold standby redundancy: units must be at least 1."},
      {"ie_exponential_reliability", R"({"failure_rate": -0.001, "time": 500})",
       "Exponential (constant failure rate) reliability: failure_rate must be positive."},
      {"ie_exponential_reliability", R"({"failure_rate": 0, "time": 500})",
       "Exponential (constant failure rate) reliability: failure_rate must be positive."},
      {"ie_exponential_reliability", R"({"failure_rate": 0.001, "time": -1})",
       "Exponential (constant failure rate) reliability: time must not be negative."},
      {"ie_weibull_reliability", R"({"shape": 0.5, "scale": 1000, "time": 200, "location": 200})",
       "Weibull reliability, hazard and MTTF: the hazard rate is infinite at the location when shape < 1."},
      {"ie_weibull_reliability", R"({"shape": 2, "scale": 1000, "time": 150, "location": 200})",
       "Weibull reliability, hazard and MTTF: time must not be before the location (failure-free time)."},
      {"ie_weibull_reliability", R"({"shape": 2, "scale": 1000, "time": -5})",
       "Weibull reliability, hazard and MTTF: time must not be before the location (failure-free time)."},
      {"ie_weibull_reliability", R"({"shape": 2, "scale": 0, "time": 500})",
       "Weibull reliability, hazard and MTTF: scale must be positive."},
      {"ie_weibull_reliability", R"({"shape": 2, "scale": 1000, "time": 500, "location": -1})",
       "Weibull reliability, hazard and MTTF: location must not be negative."},
      {"ie_weibull_reliability", R"({"shape": 50, "scale": 1, "time": 1e7})",
       "Weibull reliability, hazard and MTTF: the hazard rate at this time is beyond the float range."},
      // Gamma(1 + 1/shape) beyond the float range: refused, not answered as a defect.
      {"ie_weibull_reliability", R"({"shape": 0.005, "scale": 1, "time": 1})",
       "Weibull reliability, hazard and MTTF: shape is too small: the mean life is beyond the float range."},
      {"ie_weibull_reliability", R"({"shape": 2e-06, "scale": 557, "time": 581})",
       "Weibull reliability, hazard and MTTF: shape is too small: the mean life is beyond the float range."},
      {"ie_system_failure_rate", R"({"failure_rates": [0.0001, -0.0002]})",
       "Failure rate and MTBF of a series system: every value of failure_rates must be positive."},
      {"ie_system_failure_rate", R"({"failure_rates": []})",
       "Failure rate and MTBF of a series system: failure_rates needs at least 1 value."},
      {"ie_system_failure_rate", R"({"failure_rates": [0.0001, -0.0002], "time": -1})",
       "Failure rate and MTBF of a series system: every value of failure_rates must be positive."},
      {"ie_system_failure_rate", R"({"failure_rates": [0.0001], "time": -1})",
       "Failure rate and MTBF of a series system: time must not be negative."},
      {"ie_parallel_mttf", R"({"failure_rate": 0.001, "n": 0})",
       "MTTF of identical components in parallel: n must be at least 1."},
      {"ie_parallel_mttf", R"({"failure_rate": 0.001, "n": 1001})",
       "MTTF of identical components in parallel: n must be at most 1000."},
      {"ie_availability", R"({"mtbf": 500, "mttr": 0})",
       "Inherent availability from MTBF and MTTR: mttr must be positive."},
      {"ie_availability", R"({"mtbf": 0, "mttr": 0})",
       "Inherent availability from MTBF and MTTR: mtbf must be positive."},
      {"ie_availability", R"({"mtbf": 500, "mttr": 20, "hours_per_year": 0})",
       "Inherent availability from MTBF and MTTR: hours_per_year must be positive."},
      {"ie_availability", R"({"mtbf": 500, "mttr": 20, "hours_per_year": -8760})",
       "Inherent availability from MTBF and MTTR: hours_per_year must be positive."},
      {"ie_mtbf_confidence", R"({"total_time": 10000, "failures": 4, "confidence": 1.9})",
       "Confidence bounds on MTBF (chi-square): confidence must lie strictly between 0 and 1 (write 95% or 0.95)."},
      {"ie_mtbf_confidence", R"({"total_time": 10000, "failures": 4, "confidence": 0})",
       "Confidence bounds on MTBF (chi-square): confidence must lie strictly between 0 and 1 (write 95% or 0.95)."},
      {"ie_mtbf_confidence", R"({"total_time": 10000, "failures": 4, "confidence": 1})",
       "Confidence bounds on MTBF (chi-square): confidence must lie strictly between 0 and 1 (write 95% or 0.95)."},
      {"ie_mtbf_confidence", R"({"total_time": 10000, "failures": 0, "confidence": 0.9})",
       "Confidence bounds on MTBF (chi-square): failures must be at least 1."},
      {"ie_mtbf_confidence", R"({"total_time": 10000, "failures": 10001, "confidence": 0.9})",
       "Confidence bounds on MTBF (chi-square): failures must be at most 10000."},
      {"ie_mtbf_confidence", R"({"total_time": -1, "failures": 0, "confidence": 0.9})",
       "Confidence bounds on MTBF (chi-square): total_time must be positive."},
      {"ie_weibull_median_rank_regression", R"({"failure_times": [16, -34, 53]})",
       "Weibull fit by median-rank regression: every value of failure_times must be positive."},
      {"ie_weibull_median_rank_regression", R"({"failure_times": [16, 0, 53]})",
       "Weibull fit by median-rank regression: every value of failure_times must be positive."},
      {"ie_weibull_median_rank_regression", R"({"failure_times": [16, 34]})",
       "Weibull fit by median-rank regression: failure_times needs at least 3 values."},
      {"ie_weibull_median_rank_regression", R"({"failure_times": [5, 5, 5]})",
       "Weibull fit by median-rank regression: the failure times must not all be equal."},
      {"ie_weibull_median_rank_regression", R"({"failure_times": [7, 7, 7, 7, 7]})",
       "Weibull fit by median-rank regression: the failure times must not all be equal."},
  };
  // As with the solved table, the reference is to a static local and outlives the call.
  return cases;
}


// The capability keys this suite answers for. DocumentedQuestions uses the set both as a filter
// over the native procedures and as the expected result, and also hands it to the
// documented-question run. A new reliability capability has to be entered here to be covered, and
// its questions then change the total expected there.
const std::set<std::string> kReliability = {
    "ie_series_reliability", "ie_parallel_reliability", "ie_series_parallel_reliability",
    "ie_redundancy_needed", "ie_k_out_of_n_reliability", "ie_standby_redundancy",
    "ie_exponential_reliability", "ie_weibull_reliability", "ie_system_failure_rate", "ie_parallel_mttf",
    "ie_availability", "ie_mtbf_confidence", "ie_weibull_median_rank_regression"};

// A JSON list of n copies of x.
std::string repeated(double x, int n) {
  // The list is built as text because solve_with takes its inputs as JSON text. repeated(0.5, 3)
  // gives [0.5, 0.5, 0.5], and n = 0 gives the empty list [].
  std::string s = "[";
  // The separator goes before an element and is left out for the first, so no trailing comma is
  // written, which JSON would not accept. The number goes through py_repr so that it is spelled as
  // a float.
  for (int i = 0; i < n; ++i) s += (i ? ", " : "") + qz::py_repr(F(x));
  return s + "]";
}

// Reduces the result of a compute function to its refusal text, so that one EXPECT_EQ checks both
// that it refused and why. These texts are bare: the capability name in front and the full stop
// behind appear in messages from solve_with, not here.
std::string refusal_of(const qz::PyResult& r) {
  // The kind is read after is_err() has held, since a successful result carries no error to look
  // at. Anything other than a Value error, a success included, comes back with the "(no refusal)"
  // prefix and the shown result, so it cannot equal an expected refusal and the failed comparison
  // prints what was returned instead.
  return r.is_err() && r.error().kind == qz::ErrKind::Value ? r.error().msg : "(no refusal) " + show(r);
}

}  // namespace

// Runs the solved table through the engine. Because a row carries its own key, rows for a new
// capability can be added to the table without touching this loop.
TEST(ReliabilitySolve, PublishedValues) {
  for (const SolvedCase& c : solved_cases()) expect_solved(c);
}

// The counterpart for the refusal table. It goes through the engine's entry point rather than the
// compute functions, which is why the expected texts carry the capability name.
TEST(ReliabilitySolve, Refusals) {
  for (const RefusalCase& c : refusal_cases()) expect_refused(c);
}

TEST(ReliabilitySolve, DocumentedQuestions) {
  // Collects the keys that are both registered as native procedures and listed in kReliability.
  // Being a set, it is insensitive to the order of registration.
  std::set<std::string> served;
  // Procedures of other families are filtered out here, so they may come and go without affecting
  // this test.
  for (const Procedure* p : native_procedures())
    if (kReliability.count(std::string(p->key))) served.insert(std::string(p->key));
  // After the filter, served can only be a subset of kReliability, so a difference means that a
  // listed key has no native procedure behind it. This is checked apart from the questions, so a
  // missing registration is reported by name and not just as a wrong total.
  EXPECT_EQ(served, kReliability);
  // 26 questions and their 69 check variants, every one in the valid range.
  EXPECT_EQ(expect_documented_questions(kReliability), 95);
}

// The list limits: 500 reliabilities (500 halves in series give 0.5^500), 1000 failure rates,
// 1000 failure times.
TEST(ReliabilitySolve, ListLimits) {
  // 500 values is the longest list accepted. Halves are powers of two, so the product 2^-500 =
  // 3.0549363635e-151 is formed without rounding and stays far inside the double range. Its
  // complement differs from 1 by much less than half an ulp and is shown as 1.0.
  qz::Answer halves = solve_with("ie_series_reliability", R"({"reliabilities": )" + repeated(0.5, 500) + "}");
  // An ASSERT, not an EXPECT: the values read next make sense only for a solved answer, and the
  // engine's message is printed if it was not.
  ASSERT_EQ(halves.outcome, "SOLVED") << halves.message;
  EXPECT_EQ(value_texts(halves), (std::vector<std::string>{"reliability=3.0549363635e-151", "unreliability=1.0"}));
  // One value more is refused. Comparing the whole message shows that the length was the reason,
  // not one of the values.
  EXPECT_EQ(solve_with("ie_series_reliability", R"({"reliabilities": )" + repeated(0.5, 501) + "}").message,
            "Reliability of components in series: reliabilities takes at most 500 values.");
  // For the rates, just the outcome is checked at the limit of 1000: the point is that the full
  // length is admitted. The next check adds one rate and expects the refusal.
  EXPECT_EQ(solve_with("ie_system_failure_rate", R"({"failure_rates": )" + repeated(0.001, 1000) + "}").outcome,
            "SOLVED");
  EXPECT_EQ(solve_with("ie_system_failure_rate", R"({"failure_rates": )" + repeated(0.001, 1001) + "}").message,
            "Failure rate and MTBF of a series system: failure_rates takes at most 1000 values.");
  // The times run 1, 2, 3 and so on, and do not come from repeated(): a list of equal times would
  // be refused for being equal, so the accepted length could not be shown with it. The closing
  // bracket is left off here and added in the request, which lets the same text be shortened
  // below.
  std::string times = "[";
  for (int i = 1; i <= 1001; ++i) times += (i > 1 ? ", " : "") + std::to_string(i);
  EXPECT_EQ(solve_with("ie_weibull_median_rank_regression", R"({"failure_times": )" + times + "]}").message,
            "Weibull fit by median-rank regression: failure_times takes at most 1000 values.");
  // Cuts the text at its last comma, dropping ", 1001" and leaving 1 to 1000, exactly the limit.
  // This must come after the check of the 1001 times, since it shortens the string in place.
  times.resize(times.rfind(','));
  EXPECT_EQ(solve_with("ie_weibull_median_rank_regression", R"({"failure_times": )" + times + "]}").outcome, "SOLVED");
}

// The structure matrix is capped like every other list: at most 500 stages of at most 500
// components, with a refusal that says so.
TEST(ReliabilitySolve, StructureMatrixSize) {
  // Writes a rows x cols matrix as a complete inputs object. matrix(2, 2) gives two rows of
  // [0.999, 0.999] inside stage_reliabilities; the "]}" at the end closes both the outer list and
  // the object.
  auto matrix = [](int rows, int cols) {
    std::string s = "[";
    for (int r = 0; r < rows; ++r) s += (r ? ", " : "") + repeated(0.999, cols);
    return R"({"stage_reliabilities": )" + s + "]}";
  };
  // The two limits are tried one at a time, with the other dimension kept at 2. 500 x 2 and 2 x
  // 500 both hold 1000 cells, so a limit on the cell count alone would not tell them apart from
  // their neighbours in a useful way: the rows and the columns are capped separately.
  EXPECT_EQ(solve_with("ie_series_parallel_reliability", matrix(500, 2)).outcome, "SOLVED");
  EXPECT_EQ(solve_with("ie_series_parallel_reliability", matrix(2, 500)).outcome, "SOLVED");
  // The texts for the two refusals differ, "rows" here and "values in a row" below, so mixing up
  // the dimensions would fail even though both requests are refused.
  EXPECT_EQ(solve_with("ie_series_parallel_reliability", matrix(501, 2)).message,
            "Series system of parallel stages: stage_reliabilities takes at most 500 rows.");
  EXPECT_EQ(solve_with("ie_series_parallel_reliability", matrix(2, 501)).message,
            "Series system of parallel stages: stage_reliabilities takes at most 500 values in a row.");
}

// Refusals of the validators for inputs that the engine's input checks never let through
// (non-finite values, ragged or empty matrices), called on the compute functions directly.
TEST(ReliabilitySolve, ValidatorRefusalsOfTheComputeFunctions) {
  // JSON has no way to write a NaN, so this value can only reach the validators by calling the
  // compute functions with built arguments.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // The lists here pair NaN with 1.5, once before it and once after. Both must report the
  // non-finite value and not the range, so finiteness has to be settled for the whole list before
  // any value is compared with 0 and 1.
  EXPECT_EQ(refusal_of(ie_series_reliability(FL({1.5, nan}))), "reliabilities must be a finite number");
  EXPECT_EQ(refusal_of(ie_parallel_reliability(FL({nan, 1.5}))), "reliabilities must be a finite number");
  // A boolean in the list is refused as not being a number, rather than being counted as 1.
  EXPECT_EQ(refusal_of(ie_series_reliability(L({F(0.5), B(true)}))), "reliabilities must be a finite number");
  // An empty matrix and a matrix whose single row is empty are two different refusals: the first
  // lacks a row, the second has a row with 0 columns.
  EXPECT_EQ(refusal_of(ie_series_parallel_reliability(L({}))), "stage_reliabilities needs at least 1 row");
  EXPECT_EQ(refusal_of(ie_series_parallel_reliability(L({L({})}))), "stage_reliabilities has the wrong number of columns: at least 1, got 0");
  EXPECT_EQ(refusal_of(ie_series_parallel_reliability(L({FL({0.9, 0.9}), FL({0.8})}))),
            "stage_reliabilities must be rectangular (rows of equal length)");
  // This matrix is both ragged and out of range (1.9). The shape is reported, so the rows are
  // checked for equal length before their values are checked.
  EXPECT_EQ(refusal_of(ie_series_parallel_reliability(L({FL({0.9, 1.9}), FL({0.8})}))),
            "stage_reliabilities must be rectangular (rows of equal length)");
  EXPECT_EQ(refusal_of(ie_series_parallel_reliability(L({F(0.5)}))), "stage_reliabilities must be a matrix (a list of rows)");
  EXPECT_EQ(refusal_of(ie_series_parallel_reliability(L({FL({0.9, nan})}))), "stage_reliabilities must be a finite number");
  EXPECT_EQ(refusal_of(ie_weibull_reliability(F(2), F(1000), F(nan), F(0.0))), "time must be a finite number");
  // The test argument is a closed choice of two words. Another string is refused with both choices
  // spelled out and does not fall back to the "time" default.
  EXPECT_EQ(refusal_of(ie_mtbf_confidence(F(10000), I(4), F(0.9), S("hours"))),
            "test is 'time' (time-terminated) or 'failure' (failure-terminated)");
  // A count given as 4.5 is refused, not truncated to 4. The next check does the same for k = 2.5,
  // with n = 3 valid so that k is what gets named.
  EXPECT_EQ(refusal_of(ie_mtbf_confidence(F(10000), F(4.5), F(0.9), S("time"))), "failures must be a whole number");
  EXPECT_EQ(refusal_of(ie_k_out_of_n_reliability(F(0.9), F(2.5), I(3))), "k must be a whole number");
}

TEST(ReliabilitySolve, ChiSquareQuantiles) {
  // Takes a lower-tail probability and half the degrees of freedom: quantile(0.9, 5) is the 90%
  // point for 10 degrees. If the call fails, EXPECT_TRUE records it and 0.0 is returned, which
  // matches none of the values below, and value() is not touched on an error.
  auto quantile = [](double p, int64_t k) {
    qz::PyResult q = chi2_quantile(F(p), I(k));
    EXPECT_TRUE(q.is_ok());
    return q.is_ok() ? round_to_12_digits(q.value().as_float()) : 0.0;
  };
  // Exact equality of doubles works here because the result has first been rounded to 12 digits,
  // the precision of the literals.
  EXPECT_EQ(quantile(0.9, 5), 15.9871791721);
  EXPECT_EQ(quantile(0.05, 4), 2.7326367935);
  // A case that can be checked by hand: with 2 degrees of freedom the distribution function is 1 -
  // e^(-x/2), so the median is 2 ln 2 = 1.38629436112.
  EXPECT_EQ(quantile(0.5, 1), 1.38629436112);
  // The two ends of the distribution function. At x = 0 nothing has accumulated yet, and with a
  // second argument of 0 there are no degrees of freedom, so the whole mass lies at 0 and any
  // positive x is already past it.
  EXPECT_EQ(show(chi2_cdf(F(0.0), I(3))), "0.0");
  EXPECT_EQ(show(chi2_cdf(F(7.5), I(0))), "1.0");
}

// Beyond x/2 of about 708 the first term e^(-x/2) of the chi-square series leaves the normal float
// range; the series is then taken from its largest term, and the bounds stay below and above the
// point estimate as they should (the plain series put the lower bound at 1000.7 for 750 failures).
TEST(ReliabilitySolve, MtbfBoundsForManyFailures) {
  // The quantiles lie near twice the number of failures, so x/2 is near the count itself. 700
  // straddles the 708 limit, with x/2 of about 657 for the upper bound and 745 for the two-sided
  // lower bound; the larger counts lie beyond it, up to 10000, the most the capability takes.
  for (int failures : {700, 750, 800, 2000, 10000}) {
    SCOPED_TRACE(failures);
    // Scaling the total time with the failures keeps the point estimate at 1000 for each count, so
    // the bounds of the different runs can be compared directly when one fails.
    const double T = 1000.0 * failures;
    qz::Answer a = solve_with("ie_mtbf_confidence", R"({"total_time": )" + qz::py_repr(F(T)) +
                                                        R"(, "failures": )" + std::to_string(failures) +
                                                        R"(, "confidence": 0.9})");
    // Stops the test before the values are indexed by position, which relies on a solved answer
    // having its four outputs.
    ASSERT_EQ(a.outcome, "SOLVED") << a.message;
    // Read by position, in the order the outputs are published: mtbf, lower_one_sided,
    // lower_two_sided, upper_two_sided. Reordering the outputs of the procedure would mix up the
    // comparisons below.
    const double mtbf = *a.values[0].value.as_double(), one = *a.values[1].value.as_double();
    const double lower = *a.values[2].value.as_double(), upper = *a.values[3].value.as_double();
    // At confidence 0.9 the one-sided bound leaves 10% in its tail and the two-sided interval 5%
    // in each, so the two-sided lower bound lies further from the estimate. The expected order is
    // therefore lower, one, mtbf, upper.
    EXPECT_LT(lower, one);
    EXPECT_LT(one, mtbf);
    EXPECT_LT(mtbf, upper);
    // The Wilson-Hilferty approximation of the chi-square quantile is good to about 1e-5 here.
    auto wilson_hilferty = [](double z, double d) {
      // The cube root of a chi-square variable over its d degrees of freedom is nearly normal with
      // mean 1 - v and variance v. The quantile is then that mean plus z standard deviations,
      // cubed and multiplied by d.
      const double v = 2.0 / (9.0 * d);
      return d * std::pow(1.0 - v + z * std::sqrt(v), 3.0);
    };
    // The request names no test, so the time-terminated form applies: the lower bounds use 2 x
    // failures + 2 degrees of freedom and the upper bound 2 x failures. With 4 failures in 10000
    // hours that is 20000 / 15.9871791721 = 1251.00243043 at 10 degrees and 20000 / 2.7326367935 =
    // 7318.93826782 at 8, the values of the solved table.
    const double d = 2.0 * failures + 2.0;
    // 1.28155 and 1.64485 are the 90% and 95% points of the standard normal. The tolerance is
    // relative, 1e-4 of the bound, which leaves about a factor of ten over the error of the
    // approximation.
    EXPECT_NEAR(one, 2 * T / wilson_hilferty(1.2815515655446004, d), 1e-4 * one);
    EXPECT_NEAR(lower, 2 * T / wilson_hilferty(1.6448536269514722, d), 1e-4 * lower);
    // A negative z gives the 5% quantile. Being the divisor, the small quantile yields the upper
    // bound and the large ones the lower bounds.
    EXPECT_NEAR(upper, 2 * T / wilson_hilferty(-1.6448536269514722, 2.0 * failures), 1e-4 * upper);
  }
}

// A confidence so close to 1 that 1 - a/2 rounds to 1 keeps its two-sided bounds: each is taken
// from its tail a/2 itself.
TEST(ReliabilitySolve, ConfidenceCloseToOne) {
  // As a double this confidence is 1 - 2^-53, so a = 2^-53 and a/2 = 2^-54, and 1 - 2^-54 rounds
  // to 1, whose quantile would be infinite.
  qz::Answer a = solve_with("ie_mtbf_confidence", R"({"total_time": 10000, "failures": 4, "confidence": 0.9999999999999999})");
  ASSERT_EQ(a.outcome, "SOLVED") << a.message;
  // The upper bound can be checked by hand. For 8 degrees of freedom a tiny lower tail is close to
  // (x/2)^4 / 24; setting it to 2^-54 = 5.55e-17 gives x/2 of about 1.91e-4, and 10000 / 1.91e-4
  // is about 5.23e7.
  EXPECT_EQ(value_texts(a), (std::vector<std::string>{"mtbf=2500.0", "lower_one_sided=203.138770493",
                                                      "lower_two_sided=200.080053564", "upper_two_sided=52340219.068"}));
}

// Thirteen equal times leave a centred sum of squares of 6.4e-31 by rounding, not 0: they are
// refused before any fit.
TEST(ReliabilitySolve, EqualFailureTimesAreRefusedBeforeTheFit) {
  // This goes through the engine, so the outcome is checked as well as the message: equal times
  // count as invalid input and not as a failed calculation.
  qz::Answer a = solve_with("ie_weibull_median_rank_regression", R"({"failure_times": )" + repeated(5.0, 13) + "}");
  EXPECT_EQ(a.outcome, "INVALID_INPUT");
  EXPECT_EQ(a.message, "Weibull fit by median-rank regression: the failure times must not all be equal.");
  // The compute function is called directly for several lengths, from the minimum of 3 to the
  // limit of 1000. 0.1 has no exact binary form, so sums of it round differently from length to
  // length, and the refusal must not depend on how that rounding falls.
  for (int n : {3, 7, 100, 1000})
    EXPECT_EQ(refusal_of(ie_weibull_median_rank_regression(FL(std::vector<double>(n, 0.1)))),
              "the failure times must not all be equal") << n;
}

// With lambda t of 5000 a term of the standby sum exceeds the float range; the reliability, below
// 1e-1000, is 0.0 rather than 0.0 x inf.
TEST(ReliabilitySolve, StandbyWithAnOverflowingSum) {
  // The last term of the sum is 5000^199 / 199!, about 1e363, while the factor e^-5000 is about
  // 1e-2171. Taken separately they become infinity and 0, whose product is NaN. The mean life
  // needs no such sum: 200 units / rate 1 = 200.0.
  qz::Answer a = solve_with("ie_standby_redundancy", R"({"failure_rate": 1, "time": 5000, "units": 200})");
  ASSERT_EQ(a.outcome, "SOLVED") << a.message;
  EXPECT_EQ(value_texts(a), (std::vector<std::string>{"reliability=0.0", "mttf=200.0"}));
  // Here the product of rate and time, 1e600, is already infinite before any term is formed. The
  // mean life must still come out, as 3 / 1e300 = 3e-300.
  qz::Answer b = solve_with("ie_standby_redundancy", R"({"failure_rate": 1e300, "time": 1e300, "units": 3})");
  ASSERT_EQ(b.outcome, "SOLVED") << b.message;
  EXPECT_EQ(value_texts(b), (std::vector<std::string>{"reliability=0.0", "mttf=3e-300"}));
}

// Times near the float limit: mtbf + mttr (or hours x mttr) is infinite although the fractions
// lie in [0, 1]; they are not answered as 0 or refused as infinite.
TEST(ReliabilitySolve, AvailabilityOfTimesNearTheFloatLimit) {
  // The sum 2e308 exceeds the largest double, about 1.8e308, yet the ratio is exactly one half and
  // the downtime 0.5 x 8760 = 4380.0.
  expect_solved({"ie_availability", R"({"mtbf": 1e308, "mttr": 1e308})",
                 {"availability=0.5", "unavailability=0.5", "downtime_per_year=4380.0", "failure_rate=1e-308",
                  "repair_rate=1e-308"}});
  // Now the sum is finite but 8760 x 1e305 = 8.76e308 is not, so the downtime has to come from the
  // fraction: 0.9999900001 x 8760 = 8759.91240088. The availability is 1e-5 / 1.00001 =
  // 9.999900001e-6.
  expect_solved({"ie_availability", R"({"mtbf": 1e300, "mttr": 1e305})",
                 {"availability=9.999900001e-6", "unavailability=0.9999900001", "downtime_per_year=8759.91240088",
                  "failure_rate=1e-300", "repair_rate=1e-305"}});
}

// A total time above half the largest double makes 2T infinite; the bounds, T / (q/2), are not.
TEST(ReliabilitySolve, MtbfBoundsOfATotalTimeNearTheFloatLimit) {
  // The bounds are proportional to the total time, so they must show the same digits as the solved
  // case with 10000 hours, moved by 304 powers of ten: 1251.00243043 becomes 1.25100243043e307.
  expect_solved({"ie_mtbf_confidence", R"({"total_time": 1e308, "failures": 4, "confidence": 0.9})",
                 {"mtbf=2.5e307", "lower_one_sided=1.25100243043e307", "lower_two_sided=1.09247601615e307",
                  "upper_two_sided=7.31893826782e307"}});
}

// Targets set exactly at 1 - (1 - r)^k in decimals need k components, not k + 1 (1 - (1 - 0.1) is
// 0.09999999999999998 in floats). The tolerance is one of rounding: 0.999999999 (nine 9s) does
// not pass for a target with ten, and a target typed with many nines is still met exactly.
TEST(ReliabilitySolve, RedundancyForTargetsMetExactly) {
  // Target and component reliability are kept as text so that the request carries the decimals
  // exactly as typed. The doubles they turn into are the engine's own reading, which is where the
  // ties being tested arise.
  struct Tie {
    const char* target;
    const char* r;
    int components;
  };
  // The rows limit the tolerance from both sides. Three components of 0.1 reach 0.271 and must be
  // enough. One component falls 1e-7 short of 0.1000001, so two are needed; ten of 0.9 reach
  // 0.9999999999, just 1e-11 short of 0.99999999991, so eleven are needed. A wider tolerance would
  // pass the first kind and fail the second.
  const Tie ties[] = {
      {"0.1", "0.1", 1}, {"0.19", "0.1", 2}, {"0.271", "0.1", 3}, {"0.3439", "0.1", 4},
      {"0.2", "0.2", 1}, {"0.36", "0.2", 2}, {"0.488", "0.2", 3}, {"0.5904", "0.2", 4},
      {"0.25", "0.25", 1}, {"0.4375", "0.25", 2}, {"0.578125", "0.25", 3},
      {"0.68359375", "0.25", 4}, {"0.3", "0.3", 1}, {"0.51", "0.3", 2}, {"0.657", "0.3", 3},
      {"0.7599", "0.3", 4}, {"0.5", "0.5", 1}, {"0.75", "0.5", 2}, {"0.875", "0.5", 3},
      {"0.9375", "0.5", 4}, {"0.6", "0.6", 1}, {"0.84", "0.6", 2}, {"0.936", "0.6", 3},
      {"0.9744", "0.6", 4}, {"0.75", "0.75", 1}, {"0.9375", "0.75", 2}, {"0.984375", "0.75", 3},
      {"0.99609375", "0.75", 4}, {"0.8", "0.8", 1}, {"0.96", "0.8", 2}, {"0.992", "0.8", 3},
      {"0.9984", "0.8", 4}, {"0.9", "0.9", 1}, {"0.99", "0.9", 2}, {"0.999", "0.9", 3},
      {"0.9999", "0.9", 4}, {"0.95", "0.95", 1}, {"0.9975", "0.95", 2}, {"0.999875", "0.95", 3},
      {"0.99999375", "0.95", 4}, {"0.99", "0.99", 1}, {"0.9999", "0.99", 2},
      {"0.999999", "0.99", 3}, {"0.99999999", "0.99", 4},
      // Near 1: the ninth and tenth 9 apart, and a typed target whose float lies above it.
      {"0.999999999", "0.9", 9}, {"0.9999999999", "0.9", 10}, {"0.99999999991", "0.9", 11},
      {"0.999999999", "0.999", 3}, {"0.9999999999", "0.999", 4},
      // Just above a reachable value: one more component.
      {"0.1000001", "0.1", 2}, {"0.36000001", "0.2", 3},
  };
  for (const Tie& t : ties) {
    // A named string, because the case below takes its c_str(): the characters have to stay alive
    // until the check has finished.
    const std::string inputs =
        std::string(R"({"target_reliability": )") + t.target + R"(, "component_reliability": )" + t.r + "}";
    // The expected outputs name just the count; the achieved reliability is left out, since the
    // decision between k and k + 1 is what this table is about.
    expect_tie_decided({"ie_redundancy_needed", inputs.c_str(), {"components=" + std::to_string(t.components)}});
  }
}

// Where 1 - x is the smaller side the complement is formed directly, whether the subtraction
// would keep no digit (below 1e-12) or some (2.8e-9 of 1 - R keeps 4 of 12); a term whose power
// falls below the normal range is formed in logarithms. The values are those of exact rational
// arithmetic on the float inputs (Python's fractions) rounded to 12 digits.
TEST(ReliabilitySolve, SmallComplementsKeepTheirDigits) {
  // The expected digits follow the doubles, not the typed decimals. 1 - 0.9999999999 is
  // 1.00000008274e-10 as a double, so two in series give 2.00000016538e-10 and not
  // 1.9999999999e-10. For 7e-06 and 3e-06 in parallel the result is their sum less their product,
  // 1e-5 - 2.1e-11 = 9.999979e-6. The rows with a component reliability of 0 or 1 cover the ends,
  // where a logarithm of 0 would not be finite.
  const TieCase cases[] = {
      {"ie_k_out_of_n_reliability", R"({"component_reliability": 0.459, "k": 253, "n": 718})",
       {"reliability=0.999999997191", "unreliability=2.80917375178e-9"}},
      {"ie_k_out_of_n_reliability", R"({"component_reliability": 0.95, "k": 9, "n": 17})",
       {"reliability=0.999999967129", "unreliability=3.28714227225e-8"}},
      {"ie_k_out_of_n_reliability", R"({"component_reliability": 0.000264, "k": 89, "n": 101})",
       {"reliability=3.9598938122e-304", "unreliability=1.0"}},
      {"ie_k_out_of_n_reliability", R"({"component_reliability": 0, "k": 1, "n": 3})",
       {"reliability=0.0", "unreliability=1.0"}},
      {"ie_parallel_reliability", R"({"reliabilities": [1.4e-06]})", {"reliability=1.4e-6", "unreliability=0.9999986"}},
      {"ie_parallel_reliability", R"({"reliabilities": [7e-06, 3e-06]})",
       {"reliability=9.999979e-6", "unreliability=0.999990000021"}},
      {"ie_parallel_reliability", R"({"reliabilities": [0.001, 0.002]})",
       {"reliability=0.002998", "unreliability=0.997002"}},
      {"ie_series_reliability", R"({"reliabilities": [0.9999999999, 0.9999999999]})",
       {"reliability=0.9999999998", "unreliability=2.00000016538e-10"}},
      {"ie_series_reliability", R"({"reliabilities": [0.999988, 0.9999986]})",
       {"reliability=0.999986600017", "unreliability=0.0000133999832001"}},
      {"ie_series_parallel_reliability", R"({"stage_reliabilities": [[0.011, 0.999959]]})",
       {"reliability=0.999959451", "unreliability=0.000040549"}},
      {"ie_series_parallel_reliability", R"({"stage_reliabilities": [[3.9e-06, 1e-05], [0.9, 0.9]]})",
       {"reliability=0.00001376096139", "unreliability=0.999986239039"}},
      {"ie_series_parallel_reliability", R"({"stage_reliabilities": [[0.68], [7.5e-06], [0.999975]]})",
       {"reliability=5.0998725e-6", "unreliability=0.999994900128"}},
      {"ie_k_out_of_n_reliability", R"({"component_reliability": 0.9, "k": 500, "n": 1000})",
       {"reliability=1.0", "unreliability=4.45423580093e-225"}},
      {"ie_k_out_of_n_reliability", R"({"component_reliability": 1, "k": 3, "n": 5})",
       {"reliability=1.0", "unreliability=0.0"}},
      {"ie_k_out_of_n_reliability", R"({"component_reliability": 0.9, "k": 2, "n": 3})",
       {"reliability=0.972", "unreliability=0.028"}},
      {"ie_parallel_reliability", R"({"reliabilities": [1e-20, 3e-20]})",
       {"reliability=4e-20", "unreliability=1.0"}},
      {"ie_series_parallel_reliability", R"({"stage_reliabilities": [[0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9]]})",
       {"reliability=1.0", "unreliability=1e-20"}},
  };
  // Both outputs are given for a row, so the small side is checked for its own digits and the
  // large side for rounding correctly next to it.
  for (const TieCase& c : cases) expect_tie_decided(c);
}

// z^beta beyond the float range at ordinary inputs (a shape of 1e8 a little past the scale, or a
// time 1e300 scales out): e^(-z^beta) is below every float, so R is 0.0 and F 1.0, not an
// internal error; a hazard rate that is itself beyond the range is refused, saying so.
TEST(ReliabilitySolve, WeibullPowersBeyondTheFloatRange) {
  // Here z = 1e20 / 1e-280 = 1e300 and z^1.03 = 1e309 overflows, but the hazard rate uses the
  // power 0.03: 1.03 / 1e-280 x 1e9 = 1.03e289, which still fits. So an overflow of the first
  // power alone must not cause a refusal.
  expect_tie_decided({"ie_weibull_reliability", R"({"shape": 1.03, "scale": 1e-280, "time": 1e20})",
                      {"reliability=0.0", "unreliability=1.0", "hazard_rate=1.03e289"}});
  // With z = 1e5 and a shape near 1e8 the power is about 10^(5e8), and the hazard rate overflows
  // along with it. The second row has a shape that is not a whole number, so the refusal cannot
  // rest on whole exponents.
  const RefusalCase cases[] = {
      {"ie_weibull_reliability", R"({"shape": 100000000, "scale": 1000, "time": 100000000})",
       "Weibull reliability, hazard and MTTF: the hazard rate at this time is beyond the float range."},
      {"ie_weibull_reliability", R"({"shape": 99999999.9999999, "scale": 1000, "time": 100000000})",
       "Weibull reliability, hazard and MTTF: the hazard rate at this time is beyond the float range."},
  };
  for (const RefusalCase& c : cases) expect_refused(c);
}

}  // namespace reliability_solve_test
