#pragma once
// The results channel: unbounded, many senders (one per worker), one receiver (the interface,
// which drains it once per frame). A message sent after the receiver is gone is dropped.
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

#include "compute/worker_message.h"

namespace vornik {

namespace detail {
struct ResultsQueue {
  std::mutex mutex;
  std::deque<WorkerMessage> messages;
  bool receiver_alive = true;
};
}  // namespace detail

class ResultsSender {
 public:
  ResultsSender() = default;
  explicit ResultsSender(std::shared_ptr<detail::ResultsQueue> q) : q_(std::move(q)) {}
  // False (and the message dropped) when the receiver no longer exists.
  bool send(WorkerMessage message) const {
    if (!q_) return false;
    std::lock_guard lock(q_->mutex);
    if (!q_->receiver_alive) return false;
    q_->messages.push_back(std::move(message));
    return true;
  }

 private:
  std::shared_ptr<detail::ResultsQueue> q_;
};

class ResultsReceiver {
 public:
  explicit ResultsReceiver(std::shared_ptr<detail::ResultsQueue> q) : q_(std::move(q)) {}
  ResultsReceiver(ResultsReceiver&&) = default;
  ResultsReceiver& operator=(ResultsReceiver&&) = default;
  ResultsReceiver(const ResultsReceiver&) = delete;
  ResultsReceiver& operator=(const ResultsReceiver&) = delete;
  ~ResultsReceiver() {
    if (!q_) return;
    std::lock_guard lock(q_->mutex);
    q_->receiver_alive = false;
    q_->messages.clear();
  }
  // The oldest message not yet taken, without waiting.
  std::optional<WorkerMessage> try_recv() {
    std::lock_guard lock(q_->mutex);
    if (q_->messages.empty()) return std::nullopt;
    WorkerMessage m = std::move(q_->messages.front());
    q_->messages.pop_front();
    return m;
  }

 private:
  std::shared_ptr<detail::ResultsQueue> q_;
};

inline std::pair<ResultsSender, ResultsReceiver> results_channel() {
  auto q = std::make_shared<detail::ResultsQueue>();
  return {ResultsSender(q), ResultsReceiver(q)};
}

}  // namespace vornik
