// A limit told as a bound in the unit the limit is counted in.
#include "ask/limit_in_its_unit.h"

#include <optional>
#include <string>

#include "ask/bounds.h"
#include "ask/model_tokens.h"
#include "ask/qualifiers.h"
#include "ask/words.h"

namespace qz::ask {

namespace {

// The word form of the unit an input's meaning counts it in ("control limit in MADs" gives "mad"),
// where its meaning is a limit written so; none for a unit of time or a count of periods.
std::optional<std::string> unit_of_limit(const ProcedureInput& in) {
  const Tokens& meaning = model_text_tokens(in.meaning);
  bool limit = false;
  for (size_t k = 0; k < meaning.size(); ++k) {
    if (!meaning[k].is_word()) continue;
    if (meaning[k].lower == "limit") limit = true;
    if (limit && meaning[k].lower == "in" && k + 1 < meaning.size() && meaning[k + 1].is_word()) {
      const std::string& unit = meaning[k + 1].lower;
      if (time_unit_word(unit) || unit == "periods") return std::nullopt;
      return word_form(unit);
    }
  }
  return std::nullopt;
}

}  // namespace

void place_limit_in_its_unit(ReadingState& s) {
  const ProcedureInput* limit = nullptr;
  std::string unit;
  for (const ProcedureInput& in : s.capability.inputs) {
    if (in.type != "number" || s.is_placed(in.symbol) || s.is_withheld(in.symbol)) continue;
    if (std::optional<std::string> u = unit_of_limit(in)) {
      if (limit) return;  // two limits: which one a bound states is not said
      limit = &in, unit = *u;
    }
  }
  if (!limit) return;
  const Tokens& t = s.tokens;
  std::optional<size_t> found;
  for (size_t p = 0; p < t.size(); ++p) {
    if (!t[p].is_number() || t[p].joined || s.consumed[p]) continue;
    const ValueReading* v = s.values.find(p);
    if (!v || v->number_last != p || v->percent_sign) continue;
    const size_t after = p + 1;
    if (after >= t.size() || !t[after].is_word() || word_form(t[after].lower) != unit) continue;
    const std::optional<NotOneValue> bound = bound_or_range(t, p, p);
    if (!bound || !bound->inner_numbers.empty()) continue;  // one value, or a range of two
    if (found) return;  // two bounds in the unit: which one is the limit is not said
    found = p;
  }
  if (!found) return;
  const size_t p = *found;
  s.consumed[p] = s.consumed[p + 1] = true;
  s.clauses_read.push_back(p);
  s.place(limit->symbol, InputValue::of_float(t[p].value));
}

}  // namespace qz::ask
