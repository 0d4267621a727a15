// The verb of a result's noun, asked of the whole situation.
#include "ask/result_verb.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "ask/asked_output.h"
#include "ask/lexicon.h"
#include "ask/lexicon_words.h"
#include "ask/qualifiers.h"
#include "ask/words.h"

namespace qz::ask {

namespace {

bool is_word_at(const Tokens& t, size_t i, std::string_view w) { return i < t.size() && t[i].is_word() && t[i].lower == w; }

bool auxiliary(const Tokens& t, size_t i) {
  return is_word_at(t, i, "does") || is_word_at(t, i, "do") || is_word_at(t, i, "will") || is_word_at(t, i, "would") ||
         is_word_at(t, i, "did");
}

// Whether a word in word form is a word of one of the capability's inputs or results: the subject
// then names that value ("what does holding cost").
bool names_a_value_of(const ProcedureRecord& cap, const std::string& form) {
  for (const ProcedureInput& in : cap.inputs) {
    const KeptWords words = kept_content_words(in.meaning);
    if (std::find(words.begin(), words.end(), form) != words.end()) return true;
  }
  return std::any_of(cap.outputs.begin(), cap.outputs.end(),
                     [&](const ProcedureOutput& o) { return output_known_words(o).count(form) != 0; });
}

// Whether the result's meaning is stated per year ("annual total cost").
bool stated_per_year(const ProcedureOutput& o) {
  for (const std::string& w : content_words(o.meaning))
    if (time_unit_word(w) == TimeUnit::Year || period_adjective(w) == TimeUnit::Year) return true;
  return false;
}

}  // namespace

const ProcedureOutput* result_asked_by_its_verb(const ProcedureRecord& cap, const Tokens& t) {
  const auto primary = std::find_if(cap.outputs.begin(), cap.outputs.end(),
                                    [&](const ProcedureOutput& o) { return o.symbol == cap.primary; });
  if (primary == cap.outputs.end()) return nullptr;
  const auto [r, end] = request_clause(t);
  size_t at = r;
  if (is_word_at(t, at, "what")) {
    ++at;
  } else if (is_word_at(t, at, "how") && is_word_at(t, at + 1, "much")) {
    at += 2;
  } else {
    return nullptr;
  }
  if (!auxiliary(t, at)) return nullptr;
  ++at;
  // The subject: the situation as a whole, in words that name none of the capability's values.
  const size_t subject = at;
  while (at < end && t[at].is_word() && !names_a_value_of(cap, word_form(t[at].lower)) &&
         !output_named_by(*primary, word_form(t[at].lower)))
    ++at;
  if (at == subject || at >= end || at - subject > 3) return nullptr;
  bool verb = output_named_by(*primary, t[at].lower) && english_word(t[at].lower).verb;
  if (!verb) return nullptr;
  ++at;
  while (at < end && t[at].is_word() && is_object_pronoun(t[at].lower)) ++at;
  // The period it is asked per.
  std::optional<TimeUnit> period;
  if (at < end && t[at].is_word()) {
    if ((period = period_adjective(t[at].lower))) {
      ++at;
    } else if ((t[at].lower == "a" || t[at].lower == "per" || t[at].lower == "each" || t[at].lower == "every") &&
               (period = time_unit_at(t, at + 1))) {
      at += 2;
    }
  }
  if (period && (*period != TimeUnit::Year || !stated_per_year(*primary))) return nullptr;
  if (at < end && !is_word_at(t, at, "including") && !is_word_at(t, at, "incl")) return nullptr;
  return &*primary;
}

}  // namespace qz::ask
