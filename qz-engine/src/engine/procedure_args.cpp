// Reading a procedure request's inputs: every given input must be declared; number inputs are read
// (plainly, or with a unit for a physical kind) and recorded in SI units, the others coerced to
// their declared type; then the required inputs must all be there and integer-kind numbers whole.
#include "engine/procedure_args.h"

#include <cmath>
#include <string>
#include <string_view>

#include "coerce/coerce.h"
#include "common/same_text.h"
#include "coerce/literal.h"
#include "engine/finish.h"
#include "engine/read_input.h"
#include "lib/excerpt.h"

namespace qz {

namespace {

// The declarations' type and kind names are compared as string_views, which compare the lengths
// first: most names differ in length, and a std::string compared with a literal always calls
// memcmp.

const ProcedureInput* declared_input(const ProcedureRecord& rec, std::string_view name) {
  for (const ProcedureInput& in : rec.inputs)
    if (same_text(in.symbol, name)) return &in;
  return nullptr;
}

SiEntry* recorded_entry(std::vector<SiEntry>& si, std::string_view symbol) {
  for (SiEntry& e : si)
    if (same_text(e.name, symbol)) return &e;
  return nullptr;
}

Answer undeclared_input(const ProcedureRecord& rec, std::string_view name) {
  std::string takes;
  for (size_t i = 0; i < rec.inputs.size(); ++i) {
    if (i) takes += ", ";
    takes += rec.inputs[i].symbol + " (" + rec.inputs[i].meaning + ")";
  }
  return answer_new(outcome::kInvalidInput, "'" + message_excerpt(name) + "' is not an input of " +
                                                rec.key + ". It takes: " + takes + ".");
}

// The SI value of a number input: plain for kind "number" and kinds the model does not define,
// with a unit of the kind otherwise.
Result<double, Answer> read_number_input(const ModelPack& pack, const ProcedureInput& in,
                                         const std::string& name, const InputValue& value) {
  auto kind = std::string_view(in.kind) == "number" ? pack.kinds.end() : pack.kinds.find(in.kind);
  if (kind != pack.kinds.end()) return read_kind_value(name, value, kind->second);
  if (std::optional<std::string> beyond = number_beyond_range(name, value)) {
    return answer_new(outcome::kInvalidInput, *beyond + ".");
  }
  std::optional<double> d = read_plain_number(value);
  if (!d) {
    return answer_new(outcome::kInvalidInput, name + ": " + input_literal(value) + " is not a number.");
  }
  return *d;
}

Result<CoercedInput, Answer> coerce_typed_input(const ProcedureRecord& rec, const ProcedureInput& in,
                                                const std::string& name, const InputValue& value) {
  if (in.type != "choice" && !rec.native) {
    return answer_new(outcome::kInvalidInput,
                      name + ": a " + in.type + " input is not supported by this build.");
  }
  Result<CoercedInput, CoerceRefusal> c = coerce_input(in, value);
  if (c.is_ok()) return std::move(c).value();
  const std::optional<std::string>& m = c.error().message;
  if (m) return answer_new(outcome::kInvalidInput, *m + ".");
  // A value of no list at all, named in the words of the other refusals of the kind.
  const std::string_view type = in.type;
  const char* kind = type == "vector"   ? "a list of numbers"
                     : type == "matrix" ? "a matrix of numbers"
                     : type == "edges"  ? "a list of edges ('A-B 4, B-C 2')"
                                        : nullptr;
  if (!kind) return answer_new(outcome::kInvalidInput, name + ": " + input_literal(value) + " is not a " + in.type + ".");
  return answer_new(outcome::kInvalidInput, name + ": " + input_literal(value) + " is not " + kind + ".");
}

// NEEDS_INPUT naming every required input not given, in declared order; nothing when all are.
std::optional<Answer> missing_required(const ProcedureRecord& rec, const ArgMap& args) {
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
  if (symbols.empty()) return std::nullopt;
  return answer_new(outcome::kNeedsInput, rec.key + " needs " + symbols + " (" + meanings +
                                              "). Example: " + rec.structured_example + ".");
}

}  // namespace

Result<ProcedureArgs, Answer> read_procedure_args(const ModelPack& pack, const ProcedureRecord& rec,
                                                  const InputList& inputs) {
  // A request names a handful of inputs, so the si list searched in place serves as the record
  // of numbers read; the expressions' map is made from it only where it is needed.
  ProcedureArgs out;
  out.si.reserve(inputs.size());
  out.args.reserve(inputs.size());
  for (const auto& [name, value] : inputs) {
    const ProcedureInput* in = declared_input(rec, name);
    if (!in) return undeclared_input(rec, name);
    if (std::string_view(in->type) == "number" || in->type.empty()) {
      double si_value = TRY(read_number_input(pack, *in, name, value));
      if (SiEntry* seen = recorded_entry(out.si, in->symbol)) {
        seen->value = si_value;
      } else {
        // Filled in place: no SiEntry is built apart and moved in.
        SiEntry& entry = out.si.emplace_back();
        entry.name = in->symbol;
        entry.value = si_value;
      }
      out.args.insert_or_assign(in->symbol, CoercedInput::number(si_value));
    } else {
      out.args.insert_or_assign(in->symbol, TRY(coerce_typed_input(rec, *in, name, value)));
    }
  }

  if (std::optional<Answer> missing = missing_required(rec, out.args)) return std::move(*missing);

  for (const ProcedureInput& in : rec.inputs) {
    if (std::string_view(in.kind) != "integer") continue;
    const SiEntry* it = recorded_entry(out.si, in.symbol);
    if (!it) continue;
    double x = it->value;
    if (std::isnan(x) || x != std::trunc(x)) {
      return answer_refused(rec, out.si, in.symbol + " must be a whole number");
    }
  }
  return out;
}

}  // namespace qz
