#pragma once
// A question with the capability meant and every value it states, by input: read as that
// capability, every meant input holding its value and none filled otherwise; where asked, answered.
#include <gtest/gtest.h>

#include <cstdio>
#include <span>
#include <string>

#include "json/json.h"
#include "lib/reader.h"
#include "meant_inputs.h"

namespace ie::testing {

struct MeantCase {
  const char* question;
  const char* key;          // the capability meant; empty: any
  const char* meant;        // every value stated, by input
  bool all_placed = true;   // every meant value must be placed; else only none filled otherwise
};

// How the response `r` falls short of the case; empty when it does not. Without `all_placed`, a
// meant input may stay empty, but none may hold another value.
inline std::string meant_case_fault(const qz::json::Value& r, const char* key, const char* meant_json,
                                    bool all_placed = true) {
  auto text_of = [](const qz::json::Value* v) { return v && v->is_string() ? v->text() : std::string(); };
  const qz::json::Value meant = qz::json::parse(meant_json).value();
  const qz::json::Value* inputs = r.find("inputs");
  if (*key && text_of(r.find("capability")) != key) return "read as " + text_of(r.find("capability"));
  if (inputs && !filled_otherwise(*inputs, meant).empty()) return "filled otherwise:" + filled_otherwise(*inputs, meant);
  if (all_placed && !every_meant_placed(inputs, meant)) return "not every meant input placed";
  return {};
}

// The cases that fall short, each a test failure; with `answered`, a case not answered falls short.
inline size_t failed_meant_cases(std::span<const MeantCase> cases, bool answered) {
  size_t failed = 0;
  for (const MeantCase& c : cases) {
    const qz::json::Value r = ask(c.question);
    std::string fault = meant_case_fault(r, c.key, c.meant, c.all_placed);
    const qz::json::Value* outcome = r.find("outcome");
    if (fault.empty() && answered && !(outcome && outcome->is_string() && outcome->text() == "SOLVED")) fault = "not answered";
    if (fault.empty()) continue;
    ++failed;
    ADD_FAILURE() << c.question << "\n  " << fault << "\n  " << qz::json::write(r).substr(0, 600);
  }
  std::printf("cases %zu, failed %zu\n", cases.size(), failed);
  return failed;
}

}  // namespace ie::testing
