// Result acceptance: the finished Answer of a procedure run, refusals and the defect answer.
#include "engine/finish.h"

#include <cmath>

#include "common/same_text.h"
#include "lib/decimal.h"

namespace qz {

std::string_view defined_kind_unit_text(const ModelPack& pack, std::string_view kind) {
  auto it = pack.kinds.find(std::string(kind));
  return it == pack.kinds.end() ? std::string_view() : std::string_view(it->second.unit);
}

void fill_output_units(const ModelPack& pack, const ProcedureRecord& rec,
                       std::vector<ValueRow>& rows) {
  // When no declared output has a unit (most records: plain numbers), every row's unit is "",
  // whichever output it matches: no row needs looking up.
  bool any_unit = false;
  for (const ProcedureOutput& o : rec.outputs) {
    if (!kind_unit_text(pack, o.kind).empty()) {
      any_unit = true;
      break;
    }
  }
  if (!any_unit) {
    for (ValueRow& row : rows)
      if (!row.unit.empty()) row.unit.clear();
    return;
  }
  for (ValueRow& row : rows) {
    std::string_view unit;  // a row no output declares has no unit
    for (const ProcedureOutput& o : rec.outputs) {
      if (same_text(o.symbol, row.name)) {
        unit = kind_unit_text(pack, o.kind);
        break;
      }
    }
    // Most units are "" and so is a new row's: nothing to write then.
    if (row.unit != unit) row.unit = unit;
  }
}

Answer finish_answer(const ModelPack& pack, const ProcedureRecord& rec, std::vector<ValueRow> rows,
                     double measure, std::vector<SiEntry> si) {
  std::string_view primary_kind;
  for (const ProcedureOutput& o : rec.outputs) {
    if (same_text(o.symbol, rec.primary)) {
      primary_kind = o.kind;
      break;
    }
  }
  std::optional<double> candidate;
  for (const ValueRow& r : rows) {
    if (!same_text(r.name, rec.primary)) continue;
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
  a.unit = std::string(kind_unit_text(pack, primary_kind));
  a.solved_for = rec.primary;
  a.target = rec.primary;
  a.si = std::move(si);
  // The record's texts, with their JSON escapes when the loader made them.
  const AnswerJsonTexts* json = rec.answer_json.made ? &rec.answer_json : nullptr;
  if (!rec.outputs.empty())
    a.phrase = RecordString::of_record(rec.outputs.front().meaning, json ? &json->phrase : nullptr);
  a.name = RecordString::of_record(rec.name, json ? &json->name : nullptr);
  a.equation = RecordString::of_record(rec.method, json ? &json->method : nullptr);
  a.assumptions = RecordStrings::of_record(rec.assumptions, json ? &json->assumptions : nullptr);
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
