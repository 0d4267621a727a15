#pragma once
// The count of a property test's generated cases: each case checked, a failure recorded for each
// that does not hold (the first `shown` of them written out, so that a broken rule does not bury
// the log), and the count of both printed, so the log says how much of a class a rule was held to.
#include <gtest/gtest.h>

#include <cstddef>
#include <iostream>
#include <limits>
#include <string>

namespace qz::testing {

class Tally {
 public:
  explicit Tally(size_t shown = std::numeric_limits<size_t>::max()) : shown_(shown) {}
  Tally(const Tally&) = delete;
  Tally& operator=(const Tally&) = delete;
  // Failures past the shown ones still fail the test, and so does a generator that gave no case:
  // a rule held to nothing is not shown to hold.
  ~Tally() {
    EXPECT_GT(cases_, 0u) << "the test ran no case";
    EXPECT_EQ(failures_, 0u);
  }

  void operator()(bool ok, const std::string& what) {
    ++cases_;
    if (ok) return;
    ++failures_;
    if (failures_ <= shown_) ADD_FAILURE() << what;
  }

  void report(const char* what) const {
    std::cout << what << ": " << cases_ << " cases, " << failures_ << " failed\n";
  }

 private:
  size_t shown_;
  size_t cases_ = 0, failures_ = 0;
};

}  // namespace qz::testing
