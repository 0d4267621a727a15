// Placeholder definitions so that callers link while the reader and writer are being built.
#include "json/json.h"
namespace qz::json {
Value Value::boolean(bool b) { Value v; v.type_ = Type::Bool; v.b_ = b; return v; }
Value Value::number_text(std::string t) { Value v; v.type_ = Type::Number; v.s_ = std::move(t); return v; }
Value Value::integer(int64_t i) { return number_text(std::to_string(i)); }
Value Value::string(std::string s) { Value v; v.type_ = Type::String; v.s_ = std::move(s); return v; }
Value Value::array(std::vector<Value> items) { Value v; v.type_ = Type::Array; v.arr_ = std::move(items); return v; }
Value Value::object(std::vector<Member> m) { Value v; v.type_ = Type::Object; v.obj_ = std::move(m); return v; }
std::optional<double> Value::as_double() const { return std::nullopt; }
std::optional<int64_t> Value::as_i64() const { return std::nullopt; }
const Value* Value::find(std::string_view) const { return nullptr; }
Value* Value::find(std::string_view) { return nullptr; }
void Value::set(std::string k, Value v) { obj_.push_back({std::move(k), std::move(v)}); }
void Value::append(std::string k, Value v) { obj_.push_back({std::move(k), std::move(v)}); }
bool Value::remove(std::string_view) { return false; }
bool Value::operator==(const Value& o) const {
  return type_ == o.type_ && b_ == o.b_ && s_ == o.s_ && arr_ == o.arr_ && obj_ == o.obj_;
}
std::string ParseError::to_string() const {
  return message + " at line " + std::to_string(line) + " column " + std::to_string(column);
}
Result<Value, ParseError> parse(std::string_view, size_t) { return ParseError{"not built", 1, 1}; }
std::string write(const Value& v) { std::string s; write_to(s, v); return s; }
void write_to(std::string&, const Value&) {}
void write_string(std::string&, std::string_view) {}
}  // namespace qz::json
