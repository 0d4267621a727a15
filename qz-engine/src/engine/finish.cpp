// Result acceptance: the finished Answer of a procedure run, refusals and the defect answer.
#include "engine/finish.h"

#include <cmath>

#include "lib/decimal.h"

namespace qz {

std::string kind_unit_text(const ModelPack& pack, std::string_view kind) {
  if (kind == "number") return "";
  auto it = pack.kinds.find(std::string(kind));
  return it == pack.kinds.end() ? std::string() : it->second.unit;
}

std::vector<ValueRow> native_outputs_to_rows(
    const ModelPack& pack, const ProcedureRecord& rec,
    std::vector<std::pair<std::string, json::Value>> outputs) {
  std::vector<ValueRow> rows;
  rows.reserve(outputs.size());
  for (auto& [name, value] : outputs) {
    const ProcedureOutput* declared = nullptr;
    for (const ProcedureOutput& o : rec.outputs) {
      if (o.symbol == name) {
        declared = &o;
        break;
      }
    }
    // Braces, not emplace_back's parentheses: clang 14 has no parenthesised aggregate init.
    rows.push_back(ValueRow{std::move(name), std::move(value),
                            declared ? kind_unit_text(pack, declared->kind) : std::string()});
  }
  return rows;
}

Answer finish_answer(const ModelPack& pack, const ProcedureRecord& rec, std::vector<ValueRow> rows,
                     double measure, std::vector<SiEntry> si) {
  std::string primary_kind;
  for (const ProcedureOutput& o : rec.outputs) {
    if (o.symbol == rec.primary) {
      primary_kind = o.kind;
      break;
    }
  }
  std::optional<double> candidate;
  for (const ValueRow& r : rows) {
    if (r.name != rec.primary) continue;
    if (r.value.is_number()) {
      std::optional<double> d = decimal_to_double(r.value.text());
      if (d && std::isfinite(*d)) candidate = d;
    }
    break;
  }
  Answer a;
  if (measure <= kAcceptResidual) {  // false for NaN
    a.outcome = std::string(outcome::kSolved);
    a.value = candidate;
    a.values = std::move(rows);
  } else {
    a.outcome = std::string(outcome::kInternalError);
    a.message = std::string(kUncheckedMessage);
  }
  a.unit = kind_unit_text(pack, primary_kind);
  a.solved_for = rec.primary;
  a.target = rec.primary;
  a.si = std::move(si);
  a.phrase = rec.outputs.empty() ? std::string() : rec.outputs.front().meaning;
  a.name = rec.name;
  a.equation = rec.method;
  a.assumptions = rec.assumptions;
  return a;
}

Answer answer_refused(const ProcedureRecord& rec, const std::vector<SiEntry>& si,
                      std::string_view refusal) {
  Answer a = answer_new(outcome::kInvalidInput, rec.name + ": " + std::string(refusal) + ".");
  a.solved_for = rec.primary;
  a.si = si;
  return a;
}

Answer answer_internal_error() {
  return answer_new(outcome::kInternalError, std::string(kInternalErrorMessage));
}

}  // namespace qz
