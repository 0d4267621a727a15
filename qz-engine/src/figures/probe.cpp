// Probing the sweep candidates: a few re-solves per candidate tell whether, and how strongly, the
// answer reacts to it; the candidates are then ranked by that score.
#include <algorithm>
#include <cmath>

#include "figures/candidates.h"
#include "figures/labels.h"

namespace qz::fig {

namespace {

struct ProbeSet {
  uint32_t kind = 0;  // 0 plain, 1 steps
  double weight = 0.0;
  std::vector<double> values;
  int cls = 0;  // 0 ratio steps, 1 wide, 2 decades, 3 integer steps
};

std::vector<ProbeSet> probe_sets(const SweepCandidate& c) {
  double v = c.base;
  std::vector<ProbeSet> sets;
  if (c.integer) {
    double h = std::max(1.0, std::round(0.4 * std::fabs(v)));
    for (double d : {h, 1.0, 2.0, 3.0, 4.0, 6.0}) sets.push_back({0, 0.0, {v - d, v + d}, 0});
    if (std::fabs(v) >= 10 && c.kind == 0 && !c.in_text()) {
      ProbeSet s{0, 0.0, {}, 3};
      for (int k = 1; k <= 40; ++k) {
        s.values.push_back(v - k);
        s.values.push_back(v + k);
      }
      sets.push_back(std::move(s));
    }
    return sets;
  }
  if (v != 0) {
    sets.push_back({0, 0.0, {0.6 * v, 1.4 * v}, 0});
    sets.push_back({0, 0.0, {0.9 * v, 1.1 * v}, 0});
    sets.push_back({0, 0.0, {0.99 * v, 1.01 * v}, 0});
  } else {
    sets.push_back({0, 0.0, {-0.5, 0.5}, 0});
    sets.push_back({0, 0.0, {-0.05, 0.05}, 0});
  }
  if (std::fabs(v) <= 50 && 2 * v == std::trunc(2 * v) && c.kind == 0 && !c.in_text()) {
    sets.push_back({1, 0.5, {v - 0.5, v + 0.5}, 0});
    sets.push_back({1, 1.0, {v - 1, v + 1}, 0});
  }
  double w = v == 0 ? 3.0 : 2 * std::fabs(v);
  sets.push_back({0, 0.0, {v - w, v + w}, 1});
  if (v > 0 && !c.in_text() && !c.matrix) sets.push_back({0, 0.0, {v / 10, 10 * v, v / 3, 3 * v}, 2});
  return sets;
}

// The probe range of an integer candidate.
std::pair<double, double> probe_range(const SweepCandidate& c) {
  double v = c.base, lo, hi;
  if (v >= 10) {
    lo = v - 20;
    hi = v + 20;
  } else {
    double h = std::max(std::ceil(0.75 * std::fabs(v)), 4.0);
    lo = v - h;
    hi = v + h;
    if (v >= 0 && !(v - h > 0)) lo = 0;
  }
  if (c.lower) lo = std::max(lo, *c.lower);
  if (c.upper) hi = std::min(hi, *c.upper);
  if (!(lo < hi)) hi = lo + 4;
  return {lo, hi};
}

// Whether a number the user wrote whole is a count that takes whole values only (defectives in
// each sample, say): the answer there exists, and half a unit to either side of it does not (a
// limit of the answer's own, such as a price the cost must stay below, ends it on one side only).
// A sweep of such a number at fractions finds no answer between its whole values.
bool whole_count_base(const FigureContext& ctx, FigureBudget& budget, const SweepCandidate& c) {
  const double v = c.base;
  if (!std::isfinite(v) || v != std::floor(v) || std::fabs(v) > 1e15) return false;
  size_t refused = 0;
  for (double half : {v - 0.5, v + 0.5}) {
    if ((c.lower && half < *c.lower) || (c.upper && half > *c.upper)) continue;
    if (!budget.may_start() || solve_within_budget(budget, inputs_with_value(ctx.user_inputs, c, half)) ||
        budget.exceeded)
      return false;
    ++refused;
  }
  return refused > 0;
}

struct ProbeOutcome {
  double effect = 0.0;
  std::vector<double> changes;       // per probe output
  std::vector<bool> label_changed;   // per label output
};

// Probes one candidate; the scored candidate, or nothing when no set shows an effect.
std::optional<std::pair<SweepCandidate, double>> probe(const FigureContext& ctx, FigureBudget& budget,
                                                       SweepCandidate c) {
  // Probe outputs and their base numbers.
  std::vector<SeriesRef> outs;
  bool first_entry = !ctx.series.empty() && !ctx.series[0].is_whole();
  if (first_entry) {
    outs = ctx.series;
  } else {
    for (const AnswerOutput& o : ctx.outputs) {
      if (outs.size() >= 12) break;
      if (json_finite(o.value)) outs.push_back(SeriesRef::whole(o.symbol));
    }
  }
  std::vector<std::optional<double>> base_nums;
  for (const SeriesRef& s : outs) base_nums.push_back(output_number(ctx.outputs, s));
  // Label outputs and their base labels.
  std::vector<std::string> label_outs;
  if (ctx.label_output) label_outs.push_back(*ctx.label_output);
  for (const AnswerOutput& o : ctx.outputs) {
    if (label_outs.size() >= 4) break;
    if (!json_scalar_label(o.value) || o.symbol.ends_with("_exact")) continue;
    if (std::find(label_outs.begin(), label_outs.end(), o.symbol) != label_outs.end()) continue;
    label_outs.push_back(o.symbol);
  }
  auto label_in = [](const Outputs& outputs, const std::string& sym) -> std::optional<std::string> {
    for (const AnswerOutput& o : outputs)
      if (o.symbol == sym) return json_scalar_label(o.value);
    return std::nullopt;
  };
  std::vector<std::optional<std::string>> base_labels;
  for (const std::string& s : label_outs) base_labels.push_back(label_in(ctx.outputs, s));

  std::pair<double, double> range = c.integer ? probe_range(c) : std::pair{0.0, 0.0};
  size_t tried = 0;
  bool fraction_answered = false;
  for (const ProbeSet& set : probe_sets(c)) {
    if (solves_left(budget) < 3 || (set.cls != 3 && tried >= 14)) return std::nullopt;
    ProbeOutcome po;
    po.changes.assign(outs.size(), 0.0);
    po.label_changed.assign(label_outs.size(), false);
    size_t answered = 0;
    for (double x : set.values) {
      if (set.cls == 3) {
        if (answered >= 8) break;
        if (solves_left(budget) <= 2) break;
        if ((c.lower && x < *c.lower) || (c.upper && x > *c.upper)) continue;
      } else if (c.integer && (x < range.first || x > range.second || x == c.base)) {
        continue;
      }
      ++tried;
      std::optional<Answer> a = solve_within_budget(budget, inputs_with_value(ctx.user_inputs, c, x));
      if (!a) continue;
      ++answered;
      fraction_answered |= x != std::floor(x);
      Outputs rows = answer_output_rows(*budget.model, budget.key, std::move(*a));
      for (size_t k = 0; k < outs.size(); ++k) {
        std::optional<double> p = output_number(rows, outs[k]);
        if (!p || !base_nums[k]) continue;
        double b = *base_nums[k];
        po.changes[k] = std::max(po.changes[k], std::fabs(*p - b) / (std::fabs(*p) + std::fabs(b) + 1e-300));
      }
      for (size_t k = 0; k < label_outs.size(); ++k)
        if (label_in(rows, label_outs[k]) != base_labels[k]) po.label_changed[k] = true;
      give_back_lists(std::move(rows));
    }
    double change = 0.0;
    for (double d : po.changes) change = std::max(change, d);
    bool any_label = std::find(po.label_changed.begin(), po.label_changed.end(), true) != po.label_changed.end();
    double effect = change + (any_label ? 1.0 : 0.0);
    if (!(effect > 1e-9)) continue;
    c.wide = set.cls == 1;
    c.decades = set.cls == 2;
    c.integer_steps = set.cls == 3;
    c.step_kind = set.kind;
    c.step_weight = set.weight;
    if (!c.integer && !fraction_answered && whole_count_base(ctx, budget, c)) c.integer = true;
    // The candidate's series.
    c.series.clear();
    std::optional<size_t> first_at;
    if (!ctx.series.empty())
      for (size_t k = 0; k < outs.size(); ++k)
        if (outs[k] == ctx.series[0]) { first_at = k; break; }
    if (first_entry || (first_at && po.changes[*first_at] > 1e-9)) {
      c.series = ctx.series;
    } else {
      std::optional<size_t> best;
      for (size_t k = 0; k < outs.size(); ++k)
        if (po.changes[k] > 1e-9 && (!best || po.changes[k] >= po.changes[*best])) best = k;
      if (best) c.series = {outs[*best]};
    }
    c.label_output = ctx.label_output;
    for (size_t k = 0; k < label_outs.size(); ++k)
      if (po.label_changed[k]) { c.label_output = label_outs[k]; break; }
    return std::pair{std::move(c), effect};
  }
  return std::nullopt;
}

}  // namespace

std::vector<SweepCandidate> rank_sweep_candidates(const FigureContext& ctx, FigureBudget& budget) {
  std::vector<SweepCandidate> cands = sweep_candidates(ctx.user_inputs, ctx.inputs);
  uint64_t r = solves_left(budget);
  size_t keep = std::max<uint64_t>(1, r / 10);
  if (cands.size() > keep) cands.resize(keep);
  if (cands.empty()) return cands;
  if (r <= 9) {
    cands.resize(1);
    SweepCandidate& c = cands[0];
    c.series = ctx.series;
    c.label_output = ctx.label_output;
    double v = c.base;
    if (c.integer && c.kind == 0 && !c.in_text() && v >= 16 && r <= 2) {
      std::vector<double> samples;
      double floor_value = c.lower.value_or(0.0);
      for (double f : {0.5, 0.25, 0.75, 0.125, 0.375, 0.0625, 0.875, 0.03125}) {
        double s = std::round(f * v);
        if (s >= floor_value && s < v && std::find(samples.begin(), samples.end(), s) == samples.end())
          samples.push_back(s);
      }
      c.sample_values = samples;
      c.decades = true;
    } else if (!c.integer && v != 0 && r <= 5) {
      c.sample_values = std::vector<double>{0.7 * v, 1.3 * v};
    }
    return cands;
  }
  std::vector<std::pair<SweepCandidate, double>> scored;
  for (SweepCandidate& c : cands) {
    // Half the solves are kept for drawing, so that a larger budget draws no sparser a sweep than
    // a small one, which probes nothing.
    if (solves_left(budget) < 3 || (!scored.empty() && 2 * solves_left(budget) < r)) break;
    if (auto s = probe(ctx, budget, std::move(c))) scored.push_back(std::move(*s));
  }
  std::stable_sort(scored.begin(), scored.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
  std::vector<SweepCandidate> out;
  for (auto& s : scored) out.push_back(std::move(s.first));
  return out;
}

}  // namespace qz::fig
