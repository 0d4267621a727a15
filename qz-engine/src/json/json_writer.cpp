// The compact JSON writer: no white space between tokens, numbers as their held text, strings
// with the fewest escapes (quotation mark, reverse solidus and the control characters below
// U+0020); every other byte, non-ASCII UTF-8 included, is copied unchanged.
#include "json/json.h"

#include <cstdint>
#include <cstring>

namespace qz::json {

namespace {

// The escape of each byte below 0x20: its short form where JSON has one, else \u00xx.
constexpr char kShort[0x20] = {
    0, 0, 0, 0, 0, 0, 0, 0, 'b', 't', 'n', 0, 'f', 'r', 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0,   0,   0,   0, 0,   0,   0, 0,
};

bool needs_escape(unsigned char c) { return c < 0x20 || c == '"' || c == '\\'; }

// The length of the run at the start of s that needs no escape. Texts are mostly long runs
// without any escape, so the scan tests eight bytes at a time: a block is passed over when no byte
// in it is below 0x20, a quotation mark or a reverse solidus (the word tests of "Bit Twiddling
// Hacks", Anderson: has_less and has_zero, exact for "does any byte match"); the block that holds
// a match is then read byte by byte.
size_t plain_run(const char* s, size_t n) {
  constexpr uint64_t kOnes = 0x0101010101010101ULL;
  constexpr uint64_t kHighs = 0x8080808080808080ULL;
  auto has_zero = [](uint64_t w) { return (w - kOnes) & ~w & kHighs; };
  size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    uint64_t w;
    std::memcpy(&w, s + i, 8);
    const uint64_t below_space = (w - kOnes * 0x20) & ~w & kHighs;
    if (below_space | has_zero(w ^ (kOnes * '"')) | has_zero(w ^ (kOnes * '\\'))) break;
  }
  while (i < n && !needs_escape(static_cast<unsigned char>(s[i]))) ++i;
  return i;
}

}  // namespace

void write_string_chars(std::string& out, std::string_view s) {
  static constexpr char kHex[] = "0123456789abcdef";
  for (;;) {
    const size_t run = plain_run(s.data(), s.size());
    out.append(s.data(), run);
    if (run == s.size()) return;
    const auto c = static_cast<unsigned char>(s[run]);
    s.remove_prefix(run + 1);
    if (c == '"' || c == '\\') {
      const char escaped[2] = {'\\', static_cast<char>(c)};
      out.append(escaped, 2);
    } else if (kShort[c]) {
      const char escaped[2] = {'\\', kShort[c]};
      out.append(escaped, 2);
    } else {
      const char escaped[6] = {'\\', 'u', '0', '0', kHex[c >> 4], kHex[c & 0xF]};
      out.append(escaped, 6);
    }
  }
}

void write_string(std::string& out, std::string_view s) {
  // Room for the text and its quotation marks; escapes, which are rare, grow it further.
  out.reserve(out.size() + s.size() + 2);
  out += '"';
  write_string_chars(out, s);
  out += '"';
}

// Recursive: a value's depth is bounded by the reader's nesting limit or by the code that built it.
void write_to(std::string& out, const Value& v) {
  switch (v.type()) {
    case Type::Null: out += "null"; return;
    case Type::Bool: out += v.as_bool() ? "true" : "false"; return;
    case Type::Number: out += v.text(); return;
    case Type::String: write_string(out, v.text()); return;
    case Type::Array: {
      out.push_back('[');
      bool first = true;
      for (const Value& item : v.items()) {
        if (!first) out.push_back(',');
        first = false;
        write_to(out, item);
      }
      out.push_back(']');
      return;
    }
    case Type::Object: {
      out.push_back('{');
      bool first = true;
      for (const Member& m : v.members()) {
        if (!first) out.push_back(',');
        first = false;
        write_string(out, m.key);
        out.push_back(':');
        write_to(out, m.value);
      }
      out.push_back('}');
      return;
    }
  }
}

std::string write(const Value& v) {
  std::string out;
  write_to(out, v);
  return out;
}

}  // namespace qz::json
