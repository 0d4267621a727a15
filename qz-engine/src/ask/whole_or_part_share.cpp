// Whether a share is said of one unit or of the whole they make, where two such shares go, and the
// count of "once in N".
#include "ask/whole_or_part_share.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "lib/excerpt.h"

namespace qz::ask {

namespace {

// A mark or a joining word that ends the clause a share is said in.
bool ends_share_clause(const Tokens& t, size_t i) {
  if (t[i].is_symbol())
    return t[i].text == "." || t[i].text == "," || t[i].text == ";" || t[i].text == "?" || t[i].text == "!" ||
           t[i].text == ":";
  return t[i].is_word() && (t[i].lower == "and" || t[i].lower == "but" || t[i].lower == "so" || t[i].lower == "while" ||
                            t[i].lower == "whereas");
}

// Words that say a share is of the whole: the thing all the units make ("system", "overall", "as a
// whole", "combined") or the sureness that one of them works ("99.9% sure at least one runs").
bool whole_of_units_word(std::string_view w) {
  return w == "system" || w == "systems" || w == "overall" || w == "whole" || w == "combined" || w == "together" ||
         w == "sure" || w == "certain" || w == "confident" || w == "altogether";
}

// Words that say a share is of one unit: "each", "every", "one", "single", "individual".
bool one_unit_word(std::string_view w) {
  return w == "each" || w == "every" || w == "one" || w == "single" || w == "individual" || w == "apiece";
}

// The input of a whole made of units and the one of a single unit, both shares ("required system
// reliability", "reliability of one component"), by their meanings.
bool share_of_whole(const ProcedureInput& in) {
  const std::string m = lower_text(in.meaning);
  return takes_share_of_one(in) && m.find("system") != std::string::npos;
}
bool share_of_unit(const ProcedureInput& in) {
  const std::string m = lower_text(in.meaning);
  return takes_share_of_one(in) && (m.find("of one ") != std::string::npos || m.find("of each ") != std::string::npos);
}

}  // namespace

std::optional<ShareOf> share_said_of(const Tokens& t, size_t first, size_t last) {
  size_t from = first;
  while (from > 0 && !ends_share_clause(t, from - 1)) --from;
  size_t to = last + 1;
  while (to < t.size() && !ends_share_clause(t, to)) ++to;
  bool whole = false, unit = false;
  for (size_t i = from; i < to; ++i) {
    if (i >= first && i <= last) continue;
    if (!t[i].is_word()) continue;
    const std::string_view w = t[i].lower;
    // "at least one" is the whole: one of the units, whichever.
    const bool at_least = i >= 2 && word_is(t, i - 1, "least") && word_is(t, i - 2, "at");
    if (at_least && w == "one") whole = true;
    else if (whole_of_units_word(w)) whole = true;
    else if (one_unit_word(w)) unit = true;
    // "A compressor starts 75% of the time": the article that opens the clause names one unit.
    else if (i == from && (w == "a" || w == "an")) unit = true;
  }
  if (whole == unit) return std::nullopt;
  return whole ? ShareOf::Whole : ShareOf::Unit;
}

// An input that takes a share no greater than one: a probability, a reliability, a fraction.
bool takes_share_of_one(const ProcedureInput& in) {
  if (!input_timing(in).takes_share || input_timing(in).percent_meaning) return false;
  const std::string m = lower_text(in.meaning);
  return m.find("probability") != std::string::npos || m.find("reliabilit") != std::string::npos ||
         m.find("fraction") != std::string::npos || m.find("decimal") != std::string::npos;
}

bool once_in_count(const Tokens& t, size_t position) {
  return position >= 2 && word_is(t, position - 1, "in") && word_is(t, position - 2, "once");
}

// Of two shares, one the whole's and one a unit's, each goes where the words of its clause say it
// is said ("each pump", "the system", "99.9% sure at least one runs"), or its own words name that
// input more than the other (and one so told tells the other); where neither is told, or both are
// told alike, neither is placed: the order they are written in says nothing.
void tell_whole_from_unit(ReadingState& s, const std::vector<const ValueReading*>& values,
                          const std::vector<const ProcedureInput*>& inputs, const ScoreTable& table,
                          const std::vector<std::vector<std::optional<ValueFit>>>& fits, Assignment& a) {
  size_t whole = inputs.size(), unit = inputs.size();
  for (size_t c = 0; c < inputs.size(); ++c) {
    if (share_of_whole(*inputs[c])) whole = whole == inputs.size() ? c : inputs.size() + 1;
    else if (share_of_unit(*inputs[c])) unit = unit == inputs.size() ? c : inputs.size() + 1;
  }
  if (whole >= inputs.size() || unit >= inputs.size()) return;
  // The values either could take that no other input took.
  std::vector<size_t> rows;
  for (size_t r = 0; r < values.size(); ++r) {
    if (!fits[r][whole] || !fits[r][unit]) continue;
    const bool elsewhere = std::any_of(a.pairs.begin(), a.pairs.end(), [&](const std::pair<size_t, size_t>& p) {
      return p.first == r && p.second != whole && p.second != unit;
    });
    if (!elsewhere) rows.push_back(r);
  }
  if (rows.size() != 2) return;
  std::optional<ShareOf> said[2];
  for (size_t k = 0; k < 2; ++k) {
    const size_t r = rows[k];
    said[k] = share_said_of(s.tokens, values[r]->position(), values[r]->end);
    if (!said[k] && table[r][whole] != table[r][unit])
      said[k] = table[r][whole] > table[r][unit] ? ShareOf::Whole : ShareOf::Unit;
  }
  std::erase_if(a.pairs, [&](const std::pair<size_t, size_t>& p) {
    return p.second == whole || p.second == unit || p.first == rows[0] || p.first == rows[1];
  });
  std::erase_if(a.rows_left, [&](size_t r) { return r == rows[0] || r == rows[1]; });
  std::erase_if(a.columns_left, [&](size_t c) { return c == whole || c == unit; });
  // One said of the whole or of one unit tells the other too.
  auto other = [](ShareOf of) { return of == ShareOf::Whole ? ShareOf::Unit : ShareOf::Whole; };
  if (said[0] && !said[1]) said[1] = other(*said[0]);
  else if (said[1] && !said[0]) said[0] = other(*said[1]);
  if (said[0] && said[1] && *said[0] != *said[1]) {
    const size_t at_whole = *said[0] == ShareOf::Whole ? 0 : 1;
    a.pairs.emplace_back(rows[at_whole], whole);
    a.pairs.emplace_back(rows[1 - at_whole], unit);
    return;
  }
  for (size_t r : rows) s.leave_unread(values[r]->position(), values[r]->end);
  auto written = [&](size_t r) { return message_excerpt(values[r]->written) + (values[r]->percent_sign ? "%" : ""); };
  s.reading.unplaced_reasons.push_back("'" + written(rows[0]) + "' and '" + written(rows[1]) + "' could each be " +
                                       inputs[whole]->symbol + " or " + inputs[unit]->symbol +
                                       ": no words say which is the whole's and which one unit's");
}

}  // namespace qz::ask
