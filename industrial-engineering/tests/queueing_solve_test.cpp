// The queueing capabilities end to end through the engine's solve: the worked examples, the
// documented questions and the values their descriptions quote (JSON int or float as published,
// self-check residual 0), each refusal as "{capability name}: {text}.", and the queues at the
// edge of stability, where rounding must not decide between an answer and a refusal.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "family_solve_cases.h"
#include "ie_test_util.h"
#include "procedures/common/dispatch.h"
#include "procedures/queueing/queueing.h"

namespace queueing_solve_test {

using namespace ie;
using namespace ie::testing;

namespace {

// Each row holds a capability name, its inputs as JSON and the expected values as "name=value"
// texts. Floats are written to 12 significant digits and keep a ".0" when whole, while a server
// count is a bare integer, so "servers=11" and "L=2.0" also pin the type of the number. The vector
// is a function-local static, built on the first call, so the returned reference stays valid for
// the rest of the run.
const std::vector<SolvedCase>& solved_cases() {
  // Staffing row 1 traced: 11 servers at 12 against 100 arrivals leave 32 spare, so the level is 1
  // - 0.299619 x exp(-32 x 0.0333) = 0.896775 and the mean wait 0.299619 / 32 = 0.009363. Cost row
  // 1: 5 x 25 + 40 x 3.98667 = 284.467. With both cost rates 0 every count costs the same, and the
  // smallest stable one wins: 20 / 6 = 3.33, so 4. With arrival rate equal to service rate, the
  // four states of a capacity of 3 are equally likely, hence p0 = p_block = 0.25.
  static const std::vector<SolvedCase> cases = {
      {"ie_mmc_queue", R"({"arrival_rate": 10, "service_rate": 4, "servers": 3})",
       {"utilization=0.833333333333", "p_wait=0.702247191011", "Lq=3.51123595506", "Wq=0.351123595506", "W=0.601123595506", "L=6.01123595506", "p0=0.0449438202247"}},
      {"ie_mmc_queue", R"({"arrival_rate": 45, "service_rate": 6, "servers": 9})",
       {"utilization=0.833333333333", "p_wait=0.509148620661", "Lq=2.54574310331", "Wq=0.0565720689624", "W=0.223238735629", "L=10.0457431033", "p0=0.000410114366904"}},
      {"ie_mmc_queue", R"({"arrival_rate": 11, "service_rate": 4, "servers": 3})",
       {"utilization=0.916666666667", "p_wait=0.846692111959", "Lq=9.31361323155", "Wq=0.846692111959", "W=1.09669211196", "L=12.0636132316", "p0=0.0203562340967"}},
      {"ie_mmc_queue", R"({"arrival_rate": 10, "service_rate": 5, "servers": 3})",
       {"utilization=0.666666666667", "p_wait=0.444444444444", "Lq=0.888888888889", "Wq=0.0888888888889", "W=0.288888888889", "L=2.88888888889", "p0=0.111111111111"}},
      {"ie_mmc_queue", R"({"arrival_rate": 46, "service_rate": 6, "servers": 9})",
       {"utilization=0.851851851852", "p_wait=0.554998829271", "Lq=3.19124326831", "Wq=0.0693748536589", "W=0.236041520326", "L=10.857909935", "p0=0.000326055924158"}},
      {"ie_mmc_queue", R"({"arrival_rate": 45, "service_rate": 7, "servers": 9})",
       {"utilization=0.714285714286", "p_wait=0.26742874256", "Lq=0.668571856399", "Wq=0.0148571523644", "W=0.157714295222", "L=7.09714328497", "p0=0.00147867526104"}},
      {"ie_mmc_queue", R"({"arrival_rate": 2, "service_rate": 3, "servers": 1})",
       {"utilization=0.666666666667", "p_wait=0.666666666667", "Lq=1.33333333333", "Wq=0.666666666667", "W=1.0", "L=2.0", "p0=0.333333333333"}},
      {"ie_mmc_queue", R"({"arrival_rate": 450, "service_rate": 1, "servers": 500})",
       {"utilization=0.9", "p_wait=0.0122088896349", "Lq=0.109880006714", "Wq=0.000244177792699", "W=1.00024417779", "L=450.109880007", "p0=3.68831339054e-196"}},
      {"ie_erlang_c_staffing", R"({"arrival_rate": 100, "service_rate": 12, "target_time": 0.0333, "target_level": 0.8})",
       {"servers=11", "service_level=0.896774817908", "p_wait=0.299619350037", "utilization=0.757575757576", "mean_wait=0.00936310468866"}},
      {"ie_erlang_c_staffing", R"({"arrival_rate": 30, "service_rate": 10, "target_time": 0.05, "target_level": 0.9})",
       {"servers=5", "service_level=0.913124680073", "p_wait=0.236151603499", "utilization=0.6", "mean_wait=0.0118075801749"}},
      {"ie_erlang_c_staffing", R"({"arrival_rate": 30, "service_rate": 10, "target_time": 0.169, "target_level": 0.9})",
       {"servers=4", "service_level=0.905999487777", "p_wait=0.509433962264", "utilization=0.75", "mean_wait=0.0509433962264"}},
      {"ie_erlang_c_staffing", R"({"arrival_rate": 101, "service_rate": 12, "target_time": 0.0333, "target_level": 0.8})",
       {"servers=11", "service_level=0.888018376664", "p_wait=0.314390165696", "utilization=0.765151515152", "mean_wait=0.0101416182483"}},
      {"ie_erlang_c_staffing", R"({"arrival_rate": 100, "service_rate": 13, "target_time": 0.0333, "target_level": 0.8})",
       {"servers=10", "service_level=0.873346440781", "p_wait=0.343935960549", "utilization=0.769230769231", "mean_wait=0.0114645320183"}},
      {"ie_erlang_c_staffing", R"({"arrival_rate": 100, "service_rate": 12, "target_time": 0.14562, "target_level": 0.8})",
       {"servers=10", "service_level=0.973500730862", "p_wait=0.487610608006", "utilization=0.833333333333", "mean_wait=0.0243805304003"}},
      {"ie_erlang_c_staffing", R"({"arrival_rate": 31, "service_rate": 10, "target_time": 0.05, "target_level": 0.9})",
       {"servers=6", "service_level=0.973593272187", "p_wait=0.112574904637", "utilization=0.516666666667", "mean_wait=0.00388189326333"}},
      {"ie_erlang_c_staffing", R"({"arrival_rate": 30, "service_rate": 11, "target_time": 0.05, "target_level": 0.9})",
       {"servers=5", "service_level=0.950150816584", "p_wait=0.17399074627", "utilization=0.545454545455", "mean_wait=0.0069596298508"}},
      {"ie_erlang_c_staffing", R"({"arrival_rate": 100, "service_rate": 12, "target_time": 0, "target_level": 0.5})",
       {"servers=10", "service_level=0.512389391994", "p_wait=0.487610608006", "utilization=0.833333333333", "mean_wait=0.0243805304003"}},
      {"ie_queue_server_cost", R"({"arrival_rate": 20, "service_rate": 6, "server_cost_rate": 25, "waiting_cost_rate": 40})",
       {"servers=5", "total_cost=284.466875735", "L=3.98667189338"}},
      {"ie_queue_server_cost", R"({"arrival_rate": 8, "service_rate": 3, "server_cost_rate": 15, "waiting_cost_rate": 20})",
       {"servers=4", "total_cost=128.470066519", "L=3.42350332594"}},
      {"ie_queue_server_cost", R"({"arrival_rate": 21, "service_rate": 6, "server_cost_rate": 25, "waiting_cost_rate": 40})",
       {"servers=6", "total_cost=299.938159756", "L=3.74845399391"}},
      {"ie_queue_server_cost", R"({"arrival_rate": 20, "service_rate": 7, "server_cost_rate": 25, "waiting_cost_rate": 40})",
       {"servers=5", "total_cost=250.072409908", "L=3.1268102477"}},
      {"ie_queue_server_cost", R"({"arrival_rate": 20, "service_rate": 6, "server_cost_rate": 26, "waiting_cost_rate": 40})",
       {"servers=5", "total_cost=289.466875735", "L=3.98667189338"}},
      {"ie_queue_server_cost", R"({"arrival_rate": 20, "service_rate": 6, "server_cost_rate": 0, "waiting_cost_rate": 0})",
       {"servers=4", "total_cost=0.0", "L=6.62194159432"}},
      {"ie_queue_server_cost", R"({"arrival_rate": 20, "service_rate": 6, "server_cost_rate": 25, "waiting_cost_rate": 40, "max_servers": 4})",
       {"servers=4", "total_cost=364.877663773", "L=6.62194159432"}},
      {"ie_littles_law", R"({"arrival_rate": 12, "time_in_system": 0.5})",
       {"arrival_rate=12.0", "number_in_system=6.0", "time_in_system=0.5"}},
      {"ie_littles_law", R"({"number_in_system": 300, "time_in_system": 2.5})",
       {"arrival_rate=120.0", "number_in_system=300.0", "time_in_system=2.5"}},
      {"ie_littles_law", R"({"arrival_rate": 13, "time_in_system": 0.5})",
       {"arrival_rate=13.0", "number_in_system=6.5", "time_in_system=0.5"}},
      {"ie_littles_law", R"({"number_in_system": 301, "time_in_system": 2.5})",
       {"arrival_rate=120.4", "number_in_system=301.0", "time_in_system=2.5"}},
      {"ie_littles_law", R"({"arrival_rate": 12, "number_in_system": 6})",
       {"arrival_rate=12.0", "number_in_system=6.0", "time_in_system=0.5"}},
      {"ie_littles_law", R"({"arrival_rate": 12, "time_in_system": 0})",
       {"arrival_rate=12.0", "number_in_system=0.0", "time_in_system=0.0"}},
      {"ie_littles_law", R"({"number_in_system": 0, "time_in_system": 2.5})",
       {"arrival_rate=0.0", "number_in_system=0.0", "time_in_system=2.5"}},
      {"ie_mm1_queue", R"({"arrival_rate": 2, "service_rate": 3})",
       {"utilization=0.666666666667", "L=2.0", "Lq=1.33333333333", "W=1.0", "Wq=0.666666666667", "p0=0.333333333333"}},
      {"ie_mm1_queue", R"({"arrival_rate": 18, "service_rate": 20})",
       {"utilization=0.9", "L=9.0", "Lq=8.1", "W=0.5", "Wq=0.45", "p0=0.1"}},
      {"ie_mm1_queue", R"({"arrival_rate": 19, "service_rate": 20})",
       {"utilization=0.95", "L=19.0", "Lq=18.05", "W=1.0", "Wq=0.95", "p0=0.05"}},
      {"ie_mm1k_queue", R"({"arrival_rate": 4, "service_rate": 5, "capacity": 3})",
       {"p0=0.338753387534", "p_block=0.173441734417", "L=1.22493224932", "Lq=0.563685636856", "effective_arrival_rate=3.30623306233", "W=0.370491803279", "Wq=0.170491803279", "utilization=0.661246612466"}},
      {"ie_mm1k_queue", R"({"arrival_rate": 12, "service_rate": 10, "capacity": 6})",
       {"p0=0.0774239263469", "p_block=0.231186605289", "L=3.70983742214", "Lq=2.78726134849", "effective_arrival_rate=9.22576073653", "W=0.402117237601", "Wq=0.302117237601", "utilization=0.922576073653"}},
      {"ie_mm1k_queue", R"({"arrival_rate": 5, "service_rate": 5, "capacity": 3})",
       {"p0=0.25", "p_block=0.25", "L=1.5", "Lq=0.75", "effective_arrival_rate=3.75", "W=0.4", "Wq=0.2", "utilization=0.75"}},
      {"ie_mm1k_queue", R"({"arrival_rate": 4, "service_rate": 5, "capacity": 1})",
       {"p0=0.555555555556", "p_block=0.444444444444", "L=0.444444444444", "Lq=0.0", "effective_arrival_rate=2.22222222222", "W=0.2", "Wq=0.0", "utilization=0.444444444444"}},
      {"ie_mm1k_queue", R"({"arrival_rate": 4, "service_rate": 6, "capacity": 3})",
       {"p0=0.415384615385", "p_block=0.123076923077", "L=1.01538461538", "Lq=0.430769230769", "effective_arrival_rate=3.50769230769", "W=0.289473684211", "Wq=0.122807017544", "utilization=0.584615384615"}},
      {"ie_mm1k_queue", R"({"arrival_rate": 13, "service_rate": 10, "capacity": 6})",
       {"p0=0.0568736368456", "p_block=0.274518182189", "L=3.99371819306", "Lq=3.05059182991", "effective_arrival_rate=9.43126363154", "W=0.423455259983", "Wq=0.323455259983", "utilization=0.943126363154"}},
      {"ie_mm1k_queue", R"({"arrival_rate": 12, "service_rate": 11, "capacity": 6})",
       {"p0=0.1083879073", "p_block=0.182688915025", "L=3.34586886206", "Lq=2.45425676936", "effective_arrival_rate=9.80773301971", "W=0.34114599728", "Wq=0.250236906371", "utilization=0.8916120927"}},
      {"ie_mm1k_queue", R"({"arrival_rate": 4, "service_rate": 5, "capacity": 1000})",
       {"p0=0.2", "p_block=2.46046384432e-98", "L=4.0", "Lq=3.2", "effective_arrival_rate=4.0", "W=1.0", "Wq=0.8", "utilization=0.8"}},
      {"ie_mg1_queue", R"({"arrival_rate": 0.5, "mean_service_time": 1.5, "sd_service_time": 1})",
       {"utilization=0.75", "Lq=1.625", "Wq=3.25", "W=4.75", "L=2.375"}},
      {"ie_mg1_queue", R"({"arrival_rate": 10, "mean_service_time": 0.08, "sd_service_time": 0.05})",
       {"utilization=0.8", "Lq=2.225", "Wq=0.2225", "W=0.3025", "L=3.025"}},
      {"ie_mg1_queue", R"({"arrival_rate": 11, "mean_service_time": 0.08, "sd_service_time": 0.05})",
       {"utilization=0.88", "Lq=4.48708333333", "Wq=0.407916666667", "W=0.487916666667", "L=5.36708333333"}},
      {"ie_mg1_queue", R"({"arrival_rate": 0.5, "mean_service_time": 1.5, "sd_service_time": 0})",
       {"utilization=0.75", "Lq=1.125", "Wq=2.25", "W=3.75", "L=1.875"}},
      {"ie_md1_queue", R"({"arrival_rate": 2, "service_rate": 3})",
       {"utilization=0.666666666667", "Lq=0.666666666667", "Wq=0.333333333333", "W=0.666666666667", "L=1.33333333333"}},
      {"ie_md1_queue", R"({"arrival_rate": 8, "service_rate": 10})",
       {"utilization=0.8", "Lq=1.6", "Wq=0.2", "W=0.3", "L=2.4"}},
      {"ie_md1_queue", R"({"arrival_rate": 9, "service_rate": 10})",
       {"utilization=0.9", "Lq=4.05", "Wq=0.45", "W=0.55", "L=4.95"}},
      {"ie_md1_queue", R"({"arrival_rate": 0.5, "service_rate": 0.6666666666666666})",
       {"utilization=0.75", "Lq=1.125", "Wq=2.25", "W=3.75", "L=1.875"}},
  };
  // The last M/D/1 row and the M/G/1 row with a standard deviation of 0 describe the same queue, a
  // load of 0.75 with constant service, and must agree: Lq = 0.75^2 / (2 x 0.25) = 1.125. With a
  // deviation of 1 the numerator gains (0.5 x 1)^2, which gives 0.8125 / 0.5 = 1.625.
  return cases;
}

// Each row pairs inputs with the full refusal text, capability name included. Some rows break two
// rules at once and so fix the order of the checks: arrival_rate 0 with servers 0 reports the
// arrival rate, number_in_system -1 with time_in_system 0 reports the negative number, and a
// negative sd_service_time is reported ahead of the load of 1.5. Reordering the checks in a
// procedure changes these messages.
const std::vector<RefusalCase>& refusal_cases() {
  // Limits are tested one step outside: 501 servers and a capacity of 1001 are refused here, while
  // 500 and 1000 are solved in the table above. The staffing row with a load of exactly 2000 fails
  // because 2000 servers would only be at capacity and 2001 is past the limit. In Little's law a
  // zero is accepted or refused according to the pair: arrival_rate 12 with time 0 is solved as 0
  // in the system, but 5 in the system with time 0 would need a division by zero.
  static const std::vector<RefusalCase> cases = {
      {"ie_mmc_queue", R"({"arrival_rate": 20, "service_rate": 4, "servers": 3})",
       "M/M/c queue (Erlang C): the queue is stable only if the arrival rate is below servers x service rate."},
      {"ie_mmc_queue", R"({"arrival_rate": 12, "service_rate": 4, "servers": 3})",
       "M/M/c queue (Erlang C): the queue is stable only if the arrival rate is below servers x service rate."},
      {"ie_mmc_queue", R"({"arrival_rate": 10, "service_rate": 4, "servers": 501})",
       "M/M/c queue (Erlang C): servers must be at most 500."},
      {"ie_mmc_queue", R"({"arrival_rate": 10, "service_rate": 4, "servers": 0})",
       "M/M/c queue (Erlang C): servers must be at least 1."},
      {"ie_mmc_queue", R"({"arrival_rate": 0, "service_rate": 4, "servers": 0})",
       "M/M/c queue (Erlang C): arrival_rate must be positive."},
      {"ie_mmc_queue", R"({"arrival_rate": 10, "service_rate": -4, "servers": 3})",
       "M/M/c queue (Erlang C): service_rate must be positive."},
      {"ie_erlang_c_staffing", R"({"arrival_rate": 100, "service_rate": 12, "target_time": 0.0333, "target_level": 1.8})",
       "Servers needed for a service level (Erlang C): target_level must lie strictly between 0 and 1 (write 95% or 0.95)."},
      {"ie_erlang_c_staffing", R"({"arrival_rate": 100, "service_rate": 12, "target_time": 0.0333, "target_level": 1})",
       "Servers needed for a service level (Erlang C): target_level must lie strictly between 0 and 1 (write 95% or 0.95)."},
      {"ie_erlang_c_staffing", R"({"arrival_rate": 100, "service_rate": 12, "target_time": 0.0333, "target_level": 0})",
       "Servers needed for a service level (Erlang C): target_level must lie strictly between 0 and 1 (write 95% or 0.95)."},
      {"ie_erlang_c_staffing", R"({"arrival_rate": 100, "service_rate": 12, "target_time": -1, "target_level": 0.8})",
       "Servers needed for a service level (Erlang C): target_time must not be negative."},
      {"ie_erlang_c_staffing", R"({"arrival_rate": 2000, "service_rate": 1, "target_time": 0.1, "target_level": 0.8})",
       "Servers needed for a service level (Erlang C): more than 2000 servers would be needed."},
      {"ie_queue_server_cost", R"({"arrival_rate": 20, "service_rate": 6, "server_cost_rate": 25, "waiting_cost_rate": 40, "max_servers": 3})",
       "Cost-optimal number of servers: max_servers is too small for a stable queue."},
      {"ie_queue_server_cost", R"({"arrival_rate": 20, "service_rate": 6, "server_cost_rate": -25, "waiting_cost_rate": 40})",
       "Cost-optimal number of servers: server_cost_rate must not be negative."},
      {"ie_queue_server_cost", R"({"arrival_rate": 20, "service_rate": 6, "server_cost_rate": 25, "waiting_cost_rate": 40, "max_servers": 501})",
       "Cost-optimal number of servers: max_servers must be at most 500."},
      {"ie_littles_law", R"({"arrival_rate": 12, "time_in_system": 0.5, "number_in_system": 6})",
       "Little's law: give exactly two of arrival rate, number in system and time in system."},
      {"ie_littles_law", R"({"arrival_rate": 12})",
       "Little's law: give exactly two of arrival rate, number in system and time in system."},
      {"ie_littles_law", R"({})",
       "Little's law: give exactly two of arrival rate, number in system and time in system."},
      {"ie_littles_law", R"({"number_in_system": 5, "time_in_system": 0})",
       "Little's law: time_in_system must be positive."},
      {"ie_littles_law", R"({"arrival_rate": 0, "time_in_system": 0.5})",
       "Little's law: arrival_rate must be positive."},
      {"ie_littles_law", R"({"arrival_rate": 0, "number_in_system": 6})",
       "Little's law: arrival_rate must be positive."},
      {"ie_littles_law", R"({"number_in_system": -1, "time_in_system": 0})",
       "Little's law: number_in_system must not be negative."},
      {"ie_littles_law", R"({"arrival_rate": 12, "time_in_system": -0.5})",
       "Little's law: time_in_system must not be negative."},
      {"ie_mm1_queue", R"({"arrival_rate": 3, "service_rate": 3})",
       "M/M/1 queue: the queue is stable only if the arrival rate is below the service rate."},
      {"ie_mm1_queue", R"({"arrival_rate": 5, "service_rate": 3})",
       "M/M/1 queue: the queue is stable only if the arrival rate is below the service rate."},
      {"ie_mm1_queue", R"({"arrival_rate": 5, "service_rate": 0})",
       "M/M/1 queue: service_rate must be positive."},
      {"ie_mm1k_queue", R"({"arrival_rate": 4, "service_rate": 5, "capacity": 0})",
       "M/M/1/K queue (finite capacity): capacity must be at least 1."},
      {"ie_mm1k_queue", R"({"arrival_rate": 4, "service_rate": 5, "capacity": 1001})",
       "M/M/1/K queue (finite capacity): capacity must be at most 1000."},
      {"ie_mg1_queue", R"({"arrival_rate": 1, "mean_service_time": 1.5, "sd_service_time": 1})",
       "M/G/1 queue (Pollaczek-Khinchine): the queue is stable only if arrival rate x mean service time is below 1."},
      {"ie_mg1_queue", R"({"arrival_rate": 0.79, "mean_service_time": 1.5, "sd_service_time": 1})",
       "M/G/1 queue (Pollaczek-Khinchine): the queue is stable only if arrival rate x mean service time is below 1."},
      {"ie_mg1_queue", R"({"arrival_rate": 0.5, "mean_service_time": 2.16, "sd_service_time": 1})",
       "M/G/1 queue (Pollaczek-Khinchine): the queue is stable only if arrival rate x mean service time is below 1."},
      {"ie_mg1_queue", R"({"arrival_rate": 10, "mean_service_time": 0.21, "sd_service_time": 0.05})",
       "M/G/1 queue (Pollaczek-Khinchine): the queue is stable only if arrival rate x mean service time is below 1."},
      {"ie_mg1_queue", R"({"arrival_rate": 1, "mean_service_time": 1.5, "sd_service_time": -1})",
       "M/G/1 queue (Pollaczek-Khinchine): sd_service_time must not be negative."},
      {"ie_mg1_queue", R"({"arrival_rate": 1e200, "mean_service_time": 1e-201, "sd_service_time": 1})",
       "INTERNAL"},
      {"ie_md1_queue", R"({"arrival_rate": 3, "service_rate": 3})",
       "M/D/1 queue (constant service time): the queue is stable only if arrival rate x mean service time is below 1."},
  };
  return cases;
}


// The keys this family must serve. The set is used twice, to filter the registered procedures and
// to choose the documented questions, so a new queueing procedure is covered by the documentation
// test only once its key is added here and the expected question count is raised to match.
const std::set<std::string> kQueueing = {"ie_mmc_queue", "ie_erlang_c_staffing", "ie_queue_server_cost",
                                         "ie_littles_law", "ie_mm1_queue", "ie_mm1k_queue", "ie_mg1_queue",
                                         "ie_md1_queue"};

}  // namespace

TEST(QueueingSolve, PublishedValues) {
  for (const SolvedCase& c : solved_cases()) expect_solved(c);
}

TEST(QueueingSolve, Refusals) {
  for (const RefusalCase& c : refusal_cases()) expect_refused(c);
}

TEST(QueueingSolve, DocumentedQuestions) {
  // Collects the registered keys that are also in kQueueing. The result can therefore only be
  // equal to kQueueing or smaller, and a failed comparison means that an expected key is not
  // registered.
  std::set<std::string> served;
  for (const Procedure* p : native_procedures())
    if (kQueueing.count(std::string(p->key))) served.insert(std::string(p->key));
  // This is an EXPECT, so the documented questions still run when a key is missing, and one run
  // shows both the absent key and its effect on the count. The count of 46 guards against
  // questions dropping out unnoticed, which checking only the ones that are found would not
  // reveal.
  EXPECT_EQ(served, kQueueing);
  // 16 questions and their 30 check variants, every one in the valid range.
  EXPECT_EQ(expect_documented_questions(kQueueing), 46);
}

// An arrival rate equal to the capacity is refused, not answered with a queue of the reciprocal of
// a rounding; the comparison is exact on the rates as given and as written, so one a unit in the
// last place below the capacity has a steady state, while 1.16 on 29 servers of 0.04 is at its
// capacity although 29 x 0.04 exceeds 1.16 as doubles.
TEST(QueueingSolve, CapacityEqualToArrivalRateIsUnstable) {
  // The sentence is kept apart from the capability name, which is put in front of it at the
  // comparison.
  const char* msg = "the queue is stable only if the arrival rate is below servers x service rate.";
  // The last pair shows why a comparison of rounded products is not enough: 3 x 0.1 is
  // 0.30000000000000004 as doubles, which lies above 0.3 and would make the queue look stable with
  // a tiny spare capacity. The first two pairs are exact in binary and would be refused either
  // way.
  for (const char* inputs : {R"({"arrival_rate": 1.5, "service_rate": 0.5, "servers": 3})",
                             R"({"arrival_rate": 3, "service_rate": 1, "servers": 3})",
                             R"({"arrival_rate": 1.16, "service_rate": 0.04, "servers": 29})",
                             R"({"arrival_rate": 0.3, "service_rate": 0.1, "servers": 3})"}) {
    // Both the outcome and the text are checked, so a queue turned away for some other reason does
    // not pass as unstable.
    qz::Answer a = solve_with("ie_mmc_queue", inputs);
    EXPECT_EQ(a.outcome, "INVALID_INPUT") << inputs;
    EXPECT_EQ(a.message, std::string("M/M/c queue (Erlang C): ") + msg);
  }
  // Each arrival rate here is the double just below the capacity: 2.9999999999999996 is 3 - 2^-51,
  // and 1.1599999999999997 is the neighbour below 1.16. Treating nearly equal rates as equal, by a
  // tolerance, would refuse these two.
  for (const char* inputs : {R"({"arrival_rate": 2.9999999999999996, "service_rate": 1, "servers": 3})",
                             R"({"arrival_rate": 1.1599999999999997, "service_rate": 0.04, "servers": 29})"}) {
    // Only the outcome is tested, because so close to saturation the point is that an answer
    // exists. The message is printed with the inputs so that an unexpected refusal explains
    // itself.
    qz::Answer a = solve_with("ie_mmc_queue", inputs);
    EXPECT_EQ(a.outcome, "SOLVED") << inputs << " " << a.message;
  }
  const char* g = "the queue is stable only if arrival rate x mean service time is below 1.";
  // Here the load is a rate divided by itself. Taking the mean service time as a rounded 1/49
  // first would spoil this: 49 x (1/49) comes out just below 1 in doubles, and the queue would be
  // answered instead of refused.
  qz::Answer md1 = solve_with("ie_md1_queue", R"({"arrival_rate": 49, "service_rate": 49})");
  EXPECT_EQ(md1.message, std::string("M/D/1 queue (constant service time): ") + g);
  // 0.015625 is 1/64, so the load is exactly 1 with no rounding involved. The two standard
  // deviations show that the refusal depends on the load alone and that constant service, with
  // deviation 0, gets no exemption.
  for (const char* inputs : {R"({"arrival_rate": 64, "mean_service_time": 0.015625, "sd_service_time": 0})",
                             R"({"arrival_rate": 64, "mean_service_time": 0.015625, "sd_service_time": 0.01})"}) {
    qz::Answer mg1 = solve_with("ie_mg1_queue", inputs);
    EXPECT_EQ(mg1.message, std::string("M/G/1 queue (Pollaczek-Khinchine): ") + g) << inputs;
  }
  // One unit in the last place on either side decides.
  const qz::PyValue one = qz::PyValue::from_float(1.0);
  // The arguments are arrival rate, servers and service rate. Equality counts as not below, since
  // a queue at its capacity has no steady state.
  EXPECT_FALSE(below_capacity(one, one, one).value());
  // 1 + 2^-52 is the next double above 1. As the service rate it makes the capacity larger than
  // the arrival rate; as the arrival rate, in the next check, it puts the queue over its capacity.
  EXPECT_TRUE(below_capacity(one, one, qz::PyValue::from_float(1.0 + 0x1p-52)).value());
  EXPECT_FALSE(below_capacity(qz::PyValue::from_float(1.0 + 0x1p-52), one, one).value());
  // A rate that is not a number gives an ordinary false and not an error, so a caller that refuses
  // on false refuses it too.
  EXPECT_FALSE(below_capacity(one, one, qz::PyValue::from_float(std::nan(""))).value());
  // The same strict rule for arrival rate x mean service time against 1.
  EXPECT_FALSE(below_unit_load(one, one).value());
  // Below 1 the doubles lie twice as close together as above it, so the neighbours of 1 are 1 -
  // 2^-53 and 1 + 2^-52. That is why the two steps differ in size.
  EXPECT_TRUE(below_unit_load(one, qz::PyValue::from_float(1.0 - 0x1p-53)).value());
  EXPECT_FALSE(below_unit_load(one, qz::PyValue::from_float(1.0 + 0x1p-52)).value());
}

// One pair of rates asked at many counts, its decimals read once, decides each count as the
// single question does: at the capacity as written (0.3 on 3 x 0.1), one unit in the last place
// either side, rates that are not numbers, and counts both sides of the limit.
TEST(QueueingSolve, RatesAskedAtManyCountsDecideAsOneQuestion) {
  const auto f = [](double x) { return qz::PyValue::from_float(x); };
  // want[i] says whether lam is strictly below counts[i] x mu. The entries are matched to the
  // counts by position, so adding or moving a count means changing every row and the length of
  // want.
  struct Case { double lam, mu; bool want[5]; };  // counts 1, 2, 3, 4, 10
  // The expectations are written out by hand from the decimals. For 7.0 and 0.7, ten servers give
  // exactly 7, so the last entry is false; with 0.7000000000000001 the capacity passes 7 and it
  // turns true. For 1.1599999999999997 and 0.04, even ten servers reach only 0.4, so the whole row
  // is false. A NaN on either side makes each entry false.
  const Case cases[] = {
      {0.3, 0.1, {false, false, false, true, true}},
      {1.0, 1.0, {false, true, true, true, true}},
      {1.0 + 0x1p-52, 1.0, {false, true, true, true, true}},
      {1.0, 1.0 + 0x1p-52, {true, true, true, true, true}},
      {2.9999999999999996, 1.0, {false, false, true, true, true}},
      {1.1599999999999997, 0.04, {false, false, false, false, false}},
      {7.0, 0.7, {false, false, false, false, false}},
      {7.0, 0.7000000000000001, {false, false, false, false, true}},
      {1.0, std::nan(""), {false, false, false, false, false}},
      {std::nan(""), 1.0, {false, false, false, false, false}},
  };
  const int64_t counts[] = {1, 2, 3, 4, 10};
  for (const auto& c : cases) {
    // Built once per pair of rates and kept for all its counts. Constructing it inside the inner
    // loop would no longer test that one object gives right answers when it is asked repeatedly.
    const CapacityTest capacity(f(c.lam), f(c.mu));
    for (size_t i = 0; i < std::size(counts); ++i) {
      const qz::PyValue n = qz::PyValue::from_int(counts[i]);
      const auto many = capacity.below(n);
      // Both forms are held against the expected value and not merely against each other, so a
      // mistake common to the two would still show.
      const auto one = below_capacity(f(c.lam), n, f(c.mu));
      // Also covers the NaN rows: they have to yield a usable false, not an error. The check stops
      // the test before value() is read from a failed result.
      ASSERT_TRUE(many.is_ok() && one.is_ok()) << c.lam << " " << c.mu << " " << counts[i];
      EXPECT_EQ(many.value(), c.want[i]) << c.lam << " " << c.mu << " " << counts[i];
      EXPECT_EQ(one.value(), c.want[i]) << c.lam << " " << c.mu << " " << counts[i];
    }
  }
}

// The scans skip a candidate count whose capacity equals the arrival rate (its 1 - rho is 0)
// instead of dividing by zero or choosing it.
TEST(QueueingSolve, ScansSkipTheCountAtTheCapacityLimit) {
  // Only server cost: the cheapest stable count is the first after 3.
  qz::Answer cost = solve_with("ie_queue_server_cost",
                               R"({"arrival_rate": 1.5, "service_rate": 0.5, "server_cost_rate": 25, "waiting_cost_rate": 0})");
  // An ASSERT, because the next line takes the first value of the answer and an unsolved one may
  // have none.
  ASSERT_EQ(cost.outcome, "SOLVED") << cost.message;
  // The load is 1.5 / 0.5 = 3. With no waiting cost the total is 25 per server, so 4 servers cost
  // 100 and each further one adds 25. Had the count of 3 been let in, its 75 would have won.
  EXPECT_EQ(value_texts(cost)[0], "servers=4");
  // With max_servers 3 no stable count is left.
  qz::Answer none = solve_with("ie_queue_server_cost",
                               R"({"arrival_rate": 1.5, "service_rate": 0.5, "server_cost_rate": 25, "waiting_cost_rate": 40, "max_servers": 3})");
  EXPECT_EQ(none.message, "Cost-optimal number of servers: max_servers is too small for a stable queue.");
  // A target level of 1e-300 is met by practically any stable queue, so the scan stops at the
  // first count it considers stable. The answer of 4 then shows that 3 was passed over and not
  // accepted.
  qz::Answer staff = solve_with("ie_erlang_c_staffing",
                                R"({"arrival_rate": 1.5, "service_rate": 0.5, "target_time": 1, "target_level": 1e-300})");
  ASSERT_EQ(staff.outcome, "SOLVED") << staff.message;
  EXPECT_EQ(value_texts(staff)[0], "servers=4");
}

// From an offered load of about 706 the terms a^k/k! overflow; the probability of waiting then
// comes from the Erlang B recursion instead of inf/inf.
TEST(QueueingSolve, ErlangCBeyondTheFloatRangeOfItsTerms) {
  // The sum of a^k/k! approaches e^a, and doubles end near e^709.8, so a load of 800 is well
  // outside what the plain sum can hold.
  qz::Answer a = solve_with("ie_erlang_c_staffing",
                            R"({"arrival_rate": 800, "service_rate": 1, "target_time": 0.1, "target_level": 0.8})");
  ASSERT_EQ(a.outcome, "SOLVED") << a.message;
  // The values can be checked against each other: 800 / 811 = 0.986436, the mean wait is 0.596971
  // / (811 - 800) = 0.054270, and the level is 1 - 0.596971 x exp(-11 x 0.1) = 0.801286.
  EXPECT_EQ(value_texts(a), (std::vector<std::string>{"servers=811", "service_level=0.80128563556",
                                                      "p_wait=0.596970942121", "utilization=0.98643649815",
                                                      "mean_wait=0.0542700856473"}));
  using qz::PyValue;
  // One server more than the load keeps the queue stable but nearly saturated, so waiting is
  // almost certain without being certain.
  qz::PyResult c = erlang_c(PyValue::from_float(710.0), PyValue::from_float(1.0), PyValue::from_int(711));
  ASSERT_TRUE(c.is_ok());
  // The two bounds also catch a NaN, for which both comparisons fail.
  EXPECT_GT(c.value().as_float(), 0.9);
  EXPECT_LT(c.value().as_float(), 1.0);
  // Below the overflow the plain sum is kept to the last bit: C(3, 2.5) = 0.702247191011... as the
  // M/M/c queue computes it inline.
  qz::PyResult small = erlang_c(PyValue::from_float(10.0), PyValue::from_float(4.0), PyValue::from_int(3));
  ASSERT_TRUE(small.is_ok());
  // Rebuilds the sum by hand: the terms are 1, 2.5 and 2.5 x 1.25 = 3.125, so total is 6.625. Each
  // term is formed from the one before it, without powers or factorials.
  double a_load = 2.5, term = 2.5 * (2.5 / 2), total = 1.0 + 2.5 + term;
  // The term for three servers, 3.125 x 2.5 / 3 = 2.604167, divided by 1 - rho = 0.166667 gives
  // 15.625, and 15.625 / (6.625 + 15.625) = 0.702247. The grouping is part of the test: another
  // order of the same operations may round differently.
  double last = ((term * a_load) / 3) / (1 - a_load / 3);
  // Compared for exact equality, so rearranging the arithmetic in erlang_c can fail here even when
  // the result is just as accurate.
  EXPECT_EQ(small.value().as_float(), last / (total + last));
}

// The scans take each count's probability from one growing series; it must give the bits of
// erlang_c for every count, skipped counts and the Erlang B range included, and start again when
// asked for a smaller count.
TEST(QueueingSolve, ErlangCSeriesGivesTheBitsOfErlangC) {
  using qz::PyValue;
  // The loads cover both methods: those up to 705.5 lie below the point where the terms overflow,
  // while 710 and 1500.25 lie above it. The load of 0.3 starts at a single server.
  for (double load : {0.3, 3.3333333333333335, 47.5, 499.9, 705.5, 710.0, 1500.25}) {
    SCOPED_TRACE(load);
    const PyValue lam = PyValue::from_float(load * 3.0), mu = PyValue::from_float(3.0);
    // One series serves all the counts below and carries its state from one to the next, while
    // erlang_c starts afresh for each count and acts as the reference.
    ErlangCSeries series(lam, mu);
    // The smallest whole number above the load, for example 48 for 47.5, so that every count asked
    // is stable. The product and quotient repeat the arithmetic on the rates themselves, so that
    // first is taken from the load the code under test sees and not from the literal.
    const int64_t first = static_cast<int64_t>(load * 3.0 / 3.0) + 1;
    // The counts rise with gaps of 1, 1, 3, 1, 34 and 260. The series has to add the terms of the
    // counts in between although nobody asks for them.
    for (int64_t c : {first, first + 1, first + 2, first + 5, first + 6, first + 40, first + 300}) {
      qz::PyResult expected = erlang_c(lam, mu, PyValue::from_int(c));
      qz::PyResult got = series.at(PyValue::from_int(c));
      ASSERT_TRUE(expected.is_ok() && got.is_ok()) << c;
      EXPECT_EQ(show(got), show(expected)) << c;
    }
    // By now the series has advanced to first + 300, and its sum contains terms that do not belong
    // to the smaller count. Going on from that state would give a wrong probability, so it has to
    // begin again.
    qz::PyResult again = series.at(PyValue::from_int(first));
    ASSERT_TRUE(again.is_ok());
    EXPECT_EQ(show(again), show(erlang_c(lam, mu, PyValue::from_int(first))));
  }
  // A float count is the runtime's Type error, as in erlang_c.
  ErlangCSeries series(qz::PyValue::from_float(10.0), qz::PyValue::from_float(4.0));
  // The count 3.0 is whole, but it is still a float. The series must return the error instead of
  // quietly treating it as 3.
  EXPECT_TRUE(series.at(qz::PyValue::from_float(3.0)).is_err());
}

// With rho above 1, rho^n leaves the float range before n reaches a large capacity (3^647 does),
// and the plain weights give NaN probabilities. The weights relative to the last one give the
// distribution: P_K = 1 - 1/rho and L = K - 1/(rho - 1) up to terms below the float range.
TEST(QueueingSolve, FiniteCapacityWithWeightsBeyondTheFloatRange) {
  // With rho = 3 the formulas give P_K = 1 - 1/3 = 0.666667 and L = 1000 - 1/2 = 999.5. Admitted
  // arrivals are 3 x 1/3 = 1, the service rate, hence W = 999.5. The true p0 is around 1e-477, too
  // small for a double, so 0.0 is the expected value here.
  expect_solved({"ie_mm1k_queue", R"({"arrival_rate": 3, "service_rate": 1, "capacity": 1000})",
                 {"p0=0.0", "p_block=0.666666666667", "L=999.5", "Lq=998.5", "effective_arrival_rate=1.0",
                  "W=999.5", "Wq=998.5", "utilization=1.0"}});
  // The same check with a service rate other than 1, so that a missing division by it would show.
  // With rho = 15, P_K is 14/15 and L is 312 - 1/14 = 311.928571. Admitted arrivals are 30 / 15 =
  // 2, so W = 155.964286 and Wq is less by the service time of 0.5.
  expect_solved({"ie_mm1k_queue", R"({"arrival_rate": 30, "service_rate": 2, "capacity": 312})",
                 {"p0=0.0", "p_block=0.933333333333", "L=311.928571429", "Lq=310.928571429",
                  "effective_arrival_rate=2.0", "W=155.964285714", "Wq=155.464285714", "utilization=1.0"}});
}

// lambda (1 - P_K) and 1 - P_0 where the subtraction would cut their digits: a blocking
// probability within 2^-53 of 1 (1 - P_K is 0.0, and W divided by it) and a p0 within 1e-12 of 1;
// 1 - rho of an M/M/1, M/M/c, M/G/1 and M/D/1 queue near saturation, where 1 minus the rounded
// rho keeps fewer than 12 digits (M/M/c's Lq read 999997.111085 for 999997.111122).
// Expected values from exact fractions of the float inputs (Python's fractions), to 12 digits.
TEST(QueueingSolve, FiniteCapacityComplementsOfNearlyCertainStates) {
  // First row: rho is 2e16, so p0 is about 1 / rho^3 = 1.25e-49 and 1 - P_K about 5e-17, which
  // times 1e17 gives the 5 admitted. Inputs count as the doubles they are, not as written:
  // 2.999997 is not exact, so p0 is 9.99999999992e-7 and not 1e-6. In the last row Lq is near
  // rho^2 = 1e-24, and taking it as the difference of two numbers near 1e-12 would keep only about
  // four digits.
  const SolvedCase cases[] = {
      {"ie_mm1k_queue", R"({"arrival_rate": 1e17, "service_rate": 5, "capacity": 3})",
       {"p0=1.25e-49", "p_block=1.0", "L=3.0", "Lq=2.0", "effective_arrival_rate=5.0", "W=0.6", "Wq=0.4",
        "utilization=1.0"}},
      {"ie_mm1k_queue", R"({"arrival_rate": 1e16, "service_rate": 1, "capacity": 1})",
       {"p0=1e-16", "p_block=1.0", "L=1.0", "Lq=0.0", "effective_arrival_rate=1.0", "W=1.0", "Wq=0.0",
        "utilization=1.0"}},
      {"ie_mm1k_queue", R"({"arrival_rate": 3e16, "service_rate": 1, "capacity": 2})",
       {"p0=1.11111111111e-33", "p_block=1.0", "L=2.0", "Lq=1.0", "effective_arrival_rate=1.0", "W=2.0",
        "Wq=1.0", "utilization=1.0"}},
      {"ie_mm1k_queue", R"({"arrival_rate": 0.999, "service_rate": 1e-9, "capacity": 1})",
       {"p0=1.001001e-9", "p_block=0.999999998999", "L=0.999999998999", "Lq=0.0",
        "effective_arrival_rate=9.99999998999e-10", "W=1000000000.0", "Wq=0.0", "utilization=0.999999998999"}},
      {"ie_mm1k_queue", R"({"arrival_rate": 1e-12, "service_rate": 1, "capacity": 1})",
       {"p0=0.999999999999", "p_block=9.99999999999e-13", "L=9.99999999999e-13", "Lq=0.0",
        "effective_arrival_rate=9.99999999999e-13", "W=1.0", "Wq=0.0", "utilization=9.99999999999e-13"}},
      {"ie_mm1_queue", R"({"arrival_rate": 2.999997, "service_rate": 3})",
       {"utilization=0.999999", "L=999999.000008", "Lq=999998.000009", "W=333333.333336", "Wq=333333.000003",
        "p0=9.99999999992e-7"}},
      {"ie_mmc_queue", R"({"arrival_rate": 2.999997, "service_rate": 1, "servers": 3})",
       {"utilization=0.999999", "p_wait=0.999998111112", "Lq=999997.111122", "Wq=333332.703707", "W=333333.703707",
        "L=1000000.11112", "p0=2.22222469134e-7"}},
      {"ie_mg1_queue", R"({"arrival_rate": 0.3, "mean_service_time": 3.3333322, "sd_service_time": 0.5})",
       {"utilization=0.99999966", "Lq=1503675.47053", "Wq=5012251.56843", "W=5012254.90176", "L=1503676.47053"}},
      {"ie_md1_queue", R"({"arrival_rate": 0.999999, "service_rate": 1})",
       {"utilization=0.999999", "Lq=499998.999986", "Wq=499999.499986", "W=500000.499986", "L=499999.999985"}},
      {"ie_mm1k_queue", R"({"arrival_rate": 1e-12, "service_rate": 1, "capacity": 3})",
       {"p0=0.999999999999", "p_block=9.99999999999e-37", "L=1e-12", "Lq=1e-24", "effective_arrival_rate=1e-12",
        "W=1.0", "Wq=1e-12", "utilization=1e-12"}},
  };
  for (const SolvedCase& c : cases) expect_solved(c);
}

// lambda^2 of the Pollaczek-Khinchine numerator leaves the float range (or falls below it) for
// extreme rates with a service time in proportion, although Lq is an ordinary number: it is
// formed from rho^2 and (lambda sigma)^2. An Lq that is itself beyond the range stays an internal
// error.
TEST(QueueingSolve, PollaczekKhinchineWithExtremeRates) {
  // rho is 0.1, so Lq = 0.01 / (2 x 0.9) = 0.00555556, whereas the square of the arrival rate
  // would be 1e400. Dividing Lq by the arrival rate gives a Wq that is tiny but still
  // representable.
  expect_solved({"ie_md1_queue", R"({"arrival_rate": 1e200, "service_rate": 1e201})",
                 {"utilization=0.1", "Lq=0.00555555555556", "Wq=5.55555555556e-203", "W=1.05555555556e-201",
                  "L=0.105555555556"}});
  // The opposite end: the square of 5e-201 would vanish to 0 and take Lq with it. With rho = 0.5
  // the right value is 0.25 / (2 x 0.5) = 0.25, and Wq = 0.25 / 5e-201 = 5e199.
  expect_solved({"ie_md1_queue", R"({"arrival_rate": 5e-201, "service_rate": 1e-200})",
                 {"utilization=0.5", "Lq=0.25", "Wq=5e199", "W=1.5e200", "L=0.75"}});
  // sigma = E[S]: Lq = (rho^2 + (lambda sigma)^2) / (2 (1 - rho)) = 0.02 / 1.8, twice the M/D/1 queue's.
  expect_solved({"ie_mg1_queue", R"({"arrival_rate": 1e200, "mean_service_time": 1e-201, "sd_service_time": 1e-201})",
                 {"utilization=0.1", "Lq=0.0111111111111", "Wq=1.11111111111e-202", "W=1.11111111111e-201",
                  "L=0.111111111111"}});
  // The load is still 0.1, so the stability check passes and the trouble appears only in the
  // arithmetic: lambda sigma is 1e200 and its square does not fit a double.
  expect_refused({"ie_mg1_queue", R"({"arrival_rate": 1e200, "mean_service_time": 1e-201, "sd_service_time": 1})",
                  "INTERNAL"});
}

// An offered load beyond the float range (a huge arrival rate over a tiny service rate) has no
// whole number above it: the scans refuse it as they refuse any load beyond their limits, instead
// of failing on int() of infinity.
TEST(QueueingSolve, OfferedLoadBeyondTheFloatRange) {
  // The load would be 1e600, which becomes infinity on division, so it must be caught before it is
  // turned into a first server count.
  expect_refused({"ie_erlang_c_staffing",
                  R"({"arrival_rate": 1e300, "service_rate": 1e-300, "target_time": 0.1, "target_level": 0.8})",
                  "Servers needed for a service level (Erlang C): more than 2000 servers would be needed."});
  // No max_servers is given, yet the refusal names it, because the limit that applies when it is
  // left out is too small as well.
  expect_refused({"ie_queue_server_cost",
                  R"({"arrival_rate": 1e300, "service_rate": 1e-300, "server_cost_rate": 1, "waiting_cost_rate": 1})",
                  "Cost-optimal number of servers: max_servers is too small for a stable queue."});
  // A finite load far beyond the limits takes the ordinary refusals.
  expect_refused({"ie_erlang_c_staffing",
                  R"({"arrival_rate": 1e300, "service_rate": 1, "target_time": 0.1, "target_level": 0.8})",
                  "Servers needed for a service level (Erlang C): more than 2000 servers would be needed."});
}

// With no waiting time allowed the level of one server is 1 - lambda/mu, which a decimal target
// can equal exactly (1 - 0.2/0.25 = 0.2): one server meets it. A utilization of M/M/1/K far
// below the rounding of 1 - p0 is summed from the busy states.
TEST(QueueingSolve, TargetsMetExactlyAndSmallUtilizations) {
  // Rows list only the values that the tie or the rounding affects. In doubles 1 - 0.4/0.5 is
  // 0.19999999999999996, so a plain comparison with 0.2 would ask for a second server; the third
  // row, with a target of 0.2000001, really needs it. In the last row rho is 1e-18 / 4 = 2.5e-19:
  // p0 rounds to 1.0, and 1 - p0 would report a utilization of 0.
  const TieCase cases[] = {
      {"ie_erlang_c_staffing", R"({"arrival_rate": 0.2, "service_rate": 0.25, "target_time": 0, "target_level": 0.2})",
       {"servers=1", "service_level=0.2"}},
      {"ie_erlang_c_staffing", R"({"arrival_rate": 0.4, "service_rate": 0.5, "target_time": 0, "target_level": 0.2})",
       {"servers=1", "service_level=0.2"}},
      {"ie_erlang_c_staffing", R"({"arrival_rate": 0.4, "service_rate": 0.5, "target_time": 0, "target_level": 0.2000001})",
       {"servers=2"}},
      {"ie_mm1k_queue", R"({"arrival_rate": 1e-18, "service_rate": 4, "capacity": 45})",
       {"p0=1.0", "utilization=2.5e-19"}},
  };
  for (const TieCase& c : cases) expect_tie_decided(c);
}

}  // namespace queueing_solve_test
