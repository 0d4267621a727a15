#pragma once
// Coercing a given input value to its declared type ("text", "choice", "boolean", "integer",
// "vector", "matrix", "edges"). Every refusal names the input's symbol first.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/coerced_input.h"
#include "common/result.h"
#include "lib/input_value.h"
#include "pack/model_pack.h"

namespace qz {

// A refusal of coerce_input. Without a message it means the value is of no form the type can read
// at all (a number given for a vector), and the caller words the refusal itself.
struct CoerceRefusal {
  std::optional<std::string> message;
};

Result<CoercedInput, CoerceRefusal> coerce_input(const ProcedureInput& input, const InputValue& value);

// A number item: an integer or double as itself, a JSON number or a text read as Python's float()
// reads (minus signs U+2212 and commas allowed); must be finite. The error is the message.
Result<double, std::string> coerce_number(std::string_view symbol, const InputValue& value);

// One item of a JSON array as coerce_list_items gives it: a number as an int (when it is written
// as a whole number that fits) or a float (NaN when it does not read as a finite one), a string as
// a text, anything else as itself.
InputValue json_list_item(const json::Value& item);

// The items of a JSON array (as InputValues) or the member names of a JSON object; nothing for
// any other value.
std::optional<std::vector<InputValue>> coerce_list_items(const InputValue& value);

// One optional sign ("+", "-", U+2212), an ASCII digit, then only digits, "," and "_".
bool is_whole_number_text(std::string_view text);

// "[1, 2; 3 4]" -> {"1", "2", "3", "4"}; "[1,000, 2,000]" -> {"1000", "2000"} (thousands separators
// as without_thousands_separators reads them).
std::vector<std::string> list_text_items(std::string_view text);

// "[[1,2],[3,4]]" or "1 2; 3 4" -> the row texts.
std::vector<std::string> matrix_text_rows(std::string_view text);

// Each item as a row: a text as its characters, anything else by coerce_list_items; nothing when
// any item gives nothing.
std::optional<std::vector<std::vector<InputValue>>> list_rows(const std::vector<InputValue>& items);

}  // namespace qz
