#pragma once
// The expression text reader's parser: Python's expression grammar over the tokens, with every
// construct outside the computable subset reduced on the spot to an Opaque node of its weight.
#include <gmpxx.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "symparse/tokens.h"

namespace qz {

struct ParsedExpr {
  enum class Kind : uint8_t { Int, Float, Constant, Name, Binary, Unary, Call, Opaque };
  Kind kind = Kind::Opaque;
  mpz_class integer;                    // Int
  double number = 0.0;                  // Float
  std::string name;                     // Name, Call
  char op = 0;                          // Binary ('+', '-', '*', '/', '^' for **), Unary
  std::unique_ptr<ParsedExpr> left;     // Binary left, Unary operand
  std::unique_ptr<ParsedExpr> right;    // Binary right
  std::vector<ParsedExpr> args;         // Call positional arguments
  unsigned keyword_weight = 0;          // Call
  unsigned weight = 0;                  // Opaque
};

// The tree, or nothing when the tokens are not one Python expression (a trailing comma makes a
// tuple).
std::optional<ParsedExpr> parse_tokens(const std::vector<ExprToken>& tokens);
unsigned parsed_weight(const ParsedExpr& e);

// The reader refuses trees of this weight and above as too complex.
inline constexpr unsigned kMaxParsedWeight = 160;

}  // namespace qz
