#pragma once
// The compute path: a filled capability form becomes a solve request text, the solve entry answers
// it (timed), and the Answer text becomes the desktop's AnswerView: outcome, message, labelled
// value rows, method line, assumptions, explanation and the time the solve took.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/capability_document.h"
#include "data/capability_form.h"
#include "data/model_entry.h"
#include "json/json.h"

namespace vornik {

struct AnswerRow {
  std::string symbol;
  std::string label;  // the quantity's meaning; may be empty
  std::string shown;  // as displayed
  std::string exact;  // every digit, for copying
  std::string unit;   // empty when dimensionless
  bool asked = false; // the result the question asked for, shown first
};

struct AnswerView {
  std::string outcome;
  std::string message;
  std::vector<AnswerRow> rows;
  std::string method_line;
  std::vector<std::string> assumptions;
  std::optional<std::string> explanation;
  double elapsed_ms = 0.0;
  bool solved = false;
};

// An answer value as a row displays it, and with every digit, for copying.
std::string shown_value(const qz::json::Value& value);
std::string exact_value(const qz::json::Value& value);

// The solve request of a form ({"key","inputs","target"}, compact) and the explanation inputs
// (symbol -> {"value": typed value, "unit": text}) of the rows it sends.
struct SolveRequest {
  std::string text;
  qz::json::Value explanation_inputs;
};
SolveRequest solve_request(const CapabilityForm& form);

// The typed value of a row's trimmed value text, as the explanation sees it.
qz::json::Value typed_value(std::string_view type, std::string_view v);

// The view of an Answer text, for the form it was computed from; `doc` labels the rows and gives
// the explanation templates (null: labels from the form alone, no explanation).
AnswerView answer_view(std::string_view answer_text, const CapabilityForm& form, const CapabilityDocument* doc,
                       const qz::json::Value& explanation_inputs, double elapsed_ms);

// What Compute does, minus the figures: the view and the request text it was computed from.
std::pair<AnswerView, std::string> answer_json(const ModelEntry& entry, const CapabilityForm& form);

}  // namespace vornik
