#pragma once
// Reading a given "number" input into one double in SI units: a plain number, or a number with a
// unit for an input of a physical quantity kind.
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "common/result.h"
#include "engine/answer.h"
#include "lib/input_value.h"
#include "pack/model_pack.h"

namespace qz {

// The value as a plain number: integers and doubles as themselves, a text
// as the grammar of written numbers reads one number (a fraction "p/q" or "1 1/2" included), and a
// number followed by "%" as its hundredth ("95%" is 0.95). Nothing when unreadable, and nothing
// for JSON true and false, which are no numbers.
std::optional<double> read_plain_number(const InputValue& v);

// The value split into a number and a unit text; a bare number takes the kind's unit.
std::optional<std::pair<double, std::string>> read_value_with_unit(const InputValue& v,
                                                                   std::string_view kind_unit);

// The SI value of an input of a physical kind, or its INVALID_INPUT Answer.
Result<double, Answer> read_kind_value(std::string_view name, const InputValue& v,
                                       const QuantityKind& kind);

// "{}: {} is not a number and a unit of {} (e.g. '3 {}')."
Answer answer_unreadable_input(std::string_view name, const InputValue& v, const QuantityKind& kind);

}  // namespace qz
