#include <pthread.h>

#include <memory>

#include "app/ui_context.h"

namespace vornik {

namespace {

constexpr size_t kWorkerStack = size_t{64} << 20;

void* run_body(void* p) {
  std::unique_ptr<std::function<void()>> body(static_cast<std::function<void()>*>(p));
  // A worker's own edge catches what its computation throws; anything that still arrives here
  // would end the process, so it ends this thread alone.
  try {
    (*body)();
  } catch (...) {
  }
  return nullptr;
}

}  // namespace

bool start_detached_thread(std::function<void()> body) {
  pthread_attr_t attr;
  if (pthread_attr_init(&attr) != 0) return false;
  pthread_attr_setdetachstate(&attr, PTHREAD_CREATE_DETACHED);
  if (pthread_attr_setstacksize(&attr, kWorkerStack) != 0) {
    pthread_attr_destroy(&attr);
    return false;
  }
  auto* heap = new std::function<void()>(std::move(body));
  pthread_t thread;
  const int rc = pthread_create(&thread, &attr, run_body, heap);
  pthread_attr_destroy(&attr);
  if (rc != 0) {
    delete heap;  // the job, with its copy of the form and its sender, is released here
    return false;
  }
  return true;
}

bool UiContext::start_thread(std::function<void()> body) { return start_detached_thread(std::move(body)); }

}  // namespace vornik
