#pragma once
// An unbounded channel with many senders and one receiver. Sending never blocks; receiving takes
// only what has already arrived. A message sent after the receiver is gone is dropped.
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

namespace vornik {

template <class T>
struct ChannelState {
  std::mutex lock;
  std::deque<T> queue;
  bool receiver_gone = false;
};

template <class T>
class Sender {
 public:
  Sender() = default;
  explicit Sender(std::shared_ptr<ChannelState<T>> s) : state_(std::move(s)) {}
  // False when the receiver is gone (the message is then dropped).
  bool send(T message) const {
    if (!state_) return false;
    std::lock_guard<std::mutex> g(state_->lock);
    if (state_->receiver_gone) return false;
    state_->queue.push_back(std::move(message));
    return true;
  }

 private:
  std::shared_ptr<ChannelState<T>> state_;
};

template <class T>
class Receiver {
 public:
  Receiver() = default;
  explicit Receiver(std::shared_ptr<ChannelState<T>> s) : state_(std::move(s)) {}
  Receiver(Receiver&&) = default;
  Receiver& operator=(Receiver&& o) {
    close();
    state_ = std::move(o.state_);
    return *this;
  }
  ~Receiver() { close(); }
  // The oldest waiting message, or nothing when none has arrived.
  std::optional<T> try_recv() {
    if (!state_) return std::nullopt;
    std::lock_guard<std::mutex> g(state_->lock);
    if (state_->queue.empty()) return std::nullopt;
    T m = std::move(state_->queue.front());
    state_->queue.pop_front();
    return m;
  }

 private:
  void close() {
    if (!state_) return;
    std::lock_guard<std::mutex> g(state_->lock);
    state_->receiver_gone = true;
    state_->queue.clear();
  }
  std::shared_ptr<ChannelState<T>> state_;
};

template <class T>
std::pair<Sender<T>, Receiver<T>> make_channel() {
  auto s = std::make_shared<ChannelState<T>>();
  return {Sender<T>(s), Receiver<T>(s)};
}

}  // namespace vornik
