// qz-cli: a developer's driver of the model package (not part of the product).
//
//   qz-cli solve    reads solve requests from standard input, one JSON object
//                   {"key": ..., "inputs": {...}} per line, and writes the Answer JSON of each
//                   on one line of standard output.
//   qz-cli figures  reads the same requests and writes, for each, the JSON array of its figures
//                   ({"slug", "title", "svg", "caption"} objects) on one line.
#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>

#include "solve_request.h"

namespace {

int usage() {
  std::fputs("usage: qz-cli solve|figures < requests.jsonl\n", stderr);
  return 2;
}

template <class Entry>
int answer_lines(Entry entry) {
  std::string line;
  while (std::getline(std::cin, line)) {
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;  // blank line
    std::string answer = entry(line);
    answer += '\n';
    std::fwrite(answer.data(), 1, answer.size(), stdout);
  }
  std::fflush(stdout);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return usage();
  std::string_view command = argv[1];
  if (command == "solve") return answer_lines(ie::tools::solve_request_text);
  if (command == "figures") return answer_lines(ie::tools::figures_request_text);
  return usage();
}
