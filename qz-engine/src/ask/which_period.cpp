// Which period the stated values are of, where that period scales none of them.
#include "ask/which_period.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "ask/clause_period.h"
#include "ask/lexicon.h"
#include "ask/money_words.h"
#include "ask/period_words.h"
#include "ask/qualifiers.h"
#include "ask/read_capability.h"
#include "ask/verb_position.h"
#include "ask/words.h"

namespace qz::ask {

namespace {

// The period an input's meaning states its amount per ("annual cost of goods sold", "demand per
// week"); none where it names no period, and none where it names two.
std::optional<TimeUnit> period_of_input(const ProcedureInput& in, bool& named) {
  std::optional<TimeUnit> found;
  bool several = false;
  for (const std::string& w : kept_content_words(in.meaning)) {
    std::optional<TimeUnit> u = time_unit_word(w);
    if (!u)
      if (const std::optional<PeriodWord> p = period_word(w); p && p->clear && p->count == 1.0) u = p->unit;
    const EnglishWord e = english_word(w);
    if (u || e.period || e.period_adjective || w == "rate" || w == "time") named = true;
    if (!u) continue;
    if (found && *found != *u) several = true;
    found = u;
  }
  if (several) return std::nullopt;
  return found;
}

// Whether any input of the capability says its amount is per a calendar period ("annual", "per
// week") or is a rate or a time; "per period" alone is the period the question chooses.
bool takes_a_calendar_period(const ProcedureRecord& cap) {
  for (const ProcedureInput& in : cap.inputs) {
    bool names = false;
    if (period_of_input(in, names)) return true;
    for (const std::string& w : kept_content_words(in.meaning))
      if (w == "rate" || w == "time" || english_word(w).period_adjective) return true;
  }
  return false;
}

// Whether the question names a period other than `unit` anywhere but at `skip` and in the words
// of a result's name `named` ("break" of "break even").
// A word of an input's meaning ("lease" of a fixed cost's "rent, wages, salaries, lease") names
// that input, not a period, whatever its senses.
// Whether the word at k is a verb in its "-s" form stating the amount right after it ("fixed runs
// $42k/mo", "overhead runs 9,000 a month"): a verb, not a period, whatever its noun senses.
bool verb_before_an_amount(const Tokens& t, size_t k) {
  if (k + 1 >= t.size() || !t[k].is_word() || !t[k].lower.ends_with('s') || !english_word(t[k].lower).verb) return false;
  const size_t value = t[k + 1].is_symbol() && is_currency_sign(t[k + 1].text) ? k + 2 : k + 1;
  return value < t.size() && t[value].is_number();
}

bool names_another_period(const Tokens& t, TimeUnit unit, size_t skip, std::pair<size_t, size_t> named = {0, 0},
                          const ProcedureRecord* cap = nullptr) {
  auto input_word = [&](const std::string& w) {
    if (!cap) return false;
    const std::string n = word_form(w);
    return std::any_of(cap->inputs.begin(), cap->inputs.end(), [&](const ProcedureInput& in) {
      const KeptWords words = kept_content_words(in.meaning);
      return std::find(words.begin(), words.end(), n) != words.end();
    });
  };
  // Nor does an input's own verb, with its particle where it takes one ("goes for" of a price:
  // "every pie goes for $6").
  auto input_verb = [&](size_t k) {
    if (!cap) return false;
    std::vector<std::string> bases = verb_bases(t[k].lower);
    bases.push_back(t[k].lower);
    const std::string particle = k + 1 < t.size() && t[k + 1].is_word() ? " " + t[k + 1].lower : std::string();
    return std::any_of(cap->inputs.begin(), cap->inputs.end(), [&](const ProcedureInput& in) {
      return std::any_of(in.verbs.begin(), in.verbs.end(), [&](const std::string& verb) {
        return std::any_of(bases.begin(), bases.end(),
                           [&](const std::string& b) { return verb == b || (!particle.empty() && verb == b + particle); });
      });
    });
  };
  for (size_t k = 0; k < t.size(); ++k) {
    if (k == skip || !t[k].is_word() || (k >= named.first && k < named.second && !time_unit_word(t[k].lower))) continue;
    const std::optional<TimeUnit> u = time_unit_word(t[k].lower);
    const std::optional<PeriodWord> p = period_word(t[k].lower);
    if ((u && *u != unit) || (p && !(p->clear && p->count == 1.0 && p->unit == unit))) return true;
    // A period the reader holds no unit for ("season", "term") is another period still; a verb
    // one of whose lesser senses is a period ("costs run $9,600 a month") names none.
    if (!u && !p && english_word(t[k].lower).period && !verb_of_its_clause(t, k) && !input_word(t[k].lower) &&
        !input_verb(k) && !verb_before_an_amount(t, k))
      return true;
  }
  return false;
}

bool input_placed(const ReadingState& s, const ProcedureInput& in) {
  return std::any_of(s.reading.inputs.begin(), s.reading.inputs.end(), [&](const auto& p) { return p.first == in.symbol; });
}

}  // namespace

bool names_an_unscaling_period(const ReadingState& s, size_t i) {
  const Tokens& t = s.tokens;
  // "this month" or "each week" says the period a rate is per; only a past period is one the
  // values were counted over.
  if (!names_which_period(t, i) || !(t[i].lower == "last" || t[i].lower == "past" || t[i].lower == "previous")) return false;
  const std::optional<TimeUnit> named = time_unit_word(t[i + 1].lower);
  if (!named) return false;
  // Every placed input that names its period names this one; at least one does.
  bool own = false, other = false, any_period = false;
  for (const ProcedureInput& in : s.capability.inputs) {
    bool names = false;
    const std::optional<TimeUnit> u = period_of_input(in, names);
    any_period = any_period || names;
    if (!input_placed(s, in) || !names) continue;
    if (u && *u == *named) own = true;
    else other = true;
  }
  if (own && !other) return true;
  if (any_period) return false;
  // A capability of counts alone: the period is the one they were all counted over, so long as the
  // question names no other.
  return !names_another_period(t, *named, i + 1);
}

bool per_a_stated_period(const ReadingState& s, size_t i, std::pair<size_t, size_t> named) {
  const Tokens& t = s.tokens;
  if (i >= t.size() || !t[i].is_word()) return false;
  // The word first: most are no unit of time, and the capability's inputs are read only for one.
  const std::optional<TimeUnit> unit = time_unit_word(t[i].lower);
  if (!unit || takes_a_calendar_period(s.capability) || names_another_period(t, *unit, i, named, &s.capability)) return false;
  // The same period after a stated value: "$12,000 a month", "400 per month", "$3.5k a month".
  auto stated_value_ends = [&](size_t k) {
    if (t[k].is_number()) return true;
    return k > 0 && t[k].is_word() && reader_value_word(t[k].lower) == ValueWord::Scale && t[k - 1].is_number();
  };
  for (size_t k = 2; k < t.size(); ++k) {
    if (k == i || !t[k].is_word() || time_unit_word(t[k].lower) != unit) continue;
    // Or written with a slash between the value and its period: "$42k/mo", "900/wk".
    if (t[k - 1].is_symbol() && t[k - 1].text == "/" && !t[k - 1].spaced && !t[k].spaced && stated_value_ends(k - 2))
      return true;
    if (!t[k - 1].is_word()) continue;
    const std::string& before = t[k - 1].lower;
    if ((before == "a" || before == "an" || before == "per" || before == "each" || before == "every") && stated_value_ends(k - 2))
      return true;
  }
  return false;
}

}  // namespace qz::ask
