/*
 * Runs functions on pthreads of a given stack size, joined or detached. A joinable worker shares a
 * heap State with its WorkerThread, which deletes it only after the join; a detached one owns its
 * body and is known only by a process-wide count, which wait_for_detached waits to see at zero.
 */
#include "compute/worker_thread.h"

#include <condition_variable>
#include <cstring>
#include <exception>
#include <memory>
#include <mutex>

namespace vornik {

struct WorkerThread::State {
  std::function<void()> body;
  bool panicked = false;
};

namespace {

// An exception leaving a thread's start function would end the process, so it is caught here and
// kept as a flag for join to report.
void* run_state(void* arg) {
  auto* state = static_cast<WorkerThread::State*>(arg);
  try {
    state->body();
  } catch (...) {
    state->panicked = true;
  }
  return nullptr;
}

// The detached workers still running. Never destroyed: a worker may end after the process
// began to exit.
struct Running {
  std::mutex lock;
  std::condition_variable ended;
  size_t count = 0;
};
Running& running() {
  static Running* r = new Running;
  return *r;
}

void* run_detached(void* arg) {
  {
    // The inner block destroys the body and what it captured before the count goes down, so a
    // waiter that sees zero knows those destructors have run too.
    std::unique_ptr<std::function<void()>> body(static_cast<std::function<void()>*>(arg));
    try {
      (*body)();
    } catch (...) {
      // A detached worker's failure ends that thread alone.
    }
  }
  Running& r = running();
  {
    std::lock_guard<std::mutex> g(r.lock);
    --r.count;
  }
  r.ended.notify_all();
  return nullptr;
}

qz::Status<std::string> create(pthread_t& t, size_t stack_bytes, void* (*fn)(void*), void* arg, bool detached) {
  pthread_attr_t attr;
  if (const int rc = pthread_attr_init(&attr); rc != 0) return std::string(std::strerror(rc));
  // A worker never runs on a smaller stack than it asked for.
  if (const int rc = pthread_attr_setstacksize(&attr, stack_bytes); rc != 0) {
    pthread_attr_destroy(&attr);
    return std::string(std::strerror(rc));
  }
  if (detached) pthread_attr_setdetachstate(&attr, PTHREAD_CREATE_DETACHED);
  const int rc = pthread_create(&t, &attr, fn, arg);
  pthread_attr_destroy(&attr);
  if (rc != 0) return std::string(std::strerror(rc));
  return {};
}

}  // namespace

qz::Result<WorkerThread, std::string> WorkerThread::start(std::function<void()> body, size_t stack_bytes) {
  auto* state = new State{std::move(body)};
  pthread_t t;
  if (auto st = create(t, stack_bytes, run_state, state, false); st.is_err()) {
    delete state;
    return std::move(st).error();
  }
  return WorkerThread(t, state);
}

qz::Status<std::string> WorkerThread::start_detached(std::function<void()> body, size_t stack_bytes) {
  auto* owned = new std::function<void()>(std::move(body));
  Running& r = running();
  {
    std::lock_guard<std::mutex> g(r.lock);
    // Counted before the thread exists: a quick worker could otherwise take the count below zero,
    // or a waiter could miss it. A failed start takes the count back.
    ++r.count;
  }
  pthread_t t;
  auto st = create(t, stack_bytes, run_detached, owned, true);
  if (st.is_err()) {
    delete owned;
    std::lock_guard<std::mutex> g(r.lock);
    --r.count;
  }
  return st;
}

void WorkerThread::wait_for_detached() {
  Running& r = running();
  std::unique_lock<std::mutex> g(r.lock);
  r.ended.wait(g, [&] { return r.count == 0; });
}

// The State stays at its heap address, so the running thread's pointer to it survives the move.
WorkerThread::WorkerThread(WorkerThread&& o) noexcept : thread_(o.thread_), state_(o.state_), joined_(o.joined_) {
  o.state_ = nullptr;
  o.joined_ = true;
}

WorkerThread::~WorkerThread() {
  if (state_ && !joined_) join();
  delete state_;
}

bool WorkerThread::join() {
  // A repeated call gives the remembered outcome; a moved-from object gives false.
  if (!state_ || joined_) return state_ && !state_->panicked;
  pthread_join(thread_, nullptr);
  joined_ = true;
  return !state_->panicked;
}

}  // namespace vornik
