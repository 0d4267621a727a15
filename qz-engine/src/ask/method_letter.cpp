// The unknown letter of an equation, read against the definitions the method writes.
#include "ask/method_letter.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>
#include <string_view>

namespace qz::ask {

namespace {

char folded_letter(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

bool names_by_letter(std::string_view text, char letter) { return text.size() == 1 && folded_letter(text[0]) == letter; }

// A text without its spaces: the two sides of a definition are compared as written, spacing aside.
std::string without_spaces(std::string_view text) {
  std::string out;
  for (char c : text)
    if (c != ' ') out.push_back(c);
  return out;
}

// The right side of the method's definition of the letter ("A = MTBF/(MTBF + MTTR)"): what follows
// "=" after the letter standing alone, up to the next ";" or "," outside brackets.
std::optional<std::string> defined_as(std::string_view method, char letter) {
  auto word_char = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; };
  for (size_t i = 0; i < method.size(); ++i) {
    if (!std::isalpha(static_cast<unsigned char>(method[i])) || folded_letter(method[i]) != letter) continue;
    if ((i > 0 && word_char(method[i - 1])) || (i + 1 < method.size() && word_char(method[i + 1]))) continue;
    size_t k = i + 1;
    while (k < method.size() && method[k] == ' ') ++k;
    if (k >= method.size() || method[k] != '=') continue;
    int depth = 0;
    size_t end = k + 1;
    for (; end < method.size(); ++end) {
      const char c = method[end];
      if (c == '(') ++depth;
      if (c == ')') --depth;
      if (depth == 0 && (c == ';' || c == ',')) break;
    }
    std::string right = without_spaces(method.substr(k + 1, end - k - 1));
    if (!right.empty()) return right;
  }
  return std::nullopt;
}

// The letter of "X = ?" or "X =?", lower case; none where the question writes no such unknown.
std::optional<char> unknown_letter(const Tokens& t) {
  for (size_t i = 0; i + 2 < t.size(); ++i) {
    if (!t[i].is_word() || t[i].text.size() != 1 || !std::isalpha(static_cast<unsigned char>(t[i].text[0]))) continue;
    if (t[i + 1].text == "=" && t[i + 2].text == "?") return folded_letter(t[i].text[0]);
  }
  return std::nullopt;
}

}  // namespace

const ProcedureOutput* result_asked_by_method_letter(const ProcedureRecord& cap, const Tokens& tokens) {
  const std::optional<char> letter = unknown_letter(tokens);
  if (!letter) return nullptr;
  for (const ProcedureInput& in : cap.inputs)
    if (names_by_letter(in.symbol, *letter) ||
        std::any_of(in.notation.begin(), in.notation.end(), [&](const std::string& n) { return names_by_letter(n, *letter); }))
      return nullptr;
  const std::optional<std::string> right = defined_as(cap.method, *letter);
  if (!right) return nullptr;
  const ProcedureOutput* named = nullptr;
  for (const ProcedureOutput& o : cap.outputs) {
    if (without_spaces(o.meaning).find(*right) == std::string::npos) continue;
    if (named) return nullptr;
    named = &o;
  }
  return named;
}

}  // namespace qz::ask
