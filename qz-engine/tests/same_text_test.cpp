// The comparison of short names by words: equal exactly when the bytes are, at every length
// around the word sizes and with the difference at every position.
#include <gtest/gtest.h>

#include <string>

#include "common/same_text.h"

namespace qz {
namespace {

TEST(SameText, EqualExactlyWhenTheBytesAre) {
  for (size_t n = 0; n <= 40; ++n) {
    std::string a;
    for (size_t i = 0; i < n; ++i) a += static_cast<char>('a' + i % 26);
    const std::string b = a;  // a copy: another address
    EXPECT_TRUE(same_text(a, b)) << n;
    for (size_t at = 0; at < n; ++at) {
      for (char c : {'\0', '\x80', 'A'}) {
        std::string d = a;
        d[at] = c;
        EXPECT_FALSE(same_text(a, d)) << n << " " << at;
        EXPECT_FALSE(same_text(d, a)) << n << " " << at;
      }
    }
    EXPECT_FALSE(same_text(a, a + "x")) << n;
    EXPECT_FALSE(same_text(a + "x", a)) << n;
  }
  // Views into a longer text compare only their own bytes.
  const std::string text = "order_cost_holding";
  EXPECT_TRUE(same_text(std::string_view(text).substr(0, 10), "order_cost"));
  EXPECT_FALSE(same_text(std::string_view(text).substr(0, 10), "order_cosx"));
}

}  // namespace
}  // namespace qz
