#pragma once
// The thin layer over PCRE2 that the re operations share: compile with an error text, search from
// a byte offset, and the character/byte position conversions of UTF-8 texts.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "pyre/re.h"

struct pcre2_real_match_data_8;

namespace qz::re_engine {

// Compiles a pattern in PCRE2 syntax (UTF, UCP, newline LF); the engine's message on failure.
// `no_start_optimize` turns off PCRE2's scan for a first or required character before matching.
PyResultOf<pcre2_real_code_8*> compile(std::string_view pcre_pattern, bool no_start_optimize = false);

// Capturing groups of a compiled program, and its named groups ordered by group number.
int64_t capture_count(const pcre2_real_code_8* code);
ReGroupNames group_names(const pcre2_real_code_8* code);

// Match data sized for one program, reusable across searches with that program.
class Matcher {
 public:
  explicit Matcher(const pcre2_real_code_8* code);
  ~Matcher();
  Matcher(const Matcher&) = delete;
  Matcher& operator=(const Matcher&) = delete;

  // The leftmost match starting at or after byte `start` (or exactly at it when anchored), with
  // the text before `start` visible to look-behind and \b. Nothing when there is no match; Other
  // "re.error: {}" when the engine fails (its work or depth bounds included). The UTF-8 check of
  // the subject is done on the first search only; later searches of the same text skip it.
  PyResultOf<std::optional<ReSpans>> search(std::string_view text, size_t start, bool anchored);

 private:
  const pcre2_real_code_8* code_;
  pcre2_real_match_data_8* data_;
  int64_t groups_;
  const char* checked_ = nullptr;  // the subject already checked for valid UTF-8
  size_t checked_len_ = 0;
};

// The byte offset of character `pos` (pos clamped to 0 and to the number of characters).
size_t byte_offset_of_char(std::string_view text, int64_t pos);
// The number of characters in text[0, byte).
int64_t char_count(std::string_view text, size_t byte);
// The byte just past the character that starts at `byte` (text.size() + 1 at the end).
size_t next_char(std::string_view text, size_t byte);

}  // namespace qz::re_engine

namespace qz {
// The flags with those named by inline flags opening the pattern ("(?im)..."), which hold for the
// whole pattern as in Python.
int64_t re_effective_flags(std::string_view pattern, int64_t flags);

// A new re.Match value for spans found in text (a str value) by one of p's programs.
PyValue re_match_from_spans(const RePatternBox& p, ReSpans spans, const PyValue& text);
}  // namespace qz
