// Phrases known by their initials.
#include "ask/initials.h"

#include <algorithm>

#include "ask/lexicon.h"

namespace qz::ask {

namespace {

constexpr size_t kShortestInitials = 3;
constexpr size_t kLongestInitials = 6;

bool letters_only(std::string_view w) {
  return !w.empty() && std::all_of(w.begin(), w.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

// Files the content words, not the full phrase, under the initials of `words`. Lists outside 3 to
// 6 words are dropped, matching the lengths the lookups accept, and a content list already under
// that key is not added twice.
void add_under(SpelledPhrases& table, const WordList& words, const WordList& content) {
  if (words.size() < kShortestInitials || words.size() > kLongestInitials) return;
  std::vector<WordList>& phrases = table[initials_of(words)];
  if (std::find(phrases.begin(), phrases.end(), content) == phrases.end()) phrases.push_back(content);
}

}  // namespace

std::string initials_of(const WordList& words) {
  std::string out;
  for (const std::string& w : words)
    if (!w.empty()) out += w[0];
  return out;
}

void add_spelled_phrase(SpelledPhrases& table, std::string_view phrase) {
  const WordList words = term_words(phrase);
  // One word with a digit, hyphen or capital keeps the whole phrase out of the table, since
  // lookups accept only a to z.
  if (!std::all_of(words.begin(), words.end(), letters_only)) return;
  WordList kept;
  for (const std::string& w : words)
    if (!is_stop_word(w)) kept.push_back(w);
  const KeptWords content = kept_content_words(phrase);
  if (content.empty()) return;
  add_under(table, words, content);
  // With "of" as a stop word, "cost of goods sold" is filed under both "cogs" and "cgs". If no
  // stop word was dropped, the second key would equal the first.
  if (kept.size() != words.size()) add_under(table, kept, content);
}

WordList words_spelled_by(const SpelledPhrases& table, std::string_view lower) {
  if (!letters_only(lower) || lower.size() < kShortestInitials || lower.size() > kLongestInitials) return {};
  auto it = table.find(std::string(lower));
  // A word English already knows is never read as initials, even when the table has an entry for
  // it.
  if (it == table.end() || english_word(lower).known) return {};
  WordList out;
  // Phrases sharing the same initials are merged into one list, in filing order, with each word
  // once.
  for (const WordList& phrase : it->second)
    for (const std::string& w : phrase)
      if (std::find(out.begin(), out.end(), w) == out.end()) out.push_back(w);
  return out;
}

bool spells_phrase(std::string_view lower, std::string_view phrase) {
  if (!letters_only(lower) || lower.size() < kShortestInitials || lower.size() > kLongestInitials ||
      english_word(lower).known)
    return false;
  const WordList words = term_words(phrase);
  WordList kept;
  for (const std::string& w : words)
    if (!is_stop_word(w)) kept.push_back(w);
  return initials_of(words) == lower || initials_of(kept) == lower;
}

bool spelled_out(std::string_view short_form, const WordList& words, const std::vector<WordList>& phrases) {
  const size_t n = short_form.size();
  if (n < 2 || !letters_only(short_form)) return false;
  for (size_t i = 0; i + n <= words.size(); ++i) {
    const WordList run(words.begin() + static_cast<ptrdiff_t>(i), words.begin() + static_cast<ptrdiff_t>(i + n));
    if (initials_of(run) != short_form) continue;
    // Matching initials are not enough: the same words must also stand side by side in one of the
    // phrases.
    for (const WordList& p : phrases)
      for (size_t k = 0; k + n <= p.size(); ++k)
        if (std::equal(run.begin(), run.end(), p.begin() + static_cast<ptrdiff_t>(k))) return true;
  }
  return false;
}

bool spells_symbol_pieces(std::string_view lower, std::string_view symbol) {
  if (lower.size() < 2 || !letters_only(lower)) return false;
  WordList pieces;
  for_each_piece(symbol, '_', [&](std::string_view piece) {
    // A closed compound ("downtime") is the two words it joins, each one English knows.
    for (size_t cut = 2; cut + 3 <= piece.size(); ++cut)
      if (english_word(piece.substr(0, cut)).known && english_word(piece.substr(cut)).known && !english_word(piece).unit) {
        pieces.emplace_back(piece.substr(0, cut));
        pieces.emplace_back(piece.substr(cut));
        // Leaves only the lambda, so the symbol's next piece is still read.
        return;
      }
    pieces.emplace_back(piece);
  });
  const std::string letters = initials_of(pieces);
  // Part of the initials will do, if unbroken: "mean_downtime" gives "mdt", which "dt" matches but
  // "mt" does not.
  return letters.find(lower) != std::string::npos && lower.size() <= pieces.size();
}

}  // namespace qz::ask
