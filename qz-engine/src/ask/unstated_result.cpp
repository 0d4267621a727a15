// The result a question leaves unstated among those a capability may be given or give.
#include "ask/unstated_result.h"

#include <algorithm>

#include "ask/lexicon.h"
#include "ask/lexicon_words.h"
#include "ask/model_tokens.h"
#include "ask/tokens.h"
#include "ask/verb_words.h"
#include "ask/words.h"

namespace qz::ask {

namespace {

bool optional_input(const ProcedureRecord& capability, std::string_view symbol) {
  return std::any_of(capability.inputs.begin(), capability.inputs.end(),
                     [&](const ProcedureInput& in) { return in.symbol == symbol && !in.required; });
}

// The word must equal a whole piece of the symbol as split at "_"; being part of a longer piece is
// not enough.
bool symbol_says(const ProcedureOutput& result, std::string_view word) {
  const WordList& pieces = model_text_forms(result.symbol, '_');
  return std::find(pieces.begin(), pieces.end(), word) != pieces.end();
}

}  // namespace

bool gives_what_it_may_be_given(const ProcedureRecord& capability) {
  return std::any_of(capability.outputs.begin(), capability.outputs.end(),
                     [&](const ProcedureOutput& o) { return optional_input(capability, o.symbol); });
}

// Outputs that are not optional inputs are passed over. With three such quantities and two stated,
// the third is returned; with one stated, the second unstated one ends the search with null, and
// with all stated null is returned too.
const ProcedureOutput* unstated_result(const ProcedureRecord& capability,
                                       const std::function<bool(std::string_view)>& stated) {
  const ProcedureOutput* left = nullptr;
  for (const ProcedureOutput& o : capability.outputs) {
    if (!optional_input(capability, o.symbol) || stated(o.symbol)) continue;
    if (left) return nullptr;
    left = &o;
  }
  return left;
}

// A single verb that is not the input's own decides for false, so the order of the words does not
// matter. The range stops at the end of the tokens even if `to` lies beyond it.
bool asked_by_its_verbs(const ProcedureRecord& capability, const ProcedureOutput& result, const Tokens& tokens,
                        size_t from, size_t to) {
  WordSet own;
  for (const ProcedureInput& in : capability.inputs)
    if (in.symbol == result.symbol) add_verb_words(own, in);
  for (size_t i = from; i < to && i < tokens.size(); ++i) {
    const std::string& w = tokens[i].lower;
    if (!tokens[i].is_word() || is_stop_word(w) || !english_word(w).verb) continue;
    // The word "how" asks by ("long") and a noun a preposition governs ("in the room", "on average")
    // are no verbs.
    size_t j = i;
    // Steps back over articles and other stop words to the word that governs this one: from "room"
    // in "in the room" past "the", stopping with "in" just before j. Connectors and "how" stop the
    // walk because the test below needs to see them.
    while (j > 0 && tokens[j - 1].is_word() && is_stop_word(tokens[j - 1].lower) && !is_connector_word(tokens[j - 1].lower) &&
           tokens[j - 1].lower != "how")
      --j;
    // A connector that is also a verb does not make the word after it a noun, so that word is
    // still checked.
    if (j > 0 && tokens[j - 1].is_word() &&
        (tokens[j - 1].lower == "how" || (is_connector_word(tokens[j - 1].lower) && !english_word(tokens[j - 1].lower).verb)))
      continue;
    // The written form is tried beside its bases, and one match among them is enough.
    std::vector<std::string> bases = verb_bases(w);
    bases.push_back(w);
    if (std::none_of(bases.begin(), bases.end(), [&](const std::string& b) { return is_verb_of(own, b); })) return false;
  }
  return true;
}

bool counts_what_is_there(const ProcedureOutput& result) { return symbol_says(result, "number"); }

bool is_time_spent(const ProcedureOutput& result) { return symbol_says(result, "time"); }

}  // namespace qz::ask
