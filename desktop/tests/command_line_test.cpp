#include "app/command_line.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "lcg.h"

using namespace vornik;

namespace {

struct ProgramRun {
  int status = -1;
  std::string out, err;
};

// Runs the real program with these arguments and no display, so that a command line the program
// accepts ends with its window failing to open (status 1) instead of opening one; a refusal must
// come before that.
ProgramRun run_program(const std::vector<std::string>& args, const char* program = VORNIK_BINARY) {
  // Everything the child needs is made before the fork: after it, only the calls that are safe in
  // the child of a threaded process.
  std::vector<std::string> env_text;
  for (char** e = environ; *e; ++e) {
    const std::string_view v = *e;
    if (!v.starts_with("DISPLAY=") && !v.starts_with("WAYLAND_DISPLAY=") && !v.starts_with("ASAN_OPTIONS="))
      env_text.emplace_back(v);
  }
  // Under the address sanitizer, what the display libraries keep to the end of the process is no
  // leak of ours, and a leak report would change the exit status this test reads.
  const char* asan = std::getenv("ASAN_OPTIONS");
  env_text.push_back("ASAN_OPTIONS=" + (asan ? std::string(asan) + ":" : std::string()) + "detect_leaks=0");
  std::vector<char*> env;
  for (std::string& e : env_text) env.push_back(e.data());
  env.push_back(nullptr);
  std::vector<char*> argv{const_cast<char*>(program)};
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);

  int out_pipe[2], err_pipe[2];
  if (pipe2(out_pipe, O_CLOEXEC) != 0 || pipe2(err_pipe, O_CLOEXEC) != 0) return {};
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(out_pipe[1], 1);
    dup2(err_pipe[1], 2);
    close(out_pipe[0]), close(err_pipe[0]), close(out_pipe[1]), close(err_pipe[1]);
    execve(program, argv.data(), env.data());
    _exit(127);
  }
  close(out_pipe[1]), close(err_pipe[1]);
  ProgramRun r;
  pollfd fds[2] = {{out_pipe[0], POLLIN, 0}, {err_pipe[0], POLLIN, 0}};
  int open_fds = 2;
  while (open_fds > 0 && poll(fds, 2, -1) > 0) {
    for (int k = 0; k < 2; ++k) {
      if (fds[k].fd < 0 || !(fds[k].revents & (POLLIN | POLLHUP))) continue;
      char buf[4096];
      const ssize_t n = read(fds[k].fd, buf, sizeof buf);
      if (n <= 0) {
        close(fds[k].fd);
        fds[k].fd = -1;
        --open_fds;
      } else {
        (k == 0 ? r.out : r.err).append(buf, static_cast<size_t>(n));
      }
    }
  }
  int status = 0;
  waitpid(pid, &status, 0);
  r.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return r;
}

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

constexpr int kNoDisplay = 1;  // accepted: the window was to open
const std::string kNoWindow = "could not open its window";
const std::string kHint = "Try 'vornik --help'";

}  // namespace

