#pragma once
// Runs a python3 script as the reference oracle for the library-module tests. The script is
// written to a temporary file; its standard output comes back as lines, or nothing when the
// script fails. Tests skip when python3 is missing (python_available) and fail when a script
// does not run, so that a broken script never passes as a skip.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace qz::testing {

// Debian's interpreter directly: a version-manager shim on PATH can cost a second per start.
inline const char* python_command() {
  return access("/usr/bin/python3", X_OK) == 0 ? "/usr/bin/python3" : "python3";
}

inline bool python_available() {
  std::string cmd = std::string(python_command()) + " -c pass >/dev/null 2>&1";
  return std::system(cmd.c_str()) == 0;
}

inline std::optional<std::vector<std::string>> run_python_lines(const std::string& script) {
  char path[] = "/tmp/qz_pylib_XXXXXX";
  int fd = mkstemp(path);
  if (fd < 0) return std::nullopt;
  close(fd);
  {
    std::ofstream out(path);
    out << script;
  }
  std::string cmd = std::string(python_command()) + " " + path;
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
