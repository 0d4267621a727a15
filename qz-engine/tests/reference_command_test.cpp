// The runner of reference tools: a tool's output comes back byte for byte whatever its arguments
// and input hold, and a tool that is missing, dies or exits outside its answers fails the test.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "lcg.h"
#include "reference_command.h"

namespace {

using qz::testing::reference_output;

// What a call records: its result and the failures it added, kept from the test's own record.
struct Recorded {
  std::optional<std::string> out;
  std::vector<std::string> failures;
};

template <class F>
Recorded recorded(const F& call) {
  ::testing::TestPartResultArray results;
  Recorded r;
  {
    ::testing::ScopedFakeTestPartResultReporter reporter(
        ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
    r.out = call();
  }
  for (int i = 0; i < results.size(); ++i) r.failures.push_back(results.GetTestPartResult(i).message());
  return r;
}

// Text of any bytes but NUL, weighted towards the ones a shell reads specially.
std::string generated_text(qz::testing::Lcg& gen, size_t most) {
  static const std::string kSpecial = "'\"\\$`!*?[]{}()<>|&;#~= \t\n%-";
  std::string s;
  const size_t n = static_cast<size_t>(gen.next() * static_cast<double>(most + 1));
  for (size_t i = 0; i < n; ++i)
    s += gen.next() < 0.5 ? kSpecial[static_cast<size_t>(gen.next() * static_cast<double>(kSpecial.size()))]
                          : static_cast<char>(1 + static_cast<int>(gen.next() * 255));
  return s;
}

TEST(ReferenceCommand, ArgumentsAndInputReachTheToolUnchanged) {
  qz::testing::Lcg gen{20261213};
  int wrong = 0;
  for (int i = 0; i < 150; ++i) {
    const std::string word = generated_text(gen, 40), input = generated_text(gen, 200);
    const Recorded arg = recorded([&] { return reference_output({"printf", "%s", word}); });
    const Recorded in = recorded([&] { return reference_output({"cat"}, input); });
    if (!arg.failures.empty() || arg.out != word || !in.failures.empty() || in.out != input) ++wrong;
  }
  EXPECT_EQ(wrong, 0) << "of 150 generated arguments and inputs";
}

// Exit statuses about each bound against each highest answer: an answer exactly when the status is
// at most the highest and not the shell's own 126 or 127; otherwise one failure and no output.
TEST(ReferenceCommand, AnExitStatusOutsideTheAnswersFailsTheTest) {
  int wrong = 0;
  for (int highest : {0, 1, 125, 255})
    for (int status : {0, 1, 2, 100, 124, 125, 126, 127, 128, 137, 254, 255}) {
      const Recorded r = recorded([&] {
        return reference_output({"sh", "-c", "echo out; echo why >&2; exit " + std::to_string(status)}, "", highest);
      });
      const bool answer = status <= highest && status < 126;
      const bool right = answer ? r.failures.empty() && r.out == "out\n"
                                : r.failures.size() == 1 && !r.out && r.failures[0].find("why") != std::string::npos;
      if (!right && ++wrong <= 5) ADD_FAILURE() << "exit " << status << " with answers up to " << highest;
    }
  EXPECT_EQ(wrong, 0);
}

TEST(ReferenceCommand, AToolKilledBySignalFailsTheTest) {
  const Recorded r = recorded([] { return reference_output({"sh", "-c", "kill -9 $$"}, "", 255); });
  EXPECT_FALSE(r.out.has_value());
  EXPECT_EQ(r.failures.size(), 1u);
}

// GNU units, WordNet's wn and python3 with a PATH that holds none of them: each call fails the
// test, whatever statuses count as its answers.
TEST(ReferenceCommand, AToolNotOnThePathFailsTheTest) {
  const char* saved = std::getenv("PATH");
  const std::string path = saved ? saved : "";
  setenv("PATH", "/nonexistent-qz-reference-dir", 1);
  std::vector<Recorded> runs;
  for (const char* tool : {"units", "wn", "python3", "qz-no-such-tool"})
    runs.push_back(recorded([&] { return reference_output({tool, "--version"}, "", 125); }));
  setenv("PATH", path.c_str(), 1);
  for (const Recorded& r : runs) {
    EXPECT_FALSE(r.out.has_value());
    ASSERT_EQ(r.failures.size(), 1u);
    EXPECT_NE(r.failures[0].find("is not installed"), std::string::npos) << r.failures[0];
  }
}

}  // namespace
