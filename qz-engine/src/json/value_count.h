#pragma once
// How many values a request's JSON text holds, counted in one pass over the text without building
// any value: the solve and figure entries refuse a request that holds more values than the model
// takes before the reader spends time and memory on it.
#include <cstddef>
#include <string_view>

namespace qz::json {

// The numbers a string writes, as a list written as text would hold them: each run of digits
// with its decimal points, exponent and thousands groups (a comma before exactly three digits) is
// one. A list item is at least one such run, so a text never counts more numbers than its list
// reader could read from it, unless some of them are unreadable.
size_t numbers_in_text(std::string_view text);

// The values (numbers, strings, true, false, null; not arrays or objects, not keys) of a text,
// a string counted as the numbers it writes when it writes more than one (a list written as
// text), and the input that holds the most of them: a member of the top-level object's "inputs"
// object, or a pair [name, value] of its "inputs" array. The text is not checked: on text that is
// not JSON the counts are only what its tokens look like, which is all a size bound needs.
struct ValueCount {
  size_t total = 0;
  std::string_view key;            // the top-level object's first "key" member when a text (as written)
  std::string_view largest_input;  // a view of the text's key as written (escapes kept); empty when none
  size_t largest_input_values = 0;
};

ValueCount count_values(std::string_view text);

// A text of this many bytes or fewer holds at most `most` values, so needs no count: every value
// but the last takes a character and a separator.
inline bool may_hold_more_than(std::string_view text, size_t most) { return text.size() > 2 * most; }

}  // namespace qz::json
