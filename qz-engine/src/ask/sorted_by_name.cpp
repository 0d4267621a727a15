// A rule of order written as the words its things are taken by.
#include "ask/sorted_by_name.h"

#include <algorithm>
#include <string>

#include "ask/lexicon_words.h"
#include "ask/words.h"

namespace qz::ask {

bool sorted_by_own_name_words(const ProcedureRecord& cap, const ProcedureRecord& other, const Tokens& t) {
  auto forms_of = [](const std::string& name) {
    WordSet forms;
    for (const std::string& w : content_word_set(name)) forms.insert(word_form(w));
    return forms;
  };
  const WordSet own = forms_of(cap.name), theirs = forms_of(other.name);
  for (size_t i = 0; i + 1 < t.size(); ++i) {
    const bool by = t[i].is_word() && t[i].lower == "by";
    const bool order_of = i >= 2 && t[i].is_word() && t[i].lower == "of" && t[i - 1].lower == "order" && t[i - 2].lower == "in";
    if (!by && !order_of) continue;
    WordList said;
    for (size_t k = i + 1; k < t.size() && k <= i + 4 && t[k].is_word(); ++k) {
      if (is_stop_word(t[k].lower)) {
        if (said.empty()) continue;
        break;
      }
      said.push_back(word_form(t[k].lower));
    }
    // The words are the rule's: each a word of the name, their last where the name's phrase ends.
    while (!said.empty() && !own.count(said.back())) said.pop_back();
    if (said.empty() || !std::all_of(said.begin(), said.end(), [&](const std::string& w) { return own.count(w) != 0; }))
      continue;
    if (std::any_of(said.begin(), said.end(), [&](const std::string& w) { return theirs.count(w) == 0; })) return true;
  }
  return false;
}

}  // namespace qz::ask
