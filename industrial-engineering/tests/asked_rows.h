#pragma once
// A question asking for a result in its own words, with the capability and the result it must be
// answered for, or no result where it must not be answered at all.
#include <gtest/gtest.h>

#include <span>
#include <string>

#include "answered_rows.h"
#include "json/json.h"
#include "lib/reader.h"

namespace ie::testing {

struct AskedRow {
  std::string question;
  const char* key;
  // The result the answer leads with; null where the question must not be answered at all.
  const char* target;
};

inline void expect_asked(std::span<const AskedRow> rows) {
  for (const AskedRow& row : rows) {
    const qz::json::Value r = ie::ask(row.question);
    const bool solved = text_member(r, "outcome") == "SOLVED";
    if (row.target) {
      EXPECT_TRUE(solved && text_member(r, "capability") == row.key && text_member(r, "target") == row.target)
          << row.question << "\n  want " << row.target << ", got " << qz::json::write(r).substr(0, 600);
    } else {
      EXPECT_FALSE(solved) << row.question << "\n  answered " << qz::json::write(r).substr(0, 600);
    }
  }
}

}  // namespace ie::testing
