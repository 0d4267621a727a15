// Inputs known by the symbols and abbreviations the field writes for them.
#include "ask/notation.h"

#include <string_view>
#include <utility>

#include "lib/unicode.h"

namespace qz::ask {

namespace {

// The English names of the Greek letters the field writes for its quantities: "lambda" is written
// where the letter cannot be typed, and stands for what the letter does.
std::string_view greek_letter_name(const std::string& letter) {
  static const std::pair<std::string_view, std::string_view> kNames[] = {
      {"α", "alpha"}, {"β", "beta"}, {"γ", "gamma"}, {"δ", "delta"}, {"η", "eta"}, {"θ", "theta"},
      {"λ", "lambda"}, {"μ", "mu"}, {"ρ", "rho"}, {"σ", "sigma"}};
  for (const auto& [l, name] : kNames)
    if (letter == l) return name;
  return {};
}

bool writes_form(const std::string& form, const QuestionToken& word) {
  if (utf8_length(form) == 1) {
    const std::string_view name = greek_letter_name(form);
    return word.text == form || (!name.empty() && word.lower == name);
  }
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
