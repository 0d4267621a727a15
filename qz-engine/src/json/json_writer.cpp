// The compact JSON writer: no white space between tokens, numbers as their held text, strings
// with the fewest escapes (quotation mark, reverse solidus and the control characters below
// U+0020); every other byte, non-ASCII UTF-8 included, is copied unchanged.
#include "json/json.h"

#include <cstdint>
#include <cstring>

#include "json/escape_marks.h"

namespace qz::json {

namespace {

// The escape of each byte below 0x20: its short form where JSON has one, else \u00xx.
constexpr char kShort[0x20] = {
    0, 0, 0, 0, 0, 0, 0, 0, 'b', 't', 'n', 0, 'f', 'r', 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0,   0,   0,   0, 0,   0,   0, 0,
};

bool needs_escape(unsigned char c) { return c < 0x20 || c == '"' || c == '\\'; }

bool block_needs_escape(uint64_t w) { return detail::escape_marks(w) != 0; }

bool bytes16_need_escape(detail::Bytes16 v) {
  uint64_t halves[2];
  detail::flag_words(detail::escape_bytes(v), halves);
  return (halves[0] | halves[1]) != 0;
}

bool block16_needs_escape(const char* p) { return bytes16_need_escape(detail::load16(p)); }

// The first and the last k bytes of a text of k to 2k bytes (k = 8 or 4), which cover it, as one
// vector (the pair twice for k = 4): one test for the whole text.
template <size_t k>
bool ends_need_escape(const char* p, size_t n) {
  char bytes[16];
  for (size_t at = 0; at < 16; at += 2 * k) {
    std::memcpy(bytes + at, p, k);
    std::memcpy(bytes + at + k, p + n - k, k);
  }
  return bytes16_need_escape(detail::load16(bytes));
}

// The length of the run at the start of s that needs no escape. Texts are mostly runs without any
// escape, so the scan tests eight bytes at a time, the last eight of a text of eight or more
// bytes included (overlapping the block before); a byte at a time only in a block that holds a
// match, and in texts shorter than eight bytes.
inline size_t plain_run(const char* s, size_t n) {
  size_t i = 0;
  if (n >= 8) {
    for (; i + 8 <= n; i += 8)
      if (block_needs_escape(detail::load8(s + i))) break;
    if (i + 8 > n && (i == n || !block_needs_escape(detail::load8(s + n - 8)))) return n;
  }
  while (i < n && !needs_escape(static_cast<unsigned char>(s[i]))) ++i;
  return i;
}

// The escape of a byte that needs one, written at o; gives the end (at most kEscapeRoom bytes).
char* write_escape(char* o, unsigned char c) {
  static constexpr char kHex[] = "0123456789abcdef";
  *o++ = '\\';
  if (c == '"' || c == '\\') {
    *o++ = static_cast<char>(c);
  } else if (kShort[c]) {
    *o++ = kShort[c];
  } else {
    const char u[5] = {'u', '0', '0', kHex[c >> 4], kHex[c & 0xF]};
    std::memcpy(o, u, sizeof u);
    o += sizeof u;
  }
  return o;
}

}  // namespace

char* write_string_chars(char* at, std::string_view s) {
  // Most texts need no escape at all: they are tested and copied in blocks, sixteen bytes at a
  // time from sixteen bytes on, the last block overlapping the one before; a text of 4 to 15
  // bytes as two overlapping words, tested together as one block. From the first block that
  // holds a byte to escape, and in a text of fewer than four bytes, a byte at a time.
  const char* p = s.data();
  const size_t n = s.size();
  size_t i = 0;  // the bytes before i are copied and need no escape
  if (n >= 16) {
    for (; i + 16 <= n; i += 16) {
      if (block16_needs_escape(p + i)) break;
      std::memcpy(at + i, p + i, 16);
    }
    if (i == n) return at + n;
    if (i + 16 > n && !block16_needs_escape(p + n - 16)) {
      std::memcpy(at + n - 16, p + n - 16, 16);
      return at + n;
    }
  } else if (n >= 8) {
    if (!ends_need_escape<8>(p, n)) {
      std::memcpy(at, p, 8);
      std::memcpy(at + n - 8, p + n - 8, 8);
      return at + n;
    }
  } else if (n >= 4) {
    if (!ends_need_escape<4>(p, n)) {
      std::memcpy(at, p, 4);
      std::memcpy(at + n - 4, p + n - 4, 4);
      return at + n;
    }
  } else {
    // Copied while checked, without a branch a byte; written again below when a byte needs an
    // escape (the room asked for holds every byte escaped).
    bool escape = false;
    for (size_t k = 0; k < n; ++k) {
      const auto c = static_cast<unsigned char>(p[k]);
      escape |= needs_escape(c);
      at[k] = static_cast<char>(c);
    }
    if (!escape) return at + n;
  }
  at += i;
  for (; i < n; ++i) {
    const auto c = static_cast<unsigned char>(p[i]);
    if (needs_escape(c)) {
      at = write_escape(at, c);
    } else {
      *at++ = static_cast<char>(c);
    }
  }
  return at;
}

void write_string_chars(std::string& out, std::string_view s) {
  for (;;) {
    const size_t run = plain_run(s.data(), s.size());
    out.append(s.data(), run);
    if (run == s.size()) return;
    char escaped[kEscapeRoom];
    out.append(escaped, write_escape(escaped, static_cast<unsigned char>(s[run])));
    s.remove_prefix(run + 1);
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
