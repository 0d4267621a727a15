// The value that heads a series continued after "then".
#include "ask/series_head.h"

#include <string_view>

#include "ask/period_words.h"
#include "ask/qualifiers.h"

namespace qz::ask {
namespace {

constexpr size_t kMaxEndWords = 6;

// A word that names an end of a series in time or in order.
bool series_end_word(std::string_view w) {
  return w == "oldest" || w == "earliest" || w == "newest" || w == "latest" || w == "recent" || w == "first" ||
         w == "last";
}

// Words that may stand with it: "on the oldest week", "for the most recent period".
bool end_phrase_word(std::string_view w) {
  return w == "on" || w == "for" || w == "to" || w == "the" || w == "most" || w == "period" || w == "one" || w == "value";
}

}  // namespace

std::optional<size_t> series_head(const Tokens& t, const std::vector<bool>& consumed, size_t p) {
  if (p < 2 || !word_is(t, p - 1, "then")) return std::nullopt;
  size_t k = p - 1;
  if (symbol_is(t, k - 1, ",")) --k;
  bool names_end = false;
  size_t words = 0;
  while (k > 0 && t[k - 1].is_word() && words < kMaxEndWords) {
    const std::string& w = t[k - 1].lower;
    // The end's own unit of time ("week", "quarter") stands with it as well.
    if (series_end_word(w)) names_end = true;
    else if (!end_phrase_word(w) && !time_unit_at(t, k - 1) && !period_word(w)) return std::nullopt;
    --k;
    ++words;
  }
  if (words > 0 && !names_end) return std::nullopt;
  if (k == 0 || !plain_number(t, k - 1) || consumed[k - 1]) return std::nullopt;
  return k - 1;
}

}  // namespace qz::ask
