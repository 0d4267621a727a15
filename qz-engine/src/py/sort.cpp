// sorted() with and without a key.
//
// py_compare can fail (a NaN, kinds without an order) and need not be a strict weak order, so
// std::sort / std::stable_sort (undefined behaviour with such a comparator) are out. The sort
// here is a straight insertion sort up to 20 items and a top-down merge sort above, whose runs of
// up to 20 items are insertion-sorted. Both only ever ask "does a go before b?", treat a failed
// comparison as "no" and always terminate, whatever the answers; they are stable because an item
// moves ahead of another only when it strictly goes before it.
//
// Keys that are all floats without a NaN, or all ints and bools, are totally ordered, and a stable
// sort under a strict weak order has exactly one result. Those keys are sorted as order-keeping
// 64-bit images paired with their positions (all pairs distinct, so any sort gives that one
// result) without the general comparison and its result per pair.
#include "py/sort.h"

#include <algorithm>
#include <bit>
#include <cmath>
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

// The order-keeping image of a double that is not a NaN (-0.0 and 0.0 have different images),
// and back: negative doubles have their bits complemented, the others their sign bit set.
uint64_t float_image(double x) {
  constexpr uint64_t kSign = uint64_t{1} << 63;
  const uint64_t u = std::bit_cast<uint64_t>(x);
  return (u & kSign) ? ~u : u | kSign;
}
double float_of_image(uint64_t image) {
  constexpr uint64_t kSign = uint64_t{1} << 63;
  return std::bit_cast<double>((image & kSign) ? image & ~kSign : ~image);
}

// The 64-bit images, ascending in the order of the keys (descending with reverse), or nothing
// when a key is not a float (or a float is a NaN, whose comparisons fail) in a list of floats, or
// not an int or bool in a list of those.
std::optional<std::vector<uint64_t>> numeric_images(const std::vector<PyValue>& keys, bool reverse) {
  constexpr uint64_t kSign = uint64_t{1} << 63;
  std::vector<uint64_t> images(keys.size());
  const uint64_t flip = reverse ? ~uint64_t{0} : 0;
  if (keys[0].is(Kind::Float)) {
    for (size_t i = 0; i < keys.size(); ++i) {
      if (!keys[i].is(Kind::Float)) return std::nullopt;
      const double x = keys[i].as_float() + 0.0;  // -0.0 becomes 0.0: they are equal
      if (x != x) return std::nullopt;
      images[i] = float_image(x) ^ flip;
    }
    return images;
  }
  for (size_t i = 0; i < keys.size(); ++i) {
    if (!keys[i].is(Kind::Int) && !keys[i].is(Kind::Bool)) return std::nullopt;
    const int64_t x = keys[i].is(Kind::Bool) ? int64_t{keys[i].as_bool()} : keys[i].as_int();
    images[i] = (static_cast<uint64_t>(x) ^ kSign) ^ flip;
  }
  return images;
}

// Positions in stable ascending order of the images: sorted as (image, position) pairs, which
// are all distinct, so any sort gives the one order in which equal images keep their input order.
std::vector<uint32_t> image_order(const std::vector<uint64_t>& images) {
  const size_t n = images.size();
  std::vector<unsigned __int128> pairs(n);
  for (size_t i = 0; i < n; ++i) pairs[i] = (static_cast<unsigned __int128>(images[i]) << 32) | i;
  std::sort(pairs.begin(), pairs.end());
  std::vector<uint32_t> order(n);
  for (size_t i = 0; i < n; ++i) order[i] = static_cast<uint32_t>(pairs[i]);
  return order;
}

// The order of the keys, by their images where they apply, else by the general sort (which
// leaves its error in `error`).
std::vector<uint32_t> sort_order(const std::vector<PyValue>& keys, bool reverse,
                                 std::optional<PyError>& error) {
  if (keys.size() >= 2 && keys.size() < UINT32_MAX) {
    if (auto images = numeric_images(keys, reverse)) return image_order(*images);
  }
  Sorter sorter(keys, reverse);
  std::vector<uint32_t> order = sorter.run();
  error = std::move(sorter.error());
  return order;
}

