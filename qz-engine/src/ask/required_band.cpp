// A verb of requirement heading a range's clause.
#include "ask/required_band.h"

#include <optional>
#include <string>
#include <string_view>

#include "ask/lexicon.h"
#include "ask/model_tokens.h"
#include "ask/words.h"
#include "lib/number_words.h"
#include "num/nearest_double.h"

namespace qz::ask {

namespace {

// The words that say a measure is held to a band ("must", "allows", "permitted", "required").
bool requires_band(std::string_view w) {
  return w == "must" || w == "allow" || w == "allows" || w == "allowed" || w == "permit" || w == "permits" ||
         w == "permitted" || w == "require" || w == "requires" || w == "required";
}

// "have to", "has to", "need to", "needs to", ending at the "to" of token k.
bool obliged_at(const Tokens& t, size_t k) {
  if (!word_is(t, k, "to") || k == 0) return false;
  const std::string_view before = t[k - 1].lower;
  return t[k - 1].is_word() && (before == "have" || before == "has" || before == "need" || before == "needs");
}

constexpr size_t kClauseWords = 10;

// Which end of the band the words right before token p require the value to be: -1 for the least
// ("at least", "no less than", "not less than", "minimum"), +1 for the most ("at most", "no more
// than", "maximum"), 0 for neither. A scale word counts among the words of the clause back to a
// number, a sign or the start ("the minimum allowed thickness is").
int required_end_before(const Tokens& t, size_t p) {
  if (p >= 2 && word_is(t, p - 2, "at")) {
    if (word_is(t, p - 1, "least")) return -1;
    if (word_is(t, p - 1, "most")) return 1;
  }
  if (p >= 3 && (word_is(t, p - 3, "no") || word_is(t, p - 3, "not")) && word_is(t, p - 1, "than")) {
    if (word_is(t, p - 2, "less") || word_is(t, p - 2, "fewer")) return -1;
    if (word_is(t, p - 2, "more")) return 1;
  }
  int end = 0;
  for (size_t k = p, n = 0; k > 0 && n < kClauseWords; --k, ++n) {
    const QuestionToken& w = t[k - 1];
    if (!w.is_word()) break;
    if (w.lower == "minimum") end = end > 0 ? 2 : -1;
    else if (w.lower == "maximum") end = end < 0 ? 2 : 1;
  }
  return end == 2 ? 0 : end;
}

// Which limit an input is, by the words of its symbol and meaning: -1 a lower limit ("lower
// specification limit"), +1 an upper one, 0 any other input.
int limit_side(const ProcedureInput& in) {
  if (!is_scalar_type(in.type) || !input_vocabulary(in).count("limit")) return 0;
  WordList words = content_words(in.meaning);
  for (const std::string& piece : model_text_forms(in.symbol, '_')) words.push_back(piece);
  bool lo = false, hi = false;
  for (const std::string& w : words) lo = lo || w == "lower", hi = hi || w == "upper";
  return lo == hi ? 0 : lo ? -1 : 1;
}

}  // namespace

bool band_required_before(const Tokens& t, size_t p) {
  for (size_t k = p, n = 0; k > 0 && n < kClauseWords; --k, ++n) {
    const QuestionToken& w = t[k - 1];
    if (!w.is_word()) return false;
    if (requires_band(w.lower) || obliged_at(t, k - 1)) return true;
  }
  return false;
}

void place_required_bound(ReadingState& s) {
  const Tokens& t = s.tokens;
  for (const ValueReading& v : s.values.values) {
    const size_t p = v.position();
    if (!s.is_free(v)) continue;
    const int end = required_end_before(t, p);
    if (end == 0 || !band_required_before(t, p)) continue;
    const QualifiedValue& q = v.qualified;
    if (!q.scale.is_one() || !q.percent.is_one() || q.duration || q.period) continue;
    // A unit of measure is no obstacle where every value writes that one unit ("20 kg ... 18.2 kg").
    const bool unit_of_all = v.unit && q.inner_numbers.empty() && q.last <= v.number_last + v.unit->count &&
                             lower_text(v.unit->unit_text) == one_unit_of_measure(s);
    if (v.unit ? !unit_of_all : !q.understood) continue;
    const ProcedureInput* limit = nullptr;
    for (const ProcedureInput& in : s.capability.inputs) {
      if (limit_side(in) != end || input_dimensional(s.model, in)) continue;
      if (limit) return;  // two limits of one side: which is meant is not plain
      limit = &in;
    }
    if (!limit || s.is_placed(limit->symbol) || s.is_withheld(limit->symbol)) return;
    const std::optional<mpq_class> x = decimal_literal_value(q.number_text);
    if (!x || limit->type == "integer") continue;
    for (size_t k = p; k <= v.end && k < t.size(); ++k) s.consumed[k] = true;
    s.place(limit->symbol, InputValue::of_float(mpq_nearest_double(*x)));
    return;
  }
}

}  // namespace qz::ask
