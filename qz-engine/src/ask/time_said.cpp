// Periods said as times beside counts per no period.
#include "ask/time_said.h"

#include <algorithm>
#include <optional>
#include <string>

#include "ask/clause_period.h"
#include "ask/lexicon.h"
#include "ask/model_tokens.h"
#include "ask/period_words.h"
#include "ask/qualifiers.h"
#include "ask/words.h"

namespace qz::ask {

namespace {

// Whether a lower-case word is a unit of time or a period word of the reader's tables ("month",
// "quarterly").
bool calendar_period_word(std::string_view lower) { return time_unit_word(lower).has_value() || period_word(lower).has_value(); }

// Whether a model text writes a period, a time or a rate in any of its words: a period of the
// reader's tables, any word WordNet knows as a period or a length of time ("time", "run"), an
// adjective of a period ("annual") or a rate, which is per a period.
bool text_names_time(const std::string& text) {
  const Tokens& words = model_text_tokens(text);
  return std::any_of(words.begin(), words.end(), [](const QuestionToken& w) {
    if (!w.is_word()) return false;
    const EnglishWord e = english_word(w.lower);
    return calendar_period_word(w.lower) || e.period || e.length_of_time || e.period_adjective || w.lower == "rate" ||
           w.lower == "rates";
  });
}

// Whether the capability takes and gives its values per no period: no input's and no result's
// meaning writes one.
bool per_no_period(const ProcedureRecord& cap) {
  return std::none_of(cap.inputs.begin(), cap.inputs.end(), [](const ProcedureInput& in) { return text_names_time(in.meaning); }) &&
         std::none_of(cap.outputs.begin(), cap.outputs.end(), [](const ProcedureOutput& o) { return text_names_time(o.meaning); });
}

// The one period the question writes, in word form, wherever it writes a unit of time or a period
// word; none where it writes none or two of them.
std::optional<std::string> one_period_written(const Tokens& t) {
  std::optional<std::string> one;
  for (const QuestionToken& tok : t) {
    if (!tok.is_word() || !calendar_period_word(tok.lower)) continue;
    const std::string form = word_form(tok.lower);
    if (one && *one != form) return std::nullopt;
    one = form;
  }
  return one;
}

}  // namespace

bool time_said_of_counts(const ReadingState& s, size_t i) {
  const Tokens& t = s.tokens;
  if (i >= t.size() || !t[i].is_word()) return false;
  const bool said = names_which_period(t, i) || (i > 0 && names_which_period(t, i - 1));
  return said && one_period_written(t).has_value() && per_no_period(s.capability);
}

}  // namespace qz::ask
