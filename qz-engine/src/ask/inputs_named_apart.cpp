// Inputs named by words of their own, and none of a rival's.
#include "ask/inputs_named_apart.h"

#include <algorithm>

#include "ask/lexicon_words.h"
#include "ask/qualifiers.h"
#include "ask/verb_words.h"
#include "lib/unicode.h"

namespace qz::ask {

namespace {

// The words an input is written with: its vocabulary, each word at least three letters long and no
// unit of time, stop word or list word, and its verbs, marked as verbs.
WordSet written_input_words(const ProcedureInput& in) {
  WordSet words;
  auto add = [&](const std::string& w) {
    if (utf8_length(w) >= 3 && !is_stop_word(w) && !is_list_word(w) && !time_unit_word(w)) words.insert(w);
  };
  for (const std::string& w : input_vocabulary(in)) add(w);
  add_verb_words(words, in);
  return words;
}

WordSet all_input_words(const ProcedureRecord& p) {
  WordSet words;
  for (const ProcedureInput& in : p.inputs)
    for (const std::string& w : written_input_words(in)) words.insert(w);
  return words;
}

// Whether the question writes a word of `in` that none of `others` has.
bool named_by_own_word(const ProcedureInput& in, const WordSet& others, const WordSet& said) {
  const WordSet words = written_input_words(in);
  return std::any_of(words.begin(), words.end(), [&](const std::string& w) { return !others.count(w) && said.count(w); });
}

}  // namespace

bool inputs_named_apart(const ProcedureRecord& cap, const ProcedureRecord& other, const WordSet& words, const Tokens& tokens) {
  // The verbs written count in their base forms, with their particles ("goes through").
  WordSet said = words;
  for (size_t i = 0; i < tokens.size(); ++i)
    if (tokens[i].is_word())
      for (std::string& w : verb_context_words(tokens, i, word_form(tokens[i].lower))) said.insert(std::move(w));
  const WordSet mine = all_input_words(cap), theirs = all_input_words(other);
  const bool mine_named = std::all_of(cap.inputs.begin(), cap.inputs.end(), [&](const ProcedureInput& in) {
    return !in.required || named_by_own_word(in, theirs, said);
  });
  const bool theirs_named = std::any_of(other.inputs.begin(), other.inputs.end(),
                                        [&](const ProcedureInput& in) { return named_by_own_word(in, mine, said); });
  return mine_named && !theirs_named;
}

}  // namespace qz::ask
