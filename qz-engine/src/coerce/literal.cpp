// Values written as Python literals for the engine's messages about inputs.
#include "coerce/literal.h"

#include <cmath>

#include "lib/decimal.h"
#include "lib/excerpt.h"
#include "num/float_text.h"
#include "py/text.h"

namespace qz {

namespace {

void literal_to(std::string& out, const json::Value& v) {
  switch (v.type()) {
    case json::Type::Null: out += "None"; return;
    case json::Type::Bool: out += v.as_bool() ? "True" : "False"; return;
    case json::Type::Number: {
      if (std::optional<int64_t> i = decimal_to_i64(v.text())) {
        out += std::to_string(*i);
        return;
      }
      std::optional<double> d = decimal_to_double(v.text());
      out += d && std::isfinite(*d) ? float_repr(*d) : std::string("nan");
      return;
    }
    case json::Type::String: py_quote_str_to(out, v.text()); return;
    case json::Type::Array: {
      out += '[';
      bool first = true;
      for (const json::Value& item : v.items()) {
        if (!first) out += ", ";
        first = false;
        literal_to(out, item);
      }
      out += ']';
      return;
    }
    case json::Type::Object: {
      out += '{';
      bool first = true;
      for (const json::Member& m : v.members()) {
        if (!first) out += ", ";
        first = false;
        py_quote_str_to(out, m.key);
        out += ": ";
        literal_to(out, m.value);
      }
      out += '}';
      return;
    }
  }
}

}  // namespace

std::string json_to_literal(const json::Value& v) {
  std::string out;
  literal_to(out, v);
  return out;
}

std::string input_plain_text(const InputValue& v) {
  switch (v.kind()) {
    case InputValue::Kind::Text: return v.as_text();
    case InputValue::Kind::Int: return std::to_string(v.as_int());
    case InputValue::Kind::Float: return float_repr(v.as_float());
    case InputValue::Kind::Json: break;
  }
  return json_to_literal(v.as_json());
}

std::string input_literal(const InputValue& v) {
  if (v.is_text()) return py_quote_str(message_excerpt(v.as_text()));
  return message_excerpt(input_plain_text(v));
}

std::string row_literal(std::span<const InputValue> items) {
  std::string out = "[";
  for (size_t i = 0; i < items.size(); ++i) {
    if (i) out += ", ";
    out += input_literal(items[i]);
  }
  out += ']';
  return message_excerpt(out);
}

}  // namespace qz
