// The words of a question that say which things an asked result is of.
#include "ask/which_things.h"

#include "ask/called_clause.h"
#include "ask/counted_in_question.h"
#include "ask/lexicon.h"
#include "ask/lexicon_words.h"
#include "ask/period_words.h"
#include "ask/qualifiers.h"

namespace qz::ask {

bool counted_as_thing(std::string_view w) { return (names_a_thing(w) || counted_noun(w)) && !english_word(w).person; }

bool counted_after_how_many(std::string_view w) {
  const EnglishWord e = english_word(w);
  return e.known && plural_noun(w) && !e.person && !e.length_of_time && !time_unit_word(w) && (!e.unit || e.material) &&
         reader_value_word(w) == ValueWord::Unknown;
}

namespace {

// A noun written before a counted thing that says which of them ("Christmas" trees, "desk" lamps):
// a noun first, no unit, no unit of time and no word of the reader's tables.
bool names_which_of(std::string_view w) {
  const EnglishWord e = english_word(w);
  return e.known && e.noun_first && !e.unit && !time_unit_word(w) && reader_value_word(w) == ValueWord::Unknown;
}

bool content_word_at(const Tokens& t, size_t i) { return i < t.size() && t[i].is_word() && !is_stop_word(t[i].lower); }

// The things written from i: a counted thing, or a noun saying which of them before a plural one.
// Marks them and returns how many tokens they are.
size_t mark_things(const Tokens& t, size_t i, std::vector<bool>& out) {
  if (content_word_at(t, i) && content_word_at(t, i + 1) && names_which_of(t[i].lower) && counted_as_thing(t[i + 1].lower) &&
      plural_noun(t[i + 1].lower)) {
    out[i] = out[i + 1] = true;
    return 2;
  }
  if (content_word_at(t, i) && counted_as_thing(t[i].lower)) {
    out[i] = true;
    return 1;
  }
  return 0;
}

// A word naming the alternatives a question compares ("plant", "site", "town"): a thing, or a word
// the lexicon knows that names no quantity, unit, period, time, dimension or person, and no word of
// the reader's tables.
bool alternative_noun(std::string_view w) {
  const EnglishWord e = english_word(w);
  if (names_a_thing(w)) return true;
  return e.known && !e.names_quantity && !e.any_quantity && !e.unit && !e.period && !e.period_adjective &&
         !e.length_of_time && !e.dimension && !e.person && !time_unit_word(w) && reader_value_word(w) == ValueWord::Unknown;
}

// A word naming what an ordinal picks out: known to WordNet, and no unit, period, quantity or person.
bool picked_out(std::string_view w) {
  const EnglishWord e = english_word(w);
  return e.known && !e.unit && !time_unit_word(w) && !e.person && !e.names_quantity && !e.length_of_time &&
         reader_value_word(w) == ValueWord::Unknown;
}

// A word of a share of things ("what share of the springs").
bool share_word(std::string_view w) {
  return w == "share" || w == "percentage" || w == "percent" || w == "fraction" || w == "proportion";
}

// The ending of an ordinal written with figures ("th" of "16th").
bool ordinal_end(const Tokens& t, size_t i) {
  if (i == 0 || !t[i - 1].is_number() || !t[i].is_word() || t[i].spaced) return false;
  const std::string& w = t[i].lower;
  return w == "st" || w == "nd" || w == "rd" || w == "th";
}

}  // namespace

std::vector<bool> which_things_words(const Tokens& t) {
  std::vector<bool> out(t.size(), false);
  for (size_t i = 0; i < t.size(); ++i) {
    // The things a count of the first ones is of ("the first 8 boats": the first units).
    if (t[i].is_number() && i > 0 && t[i - 1].is_word() && t[i - 1].lower == "first") mark_things(t, i + 1, out);
    if (!t[i].is_word()) continue;
    const std::string& w = t[i].lower;
    if (i >= 1 && w == "many" && t[i - 1].is_word() && t[i - 1].lower == "how") {
      size_t n = mark_things(t, i + 1, out);
      // A plural the question counts where it states its values ("120 calls an hour ... how many
      // calls are in the system"), though its first sense is a verb: the things counted.
      if (n == 0 && content_word_at(t, i + 1) && plural_noun(t[i + 1].lower) && !english_word(t[i + 1].lower).person &&
          counted_in_question(t, i + 1))
        out[i + 1] = true, n = 1;
      // The period the count is asked per ("how many kits a month"), with its "a".
      if (n > 0 && i + n + 2 < t.size() && count_period_at(t, i + n + 2)) out[i + n + 1] = out[i + n + 2] = true;
      // A plural the period makes the things counted ("how many racks a month").
      if (n == 0 && i + 3 < t.size() && content_word_at(t, i + 1) && counted_after_how_many(t[i + 1].lower) &&
          count_period_at(t, i + 3))
        out[i + 1] = out[i + 2] = out[i + 3] = true;
    } else if (ordinal_end(t, i)) {
      // After an ordinal any word the clause goes on from is the thing picked out ("the 16th frame
      // take"), though its first sense is a verb ("frame", "pump").
      if (mark_things(t, i + 1, out) == 0 && content_word_at(t, i + 1) && picked_out(t[i + 1].lower) && i + 2 < t.size() &&
          t[i + 2].is_word())
        out[i + 1] = true;
    } else if (share_word(w) && i + 2 < t.size() && t[i + 1].is_word() && t[i + 1].lower == "of") {
      size_t k = i + 2;
      while (k < t.size() && t[k].is_word() && is_stop_word(t[k].lower)) ++k;
      // A plural made or counted is the whole the share is of, though the lexicon also knows it as
      // a unit ("jars", "cables"), as after "how many".
      if (mark_things(t, k, out) == 0 && content_word_at(t, k) && counted_after_how_many(t[k].lower)) out[k] = true;
    } else if (i > 0 && t[i - 1].is_number() && time_unit_word(w)) {
      out[i] = true;
    } else if (w == "which" && i + 2 < t.size() && content_word_at(t, i + 1) && t[i + 2].is_word() &&
               !is_stop_word(t[i + 2].lower) && english_word(t[i + 2].lower).verb && alternative_noun(t[i + 1].lower)) {
      // "Which plant costs least" asks what "which costs least" does: the noun names the
      // alternatives compared, whatever the question calls them ("plant", "town", "city").
      out[i + 1] = true;
    } else if (w == "which" && i + 3 < t.size() && t[i + 1].is_word() && t[i + 1].lower == "of") {
      // "Which of our parts deserve the closest watch" asks what "which deserve the closest watch"
      // does: "of", its determiners and the plural after them name the things picked among.
      size_t k = i + 2;
      while (k < t.size() && t[k].is_word() && is_stop_word(t[k].lower)) ++k;
      if (k > i + 2 && k + 1 < t.size() && content_word_at(t, k) && plural_noun(t[k].lower) &&
          (alternative_noun(t[k].lower) || counted_after_how_many(t[k].lower)) && t[k + 1].is_word() &&
          !is_stop_word(t[k + 1].lower) && english_word(t[k + 1].lower).verb)
        for (size_t m = i + 1; m <= k; ++m) out[m] = true;
    } else if (w == "which" && i + 2 < t.size() && t[i + 1].is_word() && (t[i + 1].lower == "ones" || t[i + 1].lower == "one") &&
               t[i + 2].is_word()) {
      // "Which ones should we let slip" asks what "which should we let slip" does: "ones" stands for
      // the things picked among.
      out[i + 1] = true;
    } else if (i > 0 && t[i - 1].is_word() && t[i - 1].lower == "all" && count_word(w)) {
      // "All five" are all of them: the count says how many the question has stated, not which
      // result it asks for ("which order finishes all four soonest").
      out[i] = true;
    } else if ((w == "whole" || w == "entire") && i + 1 < t.size() && t[i + 1].is_word() &&
               english_word(t[i + 1].lower).noun_first) {
      // "The whole batch" is the batch: the word says all of it is meant.
      out[i] = true;
    }
  }
  return out;
}

}  // namespace qz::ask
