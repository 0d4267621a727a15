// Participles of the model's own terms.
#include "ask/inflected_words.h"

#include <array>
#include <string>

#include "ask/lexicon.h"
#include "ask/words.h"

namespace qz::ask {

namespace {

// The suffixes that make a noun of an act, an agent or a result from a verb.
constexpr std::array<std::string_view, 11> kNounSuffixes = {"ice", "er",  "or",   "ion", "ation", "ment",
                                                           "ance", "ence", "age", "al",  "y"};

bool model_word(const ReaderIndex& index, std::string_view w) {
  return index.idf.count(std::string(w)) != 0 || index.idf.count(word_form(w)) != 0;
}

}  // namespace

bool participle_of_model_word(const ReaderIndex& index, std::string_view w) {
  static constexpr std::array<std::string_view, 2> kEndings = {"ing", "ed"};
  for (std::string_view ending : kEndings) {
    if (w.size() < ending.size() + 3 || w.substr(w.size() - ending.size()) != ending) continue;
    const std::string stem(w.substr(0, w.size() - ending.size()));
    // "backordered": backorder; "serving": serve; "shipped": ship.
    std::array<std::string, 3> bases = {stem, stem + "e", std::string()};
    if (stem.size() >= 2 && stem[stem.size() - 1] == stem[stem.size() - 2]) bases[2] = stem.substr(0, stem.size() - 1);
    for (const std::string& base : bases) {
      if (base.empty()) continue;
      if (model_word(index, base)) return true;
      for (std::string_view noun : nouns_of_verb(base))
        if (model_word(index, noun)) return true;
      // The noun English forms from the verb with a suffix ("serve": service, server; "ship":
      // shipment), where WordNet links none.
      const std::string root = base.back() == 'e' ? base.substr(0, base.size() - 1) : base;
      for (std::string_view suffix : kNounSuffixes)
        if (model_word(index, root + std::string(suffix))) return true;
    }
  }
  return false;
}

}  // namespace qz::ask
