// The tally of a generated test's cases: it fails the test that ran no case (a generator that
// yields nothing proves nothing) and every case that does not hold, and passes one whose cases all
// hold.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tally.h"

namespace {

// The failures a tally adds over its life, from its first case to its end.
template <class F>
std::vector<std::string> failures_of(const F& use) {
  ::testing::TestPartResultArray results;
  {
    ::testing::ScopedFakeTestPartResultReporter reporter(
        ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
    qz::testing::Tally tally(2);
    use(tally);
  }
  std::vector<std::string> out;
  for (int i = 0; i < results.size(); ++i) out.push_back(results.GetTestPartResult(i).message());
  return out;
}

TEST(Tally, FailsATestThatRanNoCase) {
  const std::vector<std::string> f = failures_of([](qz::testing::Tally&) {});
  ASSERT_EQ(f.size(), 1u);
  EXPECT_NE(f[0].find("ran no case"), std::string::npos) << f[0];
}

TEST(Tally, PassesWhenEveryCaseHoldsAndFailsForEachThatDoesNot) {
  EXPECT_TRUE(failures_of([](qz::testing::Tally& t) { t(true, "a"); }).empty());
  // Three failures: two shown, and the count of all three fails the test once more.
  const std::vector<std::string> f = failures_of([](qz::testing::Tally& t) {
    t(false, "first");
    t(true, "holds");
    t(false, "second");
    t(false, "third");
  });
  ASSERT_EQ(f.size(), 3u);
  EXPECT_NE(f[0].find("first"), std::string::npos) << f[0];
  EXPECT_NE(f[1].find("second"), std::string::npos) << f[1];
  EXPECT_NE(f[2].find('3'), std::string::npos) << f[2];
}

}  // namespace
