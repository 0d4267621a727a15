/*
 * Gives UiContext its default way to start a worker, reducing WorkerThread's result to a bool.
 */
#include "app/ui_context.h"

#include "compute/worker_thread.h"

namespace vornik {

bool UiContext::start_thread(std::function<void()> body) {
  return WorkerThread::start_detached(std::move(body)).is_ok();
}

}  // namespace vornik
