// A way of working the question names, read as the capability's own.
#include "ask/named_way.h"

#include <algorithm>
#include <array>
#include <string>

#include "ask/lexicon.h"
#include "ask/lexicon_words.h"
#include "ask/words.h"

namespace qz::ask {

namespace {

// The nouns a question calls a way of working by: each names the procedure by what stands before it.
constexpr std::array<std::string_view, 7> kWayWords = {"method", "rule", "technique", "procedure", "algorithm", "heuristic", "approach"};

bool way_word(std::string_view lower) {
  const std::string n = word_form(lower);
  return std::find(kWayWords.begin(), kWayWords.end(), n) != kWayWords.end();
}

bool way_token_is(const Tokens& t, size_t k, std::string_view w) { return k < t.size() && t[k].is_word() && t[k].lower == w; }

// The word without a possessive ending ("moore" of "Moore's").
std::string without_possessive_ending(std::string_view lower) {
  for (std::string_view e : {std::string_view("'s"), std::string_view("\u2019s")})
    if (lower.size() > e.size() && lower.substr(lower.size() - e.size()) == e) return std::string(lower.substr(0, lower.size() - e.size()));
  return std::string(lower);
}

}  // namespace

bool names_own_way(const Tokens& t, size_t i, const std::function<bool(std::string_view)>& own_word) {
  if (i >= t.size() || !t[i].is_word() || !way_word(t[i].lower)) return false;
  // "As a rule we order 500 at a time": usually, no way of working.
  if (i >= 2 && way_token_is(t, i - 1, "a") && way_token_is(t, i - 2, "as")) return true;
  size_t words = 0;
  for (size_t k = i; k-- > 0;) {
    const QuestionToken& tok = t[k];
    if (!tok.is_word()) {
      // "Moore-Hodgson rule": a hyphen joins the pieces of one name.
      if (tok.is_symbol() && tok.text == "-" && !tok.spaced && k > 0 && t[k - 1].is_word()) continue;
      break;
    }
    const std::string w = without_possessive_ending(tok.lower);
    if (is_stop_word(w)) break;
    bool fits = true;
    for_each_piece(w, '-', [&](std::string_view piece) {
      const std::string plain = without_apostrophes(piece);
      if (!own_word(plain) && !(names_nothing(plain) && !is_capitals_word(tok))) fits = false;
    });
    if (!fits) return false;
    ++words;
  }
  return words > 0;
}

}  // namespace qz::ask
