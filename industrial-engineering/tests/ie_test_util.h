#pragma once
// Helpers of the model package's tests: building runtime values, showing results as text, solving
// requests written as JSON, and skipping what waits for runtime pieces still being built.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/answer.h"
#include "engine/solve.h"
#include "json/json.h"
#include "lib/input_from_json.h"
#include "lib/model.h"
#include "pack/load_model_pack.h"
#include "pack/native.h"
#include "py/text.h"
#include "py/value.h"
#include "pyfmt/format.h"
#include "pymath/math.h"
#include "pymath/normal_dist.h"

namespace ie::testing {

using qz::PyValue;

inline PyValue F(double x) { return PyValue::from_float(x); }
inline PyValue I(int64_t i) { return PyValue::from_int(i); }
inline PyValue B(bool b) { return PyValue::from_bool(b); }
inline PyValue S(std::string_view s) { return qz::py_str_new(s); }
inline PyValue N() { return PyValue::none(); }
inline PyValue L(std::vector<PyValue> items) { return qz::py_list_new(std::move(items)); }
inline PyValue T(std::vector<PyValue> items) { return qz::py_tuple_new(std::move(items)); }
inline PyValue FL(std::vector<double> xs) { return qz::py_float_list_new(xs); }

// The repr of a result's value, or "!" and the error's debug text.
inline std::string show(const qz::PyResult& r) {
  if (r.is_ok()) return qz::py_repr(r.value());
  return "!" + qz::py_error_debug(r.error());
}
inline std::string show(const qz::PyStatus& r) {
  return r.is_ok() ? "ok" : "!" + qz::py_error_debug(r.error());
}

// Whether the model document holds the capability.
inline bool has_record(std::string_view key) {
  return qz::find_procedure(ie_model().procedures, key) != nullptr;
}

// The request's inputs, written as a JSON object, as solve takes them.
inline qz::InputList inputs_of(std::string_view inputs_json) {
  qz::InputList out;
  auto parsed = qz::json::parse(inputs_json);
  EXPECT_TRUE(parsed.is_ok()) << inputs_json;
  if (parsed.is_err()) return out;
  for (const qz::json::Member& m : parsed.value().members())
    out.emplace_back(m.key, qz::input_from_json(m.value));
  return out;
}

inline qz::Answer solve_with(std::string_view key, std::string_view inputs_json) {
  return qz::solve(ie_model(), key, inputs_of(inputs_json), std::nullopt);
}

// The argument map of inputs written as a JSON object: numbers as numbers, arrays of numbers as
// vectors, arrays of arrays as matrices, strings as texts.
inline qz::ArgMap arg_map_of(std::string_view inputs_json) {
  qz::ArgMap args;
  auto parsed = qz::json::parse(inputs_json);
  EXPECT_TRUE(parsed.is_ok()) << inputs_json;
  if (parsed.is_err()) return args;
  for (const qz::json::Member& m : parsed.value().members()) {
    const qz::json::Value& v = m.value;
    if (v.is_number()) {
      args.insert_or_assign(m.key, qz::CoercedInput::number(*v.as_double()));
    } else if (v.is_string()) {
      args.insert_or_assign(m.key, qz::CoercedInput::text(v.text()));
    } else if (v.is_array() && !v.items().empty() && v.items()[0].is_array()) {
      qz::CoercedInput::Matrix rows;
      for (const auto& row : v.items()) {
        std::vector<double> r;
        for (const auto& x : row.items()) r.push_back(*x.as_double());
        rows.push_back(std::move(r));
      }
      args.insert_or_assign(m.key, qz::CoercedInput::matrix(std::move(rows)));
    } else if (v.is_array()) {
      std::vector<double> xs;
      for (const auto& x : v.items()) xs.push_back(*x.as_double());
      args.insert_or_assign(m.key, qz::CoercedInput::vector(std::move(xs)));
    }
  }
  return args;
}

// A text member of a reader's response, or the empty text when it is missing or not a text.
inline std::string text_of(const qz::json::Value& response, std::string_view key) {
  const qz::json::Value* v = response.find(key);
  return v && v->is_string() ? v->text() : std::string();
}

// The compact JSON text of each output value of an Answer, as "symbol=text".
inline std::vector<std::string> value_texts(const qz::Answer& a) {
  std::vector<std::string> out;
  for (const qz::ValueRow& row : a.values) out.push_back(row.name + "=" + qz::json::write(row.value));
  return out;
}

}  // namespace ie::testing
