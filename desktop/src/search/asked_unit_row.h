#pragma once
// A result asked in a unit of time ("what is the average time in the system in minutes?"): the
// reader answers it in that unit, and the answer computed from the form the question filled shows
// that row as the reader gave it, so that the card and the answer say one thing.
#include <optional>
#include <string>

#include "compute/answer_view.h"
#include "json/json.h"

namespace vornik {

struct AskedUnitRow {
  std::string symbol;
  qz::json::Value value;
  std::string unit;
};

// The reader's answer row of the result it was asked for, where that row is in a unit.
std::optional<AskedUnitRow> asked_unit_row(const qz::json::Value& response);

// The answer's row of the asked result in the reader's unit, where the form's own computation
// gave it in another (the rates' own unit of time, written as no unit).
void show_in_asked_unit(AnswerView& view, const AskedUnitRow& row);

}  // namespace vornik
