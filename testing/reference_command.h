#pragma once
// Runs a reference tool of a differential test (GNU units, WordNet's wn, python3) and returns its
// standard output. The tools are installed by the setup script, so a tool that is missing or does
// not run to an answer is a failure of the test (its standard error goes into the failure
// message), never a skip: a test whose reference is silent must not pass.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace qz::testing {

// Whether `program` names a file that can be run, directly or found on PATH as the shell finds it.
inline bool can_run(const std::string& program) {
  if (program.find('/') != std::string::npos) return access(program.c_str(), X_OK) == 0;
  const char* path = std::getenv("PATH");
  std::istringstream dirs(path ? path : "");
  std::string dir;
  while (std::getline(dirs, dir, ':'))
    if (access(((dir.empty() ? "." : dir) + "/" + program).c_str(), X_OK) == 0) return true;
  return false;
}

// One word for sh: in single quotes, each quote inside written as '\''.
inline std::string shell_word(const std::string& word) {
  std::string out = "'";
  for (char c : word) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

// The standard output of `argv` run with `input` on its standard input, or nothing after recording
// the failure. An exit status from 0 to `highest_answer_status` is part of the tool's answer (GNU
// units exits 1 when two units do not conform, wn with the number of senses it found); any other
// status, a death by a signal, or a program that is not there is a failure.
inline std::optional<std::string> reference_output(const std::vector<std::string>& argv,
                                                   const std::string& input = "",
                                                   int highest_answer_status = 0) {
  if (argv.empty() || !can_run(argv[0])) {
    ADD_FAILURE() << "reference tool '" << (argv.empty() ? "" : argv[0])
                  << "' is not installed (the setup script installs it)";
    return std::nullopt;
  }
  char ipath[] = "/tmp/qz_ref_input_XXXXXX";
  char epath[] = "/tmp/qz_ref_error_XXXXXX";
  for (char* path : {ipath, epath}) {
    const int fd = mkstemp(path);
    if (fd < 0) {
      ADD_FAILURE() << "reference tool '" << argv[0] << "': no temporary file";
      return std::nullopt;
    }
    close(fd);
  }
  std::ofstream(ipath, std::ios::binary) << input;
  std::string command;
  for (const std::string& word : argv) command += shell_word(word) + " ";
  command += std::string("< ") + ipath + " 2> " + epath;
  std::string out;
  int status = -1;
  if (FILE* p = popen(command.c_str(), "r")) {
    char buf[65536];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    status = pclose(p);
  }
  std::ostringstream err;
  err << std::ifstream(epath).rdbuf();
  std::remove(ipath);
  std::remove(epath);
  // The shell's own 126 and 127 (cannot run, not found) are never a tool's answer.
  const bool answered = status != -1 && WIFEXITED(status) && WEXITSTATUS(status) <= highest_answer_status &&
                        WEXITSTATUS(status) < 126;
  if (!answered) {
    ADD_FAILURE() << "reference tool '" << argv[0] << "' did not run to an answer (wait status " << status
                  << "):\n" << err.str();
    return std::nullopt;
  }
  return out;
}

}  // namespace qz::testing
