#pragma once
// Small builders shared by the engine frame's tests.
#include <string>
#include <string_view>

#include "json/json.h"
#include "lib/input_from_json.h"
#include "lib/input_value.h"

namespace qz::test {

// A JSON value from its text; the test fails loudly on bad JSON.
inline json::Value J(std::string_view text) {
  Result<json::Value, json::ParseError> r = json::parse(text);
  if (r.is_err()) throw std::runtime_error("bad test JSON: " + std::string(text));
  return std::move(r).value();
}

// The InputValue a JSON request would carry for this JSON text.
inline InputValue IJ(std::string_view text) { return input_from_json(J(text)); }
inline InputValue IT(std::string text) { return InputValue::of_text(std::move(text)); }
inline InputValue II(int64_t i) { return InputValue::of_int(i); }
inline InputValue IF(double x) { return InputValue::of_float(x); }

}  // namespace qz::test
