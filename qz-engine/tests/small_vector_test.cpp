// The short list that keeps its first items in place: the same items in the same order whether
// they stay in place or have moved to the heap, and every item released when it leaves.
#include <gtest/gtest.h>

#include "common/small_vector.h"
#include "py/value.h"

namespace qz {
namespace {

// Items held by the list itself (the str's reference count shows it) and plain ints, around the
// edge of the room in place.
TEST(SmallVector, ItemsInPlaceAndOnTheHeap) {
  using List = SmallVector<PyValue, 8>;
  for (size_t n : {size_t{0}, size_t{1}, List::kInline, List::kInline + 1, size_t{20}}) {
    List list;
    PyValue shared = py_str_new("held by the list");
    for (size_t i = 0; i < n; ++i)
      list.push_back(i % 2 ? shared : PyValue::from_int(static_cast<int64_t>(i)));
    ASSERT_EQ(list.size(), n);
    ASSERT_EQ(list.span().size(), n);
    EXPECT_EQ(shared.box()->refs, 1 + n / 2) << n;
    for (size_t i = 0; i < n; ++i) {
      if (i % 2) EXPECT_EQ(list.span()[i].box(), shared.box()) << n << " " << i;
      else EXPECT_EQ(list.span()[i].as_int(), static_cast<int64_t>(i)) << n << " " << i;
    }
    if (n) {
      const bool last_shared = (n - 1) % 2;
      list.pop_back();
      EXPECT_EQ(list.size(), n - 1);
      EXPECT_EQ(shared.box()->refs, 1 + n / 2 - (last_shared ? 1 : 0)) << n;
      list.push_back(shared);
      EXPECT_EQ(list.back().box(), shared.box());
    }
    list.clear();
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(shared.box()->refs, 1u) << n;
    // A cleared list is used again from its start.
    list.push_back(PyValue::from_int(7));
    EXPECT_EQ(list.span()[0].as_int(), 7);
  }
}

}  // namespace
}  // namespace qz
