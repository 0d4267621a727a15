#pragma once
// A series written as values each beside its label (a month, a year): the values, in the order
// written, fill the capability's one unplaced list input kept in time order.
#include <cstddef>
#include <vector>

namespace qz::ask {

struct ReadingState;

// One labelled value: the tokens [first, last] it is written in, label included, and its number's.
struct LabelledValue {
  size_t first = 0;
  size_t last = 0;
  size_t number = 0;
};

// Places the values into the one list input left unplaced and kept oldest first, and marks their
// tokens read. Places nothing, and says so, where a token is read already, no such input is open
// or two are (which one the values fill is not said), or a value is no plain decimal.
bool place_labelled_series(ReadingState& s, const std::vector<LabelledValue>& values);

}  // namespace qz::ask
