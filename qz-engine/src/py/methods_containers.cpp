// The methods of list, tuple, dict and set.
//
// Every check (arguments, conversions, iterations) comes before the first change, so a failed
// method leaves its receiver as it was. Items are compared under a read borrow or on a snapshot,
// and the receiver's storage is written only afterwards under the write borrow, so an argument
// may be the receiver itself (x.extend(x), s.update(s)). Values taken out of a container are
// released after its write borrow ends.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "lib/contains_equal.h"
#include "py/compare.h"
#include "py/iter.h"
#include "py/methods.h"
#include "py/methods_impl.h"
#include "py/subscript.h"
#include "py/text.h"

namespace qz {

namespace {

PyError unknown_method(std::string_view name) { return PyError::unsupported("method ." + std::string(name)); }

// The same error text as method_arg's, for methods that read the argument by reference and so do
// not call it.
PyError missing(std::string_view name) { return PyError::type(std::string(name) + "() missing an argument"); }

// The position of the first item equal to x, or npos.
size_t find_equal(const std::vector<PyValue>& items, const PyValue& x) {
  // The scan runs in order, so of several equal items the lowest position is given. The caller
  // must hold a read borrow on the items or pass a snapshot.
  for (size_t i = 0; i < items.size(); ++i)
    if (py_eq(items[i], x)) return i;
  return std::string::npos;
}

std::vector<PyValue> list_snapshot(const PyValue& l) {
  ReadBorrow b(l.list().borrow);
  return l.list().items;
}

// index(x) and count(x) of a list or a tuple.
PyResult index_or_count(const PyValue& recv, std::string_view name, std::span<const PyValue> args) {
  PyValue x = TRY(method_arg(args, 1, name));
  // py_iter serves lists and tuples alike and returns copies, so the comparisons below run with no
  // borrow held.
  std::vector<PyValue> items = TRY(py_iter(recv));
  if (name == "index") {
    size_t at = find_equal(items, x);
    if (at == std::string::npos) return PyError::value(py_repr(x) + " is not in list");
    return PyValue::from_int(static_cast<int64_t>(at));
  }
  int64_t n = 0;
  for (const PyValue& item : items) n += py_eq(item, x);
  return PyValue::from_int(n);
}

// ---- list -------------------------------------------------------------------------------------

// Appends the items that no item of the list (including those appended before them) equals.
PyResult list_add_distinct(const PyValue& recv, std::vector<PyValue> candidates) {
  ListBox& box = recv.list();
  // New items gather here first, because the list cannot be written while the read borrow is held
  // for comparing. Checking against `fresh` as well catches repeats among the candidates: [1, 2]
  // with candidates 2, 3, 3 appends a single 3. Duplicates already in the list stay.
  std::vector<PyValue> fresh;
  {
    ReadBorrow b(box.borrow);
    for (PyValue& x : candidates)
      if (!contains_equal(box.items, x) && !contains_equal(fresh, x)) fresh.push_back(std::move(x));
  }
  WriteBorrow w(box.borrow);
  for (PyValue& x : fresh) box.items.push_back(std::move(x));
  return PyValue::none();
}

PyResult list_pop(const PyValue& recv, std::span<const PyValue> args) {
  ListBox& box = recv.list();
  int64_t n;
  {
    ReadBorrow b(box.borrow);
    n = static_cast<int64_t>(box.items.size());
  }
  // An empty list refuses before the argument is read; the index carried is that of the last
  // item, the default position.
  if (n == 0) return PyError::index_error(-1);
  int64_t i = n - 1;
  if (!args.empty()) {
    i = TRY(py_to_i64(args[0]));
    // A negative index counts from the end, and the range check follows the shift. With three
    // items, -1 becomes 2, while -4 becomes -1 and is refused; the error carries the shifted
    // index, not the one passed.
    if (i < 0) i += n;
    if (i < 0 || i >= n) return PyError::index_error(i);
  }
  PyValue out;
  {
    WriteBorrow w(box.borrow);
    // The item is moved out before the erase, which then closes the gap by shifting the later
    // items down.
    out = std::move(box.items[static_cast<size_t>(i)]);
    box.items.erase(box.items.begin() + i);
  }
  return out;
}

}  // namespace

PyResult list_method(const PyValue& recv, std::string_view name, std::span<const PyValue> args) {
  ListBox& box = recv.list();
  if (name == "append") {
    PyValue x = TRY(method_arg(args, 1, name));
    WriteBorrow w(box.borrow);
    box.items.push_back(std::move(x));
    return PyValue::none();
  }
  if (name == "extend") {
    PyValue arg = TRY(method_arg(args, 1, name));
    std::vector<PyValue> items = TRY(py_iter(arg));  // a snapshot: x.extend(x) appends x once
    WriteBorrow w(box.borrow);
    for (PyValue& x : items) box.items.push_back(std::move(x));
    return PyValue::none();
  }
  if (name == "insert") {
    // The index is converted before the second argument is looked for, so a bad index is reported
    // ahead of a missing item.
    int64_t i = TRY(py_to_i64(TRY(method_arg(args, 1, name))));
    PyValue x = TRY(method_arg(args, 2, name));
    WriteBorrow w(box.borrow);
    int64_t n = static_cast<int64_t>(box.items.size());
    // Out-of-range positions are clamped rather than refused. With three items, 10 becomes 3 (the
    // end), -1 becomes 2 (before the last item) and -5 becomes 0.
    int64_t p = i >= 0 ? std::min(i, n) : std::max(i + n, int64_t{0});
    box.items.insert(box.items.begin() + p, std::move(x));
    return PyValue::none();
  }
  if (name == "remove") {
    PyValue x = TRY(method_arg(args, 1, name));
    size_t at;
    {
      ReadBorrow b(box.borrow);
      at = find_equal(box.items, x);
    }
    if (at == std::string::npos) return PyError::value("list.remove(x): x not in list");
    // Declared outside the block so that it outlives the write borrow; inside, the removed item
    // could be released while the list is still borrowed.
    PyValue gone;
    {
      WriteBorrow w(box.borrow);
      gone = std::move(box.items[at]);
      box.items.erase(box.items.begin() + static_cast<ptrdiff_t>(at));
    }
    return PyValue::none();
  }
  if (name == "pop") return list_pop(recv, args);
  if (name == "index" || name == "count") return index_or_count(recv, name, args);
  if (name == "copy") return py_list_new(list_snapshot(recv));
  if (name == "clear") {
    std::vector<PyValue> gone;
    {
      WriteBorrow w(box.borrow);
      // The swap leaves the list empty at once, and the old items are released when `gone` goes
      // out of scope.
      gone.swap(box.items);
    }
    return PyValue::none();
  }
  // On a list, add and update behave as on a set: an item equal to one already present is not
  // appended. Use append or extend to keep repeats.
  if (name == "add") {
    PyValue x = TRY(method_arg(args, 1, name));
    std::vector<PyValue> one;
    one.push_back(std::move(x));
    return list_add_distinct(recv, std::move(one));
  }
  if (name == "update") {
    PyValue arg = TRY(method_arg(args, 1, name));
    return list_add_distinct(recv, TRY(py_iter(arg)));
  }
  return unknown_method(name);
}

PyResult tuple_method(const PyValue& recv, std::string_view name, std::span<const PyValue> args) {
  // Only the two methods that read are offered.
  if (name == "index" || name == "count") return index_or_count(recv, name, args);
  return unknown_method(name);
}

// ---- dict -------------------------------------------------------------------------------------

namespace {

std::vector<PyPair> dict_snapshot(const PyValue& d) {
  ReadBorrow b(d.dict().borrow);
  return d.dict().pairs;
}

// The box is not const because a search may count itself and build the key table, even under a
// caller's read borrow. The position holds only until the pairs change.
size_t find_key(DictBox& box, const PyValue& key) {
  size_t at = py_dict_find(box, key);
  return at == SIZE_MAX ? std::string::npos : at;
}

}  // namespace

PyResult dict_method(const PyValue& recv, std::string_view name, std::span<const PyValue> args) {
  DictBox& box = recv.dict();
  if (name == "get") {
    if (args.empty()) return missing(name);
    const PyValue& key = args[0];
    {
      ReadBorrow b(box.borrow);
      size_t at = find_key(box, key);
      // The result is made from the pair before the borrow ends, so no reference into the dict's
      // storage leaves the block.
      if (at != std::string::npos) return box.pairs[at].second;
    }
    return args.size() >= 2 ? args[1] : PyValue::none();
  }
  if (name == "pop") {
    PyValue key = TRY(method_arg(args, 1, name));
    size_t at;
    {
      ReadBorrow b(box.borrow);
      at = find_key(box, key);
    }
    if (at == std::string::npos) {
      // A second argument turns a missing key into a normal result; without it the error carries
      // the key's repr.
      if (args.size() >= 2) return args[1];
      return PyError::key(py_repr(key));
    }
    PyPair gone;
    {
      WriteBorrow w(box.borrow);
      gone = std::move(box.pairs[at]);
      box.pairs.erase(box.pairs.begin() + static_cast<ptrdiff_t>(at));
      // Erasing shifts every later pair down by one, so positions recorded in the key table no
      // longer fit: after removing pair 0, the key once at position 5 is at 4. The box must be
      // told before the borrow ends and another search can run.
      box.keys_changed();
    }
    return std::move(gone.second);
  }
  if (name == "keys" || name == "values" || name == "items") {
    // All three names return plain lists built from a snapshot, so later changes to the dict do
    // not show in them. The pairs are private to this call and can be moved from. Dict order is
    // kept, so keys and values line up by position.
    std::vector<PyPair> pairs = dict_snapshot(recv);
    std::vector<PyValue> out;
    out.reserve(pairs.size());
    for (PyPair& p : pairs) {
      if (name == "keys") out.push_back(std::move(p.first));
      else if (name == "values") out.push_back(std::move(p.second));
      else out.push_back(py_tuple_new({std::move(p.first), std::move(p.second)}));
    }
    return py_list_new(std::move(out));
  }
  if (name == "copy") return py_dict_new(dict_snapshot(recv));
  if (name == "clear") {
    std::vector<PyPair> gone;
    {
      WriteBorrow w(box.borrow);
      gone.swap(box.pairs);
      // Emptying the pairs also outdates the key table, so it is reported as in pop.
      box.keys_changed();
    }
    return PyValue::none();
  }
  if (name == "update") {
    PyValue other = TRY(method_arg(args, 1, name));
    // Only a dict is accepted, not a list of pairs, and the refusal comes before any pair is
    // written.
    if (!other.is(Kind::Dict)) return PyError::unsupported("dict.update with a non-dict");
    // A snapshot of the other dict's pairs, so that d.update(d) reads no storage it writes.
    for (PyPair& p : dict_snapshot(other)) {
      // Pairs are written in the other dict's order, with no borrow held by this function during
      // the call.
      PyStatus st = py_setitem(recv, p.first, std::move(p.second));
      if (st.is_err()) return std::move(st).error();  // cannot happen: the receiver is a dict
    }
    return PyValue::none();
  }
  return unknown_method(name);
}

// ---- set --------------------------------------------------------------------------------------

namespace {

// The items must already be pairwise distinct, since nothing is checked here; callers build them
// by filtering a snapshot or through union_into.
void set_replace(const PyValue& recv, std::vector<PyValue> items) {
  SetBox& box = recv.set();
  WriteBorrow w(box.borrow);
  box.items.swap(items);  // the old items are released with `items`, after the borrow ends
}

// Items equal to no item already in `into` are appended to it, in order.
void union_into(std::vector<PyValue>& into, const std::vector<PyValue>& more) {
  // The test sees items appended earlier in the same loop, so repeats within `more` are dropped
  // too. Starting from an empty `into`, this reduces a sequence to its distinct items.
  for (const PyValue& x : more)
    if (!contains_equal(into, x)) into.push_back(x);
}

}  // namespace

PyResult set_method(const PyValue& recv, std::string_view name, std::span<const PyValue> args) {
  SetBox& box = recv.set();
  std::vector<PyValue> snap;
  {
    ReadBorrow b(box.borrow);
    // The snapshot lets every comparison below run without a borrow. Its positions match those of
    // the box until the set is changed.
    snap = box.items;
  }

  if (name == "add") {
    PyValue x = TRY(method_arg(args, 1, name));
    // An equal item already present wins, and the new one is dropped.
    if (contains_equal(snap, x)) return PyValue::none();
    WriteBorrow w(box.borrow);
    box.items.push_back(std::move(x));
    return PyValue::none();
  }
  if (name == "discard" || name == "remove") {
    if (args.empty()) return missing(name);
    // The position is found in the snapshot but used on the box below, so nothing may change the
    // set in between.
    size_t at = find_equal(snap, args[0]);
    if (at == std::string::npos) {
      if (name == "remove") return PyError::key(py_repr(args[0]));
      return PyValue::none();
    }
    PyValue gone;
    {
      WriteBorrow w(box.borrow);
      gone = std::move(box.items[at]);
      box.items.erase(box.items.begin() + static_cast<ptrdiff_t>(at));
    }
    return PyValue::none();
  }

  // Every other name iterates all its arguments first, also the names that then ignore them and
  // names that sets do not have.
  std::vector<std::vector<PyValue>> argv;
  argv.reserve(args.size());
  // An argument that cannot be iterated ends the call here with the set unchanged, so even clear
  // fails when given an int.
  for (const PyValue& a : args) argv.push_back(TRY(py_iter(a)));

  if (name == "pop") {
    if (snap.empty()) return PyError::key("'pop from an empty set'");
    PyValue first;
    {
      WriteBorrow w(box.borrow);
      // Takes the front item, the one that has been in the set's storage longest, and the rest
      // keep their order.
      first = std::move(box.items.front());
      box.items.erase(box.items.begin());
    }
    return first;
  }
  if (name == "clear") {
    set_replace(recv, {});
    return PyValue::none();
  }
  // The snapshot of a set has no equal items, which is what building from distinct items relies
  // on.
  if (name == "copy") return py_set_from_distinct(std::move(snap));
  if (name == "union" || name == "update") {
    // The set's own items come first and new ones follow in argument order: {1, 2} with [2, 3] and
    // [3, 4] gives 1, 2, 3, 4. With no arguments, union is a plain copy.
    std::vector<PyValue> out = std::move(snap);
    for (const auto& items : argv) union_into(out, items);
    if (name == "union") return py_set_from_distinct(std::move(out));
    set_replace(recv, std::move(out));
    return PyValue::none();
  }
  if (name == "difference" || name == "difference_update") {
    std::vector<PyValue> out;
    for (PyValue& x : snap) {
      bool drop = false;
      // One argument containing the item is enough to drop it, and later arguments are then not
      // searched. The argument lists are separate copies, so moving items out of `snap` is sound
      // even when the set is its own argument.
      for (const auto& items : argv) drop = drop || contains_equal(items, x);
      if (!drop) out.push_back(std::move(x));
    }
    if (name == "difference") return py_set_from_distinct(std::move(out));
    set_replace(recv, std::move(out));
    return PyValue::none();
  }
  if (name == "intersection" || name == "intersection_update") {
    std::vector<PyValue> out;
    for (PyValue& x : snap) {
      // An item stays only if every argument contains it: {1, 2, 3} with [2, 3] and [3] leaves 3.
      // With no arguments nothing is ruled out and all items stay.
      bool keep = true;
      for (const auto& items : argv) keep = keep && contains_equal(items, x);
      if (keep) out.push_back(std::move(x));
    }
    if (name == "intersection") return py_set_from_distinct(std::move(out));
    set_replace(recv, std::move(out));
    return PyValue::none();
  }
  if (name == "symmetric_difference") {
    if (argv.empty()) return missing(name);
    std::vector<PyValue> other;
    union_into(other, argv[0]);  // drops items equal to an earlier one
    std::vector<PyValue> out;
    // Items are copied, not moved, because the second loop still searches `snap`. For {1, 2} with
    // [2, 3, 3], this loop keeps 1 and the next adds 3 once, as `other` was reduced to distinct
    // items.
    for (const PyValue& x : snap)
      if (!contains_equal(other, x)) out.push_back(x);
    for (const PyValue& y : other)
      if (!contains_equal(snap, y)) out.push_back(y);
    return py_set_from_distinct(std::move(out));
  }
  if (name == "isdisjoint" || name == "issubset" || name == "issuperset") {
    if (argv.empty()) return missing(name);
    const std::vector<PyValue>& other = argv[0];
    // Starting from true settles the empty cases: an empty set is disjoint from and a subset of
    // anything, and any set is a superset of an empty argument.
    bool r = true;
    if (name == "isdisjoint") {
      for (const PyValue& x : snap) r = r && !contains_equal(other, x);
    } else if (name == "issubset") {
      for (const PyValue& x : snap) r = r && contains_equal(other, x);
    } else {
      // The roles are swapped here: the argument's items are looked up in the set. Repeats in the
      // argument do not affect the answer.
      for (const PyValue& y : other) r = r && contains_equal(snap, y);
    }
    return PyValue::from_bool(r);
  }
  return PyError::unsupported("method set." + std::string(name));
}

}  // namespace qz
