// Inputs known by the verbs that say what happens to their quantity.
#include "ask/verb_words.h"

#include <algorithm>

#include "ask/approximate_words.h"
#include "ask/lexicon.h"

namespace qz::ask {

bool is_particle(std::string_view w) {
  return w == "out" || w == "up" || w == "off" || w == "down" || w == "through" || w == "back" || w == "over" ||
         w == "away" || w == "aside" || w == "for" || w == "in";
}

namespace {

// The mark beside a verb of the vocabulary; no written word holds a colon.
std::string verb_mark(std::string_view verb) { return "verb:" + std::string(verb); }

}  // namespace

void add_verb_words(WordSet& set, const ProcedureInput& input) {
  for (const std::string& verb : input.verbs) {
    std::string lower = lower_text(verb);
    set.insert(verb_mark(lower));
    // A phrasal verb written as one word is the noun of its act ("break down": a breakdown, "shut
    // down": a shutdown), where English has that noun: "35 minutes of breakdowns".
    if (const size_t space = lower.find(' '); space != std::string::npos && is_particle(lower.substr(space + 1))) {
      const std::string joined = lower.substr(0, space) + lower.substr(space + 1);
      if (english_word(joined).noun_first) set.insert(joined);
    }
    set.insert(std::move(lower));
  }
}

bool is_verb_of(const WordSet& set, std::string_view word) {
  return word.starts_with("verb:") ? set.count(std::string(word)) != 0 : set.count(verb_mark(word)) != 0;
}

float name_weight(const WordSet& set, const std::unordered_map<std::string, float>& weights) {
  float most = 1.0f;
  for (const std::string& w : set)
    if (auto it = weights.find(w); it != weights.end()) most = std::max(most, it->second);
  return most;
}

namespace {

// Whether tokens[i], a word WordNet knows as a verb, is the verb of the plural noun or the subject
// pronoun before it and the value follows it, right after it or after its particle and "at", and a
// word of approximation ("boxes hold 40", "we ship 300", "customers walk in at 30", "we use about
// 900"): a noun in that place is no name of the value.
bool predicate_before_value(const Tokens& tokens, size_t i) {
  if (!english_word(tokens[i].lower).verb) return false;
  // A past form that opens its sentence leaves its subject unsaid, as notes do ("shipped 12k orders
  // last quarter"); no noun ends so.
  const bool past_opening = (i == 0 || is_sentence_end(tokens[i - 1])) && tokens[i].lower.size() > 4 &&
                            tokens[i].lower.ends_with("ed");
  if (!past_opening) {
    if (i == 0 || !tokens[i - 1].is_word()) return false;
    const std::string& subject = tokens[i - 1].lower;
    if (!is_subject_pronoun(subject) && !(plural_noun(subject) && english_word(subject).noun_first)) return false;
  }
  size_t k = i + 1;
  if (k < tokens.size() && tokens[k].is_word() && is_particle(tokens[k].lower)) ++k;
  if (k < tokens.size() && tokens[k].is_word() && tokens[k].lower == "at") ++k;
  if (k < tokens.size() && approximation_mark(tokens[k])) ++k;
  return k < tokens.size() && tokens[k].is_number();
}

}  // namespace

bool gerund_with_object(const Tokens& tokens, size_t i) {
  const std::string& w = tokens[i].lower;
  if (w.size() < 6 || !w.ends_with("ing") || !english_word(w).verb || i + 1 >= tokens.size() ||
      !tokens[i + 1].is_word())
    return false;
  const std::string& next = tokens[i + 1].lower;
  return next == "a" || next == "an" || next == "one" || next == "the" || next == "each" || next == "every" ||
         is_particle(next);
}

std::vector<std::string> verb_context_words(const Tokens& tokens, size_t i, std::string_view form) {
  std::vector<std::string> out;
  const QuestionToken& t = tokens[i];
  if (t.lower.find('-') != std::string::npos) return out;
  const QuestionToken* next = i + 1 < tokens.size() ? &tokens[i + 1] : nullptr;
  // A verb the reader passes over as a word of no name is a value's verb only right before it, or
  // before a word of approximation and it ("we use 900 a year", "we use about 900 a year").
  if (is_stop_word(form) || is_stop_word(t.lower)) {
    const QuestionToken* value = next && approximation_mark(*next) && i + 2 < tokens.size() ? &tokens[i + 2] : next;
    if (value && value->is_number() && !is_connector_word(t.lower)) out.push_back(verb_mark(form));
    return out;
  }
  // A noun names its quantity by itself, unless it stands as the verb of a subject before the value
  // ("boxes hold 40 pieces", "customers walk in at 30 an hour"): then its own form is the verb too.
  const bool verb_of_subject = predicate_before_value(tokens, i);
  if (english_word(t.lower).noun_first && !verb_of_subject && !gerund_with_object(tokens, i)) return out;
  std::vector<std::string> bases = verb_bases(t.lower);
  bases.erase(std::remove(bases.begin(), bases.end(), form), bases.end());
  if (verb_of_subject && english_word(t.lower).noun_first) bases.push_back(t.lower);
  for (const std::string& base : bases) out.push_back(verb_mark(base));
  // A verb with the particle after it: "go through 900 cartons", "it turned out 1,500".
  if (next && next->is_word() && is_particle(next->lower)) {
    out.push_back(verb_mark(std::string(form) + " " + next->lower));
    for (const std::string& base : bases) out.push_back(verb_mark(base + " " + next->lower));
  }
  return out;
}

bool opens_infinitive(const Tokens& tokens, size_t i) {
  return i + 1 < tokens.size() && tokens[i].is_word() && tokens[i].lower == "to" && tokens[i + 1].is_word() &&
         verb_first(tokens[i + 1].lower);
}

bool verb_first(std::string_view lower) {
  const EnglishWord w = english_word(lower);
  return w.verb && !w.noun_first;
}

namespace {

// The act that "get" causes, the past participle it governs right after it or after the noun phrase
// of its object ("to get refilled", "to get a bin refilled", "to get the tote restocked"): the time
// taken is the time of that act. Its base forms; none after any other verb.
std::vector<std::string> caused_participle_bases(const Tokens& tokens, size_t i) {
  std::vector<std::string> out;
  const std::vector<std::string> gets = verb_bases(tokens[i].lower);
  if (tokens[i].lower != "get" && std::find(gets.begin(), gets.end(), "get") == gets.end()) return out;
  for (size_t k = i + 1; k < tokens.size() && k <= i + 4 && tokens[k].is_word(); ++k) {
    const std::string& w = tokens[k].lower;
    if (w.ends_with("ed") && verb_first(w)) {
      for (const std::string& base : verb_bases(w))
        if (base != w) out.push_back(base);
      return out;
    }
    // Only the object's noun phrase stands between the verb and its participle.
    if (!is_stop_word(w) && !english_word(w).noun_first) return out;
  }
  return out;
}

}  // namespace

std::vector<std::string> purpose_verb_words(const Tokens& tokens, size_t i) {
  std::vector<std::string> out;
  if (i == 0 || i >= tokens.size() || !tokens[i].is_word() || !tokens[i - 1].is_word() || tokens[i - 1].lower != "to")
    return out;
  const std::string& verb = tokens[i].lower;
  std::vector<std::string> bases = verb_bases(verb);
  if (std::find(bases.begin(), bases.end(), verb) == bases.end()) bases.push_back(verb);
  // The infinitive is the value's own verb too ("takes 4 days to deliver": a lead time), and so is
  // the phrasal verb its object pronoun splits ("takes 10 hours to bring it back").
  const bool split_particle = i + 2 < tokens.size() && tokens[i + 1].is_word() &&
                              (is_object_pronoun(tokens[i + 1].lower) || tokens[i + 1].lower == "it") &&
                              tokens[i + 2].is_word() && is_particle(tokens[i + 2].lower);
  for (const std::string& base : bases) {
    out.push_back(verb_mark("to " + base));
    out.push_back(verb_mark(base));
    if (split_particle) out.push_back(verb_mark(base + " " + tokens[i + 2].lower));
    // The verb that has its object do something, the -ing form after the pronoun ("takes 3 hours to
    // get it going again", "to get it running"): the verb with that form is one phrase.
    if (i + 2 < tokens.size() && tokens[i + 1].is_word() && tokens[i + 1].lower == "it" && tokens[i + 2].is_word() &&
        tokens[i + 2].lower.size() > 4 && tokens[i + 2].lower.ends_with("ing"))
      out.push_back(verb_mark(base + " " + tokens[i + 2].lower));
    // The phrasal verb whole: "takes 6 hours to come back".
    if (i + 1 < tokens.size() && tokens[i + 1].is_word() && is_particle(tokens[i + 1].lower))
      for (std::string w : {"to " + base + " " + tokens[i + 1].lower, base + " " + tokens[i + 1].lower})
        out.push_back(verb_mark(w));
  }
  for (const std::string& base : caused_participle_bases(tokens, i))
    for (std::string w : {"to " + base, base}) out.push_back(verb_mark(w));
  return out;
}

std::vector<std::string> participle_verb_words(const Tokens& tokens, size_t value, size_t i) {
  std::vector<std::string> out;
  if (i >= tokens.size() || i <= value || i > value + 2 || !tokens[i].is_word()) return out;
  // Only a counted noun may stand between the value and its participle.
  if (i == value + 2 && !(tokens[value + 1].is_word() && english_word(tokens[value + 1].lower).noun_first)) return out;
  const std::string& w = tokens[i].lower;
  // A present form ("runs", "running") opens a clause of its own; a past participle closes the value's.
  if (w.ends_with("s") || w.ends_with("ing") || is_stop_word(w) || !verb_first(w)) return out;
  for (const std::string& base : verb_bases(w))
    if (base != w && english_word(base).verb) out.push_back(verb_mark(base));
  return out;
}

namespace {

bool opens_event_clause(const QuestionToken& t) {
  return t.is_word() && (t.lower == "before" || t.lower == "until" || t.lower == "till");
}

// Whether the word is the subject of an event's clause: a personal pronoun ("it", "they") or a noun.
bool event_subject(const QuestionToken& t) {
  if (!t.is_word()) return false;
  return is_subject_pronoun(t.lower) || t.lower == "it" || t.lower == "he" || t.lower == "she" ||
         english_word(t.lower).noun_first;
}

}  // namespace

std::vector<std::string> event_verb_words(const Tokens& tokens, size_t i) {
  std::vector<std::string> out;
  if (i < 2 || i >= tokens.size() || !tokens[i].is_word()) return out;
  // "before it fails", "until the pump fails", "before failing".
  const bool opened = (opens_event_clause(tokens[i - 2]) && event_subject(tokens[i - 1])) ||
                      (i >= 3 && opens_event_clause(tokens[i - 3]) && tokens[i - 2].is_word() &&
                       is_stop_word(tokens[i - 2].lower) && event_subject(tokens[i - 1])) ||
                      (opens_event_clause(tokens[i - 1]) && tokens[i].lower.ends_with("ing"));
  // "900 hours between breakdowns": the time between two of the events the noun names.
  if (tokens[i - 1].is_word() && tokens[i - 1].lower == "between" && plural_noun(tokens[i].lower) &&
      english_word(tokens[i].lower).noun_first && !names_a_thing(tokens[i].lower)) {
    out.push_back(word_form(tokens[i].lower));
    return out;
  }
  if (!opened || !english_word(tokens[i].lower).verb) return out;
  std::vector<std::string> bases = verb_bases(tokens[i].lower);
  if (bases.empty()) bases.push_back(tokens[i].lower);
  const QuestionToken* next = i + 1 < tokens.size() ? &tokens[i + 1] : nullptr;
  for (const std::string& base : bases) {
    out.push_back(verb_mark(base));
    if (next && next->is_word() && is_particle(next->lower)) out.push_back(verb_mark(base + " " + next->lower));
  }
  return out;
}

}  // namespace qz::ask
