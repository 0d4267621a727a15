#pragma once
// Questions written with the values each input must hold: asked one by one, every fault a test
// failure or, for questions not yet read as written, a line on the standard output.
#include <gtest/gtest.h>

#include <cstdio>
#include <span>
#include <string>

#include "json/json.h"
#include "lib/reader.h"
#include "read_values.h"

namespace ie::testing {

struct WrittenQuestion {
  const char* question;
  const char* key;
  // Every value the question gives an input, as that input holds it; an input not listed here holds
  // no value.
  const char* inputs;
  // A text the reader's message must hold: the value it names as unread, where one is.
  const char* named;
};

// The questions of `table` that fail, each reported as a test failure where `fail` is set, else on
// the standard output; `what` heads the count printed.
inline size_t written_failures(std::span<const WrittenQuestion> table, bool fail, const char* what) {
  using qz::json::Value;
  auto text_of = [](const Value* v) { return v && v->is_string() ? v->text() : std::string(); };
  size_t failed = 0;
  for (const WrittenQuestion& w : table) {
    const Value r = ask(w.question);
    const Value meant = qz::json::parse(w.inputs).value();
    const Value* got = r.find("inputs");
    std::string fault;
    if (text_of(r.find("capability")) != w.key) fault = "read as " + text_of(r.find("capability"));
    for (const auto& [symbol, value] : meant.members()) {
      const Value* placed = got ? got->find(symbol) : nullptr;
      if (!placed) fault += " " + symbol + " not placed;";
      else if (!same_value(*placed, value, true)) fault += " " + symbol + " = " + qz::json::write(*placed) + ";";
    }
    if (got)
      for (const auto& [symbol, value] : got->members())
        if (!meant.find(symbol)) fault += " " + symbol + " filled with " + qz::json::write(value) + ";";
    if (w.named && text_of(r.find("message")).find(w.named) == std::string::npos) fault += std::string(" '") + w.named + "' not named;";
    if (!fault.empty()) {
      ++failed;
      if (fail) ADD_FAILURE() << w.question << "\n  " << fault << "\n  got " << qz::json::write(r).substr(0, 500);
      else std::printf("not yet: %s\n  %s\n", w.question, fault.c_str());
    }
  }
  std::printf("%s: %zu of %zu questions fail\n", what, failed, table.size());
  return failed;
}

}  // namespace ie::testing
