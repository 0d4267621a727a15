// Fuzzes the JSON reader: any input either fails with a sane position or reads into a value whose
// compact text reads back to an equal value and is written again byte for byte; the number
// readers agree with the number texts; the count of values taken from the text without reading it
// holds every value read (a string may count as the numbers it writes) and on any text stays
// within it.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "json/json.h"
#include "json/repeated_name.h"
#include "json/value_count.h"

using namespace qz::json;

namespace {

void check(bool ok) {
  if (!ok) std::abort();
}

void check_numbers(const Value& v) {
  switch (v.type()) {
    case Type::Number: {
      // Every number the reader accepts reads as a double; a finite one is written in the
      // shortest form, which reads back to the same double.
      auto d = v.as_double();
      check(d.has_value());
      if (std::isfinite(*d)) {
        auto back = parse(double_text(*d));
        check(back.is_ok() && back.value().as_double() == *d);
      }
      if (auto i = v.as_i64()) check(std::to_string(*i) == v.text() || v.text() == "-0");
      if (auto u = v.as_u64()) check(std::to_string(*u) == v.text());
      return;
    }
    case Type::Array:
      for (const Value& item : v.items()) check_numbers(item);
      return;
    case Type::Object:
      for (const Member& m : v.members()) check_numbers(m.value);
      return;
    default: return;
  }
}

// The scalar values of a value.
size_t scalars(const Value& v) {
  size_t n = 0;
  if (v.is_array()) {
    for (const Value& item : v.items()) n += scalars(item);
  } else if (v.is_object()) {
    for (const Member& m : v.members()) n += scalars(m.value);
  } else {
    n = 1;
  }
  return n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const ValueCount count = count_values(text);
  check(count.total <= size && count.largest_input_values <= count.total);
  auto r = parse(text, 128);
  if (r.is_err()) {
    const ParseError& e = r.error();
    check(!e.message.empty() && e.line >= 1 && e.column >= 1 && e.line <= size + 1 &&
          e.column <= size + 1);
    return 0;
  }
  const Value& v = r.value();
  const std::string out = write(v);
  auto again = parse(out, 128);
  check(again.is_ok());
  check(again.value() == v);
  check(write(again.value()) == out);
  check_numbers(v);
  check(count.total >= scalars(v));
  repeated_name(v);
  return 0;
}
