// A word unknown to the dictionaries, read by the known words it is written of.
#include "ask/run_together_word.h"

#include <array>
#include <string>
#include <vector>

#include "ask/lexicon.h"
#include "ask/qualifiers.h"

namespace qz::ask {

namespace {

// The fewest letters of a piece: shorter ones ("at", "ho") split almost any word.
constexpr size_t kShortestPiece = 3;

// Whether a word, or the verb it inflects, may measure, count in a unit or scale a value: a quantity
// among its first senses, a period, a length of time, a unit, a dimension, a factor, or a word of
// the reader's own tables.
bool piece_may_measure(std::string_view w) {
  auto measures = [](std::string_view form) {
    const EnglishWord e = english_word(form);
    return e.names_quantity || e.period || e.period_adjective || e.length_of_time || e.unit || e.dimension ||
           e.factor || time_unit_word(form) || reader_value_word(form) != ValueWord::Unknown;
  };
  if (measures(w)) return true;
  for (const std::string& base : verb_bases(w))
    if (measures(base)) return true;
  return false;
}

// "re" + "sequenced": the rest a verb WordNet knows, measuring nothing.
bool prefixed_verb(std::string_view w) {
  static constexpr std::array<std::string_view, 4> kPrefixes = {"re", "de", "un", "pre"};
  for (std::string_view prefix : kPrefixes) {
    if (w.size() < prefix.size() + kShortestPiece || w.substr(0, prefix.size()) != prefix) continue;
    const std::string_view rest = w.substr(prefix.size());
    if (english_word(rest).verb && !piece_may_measure(rest)) return true;
  }
  return false;
}

}  // namespace

bool written_of_pieces_naming_no_measure(std::string_view w) {
  if (w.size() < 2 * kShortestPiece || english_word(w).known || unit_as_written(w) ||
      reader_value_word(w) != ValueWord::Unknown)
    return false;
  // Every way the word splits into two known words: one that may measure leaves it unknown.
  bool nouns = false;
  for (size_t cut = kShortestPiece; cut + kShortestPiece <= w.size(); ++cut) {
    const std::string_view head = w.substr(0, cut);
    const std::string_view tail = w.substr(cut);
    if (!english_word(head).known || !english_word(tail).known) continue;
    if (piece_may_measure(head) || piece_may_measure(tail)) return false;
    if (english_word(tail).noun_first) nouns = true;
  }
  return nouns || prefixed_verb(w);
}

}  // namespace qz::ask
