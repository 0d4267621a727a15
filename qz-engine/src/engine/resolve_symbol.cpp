/*
 * Tries the readings of a given name in a fixed order, from the exact symbol to the description,
 * each looser than the exact match. A name with a slash, or one found among the labels, is settled
 * there and never reaches a later reading. Past the exact match, several fitting symbols are never
 * resolved by taking the first.
 */
#include "engine/resolve_symbol.h"

#include "lib/unicode.h"

namespace qz {

namespace {

using Symbols = std::vector<RelationSymbol>;

// The single symbol that fits, or nothing for none or several.
template <typename Fits>
std::optional<std::string> single(const Symbols& symbols, Fits fits) {
  const RelationSymbol* found = nullptr;
  for (const RelationSymbol& s : symbols) {
    if (!fits(s)) continue;
    if (found) return std::nullopt;
    found = &s;
  }
  if (!found) return std::nullopt;
  return found->name;
}

size_t count_fitting(const Symbols& symbols, auto fits) {
  size_t n = 0;
  for (const RelationSymbol& s : symbols) n += fits(s) ? 1 : 0;
  return n;
}

std::string with_char_replaced(std::string text, char from, char to) {
  for (char& c : text)
    if (c == from) c = to;
  return text;
}

}  // namespace

std::optional<std::string> resolve_symbol_name(const Symbols& symbols, const ModelPack& pack,
                                               std::string_view given) {
  for (const RelationSymbol& s : symbols) {
    if (s.name == given) return std::string(given);
  }

  // Both halves are compared as written, without lowercasing; "mass/" asks for the role "plain".
  if (size_t slash = given.find('/'); slash != std::string_view::npos) {
    std::string_view kind = given.substr(0, slash);
    std::string_view role = given.substr(slash + 1);
    if (role.empty()) role = "plain";
    return single(symbols, [&](const RelationSymbol& s) { return s.kind == kind && s.role == role; });
  }

  const std::string n = with_char_replaced(unicode_lower(trim_unicode_space(given)), '_', ' ');

  // "Final_Velocity" is looked up as "final_velocity" among kinds and as "final velocity" among
  // labels and descriptions.
  const std::string as_kind = with_char_replaced(n, ' ', '_');
  auto by_kind = [&](const RelationSymbol& s) { return s.kind == as_kind; };
  // A kind shared by several symbols is no failure yet: a label or description may still tell them
  // apart.
  if (count_fitting(symbols, by_kind) == 1) return single(symbols, by_kind);

  if (!pack.labels.empty()) {
    if (auto label = pack.labels.find(n); label != pack.labels.end()) {
      const std::string& kind = label->second.first;
      const std::string& role = label->second.second;
      if (symbols.empty()) return std::nullopt;
      auto kind_and_role = [&](const RelationSymbol& s) { return s.kind == kind && s.role == role; };
      if (count_fitting(symbols, kind_and_role) > 0) return single(symbols, kind_and_role);
      // No symbol has the label's role, so the kind alone decides if it is unique.
      return single(symbols, [&](const RelationSymbol& s) { return s.kind == kind; });
    }
  }

  return single(symbols, [&](const RelationSymbol& s) {
    return !s.desc.empty() && unicode_lower(s.desc) == n;
  });
}

}  // namespace qz
