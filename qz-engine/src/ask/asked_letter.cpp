// The result a letter names: by the result's symbol, or by the left side of its definition.
#include "ask/asked_letter.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace qz::ask {

namespace {

char lower_letter(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

bool is_one_letter(std::string_view text, char letter) { return text.size() == 1 && lower_letter(text[0]) == letter; }

// Whether a meaning defines its result by the letter: the letter stands alone, as a word, and is
// followed by "=" or by its arguments in brackets and then "=" ("R(t) = ...", "L = lambda W"); not
// where it is only used on the right ("1 - R(t)").
bool defines_by_letter(std::string_view meaning, char letter) {
  auto letter_char = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; };
  for (size_t i = 0; i < meaning.size(); ++i) {
    if (lower_letter(meaning[i]) != letter || !std::isalpha(static_cast<unsigned char>(meaning[i]))) continue;
    if (i > 0 && letter_char(meaning[i - 1])) continue;
    size_t k = i + 1;
    if (k < meaning.size() && letter_char(meaning[k])) continue;
    if (k < meaning.size() && meaning[k] == '(') {
      const size_t close = meaning.find(')', k);
      if (close == std::string_view::npos) continue;
      k = close + 1;
    }
    while (k < meaning.size() && meaning[k] == ' ') ++k;
    if (k < meaning.size() && meaning[k] == '=') return true;
  }
  return false;
}

}  // namespace

const ProcedureOutput* result_named_by_letter(const ProcedureRecord& cap, std::string_view letter) {
  if (letter.size() != 1 || !std::isalpha(static_cast<unsigned char>(letter[0]))) return nullptr;
  const char l = lower_letter(letter[0]);
  for (const ProcedureInput& in : cap.inputs)
    if (is_one_letter(in.symbol, l) ||
        std::any_of(in.notation.begin(), in.notation.end(), [&](const std::string& n) { return is_one_letter(n, l); }))
      return nullptr;
  const ProcedureOutput* named = nullptr;
  for (const ProcedureOutput& o : cap.outputs) {
    if (!is_one_letter(o.symbol, l) && !defines_by_letter(o.meaning, l)) continue;
    if (named) return nullptr;
    named = &o;
  }
  return named;
}

}  // namespace qz::ask
