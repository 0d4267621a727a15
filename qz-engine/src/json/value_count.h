#pragma once
// How many values a request's JSON text holds, counted in one pass over the text without building
// any value: the solve and figure entries refuse a request that holds more values than the model
// takes before the reader spends time and memory on it.
#include <cstddef>
#include <string_view>

namespace qz::json {

// The values a string's text (escapes decoded) can give its reader, by the grammar of written
// numbers: exactly what a list written as text reads when it reads, and a bound of what any
// reader of rows or edges takes from it otherwise.
size_t numbers_in_text(std::string_view text);

// The text of a JSON string as written between its quotes, its escapes decoded into `out`
// ("\u20ac0.5" -> "€0.5"). An escape that is not JSON is kept as written: the text is then no
// request, which the reader says.
void decode_escapes(std::string_view written, std::string& out);

// The values (numbers, strings, true, false, null; not arrays or objects, not keys) of a text,
// a string counted as numbers_in_text of its decoded text when that is more than one (a list
// written as text), and the input that holds the most of them: a member of the top-level object's "inputs"
// object, or a pair [name, value] of its "inputs" array. The text is not checked: on text that is
// not JSON the counts are only what its tokens look like, which is all a size bound needs.
struct ValueCount {
  size_t total = 0;
  std::string_view key;            // the top-level object's first "key" member when a text (as written)
  std::string_view largest_input;  // a view of the text's key as written (escapes kept); empty when none
  size_t largest_input_values = 0;
};

ValueCount count_values(std::string_view text);

// The top-level object's first "key" member when a text (as written), found without counting:
// for naming the capability of a request refused by its length.
std::string_view request_key(std::string_view text);

// A text of this many bytes or fewer holds at most `most` values, so needs no count: every value
// but the last takes a character and a separator.
inline bool may_hold_more_than(std::string_view text, size_t most) { return text.size() > 2 * most; }

// The bytes a request of `most` values can need: each value written in at most this many bytes
// with its separator (a double needs 17 significant digits, a sign, a point and an exponent; a
// grouped amount with a currency sign written as an escape, "\u20ac1,234,567.89", needs 20).
inline constexpr size_t kBytesPerValue = 64;
inline size_t most_request_bytes(size_t most) { return most * kBytesPerValue; }

}  // namespace qz::json
