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

enum class CommandAction { Version, Usage, SelfTest, Window };

struct Command {
  CommandAction action = CommandAction::Window;
  StartOptions options;
};

// Reads the arguments after the program's path.
Command parse_command_line(const std::vector<std::string>& args);

std::string version_line();
std::string usage_line();

}  // namespace vornik
