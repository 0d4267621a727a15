#pragma once
// The JSON value the engine reads and writes: objects keep their members in insertion order and
// numbers keep their text until read, so 3 and 3.0 stay distinct and big integers keep every digit.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/result.h"

namespace qz::json {

enum class Type : uint8_t { Null, Bool, Number, String, Array, Object };

class Value;
struct Member;

class Value {
 public:
  // Null. User-provided (defined below, where Member is complete), so that a value-initialised
  // Value (every item and member the reader adds) is built by its member initialisers alone,
  // without a zero fill of all its bytes first.
  Value() noexcept;
  static Value null();
  static Value boolean(bool b);
  // A number from its JSON text, kept as given (the caller passes valid JSON number text).
  static Value number_text(std::string text);
  static Value integer(int64_t i);
  // A finite double in the writer's shortest form (see double_text); null when NaN or infinite.
  static Value number(double d);
  static Value string(std::string s);
  // (Overloads rather than default arguments: a default argument would need Member complete here.)
  static Value array();
  static Value array(std::vector<Value> items);
  static Value object();
  static Value object(std::vector<Member> members);

  Type type() const { return type_; }
  bool is_null() const { return type_ == Type::Null; }
  bool is_bool() const { return type_ == Type::Bool; }
  bool is_number() const { return type_ == Type::Number; }
  bool is_string() const { return type_ == Type::String; }
  bool is_array() const { return type_ == Type::Array; }
  bool is_object() const { return type_ == Type::Object; }

  bool as_bool() const { return b_; }
  // Number: its text as read or given; String: its (unescaped) text.
  const std::string& text() const { return s_; }
  // Number read as a double (nearest, overflow to infinity) / as a 64-bit integer when its text
  // is an integer that fits; nothing otherwise.
  std::optional<double> as_double() const;
  std::optional<int64_t> as_i64() const;
  // Number whose text is decimal digits alone (no sign, point or exponent) fitting 64 bits.
  std::optional<uint64_t> as_u64() const;

  // Array items.
  const std::vector<Value>& items() const { return arr_; }
  std::vector<Value>& items() { return arr_; }
  void push_back(Value v);

  // Object members, in insertion order.
  const std::vector<Member>& members() const { return obj_; }
  std::vector<Member>& members() { return obj_; }
  // The first member with this key, or null.
  const Value* find(std::string_view key) const;
  Value* find(std::string_view key);
  // Replaces the value of an existing key in place, else appends the member.
  void set(std::string key, Value v);
  // Appends without looking for an existing key.
  void append(std::string key, Value v);
  // Removes a key by moving the last member into its place; false when absent.
  bool remove(std::string_view key);

  size_t size() const;

  // A null value made, in place, a number whose text the caller then writes into the returned
  // string, a string likewise, an empty array or an empty object: the reader fills the values of
  // every request this way, with no value built apart and moved in.
  std::string& become_number_text() { type_ = Type::Number; return s_; }
  std::string& become_string() { type_ = Type::String; return s_; }
  void become_array() { type_ = Type::Array; }
  void become_object() { type_ = Type::Object; }

  // Same kind and: equal booleans, identical number texts (1 and 1.0 differ), byte-identical
  // strings, arrays equal item by item, objects of the same size whose members each have an equal
  // counterpart in the other (member order does not count).
  bool operator==(const Value& o) const;

 private:
  // A number or string whose text is built in place from [begin, end), with no empty text made
  // and then assigned over (number(double) runs for every output of every answer). Defined where
  // Member is complete.
  Value(Type type, const char* begin, const char* end);

  Type type_ = Type::Null;
  bool b_ = false;
  std::string s_;
  std::vector<Value> arr_;
  std::vector<Member> obj_;
};

struct Member {
  // An empty key and a null value, without a zero fill first (as for Value).
  Member() noexcept {}
  Member(std::string k, Value v) : key(std::move(k)), value(std::move(v)) {}

  std::string key;
  Value value;
  bool operator==(const Member&) const = default;
};

// Defined here, where Member is complete (clang instantiates the vectors' members eagerly).
inline Value::Value() noexcept {}
inline Value Value::null() { return Value(); }
inline void Value::push_back(Value v) { arr_.push_back(std::move(v)); }
inline size_t Value::size() const { return type_ == Type::Object ? obj_.size() : arr_.size(); }

struct ParseError {
  std::string message;  // what was wrong
  size_t line = 1;      // 1-based
  size_t column = 1;    // 1-based, in characters of the line
  // "{message} at line {line} column {column}"
  std::string to_string() const;
};

// Strict reader (RFC 8259): one value, white space (space, tab, line feed, carriage return)
// around it, nothing after it. Nesting deeper than max_depth arrays/objects is the error
// "recursion limit exceeded", never a deep recursion. Strings must be valid UTF-8 and \u escapes
// must make whole characters (a surrogate pair is one character, a lone surrogate an error), so
// every string read is valid UTF-8. A key given twice is kept twice, in order; find gives the first.
Result<Value, ParseError> parse(std::string_view text, size_t max_depth = 128);

// Compact writer: no white space; strings escape only '"', '\\' and characters below U+0020.
std::string write(const Value& v);
void write_to(std::string& out, const Value& v);
// A JSON string literal for the text, escaped as the writer does.
void write_string(std::string& out, std::string_view s);
// The same without the quotation marks: the escaped characters of the text.
void write_string_chars(std::string& out, std::string_view s);
// The longest escape of one byte (\u00xx).
inline constexpr size_t kEscapeRoom = 6;
// The escaped characters of s written at `at`, which has room for kEscapeRoom * s.size() bytes;
// gives the end. For writers that size their buffer ahead.
char* write_string_chars(char* at, std::string_view s);
// The shortest text that reads back as the same finite double: plain decimal with at least one
// digit after the point when 1e-5 <= |d| < 1e16 (1.0, 0.00001, 123.25), otherwise exponent form
// without a plus sign (1e-6, 1e16, 1.5e300). Negative zero is "-0.0".
std::string double_text(double d);
// Appends double_text(d) to out without a string of its own.
void append_double_text(std::string& out, double d);
// The longest double_text.
inline constexpr size_t kDoubleTextRoom = 32;
// double_text(d) written at `at`, which has room for kDoubleTextRoom bytes; gives the end.
char* write_double_text(char* at, double d);

}  // namespace qz::json
