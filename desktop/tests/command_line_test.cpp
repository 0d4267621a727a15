#include "app/command_line.h"

#include <gtest/gtest.h>

using namespace vornik;

TEST(CommandLine, PrecedenceOfActions) {
  struct Row { std::vector<std::string> args; CommandAction want; };
  const Row rows[] = {
      {{}, CommandAction::Window},
      {{"--help", "--version"}, CommandAction::Version},
      {{"-h", "--selftest"}, CommandAction::Usage},
      {{"--selftest"}, CommandAction::SelfTest},
      {{"--Version", "-v", "--open=x"}, CommandAction::Window},
  };
  for (const auto& r : rows) EXPECT_EQ(parse_command_line(r.args).action, r.want);
}

TEST(CommandLine, ValueOptions) {
  Command c = parse_command_line({"--ask", "--open", "x", "--open", "y", "--theme"});
  EXPECT_EQ(c.options.ask, "--open");
  EXPECT_EQ(c.options.open, "x");
  EXPECT_FALSE(c.options.theme.has_value());
}

TEST(CommandLine, Texts) {
  EXPECT_EQ(version_line(),
            "VORNIK Industrial Engineering and Supply Chain 1.2.0 (model industrial_engineering)\n");
  EXPECT_EQ(usage_line(),
            "usage: vornik-industrial-engineering [--open <model>/<capability>] [--theme dark|light] "
            "[--ask \"question\"] | --selftest | --version\n");
}
