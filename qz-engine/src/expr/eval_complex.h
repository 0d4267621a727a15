#pragma once
// Evaluating expression trees over the complex numbers at given symbol values.
#include <optional>
#include <string>
#include <unordered_map>

#include "common/result.h"
#include "expr/expr_node.h"

namespace qz {

// Symbol name to its value.
using SymbolValues = std::unordered_map<std::string, double>;

struct Complex {
  double re = 0.0;
  double im = 0.0;
};

// The complex power z**w, exactly real for a positive real base and a real exponent, or a real
// base and an integer exponent.
Complex cpow(Complex z, Complex w);

// The error of a Function node read without arguments.
inline constexpr const char* kNoArgument = "a function node needs an argument";

// The node's value; errors: "no value for {}", "complex atan", "LambertW of a complex number" and
// those of lambert_w. Non-finite intermediates are not errors: they flow into the result.
Result<Complex, std::string> eval_complex(const ExprNode& node, const SymbolValues& values);

// The real Lambert W on the principal branch, or on the lower branch (k = -1) when lower is set.
Result<double, std::string> lambert_w(double x, bool lower);

// log10 of the magnitude of the node's value when it evaluates to a finite, non-zero value.
std::optional<double> node_log10_abs(const ExprNode& node, const SymbolValues& values);

// The decimal logarithm of the node's magnitude when it can be worked out in decades (products,
// powers with a finite real exponent, exponentials, sums with one term dominant by more than 17
// decades), also where the value itself leaves the range of doubles.
std::optional<double> node_log_evaluable(const ExprNode& node, const SymbolValues& values);

}  // namespace qz
