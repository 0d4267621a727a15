// Counts of things kept out of the inputs that are amounts per one of those things.
#include "ask/amount_per_thing.h"

#include <algorithm>
#include <string>

#include "ask/listed_count.h"
#include "ask/period_words.h"
#include "ask/qualifiers.h"
#include "ask/words.h"

namespace qz::ask {

bool counts_things_input_is_per(const Tokens& t, const ValueReading& v, const ProcedureInput& in) {
  const size_t k = v.number_last + 1;
  // A unit of time is no thing counted: "6 days" beside a demand per day is a length of time.
  if (k >= t.size() || !t[k].is_word() || v.percent_sign || time_unit_word(t[k].lower) || period_word(t[k].lower)) return false;
  const std::string counted = word_form(t[k].lower);
  const WordList words = term_words(in.meaning);
  for (size_t i = 0; i + 1 < words.size(); ++i)
    if ((words[i] == "per" || words[i] == "each" || words[i] == "every" || words[i] == "first") &&
        word_form(words[i + 1]) == counted)
      return true;
  return false;
}

bool counts_things_of_another_input(const Tokens& t, const ValueReading& v, const ProcedureRecord& capability,
                                    const ProcedureInput& in, const WordSet& input_words) {
  if (counts_things_input_is_per(t, v, in)) return true;
  // Where the capability counts a size per thing ("items per sample"), the things are the groups it
  // takes: a count of them fills only an input whose words name them.
  const bool size_per_thing = std::any_of(capability.inputs.begin(), capability.inputs.end(), [&](const ProcedureInput& other) {
    return other.type == "integer" && counts_things_input_is_per(t, v, other);
  });
  return size_per_thing && !input_words.count(word_form(t[v.number_last + 1].lower));
}

void name_counts_of_listed_things(ReadingState& s) {
  const Tokens& t = s.tokens;
  for (const ValueReading& v : s.values.values) {
    const size_t p = v.position();
    if (s.consumed[p] || v.number_last != p || v.unit || v.denied) continue;
    const bool per_thing = std::any_of(s.capability.inputs.begin(), s.capability.inputs.end(),
                                       [&](const ProcedureInput& in) { return counts_things_input_is_per(t, v, in); });
    if (!per_thing || !counts_a_placed_list(s, p)) continue;
    s.consumed[p] = true;
    std::string written(s.text.substr(t[p].begin, t[p + 1].end - t[p].begin));
    std::vector<std::string>& unneeded = s.reading.unneeded;
    if (std::find(unneeded.begin(), unneeded.end(), written) == unneeded.end()) unneeded.push_back(std::move(written));
  }
}

}  // namespace qz::ask
