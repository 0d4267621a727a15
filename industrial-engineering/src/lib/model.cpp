#include "lib/model.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <string>

#include "embed/embedded.h"
#include "pack/load_model_pack.h"
#include "procedures/common/dispatch.h"
#include "py/value.h"

namespace ie {

namespace {

// The record lives for the whole process and is never freed (no destructor runs at exit while
// another thread might still read it).
qz::ModelPack* g_record = nullptr;
// Set, with release order, once the record is complete; the fast path reads it with acquire.
std::atomic<bool> g_complete{false};
// Serialises the initialisation. An initialisation that stops (a Panic) leaves g_complete false
// and releases the mutex, so the next caller starts it again from the beginning.
std::mutex g_init_mutex;


}  // namespace

qz::ModelPack load_model_record(std::string_view document) {
  auto loaded = qz::load_model_pack(document);
  if (loaded.is_err()) qz::py_panic("the bundled model data is valid: " + qz::py_debug_quote(loaded.error()));
  qz::ModelPack record = std::move(loaded).value();
  record.native_hook = &dispatch_native;
  record.most_request_values = kMostRequestValues;
  return record;
}

void init_model() {
  std::optional<std::string_view> document = qz::embedded(kModelDocumentName);
  g_record = new qz::ModelPack(load_model_record(document ? *document : std::string_view()));
}

void ie_model_init() {
  std::lock_guard<std::mutex> lock(g_init_mutex);
  if (g_complete.load(std::memory_order_relaxed)) return;
  init_model();
  g_complete.store(true, std::memory_order_release);
}

const qz::ModelPack& ie_model() {
  if (!g_complete.load(std::memory_order_acquire)) [[unlikely]]
    ie_model_init();
  return *g_record;
}

}  // namespace ie
