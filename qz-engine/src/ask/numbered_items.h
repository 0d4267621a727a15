#pragma once
// Items numbered one by one, each with its value: "task 1 = 4, task 2 = 3, task 3 = 5", "element 1
// takes 0.5 min, element 2 0.7 min, ...", "component 1 = 0.98, component 2 = 0.95 and component 3 =
// 0.99", "job A = 7 days, job B = 3 days", and from three items on "A 6 h, B 2 h, C 8 h" or "job P = 4
// days, job Q = 9 days, job R = 2 days". The numbers run from 1 (the letters from A, or on from the
// first item's letter) in the order written and name the items; the values, in that order,
// are one list, of the input the items' noun and the words before them name.
#include <cstddef>
#include <vector>

#include "ask/list_unit.h"
#include "ask/read_capability.h"

namespace qz::ask {

struct NumberedList {
  size_t first = 0;  // the first item's noun
  size_t last = 0;   // the last item's value and its unit, or the unit in brackets after the list
  json::Value list;
  ListUnit unit;         // the unit of time the items write, one for all
  WordFactor percent;    // a percent written on every item
  const ProcedureInput* input = nullptr;
};

// Every such list of the question whose words name one list input still unplaced (or that stands
// beside the capability's one list input, where no words name one), its tokens consumed. Items whose numbers skip or repeat, whose nouns differ, whose values write
// two units of time, a period, a scale or a percent on some items alone are no list.
std::vector<NumberedList> numbered_lists(ReadingState& s);

}  // namespace qz::ask