// The real program, a table of command lines: what it exits with and what it says where.
TEST(CommandLine, RealProgramRefusesMistakesBeforeAnyWindowAndNamesThem) {
  struct Row {
    std::vector<std::string> args;
    int status;
    std::vector<std::string> err;  // each must stand in the standard error stream
    std::vector<std::string> out;  // each must stand in the standard output
  };
  const Row rows[] = {
      {{"--bogus"}, 2, {"vornik: unknown option '--bogus'", kHint}, {}},
      {{"stray"}, 2, {"vornik: unexpected argument 'stray'", kHint}, {}},
      {{"--theme", "light", "stray", "words"}, 2, {"'stray'", "'words'"}, {}},
      {{"--theme", "purple"}, 2, {"vornik: --theme 'purple' is neither dark nor light", kHint}, {}},
      {{"--theme", "DARK"}, 2, {"--theme 'DARK' is neither"}, {}},
      {{"--theme"}, 2, {"--theme needs a value"}, {}},
      {{"--open", "nosuch"}, 2, {"vornik: --open 'nosuch': no model is called 'nosuch'", kHint}, {}},
      {{"--open", "industrial_engineering/nosuch"}, 2, {"--open 'industrial_engineering/nosuch': the model industrial_engineering has no capability 'nosuch'"}, {}},
      {{"--open", "ie_eoq"}, 2, {"no model is called 'ie_eoq'"}, {}},
      {{"--ask"}, 2, {"--ask needs a value", kHint}, {}},
      {{"--ask", "   "}, 2, {"--ask '   ' holds no question"}, {}},
      {{"--ask", "--theme", "light"}, 2, {"--ask needs a value"}, {}},
      {{"--open", "x", "--open", "y"}, 2, {"--open is given more than once"}, {}},
      {{"-v"}, 2, {"unknown option '-v'"}, {}},
      {{"--Version"}, 2, {"unknown option '--Version'"}, {}},
      {{"--selftest", "--bogus"}, 2, {"unknown option '--bogus'"}, {}},
      {{"--selftest", "--selftest"}, 2, {"vornik: --selftest is given more than once", kHint}, {}},
      {{"--selftest", "--theme", "dark", "--selftest"}, 2, {"--selftest is given more than once"}, {}},
      {{"--bogus", "--version"}, 0, {}, {"vornik 1.2.0"}},
      {{"--help", "--version"}, 0, {}, {"vornik 1.2.0"}},
      {{"-V"}, 0, {}, {"vornik 1.2.0", "model industrial_engineering version 1.0.0"}},
      {{"-h", "--selftest"}, 0, {}, {"usage: vornik [--open", "--ask", "--open", "--theme", "--selftest",
                                     "-V, --version", "-h, --help"}},
      {{"--help"}, 0, {}, {"usage: vornik "}},
      // Accepted: these reach the window, which cannot open without a display.
      {{}, kNoDisplay, {kNoWindow}, {}},
      {{"--theme", "dark"}, kNoDisplay, {kNoWindow}, {}},
      {{"--theme=light"}, kNoDisplay, {kNoWindow}, {}},
      {{"--open", "industrial_engineering"}, kNoDisplay, {kNoWindow}, {}},
      {{"--open", "industrial_engineering/"}, kNoDisplay, {kNoWindow}, {}},
      {{"--open", "industrial_engineering/ie_eoq", "--theme", "light"}, kNoDisplay, {kNoWindow}, {}},
      {{"--ask", "EOQ with demand 1200, order cost 100, holding cost 6"}, kNoDisplay, {kNoWindow}, {}},
      {{"--ask=--theme is a question here"}, kNoDisplay, {kNoWindow}, {}},
      {{"--ask", "-5% demand: what is the EOQ?"}, kNoDisplay, {kNoWindow}, {}},
  };
  int failed = 0;
  for (const Row& row : rows) {
    std::string line;
    for (const std::string& a : row.args) line += " [" + a + "]";
    const ProgramRun r = run_program(row.args);
    bool ok = r.status == row.status;
    for (const std::string& e : row.err) ok = ok && contains(r.err, e);
    for (const std::string& o : row.out) ok = ok && contains(r.out, o);
    // A refusal says nothing on the standard output, and an accepted line no refusal.
    if (row.status == 2) ok = ok && r.out.empty() && !contains(r.err, kNoWindow);
    if (row.status != 2) ok = ok && !contains(r.err, kHint);
    if (!ok) {
      ++failed;
      ADD_FAILURE() << "vornik" << line << "\n  exit " << r.status << " (want " << row.status << ")\n  stderr: " << r.err
                    << "\n  stdout: " << r.out;
    }
  }
  std::printf("command lines: %zu, failed: %d\n", std::size(rows), failed);
}

