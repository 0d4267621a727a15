// The words of an asked phrase that change nothing of what is answered.
#include "ask/idle_asked_words.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

#include "ask/asked_output.h"
#include "ask/imperative_name.h"
#include "ask/lexicon.h"
#include "ask/lexicon_words.h"
#include "ask/qualifiers.h"
#include "ask/verb_position.h"

namespace qz::ask {

namespace {

// The words of chance: each asks for a probability, whatever it is written as.
bool idle_chance_word(std::string_view n) {
  return n == "probability" || n == "chance" || n == "odds" || n == "likelihood" || n == "likely" || n == "probable";
}

// Whether one of the capability's results is a probability.
bool gives_a_probability(const ProcedureRecord& cap) {
  return std::any_of(cap.outputs.begin(), cap.outputs.end(), [](const ProcedureOutput& o) {
    const KeptWords words = kept_content_words(o.meaning);
    return std::find(words.begin(), words.end(), "probability") != words.end();
  });
}

// For each word that heads a result's meaning or is its whole symbol ("lateness", "aoq"), the
// capabilities whose results it names.
const std::unordered_map<std::string, std::vector<size_t>>& result_heads_of_all(const ModelPack& model) {
  thread_local const ModelPack* built_for = nullptr;
  thread_local std::unordered_map<std::string, std::vector<size_t>> built;
  if (built_for != &model) {
    built.clear();
    for (size_t k = 0; k < model.procedures.size(); ++k)
      for (const ProcedureOutput& o : model.procedures[k].outputs)
        for (const std::string& w : {last_head_form(o.meaning), word_form(lower_text(o.symbol))}) {
          std::vector<size_t>& at = built[w];
          if (at.empty() || at.back() != k) at.push_back(k);
        }
    built_for = &model;
  }
  return built;
}

// The capability's own words: its name's, topic's, keywords', everyday terms', and those of its
// results and inputs.
bool own_word_of(const ProcedureRecord& cap, const std::string& n) {
  auto holds = [&](const std::string& text) { return content_word_set(text).count(n) != 0; };
  if (holds(cap.name) || holds(cap.topic)) return true;
  if (std::any_of(cap.keywords.begin(), cap.keywords.end(), holds)) return true;
  if (std::any_of(cap.everyday_terms.begin(), cap.everyday_terms.end(), holds)) return true;
  for (const ProcedureOutput& o : cap.outputs)
    if (holds(o.meaning)) return true;
  for (const ProcedureInput& in : cap.inputs)
    if (holds(in.meaning)) return true;
  return false;
}

// Whether another capability gives a result the word names, which this capability's words do not hold.
bool names_a_rival_result(const ModelPack& model, const ProcedureRecord& cap, const std::string& n) {
  const auto& all = result_heads_of_all(model);
  const auto at = all.find(n);
  if (at == all.end()) return false;
  const bool elsewhere = std::any_of(at->second.begin(), at->second.end(),
                                     [&](size_t k) { return &model.procedures[k] != &cap; });
  return elsewhere && !own_word_of(cap, n);
}

// Whether "how many" or "how much" asks by the word at i.
bool asked_by_how_many(const Tokens& t, size_t i) {
  return i >= 2 && t[i - 2].is_word() && t[i - 2].lower == "how" && t[i - 1].is_word() &&
         (t[i - 1].lower == "many" || t[i - 1].lower == "much");
}

// Whether the word stands as a verb wherever the question writes it ("it lasts", "we accept"): it
// names no quantity asked.
bool stands_as_verb_throughout(const Tokens& t, std::string_view lower) {
  bool as_verb = false;
  for (size_t i = 0; i < t.size(); ++i)
    if (t[i].is_word() && t[i].lower == lower) {
      if (!stands_as_verb(t, i)) return false;
      as_verb = true;
    }
  return as_verb;
}

bool asks_how_many_anywhere(const Tokens& t) {
  for (size_t i = 0; i + 1 < t.size(); ++i)
    if (t[i].is_word() && t[i].lower == "how" && t[i + 1].is_word() && (t[i + 1].lower == "many" || t[i + 1].lower == "much"))
      return true;
  return false;
}

// A thing counted or handled, or a person.
bool names_a_thing_handled(std::string_view lower) {
  const EnglishWord e = english_word(lower);
  // A share, an amount of money, a bound or a unit is a quantity, whatever else the word names.
  const ValueWord own = reader_value_word(lower);
  if (own != ValueWord::Unknown && own != ValueWord::Link) return false;
  return names_a_thing(lower) || e.person || e.material || field_thing_word(lower) || field_thing_abbreviation(lower) ||
         counted_noun(lower);
}

// A period, a unit of time or a word of the calendar. A word that is a verb first ("goes": a go, a
// turn of work) names no period.
bool names_a_period(std::string_view lower) {
  const EnglishWord e = english_word(lower);
  return (e.period && e.noun_first) || e.period_adjective || calendar_name(lower) || month_name(lower) || points_to_a_period(lower) ||
         time_unit_word(lower).has_value();
}

}  // namespace

bool asked_word_changes_nothing(const ModelPack& model, const ProcedureRecord& capability, const Tokens& tokens,
                                std::string_view lower) {
  const std::string n = word_form(lower);
  const bool period = names_a_period(lower);
  // A period asked names no result of another capability, whatever that result is counted in.
  if (!period && names_a_rival_result(model, capability, n)) return false;
  if (names_a_thing_handled(lower)) return true;
  if (idle_chance_word(n) || idle_chance_word(lower)) return gives_a_probability(capability);
  if (names_method_by_verb(capability, lower)) return true;
  if (!period) return false;
  for (size_t i = 0; i < tokens.size(); ++i)
    if (tokens[i].is_word() && tokens[i].lower == lower && asked_by_how_many(tokens, i)) return false;
  return true;
}

bool asks_in_idle_words(const ModelPack& model, const ProcedureRecord& capability, const Tokens& tokens,
                        const WordList& words, const ProcedureOutput& main) {
  if (asks_how_many_anywhere(tokens) && counted_output(capability) != &main) return false;
  const WordSet& own = output_known_words(main);
  // One word at least is of those classes: words naming nothing alone ask for nothing they name.
  bool idle = false;
  for (const std::string& w : words) {
    const std::string n = word_form(w);
    if (is_stop_word(n) || is_list_word(n)) continue;
    if (asked_word_changes_nothing(model, capability, tokens, w)) {
      idle = true;
      continue;
    }
    if (!own.count(n) && !names_nothing(n) && !stands_as_verb_throughout(tokens, w)) return false;
  }
  return idle;
}

}  // namespace qz::ask
