// Placeholder definitions so that callers link while the engine frame is being built.
#include "coerce/coerce.h"
#include "coerce/literal.h"
#include "engine/answer.h"
#include "engine/finish.h"
#include "engine/last_answer.h"
#include "engine/read_input.h"
#include "engine/solve.h"
#include "explain/explain.h"
#include "expr/eval_complex.h"
#include "expr/read_expr.h"
#include "lib/input_from_json.h"
#include "pack/load_model_pack.h"
#include "units/units.h"

namespace qz {

// Gives the engine's declared functions fixed results, so that code calling them links and runs
// down its failure paths. The failure takes the form that each return type offers: an empty
// optional, a Result in its error state, an empty text or list, a null pointer, or the
// internal-error Answer. Arguments are mostly ignored, and nothing is kept between calls. Some
// functions here have the same signatures as those in expr/eval_complex.cpp and
// explain/explain.cpp, and a program can link only one definition of each.
InputValue input_from_json(const json::Value& v) { return InputValue::of_json(v); }
// Does real work, because the error results below are built through it: the outcome is copied from
// the view and the message is moved in.
Answer answer_new(std::string_view outcome, std::string message) {
  Answer a;
  a.outcome = std::string(outcome);
  a.message = std::move(message);
  return a;
}
std::string answer_to_json(const Answer&) { return "{}"; }
// The same text for each number, so a row built by solve_by_expressions would read 0.0 whatever
// its value.
std::string json_float_text(double) { return "0.0"; }
std::optional<Rational64> parse_rational_text(std::string_view) { return std::nullopt; }
std::optional<Rational64> rational_make(int64_t, int64_t) { return std::nullopt; }
std::optional<DimensionVector> dimension_add(const DimensionVector&, const DimensionVector&) { return std::nullopt; }
std::optional<DimensionVector> dimension_sub(const DimensionVector&, const DimensionVector&) { return std::nullopt; }
std::optional<DimensionVector> dimension_pow(const DimensionVector&, Rational64) { return std::nullopt; }
std::optional<UnitEntry> unit_by_name(std::string_view) { return std::nullopt; }
// Returning a std::string puts the Result in its error state, since the error type is std::string
// and the value type is not. The same holds for the other Results here with a string error.
Result<ParsedUnit, std::string> parse_quantity(std::string_view) { return std::string("not built"); }
Result<ExprNode, std::string> read_expr_node(const json::Value&) { return std::string("not built"); }
Result<std::vector<ExprNode>, std::string> read_expr_list(const json::Value&) { return std::string("not built"); }
Result<std::vector<ExprNode>, std::string> read_expr_nodes(std::span<const json::Value>) { return std::string("not built"); }
// With this definition a condition in solve_procedure cannot hold: the error becomes NaN in
// real_part, and condition_holds answers false for NaN.
Result<Complex, std::string> eval_complex(const ExprNode&, const SymbolValues&) { return std::string("not built"); }
Result<double, std::string> lambert_w(double, bool) { return std::string("not built"); }
std::optional<double> node_log10_abs(const ExprNode&, const SymbolValues&) { return std::nullopt; }
// An empty optional means that no logarithm is known, so solve_by_expressions would not report an
// underflow.
std::optional<double> node_log_evaluable(const ExprNode&, const SymbolValues&) { return std::nullopt; }
Result<ModelPack, std::string> load_model_pack(std::string_view) { return std::string("not built"); }
// Null stands for not found, so a caller has to test the pointer before using the record.
const ProcedureRecord* find_procedure(const std::vector<ProcedureRecord>&, std::string_view) { return nullptr; }
std::string json_to_literal(const json::Value&) { return ""; }
std::string input_plain_text(const InputValue&) { return ""; }
std::string input_literal(const InputValue&) { return ""; }
std::string row_literal(std::span<const InputValue>) { return ""; }
// The error type is named explicitly because this Result fails with a CoerceRefusal, not with a
// plain string.
Result<CoercedInput, CoerceRefusal> coerce_input(const ProcedureInput&, const InputValue&) { return CoerceRefusal{std::string("not built")}; }
Result<double, std::string> coerce_number(std::string_view, const InputValue&) { return std::string("not built"); }
std::optional<std::vector<InputValue>> coerce_list_items(const InputValue&) { return std::nullopt; }
bool is_whole_number_text(std::string_view) { return false; }
std::vector<std::string> list_text_items(std::string_view) { return {}; }
std::vector<std::string> matrix_text_rows(std::string_view) { return {}; }
std::optional<std::vector<std::vector<InputValue>>> list_rows(const std::vector<InputValue>&) { return std::nullopt; }
std::optional<double> read_plain_number(const InputValue&) { return std::nullopt; }
std::optional<std::pair<double, std::string>> read_value_with_unit(const InputValue&, std::string_view) { return std::nullopt; }
// Here the error side is itself an Answer, which lets a caller return it unchanged, as
// solve_procedure does with the error of read_procedure_args.
Result<double, Answer> read_kind_value(std::string_view, const InputValue&, const QuantityKind&) { return answer_new(outcome::kInternalError, "not built"); }
Answer answer_unreadable_input(std::string_view, const InputValue&, const QuantityKind&) { return answer_new(outcome::kInternalError, "not built"); }
std::optional<double> read_decimal(std::string_view) { return std::nullopt; }
// Drops the rows and the residual, so even a procedure that was solved ends as an internal error.
Answer finish_answer(const ModelPack&, const ProcedureRecord&, std::vector<ValueRow>, double, std::vector<SiEntry>) { return answer_internal_error(); }
Answer answer_refused(const ProcedureRecord&, const std::vector<SiEntry>&, std::string_view) { return answer_internal_error(); }
Answer answer_internal_error() { return answer_new(outcome::kInternalError, std::string(kInternalErrorMessage)); }
std::string kind_unit_text(const ModelPack&, std::string_view) { return ""; }
std::vector<ValueRow> native_outputs_to_rows(const ModelPack&, const ProcedureRecord&, const std::vector<std::pair<std::string, json::Value>>&) { return {}; }
Answer solve(const ModelPack&, std::string_view, const InputList&, const std::optional<std::string>&) { return answer_internal_error(); }
// An overload that takes a text and the raw inputs. It is distinct from the solve_native in
// engine/solve_procedure.h, which takes a ProcedureRecord and an ArgMap.
Answer solve_native(const ModelPack&, std::string_view, const InputList&, const std::optional<std::string>&) { return answer_internal_error(); }
std::string figure_cache_key(const json::Value&) { return ""; }
Answer answer_clone(const Answer& a) { return a; }
// Storing does nothing and finding reports a miss, so the two agree: a caller sees a store that is
// permanently empty.
void last_answer_store(const json::Value&, const Answer&, uint64_t) {}
std::optional<std::pair<Answer, uint64_t>> last_answer_find(const json::Value&) { return std::nullopt; }
void last_answer_clear() {}
// By the contract in explain/explain.h an empty result means that a placeholder could not be
// filled, so callers already have to handle it.
std::optional<std::string> fill_explanation(std::string_view, const json::Value&) { return std::nullopt; }
std::optional<std::string> format_value(const json::Value&) { return std::nullopt; }
std::optional<Placeholder> parse_placeholder(std::string_view) { return std::nullopt; }

}  // namespace qz
