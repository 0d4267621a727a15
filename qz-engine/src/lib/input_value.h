#pragma once
// One given input of a solve request as the request carried it: a JSON value (null, a boolean,
// an array or an object), a text, a 64-bit integer or a double.
//
// A JSON value is held shared and never changed: the figures copy a request's inputs for every
// solve they make, and a list of 100,000 values is then copied as one reference, not as a tree.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "json/json.h"

namespace qz {

class InputValue {
 public:
  enum class Kind : uint8_t { Json, Text, Int, Float };

  static InputValue of_json(json::Value v) {
    return InputValue(std::in_place_index<0>, std::make_shared<const json::Value>(std::move(v)));
  }
  // A JSON value owned elsewhere, such as a member of a parsed request that the pointer keeps.
  static InputValue of_shared_json(std::shared_ptr<const json::Value> v) {
    return InputValue(std::in_place_index<0>, std::move(v));
  }
  static InputValue of_text(std::string s) { return InputValue(std::in_place_index<1>, std::move(s)); }
  static InputValue of_int(int64_t i) { return InputValue(std::in_place_index<2>, i); }
  static InputValue of_float(double x) { return InputValue(std::in_place_index<3>, x); }

  Kind kind() const { return static_cast<Kind>(v_.index()); }
  bool is_json() const { return kind() == Kind::Json; }
  bool is_text() const { return kind() == Kind::Text; }
  bool is_int() const { return kind() == Kind::Int; }
  bool is_float() const { return kind() == Kind::Float; }

  // Typed views; the kind must match.
  const json::Value& as_json() const { return *std::get<0>(v_); }
  const std::string& as_text() const { return std::get<1>(v_); }
  int64_t as_int() const { return std::get<2>(v_); }
  double as_float() const { return std::get<3>(v_); }

 private:
  template <size_t I, class T>
  InputValue(std::in_place_index_t<I> i, T&& x) : v_(i, std::forward<T>(x)) {}
  std::variant<std::shared_ptr<const json::Value>, std::string, int64_t, double> v_;
};

// A request's given inputs, (name, value) in the order given.
using InputList = std::vector<std::pair<std::string, InputValue>>;

}  // namespace qz
