// Fuzzes request coercion and the readers of input values: the first byte chooses the declared
// type and the bounds, the rest is the given value (JSON when it reads as JSON, else text). No
// input may crash, hang or overflow; every refusal names the input first, and solve answers every
// value with one well-formed Answer.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "coerce/coerce.h"
#include "coerce/literal.h"
#include "engine/answer.h"
#include "engine/read_input.h"
#include "engine/solve.h"
#include "json/json.h"
#include "lib/input_from_json.h"
#include "lib/unicode.h"
#include "pack/load_model_pack.h"
#include "units/units.h"

using namespace qz;

namespace {

void check(bool ok) {
  if (!ok) std::abort();
}

constexpr const char* kTypes[] = {"text", "choice", "boolean", "integer", "vector", "matrix", "edges", "number"};

NativeOutcome echo_hook(std::string_view, const ArgMap& args) {
  return NativeOutcome::solved({{"n", json::Value::integer(static_cast<int64_t>(args.size())), ""}}, 0.0);
}

const ModelPack& test_pack() {
  static const ModelPack pack = [] {
    std::string doc = R"({"kinds": {"length": {"dim": ["0", "1"], "unit": "m"}}, "relations": [],
      "procedures": [{"key": "p", "name": "P", "primary": "n", "native": true, "inputs": [)";
    for (int i = 0; i < 8; ++i) {
      doc += std::string(i ? "," : "") + R"({"symbol": "x)" + std::to_string(i) + R"(", "type": ")" +
             kTypes[i] + R"(", "kind": ")" + (i == 7 ? "length" : "number") +
             R"(", "choices": ["a", "B"], "min": -5, "max": 1e3, "min_length": 1, "max_length": 50})";
    }
    doc += R"(], "outputs": [{"symbol": "n", "kind": "number", "meaning": "count"}]}]})";
    ModelPack p = load_model_pack(doc).value();
    p.native_hook = &echo_hook;
    return p;
  }();
  return pack;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  uint8_t mode = data[0];
  std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
  Result<json::Value, json::ParseError> parsed = json::parse(rest);
  // Texts of a request are valid UTF-8 (the JSON reader and the interface guarantee it).
  InputValue value = parsed.is_ok() ? input_from_json(parsed.value())
                                    : InputValue::of_text(utf8_encode(utf8_decode(rest)));

  ProcedureInput in;
  in.symbol = "name";
  in.type = kTypes[mode % 8];
  in.choices = {"Low", "high", "\u00C9t\u00E9"};
  if (mode & 0x08) in.min = InputBound{-3.0, "-3"};
  if (mode & 0x10) in.max = InputBound{1e6, "1000000.0"};
  if (mode & 0x20) in.min_length = 2;
  if (mode & 0x40) in.max_length = 5;

  Result<CoercedInput, CoerceRefusal> c = coerce_input(in, value);
  if (c.is_err() && c.error().message) check(c.error().message->rfind("name: ", 0) == 0);
  if (c.is_ok()) {
    const CoercedInput& v = c.value();
    switch (v.tag()) {
      case CoercedInput::Tag::Vector:
        for (double x : v.as_vector()) check(std::isfinite(x));
        if (in.max_length) check(v.as_vector().size() <= *in.max_length);
        break;
      case CoercedInput::Tag::Matrix:
        // No rows at all is an empty list ("[]"); rows there are hold the same number of values.
        for (const auto& row : v.as_matrix()) check(!row.empty() && row.size() == v.as_matrix().front().size());
        break;
      case CoercedInput::Tag::Edges: {
        bool weighted = !v.as_edges().empty() && v.as_edges().front().weight.has_value();
        for (const CoercedEdge& e : v.as_edges()) {
          check(!e.u.empty() && !e.v.empty());
          check(e.weight.has_value() == weighted);
        }
        break;
      }
      case CoercedInput::Tag::Integer:
        if (in.min) check(static_cast<double>(v.as_integer()) >= in.min->value);
        break;
      default:
        break;
    }
  }

  // The other readers of a given value.
  (void)input_literal(value);
  (void)coerce_number("name", value);
  (void)read_plain_number(value);
  if (auto u = read_value_with_unit(value, "m")) (void)parse_quantity(u->second);
  if (value.is_text()) {
    (void)parse_quantity(value.as_text());
    (void)parse_rational_text(value.as_text());
    (void)list_text_items(value.as_text());
    (void)matrix_text_rows(value.as_text());
  }

  // The same value through solve, as the input of the chosen type.
  InputList inputs;
  inputs.emplace_back("x" + std::to_string(mode % 8), value);
  Answer a = solve(test_pack(), "p", inputs, std::nullopt);
  check(a.outcome == "SOLVED" || a.outcome == "INVALID_INPUT" || a.outcome == "NEEDS_INPUT");
  check(json::parse(answer_to_json(a)).is_ok());
  return 0;
}
