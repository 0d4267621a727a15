#include "app/command_line.h"

#include <algorithm>

#include "app/identity.h"

namespace vornik {

namespace {

bool has(const std::vector<std::string>& args, const char* a) {
  return std::find(args.begin(), args.end(), a) != args.end();
}

// The value of an option is the argument right after its first occurrence, whatever it is.
std::optional<std::string> value_of(const std::vector<std::string>& args, const char* opt) {
  auto it = std::find(args.begin(), args.end(), opt);
  if (it == args.end() || it + 1 == args.end()) return std::nullopt;
  return *(it + 1);
}

}  // namespace

Command parse_command_line(const std::vector<std::string>& args) {
  Command c;
  if (has(args, "-V") || has(args, "--version")) {
    c.action = CommandAction::Version;
  } else if (has(args, "-h") || has(args, "--help")) {
    c.action = CommandAction::Usage;
  } else if (has(args, "--selftest")) {
    c.action = CommandAction::SelfTest;
  } else {
    c.options.open = value_of(args, "--open");
    c.options.theme = value_of(args, "--theme");
    c.options.ask = value_of(args, "--ask");
  }
  return c;
}

std::string version_line() {
  return window_title() + " " + kVersion + " (model " + kModelId + ")\n";
}

std::string usage_line() {
  return "usage: " + app_id() +
         " [--open <model>/<capability>] [--theme dark|light] [--ask \"question\"] | --selftest | --version\n";
}

}  // namespace vornik
