// The procedure path of solve: arguments read, conditions checked, then the procedure run by the
// model's native hook or evaluated from its output expressions, and its result accepted or refused.
#include "engine/solve_procedure.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "engine/finish.h"
#include "engine/procedure_args.h"

namespace qz {

namespace {

// Runs a capability that is given as a procedure. The inputs are first read into SI entries and an
// argument map; the conditions are then tested on the entries' values, and the work goes to the
// pack's native hook or to the output expressions. Both paths end in finish_answer, which receives
// the rows, one residual and the SI entries. A failure on the way returns early as an Answer: a
// refusal when the inputs are the reason, an internal error when the record or the hook cannot
// deliver.
constexpr double kImaginaryTolerance = 1e-12;
// Compared with a base-ten logarithm. The smallest normal double is about 2.2e-308, whose
// logarithm is about -307.65, so a subnormal result falls below this limit.
constexpr double kUnderflowDecades = -307;

SymbolValues symbol_values(const std::vector<SiEntry>& si) {
  SymbolValues values;
  for (const SiEntry& e : si) values.emplace(e.name, e.value);
  return values;
}

// The real value of a complex result, NaN when its imaginary part is more than rounding.
double real_part(const Result<Complex, std::string>& r) {
  if (r.is_err()) return std::nan("");
  Complex z = r.value();
  // The tolerance is relative above magnitude 1 and absolute below it: a real part of 1000 admits
  // an imaginary part up to 1e-9, a real part of 0.001 one up to 1e-12.
  if (std::fabs(z.im) <= kImaginaryTolerance * std::max(std::fabs(z.re), 1.0)) return z.re;
  return std::nan("");
}

bool condition_holds(std::string_view op, double v) {
  // A difference that could not be evaluated arrives here as NaN, so its condition counts as not
  // met and the procedure is refused.
  if (std::isnan(v)) return false;
  if (op == ">") return v > 0;
  if (op == "<") return v < 0;
  if (op == ">=") return v >= 0;
  if (op == "<=") return v <= 0;
  // Uses the tolerance instead of an exact test, so a difference of 1e-13 left by rounding still
  // counts as equal.
  if (op == "!=") return std::fabs(v) > kImaginaryTolerance;
  return false;
}

bool zero_or_subnormal(double x) {
  uint64_t bits;
  std::memcpy(&bits, &x, sizeof bits);
  // The eleven exponent bits sit above the 52 fraction bits and are all zero just for zeros and
  // subnormals. The mask drops the sign bit, so -0.0 matches too.
  return ((bits >> 52) & 0x7FF) == 0;
}

}  // namespace

Answer solve_procedure(const ModelPack& pack, const ProcedureRecord& rec, const InputList& inputs) {
  Result<ProcedureArgs, Answer> read = read_procedure_args(pack, rec, inputs);
  if (read.is_err()) return std::move(read).error();
  ProcedureArgs& a = read.value();

  // A native procedure without conditions skips the symbol map, which only the conditions and the
  // expression path read.
  if (!rec.conditions.empty() || !rec.native) {
    const SymbolValues recorded = symbol_values(a.si);
    for (const ProcedureCondition& cond : rec.conditions) {
      if (!condition_holds(cond.op, real_part(eval_complex(cond.diff, recorded)))) {
        return answer_refused(rec, a.si,
                              "the condition " + cond.text + " does not hold for these inputs");
      }
    }
    if (!rec.native) return solve_by_expressions(pack, rec, recorded, std::move(a.si));
  }
  return solve_native(pack, rec, a.args, std::move(a.si));
}

Answer solve_native(const ModelPack& pack, const ProcedureRecord& rec, const ArgMap& args,
                    std::vector<SiEntry> si) {
  if (!pack.native_hook) return answer_internal_error();
  NativeOutcome out = pack.native_hook(rec.key, args);
  switch (out.kind) {
    case NativeOutcome::Kind::Refused: return answer_refused(rec, si, out.message);
    case NativeOutcome::Kind::NotHandled: return answer_internal_error();
    case NativeOutcome::Kind::Solved: break;
  }
  // Units are filled in place, so this has to come before the rows are moved into finish_answer.
  fill_output_units(pack, rec, out.outputs);
  return finish_answer(pack, rec, std::move(out.outputs), out.residual, std::move(si));
}

Answer solve_by_expressions(const ModelPack& pack, const ProcedureRecord& rec,
                            const SymbolValues& recorded, std::vector<SiEntry> si) {
  std::vector<ValueRow> rows;
  SymbolValues with_outputs = recorded;
  for (const ProcedureOutput& out : rec.outputs) {
    if (!out.expr) return answer_internal_error();
    // Evaluated over the recorded inputs alone, so one output's expression cannot refer to another
    // output. The equations below see both.
    Result<Complex, std::string> r = eval_complex(*out.expr, recorded);
    if (r.is_err() || !std::isfinite(r.value().re) || !std::isfinite(r.value().im)) {
      return answer_internal_error();
    }
    Complex z = r.value();
    if (std::fabs(z.im) > kImaginaryTolerance * std::max(std::fabs(z.re), 1.0)) {
      return answer_refused(rec, si, out.symbol + " has no real value for these inputs");
    }
    // Tells an underflow from a true zero. For exp(-1000) the value is 0 but the logarithm is
    // -434.29, so the refusal says about 1e-435. A symbol that is exactly 0 has no logarithm and
    // passes as an ordinary zero.
    if (zero_or_subnormal(z.re)) {
      std::optional<double> decades = node_log_evaluable(*out.expr, recorded);
      if (decades && std::isfinite(*decades) && *decades < kUnderflowDecades) {
        // Written without its final full stop, which answer_refused adds like for every refusal.
        return answer_refused(
            rec, si,
            "with these inputs, " + out.symbol + " comes out at about 1e" +
                std::to_string(static_cast<long long>(std::floor(*decades))) +
                ", smaller than the smallest number this program can represent (about 1e-308): "
                "it is effectively zero");
      }
    }
    double value = z.re + 0.0;  // a negative zero becomes a positive one
    with_outputs[out.symbol] = value;
    rows.push_back(ValueRow{out.symbol, json::Value::number_text(json_float_text(value)),
                            std::string(kind_unit_text(pack, out.kind))});
  }
  double measure = 0.0;
  for (const ProcedureEquation& eq : rec.equations) {
    Result<Complex, std::string> l = eval_complex(eq.lhs, with_outputs);
    Result<Complex, std::string> r = eval_complex(eq.rhs, with_outputs);
    // A side that cannot be evaluated leaves the measure infinite, so the equation cannot pass as
    // satisfied.
    double m = std::numeric_limits<double>::infinity();
    if (l.is_ok() && r.is_ok()) {
      double ml = std::hypot(l.value().re, l.value().im);
      double mr = std::hypot(r.value().re, r.value().im);
      double diff = std::hypot(l.value().re - r.value().re, l.value().im - r.value().im);
      // Sides of 1000 and 1001 measure 1/2001, about 0.0005. When the sizes add up to less than 1
      // the plain difference is used, so tiny sides do not inflate the measure.
      m = diff / std::max(1.0, ml + mr);
    }
    if (!std::isnan(m)) measure = std::max(measure, m);
  }
  return finish_answer(pack, rec, std::move(rows), measure, std::move(si));
}


}  // namespace qz
