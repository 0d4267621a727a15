// Adjectives of the quality nouns of an input's words.
#include "ask/quality_words.h"

#include <string>
#include <string_view>
#include <vector>

namespace qz::ask {

void add_quality_adjectives(WordSet& set) {
  // Noun ending -> adjective ending. "-bility" keeps its b ("reliab-le"); "-ency" and "-acy" drop
  // the y of the state for the t of the adjective.
  static constexpr std::pair<std::string_view, std::string_view> kDerivations[] = {
      {"bility", "ble"}, {"ency", "ent"}, {"acy", "ate"}};
  std::vector<std::string> adjectives;
  for (const std::string& w : set) {
    for (const auto& [noun, adjective] : kDerivations) {
      if (w.size() <= noun.size() + 2 || w.compare(w.size() - noun.size(), noun.size(), noun) != 0) continue;
      adjectives.push_back(w.substr(0, w.size() - noun.size()) + std::string(adjective));
      break;
    }
  }
  for (std::string& a : adjectives) set.insert(std::move(a));
}

}  // namespace qz::ask
