"""What the model's documents must hold once every capability is written: the declared inputs
of each procedure (the native dispatcher's table: order, type, required flag), the counts of the
whole model document, and the statistics of the capability document's formula trees."""

# Declared inputs of every procedure, in order: "symbol:T" with T one of N (number), I (integer),
# V (vector), M (matrix), C (choice); a trailing "?" marks an optional input (the dispatcher fills
# its default).
SIGNATURES = {
    # inventory
    "ie_abc_classification": "annual_values:V a_share:N? b_share:N?",
    "ie_eoq": "demand:N order_cost:N holding_cost:N",
    "ie_eoq_backorders": "demand:N order_cost:N holding_cost:N backorder_cost:N",
    "ie_eoq_quantity_discount": "demand:N order_cost:N holding_rate:N break_quantities:V unit_prices:V",
    "ie_epq": "demand:N production_rate:N order_cost:N holding_cost:N",
    "ie_inventory_total_cost": "demand:N order_cost:N holding_cost:N order_quantity:N unit_cost:N?",
    "ie_inventory_turnover": "cost_of_goods_sold:N average_inventory:N days_per_year:N?",
    "ie_kanban_count": "demand_rate:N lead_time:N container_size:N safety_factor:N?",
    "ie_newsvendor_discrete": "price:N cost:N demands:V probabilities:V salvage:N?",
    "ie_newsvendor_normal": "price:N cost:N mean_demand:N sd_demand:N salvage:N?",
    "ie_newsvendor_poisson": "price:N cost:N mean_demand:N salvage:N?",
    "ie_newsvendor_uniform": "price:N cost:N low:N high:N salvage:N?",
    "ie_order_up_to_level": "mean_demand:N sd_demand:N review_period:N lead_time:N service_level:N inventory_position:N?",
    "ie_reorder_point": "demand_rate:N lead_time:N safety_stock:N?",
    "ie_rq_fill_rate": "mean_ltd:N sd_ltd:N order_quantity:N fill_rate:N",
    "ie_safety_stock": "mean_demand:N sd_demand:N lead_time:N service_level:N",
    "ie_safety_stock_variable_lead_time": "mean_demand:N sd_demand:N mean_lead_time:N sd_lead_time:N service_level:N",
    "ie_service_level_from_reorder_point": "mean_ltd:N sd_ltd:N reorder_point:N order_quantity:N?",
    # quality
    "ie_acceptance_sampling": "sample_size:I acceptance_number:I fraction_defective:N lot_size:I",
    "ie_arl_shewhart": "shift:N subgroup_size:I? limit_sigma:N?",
    "ie_c_chart_limits": "c_bar:N",
    "ie_cpm_taguchi": "usl:N lsl:N mean:N sd:N target:N",
    "ie_dpmo_sigma_level": "defects:N units:N opportunities:N",
    "ie_ewma_limits": "target:N sigma:N smoothing:N limit_sigma:N sample_number:I",
    "ie_fraction_nonconforming": "mean:N sd:N lsl:N? usl:N?",
    "ie_np_chart_limits": "p_bar:N sample_size:I",
    "ie_p_chart_from_samples": "defectives:V sample_size:I",
    "ie_p_chart_limits": "p_bar:N sample_size:I",
    "ie_process_capability": "usl:N lsl:N mean:N sd:N",
    "ie_process_performance": "data:V usl:N lsl:N",
    "ie_rolled_throughput_yield": "yields:V",
    "ie_sigma_from_range": "mean_range:N subgroup_size:I",
    "ie_tabular_cusum": "data:V target:N k:N h:N",
    "ie_u_chart_limits": "u_bar:N units:N",
    "ie_xbar_r_limits": "grand_mean:N mean_range:N subgroup_size:I",
    "ie_xbar_s_limits": "grand_mean:N mean_sd:N subgroup_size:I",
    # reliability and queueing
    "ie_availability": "mtbf:N mttr:N hours_per_year:N?",
    "ie_erlang_c_staffing": "arrival_rate:N service_rate:N target_time:N target_level:N",
    "ie_exponential_reliability": "failure_rate:N time:N",
    "ie_k_out_of_n_reliability": "component_reliability:N k:I n:I",
    "ie_littles_law": "arrival_rate:N? number_in_system:N? time_in_system:N?",
    "ie_md1_queue": "arrival_rate:N service_rate:N",
    "ie_mg1_queue": "arrival_rate:N mean_service_time:N sd_service_time:N",
    "ie_mm1_queue": "arrival_rate:N service_rate:N",
    "ie_mm1k_queue": "arrival_rate:N service_rate:N capacity:I",
    "ie_mmc_queue": "arrival_rate:N service_rate:N servers:I",
    "ie_mtbf_confidence": "total_time:N failures:I confidence:N test:C?",
    "ie_parallel_mttf": "failure_rate:N n:I",
    "ie_parallel_reliability": "reliabilities:V",
    "ie_queue_server_cost": "arrival_rate:N service_rate:N server_cost_rate:N waiting_cost_rate:N max_servers:I?",
    "ie_redundancy_needed": "target_reliability:N component_reliability:N",
    "ie_series_parallel_reliability": "stage_reliabilities:M",
    "ie_series_reliability": "reliabilities:V",
    "ie_standby_redundancy": "failure_rate:N time:N units:I?",
    "ie_system_failure_rate": "failure_rates:V time:N?",
    "ie_weibull_median_rank_regression": "failure_times:V",
    "ie_weibull_reliability": "shape:N scale:N time:N location:N?",
    # scheduling, line balancing and work measurement
    "ie_dispatching_rule": "processing_times:V due_dates:V rule:C",
    "ie_edd_sequence": "processing_times:V due_dates:V",
    "ie_flow_shop_makespan": "times:M",
    "ie_johnson_three_machine": "machine1_times:V machine2_times:V machine3_times:V",
    "ie_johnson_two_machine": "machine1_times:V machine2_times:V",
    "ie_largest_candidate_rule": "task_times:V precedence:M cycle_time:N",
    "ie_line_efficiency": "task_times:V cycle_time:N stations:I",
    "ie_moore_hodgson": "processing_times:V due_dates:V",
    "ie_oee": "planned_time:N downtime:N ideal_cycle_time:N total_count:N good_count:N",
    "ie_ranked_positional_weight": "task_times:V precedence:M cycle_time:N",
    "ie_spt_sequence": "processing_times:V due_dates:V?",
    "ie_standard_time": "observed_times:V rating:N allowance:N basis:C",
    "ie_takt_time": "available_time:N demand:N total_task_time:N?",
    "ie_time_study_sample_size": "mean:N sd:N accuracy:N confidence:N",
    "ie_work_sampling_sample_size": "proportion:N accuracy:N confidence:N",
    # forecasting, learning, location and break-even
    "ie_break_even": "fixed_cost:N price:N variable_cost:N target_profit:N?",
    "ie_capacity_utilization": "design_capacity:N effective_capacity:N actual_output:N",
    "ie_center_of_gravity": "x:V y:V weights:V",
    "ie_exponential_smoothing": "data:V alpha:N initial_forecast:N?",
    "ie_factor_rating": "weights:V scores:M",
    "ie_forecast_errors": "actual:V forecast:V",
    "ie_holt_trend": "data:V alpha:N beta:N initial_level:N initial_trend:N horizon:I?",
    "ie_learning_curve_cumulative_average": "first_unit_time:N learning_rate:N units:I",
    "ie_learning_curve_fit": "units:V times:V",
    "ie_learning_curve_total": "first_unit_time:N learning_rate:N units:I",
    "ie_learning_curve_unit": "first_unit_time:N learning_rate:N unit:I",
    "ie_learning_rate_from_two_units": "unit1:N time1:N unit2:N time2:N",
    "ie_linear_trend_forecast": "data:V horizon:I?",
    "ie_location_cost_volume": "fixed_costs:V variable_costs:V volume:N",
    "ie_moving_average_forecast": "data:V periods:I",
    "ie_multiproduct_break_even": "fixed_cost:N prices:V variable_costs:V sales_mix:V",
    "ie_rectilinear_location": "x:V y:V weights:V",
    "ie_regression_forecast": "x:V y:V x_new:N?",
    "ie_seasonal_index": "data:M next_year_total:N?",
    "ie_tracking_signal": "actual:V forecast:V limit:N?",
    "ie_weber_location": "x:V y:V weights:V",
    "ie_weighted_moving_average": "data:V weights:V",
}

