/*
 * Supplies an independent answer for each solved request, so the float-range test can compare
 * engine outputs with values that never overflowed, vanished or cancelled on the way. The C++ side
 * is one string, a Python program appended to a shared prelude that must provide sys, Fraction,
 * Decimal and D, since the program uses them without importing them. A request's key picks a
 * function from KINDS, which computes from the inputs, and fl turns the results into floats as the
 * last step. The test pairs output lines with requests by position, so each request must print
 * exactly one line, in input order.
 */
#pragma once
// The python3 reference of the float-range intermediates property: each capability's outputs
// from the formulas of its document, in exact fractions where they are rational and in decimals
// of 60 digits (exponents unbounded) where a root, a power or a logarithm enters. It reads one JSON
// request a line ({"key", "inputs"}, with "stations" for the line balances: the count the answer
// gave, which the idle time is reckoned on) and writes one JSON object a line: each output's
// value as a float, "inf" for one past the float range, lists as lists.
#include <string>

#include "decimal_reference.h"

namespace ie::testing {

// Q takes a double's exact binary value, while typed takes its shortest decimal, so 0.1 becomes
// exactly 1/10 in idle times. fl writes the string "inf" because the test recognises an output
// past the range by its being a string. In weibull, 1 - R would lose small values: at power
// 1e-100, R rounds to 1 in 60 digits and the difference is 0, so the series is used below 1e-25.
// Smoothing starts from data[0], so [1e308, -1e308] at alpha 0.5 gives forecasts 1e308, 1e308, 0.
// The request's stations count overrides one in the inputs, as the right side of | wins.
inline const std::string kIntermediatesPython = std::string(kExactFractionPython) + R"PY(
import json

def Q(x):
    return Fraction(x)

def fl(v):
    if isinstance(v, list):
        return [fl(x) for x in v]
    if v is None:
        return None
    if isinstance(v, Decimal):
        if v.is_zero():
            return 0.0
        if v.adjusted() > 308:
            return 'inf'
        if v.adjusted() < -330:
            return 0.0
        return float(v)
    try:
        return float(v)
    except OverflowError:
        return 'inf'

def sqrt(q):
    return D(q).sqrt()

def process_capability(i):
    u, l, m, s = Q(i['usl']), Q(i['lsl']), Q(i['mean']), Q(i['sd'])
    cpu, cpl = (u - m) / (3 * s), (m - l) / (3 * s)
    return {'cpk': min(cpu, cpl), 'cp': (u - l) / (6 * s), 'cpu': cpu, 'cpl': cpl}

def process_performance(i):
    x, u, l = [Q(v) for v in i['data']], Q(i['usl']), Q(i['lsl'])
    n = len(x)
    mean = sum(x) / n
    sd = sqrt(sum((v - mean) ** 2 for v in x) / (n - 1))
    return {'ppk': D(min(u - mean, mean - l)) / (3 * sd), 'pp': D(u - l) / (6 * sd), 'mean': mean, 'sd': sd}

def cpm_taguchi(i):
    u, l, m, s, t = Q(i['usl']), Q(i['lsl']), Q(i['mean']), Q(i['sd']), Q(i['target'])
    tau = sqrt(s * s + (m - t) ** 2)
    return {'cpm': D(u - l) / (6 * tau), 'cp': (u - l) / (6 * s), 'tau': tau}

def pollaczek_khinchine(lam, es, var):
    rho = lam * es
    Lq = lam * lam * (var + es * es) / (2 * (1 - rho))
    Wq = Lq / lam
    return {'utilization': rho, 'Lq': Lq, 'Wq': Wq, 'W': Wq + es, 'L': Lq + rho}

def md1(i):
    return pollaczek_khinchine(Q(i['arrival_rate']), 1 / Q(i['service_rate']), 0)

def mg1(i):
    return pollaczek_khinchine(Q(i['arrival_rate']), Q(i['mean_service_time']), Q(i['sd_service_time']) ** 2)

def mm1k(i):
    lam, mu, K = Q(i['arrival_rate']), Q(i['service_rate']), int(i['capacity'])
    rho = lam / mu
    w = [rho ** n for n in range(K + 1)]
    total = sum(w)
    P = [x / total for x in w]
    L = sum(n * P[n] for n in range(K + 1))
    Lq = sum((n - 1) * P[n] for n in range(1, K + 1))
    lam_eff = lam * (1 - P[K])
    return {'p0': P[0], 'p_block': P[K], 'L': L, 'Lq': Lq, 'effective_arrival_rate': lam_eff,
            'W': L / lam_eff, 'Wq': Lq / lam_eff, 'utilization': 1 - P[0]}

def mmc(i):
    lam, mu, c = Q(i['arrival_rate']), Q(i['service_rate']), int(i['servers'])
    a, rho = lam / mu, lam / mu / c
    # Positive terms only: decimals keep 60 digits of each.
    ad, term, total = D(a), Decimal(1), Decimal(0)
    for k in range(c):
        total += term
        term = term * ad / (k + 1)
    last = term / D(1 - rho)
    p0 = 1 / (total + last)
    C = last * p0
    Lq = C * D(rho) / D(1 - rho)
    Wq = C / D(c * mu - lam)
    return {'utilization': rho, 'p_wait': C, 'Lq': Lq, 'Wq': Wq, 'W': Wq + D(1 / mu), 'L': Lq + D(a), 'p0': p0}

def weibull(i):
    beta, eta, t = Q(i['shape']), Q(i['scale']), Q(i['time'])
    z = D(t / eta)
    power = z ** D(beta)
    R = (-power).exp()
    F = power - power * power / 2 if power < Decimal('1e-25') else 1 - R
    hazard = D(beta / eta) * z ** D(beta - 1)
    b10 = D(eta) * (-Decimal('0.9').ln()) ** D(1 / beta)
    return {'reliability': R, 'unreliability': F, 'hazard_rate': hazard, 'b10_life': b10}

def exponential_smoothing(i):
    alpha = Q(i['alpha'])
    data = [Q(v) for v in i['data']]
    f = data[0]
    out = [f]
    for a in data:
        f = f + alpha * (a - f)
        out.append(f)
    return {'forecast': f, 'forecasts': out}

def tracking_signal(i):
    s, m, signals = 0, 0, []
    for t, (a, f) in enumerate(zip(i['actual'], i['forecast'])):
        e = Q(a) - Q(f)
        s, m = s + e, m + abs(e)
        signals.append(s / m * (t + 1) if m else Fraction(0))
    return {'final_signal': signals[-1], 'signals': signals}

def seasonal_index(i):
    rows = [[Q(v) for v in r] for r in i['data']]
    averages = [sum(col) / len(rows) for col in zip(*rows)]
    overall = sum(averages) / len(averages)
    return {'indices': [a / overall for a in averages], 'season_averages': averages, 'overall_average': overall}

def typed(x):
    # A time as the decimal its shortest text writes, as the line's idle time takes it.
    return Fraction(repr(float(x)))

def idle(i):
    return i['stations'] * typed(i['cycle_time']) - sum(typed(v) for v in i['task_times'])

def followers(i):
    n = len(i['task_times'])
    succ = [[] for _ in range(n)]
    for a, b in i.get('precedence', []):
        succ[a - 1].append(b - 1)
    out = []
    for k in range(n):
        seen, stack = {k}, [k]
        while stack:
            for s in succ[stack.pop()]:
                if s not in seen:
                    seen.add(s)
                    stack.append(s)
        out.append(seen)
    return out

def ranked_positional_weight(i):
    t = [Q(v) for v in i['task_times']]
    return {'positional_weights': [sum(t[j] for j in s) for s in followers(i)], 'idle_time': idle(i)}

def largest_candidate_rule(i):
    return {'idle_time': idle(i)}

def line_efficiency(i):
    t = [Q(v) for v in i['task_times']]
    capacity = i['stations'] * Q(i['cycle_time'])
    return {'efficiency': sum(t) / capacity, 'idle_time': idle(i), 'total_task_time': sum(t)}

KINDS = {
    'ie_process_capability': process_capability, 'ie_process_performance': process_performance,
    'ie_cpm_taguchi': cpm_taguchi, 'ie_md1_queue': md1, 'ie_mg1_queue': mg1, 'ie_mm1k_queue': mm1k,
    'ie_mmc_queue': mmc, 'ie_weibull_reliability': weibull,
    'ie_exponential_smoothing': exponential_smoothing, 'ie_tracking_signal': tracking_signal,
    'ie_seasonal_index': seasonal_index, 'ie_ranked_positional_weight': ranked_positional_weight,
    'ie_largest_candidate_rule': largest_candidate_rule, 'ie_line_efficiency': line_efficiency,
}

for line in sys.stdin:
    request = json.loads(line)
    outputs = KINDS[request['key']](request['inputs'] | {'stations': request.get('stations', 0)})
    print(json.dumps({k: fl(v) for k, v in outputs.items()}))
)PY";

}  // namespace ie::testing
