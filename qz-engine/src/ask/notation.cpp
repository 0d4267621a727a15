// Inputs known by the symbols and abbreviations the field writes for them.
#include "ask/notation.h"

#include "lib/unicode.h"

namespace qz::ask {

namespace {

bool writes_form(const std::string& form, const QuestionToken& word) {
  if (utf8_length(form) == 1) return word.text == form;
  return word.lower == lower_text(form);
}

}  // namespace

std::vector<const ProcedureInput*> inputs_written_by(const ProcedureRecord& capability, const QuestionToken& word) {
  std::vector<const ProcedureInput*> found;
  if (!word.is_word()) return found;
  for (const ProcedureInput& in : capability.inputs)
    for (const std::string& form : in.notation)
      if (writes_form(form, word)) {
        found.push_back(&in);
        break;
      }
  return found;
}

std::string shared_symbol_doubt(const QuestionToken& word, const std::vector<const ProcedureInput*>& inputs) {
  std::string names;
  for (size_t k = 0; k < inputs.size(); ++k)
    names += (k == 0 ? "" : k + 1 == inputs.size() ? " and " : ", ") + inputs[k]->symbol;
  return "'" + word.text + "' stands for " + names + " alike: its value is placed in none of them";
}

void add_notation_words(WordSet& set, const ProcedureInput& input) {
  for (const std::string& form : input.notation)
    if (utf8_length(form) > 1) set.insert(word_form(lower_text(form)));
}

}  // namespace qz::ask
