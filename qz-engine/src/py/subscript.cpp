#include "py/subscript.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "py/codepoints.h"
#include "py/compare.h"
#include "py/iter.h"
#include "py/text.h"
#include "pyre/re.h"

namespace qz {

namespace {

// A Python index over n items: negative counts from the end. The Index error carries the index
// after that offset (for 2 items, -5 carries -3).
PyResultOf<size_t> wrap_index(const PyValue& index, size_t n) {
  int64_t i = index.is(Kind::Int) ? index.as_int() : TRY(py_to_i64(index));
  int64_t len = static_cast<int64_t>(n);
  if (i < 0) i += len;  // i >= INT64_MIN and len >= 0: no overflow
  if (i < 0 || i >= len) return PyError::index_error(i);
  return static_cast<size_t>(i);
}

PyResult str_getitem(const PyValue& s, const PyValue& index) {
  const std::string& text = s.str();
  std::vector<size_t> bounds = utf8_boundaries(text);
  size_t k = TRY(wrap_index(index, bounds.size() - 1));
  return py_str_new(std::string_view(text).substr(bounds[k], bounds[k + 1] - bounds[k]));
}

PyResult dict_getitem(const PyValue& d, const PyValue& key) {
  {
    DictBox& box = d.dict();
    ReadBorrow b(box.borrow);
    size_t at = py_dict_find(box, key);
    if (at != SIZE_MAX) return box.pairs[at].second;
  }
  return PyError::key(py_repr(key));
}

}  // namespace

PyResult py_getitem(const PyValue& container, const PyValue& index) {
  switch (container.kind()) {
    case Kind::Str: return str_getitem(container, index);
    case Kind::List: {
      ListBox& box = container.list();
      ReadBorrow b(box.borrow);
      size_t k = TRY(wrap_index(index, box.items.size()));
      return box.items[k];
    }
    case Kind::Tuple: {
      const std::vector<PyValue>& items = container.tuple().items;
      return items[TRY(wrap_index(index, items.size()))];
    }
    case Kind::Dict: return dict_getitem(container, index);
    case Kind::ReMatch: return re_match_group(re_match_of(container), index);
    default: return PyError::type("object is not subscriptable");
  }
}

PyStatus py_setitem(const PyValue& container, const PyValue& index, PyValue value) {
  switch (container.kind()) {
    case Kind::List: {
      ListBox& box = container.list();
      size_t k;
      {
        ReadBorrow b(box.borrow);
        k = TRY(wrap_index(index, box.items.size()));
      }
      // The old item is released after the borrow ends: its release may run arbitrary drops.
      PyValue old = std::move(value);
      {
        WriteBorrow w(box.borrow);
        box.items[k].swap(old);
      }
      return {};
    }
    case Kind::Dict: {
      DictBox& box = container.dict();
      // Equality may read other containers (even this one, when it holds itself), so the search
      // runs under a read borrow and the write happens after it.
      size_t found = SIZE_MAX;
      {
        ReadBorrow b(box.borrow);
        found = py_dict_find(box, index);
      }
      PyValue old = std::move(value);
      {
        WriteBorrow w(box.borrow);
        if (found == SIZE_MAX) {
          box.pairs.emplace_back(index, std::move(old));
          box.keys_changed();
        }
        else box.pairs[found].second.swap(old);
      }
      return {};
    }
    default: return PyError::type("object does not support item assignment");
  }
}

PyResult py_slice(const PyValue& value, int64_t start, int64_t stop) {
  if (value.is(Kind::Str)) {
    // The snapshot of a str is its characters; joining the chosen ones is the substring by code
    // points, taken here without making one value per character.
    const std::string& text = value.str();
    std::vector<size_t> bounds = utf8_boundaries(text);
    int64_t n = static_cast<int64_t>(bounds.size() - 1);
    if (start < 0) start += n;
    start = std::max<int64_t>(start, 0);
    if (stop < 0) stop += n;
    stop = std::clamp<int64_t>(stop, 0, n);
    if (start >= stop) return py_str_new("");
    return py_str_new(std::string_view(text).substr(bounds[start], bounds[stop] - bounds[start]));
  }
  std::vector<PyValue> items = TRY(py_iter(value));
  int64_t n = static_cast<int64_t>(items.size());
  if (start < 0) start += n;
  start = std::max<int64_t>(start, 0);
  if (stop < 0) stop += n;
  stop = std::clamp<int64_t>(stop, 0, n);
  std::vector<PyValue> taken;
  if (start < stop)
    taken.assign(std::make_move_iterator(items.begin() + start),
                 std::make_move_iterator(items.begin() + stop));
  if (value.is(Kind::Tuple)) return py_tuple_new(std::move(taken));
  return py_list_new(std::move(taken));
}

}  // namespace qz
