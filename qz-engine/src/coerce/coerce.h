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

// A number item: an integer or double as itself, a JSON number, or a text that writes one whole
// number by the grammar of written numbers ("1,200", "150k", "$1.2M"); must be finite. The error
// is the message, naming the text.
Result<double, std::string> coerce_number(std::string_view symbol, const InputValue& value);
// The same, with the kind of value the input takes named in the refusal of a value that is none
// ("a whole number": "n: 'abc' is not a whole number").
Result<double, std::string> coerce_number_as(std::string_view symbol, const InputValue& value, std::string_view kind);

// The refusal of a number written beyond the doubles' range, naming the input and the bound it
// passes: a JSON number, or a text whose one written number, lies above the largest double or,
// not being 0, below the smallest positive one; nothing for any other value.
std::optional<std::string> number_beyond_range(std::string_view symbol, const InputValue& value);
// The same for a number written as `written` whose plain decimal literal is `decimal`.
std::optional<std::string> written_number_beyond_range(std::string_view symbol, std::string_view written,
                                                       std::string_view decimal);

// One item of a JSON array as coerce_list_items gives it: a number as an int (when it is written
// as a whole number that fits) or a float (NaN when it does not read as a finite one), a number
// beyond the doubles' range as itself (for number_beyond_range), a string as a text, anything else
// as itself.
InputValue json_list_item(const json::Value& item);

// The items of a JSON array (as InputValues); nothing for any other value (a JSON object
// included: reading its names as the list would drop the values given with them).
std::optional<std::vector<InputValue>> coerce_list_items(const InputValue& value);

// The item texts of a list written as text, by the grammar of written numbers, each as a plain
// decimal: "[1, 2; 3]" is unread (one separator per list), "[1,000, 2,000]" -> {"1000", "2000"},
// "1.2M 150k" -> {"1200000", "150000"}; nothing when the list is not read whole.
std::optional<std::vector<std::string>> list_text_items(std::string_view text);

// "[[1,2],[3,4]]" or "1 2; 3 4" -> the row texts.
std::vector<std::string> matrix_text_rows(std::string_view text);

// Each item as a row: a text as its characters, anything else by coerce_list_items; nothing when
// any item gives nothing.
std::optional<std::vector<std::vector<InputValue>>> list_rows(const std::vector<InputValue>& items);

}  // namespace qz
