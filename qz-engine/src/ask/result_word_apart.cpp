// A word of a result's name that tells it from no other result.
#include "ask/result_word_apart.h"

#include <algorithm>
#include <array>
#include <string>

#include "ask/asked_output.h"
#include "ask/words.h"

namespace qz::ask {

namespace {

// Words that say what kind of quantity a result is: leaving one out may ask for another kind.
constexpr std::array<std::string_view, 16> kQuantityKinds = {
    "probability", "chance", "fraction", "share", "percent", "percentage", "proportion", "rate",
    "number",      "count",  "cost",     "time",  "total",   "sum",        "ratio",      "amount"};

// Whether the question asks how many, how much or how long: a count, an amount or a time, in the
// words anyone asks for one.
bool asks_in_everyday_words(const Tokens& t) {
  for (size_t i = 0; i + 1 < t.size(); ++i) {
    if (!t[i].is_word() || !t[i + 1].is_word() || t[i].lower != "how") continue;
    const std::string& next = t[i + 1].lower;
    if (next == "many" || next == "much" || next == "long") return true;
  }
  return false;
}

}  // namespace

bool result_word_tells_nothing_apart(const ProcedureRecord& cap, const ProcedureOutput& result, std::string_view word,
                                     const Tokens& t) {
  if (std::find(kQuantityKinds.begin(), kQuantityKinds.end(), word) != kQuantityKinds.end()) return false;
  const std::string head = last_head_form(result.meaning);
  if (head.empty() || head == word) return false;
  const bool tells_apart = std::any_of(cap.outputs.begin(), cap.outputs.end(), [&](const ProcedureOutput& o) {
    if (&o == &result || last_head_form(o.meaning) != head) return false;
    const KeptWords words = kept_content_words(o.meaning);
    return std::none_of(words.begin(), words.end(), [&](const std::string& w) { return word_form(w) == word; });
  });
  if (tells_apart) return false;
  return asks_in_everyday_words(t);
}

}  // namespace qz::ask
