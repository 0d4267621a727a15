#pragma once
// Test harness, not part of the product: the line a window tool prints once its first frame is on
// the screen, "frame 1 cpu_ms C rss_kb R faults F": the CPU time of every thread of the process so
// far, its resident memory then and the page faults it took (on a virtual machine a fault costs
// tens of microseconds, and a start's count hardly moves with the machine's load, where its CPU
// time does). The first-frame measurement reads it from the program's probe and from the floors
// beside it alike.
#include <sys/resource.h>

#include <cstdio>
#include <fstream>
#include <string>

namespace vornik {

// The resident memory of the process, in kB (-1 where /proc does not tell it).
inline long resident_kb() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  return -1;
}

// `painter`, where given, says what showed the frame ("painted_by" and it follows the counts).
inline void print_first_frame_line(const char* painter = nullptr) {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const double cpu_ms = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
                        (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
  std::printf("frame 1 cpu_ms %.0f rss_kb %ld faults %ld", cpu_ms, resident_kb(), usage.ru_minflt + usage.ru_majflt);
  if (painter) std::printf(" painted_by %s", painter);
  std::printf("\n");
  std::fflush(stdout);
}

}  // namespace vornik
