// Period words shared by the stated values of a ratio.
#include "ask/shared_periods.h"

#include <algorithm>
#include <optional>
#include <string>

#include "ask/clause_period.h"
#include "ask/lexicon.h"
#include "ask/period_words.h"
#include "ask/qualifiers.h"
#include "ask/tokens.h"
#include "ask/words.h"

namespace qz::ask {

namespace {

// Whether the capability takes its inputs per a period the question chooses: an input's meaning
// says its amount is per a period or in the same periods as another's, or the capability assumes
// its values are of the same period, with no calendar unit fixed.
bool takes_a_common_period(const ProcedureRecord& cap) {
  for (const ProcedureInput& in : cap.inputs) {
    const std::string m = lower_text(in.meaning);
    if (m.find("per period") != std::string::npos || m.find("same period") != std::string::npos ||
        m.find("per time unit") != std::string::npos)
      return true;
  }
  return std::any_of(cap.assumptions.begin(), cap.assumptions.end(), [](const std::string& a) {
    const std::string m = lower_text(a);
    return m.find("same") != std::string::npos && m.find("period") != std::string::npos;
  });
}

bool names_a_period(std::string_view lower) {
  const EnglishWord e = english_word(lower);
  return e.period || e.length_of_time || time_unit_word(lower).has_value() || period_word(lower).has_value();
}

bool opens_a_period(std::string_view lower) {
  return lower == "per" || lower == "a" || lower == "an" || lower == "each" || lower == "every";
}

// The stated value a period word at i follows in its clause: the nearest number a few words before
// the word that opens the period, with no mark that ends a clause between them.
std::optional<size_t> value_before(const Tokens& t, size_t i) {
  constexpr size_t kReach = 5;
  for (size_t k = i - 1; k-- > 0 && i - 1 - k <= kReach;) {
    if (t[k].is_number()) return k;
    if (t[k].is_symbol() && (t[k].text == "," || t[k].text == ";" || t[k].text == "." || t[k].text == "?" ||
                             t[k].text == ":"))
      return std::nullopt;
  }
  return std::nullopt;
}

// The stated value a period word at i opens the clause of ("last month we made 1,620"): the nearest
// number a few words after it, with no mark that ends a clause between them.
std::optional<size_t> value_after(const Tokens& t, size_t i) {
  constexpr size_t kReach = 5;
  for (size_t k = i + 1; k < t.size() && k - i <= kReach; ++k) {
    if (t[k].is_number()) return k;
    if (t[k].is_symbol() && (t[k].text == "," || t[k].text == ";" || t[k].text == "." || t[k].text == "?" ||
                             t[k].text == ":"))
      return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace

std::vector<bool> shared_period_words(const ReadingState& s) {
  const Tokens& t = s.tokens;
  std::vector<bool> shared(t.size(), false);
  // Only where every stated value is placed are both values the ratio's.
  if (s.reading.unread != 0 || !takes_a_common_period(s.capability)) return shared;
  struct Written {
    size_t at;
    size_t value;
    std::string period;
  };
  std::vector<Written> periods;
  for (size_t i = 2; i < t.size(); ++i) {
    if (!t[i].is_word() || !t[i - 1].is_word() || !names_a_period(t[i].lower)) continue;
    // "1,000 a month" or "last month we made 900".
    const bool which = names_which_period(t, i - 1);
    if (!which && !opens_a_period(t[i - 1].lower)) continue;
    const std::optional<size_t> v = which ? value_after(t, i) : value_before(t, i);
    if (!v) continue;
    periods.push_back({i, *v, word_form(t[i].lower)});
  }
  for (const Written& p : periods)
    for (const Written& q : periods)
      if (p.value != q.value && p.period == q.period) shared[p.at] = true;
  return shared;
}

}  // namespace qz::ask
