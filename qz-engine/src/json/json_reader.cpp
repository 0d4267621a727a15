// The strict JSON reader (RFC 8259). It keeps an explicit stack of the arrays and objects being
// filled instead of recursing, so the nesting limit is the only bound on depth and hostile input
// cannot exhaust the machine stack. Positions are kept as byte offsets; line and column are
// worked out only when an error is reported.
#include "json/json.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#include "common/small_vector.h"
#include "json/escape_marks.h"

namespace qz::json {

namespace {

// The bytes that end a run of plain ASCII in a string: the quotation mark, the reverse solidus,
// the control characters and the bytes of multibyte UTF-8 (a table: one test a byte).
constexpr auto kRunEnd = [] {
  std::array<bool, 256> end{};
  for (int c = 0; c < 256; ++c) end[c] = c == '"' || c == '\\' || c < 0x20 || c >= 0x80;
  return end;
}();

// The length of the run of plain ASCII at the start of p[0, n): up to the first byte that needs
// an escape or is 0x80 or above. Sixteen bytes are tested at once as a vector while sixteen
// remain (a request's text goes on after its strings, so nearly every string is read this way),
// then eight as a word, the last few one at a time with the table. The lowest mark is the run's
// end (on a little-endian machine the first byte in memory).
size_t plain_ascii_run(const char* p, size_t n) {
  using namespace detail;
  size_t i = 0;
  if constexpr (std::endian::native == std::endian::little) {
    for (; i + 16 <= n; i += 16) {
      const Bytes16 v = load16(p + i);
      uint64_t halves[2];
      flag_words(escape_bytes(v) | (v >= 0x80), halves);
      if (halves[0]) return i + static_cast<size_t>(std::countr_zero(halves[0])) / 8;
      if (halves[1]) return i + 8 + static_cast<size_t>(std::countr_zero(halves[1])) / 8;
    }
    for (; i + 8 <= n; i += 8) {
      const uint64_t w = load8(p + i);
      const uint64_t ends = escape_marks(w) | (w & kHighs);
      if (ends) return i + static_cast<size_t>(std::countr_zero(ends)) / 8;
    }
  }
  while (i < n && !kRunEnd[static_cast<unsigned char>(p[i])]) ++i;
  return i;
}

// The length from which an array's remaining items are counted rather than grown into.
constexpr size_t kCountFrom = 64;

class Reader {
 public:
  Reader(std::string_view text, size_t max_depth) : s_(text), max_depth_(max_depth) {}

  Result<Value, ParseError> run();

 private:

  bool at_end() const { return pos_ >= s_.size(); }
  char peek() const { return s_[pos_]; }
  void skip_ws() {
    while (pos_ < s_.size()) {
      char c = s_[pos_];
      if (c != ' ' && c != '\t' && c != '\n' && c != '\r') break;
      ++pos_;
    }
  }

  ParseError error_at(size_t offset, std::string message) const;
  ParseError error(std::string message) const { return error_at(pos_, std::move(message)); }
  // The reading steps below give false on an error, which they keep in error_: they run for every
  // token, and a plain flag costs less to pass back than a status holding a ParseError.
  bool fail_at(size_t offset, std::string message) {
    error_ = error_at(offset, std::move(message));
    return false;
  }
  bool fail(std::string message) { return fail_at(pos_, std::move(message)); }

  bool read_scalar(Value& out);
  bool read_string(std::string& out);
  bool read_escape(std::string& out);
  bool read_utf8();
  bool read_number(Value& out);
  bool read_literal(Value& out);
  bool read_key(std::string& key);
  // The place of a container's next item: a new last item of an array, or a new last member of
  // an object, whose key is then read (null when the key is in error).
  Value& next_item(Value& array);
  Value* next_member(Value& object);
  // The number of items of the array whose first item starts at the position, as its commas
  // outside strings and inner containers count them (a hint: the text may still be in error).
  size_t count_items() const;

