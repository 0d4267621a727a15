#include "app/desktop_main.h"

#include <cstdio>

#include "app/command_line.h"
#include "app/services.h"
#include "app/shell.h"

namespace vornik {

int desktop_main(const std::vector<std::string>& args) {
  // Standard streams are already attached on this platform: nothing to attach to.
  Command cmd = parse_command_line(args);
  switch (cmd.action) {
    case CommandAction::Version:
      std::fputs(version_line().c_str(), stdout);
      return 0;
    case CommandAction::Usage:
      std::fputs(help_text().c_str(), stdout);
      return 0;
    case CommandAction::Refuse:
      // Before any window: a mistake on the command line is told where it was typed.
      std::fputs(refusal_text(cmd.mistakes).c_str(), stderr);
      return kUsageExitStatus;
    case CommandAction::SelfTest:
      std::fflush(stdout);
      return selftest_main();
    case CommandAction::Window:
      break;
  }
  std::string error;
  if (!run_window(std::move(cmd.options), error)) {
    std::fprintf(stderr, "VORNIK could not open its window: %s\n", error.c_str());
    return 1;
  }
  return 0;
}

}  // namespace vornik
