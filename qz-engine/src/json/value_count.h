#pragma once
// How many values a request's JSON text holds, counted in one pass over the text without building
// any value: the solve and figure entries refuse a request that holds more values than the model
// takes before the reader spends time and memory on it.
#include <cstddef>
#include <string_view>

namespace qz::json {

// The values (numbers, strings, true, false, null; not arrays or objects, not keys) of a text,
// and the input that holds the most of them: a member of the top-level object's "inputs" object,
// or a pair [name, value] of its "inputs" array. The text is not checked: on text that is not
// JSON the counts are only what its tokens look like, which is all a size bound needs.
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
