// Fuzzes solve's formula path on the small relations of the engine's tests: the first byte picks
// the relation, the rest is lines "name=value" (a line "target=name" passes a target). No input may
// crash or hang; every request ends in one well-formed Answer, a SOLVED one with a finite value
// that the relation's own residual test accepts.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "../tests/engine_formula_test.h"
#include "engine/answer.h"
#include "engine/solve.h"
#include "engine/solve_equation.h"
#include "pack/load_model_pack.h"

using namespace qz;

namespace {

void check(bool ok) {
  if (!ok) std::abort();
}

const ModelPack& pack() {
  static const ModelPack p = load_model_pack(qz::test::kFormulaModel).value();
  return p;
}

bool known_outcome(std::string_view o) {
  for (std::string_view code : {outcome::kSolved, outcome::kNeedsInput, outcome::kInvalidInput,
                                outcome::kOutOfScope, outcome::kAmbiguous, outcome::kInternalError}) {
    if (o == code) return true;
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const ModelPack& p = pack();
  const RelationRecord& relation = p.relations[data[0] % p.relations.size()];
  std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);

  InputList inputs;
  std::optional<std::string> target;
  while (!rest.empty()) {
    size_t end = rest.find('\n');
    std::string_view line = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    size_t eq = line.find('=');
    if (eq == std::string_view::npos) continue;
    std::string name(line.substr(0, eq));
    std::string value(line.substr(eq + 1));
    if (name == "target") {
      target = value;
    } else {
      inputs.emplace_back(std::move(name), InputValue::of_text(std::move(value)));
    }
  }

  Answer a = solve(p, relation.key, inputs, target);
  check(known_outcome(a.outcome));
  check(!answer_to_json(a).empty());
  if (a.outcome == outcome::kSolved) {
    check(a.value && std::isfinite(*a.value) && a.message.empty() && a.solved_for);
    SymbolValues at;
    for (const SiEntry& e : a.si) at[e.name] = e.value;
    at[*a.solved_for] = *a.value;
    std::optional<ResidualCheck> residual = relation_residual(relation, at);
    check(residual && residual_passes(*residual));
  } else if (a.outcome != outcome::kInternalError) {
    check(!a.message.empty());
  }
  return 0;
}
