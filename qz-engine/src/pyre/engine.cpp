// PCRE2 behind the re operations.
//
// Every pattern is compiled with UTF (code points, not bytes), UCP (\d \w \s \b by Unicode
// properties, as Python's str patterns), newline LF only (Python's "." and multi-line "$" know
// only "\n"), and ALT_CIRCUMFLEX (multi-line "^" also matches after a final newline, as in
// Python). Searches run the interpreter under a shared match context whose bounds turn
// catastrophic backtracking into an error instead of a hang.
#define PCRE2_CODE_UNIT_WIDTH 8
#include "pyre/engine.h"

#include <pcre2.h>
#include <unicode/uchar.h>

#include <algorithm>

#include "py/codepoints.h"

namespace qz::re_engine {

namespace {

// Bounds on one search. The match limit counts calls of the internal match function (PCRE2's
// measure of backtracking work); the depth limit bounds nested backtracking frames, and the heap
// limit the memory holding them (in KiB).
constexpr uint32_t kMatchLimit = 10'000'000;
constexpr uint32_t kDepthLimit = 1'000'000;
constexpr uint32_t kHeapLimitKiB = 256 * 1024;

std::string engine_message(int code) {
  PCRE2_UCHAR buf[256];
  int n = pcre2_get_error_message(code, buf, sizeof buf);
  if (n < 0) return "regular expression engine error " + std::to_string(code);
  return std::string(reinterpret_cast<const char*>(buf), static_cast<size_t>(n));
}

pcre2_compile_context* compile_context() {
  // Read-only after creation, so one context serves every thread.
  static pcre2_compile_context* ctx = [] {
    pcre2_compile_context* c = pcre2_compile_context_create(nullptr);
    pcre2_set_newline(c, PCRE2_NEWLINE_LF);
    pcre2_set_bsr(c, PCRE2_BSR_UNICODE);
    return c;
  }();
  return ctx;
}

bool is_continuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Where the last "i" callout of this thread succeeded. Only single characters are matched
// between it and the "n" callouts that follow it, so they count from there.
thread_local size_t caseless_ref_start = 0;

// The callouts of a back-reference under IGNORECASE (see caseless_reference in translate.cpp),
// each named by a letter and the group number. 0 lets the match go on, 1 fails it here.
int caseless_reference_callout(pcre2_callout_block* b, void*) {
  if (b->callout_string == nullptr || b->callout_string_length < 2) return 0;
  std::string_view what(reinterpret_cast<const char*>(b->callout_string), b->callout_string_length);
  size_t group = 0;
  for (char d : what.substr(1)) group = group * 10 + static_cast<size_t>(d - '0');
  if (group >= b->capture_top || b->offset_vector[2 * group] == PCRE2_UNSET) return 1;
  std::string_view subject(reinterpret_cast<const char*>(b->subject), b->subject_length);
  const size_t gs = b->offset_vector[2 * group], ge = b->offset_vector[2 * group + 1];
  const std::string_view ref = subject.substr(gs, ge - gs);
  const size_t cur = b->current_position;
  size_t chars = 0;
  for (unsigned char ch : ref) chars += !is_continuation(ch);

  if (what[0] == 'n') {
    size_t taken = 0;
    for (size_t k = caseless_ref_start; k < cur; ++k)
      taken += !is_continuation(static_cast<unsigned char>(subject[k]));
    return taken == chars ? 0 : 1;
  }
  // Python's rule: equal simple lowercase mappings, character by character. PCRE2's reference
  // has taken as many characters as the group holds, ending here ("r"); the "i" branch looks
  // at as many ahead and wants a pair U+0130 and "i"/"I", which PCRE2 alone refuses.
  size_t at = cur;
  if (what[0] == 'r') {
    for (size_t k = 0; k < chars && at > 0; ++k) {
      --at;
      while (at > 0 && is_continuation(static_cast<unsigned char>(subject[at]))) --at;
    }
  }
  size_t g = 0;
  bool dotted_i_pair = false;
  while (g < ref.size()) {
    if (at >= subject.size()) return 1;
    const char32_t a = utf8_next(ref, g), c = utf8_next(subject, at);
    if (a != c && u_tolower(static_cast<UChar32>(a)) != u_tolower(static_cast<UChar32>(c))) return 1;
    dotted_i_pair = dotted_i_pair || ((a == 0x130) != (c == 0x130));
  }
  if (what[0] == 'r') return 0;
  if (!dotted_i_pair) return 1;
  caseless_ref_start = cur;
  return 0;
}

pcre2_match_context* match_context() {
  static pcre2_match_context* ctx = [] {
    pcre2_match_context* c = pcre2_match_context_create(nullptr);
    pcre2_set_callout(c, &caseless_reference_callout, nullptr);
    pcre2_set_match_limit(c, kMatchLimit);
    pcre2_set_depth_limit(c, kDepthLimit);
    pcre2_set_heap_limit(c, kHeapLimitKiB);
    return c;
  }();
  return ctx;
}

}  // namespace

PyResultOf<pcre2_real_code_8*> compile(std::string_view pcre_pattern, bool no_start_optimize) {
  int err = 0;
  PCRE2_SIZE off = 0;
  uint32_t options = PCRE2_UTF | PCRE2_UCP | PCRE2_ALT_CIRCUMFLEX;
  if (no_start_optimize) options |= PCRE2_NO_START_OPTIMIZE;
  pcre2_code* code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pcre_pattern.data()),
                                   pcre_pattern.size(), options, &err, &off, compile_context());
  if (!code) return PyError::other("re.error: " + engine_message(err));
  return code;
}

