#pragma once
// A question with every value it gives an input written out, and what its reading does otherwise:
// the capability it is read as, an input without its value or with another, an input filled that
// the question gives nothing, and a value the message must name as not placed.
#include <gtest/gtest.h>

#include <cstdio>
#include <span>
#include <string>

#include "json/json.h"
#include "lib/reader.h"
#include "read_values.h"

namespace ie::testing {

struct WrittenInputs {
  const char* question;
  const char* key;
  // Every value the question gives an input, as that input holds it; an input not listed here holds
  // no value.
  const char* inputs;
  // A text the reader's message must hold: the value it names as unread, where one is.
  const char* named;
};

// How the response to `w.question` differs from what it writes, each fault ending in ";"; empty
// when it reads as written.
inline std::string written_fault(const WrittenInputs& w, const qz::json::Value& r) {
  using qz::json::Value;
  auto text_of = [](const Value* v) { return v && v->is_string() ? v->text() : std::string(); };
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
  return fault;
}

// The questions of `table` whose reading differs from what they write, each reported as a test
// failure when `fail` is set, else on the standard output; `what` heads the count printed.
inline size_t written_failures(std::span<const WrittenInputs> table, bool fail, const char* what = "written values") {
  size_t failed = 0;
  for (const WrittenInputs& w : table) {
    const qz::json::Value r = ask(w.question);
    const std::string fault = written_fault(w, r);
    if (fault.empty()) continue;
    ++failed;
    if (fail) ADD_FAILURE() << w.question << "\n  " << fault << "\n  got " << qz::json::write(r).substr(0, 500);
    else std::printf("not yet: %s\n  %s\n", w.question, fault.c_str());
  }
  std::printf("%s: %zu of %zu questions fail\n", what, failed, table.size());
  return failed;
}

}  // namespace ie::testing
