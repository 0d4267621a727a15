#pragma once
// Readers of what some text inputs hold: a number with a unit, a list of truth assignments, a
// boolean formula. A text of the wrong shape gives nothing.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qz::fig {

struct BoolAssignment {
  std::string name;
  size_t start = 0;  // byte span of the value word
  size_t end = 0;
};

struct VariableOccurrence {
  size_t start = 0;
  size_t end = 0;
  std::string name;
};

struct FormulaVariables {
  std::vector<std::string> names;  // sorted by bytes, distinct
  std::vector<VariableOccurrence> occurrences;  // in text order
};

// "12 kg" -> (12, "kg"); "−3.5e2 m/s" -> (-350, "m/s"); "3 + 4" -> nothing.
std::optional<std::pair<double, std::string>> parse_number_unit(std::string_view text);
// "a=1, b = false; C:T" -> three pairs; at most 6 distinct names.
std::optional<std::vector<BoolAssignment>> parse_bool_assignments(std::string_view text);
// "A and (B or not C)" -> A, B, C; needs an operator and 1 to 6 names.
std::optional<FormulaVariables> formula_variables(std::string_view text);

}  // namespace qz::fig
