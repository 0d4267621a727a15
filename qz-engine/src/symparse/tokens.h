#pragma once
// The expression text reader's first two stages: normalising a formula typed by hand into Python
// expression syntax, and splitting it into tokens.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/result.h"

namespace qz {

struct ExprToken {
  enum class Kind : uint8_t { Number, Name, String, Op, End };
  Kind kind = Kind::End;
  std::string text;  // Number, Name, Op
};

inline constexpr std::string_view kMissingOrTooLong = "the expression is missing or too long";

// The normalised text, or nothing for a blank text or one of more than 300 code points (the reader
// then answers kMissingOrTooLong).
std::optional<std::string> normalise_expression_text(std::string_view given);

// The tokens of a normalised text, ending in one End token; nothing when it does not tokenize.
std::optional<std::vector<ExprToken>> tokenize_expression(std::string_view text);

// Every match of the fixed pattern replaced by the template (\1, \2 expanded); the text unchanged
// when the substitution fails.
std::string regex_replace_all(std::string_view pattern, std::string_view repl, std::string_view text);

}  // namespace qz
