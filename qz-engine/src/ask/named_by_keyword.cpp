// A capability the question names by one of its keywords or its name.
#include "ask/named_by_keyword.h"

#include <algorithm>

#include "ask/asked_output.h"
#include "ask/words.h"

namespace qz::ask {

namespace {

// Whether the words of a keyword stand side by side in one of the capability's own texts.
bool said_by(const ProcedureRecord& cap, const WordList& words) {
  auto holds = [&](const std::string& text) {
    WordList own;
    for (const std::string& w : term_words(text)) own.push_back(word_form(w));
    return std::search(own.begin(), own.end(), words.begin(), words.end()) != own.end();
  };
  // A keyword that names one of its quantities ("safety stock" of a reorder point) is said by it too.
  auto names_quantity = [&](const auto& q) { return holds(q.symbol) || holds(q.meaning); };
  return holds(cap.name) || std::any_of(cap.keywords.begin(), cap.keywords.end(), holds) ||
         std::any_of(cap.everyday_terms.begin(), cap.everyday_terms.end(), holds) ||
         std::any_of(cap.inputs.begin(), cap.inputs.end(), names_quantity) ||
         std::any_of(cap.outputs.begin(), cap.outputs.end(), names_quantity);
}

}  // namespace

bool named_by_own_keyword(const ProcedureRecord& cap, const std::vector<const ProcedureRecord*>& others, const Tokens& tokens,
                          const ProcedureRecord* apart_from) {
  for (size_t from = 0; from < tokens.size(); ++from)
    for (const WordList& words : keyword_word_forms(cap)) {
      const size_t end = keyword_written_to(words, tokens, from, tokens.size());
      if (end == from || (apart_from && said_by(*apart_from, words))) continue;
      // A longer keyword of another capability over the same words holds them.
      bool held = false;
      for (const ProcedureRecord* other : others) {
        if (!other || other->key == cap.key) continue;
        for (size_t start = 0; start <= from && !held; ++start)
          for (const WordList& longer : keyword_word_forms(*other)) {
            const size_t to = keyword_written_to(longer, tokens, start, tokens.size());
            if (to != start && to >= end && to - start > end - from) {
              held = true;
              break;
            }
          }
        if (held) break;
      }
      if (!held) return true;
    }
  return false;
}

}  // namespace qz::ask
