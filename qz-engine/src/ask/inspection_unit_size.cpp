#include "ask/inspection_unit_size.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "ask/stretch_counted_over.h"
#include "ask/tokens.h"
#include "ask/value_reading.h"

namespace qz::ask {

namespace {

// The value the clause after the stretch ending at `from` runs on to, over four words at most and
// nothing but words, or null.
const ValueReading* count_after_stretch(const ReadingState& s, size_t from) {
  const Tokens& t = s.tokens;
  for (size_t k = from, n = 0; k < t.size() && n <= 4; ++k, ++n) {
    if (t[k].is_number()) return s.values.find(k);
    if (!t[k].is_word() || t[k].lower == "and") return nullptr;
  }
  return nullptr;
}

// Whether the value's text is among those the reading left unread.
bool left_unread(const ReadingState& s, const ValueReading& v) {
  const std::string_view from = s.text.substr(s.tokens[v.position()].begin);
  for (const std::string& u : s.reading.unread_texts)
    if (from.starts_with(u)) return true;
  return false;
}

// Whether an input whose meaning counts "per unit" holds the number `x`: the count per inspection
// unit, not some other quantity the words gave the number.
bool held_per_unit(const ReadingState& s, double x) {
  for (const ProcedureInput& in : s.capability.inputs) {
    auto it = s.placed.find(in.symbol);
    if (it == s.placed.end() || lower_text(in.meaning).find("per unit") == std::string::npos) continue;
    const InputValue& value = it->second;
    if (!value.is_float() && !value.is_int()) continue;
    const double held = value.is_float() ? value.as_float() : static_cast<double>(value.as_int());
    if (std::abs(held - x) <= 1e-9 * std::max(1.0, std::abs(x))) return true;
  }
  return false;
}

}  // namespace

void read_inspection_unit_sizes(ReadingState& s) {
  const Tokens& t = s.tokens;
  for (const ValueReading& v : s.values.values) {
    const size_t p = v.position();
    if (p == 0 || !t[p - 1].is_word() || t[p - 1].lower != "per") continue;
    const size_t end = stretch_counted_over_end(t, p - 1);
    if (end <= p + 1) continue;
    // The count is placed: an input counting per unit holds its number, and it is not among the values left unread.
    const ValueReading* count = count_after_stretch(s, end);
    if (!count || !held_per_unit(s, t[count->position()].value) || left_unread(s, *count)) continue;
    for (size_t k = p; k <= v.end && k < t.size(); ++k) s.consumed[k] = true;
    const std::string_view from = s.text.substr(t[p].begin);
    if (std::erase_if(s.reading.unread_texts, [&](const std::string& u) { return from.starts_with(u); }) != 0 &&
        s.reading.unread > 0)
      --s.reading.unread;
  }
}

}  // namespace qz::ask
