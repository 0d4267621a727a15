// Outcomes written each with its chance.
#include "ask/value_chances.h"

#include <cmath>
#include <optional>

#include "ask/lexicon.h"
#include "ask/words.h"

namespace qz::ask {

namespace {

// One outcome and its chance as a fraction of one; first..last are the tokens from the outcome to
// the chance or its percent sign.
struct Chance {
  double value = 0.0;
  double chance = 0.0;
  size_t first = 0, last = 0;
};

// Numbers that another rule has consumed, or that are pieces of a joined run, can be neither an
// outcome nor a chance.
bool free_number(const ReadingState& s, size_t k) {
  const QuestionToken& t = s.tokens[k];
  return t.is_number() && !t.joined && std::isfinite(t.value) && !s.consumed[k];
}

bool chance_word(const std::string& w) {
  const std::string f = word_form(w);
  return f == "probability" || f == "chance" || f == "likelihood" || f == "prob";
}

// The pair written from token k, and whether it writes its chance's word.
std::optional<std::pair<Chance, bool>> pair_at(const ReadingState& s, size_t k) {
  const Tokens& t = s.tokens;
  if (k >= t.size() || !free_number(s, k)) return std::nullopt;
  size_t j = k + 1;
  // One noun of what is counted ("800 trees with ...").
  if (j < t.size() && t[j].is_word() && t[j].lower != "with" && english_word(t[j].lower).noun_first &&
      !chance_word(t[j].lower))
    ++j;
  // Without "with" two numbers side by side are no pair.
  if (j >= t.size() || t[j].lower != "with") return std::nullopt;
  ++j;
  if (j < t.size() && (t[j].lower == "a" || t[j].lower == "an")) ++j;
  bool worded = false;
  if (j < t.size() && t[j].is_word() && chance_word(t[j].lower)) {
    worded = true;
    ++j;
    if (j < t.size() && t[j].lower == "of") ++j;
  }
  if (j >= t.size() || !free_number(s, j)) return std::nullopt;
  Chance c{t[k].value, t[j].value, k, j};
  // The percent sign belongs to the pair: "800 with probability 25%" gives a chance of 0.25, and
  // last moves onto the sign so that the next pair is sought after it.
  if (j + 1 < t.size() && t[j + 1].text == "%") {
    c.chance /= 100.0;
    c.last = j + 1;
  }
  // A bare 25 without a percent sign is above one and forms no pair; neither does a chance of
  // zero.
  if (!(c.chance > 0.0 && c.chance <= 1.0)) return std::nullopt;
  return std::make_pair(c, worded);
}

bool separator(const QuestionToken& t) { return t.lower == "," || t.lower == "and" || t.lower == ";"; }

// The first vector input whose meaning holds the word is taken, in the order the capability lists
// them.
const ProcedureInput* probabilities_input(const ProcedureRecord& cap) {
  for (const ProcedureInput& in : cap.inputs) {
    if (in.type != "vector") continue;
    const KeptWords words = kept_content_words(in.meaning);
    if (std::find(words.begin(), words.end(), "probability") != words.end()) return &in;
  }
  return nullptr;
}

}  // namespace

void place_values_with_chances(ReadingState& s) {
  const ProcedureInput* chances = probabilities_input(s.capability);
  if (!chances) return;
  const ProcedureInput* outcomes = nullptr;
  for (const ProcedureInput& in : s.capability.inputs)
    if (in.type == "vector" && &in != chances) {
      outcomes = &in;
      break;
    }
  // Both lists are filled together or not at all, so one already placed stops the rule.
  if (!outcomes || s.is_placed(chances->symbol) || s.is_placed(outcomes->symbol)) return;
  const Tokens& t = s.tokens;
  for (size_t k = 0; k < t.size(); ++k) {
    const auto first = pair_at(s, k);
    // A list can only start at a pair that writes its chance's word, since "1000 with 0.5" alone
    // could mean something else.
    if (!first || !first->second) continue;
    std::vector<Chance> pairs = {first->first};
    size_t next = first->first.last + 1;
    while (true) {
      // Several separators in a row, as in ", and", count as one break; with none at all the list
      // ends.
      size_t j = next;
      while (j < t.size() && separator(t[j])) ++j;
      if (j == next) break;
      const auto more = pair_at(s, j);
      if (!more) break;
      pairs.push_back(more->first);
      next = more->first.last + 1;
    }
    // Nothing has been consumed yet, so a lone pair stays free for other rules and the scan goes
    // on from the next token.
    if (pairs.size() < 2) continue;
    json::Value values = json::Value::array(), probabilities = json::Value::array();
    for (const Chance& c : pairs) {
      values.push_back(json::Value::number(c.value));
      probabilities.push_back(json::Value::number(c.chance));
      // Takes the noun and the words between the two numbers as well; separators between pairs
      // stay unconsumed.
      for (size_t m = c.first; m <= c.last; ++m) s.consumed[m] = true;
    }
    s.place(outcomes->symbol, InputValue::of_json(std::move(values)));
    s.place(chances->symbol, InputValue::of_json(std::move(probabilities)));
    return;
  }
}

}  // namespace qz::ask
