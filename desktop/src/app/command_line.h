#pragma once
#include <optional>
#include <string>
#include <vector>

namespace vornik {

// The three value options handed to the application at start.
struct StartOptions {
  std::optional<std::string> open;
  std::optional<std::string> theme;
  std::optional<std::string> ask;
};

enum class CommandAction { Version, Usage, SelfTest, Window, Refuse };

struct Command {
  CommandAction action = CommandAction::Window;
  StartOptions options;
  // With Refuse: one line for each mistake of the command line, in the order they stand.
  std::vector<std::string> mistakes;
};

// The program's name on the command line.
inline constexpr const char* kProgramName = "vornik";
// The exit status of a command line that is refused, as desktop programs give it.
inline constexpr int kUsageExitStatus = 2;

// Reads the arguments after the program's path. "-V"/"--version", then "-h"/"--help", then
// "--selftest" take precedence in that order; otherwise every argument must be a known option with
// its value ("--open X" or "--open=X"), and a page or theme that does not exist is refused.
Command parse_command_line(const std::vector<std::string>& args);

std::string version_line();
// The whole help text: the usage line and one line for each option.
std::string help_text();
// What a refused command line prints on the standard error stream.
std::string refusal_text(const std::vector<std::string>& mistakes);

}  // namespace vornik
