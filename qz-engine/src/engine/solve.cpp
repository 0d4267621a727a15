// solve and its procedure path: read and coerce every given input, check that the required ones
// are there, that whole-number inputs are whole and that the conditions hold, then run the
// procedure (the model's native hook, or the output expressions) and accept or refuse its result.
#include "engine/solve.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "coerce/coerce.h"
#include "coerce/literal.h"
#include "engine/finish.h"
#include "engine/read_input.h"
#include "engine/solve_formula.h"
#include "expr/eval_complex.h"

namespace qz {

namespace {

constexpr double kImaginaryTolerance = 1e-12;
constexpr double kUnderflowDecades = -307;

const ProcedureInput* declared_input(const ProcedureRecord& rec, std::string_view name) {
  for (const ProcedureInput& in : rec.inputs)
    if (in.symbol == name) return &in;
  return nullptr;
}

SiEntry* recorded_entry(std::vector<SiEntry>& si, std::string_view symbol) {
  for (SiEntry& e : si)
    if (e.name == symbol) return &e;
  return nullptr;
}

SymbolValues symbol_values(const std::vector<SiEntry>& si) {
  SymbolValues values;
  for (const SiEntry& e : si) values.emplace(e.name, e.value);
  return values;
}

Answer unknown_capability(std::string_view key) {
  return answer_new(outcome::kInvalidInput, "unknown capability '" + std::string(key) + "'");
}

Answer undeclared_input(const ProcedureRecord& rec, std::string_view name) {
  std::string takes;
  for (size_t i = 0; i < rec.inputs.size(); ++i) {
    if (i) takes += ", ";
    takes += rec.inputs[i].symbol + " (" + rec.inputs[i].meaning + ")";
  }
  return answer_new(outcome::kInvalidInput, "'" + std::string(name) + "' is not an input of " +
                                                rec.key + ". It takes: " + takes + ".");
}

// The real value of a complex result, NaN when its imaginary part is more than rounding.
double real_part(const Result<Complex, std::string>& r) {
  if (r.is_err()) return std::nan("");
  Complex z = r.value();
  if (std::fabs(z.im) <= kImaginaryTolerance * std::max(std::fabs(z.re), 1.0)) return z.re;
  return std::nan("");
}

bool condition_holds(std::string_view op, double v) {
  if (std::isnan(v)) return false;
  if (op == ">") return v > 0;
  if (op == "<") return v < 0;
  if (op == ">=") return v >= 0;
  if (op == "<=") return v <= 0;
  if (op == "!=") return std::fabs(v) > kImaginaryTolerance;
  return false;
}

bool zero_or_subnormal(double x) {
  uint64_t bits;
  std::memcpy(&bits, &x, sizeof bits);
  return ((bits >> 52) & 0x7FF) == 0;
}

// The outputs of a procedure given by expressions, and the largest residual of its equations.
Answer solve_by_expressions(const ModelPack& pack, const ProcedureRecord& rec,
                            const SymbolValues& recorded, std::vector<SiEntry> si) {
  std::vector<ValueRow> rows;
  SymbolValues with_outputs = recorded;
  for (const ProcedureOutput& out : rec.outputs) {
    if (!out.expr) return answer_internal_error();
    Result<Complex, std::string> r = eval_complex(*out.expr, recorded);
    if (r.is_err() || !std::isfinite(r.value().re) || !std::isfinite(r.value().im)) {
      return answer_internal_error();
    }
    Complex z = r.value();
    if (std::fabs(z.im) > kImaginaryTolerance * std::max(std::fabs(z.re), 1.0)) {
      return answer_refused(rec, si, out.symbol + " has no real value for these inputs");
    }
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
                            kind_unit_text(pack, out.kind)});
  }
  double measure = 0.0;
  for (const ProcedureEquation& eq : rec.equations) {
    Result<Complex, std::string> l = eval_complex(eq.lhs, with_outputs);
    Result<Complex, std::string> r = eval_complex(eq.rhs, with_outputs);
    double m = std::numeric_limits<double>::infinity();
    if (l.is_ok() && r.is_ok()) {
      double ml = std::hypot(l.value().re, l.value().im);
      double mr = std::hypot(r.value().re, r.value().im);
      double diff = std::hypot(l.value().re - r.value().re, l.value().im - r.value().im);
      m = diff / std::max(1.0, ml + mr);
    }
    if (!std::isnan(m)) measure = std::max(measure, m);
  }
  return finish_answer(pack, rec, std::move(rows), measure, std::move(si));
}

}  // namespace

