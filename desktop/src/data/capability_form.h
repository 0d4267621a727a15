#pragma once
// The input form of one capability: a row per declared input, prefilled with the capability's
// worked example, and the target of a formula capability.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/capability_document.h"
#include "pack/model_pack.h"

namespace vornik {

struct FormRow {
  std::string symbol;
  std::string meaning;
  std::string declared_unit;  // empty or "1": dimensionless, never sends a unit
  std::string type;           // "number" when the model declares none
  std::vector<std::string> choices;
  std::string value;      // editable
  std::string unit_text;  // editable
  std::string example_value;
  std::string example_unit;
  bool required = true;
  // An optional input that the capability also gives as an output: left empty, it is computed
  // from the others (Little's law takes any two of its three quantities).
  bool computed_when_empty = false;
};

struct CapabilityForm {
  std::string key;
  std::vector<FormRow> rows;
  std::optional<std::string> target;          // formula capabilities only
  // The result a question asked for, of a capability that gives several: the answer shows it first.
  std::optional<std::string> asked;
  std::optional<std::string> example_target;  // the target as built
  std::string model;                          // "industrial_engineering"
  bool target_choice = false;                 // the user chooses the quantity to compute
  // A question's reading filled the rows: they hold what it said, even where a value equals the
  // worked example's. Reset gives the worked example back.
  bool filled_by_question = false;
};

// A row's meaning as its label shows it: an optional input's meaning is marked " (optional)",
// once, also when the model's own text of the meaning already ends with that word. An input that
// is computed when left empty is not optional in that sense and is not marked.
std::string row_meaning(const FormRow& row);

// The hint a row's empty value field shows (empty: none). A list or table shows its worked
// example's value, which the field takes; an optional number says what leaving it empty does.
std::string field_hint(const FormRow& row);

// Whether the form holds the worked example: no question filled it, and every row holds its worked
// example's value (and the target is the example's).
bool holds_worked_example(const CapabilityForm& form);

// The instruction above the form's rows; it says the form is prefilled with a worked example
// only while it is.
std::string form_instruction(const CapabilityForm& form);

// The form of a capability of the built-in model, or none when the key names no capability.
std::optional<CapabilityForm> build_form(std::string_view key);
// The same over a given model record and capability document.
std::optional<CapabilityForm> build_form_from(const qz::ModelPack& model, const CapabilityDocument& doc,
                                              std::string_view key);

// The unit text of a quantity kind, or empty when the model does not declare the kind.
std::string kind_unit(const qz::ModelPack& model, std::string_view kind);

}  // namespace vornik
