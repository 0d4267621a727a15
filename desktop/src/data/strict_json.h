#pragma once
// A strict reader of the embedded documents: JSON read straight into typed records, as a
// document format with a schema rather than as free JSON. Member names are matched byte for
// byte, members a record does not name are read over, a member given twice is an error, required
// members are reported by name, text accepts only JSON strings, and records may be given as
// arrays whose elements are the members in order. Errors carry the line and column where reading
// stopped.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "common/result.h"
#include "json/json.h"

namespace vornik {

struct ReadError {
  std::string message;
  size_t line = 1;
  size_t column = 1;
  // "{message} at line {line} column {column}"
  std::string to_string() const;
};

using ReadStatus = qz::Status<ReadError>;
template <class T>
using ReadResult = qz::Result<T, ReadError>;

// One member of a record, in the record's positional order.
struct FieldSpec {
  const char* name;
  bool required;
};

class StrictReader {
 public:
  // Arrays and objects nest at most this deep, the outermost counting as the first.
  static constexpr size_t kMaxDepth = 127;

  explicit StrictReader(std::string_view text) : s_(text) {}

  // A JSON string (and nothing else) as its text.
  ReadResult<std::string> text();
  // A JSON string, or null for none.
  ReadResult<std::optional<std::string>> optional_text();
  // Any JSON value, as the generic value (objects keep their member order, numbers their text).
  ReadResult<qz::json::Value> any();
  // An integer from 0 to 255.
  ReadResult<uint8_t> u8();
  // True (and the null consumed) when the next value is null.
  bool take_null();
  // Reads over the next value, checked as any() checks it, without building it.
  ReadStatus skip();

  // A record: an object whose members go to on_field(index into fields), or an array whose
  // elements do, in order. `what` names the record in messages ("struct CapData").
  template <class OnField>
  ReadStatus record(const char* what, std::span<const FieldSpec> fields, OnField&& on_field);
  // An array: on_item() once per element.
  template <class OnItem>
  ReadStatus sequence(const char* what, OnItem&& on_item);
  // An object read as a map: on_entry(key) once per member, in order (a later key given again
  // is the caller's to replace).
  template <class OnEntry>
  ReadStatus map(const char* what, OnEntry&& on_entry);
  // A tuple: an array of exactly `size` elements, on_item(i) for each.
  template <class OnItem>
  ReadStatus tuple(size_t size, OnItem&& on_item);

  // Only white space may follow the document's value.
  ReadStatus finish();

  ReadError error(std::string message) const;

 private:
  void ws();
  char peek();  // the next character after white space, or '\0' at the end
  // What the next value is, as messages name it: `string "x"`, `integer \`5\``, `map`, ...
  std::string describe();
  ReadError invalid_type(const char* expected);
  // The extent of the next value, checked, without reading it into anything.
  ReadResult<std::string_view> skip_value();
  ReadResult<std::string_view> scalar_extent();
  ReadStatus open();  // steps into the array or object at the cursor
  // Steps into the array or object at the cursor and calls each() once per element or member,
  // up to the closing bracket `close`; the first error ends the reading.
  template <class Each>
  ReadStatus members(char close, Each&& each);
  // After an element: true at the closing bracket (consumed), false after a comma.
  ReadResult<bool> after_item(char close);
  ReadResult<std::string> key();

  std::string_view s_;
  size_t i_ = 0;
  size_t depth_ = 0;
};

// ------------------------------------------------------------------------------------------------

template <class Each>
ReadStatus StrictReader::members(char close, Each&& each) {
  TRY(open());
  if (peek() == close) {
    ++i_;
  } else {
    while (true) {
      TRY(each());
      if (TRY(after_item(close))) break;
    }
  }
  --depth_;
  return {};
}

template <class OnField>
ReadStatus StrictReader::record(const char* what, std::span<const FieldSpec> fields, OnField&& on_field) {
  const char c = peek();
  if (c == '{') {
    uint64_t seen = 0;
    TRY(members('}', [&]() -> ReadStatus {
      // (Not TRY: GCC cannot see that the moved-out text is always set.)
      ReadResult<std::string> read_key = key();
      if (read_key.is_err()) return std::move(read_key).error();
      const std::string& k = read_key.value();
      size_t index = fields.size();
      for (size_t f = 0; f < fields.size(); ++f)
        if (k == fields[f].name) index = f;
      if (index == fields.size()) {
        TRY(skip_value());
        return {};
      }
      if (seen & (uint64_t{1} << index)) return error("duplicate field `" + k + "`");
      seen |= uint64_t{1} << index;
      return on_field(index);
    }));
    for (size_t f = 0; f < fields.size(); ++f)
      if (fields[f].required && !(seen & (uint64_t{1} << f)))
        return error(std::string("missing field `") + fields[f].name + "`");
    return {};
  }
  if (c == '[') {
    size_t n = 0;
    const std::string expected = std::string(what) + " with " + std::to_string(fields.size()) + " elements";
    TRY(members(']', [&]() -> ReadStatus {
      if (n == fields.size()) return error("invalid length " + std::to_string(n + 1) + ", expected " + expected);
      return on_field(n++);
    }));
    for (size_t f = n; f < fields.size(); ++f)
      if (fields[f].required) return error("invalid length " + std::to_string(n) + ", expected " + expected);
    return {};
  }
  return invalid_type(what);
}

template <class OnItem>
ReadStatus StrictReader::sequence(const char* what, OnItem&& on_item) {
  if (peek() != '[') return invalid_type(what);
  return members(']', [&]() -> ReadStatus { return on_item(); });
}

template <class OnEntry>
ReadStatus StrictReader::map(const char* what, OnEntry&& on_entry) {
  if (peek() != '{') return invalid_type(what);
  return members('}', [&]() -> ReadStatus {
    ReadResult<std::string> read_key = key();
    if (read_key.is_err()) return std::move(read_key).error();
    return on_entry(std::move(read_key).value());
  });
}

template <class OnItem>
ReadStatus StrictReader::tuple(size_t size, OnItem&& on_item) {
  const std::string expected = "a tuple of size " + std::to_string(size);
  if (peek() != '[') return invalid_type(expected.c_str());
  size_t n = 0;
  TRY(members(']', [&]() -> ReadStatus {
    if (n == size) return error("invalid length " + std::to_string(n + 1) + ", expected " + expected);
    return on_item(n++);
  }));
  if (n < size) return error("invalid length " + std::to_string(n) + ", expected " + expected);
  return {};
}

}  // namespace vornik
