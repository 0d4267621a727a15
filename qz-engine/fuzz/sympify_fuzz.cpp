// Fuzzes the expression text reader: any text either reads into an expression that prints,
// evaluates and differentiates, or gives one of the reader's messages. No input may crash, hang
// or exhaust memory (towers of exact powers stay unevaluated beyond the integer limit).
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "sym/expr.h"
#include "symparse/sympify.h"

using namespace qz;

namespace {

void check(bool ok) {
  if (!ok) std::abort();
}

bool is_reader_message(const std::string& m) {
  for (std::string_view prefix :
       {"the expression is missing or too long", "cannot read the expression ",
        "the expression is too complex", "unsupported syntax in ", "unknown name ",
        "division by zero in the expression", "exponents are limited to 64 in size",
        "the expression is undefined"}) {
    if (m.rfind(prefix, 0) == 0) return true;
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  Result<Expr, std::string> r = sympify_text(text);
  if (r.is_err()) {
    check(is_reader_message(r.error()));
    return 0;
  }
  const Expr& x = r.value();
  check(!expr_to_text(x).empty());
  (void)expr_eval_f64(x, [](const std::string&) -> std::optional<double> { return 0.5; });
  Expr d = expr_diff(x, "x");
  check(!expr_to_text(d).empty());
  return 0;
}
