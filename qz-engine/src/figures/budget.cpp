/*
 * Meters the repeated solves behind a figure, by their number and by the work they do, and reads
 * numbers out of their answers. While base_work is unset, solve_within_budget runs a solve without
 * a limit and takes its charge as the base; later solves run under a limit drawn from what is left
 * of the allowance. may_start and solves_left read the same counters, so both follow each charge.
 * The work counters lie outside the budget object, and the limit is set and lifted around each
 * metered solve.
 */
#include "figures/budget.h"

#include <cmath>
#include <limits>
#include <type_traits>

#include "engine/solve.h"
#include "figures/labels.h"
#include "pack/load_model_pack.h"
#include "py/convert.h"
#include "py/work_limit.h"

namespace qz::fig {

namespace {

constexpr uint64_t kMax = std::numeric_limits<uint64_t>::max();

// Tests before adding, because a wrapped sum would make a spent budget look almost unused.
uint64_t sat_add(uint64_t a, uint64_t b) { return a > kMax - b ? kMax : a + b; }

// The negated test also sends NaN to 0, and the bound is 2^64, from which on the cast would be
// undefined.
uint64_t sat_from_double(double x) {
  if (!(x > 0.0)) return 0;
  if (x >= 18446744073709551616.0) return kMax;
  return static_cast<uint64_t>(x);
}

}  // namespace

FigureEnv FigureEnv::standard() {
  FigureEnv env;
  env.solver = [](const ModelPack& m, std::string_view k, const InputList& in, const std::optional<std::string>& t) {
    return solve(m, k, in, t);
  };
  return env;
}

// Keeps pointers to env and model, so both must outlive the budget; key is copied. A budget of 0
// becomes 1, 1000 becomes 400, and none gives 400 with named left false.
FigureBudget FigureBudget::begin(const ModelPack& model, std::string_view key, std::optional<std::string> target,
                                 std::optional<uint64_t> budget, std::optional<double> ms, const FigureEnv& env) {
  FigureBudget b;
  b.env = &env;
  b.ms = ms;
  b.model = &model;
  b.key = std::string(key);
  b.target = std::move(target);
  uint64_t n = budget.value_or(400);
  b.budget = n == 0 ? 1 : n > 400 ? 400 : n;
  b.named = budget.has_value();
  return b;
}

// With ms given and a base of at least 20000, the cap is 400 even if a smaller budget was asked
// for; the work allowance then does the limiting.
uint64_t FigureBudget::count_cap() const {
  if (ms && base_work && *base_work >= 20000) return 400;
  return budget;
}

uint64_t FigureBudget::total_allowance() const {
  uint64_t bw = base_work.value_or(0);
  // An ms of 3 allows 150 times the base work; below 1.125 the factor stays at 400.
  if (ms) return sat_from_double(std::min(450.0 / *ms, 400.0) * static_cast<double>(bw));
  // The budget counts solves alone: solves of one request differ in their work (a sum that takes
  // another path at another value), and an allowance of the user's solve times the budget ran out
  // after a few dozen cheap ones where the window holds thousands.
  return kWindowWork;
}

uint64_t FigureBudget::work_allowance() const { return std::min(total_allowance(), kWindowWork); }

// Whole division: the window must hold the base work kFewestReSolves + 1 times over. An unset base
// never counts as too heavy.
bool FigureBudget::too_heavy_to_re_solve() const {
  return base_work && kWindowWork / *base_work < kFewestReSolves + 1;
}

bool FigureBudget::may_start() const {
  if (solves_started >= count_cap()) return false;
  if (too_heavy_to_re_solve()) return false;
  return !(base_work && work_allowance() <= work_used);
}

namespace {

// Text weighs one value per 8 bytes, rounded up (9 bytes count 2), and any other scalar 1.
// Containers add only their contents: an empty one weighs 0, and member names are not counted.
uint64_t json_values(const json::Value& v) {
  if (v.is_string()) return (v.text().size() + 7) / 8;
  uint64_t n = 0;
  if (v.is_array()) {
    for (const json::Value& item : v.items()) n += json_values(item);
    return n;
  }
  if (v.is_object()) {
    for (const json::Member& m : v.members()) n += json_values(m.value);
    return n;
  }
  return 1;
}

}  // namespace

uint64_t input_work(const InputList& inputs) {
  uint64_t values = 0;
  for (const auto& [name, value] : inputs)
    values += value.is_text() ? (value.as_text().size() + 7) / 8 : value.is_json() ? json_values(value.as_json()) : 1;
  return values > kMax / kWorkPerInputValue ? kMax : values * kWorkPerInputValue;
}

uint64_t output_work(const Answer& answer) {
  uint64_t values = 0;
  for (const ValueRow& v : answer.values)
    if (v.value.is_array() || v.value.is_object()) values += json_values(v.value);
  return values > kMax / kWorkPerOutputValue ? kMax : values * kWorkPerOutputValue;
}

uint64_t solve_charge(uint64_t counted, uint64_t least, const Answer& answer) {
  return sat_add(std::max(counted, least), output_work(answer));
}

// Returns nothing when no solve may start, when the work limit was hit, or when the outcome is not
// kSolved; b.exceeded is true only in the second case.
std::optional<Answer> solve_within_budget(FigureBudget& b, const InputList& inputs) {
  b.exceeded = false;
  if (!b.may_start()) return std::nullopt;
  // A weighed solve counts once its work is known; any other counts whole as it starts.
  const bool weighed = b.weighed && !b.named && b.base_work;
  if (!weighed) b.solves_started += 1;
  uint64_t w0 = work_count;
  Answer answer;
  if (b.base_work) {
    uint64_t total = b.work_allowance();
    uint64_t remaining = total > b.work_used ? total - b.work_used : 0;
    // One solve may use 1.5 times the base or an eighth of the allowance, whichever is more, but
    // never more than remains: base 2000, allowance 80000 and 75000 used give 5000.
    uint64_t per_solve = std::min(std::max(*b.base_work + *b.base_work / 2, total / 8), remaining);
    // The limit is an absolute reading of the running counter, hence the current count is added.
    work_limit = sat_add(work_count, per_solve);
    work_exceeded = false;
    answer = b.env->solver(*b.model, b.key, inputs, b.target);
    work_limit = kNoWorkLimit;
    b.exceeded = work_exceeded;
    work_exceeded = false;
    uint64_t used = solve_charge(work_count - w0, b.least_solve_work, answer);
    b.work_used = sat_add(b.work_used, used);
    b.limited_work = sat_add(b.limited_work, used);
    b.limited_solves += 1;
    if (weighed) {
      // Rounded up and at least one part, so no solve is free; two solves of half kWholeSolveWork
      // count as one. Testing for a whole solve first keeps the product small.
      const uint64_t share = used >= kWholeSolveWork ? kSolveParts : (used * kSolveParts + kWholeSolveWork - 1) / kWholeSolveWork;
      b.parts += std::max<uint64_t>(share, 1);
      b.solves_started += b.parts / kSolveParts;
      b.parts %= kSolveParts;
    }
    if (b.exceeded) return std::nullopt;
  } else {
    answer = b.env->solver(*b.model, b.key, inputs, b.target);
    // The floor of 2000 keeps the base above zero, as too_heavy_to_re_solve and solves_left divide
    // by it.
    b.base_work = std::max<uint64_t>(solve_charge(work_count - w0, b.least_solve_work, answer), 2000);
    b.work_used = *b.base_work;
  }
  if (answer.outcome != outcome::kSolved) return std::nullopt;
  return answer;
}

void give_back_lists(Outputs&& rows) {
  for (AnswerOutput& o : rows) keep_list_memory(std::move(o.value));
}

uint64_t parts_counted(const FigureBudget& b) { return b.solves_started * kSolveParts + b.parts; }

// An estimate from the mean charge of the limited solves, or the base before there are any: 4
// solves that used 8000 with 50000 left give 25, unless the count cap leaves fewer.
uint64_t solves_left(const FigureBudget& b) {
  uint64_t cap = b.count_cap();
  uint64_t r = cap > b.solves_started ? cap - b.solves_started : 0;
  if (b.base_work) {
    uint64_t mean = b.limited_solves > 0 ? std::max<uint64_t>(b.limited_work / b.limited_solves, 1) : *b.base_work;
    uint64_t total = b.work_allowance();
    uint64_t work_left = (total > b.work_used ? total - b.work_used : 0) / mean;
    r = std::min(r, work_left);
    if (b.too_heavy_to_re_solve()) r = 0;
  }
  return r;
}

uint64_t drawing_solves_left(const FigureBudget& b) { return solves_left(b); }

// Order is kept, and a symbol that matches no input gives a plain copy.
InputList inputs_with_text(const InputList& inputs, std::string_view symbol, std::string_view text) {
  InputList out;
  out.reserve(inputs.size());
  for (const auto& [name, value] : inputs) {
    if (name == symbol) out.emplace_back(name, InputValue::of_text(std::string(text)));
    else out.emplace_back(name, value);
  }
  return out;
}

namespace {

// A is a reference type for an lvalue answer, whose values are then copied; for an rvalue they are
// moved out. A procedure gives a row per answer value, a relation at most one, and a symbol
// without a record keeps an empty meaning.
template <class A>
Outputs output_rows(const ModelPack& model, std::string_view key, A&& answer) {
  constexpr bool kTake = !std::is_lvalue_reference_v<A>;
  Outputs rows;
  if (const ProcedureRecord* rec = find_procedure(model.procedures, key)) {
    rows.reserve(answer.values.size());
    for (auto& v : answer.values) {
      std::string meaning;
      for (const ProcedureOutput& o : rec->outputs)
        if (o.symbol == v.name) { meaning = o.meaning; break; }
      if constexpr (kTake) rows.push_back({v.name, v.unit, std::move(meaning), std::move(v.value)});
      else rows.push_back({v.name, v.unit, std::move(meaning), v.value});
    }
    return rows;
  }
  if (!answer.value) return rows;
  std::string symbol = answer.target.value_or("");
  std::string meaning;
  for (const RelationRecord& r : model.relations) {
    if (r.key != key) continue;
    for (const RelationSymbol& s : r.symbols)
      if (s.name == symbol) { meaning = s.desc; break; }
    break;
  }
  rows.push_back({symbol, answer.unit.value_or(""), std::move(meaning), json::Value::number(*answer.value)});
  return rows;
}

}  // namespace

Outputs answer_output_rows(const ModelPack& model, std::string_view key, const Answer& answer) {
  return output_rows(model, key, answer);
}

Outputs answer_output_rows(const ModelPack& model, std::string_view key, Answer&& answer) {
  return output_rows(model, key, std::move(answer));
}

// The first row with the symbol decides, even when it yields nothing: index 2 of a two-item array
// gives no number, and later rows are not tried.
std::optional<double> output_number(const Outputs& outputs, const SeriesRef& series) {
  for (const AnswerOutput& o : outputs) {
    if (o.symbol != series.symbol) continue;
    if (series.is_whole()) return json_finite(o.value);
    if (!o.value.is_array() || o.value.items().size() <= series.index) return std::nullopt;
    return json_finite(o.value.items()[series.index]);
  }
  return std::nullopt;
}

}  // namespace qz::fig
