#pragma once
// The 7 native procedures of scheduling: single-machine sequencing (SPT, EDD, the dispatching
// rules and Moore-Hodgson) and flow shops (Johnson's two- and three-machine rules, the
// permutation makespan), with the cores they share: the check of a job list and the measures of a
// job sequence, and Johnson's ordering rule with the two- and three-machine makespans. Each
// procedure is a compute function named after its capability key, taking one runtime value per
// declared input in declaration order, and its run wrapper `run_<key>` (the generic run_checked
// with the key's recomputation).
//
// Jobs are positions in the input lists: the cores work with 0-based int indices, the outputs
// number jobs from 1.
#include "pack/native.h"
#include "procedures/common/procedure.h"

namespace ie {

// Job sequencing core (job_sequencing.cpp).

// The tuple (processing times, due dates): new lists of floats, 1 to max_jobs of each, the times
// positive and the due dates not negative; due dates None stay None.
PyResult check_jobs(const PyValue& processing_times, const PyValue& due_dates, int64_t max_jobs);
// The measures of a job order (every index once) on one machine, as an unfinished dict: the
// sequence, flow times, makespan, jobs in the system and utilisation, and with due dates the
// tardiness and lateness measures.
PyResult sequence_metrics(const PyValue& order, const PyValue& p, const PyValue& d);
// The names of the dispatching rules, one list per thread, only ever read.
const PyValue& dispatch_rules();
// The critical ratios [d[j] / p[j] for each job j], the keys of the critical-ratio rule.
PyResult critical_ratios(const PyValue& d, const PyValue& p);

// Johnson's rule and flow-shop makespans (johnson.cpp).

// Johnson's order of two (real or pseudo) machines: the jobs with a[j] <= b[j] by a ascending,
// then the others by b descending, ties to the lower index.
PyResult johnson_order(const PyValue& a, const PyValue& b);
// The time the last job of the order leaves machine 2 (of 2) and machine 3 (of 3).
PyResult makespan2(const PyValue& order, const PyValue& a, const PyValue& b);
PyResult makespan3(const PyValue& order, const PyValue& a, const PyValue& b, const PyValue& c);

// Single-machine sequencing (single_machine.cpp).
ComputeResult ie_spt_sequence(PyValue processing_times, PyValue due_dates);
ComputeResult ie_moore_hodgson(PyValue processing_times, PyValue due_dates);

// Due-date sequencing (due_date_sequencing.cpp).
ComputeResult ie_edd_sequence(PyValue processing_times, PyValue due_dates);
ComputeResult ie_dispatching_rule(PyValue processing_times, PyValue due_dates, PyValue rule);

// Flow shops (flow_shop.cpp).
ComputeResult ie_johnson_two_machine(PyValue machine1_times, PyValue machine2_times);
ComputeResult ie_johnson_three_machine(PyValue machine1_times, PyValue machine2_times,
                                       PyValue machine3_times);
ComputeResult ie_flow_shop_makespan(PyValue times);

// The run wrappers.
qz::NativeOutcome run_ie_dispatching_rule(ComputeResult result, const qz::ArgMap& args);
qz::NativeOutcome run_ie_edd_sequence(ComputeResult result, const qz::ArgMap& args);
qz::NativeOutcome run_ie_flow_shop_makespan(ComputeResult result, const qz::ArgMap& args);
qz::NativeOutcome run_ie_johnson_three_machine(ComputeResult result, const qz::ArgMap& args);
qz::NativeOutcome run_ie_johnson_two_machine(ComputeResult result, const qz::ArgMap& args);
qz::NativeOutcome run_ie_moore_hodgson(ComputeResult result, const qz::ArgMap& args);
qz::NativeOutcome run_ie_spt_sequence(ComputeResult result, const qz::ArgMap& args);

}  // namespace ie
