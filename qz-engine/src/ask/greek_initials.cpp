// Greek letters written by their Latin initials ("a=0.4 b=0.2" for α and β).
#include "ask/greek_initials.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace qz::ask {

namespace {

// The Latin initial of the English name of a Greek letter ("α" is "alpha": 'a'), none for any
// other text. Only the smoothing constants' letters: the initials of λ, μ, σ, δ, θ and ρ (l, m, s,
// d, t, r) are the field's own letters for servers, demand and times.
std::optional<char> initial_of_greek(const std::string& form) {
  static const std::pair<std::string_view, char> kInitials[] = {{"α", 'a'}, {"β", 'b'}, {"γ", 'g'}};
  for (const auto& [letter, initial] : kInitials)
    if (form == letter) return initial;
  return std::nullopt;
}

bool small_latin_letter(const QuestionToken& w) {
  return w.is_word() && w.text.size() == 1 && w.text[0] >= 'a' && w.text[0] <= 'z';
}

// A one-letter word given a value as a name: "a = 0.4", "b: 0.2".
bool letter_named_with_value(const Tokens& t, size_t k) {
  if (!t[k].is_word() || t[k].text.size() != 1) return false;
  size_t j = k + 1;
  if (j >= t.size() || !(t[j].text == "=" || t[j].text == ":")) return false;
  return ++j < t.size() && t[j].is_number();
}

}  // namespace

const ProcedureInput* input_of_greek_initial(const ProcedureRecord& capability, const Tokens& t, size_t letter) {
  if (letter >= t.size() || !small_latin_letter(t[letter]) || !letter_named_with_value(t, letter)) return nullptr;
  // Inputs by the initials of their Greek letters, 26 Latin letters; one initial of two inputs
  // names neither, and a small letter the method writes for an input of its own is that one's.
  std::array<const ProcedureInput*, 26> by_initial{};
  std::array<bool, 26> shared{}, own{};
  size_t greek = 0;
  for (const ProcedureInput& in : capability.inputs)
    for (const std::string& form : in.notation) {
      if (form.size() == 1 && form[0] >= 'a' && form[0] <= 'z') own[form[0] - 'a'] = true;
      const std::optional<char> c = initial_of_greek(form);
      if (!c) continue;
      const size_t k = static_cast<size_t>(*c - 'a');
      if (by_initial[k] && by_initial[k] != &in) shared[k] = true;
      if (!by_initial[k]) ++greek;
      by_initial[k] = &in;
    }
  if (greek < 2) return nullptr;
  auto stands = [&](char c) {
    const size_t k = static_cast<size_t>(c - 'a');
    return by_initial[k] && !shared[k] && !own[k];
  };
  // Every one-letter name the question gives a value to is an initial, and two different at least.
  std::array<bool, 26> written{};
  size_t distinct = 0;
  for (size_t k = 0; k < t.size(); ++k) {
    if (!letter_named_with_value(t, k)) continue;
    if (!small_latin_letter(t[k]) || !stands(t[k].text[0])) return nullptr;
    if (!written[t[k].text[0] - 'a']) ++distinct, written[t[k].text[0] - 'a'] = true;
  }
  if (distinct < 2) return nullptr;
  return by_initial[t[letter].text[0] - 'a'];
}

}  // namespace qz::ask
