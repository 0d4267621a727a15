// Iteration over the five iterable kinds.
#include "py/iter.h"

namespace qz {
namespace {

// The byte length of the UTF-8 sequence led by b (a stray continuation byte counts as one).
size_t utf8_len(unsigned char b) {
  // The leading bits of the first byte give the length: 0xC3 >> 5 is 6, so two bytes; 0xE2 >> 4 is
  // 14, so three; 0xF0 >> 3 is 30, so four.
  if (b < 0x80) return 1;
  if ((b >> 5) == 6) return 2;
  if ((b >> 4) == 14) return 3;
  if ((b >> 3) == 30) return 4;
  return 1;
}

std::vector<PyValue> str_chars(const std::string& s) {
  std::vector<PyValue> out;
  // The byte count is an upper bound on the number of characters, so the vector never regrows.
  out.reserve(s.size());
  for (size_t i = 0; i < s.size();) {
    // A sequence cut off by the end of the text is clamped to the bytes left: a three-byte lead
    // with one byte after it yields a two-byte item.
    size_t n = std::min(utf8_len(static_cast<unsigned char>(s[i])), s.size() - i);
    out.push_back(py_str_new(std::string_view(s).substr(i, n)));
    i += n;
  }
  return out;
}

}  // namespace

PyResultOf<std::vector<PyValue>> py_iter(const PyValue& v) {
  switch (v.kind()) {
    case Kind::Str: return str_chars(v.str());
    case Kind::List: {
      ReadBorrow b(v.list().borrow);
      return std::vector<PyValue>(v.list().items);
    }
    case Kind::Tuple: return std::vector<PyValue>(v.tuple().items);
    case Kind::Dict: {
      ReadBorrow b(v.dict().borrow);
      std::vector<PyValue> keys;
      keys.reserve(v.dict().pairs.size());
      for (const PyPair& p : v.dict().pairs) keys.push_back(p.first);
      return keys;
    }
    case Kind::Set: {
      ReadBorrow b(v.set().borrow);
      return std::vector<PyValue>(v.set().items);
    }
    default: return PyError::type("object is not iterable");
  }
}

PyResultOf<PyIter> py_iter_new(const PyValue& v) {
  if (v.is(Kind::List)) return PyIter::live_list(v);
  return PyIter::snapshot(TRY(py_iter(v)));
}

std::optional<PyValue> py_iter_next(PyIter& it) {
  if (it.is_live()) {
    std::optional<PyValue> item;
    {
      ReadBorrow b(it.list_.list().borrow);
      const auto& items = it.list_.list().items;
      // The size is read afresh at each step, so a list that shrank below pos_ ends the loop and
      // one that grew extends it.
      if (it.pos_ < items.size()) item = items[it.pos_];
    }
    ++it.pos_;
    return item;
  }
  if (it.pos_ >= it.items_.size()) return std::nullopt;
  // The item is moved out of the snapshot, which is sound because pos_ only goes forward and no
  // slot is read twice.
  return std::move(it.items_[it.pos_++]);
}

}  // namespace qz
