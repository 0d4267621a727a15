/*
 * Turns a model record and its capability document into a form with one row per input, and derives
 * the texts shown around it. A key is looked up among the relations first and the procedures
 * second, and prefill() gives each row an editable value and unit plus a second copy of both. The
 * hints and the worked-example test read those copies, so code that edits a form must leave them
 * as built.
 */
#include "data/capability_form.h"

#include <algorithm>

#include "data/model_entry.h"

namespace vornik {

std::string kind_unit(const qz::ModelPack& model, std::string_view kind) {
  auto it = model.kinds.find(std::string(kind));
  return it == model.kinds.end() ? std::string() : it->second.unit;
}

namespace {

// The worked example's value and unit for a row, or an empty value and the declared unit.
void prefill(FormRow& row, const CapData* data) {
  row.value.clear();
  row.unit_text = row.declared_unit;
  if (data) {
    if (auto it = data->example.find(row.symbol); it != data->example.end()) {
      row.value = it->second.first;
      // An example without a unit of its own keeps the declared one, so the unit field is not
      // blanked.
      if (!it->second.second.empty()) row.unit_text = it->second.second;
    }
  }
  // Copied only once both fields are final: holds_worked_example() compares against these, so a
  // freshly built row matches its example, even when it has none and both values are empty.
  row.example_value = row.value;
  row.example_unit = row.unit_text;
}

std::string spaced_kind(std::string kind) {
  std::replace(kind.begin(), kind.end(), '_', ' ');
  return kind;
}

}  // namespace

std::string row_meaning(const FormRow& row) {
  // Some meanings already say it, alone or with more in the same brackets ("(optional, default 0)").
  if (row.required || row.computed_when_empty || row.meaning.find("(optional") != std::string::npos)
    return row.meaning;
  return row.meaning + " (optional)";
}

std::string field_hint(const FormRow& row) {
  // The order matters: an input that is computed when empty says so even if it is a list with an
  // example, and an optional list shows its example rather than the default hint.
  if (row.computed_when_empty) return "leave empty to compute it";
  // A list's or table's example must suit the other inputs (lengths, shapes, ranges): the worked
  // example's own value does.
  if ((row.type == "vector" || row.type == "matrix") && !row.example_value.empty()) return "e.g. " + row.example_value;
  if (!row.required) return "leave empty for the default";
  return "";
}

bool holds_worked_example(const CapabilityForm& form) {
  // For a procedure both targets are empty optionals, which compare equal, so only the rows
  // decide.
  if (form.filled_by_question || form.target != form.example_target) return false;
  return std::all_of(form.rows.begin(), form.rows.end(),
                     [](const FormRow& r) { return r.value == r.example_value && r.unit_text == r.example_unit; });
}

std::string form_instruction(const CapabilityForm& form) {
  if (form.target_choice)
    return "Choose the quantity to find, fill in the others (any unit of the right kind), then press Compute.";
  return holds_worked_example(form) ? "Fill in the inputs (prefilled with a worked example), then press Compute."
                                    : "Fill in the inputs, then press Compute.";
}

std::optional<CapabilityForm> build_form_from(const qz::ModelPack& model, const CapabilityDocument& doc,
                                              std::string_view key) {
  const CapData* data = find_capability(doc, key);
  CapabilityForm form;
  form.key = std::string(key);
  form.model = "industrial_engineering";

  auto relation = std::find_if(model.relations.begin(), model.relations.end(),
                               [&](const qz::RelationRecord& r) { return r.key == key; });
  // A key found here returns before the procedures are searched, so a relation wins over a
  // procedure with the same key.
  if (relation != model.relations.end()) {
    for (const qz::RelationSymbol& s : relation->symbols) {
      FormRow row;
      row.symbol = s.name;
      // A symbol without a description is named by its kind, so "flow_rate" would read "flow
      // rate".
      row.meaning = s.desc.empty() ? spaced_kind(s.kind) : s.desc;
      row.declared_unit = kind_unit(model, s.kind);
      row.type = "number";
      row.required = !s.default_value.has_value();
      prefill(row, data);
      form.rows.push_back(std::move(row));
    }
    const bool names_symbol =
        data && data->target &&
        std::any_of(relation->symbols.begin(), relation->symbols.end(),
                    [&](const qz::RelationSymbol& s) { return s.name == *data->target; });
    // The document's target counts only if it names one of the relation's symbols; otherwise the
    // relation's left-hand side is preselected, so the target does not come from an unknown name.
    form.target = names_symbol ? *data->target : relation->lhs;
    form.example_target = form.target;
    form.target_choice = true;
    return form;
  }

  auto procedure = std::find_if(model.procedures.begin(), model.procedures.end(),
                                [&](const qz::ProcedureRecord& p) { return p.key == key; });
  if (procedure == model.procedures.end()) return std::nullopt;
  for (const qz::ProcedureInput& in : procedure->inputs) {
    FormRow row;
    row.symbol = in.symbol;
    row.meaning = in.meaning;
    row.declared_unit = kind_unit(model, in.kind);
    row.type = in.type.empty() ? "number" : in.type;
    row.choices = in.choices;
    row.required = in.required;
    // A required input is not marked even when an output shares its symbol, since it cannot be
    // left empty.
    row.computed_when_empty =
        !in.required && std::any_of(procedure->outputs.begin(), procedure->outputs.end(),
                                    [&](const qz::ProcedureOutput& o) { return o.symbol == in.symbol; });
    prefill(row, data);
    form.rows.push_back(std::move(row));
  }
  return form;
}

std::optional<CapabilityForm> build_form(std::string_view key) {
  const ModelEntry& entry = BUILTIN_MODELS[0];
  return build_form_from(entry.model(), capability_document(0), key);
}

}  // namespace vornik
