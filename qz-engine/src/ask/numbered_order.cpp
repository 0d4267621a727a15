// A range of item numbers saying the order the items go in.
#include "ask/numbered_order.h"

#include <cmath>
#include <string>
#include <string_view>

#include "ask/ranges.h"
#include "ask/words.h"

namespace qz::ask {

namespace {

// Whether the noun `noun` numbers an item k somewhere in the question ("job 2").
bool numbers_item(const Tokens& t, const std::string& noun, double k) {
  for (size_t i = 0; i + 1 < t.size(); ++i)
    if (t[i].is_word() && word_form(t[i].lower) == noun && t[i + 1].is_number() && !t[i + 1].joined && t[i + 1].value == k)
      return true;
  return false;
}

}  // namespace

bool numbers_the_listed_order(const ReadingState& s, size_t p) {
  const Tokens& t = s.tokens;
  if (p >= t.size() || !t[p].joined) return false;
  const std::optional<std::pair<double, double>> range = joined_range_at(t, s.text, p);
  if (!range || range->first != 1.0 || range->second < 2.0 || range->second != std::floor(range->second)) return false;
  size_t before = p;
  if (before > 0 && t[before - 1].is_word() && t[before - 1].lower == "the") --before;
  if (before == 0 || !t[before - 1].is_word() || word_form(t[before - 1].lower) != "order") return false;
  const double last = range->second;
  // The noun numbering the first item numbers every one up to the last, and none after it.
  for (size_t i = 0; i + 1 < t.size(); ++i) {
    if (!t[i].is_word() || !t[i + 1].is_number() || t[i + 1].joined || t[i + 1].value != 1.0) continue;
    const std::string noun = word_form(t[i].lower);
    if (noun == "order") continue;
    bool every = true;
    for (double k = 2.0; k <= last && every; k += 1.0) every = numbers_item(t, noun, k);
    if (every && !numbers_item(t, noun, last + 1.0)) return true;
  }
  return false;
}

}  // namespace qz::ask