TYPE_CODES = {"N": "number", "I": "integer", "V": "vector", "M": "matrix", "C": "choice"}

# The allowed texts of the three choice inputs.
CHOICES = {
    ("ie_dispatching_rule", "rule"): ["fcfs", "spt", "lpt", "edd", "cr"],
    ("ie_mtbf_confidence", "test"): ["time", "failure"],
    ("ie_standard_time", "basis"): ["job", "shift"],
}


# Documented questions that the model gives word for word although two of their inputs share one
# written number: (key, question number) -> those inputs. A number written twice states nothing, so
# the reader keeps these inputs fixed at the documented value and no check can vary them; every
# other rule of a readable question still holds for the question.
SHARED_VALUES = {
    ("ie_ewma_limits", 1): frozenset({"sigma", "sample_number"}),
}

# Documented questions that the model gives word for word although a number of the capability's
# name is written again as an input's value (the 1 of "M/G/1" and a standard deviation of 1):
# (key, question number) -> (that number, the input it documents). The repeated number states
# nothing, so the reader keeps the input fixed at the documented value and no check varies it.
NAME_NUMBERS = {
    ("ie_mg1_queue", 1): (1.0, "sd_service_time"),
}

# Checks that the model gives word for word although they change a value to a number that the
# question states elsewhere, to show a boundary case: arrival rate equal to the service rate (an
# M/M/1 or M/D/1 queue refused as unstable, an M/M/1/K queue with all states equally likely) or
# k equal to n (every component must work). The reader still learns from each, since the check
# differs from its question in the one token that states the changed input.
# (key, question number) -> the numbers of those checks.
CHECKS_TO_A_STATED_VALUE = {
    ("ie_k_out_of_n_reliability", 1): frozenset({2}),
    ("ie_md1_queue", 1): frozenset({1}),
    ("ie_mm1_queue", 1): frozenset({1}),
    ("ie_mm1k_queue", 1): frozenset({1}),
}

