// The number naming the line, machine or site a ticket's values are of.
#include "ask/numbered_head.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "ask/words.h"

namespace qz::ask {

// Nouns of the equipment and the places a shop floor numbers.
bool numbered_place_noun(std::string_view w) {
  static constexpr std::array<std::string_view, 18> kNouns = {
      "line", "machine", "press", "station", "cell", "plant", "site", "dock", "bay",
      "shop", "warehouse", "oven", "lathe", "mill", "furnace", "kiln", "robot", "crane"};
  return std::find(kNouns.begin(), kNouns.end(), w) != kNouns.end();
}

namespace {

// Whether the noun at n opens its sentence, or follows "for", "on" or "at" there.
bool heads_its_sentence(const Tokens& t, size_t n) {
  if (n == 0 || is_sentence_end(t[n - 1]) || t[n - 1].text == ":") return true;
  const std::string& w = t[n - 1].lower;
  return t[n - 1].is_word() && (w == "for" || w == "on" || w == "at") && heads_its_sentence(t, n - 1);
}

}  // namespace

bool numbers_the_head(const Tokens& t, size_t p) {
  if (p == 0 || p + 2 >= t.size() || !plain_number(t, p) || !t[p].spaced) return false;
  if (t[p].value != std::floor(t[p].value) || t[p].value < 1.0 || t[p].value >= 100.0) return false;
  const size_t n = p - 1;
  if (!t[n].is_word() || !numbered_place_noun(t[n].lower) || !heads_its_sentence(t, n)) return false;
  const QuestionToken& after = t[p + 1];
  const bool dash = after.text == "-" && after.spaced && t[p + 2].spaced;
  if (!(after.is_symbol() && (after.text == ":" || after.text == "," || dash)) || !t[p + 2].is_word()) return false;
  for (size_t k = 0; k + 1 < t.size(); ++k)
    if (k != n && t[k].is_word() && t[k].lower == t[n].lower && t[k + 1].is_number()) return false;
  return true;
}

}  // namespace qz::ask
