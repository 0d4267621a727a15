// Where dict boxes come from and where they go: each thread keeps a few released dict boxes as
// spares, emptied but with the room of their pairs, and makes its next dicts from them. Every
// solve makes two result dicts of the same few keys and drops them, so after the first solve of
// a thread they cost no allocation; CPython keeps free lists of dicts for the same reason.
#include <cstddef>
#include <new>
#include <utility>
#include <vector>

#include "py/value.h"

namespace qz {

namespace {

// A solve holds two result dicts at once; a few more spares cover nested dicts.
constexpr int kSpareBoxes = 4;
// A box whose pairs had more room than this goes back to the allocator with its room, so that a
// thread does not keep a large dict's memory for small ones.
constexpr size_t kLargestKeptRoom = 64;

// Trivially destructible, so that it stays readable while the thread's other thread-locals are
// destroyed: `closed` then sends every released box to the allocator.
struct SpareDicts {
  DictBox* boxes[kSpareBoxes];
  int count;
  bool release_registered;
  bool closed;
};
constinit thread_local SpareDicts t_spares{};

void destroy(DictBox* box) {
  box->~DictBox();
  ::operator delete(box);
}

// Frees the thread's spares when the thread ends.
struct SparesRelease {
  ~SparesRelease() {
    t_spares.closed = true;
    while (t_spares.count > 0) destroy(t_spares.boxes[--t_spares.count]);
  }
};

// Registers the release at thread end, on the first spare kept by the thread.
[[gnu::noinline]] void register_release() {
  thread_local SparesRelease release;
  (void)release;
  t_spares.release_registered = true;
}

// A spare box of this thread (empty, reference count 1), or a new one.
DictBox* take_box() {
  if (t_spares.count > 0) return t_spares.boxes[--t_spares.count];
  return new DictBox({});
}

}  // namespace

void DictBox::operator delete(DictBox* box, std::destroying_delete_t) {
  SpareDicts& spares = t_spares;
  if (spares.closed || spares.count >= kSpareBoxes || box->pairs.capacity() > kLargestKeptRoom) {
    destroy(box);
    return;
  }
  // Releasing the pairs may release other dicts (values of this one), which may fill the spares.
  box->pairs.clear();
  if (spares.count >= kSpareBoxes) {
    destroy(box);
    return;
  }
  box->keys_changed();
  box->borrow.state = 0;
  box->refs = 1;
  if (!spares.release_registered) register_release();
  spares.boxes[spares.count++] = box;
}

PyValue py_dict_new(std::vector<PyPair> pairs) {
  DictBox* box = take_box();
  box->pairs.swap(pairs);  // the spare's empty room goes with `pairs`
  return PyValue::from_box(Kind::Dict, box);
}

PyValue py_dict_with_room(size_t n) {
  DictBox* box = take_box();
  box->pairs.reserve(n);
  return PyValue::from_box(Kind::Dict, box);
}

}  // namespace qz