Answer solve(const ModelPack& pack, std::string_view key, const InputList& inputs,
             const std::optional<std::string>& target) {
  for (const ProcedureRecord& p : pack.procedures) {
    if (p.key == key) return solve_native(pack, key, inputs, target);
  }
  for (const RelationRecord& r : pack.relations) {
    if (r.key == key) return solve_formula(pack, r, inputs, target);
  }
  return unknown_capability(key);
}

Answer solve_native(const ModelPack& pack, std::string_view key, const InputList& inputs,
                    const std::optional<std::string>&) {
  const ProcedureRecord* found = nullptr;
  for (const ProcedureRecord& p : pack.procedures) {
    if (p.key == key) {
      found = &p;
      break;
    }
  }
  if (!found) return unknown_capability(key);
  const ProcedureRecord& rec = *found;

  // The number inputs given, each under its symbol with the last value given, in order of first
  // appearance: the Answer's "si". A request names a handful of inputs, so a list searched in
  // place serves; the expressions' map is made from it only where conditions or output
  // expressions need it.
  std::vector<SiEntry> si;
  si.reserve(inputs.size());
  ArgMap args;
  for (const auto& [name, value] : inputs) {
    const ProcedureInput* in = declared_input(rec, name);
    if (!in) return undeclared_input(rec, name);
    if (in->type == "number" || in->type.empty()) {
      double si_value;
      auto kind = in->kind == "number" ? pack.kinds.end() : pack.kinds.find(in->kind);
      if (kind == pack.kinds.end()) {
        std::optional<double> d = read_plain_number(value);
        if (!d) {
          return answer_new(outcome::kInvalidInput,
                            name + "=" + input_literal(value) + " is not a number.");
        }
        si_value = *d;
      } else {
        Result<double, Answer> d = read_kind_value(name, value, kind->second);
        if (d.is_err()) return std::move(d).error();
        si_value = d.value();
      }
      if (SiEntry* seen = recorded_entry(si, in->symbol)) {
        seen->value = si_value;
      } else {
        si.push_back(SiEntry{in->symbol, si_value});
      }
      args.insert_or_assign(in->symbol, CoercedInput::number(si_value));
      continue;
    }
    if (in->type != "choice" && !rec.native) {
      return answer_new(outcome::kInvalidInput,
                        name + ": a " + in->type + " input is not supported by this build.");
    }
    Result<CoercedInput, CoerceRefusal> c = coerce_input(*in, value);
    if (c.is_err()) {
      const std::optional<std::string>& m = c.error().message;
      if (m) return answer_new(outcome::kInvalidInput, *m + ".");
      return answer_new(outcome::kInvalidInput,
                        name + ": expected a " + in->type + ", got " + input_literal(value) + ".");
    }
    args.insert_or_assign(in->symbol, std::move(c).value());
  }

  std::string symbols, meanings;
  for (const ProcedureInput& in : rec.inputs) {
    if (!in.required || args.count(in.symbol)) continue;
    if (!symbols.empty()) {
      symbols += ", ";
      meanings += "; ";
    }
    symbols += in.symbol;
    meanings += in.meaning;
  }
  if (!symbols.empty()) {
    return answer_new(outcome::kNeedsInput, rec.key + " needs " + symbols + " (" + meanings +
                                                "). Example: " + rec.structured_example + ".");
  }

  for (const ProcedureInput& in : rec.inputs) {
    if (in.kind != "integer") continue;
    const SiEntry* it = recorded_entry(si, in.symbol);
    if (!it) continue;
    double x = it->value;
    if (std::isnan(x) || x != std::trunc(x)) {
      return answer_refused(rec, si, in.symbol + " must be a whole number");
    }
  }

  if (!rec.conditions.empty() || !rec.native) {
    const SymbolValues recorded = symbol_values(si);
    for (const ProcedureCondition& cond : rec.conditions) {
      if (!condition_holds(cond.op, real_part(eval_complex(cond.diff, recorded)))) {
        return answer_refused(rec, si,
                              "the condition " + cond.text + " does not hold for these inputs");
      }
    }
    if (!rec.native) return solve_by_expressions(pack, rec, recorded, std::move(si));
  }

  if (!pack.native_hook) return answer_internal_error();
  NativeOutcome out = pack.native_hook(key, args);
  switch (out.kind) {
    case NativeOutcome::Kind::Refused: return answer_refused(rec, si, out.message);
    case NativeOutcome::Kind::NotHandled: return answer_internal_error();
    case NativeOutcome::Kind::Solved: break;
  }
  std::vector<ValueRow> rows = native_outputs_to_rows(pack, rec, std::move(out.outputs));
  return finish_answer(pack, rec, std::move(rows), out.residual, std::move(si));
}

}  // namespace qz
