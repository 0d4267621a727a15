#pragma once
// The 4 native procedures of line balancing: takt time with the theoretical minimum number of
// stations, the efficiency of a balanced line, and the ranked-positional-weight and
// largest-candidate heuristics, with the cores the heuristics share: the precedence reader and
// the station filler. Each procedure is a compute function named after its capability key,
// taking one runtime value per declared input in declaration order, and its run wrapper
// `run_<key>` (the generic run_checked with the key's recomputation).
//
// Tasks are positions in task_times: the cores work with 0-based int indices, the outputs number
// tasks and stations from 1. A time x fits a capacity K when x <= K x (1 + 1e-12).
#include "pack/native.h"
#include "procedures/common/procedure.h"

namespace ie {

// Line-balancing core (precedence.cpp, stations.cpp).

// The predecessor lists of n tasks from precedence rows [a, b] (task a before task b): one list
// per task of the 0-based indices of its direct predecessors, each once, in the order the rows
// first name them. Refuses malformed rows and cyclic relations.
PyResult parse_precedence(const PyValue& n, const PyValue& rows);
// Opens stations one after another and fills each with the eligible task of highest priority
// that fits under the cycle time, until every task is placed; the balance as an unfinished dict
// (stations, assignment, station_times, efficiency, idle_time, minimum_stations).
PyResult assign_stations(const PyValue& task_times, const PyValue& preds, const PyValue& cycle_time,
                         const PyValue& priority);
// The idle time N C - sum t of a balance: 0.0 for stations filled exactly up to rounding, else
// N C - sum t for the decimals typed (exact_idle).
PyResult idle_time_of(const PyValue& N, const PyValue& cycle_time, const PyValue& task_times);
// A balance found on times scaled by a power of two, its times stated again on the times as
// given: each station's time the exact sum of its tasks' times, rounded once, and the idle time
// by idle_time_of. Task times far below the cycle time (1e-300 beside 1e300) keep their digits,
// which the scaled times lost below the float range.
qz::PyStatus restate_times(PyValue& balance, const PyValue& task_times, const PyValue& cycle_time);

// Cycle time and measures of a line (line_measures.cpp).

// The idle time N C - sum t and the balance delay (N C - sum t) / (N C) of task times t for the
// decimals typed, each the float nearest its exact value.
struct Idle {
  qz::PyValue idle_time, balance_delay;
};
qz::PyResultOf<Idle> exact_idle(const qz::PyValue& N, const qz::PyValue& C, const qz::PyValue& t);
ComputeResult ie_takt_time(PyValue available_time, PyValue demand, PyValue total_task_time);
ComputeResult ie_line_efficiency(PyValue task_times, PyValue cycle_time, PyValue stations);

// Balancing heuristics (heuristics.cpp).
ComputeResult ie_ranked_positional_weight(PyValue task_times, PyValue precedence, PyValue cycle_time);
ComputeResult ie_largest_candidate_rule(PyValue task_times, PyValue precedence, PyValue cycle_time);

// The run wrappers.
qz::NativeOutcome run_ie_largest_candidate_rule(ComputeResult result, const qz::ArgMap& args);
qz::NativeOutcome run_ie_line_efficiency(ComputeResult result, const qz::ArgMap& args);
qz::NativeOutcome run_ie_ranked_positional_weight(ComputeResult result, const qz::ArgMap& args);
qz::NativeOutcome run_ie_takt_time(ComputeResult result, const qz::ArgMap& args);

}  // namespace ie
