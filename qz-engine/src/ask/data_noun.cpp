#include "ask/data_noun.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "ask/called_clause.h"
#include "ask/lexicon_words.h"
#include "ask/next_period.h"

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

}  // namespace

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
