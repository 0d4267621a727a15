/*
 * Moves one cursor over JSON text and hands out checked pieces of it. Brackets, commas, keys and
 * nesting are checked here, while a string, number or word is first cut out roughly and then
 * judged by the generic JSON parser. The container templates and skip_value() share open(),
 * after_item() and the depth count. Errors take their position from the cursor, so methods that
 * reject a value they have already passed put the cursor back first.
 */
#include "data/strict_json.h"

#include <cstring>

namespace vornik {

std::string ReadError::to_string() const {
  return message + " at line " + std::to_string(line) + " column " + std::to_string(column);
}

ReadError StrictReader::error(std::string message) const {
  ReadError e{std::move(message), 1, 0};
  const size_t end = i_ < s_.size() ? i_ : s_.size();
  for (size_t k = 0; k < end; ++k) {
    if (s_[k] == '\n') {
      ++e.line;
      e.column = 0;
    } else if ((static_cast<unsigned char>(s_[k]) & 0xC0) != 0x80) {
      ++e.column;  // columns count characters, not bytes
    }
  }
  if (e.column == 0) e.column = 1;
  return e;
}

void StrictReader::ws() {
  while (i_ < s_.size() && (s_[i_] == ' ' || s_[i_] == '\t' || s_[i_] == '\n' || s_[i_] == '\r')) ++i_;
}

char StrictReader::peek() {
  ws();
  return i_ < s_.size() ? s_[i_] : '\0';
}

ReadStatus StrictReader::open() {
  // The 127th nested bracket is accepted and the 128th refused, before the depth or the cursor
  // changes. Whoever calls this must lower depth_ again at the closing bracket.
  if (depth_ + 1 > kMaxDepth) return error("recursion limit exceeded");
  ++depth_;
  ++i_;  // the bracket peek() found
  return {};
}

ReadResult<bool> StrictReader::after_item(char close) {
  const char c = peek();
  if (c == close) {
    ++i_;
    return true;
  }
  if (c == ',') {
    ++i_;
    // Looks past the comma at once, so "[1,]" fails here rather than as a missing value.
    if (peek() == close) return error("trailing comma");
    return false;
  }
  if (c == '\0') return error("EOF while parsing a value");
  return error(close == ']' ? "expected `,` or `]`" : "expected `,` or `}`");
}

ReadResult<std::string> StrictReader::key() {
  const char c = peek();
  if (c == '\0') return error("EOF while parsing an object");
  if (c != '"') return error("key must be a string");
  std::string k = TRY(text());
  if (peek() != ':') return error("expected `:`");
  ++i_;
  return k;
}

// Strings, numbers and the three words: their extent, checked by the generic reader.
ReadResult<std::string_view> StrictReader::scalar_extent() {
  const size_t start = i_;
  const char c = peek();
  size_t begin = i_;
  if (c == '"') {
    // A backslash steps over the character after it, so an escaped quote does not end the string.
    // That step can carry k beyond the end, which the test after the loop also covers.
    size_t k = i_ + 1;
    while (k < s_.size() && s_[k] != '"') k += s_[k] == '\\' ? 2 : 1;
    if (k >= s_.size()) {
      i_ = s_.size();
      return error("EOF while parsing a string");
    }
    i_ = k + 1;
  } else if (c == '-' || (c >= '0' && c <= '9')) {
    while (i_ < s_.size() && std::strchr("+-.eE0123456789", s_[i_]) && s_[i_] != '\0') ++i_;
  } else if (c >= 'a' && c <= 'z') {
    while (i_ < s_.size() && s_[i_] >= 'a' && s_[i_] <= 'z') ++i_;
  } else if (c == '\0') {
    return error("EOF while parsing a value");
  } else {
    return error("expected value");
  }
  std::string_view extent = s_.substr(begin, i_ - begin);
  // The scan only collects plausible characters, so "1-2" or "nul" gets this far and is refused by
  // the parser. The cursor then returns to the value's first character, where the error is
  // reported.
  if (auto v = qz::json::parse(extent); v.is_err()) {
    i_ = start;
    ws();
    return error(v.error().message);
  }
  return extent;
}

ReadResult<std::string_view> StrictReader::skip_value() {
  peek();
  const size_t begin = i_;
  // An explicit stack replaces recursion. For [{"a":1}] it pushes "]" and "}", reads key a and the
  // scalar 1, then pops both closers and returns with the stack empty.
  std::string closers;  // the brackets still open, innermost last
  while (true) {
    // One value: open a container, or read a scalar.
    const char c = peek();
    if (c == '[' || c == '{') {
      TRY(open());
      const char close = c == '[' ? ']' : '}';
      // An empty container is already a complete value, so it goes on to the closing loop as a
      // scalar does.
      if (peek() == close) {
        ++i_;
        --depth_;
      } else {
        closers.push_back(close);
        if (close == '}') TRY(key());
        continue;
      }
    } else {
      TRY(scalar_extent());
    }
    // Close what ends here; stop at the next element or at the end of the outermost value.
    bool next = false;
    while (!closers.empty() && !next) {
      if (TRY(after_item(closers.back()))) {
        closers.pop_back();
        --depth_;
      } else {
        next = true;
        if (closers.back() == '}') TRY(key());
      }
    }
    if (!next) return s_.substr(begin, i_ - begin);
  }
}

std::string StrictReader::describe() {
  const char c = peek();
  if (c == '[') return "sequence";
  if (c == '{') return "map";
  const size_t at = i_;
  auto extent = scalar_extent();
  // Puts the cursor back, so that the error built from this description points at the value and
  // not past it.
  i_ = at;
  if (extent.is_err()) return "value";
  auto v = qz::json::parse(extent.value());
  const qz::json::Value& x = v.value();
  switch (x.type()) {
    case qz::json::Type::Null: return "null";
    case qz::json::Type::Bool: return std::string("boolean `") + (x.as_bool() ? "true" : "false") + "`";
    case qz::json::Type::String: {
      std::string out = "string ";
      qz::json::write_string(out, x.text());
      return out;
    }
    case qz::json::Type::Number:
      // The spelling decides, not the value: 5 is an integer, while 5.0 and 5e0 are floating
      // point.
      if (x.text().find_first_of(".eE") == std::string::npos) return "integer `" + x.text() + "`";
      return "floating point `" + x.text() + "`";
    default: return "value";
  }
}

ReadError StrictReader::invalid_type(const char* expected) {
  return error("invalid type: " + describe() + ", expected " + expected);
}

ReadResult<std::string> StrictReader::text() {
  if (peek() != '"') return invalid_type("a string");
  std::string_view extent = TRY(scalar_extent());
  // The extent has already parsed once in scalar_extent(), so the result is taken without a check.
  return qz::json::parse(extent).value().text();
}

ReadResult<std::optional<std::string>> StrictReader::optional_text() {
  if (take_null()) return std::optional<std::string>();
  return std::optional<std::string>(TRY(text()));
}

bool StrictReader::take_null() {
  if (peek() == 'n' && s_.substr(i_, 4) == "null") {
    i_ += 4;
    return true;
  }
  return false;
}

ReadStatus StrictReader::skip() {
  TRY(skip_value());
  return {};
}

ReadResult<qz::json::Value> StrictReader::any() {
  const size_t depth = depth_;
  std::string_view extent = TRY(skip_value());
  // The extent has been checked piece by piece, and its nesting within the limit.
  return qz::json::parse(extent, kMaxDepth - depth + 1).value();
}

ReadResult<uint8_t> StrictReader::u8() {
  const char c = peek();
  if (c != '-' && !(c >= '0' && c <= '9')) return invalid_type("u8");
  const size_t at = i_;
  std::string_view extent = TRY(scalar_extent());
  if (extent.find_first_of(".eE") != std::string_view::npos) {
    i_ = at;
    return invalid_type("u8");
  }
  const bool negative = extent[0] == '-';
  const std::string_view digits = extent.substr(negative ? 1 : 0);
  uint64_t v = 0;
  // Up to 18 digits fit in 64 bits; beyond that v may have wrapped round, so the length alone
  // refuses the number.
  bool big = digits.size() > 18;
  for (char d : digits) v = v * 10 + static_cast<uint64_t>(d - '0');
  // 256 and -1 are refused as values, while -0 reads as 0.
  if ((negative && v != 0) || big || v > 255) {
    i_ = at;
    return error("invalid value: integer `" + std::string(extent) + "`, expected u8");
  }
  return static_cast<uint8_t>(v);
}

ReadStatus StrictReader::finish() {
  if (peek() != '\0') return error("trailing characters");
  return {};
}

}  // namespace vornik
