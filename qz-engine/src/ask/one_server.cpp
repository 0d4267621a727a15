// How many of the things a capability counts the question writes: one, or several.
#include "ask/one_server.h"

#include <algorithm>

#include "ask/each_count.h"
#include "ask/lexicon.h"
#include "ask/words.h"

namespace qz::ask {

namespace {

constexpr size_t kMostServerNounWords = 3;

bool one_word(const QuestionToken& t) {
  if (t.is_number()) return t.value == 1.0;
  return t.is_word() && (t.lower == "one" || t.lower == "single" || t.lower == "lone" || t.lower == "sole");
}

// Words after a noun that make it the unit of a rate or of a time: "one truck every 12 minutes",
// "one order per minute", "one call in 4 minutes", "one customer at a time", "one each".
bool unit_of_a_rate(const Tokens& t, size_t k) {
  if (k >= t.size() || !t[k].is_word()) return false;
  const std::string& w = t[k].lower;
  if (w == "at") return k + 1 < t.size() && t[k + 1].is_word() && t[k + 1].lower == "a";
  return w == "every" || w == "per" || w == "in" || w == "each" || w == "of" || w == "from";
}

}  // namespace

bool writes_one_of_its_count(const ProcedureRecord& capability, const Reading& r, const Tokens& tokens) {
  const ProcedureInput* counting = input_counting_each(capability);
  if (!counting || std::find(r.needs.begin(), r.needs.end(), counting->symbol) == r.needs.end()) return false;
  return writes_one_thing(tokens);
}

bool writes_one_thing(const Tokens& tokens) { return !words_of_one_thing(tokens).empty(); }

std::vector<std::pair<size_t, size_t>> words_of_one_thing(const Tokens& tokens) {
  std::vector<std::pair<size_t, size_t>> out;
  for (size_t i = 0; i < tokens.size(); ++i) {
    if (!one_word(tokens[i])) continue;
    // "more than one", "one of", "every one": not one thing.
    if (i > 0 && tokens[i - 1].is_word() &&
        (tokens[i - 1].lower == "than" || tokens[i - 1].lower == "every" || tokens[i - 1].lower == "per"))
      continue;
    size_t j = i + 1;
    bool unit = false;
    while (j < tokens.size() && j - i <= kMostServerNounWords && tokens[j].is_word() &&
           reader_value_word(tokens[j].lower) == ValueWord::Unknown) {
      ++j;
      if (unit_of_a_rate(tokens, j)) unit = true;
    }
    if (j == i + 1 || unit) continue;
    out.emplace_back(i + 1, j);
  }
  return out;
}

bool places_many_of_its_count(const ProcedureRecord& capability, const Reading& r) {
  const ProcedureInput* counting = input_counting_each(capability);
  if (!counting) return false;
  return std::any_of(r.inputs.begin(), r.inputs.end(), [&](const auto& in) {
    return in.first == counting->symbol && in.second.is_int() && in.second.as_int() >= 2;
  });
}

}  // namespace qz::ask
