#pragma once
// Threads with a chosen stack size (std::thread cannot set one): every worker of the desktop runs
// on a 64 MiB stack.
#include <pthread.h>

#include <cstddef>
#include <functional>
#include <string>

#include "common/result.h"

namespace vornik {

inline constexpr size_t kWorkerStackBytes = size_t{64} << 20;

// A started thread; join() waits for it and tells whether its body ended by an exception.
class WorkerThread {
 public:
  // Starts body on a new thread with the stack size; the system's error text when it cannot start.
  static qz::Result<WorkerThread, std::string> start(std::function<void()> body,
                                                     size_t stack_bytes = kWorkerStackBytes);
  // Starts body on a detached thread (never joined).
  static qz::Status<std::string> start_detached(std::function<void()> body,
                                                 size_t stack_bytes = kWorkerStackBytes);
  // Waits until every detached worker has ended: the process may then exit without a worker
  // still reading what exit destroys (the model, the reader's tables).
  static void wait_for_detached();
  WorkerThread(WorkerThread&& o) noexcept;
  WorkerThread& operator=(WorkerThread&&) = delete;
  WorkerThread(const WorkerThread&) = delete;
  ~WorkerThread();
  // True when the body returned normally, false when an exception escaped it.
  bool join();

  struct State;  // the body and how it ended, shared with the thread

 private:
  WorkerThread(pthread_t t, State* s) : thread_(t), state_(s) {}
  pthread_t thread_{};
  State* state_ = nullptr;
  bool joined_ = false;
};

}  // namespace vornik
