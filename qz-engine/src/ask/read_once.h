#pragma once
// What the reader reads from one of the model's texts (its inputs' and outputs' meanings, names,
// keywords, terms, the phrases of its tables), asked for many times for every question: each text
// is read once a process. The cache, a few thousand short texts at most, starts over when it is
// full; it is shared by the threads that read questions side by side.
#include <cstddef>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

namespace qz::ask {

template <class Value>
class ReadOnce {
 public:
  template <class Read>
  Value of(std::string_view text, Read read) {
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      if (auto it = known_.find(text); it != known_.end()) return it->second;
    }
    Value value = read(text);
    const std::lock_guard<std::mutex> lock(mutex_);
    if (known_.size() >= kMostKnown) known_.clear();
    known_.emplace(std::string(text), value);
    return value;
  }

 private:
  struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  static constexpr size_t kMostKnown = 8192;
  std::mutex mutex_;
  std::unordered_map<std::string, Value, Hash, std::equal_to<>> known_;
};

// What the reader makes of a whole part of the model (an input, a capability), kept by the text it
// is made from and handed out by reference: each is made once a process and never forgotten, as
// many as the models a process loads hold.
template <class Value>
class KeepOnce {
 public:
  template <class Make>
  const Value& of(std::string_view text, Make make) {
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      if (auto it = known_.find(text); it != known_.end()) return it->second;
    }
    Value value = make();
    const std::lock_guard<std::mutex> lock(mutex_);
    // A map's elements stay where they are as it grows; another thread may have made it meanwhile.
    return known_.emplace(std::string(text), std::move(value)).first->second;
  }

 private:
  struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::mutex mutex_;
  std::unordered_map<std::string, Value, Hash, std::equal_to<>> known_;
};

// The same, kept by two texts (an input's meaning and its symbol): found again without building a
// key of the two, as a reader asking for it once a value and an input would otherwise do.
template <class Value>
class KeepOnceByTwo {
 public:
  template <class Make>
  const Value& of(std::string_view first, std::string_view second, Make make) {
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      if (auto it = known_.find(first); it != known_.end())
        if (auto at = it->second.find(second); at != it->second.end()) return at->second;
    }
    Value value = make();
    const std::lock_guard<std::mutex> lock(mutex_);
    auto it = known_.find(first);
    if (it == known_.end()) it = known_.emplace(std::string(first), Inner()).first;
    return it->second.emplace(std::string(second), std::move(value)).first->second;
  }

 private:
  struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  using Inner = std::unordered_map<std::string, Value, Hash, std::equal_to<>>;
  std::mutex mutex_;
  std::unordered_map<std::string, Inner, Hash, std::equal_to<>> known_;
};

}  // namespace qz::ask
