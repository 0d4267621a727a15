// sorted() with and without a key.
//
// py_compare can fail (a NaN, kinds without an order) and need not be a strict weak order, so
// std::sort / std::stable_sort (undefined behaviour with such a comparator) are out. The sort
// here is a straight insertion sort up to 20 items and a top-down merge sort above, whose runs of
// up to 20 items are insertion-sorted. Both only ever ask "does a go before b?", treat a failed
// comparison as "no" and always terminate, whatever the answers; they are stable because an item
// moves ahead of another only when it strictly goes before it.
#include "py/sort.h"

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "py/builtins.h"
#include "py/compare.h"
#include "py/iter.h"

namespace qz {

namespace {

constexpr size_t kInsertionMax = 20;

// Sorts positions into `keys` (the items themselves, or their key results).
class Sorter {
 public:
  Sorter(const std::vector<PyValue>& keys, bool reverse) : keys_(keys), reverse_(reverse) {}

  std::vector<uint32_t> run() {
    std::vector<uint32_t> order(keys_.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<uint32_t>(i);
    if (order.size() <= kInsertionMax) {
      insertion_sort(order.data(), order.size());
    } else {
      std::vector<uint32_t> buf(order.size() / 2 + 1);
      merge_sort(order.data(), order.size(), buf.data());
    }
    return order;
  }

  // The error of the last failing comparison, if any.
  std::optional<PyError>& error() { return error_; }

 private:
  // a goes before b: py_compare(a, b) is Less (Greater with reverse). A failure is remembered
  // (the last one wins) and answers "no".
  bool before(uint32_t a, uint32_t b) {
    PyResultOf<std::weak_ordering> r = py_compare(keys_[a], keys_[b]);
    if (r.is_err()) {
      error_ = std::move(r).error();
      return false;
    }
    return reverse_ ? r.value() > 0 : r.value() < 0;
  }

  // Each item is compared with those before it, nearest first, as py_compare(item, earlier), and
  // moves ahead of each one it goes before, stopping at the first it does not.
  void insertion_sort(uint32_t* v, size_t n) {
    for (size_t i = 1; i < n; ++i) {
      uint32_t x = v[i];
      size_t j = i;
      while (j > 0 && before(x, v[j - 1])) {
        v[j] = v[j - 1];
        --j;
      }
      v[j] = x;
    }
  }

  // buf holds at least n / 2 + 1 entries. Recursion depth is log2(n / 20).
  void merge_sort(uint32_t* v, size_t n, uint32_t* buf) {
    if (n <= kInsertionMax) {
      insertion_sort(v, n);
      return;
    }
    size_t mid = n / 2;
    merge_sort(v, mid, buf);
    merge_sort(v + mid, n - mid, buf);
    // The left run goes to the buffer; taking from the right only when it strictly goes before
    // the left keeps equal items in input order. The write position never passes the right
    // read position, so merging in place over v is safe.
    for (size_t i = 0; i < mid; ++i) buf[i] = v[i];
    size_t i = 0, j = mid, k = 0;
    while (i < mid && j < n) v[k++] = before(v[j], buf[i]) ? v[j++] : buf[i++];
    while (i < mid) v[k++] = buf[i++];
  }

  const std::vector<PyValue>& keys_;
  bool reverse_;
  std::optional<PyError> error_;
};

std::vector<PyValue> permute(std::vector<PyValue>& items, const std::vector<uint32_t>& order) {
  std::vector<PyValue> out;
  out.reserve(order.size());
  for (uint32_t k : order) out.push_back(std::move(items[k]));
  return out;
}

}  // namespace

PyResult py_sorted(const PyValue& iterable, bool reverse) {
  std::vector<PyValue> items = TRY(py_iter(iterable));
  Sorter sorter(items, reverse);
  std::vector<uint32_t> order = sorter.run();
  if (sorter.error()) return std::move(*sorter.error());
  return py_list_new(permute(items, order));
}

PyResult py_sorted_key(const PyValue& iterable, const PyValue& key, bool reverse) {
  std::vector<PyValue> items = TRY(py_iter(iterable));
  std::vector<PyValue> keys;
  keys.reserve(items.size());
  // Each key is computed once, in input order; the first failure ends the sort before any later
  // item reaches the key function. With no items the key is never looked at.
  for (const PyValue& item : items) keys.push_back(TRY(py_call1(key, item)));
  Sorter sorter(keys, reverse);
  std::vector<uint32_t> order = sorter.run();
  if (sorter.error()) return std::move(*sorter.error());
  return py_list_new(permute(items, order));
}

}  // namespace qz
