#include "ask/data_noun.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <string_view>

#include "ask/called_clause.h"
#include "ask/lexicon.h"
#include "ask/lexicon_words.h"
#include "ask/next_period.h"
#include "ask/regressed_on.h"

namespace qz::ask {

namespace {

// The first items of the lists the reading placed in the capability's list inputs.
std::vector<double> placed_list_heads(const ReadingState& s) {
  std::vector<double> heads;
  for (const auto& [symbol, value] : s.reading.inputs) {
    if (!value.is_json()) continue;
    const json::Value& v = value.as_json();
    if (!v.is_array() || v.items().size() < 2 || !v.items().front().is_number()) continue;
    if (const std::optional<double> first = v.items().front().as_double()) heads.push_back(*first);
  }
  return heads;
}

// Whether the word at i states a placed list: the first number after it in its sentence is the
// first item of a list placed in a list input.
bool states_a_list(const Tokens& t, size_t i, const std::vector<double>& heads) {
  for (size_t k = i + 1; k < t.size() && !is_sentence_end(t[k]); ++k) {
    if (t[k].kind != TokenKind::Number || std::isnan(t[k].value)) continue;
    return std::any_of(heads.begin(), heads.end(), [&](double h) { return h == t[k].value; });
  }
  return false;
}

// The value the reading gave an input, if any.
const InputValue* reading_input(const ReadingState& s, std::string_view symbol) {
  for (const auto& [name, value] : s.reading.inputs)
    if (name == symbol) return &value;
  return nullptr;
}

// The forecast result made from an optional input of one number the reading placed: its meaning
// writes that input's symbol ("a + b x_new").
const ProcedureOutput* forecast_at_placed_value(const ReadingState& s) {
  auto writes = [](std::string_view text, std::string_view symbol) {
    auto part = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    for (size_t at = text.find(symbol); at != std::string_view::npos; at = text.find(symbol, at + 1))
      if ((at == 0 || !part(text[at - 1])) && (at + symbol.size() == text.size() || !part(text[at + symbol.size()])))
        return true;
    return false;
  };
  for (const ProcedureOutput& o : s.capability.outputs) {
    if (!is_forecast(o)) continue;
    for (const ProcedureInput& in : s.capability.inputs)
      if (!in.required && in.type == "number" && reading_input(s, in.symbol) && writes(o.meaning, in.symbol)) return &o;
  }
  return nullptr;
}

}  // namespace

const ProcedureOutput* forecast_asked_by_dependent_noun(const ReadingState& s, const WordList& head,
                                                        std::pair<size_t, size_t> asked) {
  const ProcedureInput* dependent = nullptr;
  for (const ProcedureInput& in : s.capability.inputs)
    if (in.type == "vector" && lower_text(in.meaning).find("(dependent variable)") != std::string::npos) dependent = &in;
  if (!dependent) return nullptr;
  const InputValue* placed = reading_input(s, dependent->symbol);
  if (!placed || !placed->is_json()) return nullptr;
  const json::Value& list = placed->as_json();
  if (!list.is_array() || list.items().empty() || !list.items().front().is_number()) return nullptr;
  const std::vector<double> heads{list.items().front().as_double().value_or(0.0)};
  const ProcedureOutput* forecast = forecast_at_placed_value(s);
  if (!forecast) return nullptr;
  const std::optional<RegressedWords> regressed = regressed_on(s.tokens);
  const Tokens& t = s.tokens;
  bool named = false;
  for (const std::string& h : head) {
    const std::string n = word_form(without_apostrophes(h));
    if (is_stop_word(n) || is_list_word(n)) continue;
    bool noun = regressed && std::find(regressed->dependent.begin(), regressed->dependent.end(), n) != regressed->dependent.end();
    for (size_t i = 0; !noun && i < t.size(); ++i)
      noun = t[i].is_word() && (i < asked.first || i >= asked.second) && word_form(without_apostrophes(t[i].lower)) == n &&
             states_a_list(t, i, heads);
    // A verb in the head ("what spend goes with ...", "predicted output") says what the noun does,
    // not which it is.
    if (const EnglishWord w = english_word(h); !noun && w.verb && !w.noun_first) continue;
    if (!noun) return nullptr;
    named = true;
  }
  return named ? forecast : nullptr;
}

bool asks_by_data_noun(const ReadingState& s, const WordList& head, std::pair<size_t, size_t> asked) {
  const ProcedureRecord& cap = s.capability;
  const auto primary = std::find_if(cap.outputs.begin(), cap.outputs.end(),
                                    [&](const ProcedureOutput& o) { return o.symbol == cap.primary; });
  if (primary == cap.outputs.end() || !is_forecast(*primary)) return false;
  const std::vector<double> heads = placed_list_heads(s);
  if (heads.empty()) return false;
  const Tokens& t = s.tokens;
  const std::vector<bool> step = forecast_step_words(t);
  auto written_form = [&](size_t i) { return word_form(without_apostrophes(t[i].lower)); };
  bool noun = false, step_named = false;
  for (const std::string& h : head) {
    const std::string n = word_form(without_apostrophes(h));
    if (is_stop_word(n) || is_list_word(n)) continue;
    bool a_step = false, a_series = false;
    for (size_t i = 0; i < t.size(); ++i) {
      if (!t[i].is_word() || written_form(i) != n) continue;
      if (i >= asked.first && i < asked.second)
        a_step = a_step || step[i];
      else
        a_series = a_series || states_a_list(t, i, heads);
    }
    if (a_series)
      noun = true;
    else if (!a_step)
      return false;
    step_named = step_named || a_step;
  }
  // The period alone asks for its forecast as well ("Tomorrow?", "Next week?"): it is the one
  // value of the series the question does not state.
  return noun || step_named;
}

}  // namespace qz::ask
