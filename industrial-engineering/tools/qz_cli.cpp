// qz-cli: a developer's driver of the model package (not part of the product).
//
//   qz-cli solve    reads solve requests from standard input, one JSON object
//                   {"key": ..., "inputs": {...}} per line, and writes the Answer JSON of each
//                   on one line of standard output.
//   qz-cli ask      reads questions in words, one per line, and writes the reader's response
//                   JSON of each on one line.
//   qz-cli search   reads search queries, one per line, and writes the JSON array of the hits
//                   of each (at most 60, as the search box shows) on one line.
#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>

#include "lib/reader.h"
#include "py/value.h"
#include "solve_request.h"

namespace {

int usage() {
  std::fputs("usage: qz-cli solve|ask|search < lines\n", stderr);
  return 2;
}

int solve_lines() {
  std::string line;
  while (std::getline(std::cin, line)) {
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;  // blank line
    std::string answer = ie::tools::answer_request_line(ie::ie_model(), line);
    answer += '\n';
    std::fwrite(answer.data(), 1, answer.size(), stdout);
  }
  std::fflush(stdout);
  return 0;
}

// The search box's limit.
constexpr size_t kSearchLimit = 60;

// Each non-blank line through `answer`, one output line each. A Panic is a defect of the
// request's code path: it answers that line as INTERNAL_ERROR and the loop goes on.
template <class F>
int each_line(F&& answer) {
  std::string line;
  while (std::getline(std::cin, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.find_first_not_of(" \t") == std::string::npos) continue;
    std::string out;
    try {
      out = answer(line);
    } catch (const qz::Panic& p) {
      qz::json::Value e = qz::json::Value::object();
      e.append("outcome", qz::json::Value::string("INTERNAL_ERROR"));
      e.append("message", qz::json::Value::string(std::string("panic: ") + p.what()));
      out = qz::json::write(e);
    }
    out += '\n';
    std::fwrite(out.data(), 1, out.size(), stdout);
  }
  std::fflush(stdout);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return usage();
  std::string_view command = argv[1];
  if (command == "solve") return solve_lines();
  if (command == "ask") return each_line([](const std::string& q) { return qz::json::write(ie::ask(q)); });
  if (command == "search")
    return each_line([](const std::string& q) { return ie::search_capabilities(q, kSearchLimit); });
  return usage();
}
