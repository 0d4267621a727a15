// Values written for the engine's messages about inputs: a text quoted, JSON as JSON.
#include "coerce/literal.h"


#include "lib/excerpt.h"
#include "num/float_text.h"
#include "py/text.h"

namespace qz {

namespace {

// JSON as JSON, spaced as people write it: null, true, "x", [1, 2], {"a": 1}; a number as it was
// written.
void literal_to(std::string& out, const json::Value& v) {
  // Numbers are copied by their text and never pass through a double, so 2.50 keeps its last zero.
  switch (v.type()) {
    case json::Type::Null: out += "null"; return;
    case json::Type::Bool: out += v.as_bool() ? "true" : "false"; return;
    case json::Type::Number: out += v.text(); return;
    case json::Type::String: json::write_string(out, v.text()); return;
    case json::Type::Array: {
      out += '[';
      bool first = true;
      for (const json::Value& item : v.items()) {
        if (!first) out += ", ";
        first = false;
        // Nested values append to the same string, so the call depth follows the nesting of the
        // value.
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
        json::write_string(out, m.key);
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

// A text comes back without quotes, so the text 12 and the integer 12 give the same result;
// input_literal and row_literal therefore handle texts before they call this.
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
  // The excerpt is taken before the quotes are added, so shortening a text cannot cost it the
  // closing quote.
  if (v.is_text()) return py_quote_str(message_excerpt(v.as_text()));
  return message_excerpt(input_plain_text(v));
}

std::string row_literal(std::span<const InputValue> items) {
  std::string out = "[";
  for (size_t i = 0; i < items.size(); ++i) {
    if (i) out += ", ";
    // Texts take JSON's quoting here, not py_quote_str's, to match the list around them.
    if (items[i].is_text()) json::write_string(out, items[i].as_text());
    else out += input_plain_text(items[i]);
  }
  out += ']';
  // The finished list is excerpted as one text, brackets included, not item by item.
  return message_excerpt(out);
}

}  // namespace qz
