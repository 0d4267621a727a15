#pragma once
// Runs Debian's python3 as the reference of a differential test. python3 is installed by the
// setup script, so a reference that does not run to a clean exit is a failure of the test (its
// standard error goes into the failure message), never a skip: a broken script must not pass.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "reference_command.h"

namespace qz::testing {

// Debian's interpreter directly: a version-manager shim on PATH can cost a second per start.
inline const char* python_command() {
  return access("/usr/bin/python3", X_OK) == 0 ? "/usr/bin/python3" : "python3";
}

// The script's standard output as lines (the text `input` on its standard input), or nothing after
// recording the failure when the interpreter is missing or the script fails.
inline std::optional<std::vector<std::string>> run_python(const std::string& script,
                                                          const std::string& input = "") {
  char spath[] = "/tmp/qz_py_script_XXXXXX";
  const int fd = mkstemp(spath);
  if (fd < 0) {
    ADD_FAILURE() << "python3 reference: no temporary file";
    return std::nullopt;
  }
  close(fd);
  std::ofstream(spath, std::ios::binary) << script;
  const std::optional<std::string> out = reference_output({python_command(), spath}, input);
  std::remove(spath);
  if (!out) return std::nullopt;
  std::vector<std::string> lines;
  std::string cur;
  for (char c : *out) {
    if (c == '\n') {
      lines.push_back(std::move(cur));
      cur.clear();
    } else {
      cur.push_back(c);
    }
  }
  if (!cur.empty()) lines.push_back(std::move(cur));
  return lines;
}

}  // namespace qz::testing
