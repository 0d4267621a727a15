// Words that name no value where they stand, kept in one table.
#include "ask/words_naming_no_value.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "ask/lexicon.h"
#include "ask/lexicon_words.h"
#include "ask/period_words.h"
#include "ask/qualifiers.h"
#include "ask/words.h"
#include "pack/model_pack.h"

namespace qz::ask {

namespace {

// Where a word of the table names no value.
enum class FreeWhere {
  Uncounted,      // a unit with no number counting it and no "per" before it: a thing pointed at
  BeforePeriods,  // before the periods a series is given for: which ones, no period of its own
  EachOccasion,   // after "every" or "each", how often a sample is drawn, in a capability holding no
                  // quantity of time: no value is per it
};

bool period_noun(std::string_view lower) {
  const EnglishWord e = english_word(lower);
  return time_unit_word(lower).has_value() || e.period || period_word(lower).has_value();
}

bool is_line(std::string_view w) { return w == "line"; }
bool is_past(std::string_view w) { return w == "past"; }

struct ValueFreeWord {
  bool (*is)(std::string_view word_form);  // the word, or the kind of word, by the lexicon
  FreeWhere where;
  std::string_view keeps_before;  // the word after it that gives it a value's sense ("past due")
};

// "line": GNU units' twelfth of an inch; "the press line", "keep the line running" point at a
// production line. "past": "over the past four weeks" says which weeks, as "last" does; "3 days past
// due" is a lateness. A period after "every" or "each" ("every shift we pull 120") says how often a
// control chart's sample is drawn; to a capability with a time, a rate or an amount per period, it is
// the period a value is per ("every shift we use 120 bolts"), and stays a doubt.
constexpr std::array<ValueFreeWord, 3> kWords = {{
    {is_line, FreeWhere::Uncounted, ""},
    {is_past, FreeWhere::BeforePeriods, "due"},
    {period_noun, FreeWhere::EachOccasion, ""},
}};

bool free_word_at(const Tokens& t, size_t k, std::string_view w) { return k < t.size() && t[k].is_word() && t[k].lower == w; }

// Whether a result of the capability is called by a name holding the word ("waiting line").
bool in_a_result_name(const ProcedureRecord& cap, const std::string& n) {
  return std::any_of(cap.outputs.begin(), cap.outputs.end(), [&](const ProcedureOutput& o) {
    return std::any_of(o.called.begin(), o.called.end(), [&](const std::string& name) {
      const KeptWords words = kept_content_words(name);
      return std::find(words.begin(), words.end(), n) != words.end();
    });
  });
}

// Whether no input or result of the capability is a time, a rate or an amount per period.
bool holds_no_time(const ProcedureRecord& cap) {
  auto timeless = [](const ProcedureInput& in) {
    const InputTiming& t = input_timing(in);
    return !t.is_time && !t.is_rate && !t.any_unit && !t.unit && !t.time_per_period;
  };
  return std::all_of(cap.inputs.begin(), cap.inputs.end(), timeless) &&
         std::all_of(cap.outputs.begin(), cap.outputs.end(), [&](const ProcedureOutput& o) {
           ProcedureInput as_input;
           as_input.symbol = o.symbol;
           as_input.meaning = o.meaning;
           return timeless(as_input);
         });
}

}  // namespace

bool names_no_value(const Tokens& t, size_t i, const ProcedureRecord* cap) {
  if (i >= t.size() || !t[i].is_word()) return false;
  const std::string n = word_form(t[i].lower);
  const auto row = std::find_if(kWords.begin(), kWords.end(), [&](const ValueFreeWord& w) { return w.is(n); });
  if (row == kWords.end()) return false;
  if (!row->keeps_before.empty() && free_word_at(t, i + 1, row->keeps_before)) return false;
  switch (row->where) {
    case FreeWhere::Uncounted:
      if (!cap || in_a_result_name(*cap, n)) return false;
      return !(i > 0 && (t[i - 1].is_number() || free_word_at(t, i - 1, "per")));
    case FreeWhere::BeforePeriods: {
      size_t k = i + 1;
      if (k < t.size() && (t[k].is_number() || (t[k].is_word() && count_word(t[k].lower)))) ++k;
      // A total over such periods ("700 over the past 2 weeks") is read as the values are: the word
      // says which periods they are, not how long.
      return k < t.size() && t[k].is_word() && period_noun(t[k].lower) && plural_noun(t[k].lower);
    }
    case FreeWhere::EachOccasion:
      return cap && i > 0 && (free_word_at(t, i - 1, "every") || free_word_at(t, i - 1, "each")) && holds_no_time(*cap);
  }
  return false;
}

}  // namespace qz::ask