  std::string_view s_;
  size_t max_depth_;
  size_t pos_ = 0;
  // The arrays and objects being filled, innermost last. Each lives in its parent's items (or is
  // the root): only the innermost open container grows, so the others do not move meanwhile.
  // Requests nest two or three deep: the usual nesting needs no allocation, and eight places are
  // cleared with a few stores where sixteen took a string instruction on every parse.
  SmallVector<Value*, 8> open_;
  ParseError error_;  // set by fail
};

ParseError Reader::error_at(size_t offset, std::string message) const {
  // Lines end at line feeds; the column counts characters (UTF-8 lead bytes), 1-based, and an
  // error at the end of the text points just past its last character.
  ParseError e;
  e.message = std::move(message);
  size_t line_start = 0;
  for (size_t i = 0; i < offset && i < s_.size(); ++i) {
    if (s_[i] == '\n') {
      ++e.line;
      line_start = i + 1;
    }
  }
  size_t col = 1;
  for (size_t i = line_start; i < offset && i < s_.size(); ++i)
    if ((static_cast<unsigned char>(s_[i]) & 0xC0) != 0x80) ++col;
  e.column = col;
  return e;
}

// Items are built where they will stay, in their container's vector, rather than built apart and
// moved in: a Value is large, and a request is read on every solve.
Value& Reader::next_item(Value& array) {
  std::vector<Value>& items = array.items();
  if (items.empty()) items.reserve(4);  // most containers are small: one allocation for them
  // A long array would be moved about as it doubles, every item each time: at 64 items the rest
  // are counted and room made for all of them at once. Only the arrays of a request's inputs (a
  // list, or the rows of a matrix, at most three levels deep) are counted, so no text is read
  // more than four times.
  if (items.size() == kCountFrom && items.capacity() == kCountFrom && open_.size() <= 4)
    items.reserve(kCountFrom + count_items());
  return items.emplace_back();
}

size_t Reader::count_items() const {
  size_t count = 1, depth = 0;
  for (size_t i = pos_; i < s_.size(); ++i) {
    const char c = s_[i];
    if (c == '"') {
      for (++i; i < s_.size() && s_[i] != '"'; ++i)
        if (s_[i] == '\\') ++i;
    } else if (c == '[' || c == '{') {
      ++depth;
    } else if (c == ']' || c == '}') {
      if (depth == 0) break;
      --depth;
    } else if (c == ',' && depth == 0) {
      ++count;
    }
  }
  return count;
}

Value* Reader::next_member(Value& object) {
  std::vector<Member>& members = object.members();
  if (members.empty()) members.reserve(4);
  Member& m = members.emplace_back();
  return read_key(m.key) ? &m.value : nullptr;
}

Result<Value, ParseError> Reader::run() {
  // Each turn of the loop reads one value into `slot` (a scalar, or a container: an empty one is
  // complete at once, else it is opened and its first item becomes the slot), then closes the
  // containers whose last item it was, until one stays open and gives the next slot.
  Value root;
  Value* slot = &root;
  for (;;) {
    skip_ws();
    if (at_end()) return error("unexpected end of input, expected a value");
    const char c = peek();
    if (c == '[' || c == '{') {
      if (open_.size() >= max_depth_) return error("recursion limit exceeded");
      ++pos_;
      if (c == '[') slot->become_array();
      else slot->become_object();
      skip_ws();
      const char close = c == '[' ? ']' : '}';
      if (at_end() || peek() != close) {
        open_.push_back(slot);
        slot = c == '[' ? &next_item(*slot) : next_member(*slot);
        if (!slot) return std::move(error_);
        continue;  // read the first item
      }
      ++pos_;
    } else {
      if (!read_scalar(*slot)) return std::move(error_);
    }

    // The slot's value is complete; close the containers whose last item it was.
    for (;;) {
      if (open_.empty()) {
        skip_ws();
        if (!at_end()) return error("trailing characters after the value");
        return root;
      }
      Value& top = *open_.back();
      const bool is_array = top.is_array();
      skip_ws();
      if (at_end())
        return error(is_array ? "unexpected end of input in an array"
                              : "unexpected end of input in an object");
      const char d = peek();
      if (d == ',') {
        ++pos_;
        skip_ws();
        if (!at_end() && peek() == (is_array ? ']' : '}')) return error("trailing comma");
        slot = is_array ? &next_item(top) : next_member(top);
        if (!slot) return std::move(error_);
        break;  // read the next item
      }
      if (d != (is_array ? ']' : '}'))
        return error(is_array ? "expected ',' or ']'" : "expected ',' or '}'");
      ++pos_;
      open_.pop_back();
    }
  }
}

// Reads `"key" :` with the white space around the colon, leaving the position at the value.
bool Reader::read_key(std::string& key) {
  skip_ws();
  if (at_end()) return fail("unexpected end of input in an object");
  if (peek() != '"') return fail("expected a string key");
  if (!read_string(key)) return false;
  skip_ws();
  if (at_end()) return fail("unexpected end of input in an object");
  if (peek() != ':') return fail("expected ':'");
  ++pos_;
  return true;
}

bool Reader::read_scalar(Value& out) {
  const char c = peek();
  if (c == '"') return read_string(out.become_string());
  if (c == '-' || (c >= '0' && c <= '9')) return read_number(out);
  if (c == 't' || c == 'f' || c == 'n') return read_literal(out);
  return fail("expected a value");
}

bool Reader::read_literal(Value& out) {
  static constexpr std::string_view kWords[] = {"true", "false", "null"};
  for (std::string_view w : kWords) {
    if (w[0] != peek()) continue;
    for (size_t i = 1; i < w.size(); ++i) {
      if (pos_ + i >= s_.size()) return fail_at(pos_ + i, "unexpected end of input in a literal");
      if (s_[pos_ + i] != w[i]) return fail_at(pos_ + i, "invalid literal");
    }
    pos_ += w.size();
    if (w != "null") out = Value::boolean(w == "true");
    return true;  // a null slot stays null
  }
  return fail("expected a value");
}

// -?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)? kept as written; a digit right after a
// leading zero is an error, not the start of the next token.
bool Reader::read_number(Value& out) {
  const size_t start = pos_;
  auto digit = [&] { return !at_end() && peek() >= '0' && peek() <= '9'; };
  auto need_digit = [&]() -> bool {
    if (at_end()) return fail("unexpected end of input in a number");
    if (!digit()) return fail("invalid number");
    return true;
  };
  if (peek() == '-') ++pos_;
  if (!need_digit()) return false;
  if (peek() == '0') {
    ++pos_;
    if (digit()) return fail("invalid number: leading zero");
  } else {
    while (digit()) ++pos_;
  }
  if (!at_end() && peek() == '.') {
    ++pos_;
    if (!need_digit()) return false;
    while (digit()) ++pos_;
  }
  if (!at_end() && (peek() == 'e' || peek() == 'E')) {
    ++pos_;
    if (!at_end() && (peek() == '+' || peek() == '-')) ++pos_;
    if (!need_digit()) return false;
    while (digit()) ++pos_;
  }
  out.become_number_text().assign(s_.data() + start, pos_ - start);
  return true;
}

bool Reader::read_string(std::string& out) {
  ++pos_;  // the opening quotation mark
  for (;;) {
    // Copy the longest run that needs no escape in one go: plain ASCII and whole UTF-8 sequences,
    // each sequence checked as the run passes it.
    const size_t start = pos_;
    for (;;) {
      pos_ += plain_ascii_run(s_.data() + pos_, s_.size() - pos_);
      if (at_end() || static_cast<unsigned char>(peek()) < 0x80) break;
      if (!read_utf8()) return false;
    }
    out.append(s_.data() + start, pos_ - start);
    if (at_end()) return fail("unexpected end of input in a string");
    const auto c = static_cast<unsigned char>(peek());
    if (c == '"') {
      ++pos_;
      return true;
    }
    if (c == '\\') {
      if (!read_escape(out)) return false;
    } else {
      return fail("control character in a string");
    }
  }
}

// Checks one well-formed UTF-8 sequence (Unicode Table 3-7: no overlong forms, no surrogates,
// nothing above U+10FFFF) at the position and steps over it.
bool Reader::read_utf8() {
  const auto b0 = static_cast<unsigned char>(peek());
  size_t n;
  unsigned char lo = 0x80, hi = 0xBF;  // range of the second byte
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    n = 2;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    n = 3;
    if (b0 == 0xE0) lo = 0xA0;
    if (b0 == 0xED) hi = 0x9F;
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    n = 4;
    if (b0 == 0xF0) lo = 0x90;
    if (b0 == 0xF4) hi = 0x8F;
  } else {
    return fail("invalid UTF-8");
  }
  for (size_t i = 1; i < n; ++i) {
    if (pos_ + i >= s_.size()) return fail_at(pos_ + i, "unexpected end of input in a string");
    const auto b = static_cast<unsigned char>(s_[pos_ + i]);
    if (i == 1 ? (b < lo || b > hi) : (b < 0x80 || b > 0xBF))
      return fail_at(pos_ + i, "invalid UTF-8");
  }
  pos_ += n;
  return true;
}

namespace {

int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

void append_utf8(std::string& out, uint32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

}  // namespace

// A backslash escape at the position. \uXXXX must make a whole character: a high surrogate must
// be followed at once by an escaped low surrogate, the pair giving one character.
bool Reader::read_escape(std::string& out) {
  ++pos_;  // the backslash
  if (at_end()) return fail("unexpected end of input in a string");
  const char e = peek();
  ++pos_;
  switch (e) {
    case '"': out.push_back('"'); return true;
    case '\\': out.push_back('\\'); return true;
    case '/': out.push_back('/'); return true;
    case 'b': out.push_back('\b'); return true;
    case 'f': out.push_back('\f'); return true;
    case 'n': out.push_back('\n'); return true;
    case 'r': out.push_back('\r'); return true;
    case 't': out.push_back('\t'); return true;
    case 'u': break;
    default: return fail_at(pos_ - 1, "invalid escape");
  }
  auto hex4 = [&](uint32_t& cp) -> bool {
    cp = 0;
    for (int i = 0; i < 4; ++i) {
      if (at_end()) return fail("unexpected end of input in a string");
      const int h = hex_value(peek());
      if (h < 0) return fail("invalid \\u escape");
      cp = cp * 16 + static_cast<uint32_t>(h);
      ++pos_;
    }
    return true;
  };
  const size_t start = pos_ - 2;
  uint32_t cp = 0;
  if (!hex4(cp)) return false;
  if (cp >= 0xDC00 && cp <= 0xDFFF) return fail_at(start, "lone low surrogate in a \\u escape");
  if (cp >= 0xD800 && cp <= 0xDBFF) {
    if (pos_ + 1 >= s_.size() || s_[pos_] != '\\' || s_[pos_ + 1] != 'u')
      return fail_at(start, "lone high surrogate in a \\u escape");
    pos_ += 2;
    uint32_t low = 0;
    if (!hex4(low)) return false;
    if (low < 0xDC00 || low > 0xDFFF) return fail_at(start, "lone high surrogate in a \\u escape");
    cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
  }
  append_utf8(out, cp);
  return true;
}

}  // namespace

Result<Value, ParseError> parse(std::string_view text, size_t max_depth) {
  return Reader(text, max_depth).run();
}

}  // namespace qz::json
