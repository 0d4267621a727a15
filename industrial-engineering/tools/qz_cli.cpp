// qz-cli: a developer's driver of the model package (not part of the product).
//
//   qz-cli solve    reads solve requests from standard input, one JSON object
//                   {"key": ..., "inputs": {...}} per line, and writes the Answer JSON of each
//                   on one line of standard output.
//   qz-cli figures  reads the same requests and writes, for each, the JSON array of its figures
//                   ({"slug", "title", "svg", "caption"} objects) on one line.
//   qz-cli ask      reads questions in words, one per line, and writes the reader's response
//                   JSON of each on one line (a blank line too, as an empty question).
//   qz-cli search   reads search queries, one per line, and writes the JSON array of the hits
//                   of each (at most 60, as the search box shows) on one line.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "lib/reader.h"
#include "solve_request.h"

namespace {

int usage() {
  std::fputs("usage: qz-cli solve|figures|ask|search < lines\n", stderr);
  return 2;
}

// The search box's limit.
constexpr size_t kSearchLimit = 60;

// Which lines are answered: a question is answered for every line, a blank one as an empty
// question, so that a batch's answers line up with its questions; a blank request is skipped.
enum class Blank { Skipped, Answered };

// Each line through `entry` at the thread's edge, one output line each. Standard input is read
// in blocks as they arrive (not through the synchronised iostreams) and cut at line feeds; a last
// line without one still counts.
template <class Entry>
int each_line(Entry entry, Blank blank = Blank::Skipped) {
  auto answer = [&](std::string_view line) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (blank == Blank::Skipped && line.find_first_not_of(" \t") == std::string_view::npos) return;
    std::string out = ie::tools::answer_line_at_edge(entry, line);
    out += '\n';
    std::fwrite(out.data(), 1, out.size(), stdout);
  };
  std::string pending;  // the start of a line whose end has not arrived yet
  std::vector<char> block(1 << 16);
  for (;;) {
    const ssize_t got = ::read(STDIN_FILENO, block.data(), block.size());
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    std::string_view rest(block.data(), static_cast<size_t>(got));
    for (size_t end; (end = rest.find('\n')) != std::string_view::npos; rest.remove_prefix(end + 1)) {
      if (pending.empty()) {
        answer(rest.substr(0, end));
      } else {
        pending.append(rest.substr(0, end));
        answer(pending);
        pending.clear();
      }
    }
    pending.append(rest);
  }
  if (!pending.empty()) answer(pending);
  std::fflush(stdout);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return usage();
  std::string_view command = argv[1];
  if (command == "solve")
    return each_line([](std::string_view r) { return ie::tools::solve_request_text(r); });
  if (command == "figures") return each_line(ie::tools::figures_request_text);
  if (command == "ask")
    return each_line([](std::string_view q) { return qz::json::write(ie::ask(q)); }, Blank::Answered);
  if (command == "search")
    return each_line([](std::string_view q) { return ie::search_capabilities(q, kSearchLimit); });
  return usage();
}
