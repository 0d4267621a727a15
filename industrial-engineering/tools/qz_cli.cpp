// qz-cli: a developer's driver of the model package (not part of the product).
//
//   qz-cli solve    reads solve requests from standard input, one JSON object
//                   {"key": ..., "inputs": {...}} per line, and writes the Answer JSON of each
//                   on one line of standard output.
//
// Every command answers every line, a blank one too (a request that is not JSON, an empty
// question or query), so that the n-th line out answers the n-th line in.
//   qz-cli figures  reads the same requests and writes, for each, the JSON array of its figures
//                   ({"slug", "title", "svg", "caption"} objects) on one line.
//   qz-cli ask      reads questions in words, one per line, and writes the reader's response
//                   JSON of each on one line.
//   qz-cli search   reads search queries, one per line, and writes the JSON array of the hits
//                   of each (at most 60, as the search box shows) on one line.
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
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

// The bytes of standard input not yet answered: the start of a line whose end has not arrived.
// Held in memory from malloc, so that growing a long line's buffer is a realloc, which moves the
// pages of a large block rather than copying and faulting in every byte again (a request line can
// be tens of megabytes).
class InputBuffer {
 public:
  InputBuffer() = default;
  InputBuffer(const InputBuffer&) = delete;
  InputBuffer& operator=(const InputBuffer&) = delete;
  ~InputBuffer() { std::free(data_); }

  // Reads what standard input has into the room after the held bytes, first making room for at
  // least a block; false at its end or on an error.
  bool read_more() {
    constexpr size_t kBlock = size_t{1} << 16;
    if (capacity_ - size_ < kBlock) {
      const size_t grown = std::max(2 * capacity_, size_ + kBlock);
      char* p = static_cast<char*>(std::realloc(data_, grown));
      if (!p) return false;
      data_ = p;
      capacity_ = grown;
    }
    for (;;) {
      const ssize_t got = ::read(STDIN_FILENO, data_ + size_, capacity_ - size_);
      if (got < 0 && errno == EINTR) continue;
      if (got <= 0) return false;
      size_ += static_cast<size_t>(got);
      return true;
    }
  }

  std::string_view held() const { return {data_, size_}; }
  // Forgets the first n bytes.
  void drop(size_t n) {
    std::memmove(data_, data_ + n, size_ - n);
    size_ -= n;
  }

 private:
  char* data_ = nullptr;
  size_t size_ = 0;
  size_t capacity_ = 0;
};

// Each line through `entry` at the thread's edge, one output line each. Standard input is read
// as it arrives (not through the synchronised iostreams) and cut at line feeds; a last line
// without one still counts.
template <class Entry>
int each_line(Entry entry) {
  auto answer = [&](std::string_view line) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    std::string out = ie::tools::answer_line_at_edge(entry, line);
    out += '\n';
    std::fwrite(out.data(), 1, out.size(), stdout);
  };
  InputBuffer input;
  size_t searched = 0;  // held bytes already known to hold no line feed
  while (input.read_more()) {
    std::string_view held = input.held();
    size_t start = 0;
    for (size_t end; (end = held.find('\n', searched)) != std::string_view::npos; start = searched = end + 1)
      answer(held.substr(start, end - start));
    searched = held.size() - start;
    if (start > 0) input.drop(start);
  }
  if (!input.held().empty()) answer(input.held());
  std::fflush(stdout);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return usage();
  std::string_view command = argv[1];
  if (command == "solve")
    return each_line([](std::string_view r) { return ie::tools::solve_request_text(r); });
  if (command == "figures") {
    // Each re-solve of a figure builds its list outputs (a CUSUM's two sums of 5,000 values each
    // take some 900 kB of JSON values) and frees them again. Past glibc's mmap threshold every one
    // would be mapped afresh and fault in page by page; kept in the heap they are reused.
    mallopt(M_MMAP_THRESHOLD, 64 << 20);
    mallopt(M_TRIM_THRESHOLD, 128 << 20);
    return each_line(ie::tools::figures_request_text);
  }
  if (command == "ask")
    return each_line([](std::string_view q) { return qz::json::write(ie::ask(q)); });
  if (command == "search")
    return each_line([](std::string_view q) { return ie::search_capabilities(q, kSearchLimit); });
  return usage();
}
