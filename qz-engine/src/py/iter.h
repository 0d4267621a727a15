#pragma once
// Iteration: the items of an iterable value, and the iterator that compiled loops drive.
#include <cstddef>
#include <optional>
#include <vector>

#include "py/value.h"

namespace qz {

// The iterator of one compiled loop. A list is walked live, by position, so the loop sees items
// appended during the loop; any other iterable is a snapshot taken when the loop starts.
class PyIter {
 public:
  // Live iterator over a list value (one more reference to its box).
  static PyIter live_list(PyValue list) { PyIter it; it.list_ = std::move(list); return it; }
  // Snapshot iterator over items already taken.
  static PyIter snapshot(std::vector<PyValue> items) {
    PyIter it; it.items_ = std::move(items); return it;
  }

  bool is_live() const { return list_.is(Kind::List); }
  size_t position() const { return pos_; }

 private:
  friend std::optional<PyValue> py_iter_next(PyIter& it);
  PyValue list_;                // the list walked live, or None for a snapshot
  std::vector<PyValue> items_;  // the snapshot
  size_t pos_ = 0;              // position of the next item
};

// A new vector of the value's items (copies): the code points of a str (one-character strs), the
// items of a list, tuple or set, the keys of a dict; any other kind gives Type "object is not
// iterable". Later changes to the container do not reach the result.
PyResultOf<std::vector<PyValue>> py_iter(const PyValue& v);

// A list gives a live iterator at position 0; any other value a snapshot of py_iter (or its error).
PyResultOf<PyIter> py_iter_new(const PyValue& v);

// The next item, or nothing at the end. A live step borrows the list for the step only.
std::optional<PyValue> py_iter_next(PyIter& it);

}  // namespace qz
