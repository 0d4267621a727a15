#include "ask/subject_verb.h"

#include <algorithm>
#include <string_view>

#include "ask/approximate_words.h"
#include "ask/lexicon.h"
#include "ask/qualifiers.h"
#include "ask/verb_words.h"
#include "ask/words.h"

namespace qz::ask {

namespace {

bool joins_clauses(std::string_view w) { return w == "and" || w == "but" || w == "while" || w == "whereas"; }

bool ends_subject_clause(const QuestionToken& t) {
  return t.is_symbol() && (t.text == "." || t.text == "?" || t.text == "!" || t.text == ";" || t.text == "," || t.text == ":");
}

// Whether the value at p opens its clause: nothing but a word of approximation or "on average" stands
// between it and the clause's start.
bool opens_its_clause(const Tokens& t, size_t p) {
  size_t q = p;
  while (q > 0 && approximation_mark(t[q - 1])) --q;
  if (q >= 2 && t[q - 1].lower == "average" && t[q - 2].lower == "on") q -= 2;
  if (q == 0) return true;
  const QuestionToken& before = t[q - 1];
  return ends_subject_clause(before) || (before.is_word() && joins_clauses(before.lower));
}

// The period of a rate written after its count ("an hour", "per day", "each week"): where it ends, or
// `i` where none is written there.
size_t past_rate_period(const Tokens& t, size_t i) {
  if (i + 1 >= t.size() || !t[i].is_word()) return i;
  const std::string& w = t[i].lower;
  const bool opens = w == "a" || w == "an" || w == "per" || w == "each" || w == "every";
  return opens && time_unit_word(t[i + 1].lower) ? i + 2 : i;
}

// Whether the clause from i on states a number before it ends: the verb's object is that value.
bool clause_states_number(const Tokens& t, size_t i) {
  for (; i < t.size(); ++i) {
    if (t[i].is_number() || t[i].is_group()) return true;
    if (ends_subject_clause(t[i]) || (t[i].is_word() && joins_clauses(t[i].lower))) return false;
  }
  return false;
}

bool takes_place_word(std::string_view w) { return is_particle(w) || w == "into" || w == "on" || w == "at"; }

}  // namespace

std::vector<std::string> subject_verb_words(const Tokens& t, size_t p, size_t end) {
  std::vector<std::string> out;
  if (p >= t.size() || end >= t.size() || !t[p].is_number() || !opens_its_clause(t, p)) return out;
  // The counted noun: one or two words, the last a plural noun.
  size_t i = end + 1;
  size_t noun = t.size();
  for (size_t k = i; k < t.size() && k <= end + 2; ++k) {
    if (!t[k].is_word() || is_stop_word(t[k].lower)) break;
    if (plural_noun(t[k].lower) && english_word(t[k].lower).noun_first) {
      noun = k;
      break;
    }
  }
  if (noun == t.size()) return out;
  i = past_rate_period(t, noun + 1);
  if (i >= t.size() || !t[i].is_word()) return out;
  const std::string& w = t[i].lower;
  // A verb agreeing with a plural subject: its base or past form, no third person and no -ing form.
  if (is_stop_word(w) || w.ends_with("ing") || (w.ends_with("s") && !w.ends_with("ss"))) return out;
  const EnglishWord e = english_word(w);
  if (!e.verb) return out;
  const QuestionToken* next = i + 1 < t.size() ? &t[i + 1] : nullptr;
  const bool placed = next && next->is_word() && takes_place_word(next->lower);
  if (!verb_first(w) && !placed) return out;
  if (clause_states_number(t, i + 1)) return out;
  std::vector<std::string> bases = verb_bases(w);
  if (std::find(bases.begin(), bases.end(), w) == bases.end() && (bases.empty() || verb_first(w))) bases.push_back(w);
  for (const std::string& base : bases) {
    out.push_back("verb:" + base);
    if (next && next->is_word() && is_particle(next->lower)) out.push_back("verb:" + base + " " + next->lower);
  }
  return out;
}

}  // namespace qz::ask
