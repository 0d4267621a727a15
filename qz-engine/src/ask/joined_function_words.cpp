// Function words written as one word.
#include "ask/joined_function_words.h"

#include <array>
#include <string_view>

#include "ask/lexicon_words.h"

namespace qz::ask {

namespace {

// A stop word and the short form of a verb after an apostrophe.
bool contracted_verb(std::string_view w) {
  const size_t at = w.find('\'');
  if (at == std::string_view::npos || at == 0 || w.find('\'', at + 1) != std::string_view::npos) return false;
  // The short forms of "have", "are", "will" and "would" or "had".
  static constexpr std::array<std::string_view, 4> kShortVerbs = {"ve", "re", "ll", "d"};
  const std::string_view ending = w.substr(at + 1);
  for (std::string_view v : kShortVerbs)
    if (ending == v) return is_stop_word(w.substr(0, at));
  return false;
}

// A determiner joined to the noun of an indefinite pronoun.
bool indefinite_pronoun(std::string_view w) {
  static constexpr std::array<std::string_view, 3> kDeterminers = {"any", "every", "some"};
  static constexpr std::array<std::string_view, 4> kNouns = {"thing", "one", "body", "where"};
  for (std::string_view d : kDeterminers)
    for (std::string_view n : kNouns)
      if (w.size() == d.size() + n.size() && w.starts_with(d) && w.ends_with(n)) return true;
  return false;
}

}  // namespace

bool joined_function_words(std::string_view w) { return contracted_verb(w) || indefinite_pronoun(w); }

}  // namespace qz::ask
