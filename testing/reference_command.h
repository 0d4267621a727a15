#pragma once
// Runs a reference tool of a differential test (GNU units, WordNet's wn, python3) and returns its
// standard output. The tools are installed by the setup script, so a tool that is missing or does
// not run to an answer is a failure of the test (its standard error goes into the failure
// message), never a skip: a test whose reference is silent must not pass.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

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

// Runs `argv` itself, no shell between (a shell started for every reference call costs as much as
// a small tool): its standard input read from `input_path`, its standard error written to
// `error_path`, its standard output collected. The wait status, or -1 when it could not be started.
inline int run_collecting(const std::vector<std::string>& argv, const char* input_path, const char* error_path,
                          std::string& out) {
  int pipe_ends[2];
  if (::pipe2(pipe_ends, O_CLOEXEC) != 0) return -1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, input_path, O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, error_path, O_WRONLY | O_TRUNC, 0);
  posix_spawn_file_actions_adddup2(&actions, pipe_ends[1], 1);
  std::vector<char*> args;
  for (const std::string& word : argv) args.push_back(const_cast<char*>(word.c_str()));
  args.push_back(nullptr);
  pid_t pid = -1;
  const int started = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), ::environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipe_ends[1]);
  if (started == 0) {
    char buf[65536];
    for (;;) {
      const ssize_t n = ::read(pipe_ends[0], buf, sizeof buf);
      if (n > 0) out.append(buf, static_cast<size_t>(n));
      else if (n == 0 || errno != EINTR) break;
    }
  }
  ::close(pipe_ends[0]);
  if (started != 0) return -1;
  int status = -1;
  while (::waitpid(pid, &status, 0) < 0)
    if (errno != EINTR) return -1;
  return status;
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
  std::string out;
  const int status = run_collecting(argv, ipath, epath, out);
  std::ostringstream err;
  err << std::ifstream(epath).rdbuf();
  std::remove(ipath);
  std::remove(epath);
  // 126 and 127 (cannot run, not found, as a shell reports them) are never a tool's answer.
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
