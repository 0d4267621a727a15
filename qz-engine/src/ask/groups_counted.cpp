/*
 * Once a reading has its required inputs, moves a bare count of groups from the unread values to
 * the unneeded ones, so that it no longer counts against the reading.
 */
#include "ask/groups_counted.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "ask/amount_per_thing.h"
#include "ask/tokens.h"
#include "ask/value_reading.h"

namespace qz::ask {

namespace {

// Whether the value's noun is the group an integer input counts its size per.
bool counts_groups_of_a_size(const ReadingState& s, const ValueReading& v) {
  return std::any_of(s.capability.inputs.begin(), s.capability.inputs.end(), [&](const ProcedureInput& in) {
    return in.type == "integer" && s.is_placed(in.symbol) && counts_things_input_is_per(s.tokens, v, in);
  });
}

}  // namespace

void note_counts_of_groups(ReadingState& s) {
  const std::vector<ProcedureInput>& inputs = s.capability.inputs;
  // An open optional input does not stop this; one open required input leaves the reading
  // unchanged.
  if (!std::all_of(inputs.begin(), inputs.end(), [&](const ProcedureInput& in) { return !in.required || s.is_placed(in.symbol); }))
    return;
  const Tokens& t = s.tokens;
  for (const ValueReading& v : s.values.values) {
    const size_t p = v.position();
    // The number must be a single token with another after it, since the text kept below runs
    // through that next token.
    if (v.number_last != p || v.unit || v.denied || v.percent_sign || p + 1 >= t.size()) continue;
    if (!counts_groups_of_a_size(s, v)) continue;
    const std::string_view from = s.text.substr(t[p].begin);
    std::vector<std::string>& unread = s.reading.unread_texts;
    // Unread texts carry no position, so the value's entry is found as the text that the question
    // continues with from the number on.
    const auto it = std::find_if(unread.begin(), unread.end(), [&](const std::string& u) { return from.starts_with(u); });
    if (it == unread.end()) continue;
    unread.erase(it);
    if (s.reading.unread > 0) --s.reading.unread;
    s.consumed[p] = true;
    std::string written(s.text.substr(t[p].begin, t[p + 1].end - t[p].begin));
    std::vector<std::string>& unneeded = s.reading.unneeded;
    // The same wording met twice is listed once, though each value is consumed.
    if (std::find(unneeded.begin(), unneeded.end(), written) == unneeded.end()) unneeded.push_back(std::move(written));
  }
}

}  // namespace qz::ask
