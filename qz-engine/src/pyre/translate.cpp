// Python regular-expression syntax to PCRE2 syntax.
//
// PCRE2 already reads almost all of Python's syntax (named groups (?P<n>...), (?P=n), look-around,
// classes, \d \w \s \b with UCP). What differs, and is rewritten here:
//   - "\Z" is Python's very end of the text; PCRE2 spells that "\z" (its "\Z" allows a final \n);
//   - "$" without MULTILINE is the end or just before a final newline, written out explicitly;
//   - "[" inside a class and a "]" right after "[" or "[^" are literals in Python;
//   - "{" and "}" are literals unless they form a repetition count, and "{,n}" means "{0,n}"
//     (PCRE2 10.42 reads "{,n}" as literal text).
// Inline flags opening the pattern, such as "(?m)", count as the flags they name: "(?m)a$" is
// multi-line as in Python.
#include <cstring>

#include "pyre/engine.h"
#include "pyre/re.h"

namespace qz {

namespace {

bool is_ascii_digit(char c) { return c >= '0' && c <= '9'; }

// The text between "{" and "}" forms a repetition count: digits, digits",", digits","digits or
// ","digits, with at least one digit and at most one comma.
bool is_repeat_count(std::string_view inner) {
  size_t comma = inner.find(',');
  std::string_view lo = inner.substr(0, comma);
  std::string_view hi = comma == std::string_view::npos ? std::string_view() : inner.substr(comma + 1);
  for (char c : lo)
    if (!is_ascii_digit(c)) return false;
  for (char c : hi)
    if (!is_ascii_digit(c)) return false;  // a second comma lands here too
  return !lo.empty() || !hi.empty();
}

}  // namespace

int64_t re_effective_flags(std::string_view pattern, int64_t flags) {
  if (pattern.substr(0, 2) != "(?") return flags;
  size_t k = 2;
  int64_t inline_flags = 0;
  for (; k < pattern.size() && pattern[k] != '\0' && std::strchr("aiLmsux", pattern[k]); ++k) {
    switch (pattern[k]) {
      case 'i': inline_flags |= kReIgnoreCase; break;
      case 'm': inline_flags |= kReMultiline; break;
      case 's': inline_flags |= kReDotAll; break;
      case 'x': inline_flags |= kReVerbose; break;
      default: break;
    }
  }
  if (k == 2 || k >= pattern.size() || pattern[k] != ')') return flags;
  return flags | inline_flags;
}

PyResultOf<std::string> re_translate(std::string_view pat, int64_t flags) {
  flags = re_effective_flags(pat, flags);
  std::string out;
  out.reserve(pat.size() + 16);
  bool in_class = false;
  size_t i = 0;
  const size_t n = pat.size();
  while (i < n) {
    char c = pat[i];
    if (c == '\\') {
      if (i + 1 >= n) return PyError::other("re.error: bad escape (end of pattern)");
      char d = pat[i + 1];
      if (d == 'Z' && !in_class) {
        out += "\\z";
      } else {
        // The escaped character may be a multi-byte one; its continuation bytes are copied by
        // the plain-character branch on the following steps, which is the same text.
        out += c;
        out += d;
      }
      i += 2;
      continue;
    }
    if (in_class) {
      if (c == '[') {
        out += "\\[";
      } else {
        out += c;
        if (c == ']') in_class = false;
      }
      ++i;
      continue;
    }
    switch (c) {
      case '$':
        out += (flags & kReMultiline) ? "$" : "(?:\\z|(?=\\n\\z))";
        ++i;
        break;
      case '[': {
        out += '[';
        ++i;
        if (i < n && pat[i] == '^') {
          out += '^';
          ++i;
        }
        if (i < n && pat[i] == ']') {
          out += "\\]";
          ++i;
        }
        in_class = true;
        break;
      }
      case '{': {
        size_t close = pat.find('}', i + 1);
        if (close != std::string_view::npos && is_repeat_count(pat.substr(i + 1, close - i - 1))) {
          std::string_view inner = pat.substr(i + 1, close - i - 1);
          out += '{';
          if (inner.front() == ',') out += '0';
          out += inner;
          out += '}';
          i = close + 1;
        } else {
          out += "\\{";
          ++i;
        }
        break;
      }
      case '}':
        out += "\\}";
        ++i;
        break;
      default:
        out += c;
        ++i;
    }
  }
  return out;
}

}  // namespace qz
