#include <cstdio>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "selftest/run_selftest.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  vornik::Command cmd = vornik::parse_command_line(args);
  switch (cmd.action) {
    case vornik::CommandAction::Version:
      std::fputs(vornik::version_line().c_str(), stdout);
      return 0;
    case vornik::CommandAction::Usage:
      std::fputs(vornik::usage_line().c_str(), stdout);
      return 0;
    case vornik::CommandAction::SelfTest:
      return vornik::selftest_main();
    case vornik::CommandAction::Window:
      std::fputs("VORNIK could not open its window: the interface is not built into this version\n", stderr);
      return 1;
  }
  return 0;
}
