// Dict boxes released to the thread's spares and made again from them: a dict made from a spare
// is indistinguishable from a new one, and what a released dict held is released with it.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "py/subscript.h"
#include "py/text.h"
#include "py/value.h"

namespace dict_boxes_test {

using namespace qz;

namespace {

PyValue s(const std::string& t) { return py_str_new(t); }

// A dict of n str keys "k0".."k{n-1}" mapped to their index, appended directly.
PyValue numbered_dict(size_t n) {
  PyValue d = py_dict_with_room(n);
  for (size_t i = 0; i < n; ++i)
    d.dict().pairs.emplace_back(s("k" + std::to_string(i)), PyValue::from_int(static_cast<int64_t>(i)));
  return d;
}

}  // namespace

TEST(DictBoxes, ADroppedResultDictsBoxMakesTheNextDict) {
  const Box* first_box = nullptr;
  {
    PyValue d = numbered_dict(6);
    first_box = d.box();
  }
  PyValue again = py_dict_with_room(6);
  EXPECT_EQ(again.box(), first_box);  // the spare, with its room
  EXPECT_TRUE(again.dict().pairs.empty());
  EXPECT_GE(again.dict().pairs.capacity(), 6u);
  EXPECT_EQ(again.box()->refs, 1u);
  EXPECT_EQ(py_repr(again), "{}");
}

TEST(DictBoxes, ASpareIsEmptiedOfKeysValuesAndItsIndex) {
  // Enough str keys, searched often enough, for the dict to build its index of keys.
  {
    PyValue big = numbered_dict(20);
    for (int round = 0; round < 4; ++round)
      EXPECT_EQ(py_repr(py_getitem(big, s("k19")).value()), "19");
    ASSERT_NE(big.dict().indexed_size, DictBox::kNotIndexed);
  }
  // The next dicts come from spares: none may find the old keys or keep the old index.
  for (int round = 0; round < 3; ++round) {
    PyValue d = numbered_dict(15);
    EXPECT_EQ(d.dict().indexed_size, DictBox::kNotIndexed);
    for (int search = 0; search < 4; ++search) {
      EXPECT_EQ(py_repr(py_getitem(d, s("k14")).value()), "14");
      EXPECT_TRUE(py_getitem(d, s("k15")).is_err());
    }
    EXPECT_EQ(d.dict().pairs.size(), 15u);
  }
}

TEST(DictBoxes, ReleasingADictReleasesWhatItHolds) {
  PyValue key = s("shared key");
  PyValue inner_value = s("inner value");
  {
    std::vector<PyPair> inner_pairs;
    inner_pairs.emplace_back(key, inner_value);
    PyValue inner = py_dict_new(std::move(inner_pairs));
    std::vector<PyPair> outer_pairs;
    outer_pairs.emplace_back(key, inner);
    outer_pairs.emplace_back(s("list"), py_list_new({inner, inner}));
    PyValue outer = py_dict_new(std::move(outer_pairs));
    EXPECT_EQ(py_str(outer), "{'shared key': {'shared key': 'inner value'}, 'list': "
                             "[{'shared key': 'inner value'}, {'shared key': 'inner value'}]}");
  }
  EXPECT_EQ(key.box()->refs, 1u);
  EXPECT_EQ(inner_value.box()->refs, 1u);
  // More dicts released at once than there are spares: the others are freed.
  std::vector<PyValue> many;
  for (int i = 0; i < 10; ++i) many.push_back(numbered_dict(3));
  many.clear();
  EXPECT_EQ(py_repr(numbered_dict(2)), "{'k0': 0, 'k1': 1}");
}

TEST(DictBoxes, ALargeDictsRoomIsNotKept) {
  { PyValue big = numbered_dict(500); }
  for (int i = 0; i < 8; ++i) EXPECT_LT(py_dict_with_room(0).dict().pairs.capacity(), 500u);
}

TEST(DictBoxes, EachThreadKeepsAndFreesItsOwnSpares) {
  auto work = [] {
    for (int round = 0; round < 100; ++round) {
      PyValue a = numbered_dict(6), b = numbered_dict(6);
      ASSERT_EQ(py_repr(py_getitem(b, s("k5")).value()), "5");
    }
  };
  std::thread t1(work), t2(work);
  t1.join();
  t2.join();
  work();
}

}  // namespace dict_boxes_test
