#pragma once
// The runtime's look-alike of Python's `re` module, on PCRE2 (8-bit, UTF + UCP).
//
// A pattern is compiled once per (text, flags) and thread into four anchored PCRE2 programs; the
// operations on it count positions in characters for programs and keep byte offsets inside.
// Every failure of the engine, at compile or at run time, is Other "re.error: {}".
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "py/value.h"

struct pcre2_real_code_8;

namespace qz {

// (name, group number) pairs, in the order of their group numbers.
using ReGroupNames = std::vector<std::pair<std::string, int64_t>>;

// Byte span of one group: absent when the group did not take part.
using ReSpan = std::optional<std::pair<size_t, size_t>>;
// Spans of group 0 (the whole match) and of every capturing group, group_count + 1 entries.
using ReSpans = std::vector<ReSpan>;

// A compiled pattern: immutable, shared between the per-thread cache and every value holding it.
struct RePatternBox : Box {
  pcre2_real_code_8* search_regex = nullptr;     // prefix + translated pattern
  pcre2_real_code_8* match_regex = nullptr;      // prefix + \A(?: ... )
  pcre2_real_code_8* fullmatch_regex = nullptr;  // prefix + \A(?: ... )\z
  pcre2_real_code_8* tail_regex = nullptr;       // prefix + (?: ... )\z
  std::string pattern;                           // as the caller wrote it
  ReGroupNames group_names;
  int64_t flags = 0;
  int64_t group_count = 0;  // capturing groups, group 0 not counted

  RePatternBox() = default;
  RePatternBox(const RePatternBox&) = delete;
  RePatternBox& operator=(const RePatternBox&) = delete;
  ~RePatternBox() override;
};
using RePattern = RePatternBox;

// The result of a successful match: immutable, shares the searched str value.
struct ReMatchBox : Box {
  ReSpans spans;  // byte offsets into text
  ReGroupNames group_names;
  PyValue text;   // the searched str value
};
using ReMatch = ReMatchBox;

inline const RePatternBox& re_pattern_of(const PyValue& v) { return v.box_as<RePatternBox>(); }
inline const ReMatchBox& re_match_of(const PyValue& v) { return v.box_as<ReMatchBox>(); }

// Flags accepted by re_compile (Python's values).
inline constexpr int64_t kReIgnoreCase = 2;
inline constexpr int64_t kReMultiline = 8;
inline constexpr int64_t kReDotAll = 16;
inline constexpr int64_t kReVerbose = 64;

// ---- compile (pattern.cpp, translate.cpp) ---------------------------------------------------

// A re.Pattern value for the pattern text and flags; the same shared box for a repeated key on
// one thread.
PyResult re_compile(std::string_view pattern, int64_t flags);

// A pattern in PCRE2 syntax, with what the translation learnt of it.
struct ReTranslation {
  std::string text;
  int64_t group_count = 0;
  ReGroupNames group_names;    // by group number; the PCRE2 text has unnamed groups only
  bool has_lookahead = false;  // a positive look-ahead (see pattern.cpp)
};

// Python pattern syntax to PCRE2 syntax, or Other "re.error: {}" with Python's message for a
// pattern Python refuses while reading it.
PyResultOf<ReTranslation> re_translate_pattern(std::string_view pattern, int64_t flags);
// The PCRE2 text alone (exposed for tests).
PyResultOf<std::string> re_translate(std::string_view pattern, int64_t flags);

// ---- operations (ops.cpp, sub.cpp, match.cpp) -----------------------------------------------

// "match", "search" or "fullmatch" of a str value from a character position: a re.Match value,
// None, or Other "re.error: {}". (Other names act as "fullmatch" from the start of the text and as
// "match" from a later position.) The text, here and below, must be a str: anything else is Type
// "a str is required", as the method dispatch checks first.
PyResult re_pattern_match(const RePatternBox& p, std::string_view op, const PyValue& text,
                          int64_t pos);

// Successive matches of search_regex over text, each with the byte spans of all its groups.
PyResultOf<std::vector<ReSpans>> re_find_all(const RePatternBox& p, std::string_view text);

// Python's re.split: a list of str (and None for groups that did not take part).
PyResult re_split(const RePatternBox& p, const PyValue& text, int64_t maxsplit);

// Python's re.sub with every match replaced; repl is a str template or a function value.
PyResult re_sub(const RePatternBox& p, const PyValue& repl, const PyValue& text);

// Methods of a match: group, groups, start, end, span.
PyResult re_match_method(const ReMatchBox& m, std::string_view name, std::span<const PyValue> args);

// One group's text (str), None when it did not take part, or Index for a bad group argument.
PyResult re_match_group(const ReMatchBox& m, const PyValue& group);

}  // namespace qz
