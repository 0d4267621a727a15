#pragma once
// Runs a python3 script as the reference oracle for the library-module tests. The script is
// written to a temporary file; its standard output comes back as lines. Gives nothing when
// python3 is missing or the script fails, and the caller skips.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace qz::testing {

inline std::optional<std::vector<std::string>> run_python_lines(const std::string& script) {
  char path[] = "/tmp/qz_pylib_XXXXXX";
  int fd = mkstemp(path);
  if (fd < 0) return std::nullopt;
  close(fd);
  {
    std::ofstream out(path);
    out << script;
  }
  std::string cmd = std::string("python3 ") + path + " 2>/dev/null";
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) {
    std::remove(path);
    return std::nullopt;
  }
  std::vector<std::string> lines;
  std::string cur;
  int c;
  while ((c = fgetc(p)) != EOF) {
    if (c == '\n') {
      lines.push_back(cur);
      cur.clear();
    } else {
      cur.push_back(static_cast<char>(c));
    }
  }
  if (!cur.empty()) lines.push_back(cur);
  int rc = pclose(p);
  std::remove(path);
  if (rc != 0) return std::nullopt;
  return lines;
}

// A double as C99 hex text, exact both ways (Python reads it with float.fromhex).
inline std::string hex_double(double x) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%a", x);
  return buf;
}

}  // namespace qz::testing