# Documented questions whose list checks the model gives word for word although the changed item
# then equals another number of the question: each job time raised by 1, a precedence row changed
# to name a neighbouring task, an observed time raised to its neighbour's value. (key, question
# number). The reader reads a list through its whole text, so the check still confirms the list's
# input; a changed number outside a list keeps the rule.
GIVEN_LIST_CHECKS = frozenset({
    ("ie_flow_shop_makespan", 1), ("ie_flow_shop_makespan", 2),
    ("ie_johnson_three_machine", 1), ("ie_johnson_three_machine", 2),
    ("ie_johnson_two_machine", 1), ("ie_johnson_two_machine", 2),
    ("ie_largest_candidate_rule", 1), ("ie_largest_candidate_rule", 2),
    ("ie_line_efficiency", 1),
    ("ie_moore_hodgson", 1), ("ie_moore_hodgson", 2),
    ("ie_ranked_positional_weight", 1), ("ie_ranked_positional_weight", 2),
    ("ie_spt_sequence", 1), ("ie_spt_sequence", 2),
    ("ie_standard_time", 2),
})


def signature(key):
    """[(symbol, type, required)] of a procedure, or None for an unknown key."""
    text = SIGNATURES.get(key)
    if text is None:
        return None
    out = []
    for item in text.split():
        symbol, code = item.split(":")
        out.append((symbol, TYPE_CODES[code.rstrip("?")], not code.endswith("?")))
    return out


# Counts of the finished model document.
MODEL_TOTALS = {
    "procedures": 94,
    "inputs": 291,
    "required inputs": 257,
    "inputs of type number": 197,
    "inputs of type vector": 59,
    "inputs of type integer": 26,
    "inputs of type matrix": 6,
    "inputs of type choice": 3,
    "outputs": 405,
    "assumptions": 251,
    "keywords": 396,
    "topics": 42,
    "questions": 456,
    "SOLVED questions": 188,
    "NEEDS_INPUT questions": 80,
    "UNRECOGNIZED_FORMAT questions": 94,
    "INVALID_INPUT questions": 94,
    "checks": 889,
    "solved questions without checks": 2,
}

# Ranges per procedure, which hold at any stage.
PER_PROCEDURE = {
    "inputs": (1, 6),
    "outputs": (2, 10),
    "assumptions": (1, 4),
    "keywords": (2, 8),
    "everyday terms": (4, 48),
    "questions": (4, 5),
    "checks of a solved question": (0, 12),
}

# The model-level data, complete from the start.
MODEL_LEVEL = {
    "kinds": 51,
    "labels": 317,
    "label kinds": 45,
    "label roles": 72,
    "plain labels": 92,
    "context rows": 442,
    "context phrases": 393,
    "context tags": 57,
    "implied values": 20,
    "kind tags": 6,
    "refine phrases": 46,
    "role default tags": 16,
    "sign phrases": 7,
    "unsupported phrases": 0,
}

# Index topics and their sizes once every capability is written.
INDEX_TOPICS = {
    "Break-even analysis": 2,
    "Facility location": 5,
    "Forecasting": 9,
    "Inventory": 18,
    "Learning curves": 5,
    "Line balancing": 4,
    "Queueing": 8,
    "Reliability": 13,
    "Scheduling": 7,
    "Statistical process control": 18,
    "Work measurement": 5,
}

# What the capability document's formula trees hold, as a whole.
TREE_TOTALS = {
    "capabilities with cond_math": 71,
    "cond_math entries": 194,
    "cond_math trees": 126,
    "cond_math nulls": 68,
    "capabilities without cond_math": 23,
    "conditions shown as text only": 57,
    "fractions without a bar": 2,
    "big operators without limits": 31,
    "big operators with a lower limit only": 16,
    "big operators with both limits": 11,
    "bar accents": 47,
    "hat accents": 3,
}

# What every tree holds, at any stage.
TREE_RULES = {
    "space widths": {1.0, 0.25, 0.17},
    "big operators": {"∑", "∏", "min", "max"},
    "fences": {("(", ")"), ("[", "]"), ("⌈", "⌉"), ("|", "|")},
    "accents": {"bar", "hat"},
    "absent tags": {"k", "m"},
    "max depth": 10,
}
