// A result asked for as how many of a thing are needed.
#include "ask/count_asked.h"

#include <algorithm>
#include <optional>
#include <string>

#include "ask/asked_output.h"
#include "ask/lexicon.h"
#include "ask/lexicon_words.h"
#include "ask/qualifiers.h"
#include "ask/words.h"

namespace qz::ask {

namespace {

bool need_word(std::string_view w) {
  return w == "need" || w == "needed" || w == "must" || w == "should" || w == "required" || w == "require";
}

// Whether a result is a count the capability decides.
bool decided_count(const ProcedureOutput& o) {
  const KeptWords words = kept_content_words(o.meaning);
  auto has = [&](std::string_view w) { return std::find(words.begin(), words.end(), w) != words.end(); };
  if (has("mean") || has("average")) return false;
  return has("number") || has("needed") || has("fewest") || has("smallest");
}

bool person_or_crew(std::string_view lower) {
  const EnglishWord e = english_word(lower);
  return e.person || e.group;
}

// The plural the last asked sentence counts after "how many" and before a word of need, with the
// words the sentence goes on with.
struct CountedNeed {
  std::string counted;
  WordList after;
};

std::optional<CountedNeed> counted_before_need(const Tokens& t) {
  size_t end = t.size();
  while (end > 0 && t[end - 1].text != "?") --end;
  if (end == 0) return std::nullopt;
  size_t start = end - 1;
  while (start > 0 && !is_sentence_end(t[start - 1])) --start;
  for (size_t i = start; i + 2 < end; ++i) {
    if (!t[i].is_word() || t[i].lower != "how" || !t[i + 1].is_word() || t[i + 1].lower != "many") continue;
    size_t j = i + 2;
    while (j < end && t[j].is_word() && !is_modal_word(t[j].lower) && !need_word(t[j].lower) && !is_stop_word(t[j].lower)) ++j;
    if (j == i + 2 || j >= end || !t[j].is_word()) return std::nullopt;
    // The word of need: at once ("how many bins must"), or after an auxiliary and its subject ("how
    // many bins do we need").
    size_t k = j;
    if (!need_word(t[k].lower) && is_modal_word(t[k].lower)) {
      ++k;
      if (k < end && t[k].is_word() && is_subject_pronoun(t[k].lower)) ++k;
    }
    const bool needed = need_word(t[j].lower) || (k < end && t[k].is_word() && need_word(t[k].lower));
    if (!needed) return std::nullopt;
    CountedNeed c{t[j - 1].lower, {}};
    for (size_t m = j; m < end; ++m)
      if (t[m].is_word()) c.after.push_back(word_form(without_apostrophes(t[m].lower)));
    return c;
  }
  return std::nullopt;
}

}  // namespace

const ProcedureOutput* result_asked_as_count(const ProcedureRecord& cap, const Tokens& tokens) {
  const std::optional<CountedNeed> need = counted_before_need(tokens);
  if (!need) return nullptr;
  const std::string* counted = &need->counted;
  if (!(plural_noun(*counted) || person_or_crew(*counted)) || time_unit_word(*counted)) return nullptr;
  // The things a stated value counts ("300 brackets") are what the values are of.
  const std::string form = word_form(*counted);
  for (size_t i = 1; i < tokens.size(); ++i)
    if (tokens[i].is_word() && word_form(tokens[i].lower) == form && tokens[i - 1].is_number() && tokens[i - 1].value != 1)
      return nullptr;
  const ProcedureOutput* found = nullptr;
  for (const ProcedureOutput& o : cap.outputs) {
    if (!decided_count(o)) continue;
    if (found) return nullptr;
    found = &o;
  }
  if (!found) return nullptr;
  // A word of another result after the need asks for that one ("how many callers must wait").
  for (const ProcedureOutput& o : cap.outputs)
    if (&o != found && std::any_of(need->after.begin(), need->after.end(),
                                   [&](const std::string& w) { return !is_stop_word(w) && output_known_words(o).count(w) != 0; }))
      return nullptr;
  const WordSet& words = output_known_words(*found);
  const bool persons = std::any_of(words.begin(), words.end(), [](const std::string& w) { return english_word(w).person; });
  return persons == person_or_crew(*counted) ? found : nullptr;
}

}  // namespace qz::ask
