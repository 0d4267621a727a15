// The words of an asked phrase that change nothing of what is answered.
#include "ask/idle_asked_words.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

#include "ask/asked_output.h"
#include "ask/called_clause.h"
#include "ask/imperative_name.h"
#include "ask/initials.h"
#include "ask/lexicon.h"
#include "ask/lexicon_words.h"
#include "ask/main_result.h"
#include "ask/next_period.h"
#include "ask/qualifiers.h"
#include "ask/unstated_result.h"
#include "ask/verb_position.h"

namespace qz::ask {

namespace {

// The words of chance: each asks for a probability, whatever it is written as.
bool idle_chance_word(std::string_view n) {
  return n == "probability" || n == "chance" || n == "odds" || n == "likelihood" || n == "likely" || n == "probable";
}

// The words of a share: asked, each asks for a result that is a share of something, and every
// result whose meaning writes one is such a share ("share of time up", "fraction outside the limits").
bool idle_share_word(std::string_view n) {
  return n == "share" || n == "percentage" || n == "percent" || n == "fraction" || n == "proportion";
}

// Whether a result is a probability: its meaning or its symbol says so ("P(accept)" of
// probability_accept).
bool idle_is_probability(const ProcedureOutput& o) {
  const KeptWords words = kept_content_words(o.meaning);
  if (std::find(words.begin(), words.end(), "probability") != words.end()) return true;
  WordSet pieces;
  add_split_normalised(pieces, lower_text(o.symbol), '_');
  return pieces.count("probability") != 0;
}

// For each word that heads a result's meaning or is its whole symbol ("lateness", "aoq"), the
// capabilities whose results it names.
const std::unordered_map<std::string, std::vector<size_t>>& idle_result_heads(const ModelPack& model) {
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
bool idle_own_word(const ProcedureRecord& cap, const std::string& n) {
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
bool idle_names_rival_result(const ModelPack& model, const ProcedureRecord& cap, const std::string& n) {
  const auto& all = idle_result_heads(model);
  const auto at = all.find(n);
  if (at == all.end()) return false;
  const bool elsewhere = std::any_of(at->second.begin(), at->second.end(),
                                     [&](size_t k) { return &model.procedures[k] != &cap; });
  return elsewhere && !idle_own_word(cap, n);
}

// Whether "how many" or "how much" asks by the word at i.
bool idle_counted_by_how_many(const Tokens& t, size_t i) {
  return i >= 2 && t[i - 2].is_word() && t[i - 2].lower == "how" && t[i - 1].is_word() &&
         (t[i - 1].lower == "many" || t[i - 1].lower == "much");
}

bool idle_asks_how_many(const Tokens& t) {
  for (size_t i = 0; i + 1 < t.size(); ++i)
    if (t[i].is_word() && t[i].lower == "how" && t[i + 1].is_word() && (t[i + 1].lower == "many" || t[i + 1].lower == "much"))
      return true;
  return false;
}

// A thing counted or handled, or a person.
bool idle_thing_word(std::string_view lower) {
  const EnglishWord e = english_word(lower);
  // A share, an amount of money, a bound or a unit is a quantity, whatever else the word names.
  const ValueWord own = reader_value_word(lower);
  if (own != ValueWord::Unknown && own != ValueWord::Link) return false;
  return names_a_thing(lower) || e.person || e.material || field_thing_word(lower) || field_thing_abbreviation(lower) ||
         counted_noun(lower);
}

// A period, a unit of time or a word of the calendar. A word that is a verb first ("goes": a go, a
// turn of work) names no period, and a noun naming a quantity that is no unit of time ("time") is
// that quantity.
bool idle_period_word(std::string_view lower) {
  const EnglishWord e = english_word(lower);
  return (e.period && e.noun_first && !e.names_quantity) || e.period_adjective || calendar_name(lower) ||
         month_name(lower) || points_to_a_period(lower) || time_unit_word(lower).has_value();
}

// Whether the words after a word of chance at i, to the end of its sentence, say what the chance
// is of in words of the result `main` and in no word of another of the capability's results alone
// ("odds it survives" of a reliability; not "how likely is it to break down").
bool idle_chance_of(const ProcedureRecord& cap, const Tokens& t, size_t i, const ProcedureOutput& main) {
  const WordSet& own = output_known_words(main);
  bool said = false;
  for (size_t k = i + 1; k < t.size() && !(t[k].is_symbol() && (t[k].text == "?" || t[k].text == ".")); ++k) {
    if (!t[k].is_word()) continue;
    const std::string n = word_form(t[k].lower);
    if (is_stop_word(n) || is_list_word(n)) continue;
    if (own.count(n)) {
      said = true;
      continue;
    }
    for (const ProcedureOutput& o : cap.outputs)
      if (&o != &main && output_known_words(o).count(n)) return false;
    if (stands_as_verb(t, k)) return false;
  }
  return said;
}

// Whether a word is a noun of those a result's everyday names are written in ("sales" of a "sales
// forecast", "lot" of the "probability of accepting the lot"): the things the result is of. Their
// verbs and adverbs ("take", "long") say which result is asked, and do so only with the rest of the
// name.
bool idle_called_word(const ProcedureOutput& o, const std::string& n) {
  return english_word(n).noun_first && std::any_of(o.called.begin(), o.called.end(), [&](const std::string& c) {
           return content_word_set(c).count(n) != 0;
         });
}

// Whether a word asked of a forecast names the quantity forecast, as the question states it
// elsewhere ("our weekly calls ...: calls next week?").
bool idle_forecast_quantity(const Tokens& t, const std::string& n, const ProcedureOutput* answered) {
  if (!answered || !is_forecast(*answered)) return false;
  size_t written = 0;
  for (const QuestionToken& tok : t)
    if (tok.is_word() && word_form(without_apostrophes(tok.lower)) == n) ++written;
  return written >= 2;
}

// The phrases the capability's own words call its results and itself by: its results' everyday
// names and its everyday terms ("order size that minimises cost", "share of station time").
template <class Holds>
bool idle_own_phrase(const ProcedureRecord& cap, Holds&& holds) {
  for (const ProcedureOutput& o : cap.outputs)
    if (std::any_of(o.called.begin(), o.called.end(), holds)) return true;
  return std::any_of(cap.everyday_terms.begin(), cap.everyday_terms.end(), holds);
}

// A word that names no thing and no quantity by itself: a verb, an adjective or an adverb first
// ("lowest", "minimises", "keeps"), no unit and no period.
bool idle_names_no_quantity(std::string_view lower) {
  const EnglishWord e = english_word(lower);
  return e.known && !e.noun_first && !e.names_quantity && !e.unit && !e.period && !e.period_adjective && !e.factor;
}

// Whether a word naming no quantity is written by the phrases the capability's own words call its
// results by ("lowest" of "lowest total cost", "minimises" of "order size that minimises cost"), or
// names the end of a scale one of them names ("least" of "lowest cost"): asked, it says of the
// result what the capability's words say of it, the optimum it is.
bool idle_own_qualifier(const ProcedureRecord& cap, const std::string& n, std::string_view lower) {
  if (!idle_names_no_quantity(lower)) return false;
  const int end = scale_end_word(lower);
  return idle_own_phrase(cap, [&](const std::string& c) {
    const WordSet words = content_word_set(c);
    return words.count(n) != 0 ||
           (end != 0 && std::any_of(words.begin(), words.end(), [&](const std::string& w) { return scale_end_word(w) == end; }));
  });
}

// Whether the word at i is a verb whose sentence goes on to such a word of the capability's own
// ("keeps the cost lowest", "gives the lowest cost"): it joins what is asked to what the
// capability's words say of it.
bool idle_joins_own_qualifier(const ProcedureRecord& cap, const Tokens& t, size_t i) {
  if (!english_word(t[i].lower).verb || !idle_names_no_quantity(t[i].lower)) return false;
  for (size_t k = i + 1; k < t.size() && !is_sentence_end(t[k]); ++k)
    if (t[k].is_word() && idle_own_qualifier(cap, word_form(t[k].lower), t[k].lower)) return true;
  return false;
}

// Whether a thing counted ("units", "pieces") is written after "in" as the unit the result is
// asked in, where the question counts a value in it too ("demand of 140 units ...: reorder point in
// units"): the result counts those things.
bool idle_counted_unit_asked(const Tokens& t, std::string_view lower) {
  if (!is_count_noun(lower)) return false;
  bool asked_in = false, counts_a_value = false;
  for (size_t i = 1; i < t.size(); ++i)
    if (t[i].is_word() && t[i].lower == lower) {
      asked_in = asked_in || (t[i - 1].is_word() && t[i - 1].lower == "in");
      counts_a_value = counts_a_value || t[i - 1].is_number();
    }
  return asked_in && counts_a_value;
}

// Whether a word joins by hyphens, in order, words the capability's own keywords, everyday terms or
// everyday names of its results write together ("straight-line" of the term "straight line").
bool idle_hyphened_own_phrase(const ProcedureRecord& cap, std::string_view lower) {
  if (lower.find('-') == std::string_view::npos) return false;
  WordList pieces;
  for_each_piece(lower, '-', [&](std::string_view piece) { pieces.emplace_back(piece); });
  if (pieces.size() < 2 || std::any_of(pieces.begin(), pieces.end(), [](const std::string& p) { return p.empty(); }))
    return false;
  auto writes = [&](const std::string& phrase) {
    const WordList words = term_words(phrase);
    return std::search(words.begin(), words.end(), pieces.begin(), pieces.end()) != words.end();
  };
  return std::any_of(cap.keywords.begin(), cap.keywords.end(), writes) || idle_own_phrase(cap, writes);
}

}  // namespace

bool asked_word_changes_nothing(const ModelPack& model, const ProcedureRecord& capability, const Tokens& tokens,
                                std::string_view lower, const ProcedureOutput* answered) {
  const std::string n = word_form(lower);
  const bool period = idle_period_word(lower);
  // A period asked names no result of another capability, whatever that result is counted in.
  if (!period && idle_names_rival_result(model, capability, n)) return false;
  bool how_many = false;
  for (size_t i = 0; i < tokens.size(); ++i)
    how_many = how_many || (tokens[i].is_word() && tokens[i].lower == lower && idle_counted_by_how_many(tokens, i));
  // The things "how many" counts are those the answered count is of, where it is a count; a count
  // of other things ("how many ships" of a number of crews) is not.
  if (idle_thing_word(lower)) return !how_many || (answered && counted_output(capability) == answered);
  if (idle_chance_word(n) || idle_chance_word(lower))
    return answered ? idle_is_probability(*answered)
                    : std::any_of(capability.outputs.begin(), capability.outputs.end(), idle_is_probability);
  if (names_method_by_verb(capability, lower)) return true;
  // The quantity a forecast is of names that result.
  if (idle_forecast_quantity(tokens, n, answered)) return true;
  // A unit of time "how many" asks by asks for a length of time.
  return period && !how_many;
}

bool asked_word_leaves_answer(const ModelPack& model, const ProcedureRecord& capability, const Tokens& tokens,
                              std::string_view lower, const ProcedureOutput* answered) {
  if (asked_word_changes_nothing(model, capability, tokens, lower, answered)) return true;
  // An auxiliary asks nothing by itself.
  if (is_modal_word(lower)) return true;
  // The result the words are of: the one read, or where none is, any the answer shows.
  auto of_result = [&](auto&& holds) {
    return answered ? holds(*answered) : std::any_of(capability.outputs.begin(), capability.outputs.end(), holds);
  };
  const std::string n = word_form(lower);
  // A word of the result's own everyday names is this capability's word for it.
  if (of_result([&](const ProcedureOutput& o) {
        return std::any_of(o.called.begin(), o.called.end(), [&](const std::string& c) { return content_word_set(c).count(n) != 0; });
      }))
    return true;
  // A word of a share asked of a result that is one, or a probability, or where the capability's
  // own words call a result a share ("share of station time").
  if (idle_share_word(n) && (of_result([](const ProcedureOutput& o) {
                               const KeptWords words = kept_content_words(o.meaning);
                               return idle_is_probability(o) || std::any_of(words.begin(), words.end(), idle_share_word);
                             }) ||
                             idle_own_phrase(capability, [](const std::string& c) {
                               const KeptWords words = kept_content_words(c);
                               return std::any_of(words.begin(), words.end(), idle_share_word);
                             })))
    return true;
  // A word naming no quantity that the capability's own words say of its results ("lowest",
  // "minimises"), and a verb joining the asked result to one ("keeps the cost lowest"). The
  // opposite optimum ("maximises profit" of a cost minimised) is no word of them.
  if (idle_own_qualifier(capability, n, lower)) return true;
  for (size_t i = 0; i < tokens.size(); ++i)
    if (tokens[i].is_word() && tokens[i].lower == lower && idle_joins_own_qualifier(capability, tokens, i)) return true;
  // The initials of the capability's name or one of its keywords ("RPW") name the capability.
  if (spells_phrase(lower, capability.name) ||
      std::any_of(capability.keywords.begin(), capability.keywords.end(),
                  [&](const std::string& k) { return spells_phrase(lower, k); }))
    return true;
  // The words of one of the capability's own phrases joined by hyphens ("straight-line").
  if (idle_hyphened_own_phrase(capability, lower)) return true;
  // A thing counted, as the unit a count read is asked in ("reorder point in units").
  if (answered && !idle_is_probability(*answered) && idle_counted_unit_asked(tokens, lower)) return true;
  // "How long" asks for a time spent.
  if (lower == "long" && how_long_clause(tokens) && of_result(is_time_spent)) return true;
  // The quantity a forecast is of, as the question states it elsewhere ("tomorrow's calls").
  if (of_result([&](const ProcedureOutput& o) { return idle_forecast_quantity(tokens, n, &o); })) return true;
  // A thing the question writes elsewhere as well ("for a part ... per part") is what its values are
  // of, whatever another capability's result is headed by: asked, it says which things the result is
  // of, except where "how many" counts it.
  size_t written = 0;
  bool counted = false;
  for (size_t i = 0; i < tokens.size(); ++i)
    if (tokens[i].is_word() && word_form(without_apostrophes(tokens[i].lower)) == n) {
      ++written;
      counted = counted || idle_counted_by_how_many(tokens, i);
    }
  if (written >= 2 && !counted && idle_thing_word(lower)) return true;
  if (idle_names_rival_result(model, capability, n)) return false;
  // The period a forecast is asked for is its step.
  if (of_result([](const ProcedureOutput& o) { return is_forecast(o); })) {
    const std::vector<bool> step = forecast_step_words(tokens);
    for (size_t i = 0; i < tokens.size(); ++i)
      if (step[i] && tokens[i].is_word() && without_apostrophes(tokens[i].lower) == lower) return true;
  }
  // Those a count of servers ("number of servers") counts act as one: a person or a group.
  const EnglishWord e = english_word(lower);
  return e.noun_first && (e.person || e.group) &&
         of_result([](const ProcedureOutput& o) { return output_named_by(o, "server"); });
}

const ProcedureOutput* leading_result(const ProcedureRecord& capability) {
  if (const ProcedureOutput* named = main_result(capability)) return named;
  for (const ProcedureOutput& o : capability.outputs)
    if (o.symbol == capability.primary && (is_forecast(o) || idle_is_probability(o))) return &o;
  return nullptr;
}

bool asks_in_idle_words(const ModelPack& model, const ProcedureRecord& capability, const Tokens& tokens,
                        const WordList& words, const ProcedureOutput& main) {
  const bool how_many = idle_asks_how_many(tokens);
  if (how_many && counted_output(capability) != &main) return false;
  const std::vector<bool> step = forecast_step_words(tokens);
  WordSet own = output_known_words(main);
  for (const std::string& c : main.called)
    for (const std::string& n : content_word_set(c))
      if (idle_called_word(main, n)) own.insert(n);
  // One word at least is of those classes, and every other is a word of that result: a verb of
  // another event asks for another result. A word of chance asks for it only where the words after
  // it say what the chance is of in that result's words. A thing asks for the count of it where "how
  // many" counts it or a count per something is asked ("bags per delivery"); one asked with no
  // count of it asks about the thing ("what road are we on?").
  bool idle = false;
  for (const std::string& w : words) {
    const std::string n = word_form(w);
    if (is_stop_word(n) || is_list_word(n)) continue;
    const bool chance = idle_chance_word(n) || idle_chance_word(w);
    bool chance_of_main = false;
    for (size_t i = 0; chance && i < tokens.size() && !chance_of_main; ++i)
      chance_of_main = tokens[i].is_word() && tokens[i].lower == w && idle_chance_of(capability, tokens, i, main);
    bool counted = how_many;
    for (size_t i = 0; i + 1 < tokens.size() && !counted; ++i)
      counted = tokens[i].is_word() && tokens[i].lower == w && tokens[i + 1].is_word() && tokens[i + 1].lower == "per";
    // A word of one of the capability's results ("late" of the late jobs) is no idle word, whatever
    // else it is: it asks for a result by that result's words.
    const bool of_a_result = std::any_of(capability.outputs.begin(), capability.outputs.end(),
                                         [&](const ProcedureOutput& o) { return output_known_words(o).count(n) != 0; });
    // A period asks for a forecast only where it is the one forecast ("next month"), not a period
    // of the values ("last week").
    bool steps = true;
    if (is_forecast(main) && idle_period_word(w)) {
      steps = false;
      for (size_t i = 0; i < tokens.size(); ++i)
        steps = steps || (tokens[i].is_word() && tokens[i].lower == w && step[i]);
    }
    if (!of_a_result && steps && asked_word_changes_nothing(model, capability, tokens, w, &main) && (!chance || chance_of_main) &&
        (!idle_thing_word(w) || (counted_output(capability) == &main && counted))) {
      idle = true;
      continue;
    }
    if (!own.count(n)) return false;
  }
  return idle;
}

}  // namespace qz::ask