// sorted() of floats without a NaN (see sorted_numbers), or nothing when an item is not a float
// or is a NaN. The loops around the sort do no more than it needs: the items are read through
// one pointer and nothing but the kind is tested on the way in.
// - A NaN's image lies beyond those of -inf and inf, so a list with a NaN has one at an end of
//   its sorted images: the ends are tested after the sort (such a list is then sorted the general
//   way, which fails).
// - Equal images end up next to each other, so the zeros are one run after the sort, whose signs
//   are then set to those of the zeros in input order (there are none in most lists).
std::optional<PyValue> sorted_floats(const std::vector<PyValue>& items, uint64_t flip) {
  const size_t n = items.size();
  const PyValue* const in = items.data();
  std::vector<uint64_t> images(n);
  for (size_t i = 0; i < n; ++i) {
    if (!in[i].is(Kind::Float)) return std::nullopt;
    images[i] = float_image(in[i].as_float() + 0.0) ^ flip;  // -0.0 becomes 0.0: they are equal
  }
  std::sort(images.begin(), images.end());
  auto is_nan = [flip](uint64_t image) {
    image ^= flip;
    return image < float_image(-HUGE_VAL) || image > float_image(HUGE_VAL);
  };
  if (is_nan(images.front()) || is_nan(images.back())) return std::nullopt;
  std::vector<PyValue> out(n);
  for (size_t i = 0; i < n; ++i) out[i] = PyValue::from_float(float_of_image(images[i] ^ flip));
  const auto zeros = std::equal_range(images.begin(), images.end(), float_image(0.0) ^ flip);
  if (zeros.first != zeros.second) {
    size_t k = static_cast<size_t>(zeros.first - images.begin());
    for (size_t i = 0; i < n; ++i)
      if (in[i].as_float() == 0.0) out[k++] = PyValue::from_float(in[i].as_float());
  }
  return py_list_new(std::move(out));
}

// sorted() of two or more floats without a NaN, or of ints (no bools): equal items of these
// lists cannot be told apart, except 0.0 from -0.0, so the images alone are sorted and turned
// back into items, and the zeros take their signs in input order. Nothing for other lists.
std::optional<PyValue> sorted_numbers(const std::vector<PyValue>& items, bool reverse) {
  constexpr uint64_t kSign = uint64_t{1} << 63;
  const size_t n = items.size();
  if (n < 2 || !(items[0].is(Kind::Float) || items[0].is(Kind::Int))) return std::nullopt;
  const uint64_t flip = reverse ? ~uint64_t{0} : 0;
  if (items[0].is(Kind::Float)) return sorted_floats(items, flip);
  std::vector<uint64_t> images(n);
  for (size_t i = 0; i < n; ++i) {
    if (!items[i].is(Kind::Int)) return std::nullopt;
    images[i] = (static_cast<uint64_t>(items[i].as_int()) ^ kSign) ^ flip;
  }
  std::sort(images.begin(), images.end());
  std::vector<PyValue> out(n);
  for (size_t i = 0; i < n; ++i)
    out[i] = PyValue::from_int(static_cast<int64_t>(images[i] ^ flip ^ kSign));
  return py_list_new(std::move(out));
}

std::vector<PyValue> permute(std::vector<PyValue>& items, const std::vector<uint32_t>& order) {
  std::vector<PyValue> out;
  out.reserve(order.size());
  for (uint32_t k : order) out.push_back(std::move(items[k]));
  return out;
}

}  // namespace

PyResult py_sorted(const PyValue& iterable, bool reverse) {
  if (iterable.is(Kind::List)) {  // read in place: the numbers' sort calls out to nothing
    ReadBorrow b(iterable.list().borrow);
    if (std::optional<PyValue> numbers = sorted_numbers(iterable.list().items, reverse))
      return std::move(*numbers);
  }
  std::vector<PyValue> items = TRY(py_iter(iterable));
  if (!iterable.is(Kind::List)) {  // a list was looked at above
    if (std::optional<PyValue> numbers = sorted_numbers(items, reverse)) return std::move(*numbers);
  }
  std::optional<PyError> error;
  std::vector<uint32_t> order = sort_order(items, reverse, error);
  if (error) return std::move(*error);
  return py_list_new(permute(items, order));
}

PyResult py_sorted_key(const PyValue& iterable, const PyValue& key, bool reverse) {
  std::vector<PyValue> items = TRY(py_iter(iterable));
  std::vector<PyValue> keys;
  keys.reserve(items.size());
  // Each key is computed once, in input order; the first failure ends the sort before any later
  // item reaches the key function. With no items the key is never looked at.
  for (const PyValue& item : items) keys.push_back(TRY(py_call1(key, item)));
  std::optional<PyError> error;
  std::vector<uint32_t> order = sort_order(keys, reverse, error);
  if (error) return std::move(*error);
  return py_list_new(permute(items, order));
}

}  // namespace qz