int64_t capture_count(const pcre2_real_code_8* code) {
  uint32_t n = 0;
  pcre2_pattern_info(code, PCRE2_INFO_CAPTURECOUNT, &n);
  return n;
}

ReGroupNames group_names(const pcre2_real_code_8* code) {
  uint32_t count = 0, entry = 0;
  PCRE2_SPTR table = nullptr;
  pcre2_pattern_info(code, PCRE2_INFO_NAMECOUNT, &count);
  pcre2_pattern_info(code, PCRE2_INFO_NAMEENTRYSIZE, &entry);
  pcre2_pattern_info(code, PCRE2_INFO_NAMETABLE, &table);
  ReGroupNames names;
  for (uint32_t k = 0; k < count; ++k) {
    PCRE2_SPTR e = table + static_cast<size_t>(k) * entry;
    int64_t num = (static_cast<int64_t>(e[0]) << 8) | e[1];
    names.emplace_back(std::string(reinterpret_cast<const char*>(e + 2)), num);
  }
  // PCRE2 orders its table by name; programs see the names in group order.
  std::sort(names.begin(), names.end(),
            [](const auto& a, const auto& b) { return a.second < b.second; });
  return names;
}

Matcher::Matcher(const pcre2_real_code_8* code)
    : code_(code),
      data_(pcre2_match_data_create_from_pattern(code, nullptr)),
      groups_(capture_count(code)) {}

Matcher::~Matcher() { pcre2_match_data_free(data_); }

PyResultOf<std::optional<ReSpans>> Matcher::search(std::string_view text, size_t start,
                                                   bool anchored) {
  uint32_t options = anchored ? PCRE2_ANCHORED : 0;
  if (checked_ == text.data() && checked_len_ == text.size()) options |= PCRE2_NO_UTF_CHECK;
  int rc = pcre2_match(code_, reinterpret_cast<PCRE2_SPTR>(text.data()), text.size(), start,
                       options, data_, match_context());
  if (rc == PCRE2_ERROR_NOMATCH) {
    checked_ = text.data();
    checked_len_ = text.size();
    return std::optional<ReSpans>();
  }
  if (rc < 0) return PyError::other("re.error: " + engine_message(rc));
  checked_ = text.data();
  checked_len_ = text.size();
  const PCRE2_SIZE* ov = pcre2_get_ovector_pointer(data_);
  ReSpans spans(static_cast<size_t>(groups_) + 1);
  for (int64_t g = 0; g <= groups_; ++g) {
    PCRE2_SIZE s = ov[2 * g], e = ov[2 * g + 1];
    if (g < rc && s != PCRE2_UNSET) spans[g] = std::make_pair(s, e);
  }
  return std::optional<ReSpans>(std::move(spans));
}

size_t byte_offset_of_char(std::string_view text, int64_t pos) {
  if (pos <= 0) return 0;
  size_t b = 0;
  for (int64_t k = 0; k < pos; ++k) {
    if (b >= text.size()) return text.size();
    b = next_char(text, b);
  }
  return std::min(b, text.size());
}

int64_t char_count(std::string_view text, size_t byte) {
  int64_t n = 0;
  byte = std::min(byte, text.size());
  for (size_t k = 0; k < byte; ++k)
    if (!is_continuation(static_cast<unsigned char>(text[k]))) ++n;
  return n;
}

size_t next_char(std::string_view text, size_t byte) {
  if (byte >= text.size()) return text.size() + 1;
  ++byte;
  while (byte < text.size() && is_continuation(static_cast<unsigned char>(text[byte]))) ++byte;
  return byte;
}

}  // namespace qz::re_engine
