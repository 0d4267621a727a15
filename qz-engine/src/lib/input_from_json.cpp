#include "lib/input_from_json.h"

#include <cmath>
#include <limits>

#include "lib/decimal.h"

namespace qz {

namespace {

template <class KeepJson>
InputValue input_value_of(const json::Value& v, KeepJson keep_json) {
  switch (v.type()) {
    case json::Type::String:
      return InputValue::of_text(v.text());
    case json::Type::Number: {
      if (std::optional<int64_t> i = decimal_to_i64(v.text())) return InputValue::of_int(*i);
      // A number beyond the doubles' range either way stays the number as written, for the
      // reader to refuse in the user's terms: as infinity or 0.0 it would be refused as another
      // number (or taken as 0).
      if (decimal_range(v.text()) != DecimalRange::inside) return keep_json(v);
      // So does a whole number written out past 64 bits: a whole-number input names it as written
      // (as a double it would be 1e+23); a number input reads it from its text.
      if (is_whole_number_digits(v.text())) return keep_json(v);
      std::optional<double> d = decimal_to_double(v.text());
      if (d && std::isfinite(*d)) return InputValue::of_float(*d);
      return InputValue::of_float(std::numeric_limits<double>::quiet_NaN());
    }
    default:
      return keep_json(v);
  }
}

}  // namespace

InputValue input_from_json(const json::Value& v) {
  return input_value_of(v, [](const json::Value& j) { return InputValue::of_json(j); });
}

InputValue input_from_json(const json::Value& v, const std::shared_ptr<const json::Value>& owner) {
  return input_value_of(v, [&owner](const json::Value& j) {
    return InputValue::of_shared_json(std::shared_ptr<const json::Value>(owner, &j));
  });
}

}  // namespace qz
