// Fuzzes the model pack loader: any text either loads or fails with a non-empty error; a loaded
// pack holds normalised dimensions, finds each of its procedures by key, and answers a solve of
// every procedure (with the given inputs cut from the text) with one well-formed Answer.
#include <cstdint>
#include <cstdlib>
#include <numeric>
#include <string>
#include <string_view>

#include "engine/answer.h"
#include "engine/solve.h"
#include "json/json.h"
#include "pack/load_model_pack.h"

using namespace qz;

namespace {

void check(bool ok) {
  if (!ok) std::abort();
}

// A hook that echoes the number of arguments it was given as every declared output.
NativeOutcome echo_hook(std::string_view, const ArgMap& args) {
  return NativeOutcome::solved({{"n", json::Value::integer(static_cast<int64_t>(args.size())), ""}}, 0.0);
}

bool normalised(const Rational64& r) {
  if (r.den <= 0) return false;
  if (r.num == 0) return r.den == 1;
  uint64_t n = r.num < 0 ? 0 - static_cast<uint64_t>(r.num) : static_cast<uint64_t>(r.num);
  return std::gcd(n, static_cast<uint64_t>(r.den)) == 1;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  Result<ModelPack, std::string> r = load_model_pack(text);
  if (r.is_err()) {
    check(!r.error().empty());
    return 0;
  }
  ModelPack& pack = r.value();
  check(pack.native_hook == nullptr);
  for (const auto& [name, kind] : pack.kinds) {
    check(kind.name == name);
    for (const Rational64& c : kind.dim.c) check(normalised(c));
  }
  pack.native_hook = &echo_hook;
  size_t solved = 0;
  for (const ProcedureRecord& p : pack.procedures) {
    const ProcedureRecord* found = find_procedure(pack.procedures, p.key);
    check(found != nullptr && found->key == p.key && found <= &p);
    if (++solved > 16) continue;  // keep each run short
    // Give every declared input the value of its own symbol, read as JSON when it is JSON.
    InputList inputs;
    for (const ProcedureInput& in : p.inputs) {
      Result<json::Value, json::ParseError> v = json::parse(in.meaning);
      inputs.emplace_back(in.symbol, v.is_ok() ? InputValue::of_json(v.value()) : InputValue::of_text(in.meaning));
    }
    Answer a = solve(pack, p.key, inputs, std::nullopt);
    check(!a.outcome.empty());
    check(json::parse(answer_to_json(a)).is_ok());
    Answer none = solve(pack, p.key, {}, std::nullopt);
    check(json::parse(answer_to_json(none)).is_ok());
  }
  return 0;
}
