#pragma once
// The value runtime's seam to the modules that own the payloads of the later kinds: the symbolic
// expression and polynomial (Expr, Poly), the multiprecision float (mpf) and the regular-expression
// pattern and match. The core runtime (text, conversions, truth value) dispatches on every kind, but
// must not depend on those modules, so each module fills its entries of this table.
//
// How to fill it: from the translation unit that makes values of the kind (next to the box
// constructor), with a namespace-scope registrar such as
//     static const bool registered = [] { ext_hooks().expr_text = &my_expr_text; return true; }();
// A value of the kind can only come from that constructor, so whenever such a value exists the
// registrar has been linked and has run (static initialisation, before main, before any thread).
// After that the table is only read, from any thread.
//
// An empty entry means the module is not built; the callers then give a neutral result (the kind
// name as text, "not available" conversions), never a crash.
#include <gmpxx.h>

#include <cstdint>
#include <optional>
#include <string>

namespace qz {

class PyValue;

// The whole match of a re.Match value: start and end counted in characters (code points) from the
// beginning of the searched text, and the matched text.
struct ReMatchSpan {
  int64_t start = 0;
  int64_t end = 0;
  std::string text;
};

struct ExtHooks {
  // --- Expr (each takes a value of kind Expr)
  // The expression's text (its str() and repr()).
  std::string (*expr_text)(const PyValue& expr) = nullptr;
  // Its numeric value with no symbol values; nothing when it has none.
  std::optional<double> (*expr_eval_f64)(const PyValue& expr) = nullptr;
  // Whether any symbol occurs in it.
  bool (*expr_has_free_symbols)(const PyValue& expr) = nullptr;
  // False only for the exact rational zero.
  bool (*expr_truthy)(const PyValue& expr) = nullptr;
  // A new value of kind Expr holding the exact rational q.
  PyValue (*expr_from_rational)(const mpq_class& q) = nullptr;
  // Its exact rational value when it is a rational number; nothing for any other expression
  // (int() truncates a rational Expr exactly).
  std::optional<mpq_class> (*expr_rational)(const PyValue& expr) = nullptr;

  // --- Poly (each takes a value of kind Poly)
  // The text of the polynomial's expression (poly_as_expr printed as an expression).
  std::string (*poly_expr_text)(const PyValue& poly) = nullptr;
  // The generator's name.
  std::string (*poly_generator)(const PyValue& poly) = nullptr;
  // True when its list of rational coefficients is not empty.
  bool (*poly_truthy)(const PyValue& poly) = nullptr;

  // --- mpf (each takes a value of kind mpf)
  // The nearest double (ties to even; infinities beyond the range).
  double (*mpf_to_double)(const PyValue& mpf) = nullptr;
  // Not zero (NaN and the infinities are true).
  bool (*mpf_truthy)(const PyValue& mpf) = nullptr;

  // --- re
  // The pattern text of a re.Pattern value.
  std::string (*re_pattern_source)(const PyValue& pattern) = nullptr;
  // The whole match of a re.Match value.
  ReMatchSpan (*re_match_span)(const PyValue& match) = nullptr;
};

// The process-wide table (constant-initialised to empty, so registrars may run in any order).
ExtHooks& ext_hooks();

}  // namespace qz
