#pragma once
// The expression text reader: a short formula typed as text («2x^2 + 3x - 1», «sin²(x)») read
// into an exact symbolic expression over the names x, y, z, t, pi and e.
#include <optional>
#include <string>
#include <string_view>

#include "common/result.h"
#include "sym/expr.h"
#include "symparse/parser.h"

namespace qz {

// The expression, or the reader's message.
Result<Expr, std::string> sympify_text(std::string_view given);

Result<Expr, std::string> eval_parsed_expression(const ParsedExpr& e, std::string_view given);

// |value| of an exponent without symbols, or nothing.
std::optional<double> exponent_magnitude(const Expr& e);

}  // namespace qz
