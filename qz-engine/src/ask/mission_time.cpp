// The time a reliability question asks the thing to last, told by the words that ask over it.
#include "ask/mission_time.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "ask/lexicon.h"
#include "ask/qualifiers.h"
#include "ask/words.h"

namespace qz::ask {

namespace {

// The prepositions that take a stretch of time gone through or a point of time reached.
constexpr std::array<std::string_view, 8> kOverTime = {"at", "over", "through", "throughout", "for", "during", "until", "till"};

bool is_article(const QuestionToken& t) { return t.is_word() && (t.lower == "a" || t.lower == "an" || t.lower == "the"); }

// Whether a word writes one of the input's verbs, as written or inflected ("surviving", "lasts").
bool writes_input_verb(std::string_view lower, const ProcedureInput& in) {
  auto own = [&](std::string_view w) { return std::find(in.verbs.begin(), in.verbs.end(), w) != in.verbs.end(); };
  if (own(lower)) return true;
  const std::vector<std::string> bases = verb_bases(lower);
  return std::any_of(bases.begin(), bases.end(), [&](const std::string& b) { return own(b); });
}

// Whether the sentence of token p asks: it holds the asked words, or ends with "?".
bool in_asked_sentence(const Tokens& t, size_t p) {
  size_t from = p, to = p;
  while (from > 0 && !is_sentence_end(t[from - 1])) --from;
  while (to < t.size() && !is_sentence_end(t[to])) ++to;
  if (const std::optional<std::pair<size_t, size_t>> span = asked_span(t)) return span->first >= from && span->first <= to;
  return to < t.size() && t[to].text == "?";
}

// Whether the value is one span named by itself: an article, the time joined to its unit, and one
// singular noun after it ("a 700-hour run", "a 600-hour campaign"), in a sentence of its own.
bool one_span_elsewhere(const Tokens& t, const ValueReading& v) {
  const size_t p = v.position();
  if (p == 0 || !is_article(t[p - 1])) return false;
  bool joined = false;
  for (size_t j = v.number_last + 1; j <= v.end && j < t.size(); ++j) joined = joined || (t[j].text == "-" && !t[j].spaced);
  if (!joined) return false;
  size_t n = v.end + 1;
  if (v.end > v.number_last + 1 && t[v.end].is_word() && !time_unit_word(t[v.end].lower)) n = v.end;
  for (size_t j = v.number_last + 1; j <= v.end && j < t.size(); ++j)
    if (j != n && t[j].text != "-" && !(t[j].is_word() && time_unit_word(t[j].lower))) return false;
  return n < t.size() && t[n].is_word() && english_word(t[n].lower).noun_first && !plural_noun(t[n].lower) &&
         !time_unit_word(t[n].lower);
}

// Whether an asked sentence goes "through" and writes no number: what it goes through is named
// before ("makes it through without a failure").
bool gone_through_with_no_time(const Tokens& t) {
  for (size_t k = 0; k < t.size(); ++k) {
    if (!t[k].is_word() || t[k].lower != "through" || !in_asked_sentence(t, k)) continue;
    size_t from = k, to = k;
    while (from > 0 && !is_sentence_end(t[from - 1])) --from;
    while (to < t.size() && !is_sentence_end(t[to])) ++to;
    bool number = false;
    for (size_t j = from; j < to; ++j) number = number || t[j].is_number();
    return !number;
  }
  return false;
}

}  // namespace

std::optional<AskedOver> time_asked_over(const ReadingState& s, const ValueReading& v, const ProcedureInput& in) {
  const Tokens& t = s.tokens;
  const QualifiedValue& q = v.qualified;
  if (!q.duration || !q.formed.empty()) return std::nullopt;
  const size_t p = v.position();
  if (p == 0) return std::nullopt;
  if (!in_asked_sentence(t, p)) {
    if (one_span_elsewhere(t, v) && gone_through_with_no_time(t)) return AskedOver{true};
    return std::nullopt;
  }
  size_t k = p - 1;
  const bool article = is_article(t[k]);
  if (article) {
    if (k == 0) return std::nullopt;
    --k;
  }
  if (!t[k].is_word()) return std::nullopt;
  const std::string& w = t[k].lower;
  // "make it to" a time reaches it, as "make it through" goes through it.
  auto made_it_to = [&] {
    if (w != "to" || k < 2 || !t[k - 1].is_word() || t[k - 1].lower != "it" || !t[k - 2].is_word()) return false;
    const std::vector<std::string> bases = verb_bases(t[k - 2].lower);
    return t[k - 2].lower == "make" || std::find(bases.begin(), bases.end(), "make") != bases.end();
  };
  const bool over = std::find(kOverTime.begin(), kOverTime.end(), w) != kOverTime.end() || made_it_to();
  if (!over && !writes_input_verb(w, in)) return std::nullopt;
  AskedOver asked;
  // "a 400-hour campaign": one span, joined to its unit, named by the one singular noun after it.
  bool joined = false;
  for (size_t j = p + 1; j <= v.end && j < t.size(); ++j) joined = joined || (t[j].text == "-" && !t[j].spaced);
  // The noun is read as the time's own word, or stands right after it.
  size_t n = v.end + 1;
  if (v.end > v.number_last + 1 && t[v.end].is_word() && !time_unit_word(t[v.end].lower)) n = v.end;
  // Nothing else qualifies the time: only the hyphen, its unit and the noun are written with it.
  for (size_t j = v.number_last + 1; j <= v.end && j < t.size(); ++j)
    if (j != n && t[j].text != "-" && !(t[j].is_word() && time_unit_word(t[j].lower))) return asked;
  if (article && joined && n < t.size() && t[n].is_word() && english_word(t[n].lower).noun_first && !plural_noun(t[n].lower) &&
      !time_unit_word(t[n].lower))
    asked.span = true;
  return asked;
}

bool time_of_own_act(const Tokens& t, const ValueReading& v, const ProcedureInput& in) {
  size_t k = v.end + 1;
  if (k >= t.size() || !t[k].is_word() || t[k].lower != "of") return false;
  ++k;
  // Past the words that describe the act ("continuous", "normal").
  while (k < t.size() && t[k].is_word() && names_nothing(t[k].lower) && !writes_input_verb(t[k].lower, in)) ++k;
  if (k >= t.size() || !t[k].is_word()) return false;
  const std::string& noun = t[k].lower;
  // The act written as the verb's own "-ing" form ("hours of running").
  if (noun.size() > 4 && noun.ends_with("ing") && writes_input_verb(noun, in)) return true;
  for (const std::string& verb : in.verbs) {
    const std::vector<std::string_view> nouns = nouns_of_verb(verb);
    if (std::find(nouns.begin(), nouns.end(), noun) != nouns.end()) return true;
  }
  return false;
}

}  // namespace qz::ask
