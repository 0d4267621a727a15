// The components a k-out-of-n system needs, written with "any" or "at least".
#include "ask/any_of_count.h"

#include <cmath>
#include <cstdint>
#include <optional>

#include "ask/period_words.h"
#include "ask/qualifiers.h"
#include "ask/words.h"

namespace qz::ask {

namespace {

bool open_count(const ReadingState& s, const char* symbol) {
  for (const ProcedureInput& in : s.capability.inputs)
    if (in.symbol == symbol) return in.type == "integer" && !s.is_placed(in.symbol) && !s.is_withheld(in.symbol);
  return false;
}


}  // namespace

void place_any_of_count(ReadingState& s) {
  if (!open_count(s, "k") || !open_count(s, "n")) return;
  const Tokens& t = s.tokens;
  auto count = [&](size_t j) {
    return j < t.size() && t[j].is_number() && !t[j].joined && !s.consumed[j] && t[j].value >= 1 && t[j].value < 1e9 &&
           t[j].value == std::floor(t[j].value);
  };
  // A count of things: a word after it that is no unit of time or period ("4 engines", not "4 hours").
  auto things_after = [&](size_t j) {
    return j + 1 < t.size() && t[j + 1].is_word() && !time_unit_word(t[j + 1].lower) && !period_word(t[j + 1].lower);
  };
  // The nearest count of things before `at` in its sentence, when no other number stands between.
  auto things_before = [&](size_t at) -> std::optional<size_t> {
    for (size_t q = at; q-- > 0 && !is_sentence_end(t[q]);) {
      if (!t[q].is_number()) continue;
      if (count(q) && things_after(q)) return q;
      return std::nullopt;
    }
    return std::nullopt;
  };
  for (size_t p = 0; p + 1 < t.size(); ++p) {
    // "at least 2 of its 4 engines" bounds the count needed from below as "any 2 of" does; it names
    // the installed count after "of" only.
    const bool at_least = word_is(t, p, "least") && p > 0 && word_is(t, p - 1, "at");
    const bool any = word_is(t, p, "any");
    // A count said with neither: "2 of 3 pumps must run", "needs 3 of them running".
    const bool plain = !at_least && !any && count(p) && word_is(t, p + 1, "of");
    if (!(any || at_least || plain) || (!plain && !count(p + 1))) continue;
    const size_t k = plain ? p : p + 1;
    std::optional<size_t> n;
    size_t j = k + 1;
    if (at_least && !word_is(t, j, "of")) continue;
    if (word_is(t, j, "of")) {
      ++j;
      // "3 of them", "any 2 of those": the units counted before in the sentence.
      if (word_is(t, j, "them") || word_is(t, j, "those")) {
        n = things_before(plain ? k : p);
      } else {
        if (word_is(t, j, "the") || word_is(t, j, "its") || word_is(t, j, "their")) ++j;
        // Without "any" or "at least", the installed count names its units ("2 of 3 pumps").
        if (count(j) && (!plain || things_after(j))) n = j;
      }
    } else {
      // "any 2" ends its clause, or counts the things the count before it counts ("any 2 engines"),
      // or says what they do ("any 2 running").
      n = things_before(p);
      const bool doing = j < t.size() && t[j].is_word() && t[j].lower.size() > 4 && t[j].lower.ends_with("ing");
      if (n && j < t.size() && t[j].is_word() && !doing && word_form(t[j].lower) != word_form(t[*n + 1].lower)) n.reset();
    }
    if (!n || t[k].value > t[*n].value) continue;
    s.consumed[k] = s.consumed[*n] = true;
    s.place("k", InputValue::of_int(static_cast<int64_t>(t[k].value)));
    s.place("n", InputValue::of_int(static_cast<int64_t>(t[*n].value)));
    return;
  }
}

}  // namespace qz::ask
