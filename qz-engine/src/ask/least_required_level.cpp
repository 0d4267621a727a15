// A share a result has to reach at least: the required level.
#include "ask/least_required_level.h"

#include <optional>
#include <string>
#include <string_view>

#include "ask/qualifiers.h"
#include "ask/tokens.h"
#include "ask/value_reading.h"
#include "ask/words.h"

namespace qz::ask {

namespace {

// Whether the words right before token p say the least the value may be: "at least", "no less
// than", "not less than".
bool least_written_before(const Tokens& t, size_t p) {
  if (p >= 2 && word_is(t, p - 2, "at") && word_is(t, p - 1, "least")) return true;
  return p >= 3 && (word_is(t, p - 3, "no") || word_is(t, p - 3, "not")) && word_is(t, p - 2, "less") &&
         word_is(t, p - 1, "than");
}

// The one unplaced input whose meaning opens with "required" and takes a share. It may be held
// back already: the words of the level named it, and its bound kept the value out of it.
const ProcedureInput* required_share_input(const ReadingState& s) {
  const ProcedureInput* found = nullptr;
  for (const ProcedureInput& in : s.capability.inputs) {
    if (!is_scalar_type(in.type) || s.is_placed(in.symbol)) continue;
    if (!lower_text(in.meaning).starts_with("required ") || !input_timing(in).takes_share) continue;
    if (found) return nullptr;
    found = &in;
  }
  return found;
}

}  // namespace

void place_least_required_level(ReadingState& s) {
  const ProcedureInput* target = required_share_input(s);
  if (!target) return;
  const ValueReading* found = nullptr;
  for (const ValueReading& v : s.values.values) {
    if (!s.is_free(v) || !least_written_before(s.tokens, v.position())) continue;
    const QualifiedValue& q = v.qualified;
    if (q.duration || q.period || !q.formed.empty() || (v.unit && !v.percent_sign)) continue;
    if (found) return;  // two leasts: which is the level is not plain
    found = &v;
  }
  if (!found) return;
  // The bound is read: the least is the level itself.
  QualifiedValue level = found->qualified;
  level.understood = true;
  const std::optional<ValueFit> fit = fit_stated_value(level, *target);
  if (!fit || !(fit->value > 0.0 && fit->value < 1.0)) return;
  for (size_t k = found->position(); k <= found->end && k < s.tokens.size(); ++k) s.consumed[k] = true;
  // Read now: it is no longer a value left unread, and the level is held back no more.
  const std::string_view from = s.text.substr(s.tokens[found->position()].begin);
  if (std::erase_if(s.reading.unread_texts, [&](const std::string& u) { return from.starts_with(u); }) != 0 &&
      s.reading.unread > 0)
    --s.reading.unread;
  std::erase(s.withheld, target->symbol);
  s.place(target->symbol, InputValue::of_float(fit->value));
}

}  // namespace qz::ask
