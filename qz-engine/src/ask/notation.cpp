// Inputs known by the symbols and abbreviations the field writes for them.
#include "ask/notation.h"

#include <algorithm>
#include <cctype>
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

std::vector<const ProcedureInput*> inputs_written_by(const ProcedureRecord& capability, const QuestionToken& word,
                                                     const QuestionToken* value) {
  std::vector<const ProcedureInput*> found;
  if (!word.is_word()) return found;
  for (const ProcedureInput& in : capability.inputs)
    for (const std::string& form : in.notation)
      if (writes_form(form, word)) {
        found.push_back(&in);
        break;
      }
  const bool lower_letter = word.text.size() == 1 && word.text[0] >= 'a' && word.text[0] <= 'z';
  if (!found.empty() || !lower_letter || !value || !value->is_number()) return found;
  const std::string capital(1, static_cast<char>(word.text[0] - 'a' + 'A'));
  for (const ProcedureInput& in : capability.inputs)
    for (const std::string& form : in.notation)
      if (form == capital) {
        found.push_back(&in);
        break;
      }
  return found;
}

const QuestionToken* value_beside_letter(const Tokens& t, size_t letter, size_t value) {
  const std::string& l = t[letter].text;
  if (l.size() != 1) return &t[value];
  // No value where the letters next to it in the alphabet are written too: "a = 6, b = 4, c = 5" are
  // labels of a list, not a method's letters.
  const auto folded = [](char c) { return std::tolower(static_cast<unsigned char>(c)); };
  const bool other_case_or_label = std::any_of(t.begin(), t.end(), [&](const QuestionToken& w) {
    if (!w.is_word() || w.text.size() != 1 || w.text[0] == l[0]) return false;
    const int apart = folded(w.text[0]) - folded(l[0]);
    return apart == 0 || apart == 1 || apart == -1;
  });
  if (other_case_or_label) return nullptr;
  // Nor where the question writes its other letters in capitals ("d = 2400, S = 75, H = 4"): the
  // small letter is then a quantity of its own, such as a rate per day beside the yearly D.
  for (size_t k = 0; k + 1 < t.size(); ++k)
    if (k != letter && t[k].is_word() && t[k].text.size() == 1 && std::isupper(static_cast<unsigned char>(t[k].text[0])) &&
        t[k + 1].text == "=")
      return nullptr;
  return &t[value];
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
