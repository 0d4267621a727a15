/*
 * Carries a result from the reader's response to the answer view in the unit the question asked
 * for. The first function finds the row for the target symbol, and the second overwrites the
 * matching rows of a solved view with its value and unit.
 */
#include "search/asked_unit_row.h"

namespace vornik {

std::optional<AskedUnitRow> asked_unit_row(const qz::json::Value& response) {
  if (!response.is_object()) return std::nullopt;
  const qz::json::Value* target = response.find("target");
  const qz::json::Value* answer = response.find("answer");
  if (!target || !target->is_string() || !answer || !answer->is_object()) return std::nullopt;
  const qz::json::Value* values = answer->find("values");
  if (!values || !values->is_array()) return std::nullopt;
  for (const qz::json::Value& row : values->items()) {
    if (!row.is_array() || row.size() < 3) continue;
    const auto& cells = row.items();
    if (!cells[0].is_string() || cells[0].text() != target->text() || !cells[2].is_string()) continue;
    // A unit that is empty or "1" counts as no unit, and this ends the search: later rows of the
    // same symbol are not tried.
    if (cells[2].text().empty() || cells[2].text() == "1") return std::nullopt;
    return AskedUnitRow{target->text(), cells[1], cells[2].text()};
  }
  return std::nullopt;
}

void show_in_asked_unit(AnswerView& view, const AskedUnitRow& asked) {
  if (!view.solved) return;
  for (AnswerRow& row : view.rows) {
    if (row.symbol != asked.symbol || row.unit == asked.unit) continue;
    row.shown = shown_value(asked.value);
    row.exact = exact_value(asked.value);
    row.unit = asked.unit;
  }
}

}  // namespace vornik
