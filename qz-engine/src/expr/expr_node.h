#pragma once
// The JSON expression trees of formula capabilities, in memory. Trees are numeric (every number
// is a double) and immutable once read; a node owns its children.
#include <cstdint>
#include <string>
#include <vector>

namespace qz {

// Function kinds of a Function node, by the "f" name of the JSON form.
enum class ExprFn : uint8_t {
  Sin, Cos, Tan, Asin, Acos, Atan, Exp, Expm1, Log, Log1p, Abs, Sinh, Cosh, Tanh,
  LambertW,       // principal branch
  LambertWLower,  // branch k = -1
};

struct ExprNode {
  enum class Kind : uint8_t { Number, Rational, Complex, Symbol, Sum, Product, Pow, Function };

  Kind kind = Kind::Number;
  // Number: a. Rational: a / b. Complex: a + b i.
  double a = 0.0;
  double b = 0.0;
  std::string name;               // Symbol
  std::vector<ExprNode> args;     // Sum terms, Product factors, Pow {base, exponent}, Function args
  ExprFn fn = ExprFn::Sin;        // Function

  bool operator==(const ExprNode&) const = default;
};

}  // namespace qz
