#pragma once
// Questions each with the capability it means: which capability the reader reads a question as, and
// the checks that a question is read so, or at least never answered as another capability.
#include <gtest/gtest.h>

#include <cstdio>
#include <span>
#include <string>

#include "json/json.h"
#include "lib/reader.h"

namespace ie::testing {

struct Meant {
  const char* question;
  const char* key;
};

inline std::string read_as(const qz::json::Value& response) {
  const qz::json::Value* capability = response.find("capability");
  return capability && capability->is_string() ? capability->text() : "(none)";
}

inline bool solved(const qz::json::Value& response) {
  const qz::json::Value* outcome = response.find("outcome");
  return outcome && outcome->is_string() && outcome->text() == "SOLVED";
}

// How many questions are read as the capability meant. Each read otherwise is printed with what it
// was read as, and one answered as another capability fails.
inline size_t count_read_as_meant(std::span<const Meant> questions) {
  size_t meant = 0;
  for (const Meant& q : questions) {
    const qz::json::Value response = ie::ask(q.question);
    const std::string read = read_as(response);
    EXPECT_FALSE(solved(response) && read != q.key) << q.question << "\n  answered as " << read;
    if (read == q.key) ++meant;
    else std::printf("read as %s, meant %s: %s\n", read.c_str(), q.key, q.question);
  }
  std::printf("read as the capability meant: %zu of %zu\n", meant, questions.size());
  return meant;
}

// Questions not yet read as their capability: never answered as another; each is printed with what it
// is read as.
inline void expect_never_answered_as_another(std::span<const Meant> questions) {
  for (const Meant& q : questions) {
    const qz::json::Value response = ie::ask(q.question);
    const std::string read = read_as(response);
    EXPECT_FALSE(solved(response) && read != q.key) << q.question << "\n  answered as " << read;
    if (read != q.key) std::printf("not yet: read as %s, meant %s: %s\n", read.c_str(), q.key, q.question);
  }
}

}  // namespace ie::testing
