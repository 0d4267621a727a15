#pragma once
// Runs Debian's python3 as the reference of a differential test. python3 is installed by the
// setup script, so a reference that does not run to a clean exit is a failure of the test (its
// standard error goes into the failure message), never a skip: a broken script must not pass.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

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
  char ipath[] = "/tmp/qz_py_input_XXXXXX";
  char epath[] = "/tmp/qz_py_error_XXXXXX";
  int fds[3] = {mkstemp(spath), mkstemp(ipath), mkstemp(epath)};
  for (int fd : fds) {
    if (fd < 0) {
      ADD_FAILURE() << "python3 reference: no temporary file";
      return std::nullopt;
    }
    close(fd);
  }
  std::ofstream(spath, std::ios::binary) << script;
  std::ofstream(ipath, std::ios::binary) << input;
  std::string cmd = std::string(python_command()) + " " + spath + " < " + ipath + " 2> " + epath;
  std::string out;
  int rc = -1;
  if (FILE* p = popen(cmd.c_str(), "r")) {
    char buf[65536];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    rc = pclose(p);
  }
  std::ostringstream err;
  err << std::ifstream(epath).rdbuf();
  std::remove(spath);
  std::remove(ipath);
  std::remove(epath);
  if (rc != 0) {
    ADD_FAILURE() << "python3 reference did not run (exit status " << rc << "):\n" << err.str();
    return std::nullopt;
  }
  std::vector<std::string> lines;
  std::string cur;
  for (char c : out) {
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
