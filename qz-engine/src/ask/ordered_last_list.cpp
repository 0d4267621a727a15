// The one list left beside lists named by their inputs, where words give the lists their order.
#include "ask/ordered_last_list.h"

#include <algorithm>

namespace qz::ask {

void take_ordered_last_list(size_t lists, const std::vector<bool>& fits, Assignment& a) {
  if (lists < 2 || a.rows_left.size() != 1 || a.pairs.size() + 1 != lists) return;
  std::vector<size_t> fitting;
  for (size_t c : a.columns_left)
    if (c < fits.size() && fits[c]) fitting.push_back(c);
  if (fitting.size() != 1) return;
  a.pairs.emplace_back(a.rows_left[0], fitting[0]);
  a.rows_left.clear();
  std::erase(a.columns_left, fitting[0]);
}

}  // namespace qz::ask
