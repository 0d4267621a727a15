#pragma once
// The Answers that end solve's procedure path: the accepted or rejected result, a refusal, and
// the engine-defect answer.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/same_text.h"
#include "engine/answer.h"
#include "json/json.h"
#include "pack/model_pack.h"

namespace qz {

// The acceptance threshold of a result's check measure.
inline constexpr double kAcceptResidual = 1e-9;

inline constexpr std::string_view kInternalErrorMessage =
    "Internal error: this is a defect in the engine, not a property of your question. Please "
    "report it with the question.";
inline constexpr std::string_view kUncheckedMessage =
    "I computed a value but it did not pass the checks, so I am not showing it.";

// SOLVED when the measure is at most 1e-9 (NaN is not), INTERNAL_ERROR otherwise; filled with the
// primary value, its unit and the record's texts.
Answer finish_answer(const ModelPack& pack, const ProcedureRecord& rec, std::vector<ValueRow> rows,
                     double measure, std::vector<SiEntry> si);

// INVALID_INPUT "{name}: {refusal}."
Answer answer_refused(const ProcedureRecord& rec, const std::vector<SiEntry>& si,
                      std::string_view refusal);

Answer answer_internal_error();

// The unit text of a kind the pack defines, "" for an unknown one (a view of the pack's own text).
std::string_view defined_kind_unit_text(const ModelPack& pack, std::string_view kind);

// The unit text shown for a quantity kind: "" for "number" and unknown kinds (a view of the
// pack's own text). In line, because it runs for every output row and nearly every kind is
// "number".
inline std::string_view kind_unit_text(const ModelPack& pack, std::string_view kind) {
  if (same_text(kind, "number")) return {};
  return defined_kind_unit_text(pack, kind);
}

// Each native output row's unit, from the kind of the output it declares ("" for a row that
// matches no declared output), whatever the hook left in it.
void fill_output_units(const ModelPack& pack, const ProcedureRecord& rec,
                       std::vector<ValueRow>& rows);

}  // namespace qz
