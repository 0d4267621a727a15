// Counts of things that restate the length of a list placed.
#include "ask/count_of_listed_items.h"

#include <algorithm>
#include <string>

#include "ask/lexicon.h"
#include "ask/listed_count.h"
#include "ask/words.h"

namespace qz::ask {

namespace {

// Whether some input of the capability names the things counted: the count may be that input's.
bool an_input_names_the_things(const ProcedureRecord& cap, std::string_view plural) {
  const std::string n = word_form(plural);
  return std::any_of(cap.inputs.begin(), cap.inputs.end(), [&](const ProcedureInput& in) {
    const KeptWords words = kept_content_words(in.meaning);
    return std::find(words.begin(), words.end(), n) != words.end();
  });
}

// Whether every whole number the capability takes holds a value already.
bool every_count_placed(const ReadingState& s) {
  return std::all_of(s.capability.inputs.begin(), s.capability.inputs.end(), [&](const ProcedureInput& in) {
    return in.type != "integer" ||
           std::any_of(s.placed.begin(), s.placed.end(), [&](const auto& placed) { return placed.first == in.symbol; });
  });
}

}  // namespace

void name_counts_restating_lists(ReadingState& s) {
  const Tokens& t = s.tokens;
  for (const ValueReading& v : s.values.values) {
    const size_t p = v.position();
    if (s.consumed[p] || v.number_last != p || v.unit || v.percent_sign || !plain_number(t, p) || p + 1 >= t.size()) continue;
    const QuestionToken& noun = t[p + 1];
    if (!noun.is_word() || is_capitals_word(noun)) continue;
    const std::string w = without_apostrophes(noun.lower);
    if (!plural_noun(w) || !names_a_thing(w) || an_input_names_the_things(s.capability, w)) continue;
    if (!counts_a_placed_list(s, p) || !every_count_placed(s)) continue;
    s.consumed[p] = true;
    std::string written(s.text.substr(t[p].begin, noun.end - t[p].begin));
    std::vector<std::string>& unneeded = s.reading.unneeded;
    if (std::find(unneeded.begin(), unneeded.end(), written) == unneeded.end()) unneeded.push_back(std::move(written));
  }
}

}  // namespace qz::ask
