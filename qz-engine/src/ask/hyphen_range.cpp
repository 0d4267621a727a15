// Two numbers joined by a hyphen, read as a range low to high.
#include "ask/hyphen_range.h"

#include "ask/tokens.h"

namespace qz::ask {

namespace {

// The one plain number a piece of text writes, as the grammar reads it.
std::optional<std::pair<std::string, double>> lone_number(std::string_view text) {
  const Tokens t = tokenize_question(text);
  if (t.size() != 1 || !plain_number(t, 0) || !(t[0].value >= 0)) return std::nullopt;
  return std::pair{t[0].text, t[0].value};
}

}  // namespace

std::optional<std::pair<std::string, std::string>> hyphen_range_ends(std::string_view whole) {
  for (std::string_view joint : {std::string_view("-"), std::string_view("\u2013")}) {
    const size_t at = whole.find(joint);
    if (at == std::string_view::npos || at == 0) continue;
    const auto low = lone_number(whole.substr(0, at)), high = lone_number(whole.substr(at + joint.size()));
    if (!low || !high || !(low->second < high->second)) return std::nullopt;
    return std::pair{low->first, high->first};
  }
  return std::nullopt;
}

}  // namespace qz::ask
