#pragma once
// The threads of this process by the name the kernel shows for each (/proc/self/task/*/comm, cut to
// 15 characters): whether one is still running, and a wait until none is. Libraries that start
// workers of their own (Pango's "[pango] fontconfig") end them only once the work queued before
// their end is done; what they hold must not be torn down under them.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>

namespace qz {

inline bool thread_named_running(std::string_view name) {
  const std::string_view shown = name.substr(0, 15);
  std::error_code error;
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", error)) {
    std::ifstream comm(task.path() / "comm");
    std::string line;
    if (std::getline(comm, line) && line == shown) return true;
  }
  return false;
}

// True once no thread of that name runs; false when one still does after `most`.
inline bool wait_for_threads_named(std::string_view name, std::chrono::milliseconds most) {
  const auto end = std::chrono::steady_clock::now() + most;
  while (thread_named_running(name)) {
    if (std::chrono::steady_clock::now() >= end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

}  // namespace qz
