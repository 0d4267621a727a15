#pragma once
// Stated values: the unit written after a number, the lists written in brackets, and the two
// agreements with which stated and documented values are compared.
#include <optional>
#include <string>
#include <string_view>

#include "ask/tokens.h"
#include "json/json.h"
#include "units/units.h"

namespace qz::ask {

struct UnitReading {
  std::string unit_text;  // the unit tokens' texts joined
  size_t count = 0;       // tokens after the number, 1 to 7
  ParsedUnit quantity;
};

// The longest run of at most 7 tokens after tokens[i] that reads as a unit.
std::optional<UnitReading> read_unit_after(const Tokens& tokens, size_t i);

// The list a bracket group or a documented text writes: at most three levels, at most 2000
// items per list, numbers and lists only; thousands separators read as list inputs read them.
std::optional<json::Value> read_bracket_list(std::string_view text);

// 1 + the depth of the first item while it is a list.
size_t list_depth(const json::Value& list);

// Both finite and |a - b| <= max(|a|, |b|, 1e-300) * rel.
bool numbers_agree(double a, double b, double rel);

// Two numbers or two lists of numbers equal within 1e-9, relatively.
bool lists_agree(const json::Value& a, const json::Value& b);
// Two documented values equal within 1e-6 (texts read as lists or token by token); with the
// formula flag, their "si" members.
bool values_agree(const json::Value& a, const json::Value& b, bool formula);

}  // namespace qz::ask
