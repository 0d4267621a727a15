// Iteration: items of the iterable kinds, live list iterators and snapshots.
#include <gtest/gtest.h>

#include "py/iter.h"
#include "py/text.h"

namespace iter_test {

using namespace qz;

namespace {
// Goes through the list's repr, so one string comparison checks the items, their order and their
// count.
std::string reprs(const std::vector<PyValue>& items) { return py_repr(py_list_new(items)); }
PyValue s(const char* t) { return py_str_new(t); }
PyValue i(int64_t n) { return PyValue::from_int(n); }
}  // namespace

TEST(Iter, ItemsOfEachKind) {
  EXPECT_EQ(reprs(py_iter(s("a\xc3\xa9")).value()), "['a', '\xc3\xa9']");  // code points
  // Three characters of 3, 4 and 1 bytes give 3 items, not 8.
  EXPECT_EQ(py_iter(s("\xe2\x82\xac\xf0\x9f\x98\x80x")).value().size(), 3u);
  EXPECT_EQ(py_iter(s("")).value().size(), 0u);
  EXPECT_EQ(reprs(py_iter(py_list_new({i(1), i(2)})).value()), "[1, 2]");
  EXPECT_EQ(reprs(py_iter(py_tuple_new({i(3)})).value()), "[3]");
  // A dict yields its keys in insertion order, not sorted.
  EXPECT_EQ(reprs(py_iter(py_dict_new({{s("b"), i(1)}, {s("a"), i(2)}})).value()), "['b', 'a']");
  EXPECT_EQ(py_iter(py_dict_new({})).value().size(), 0u);
  EXPECT_EQ(reprs(py_iter(py_set_from_distinct({i(5), i(4)})).value()), "[5, 4]");
}

TEST(Iter, NotIterable) {
  const PyError err = PyError::type("object is not iterable");
  for (const PyValue& v : {PyValue::none(), PyValue::from_bool(true), i(5), PyValue::from_float(1.0),
                           PyValue::from_complex(1, 1), py_fraction_new(mpq_class(1, 2)),
                           py_function_new([](std::span<const PyValue>) -> PyResult { return PyValue(); })}) {
    // Both entry points must refuse the same kinds with the same error.
    EXPECT_EQ(py_iter(v).error(), err) << py_repr(v);
    EXPECT_EQ(py_iter_new(v).error(), err) << py_repr(v);
  }
}

TEST(Iter, LiveListSeesAppends) {
  PyValue list = py_list_new({i(1), i(2)});
  PyIter it = py_iter_new(list).value();
  EXPECT_TRUE(it.is_live());
  int passes = 0;
  while (auto item = py_iter_next(it)) {
    ++passes;
    if (passes <= 3) {
      // The borrow ends with this block, before py_iter_next reads the list again.
      WriteBorrow w(list.list().borrow);  // the loop body may change the list it walks
      list.list().items.push_back(i(10 + passes));
    }
  }
  // Two items at the start plus one appended in each of the first three passes make five.
  EXPECT_EQ(passes, 5);
  // At the end it stays at the end.
  EXPECT_FALSE(py_iter_next(it).has_value());
}

TEST(Iter, LiveListSkipsAfterRemoval) {
  PyValue list = py_list_new({i(1), i(2), i(3)});
  PyIter it = py_iter_new(list).value();
  std::vector<PyValue> seen;
  // The iterator keeps a position, not an item. After it yields 1, the erase moves 2 to index 0,
  // so the next read at index 1 gives 3 and 2 is never seen.
  while (auto item = py_iter_next(it)) {
    seen.push_back(*item);
    if (item->as_int() == 1) {
      WriteBorrow w(list.list().borrow);
      list.list().items.erase(list.list().items.begin());
    }
  }
  EXPECT_EQ(reprs(seen), "[1, 3]");
}

TEST(Iter, DictSnapshotIgnoresChanges) {
  PyValue d = py_dict_new({{s("a"), i(1)}, {s("b"), i(2)}});
  PyIter it = py_iter_new(d).value();
  // Unlike a list, a dict is copied when the iterator is made, so the loop still gives "a" and "b"
  // while each pass adds a pair and drops the first.
  EXPECT_FALSE(it.is_live());
  std::vector<PyValue> seen;
  while (auto key = py_iter_next(it)) {
    seen.push_back(*key);
    WriteBorrow w(d.dict().borrow);
    d.dict().pairs.emplace_back(s("new"), i(0));
    d.dict().pairs.erase(d.dict().pairs.begin());
  }
  EXPECT_EQ(reprs(seen), "['a', 'b']");
}

TEST(Iter, SnapshotOfListByPyIter) {
  PyValue list = py_list_new({i(1)});
  std::vector<PyValue> snap = py_iter(list).value();
  // Grows the list after the copy was taken; the copy must keep its single item.
  list.list().items.push_back(i(2));
  EXPECT_EQ(snap.size(), 1u);
  // Copies share the items' boxes: a str item is the same box.
  PyValue str_list = py_list_new({s("x")});
  std::vector<PyValue> items = py_iter(str_list).value();
  // Compares box identity, not equal text, to show that copying the items does not duplicate the
  // str.
  EXPECT_EQ(items[0].box(), str_list.list().items[0].box());
}

}  // namespace iter_test
