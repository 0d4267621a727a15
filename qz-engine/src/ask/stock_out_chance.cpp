// A service level written as the chance of not running out, or of running out.
#include "ask/stock_out_chance.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "ask/lexicon_words.h"
#include "ask/qualifiers.h"
#include "ask/words.h"

namespace qz::ask {

namespace {

bool word_among(std::string_view w, std::initializer_list<std::string_view> words) {
  return std::find(words.begin(), words.end(), w) != words.end();
}

// The last token of a running out written at k ("run out", "stocking out", "stock-out",
// "stockouts", "goes empty"), if one is.
std::optional<size_t> running_out_at(const Tokens& t, size_t k) {
  if (!t[k].is_word()) return std::nullopt;
  const std::string& w = t[k].lower;
  if (word_among(w, {"stockout", "stockouts"})) return k;
  auto word_at = [&](size_t j, std::string_view x) { return j < t.size() && t[j].is_word() && t[j].lower == x; };
  if (word_among(w, {"run", "runs", "running", "ran", "stock", "stocks", "stocking", "stocked"})) {
    if (word_at(k + 1, "out")) return k + 1;
    if (k + 2 < t.size() && t[k + 1].is_symbol() && t[k + 1].text == "-" && word_at(k + 2, "out")) return k + 2;
  }
  if (word_among(w, {"go", "goes", "going", "went"}) && (word_at(k + 1, "empty") || word_at(k + 1, "dry"))) return k + 1;
  return std::nullopt;
}

bool ends_chance_clause(const QuestionToken& x) {
  if (x.is_word()) return x.lower == "and" || x.lower == "but";
  return x.is_symbol() && (x.text == "," || x.text == ";" || x.text == "." || x.text == "?" || x.text == "!");
}

}  // namespace

void place_stock_out_chance(ReadingState& s) {
  const ProcedureInput* share = nullptr;
  for (const ProcedureInput& in : s.capability.inputs) {
    const std::string meaning = lower_text(in.meaning);
    if (input_timing(in).takes_share &&
        (meaning.find("no stock-out") != std::string::npos || meaning.find("no stockout") != std::string::npos))
      share = &in;
  }
  if (!share || s.is_placed(share->symbol)) return;
  const Tokens& t = s.tokens;
  struct Chance {
    const ValueReading* value;
    size_t last;
    double level;
  };
  std::optional<Chance> found;
  for (const ValueReading& v : s.values.values) {
    const QualifiedValue& q = v.qualified;
    const bool percent = v.percent_sign || (q.percent.power == -2 && q.percent.dozens == 0);
    if (s.consumed[v.position()] || !percent || q.duration || q.period || !q.scale.is_one()) continue;
    if (!(q.number > 0.0) || !(q.number < 100.0)) continue;
    // Within a few words of its clause: "chance", "of", "that we do", a negation, the running out.
    // The chance of running out is the complement only where "of" joins the two ("a 4% chance of
    // running out", "risk of a stockout"); any other word between leaves it unread.
    bool negated = false, chance = false, joined_by_of = false;
    std::optional<size_t> last;
    for (size_t k = v.number_last + 1; k < t.size() && k <= v.number_last + 8 && !last; ++k) {
      if (ends_chance_clause(t[k]) || (t[k].is_number())) break;
      if (!t[k].is_word()) continue;
      for (const std::string& w : question_words(Tokens(t.begin() + static_cast<std::ptrdiff_t>(k), t.begin() + static_cast<std::ptrdiff_t>(k) + 1)))
        if (is_negation_word(w)) negated = true;
      last = running_out_at(t, k);
      if (last) break;
      if (word_among(t[k].lower, {"chance", "probability", "likelihood", "risk", "odds"})) chance = true, joined_by_of = false;
      else if (chance && t[k].lower == "of" && !joined_by_of) joined_by_of = true;
      else if (!(joined_by_of && word_among(t[k].lower, {"a", "an"}))) joined_by_of = false;
    }
    if (!last || !chance || (!negated && !joined_by_of)) continue;
    if (found) return;  // two such chances: which is meant is not said
    found = Chance{&v, *last, negated ? q.number / 100.0 : (100.0 - q.number) / 100.0};
  }
  if (!found) return;
  for (size_t k = found->value->position(); k <= found->last; ++k) {
    s.consumed[k] = true;
    if (!t[k].is_word()) continue;
    for (const std::string& w : question_words(Tokens(t.begin() + static_cast<std::ptrdiff_t>(k), t.begin() + static_cast<std::ptrdiff_t>(k) + 1)))
      if (is_negation_word(w)) ++s.reading.negations_read;
  }
  s.clauses_read.push_back(found->value->position());
  s.place(share->symbol, InputValue::of_float(found->level));
}

}  // namespace qz::ask