// Generated command lines of known options, good and bad values, unknown options and stray words:
// the line is refused (status 2) exactly when it holds a mistake, and then each mistaken argument
// is named; a good line reaches the window with exactly the values given. Every line is read by
// the parser; the first sixty are also given to the real program (each start costs a tenth of a
// second of loading libraries).
TEST(CommandLine, GeneratedLinesAreRefusedExactlyWhenTheyHoldAMistake) {
  qz::testing::Lcg rng{51};
  auto pick = [&](const std::vector<std::string>& from) { return from[static_cast<size_t>(rng.next() * from.size())]; };
  const std::vector<std::string> good_open{"industrial_engineering", "industrial_engineering/ie_eoq",
                                           "industrial_engineering/", "industrial_engineering/ie_kanban_count"};
  const std::vector<std::string> bad_open{"nosuch", "ie_eoq", "industrial_engineering/nosuch", "Industrial_Engineering",
                                          "industrial_engineering/ie_eoq/x"};
  const std::vector<std::string> good_theme{"dark", "light"};
  const std::vector<std::string> bad_theme{"purple", "Dark", "", " light"};
  const std::vector<std::string> questions{"EOQ with demand 1200", "what is takt time?", "-3 sigma limits", "M/M/1"};
  const std::vector<std::string> unknown{"--bogus", "-x", "--open-page", "--Theme", "-", "--", "--selftests", "-hV"};
  const std::vector<std::string> stray{"word", "ie_eoq", "dark", "1200"};
  int cases = 0, failed = 0;
  for (int n = 0; n < 2000; ++n) {
    std::vector<std::string> args;
    std::vector<std::string> named;  // what a refusal must name
    StartOptions want;
    const int parts = 1 + static_cast<int>(rng.next() * 3);
    bool missing = false;
    for (int k = 0; k < parts; ++k) {
      const double r = rng.next();
      const bool equals = rng.next() < 0.3;
      auto add = [&](const std::string& opt, const std::string& value, std::optional<std::string>& slot, bool bad) {
        if (equals) args.push_back(opt + "=" + value);
        else args.insert(args.end(), {opt, value});
        if (slot) named.push_back(opt + " is given more than once");
        else if (bad) named.push_back("'" + value + "'");
        if (!slot) slot = value;
      };
      if (r < 0.2) add("--open", pick(good_open), want.open, false);
      else if (r < 0.3) add("--open", pick(bad_open), want.open, true);
      else if (r < 0.45) add("--theme", pick(good_theme), want.theme, false);
      else if (r < 0.55) add("--theme", pick(bad_theme), want.theme, true);
      else if (r < 0.7) add("--ask", pick(questions), want.ask, false);
      else if (r < 0.8) {
        const std::string u = pick(unknown);
        args.push_back(u), named.push_back("'" + u + "'");
      } else if (r < 0.9) {
        const std::string s = pick(stray);
        args.push_back(s), named.push_back("'" + s + "'");
      } else {
        missing = true;
      }
    }
    if (missing) {
      // A value option with its value missing: last, or before another option.
      const std::string opt = pick({"--open", "--theme", "--ask"});
      args.push_back(opt), named.push_back(opt + " needs a value");
      if (rng.next() < 0.5) args.push_back("--bogus"), named.push_back("'--bogus'");
    }
    ++cases;
    const bool by_program = n < 60;
    const ProgramRun run = by_program ? run_program(args) : ProgramRun{};
    const Command c = parse_command_line(args);
    std::string told;  // what the parser says of the line's mistakes
    for (const std::string& m : c.mistakes) told += m + "\n";
    bool ok = true;
    if (!named.empty()) {
      ok = c.action == CommandAction::Refuse;
      if (by_program) ok = ok && run.status == 2 && contains(run.err, kHint) && run.out.empty();
      for (const std::string& part : named) ok = ok && contains(told, part) && (!by_program || contains(run.err, part));
    } else {
      ok = c.action == CommandAction::Window && c.options.open == want.open && c.options.theme == want.theme &&
           c.options.ask == want.ask;
      if (by_program) ok = ok && run.status == kNoDisplay && contains(run.err, kNoWindow);
    }
    if (!ok) {
      ++failed;
      if (failed <= 10) {
        std::string line;
        for (const std::string& a : args) line += " [" + a + "]";
        ADD_FAILURE() << "vornik" << line << "\n  exit " << run.status << "\n  stderr: " << run.err << "\n  parser: " << told;
      }
    }
  }
  std::printf("generated command lines: %d, failed: %d\n", cases, failed);
  EXPECT_EQ(failed, 0);
}

TEST(CommandLine, PrecedenceOfVersionHelpAndSelftest) {
  struct Row { std::vector<std::string> args; CommandAction want; };
  const Row rows[] = {
      {{}, CommandAction::Window},
      {{"--help", "--version"}, CommandAction::Version},
      {{"-h", "--selftest"}, CommandAction::Usage},
      {{"--selftest"}, CommandAction::SelfTest},
      {{"--selftest", "--theme", "dark"}, CommandAction::SelfTest},
      {{"--bogus", "-h"}, CommandAction::Usage},
  };
  for (const auto& r : rows) EXPECT_EQ(parse_command_line(r.args).action, r.want);
}

TEST(CommandLine, HelpNamesEveryOptionUnderTheProgramsName) {
  const std::string help = help_text();
  EXPECT_TRUE(help.starts_with("usage: vornik [--open <model>/<capability>] [--theme dark|light] [--ask \"question\"]\n"));
  for (const char* option : {"--open", "--theme", "--ask", "--selftest", "-V, --version", "-h, --help"})
    EXPECT_TRUE(contains(help, std::string("\n  ") + option)) << option;
  EXPECT_FALSE(contains(help, "vornik-industrial-engineering"));
  EXPECT_EQ(version_line(),
            "vornik 1.2.0 (VORNIK Industrial Engineering and Supply Chain; model industrial_engineering version 1.0.0)\n");
}

// The figure tool told to write into a folder that is not there says so, and draws nothing.
TEST(CommandLine, FigurePicturesIntoAMissingFolderSaysTheFolderIsMissing) {
  const std::string missing = ::testing::TempDir() + "/figure-pictures-no-such-folder/deeper";
  const ProgramRun r = run_program({missing, "1.0", "ie_eoq"}, FIGURE_PICTURES_BINARY);
  EXPECT_NE(r.status, 0);
  EXPECT_TRUE(contains(r.err, missing + ": no such folder")) << r.err;
  EXPECT_FALSE(contains(r.err, "not drawn")) << r.err;
  EXPECT_TRUE(r.out.empty()) << r.out;

  const ProgramRun file = run_program({VORNIK_BINARY, "1.0", "ie_eoq"}, FIGURE_PICTURES_BINARY);
  EXPECT_NE(file.status, 0);
  EXPECT_TRUE(contains(file.err, std::string(VORNIK_BINARY) + ": not a folder")) << file.err;
}
