// The asked quantity and the checks of a reading's wording: the target and its fit, words the
// capability does not know, capabilities with the same inputs that the question does not tell
// apart, and an asked quantity that is an input, a bare symbol or a word of another capability.
#include <algorithm>
#include <array>
#include <unordered_map>

#include "ask/calendar_range.h"
#include "ask/answer_unit.h"
#include "ask/chance_asked.h"
#include "ask/count_asked.h"
#include "ask/opposite_scale_end.h"
#include "ask/asked_letter.h"
#include "ask/asked_name_word.h"
#include "ask/asked_output.h"
#include "ask/called_clause.h"
#include "ask/clause_period.h"
#include "ask/count_and_time_words.h"
#include "ask/data_noun.h"
#include "ask/regressed_on.h"
#include "ask/idle_asked_words.h"
#include "ask/imperative_name.h"
#include "ask/index_numbers.h"
#include "ask/lexicon.h"
#include "ask/listed_count.h"
#include "ask/listed_results.h"
#include "ask/main_result.h"
#include "ask/method_letter.h"
#include "ask/model_tokens.h"
#include "ask/money_words.h"
#include "ask/named_way.h"
#include "ask/named_capability.h"
#include "ask/named_heading.h"
#include "ask/next_period.h"
#include "ask/notation.h"
#include "ask/one_measure_unit.h"
#include "ask/opposite_state.h"
#include "ask/output_names.h"
#include "ask/own_phrase_written.h"
#include "ask/period_words.h"
#include "ask/placed_values_unit.h"
#include "ask/words_changing_nothing.h"
#include "ask/plural_told_apart.h"
#include "ask/pronoun_counts.h"
#include "ask/initials.h"
#include "ask/joining_marks.h"
#include "ask/known_first_by.h"
#include "ask/read_capability.h"
#include "ask/read_once.h"
#include "ask/result_things.h"
#include "ask/result_word_apart.h"
#include "ask/sorted_by_name.h"
#include "ask/all_against_one.h"
#include "ask/result_verb.h"
#include "ask/scheduled_periods.h"
#include "ask/shared_periods.h"
#include "ask/time_said.h"
#include "ask/told_apart.h"
#include "ask/unstated_result.h"
#include "ask/which_things.h"
#include "ask/verb_position.h"
#include "ask/unit_before_values.h"
#include "ask/values_time_unit.h"
#include "ask/words_naming_no_value.h"
#include "ask/verb_words.h"
#include "ask/which_period.h"
#include "ask/words.h"
#include "lib/excerpt.h"
#include "lib/unicode.h"

namespace qz::ask {

namespace {

constexpr size_t kMaxSameInputRivals = 64;

void insert_all(WordSet& set, const WordList& words) { set.insert(words.begin(), words.end()); }

const ProcedureOutput* output_of(const ProcedureRecord& cap, const std::optional<std::string>& symbol) {
  if (!symbol) return nullptr;
  for (const ProcedureOutput& o : cap.outputs)
    if (o.symbol == *symbol) return &o;
  return nullptr;
}

std::optional<size_t> entry_position(const ReaderIndex& index, std::string_view key) {
  for (size_t i = 0; i < index.entries.size(); ++i)
    if (index.entries[i].key == key) return i;
  return std::nullopt;
}

// Whether a word is the symbol of a result or an input, or a piece of one ("utilization", "data",
// "p_wait"): a capability knows its values by their symbols as well as by their meanings.
bool own_symbol_word(const ProcedureRecord& cap, std::string_view word) {
  auto known = [&](const std::string& symbol) {
    const std::string lower = lower_text(symbol);
    if (word_form(lower) == word) return true;
    const WordList pieces = split_normalised(lower, '_');
    return std::find(pieces.begin(), pieces.end(), word) != pieces.end();
  };
  return std::any_of(cap.outputs.begin(), cap.outputs.end(), [&](const ProcedureOutput& o) { return known(o.symbol); }) ||
         std::any_of(cap.inputs.begin(), cap.inputs.end(), [&](const ProcedureInput& in) { return known(in.symbol); });
}

// Whether a word names the distribution the capability assumes, in its everyday terms or its stated
// assumptions ("Poisson" of a queue whose arrivals are Poisson): the capability mentions it. Other
// words of those texts ("failures" of "independent failures") may still say what a value is.
bool own_term_word(const ProcedureRecord& cap, const std::string& word) {
  if (!names_distribution(word)) return false;
  auto says = [&](const std::vector<std::string>& texts) {
    return std::any_of(texts.begin(), texts.end(), [&](const std::string& text) {
      const KeptWords words = kept_content_words(text);
      return std::find(words.begin(), words.end(), word) != words.end();
    });
  };
  return says(cap.everyday_terms) || says(cap.assumptions);
}

// The "many" of "how many", the "much" of "how much" and the "needed" of "how many ... are needed"
// ask for a count or an amount; they name nothing the capability should know.
bool asks_how_many(const Tokens& t, size_t i) {
  auto word = [&](size_t k, std::string_view w) { return t[k].is_word() && t[k].lower == w; };
  if (i > 0 && word(i - 1, "how") && (word(i, "many") || word(i, "much"))) return true;
  if (!(word(i, "needed") || word(i, "required")) || i < 2 || !(word(i - 1, "are") || word(i - 1, "is"))) return false;
  for (size_t k = i - 1; k-- > 0;)
    if (word(k, "how")) return k + 1 < t.size() && (word(k + 1, "many") || word(k + 1, "much"));
  return false;
}

// A word without its endings of inflection and derivation, so that one word in two forms reads
// alike ("smoothing", "smooth"; "exponentially", "exponential"; "estimation", "estimate").
std::string stem_of(std::string_view word) {
  static constexpr std::array<std::string_view, 9> kEndings = {"ally", "ly", "ing", "ed", "ion", "al", "es", "s", "e"};
  std::string stem = word_form(word);
  for (bool cut = true; cut;) {
    cut = false;
    for (std::string_view e : kEndings)
      if (stem.size() >= e.size() + 4 && std::string_view(stem).substr(stem.size() - e.size()) == e) {
        stem.resize(stem.size() - e.size());
        cut = true;
        break;
      }
  }
  return stem;
}

// The stems of the content words of every capability's name and of each of its keywords, phrase
// by phrase, and for each stem the phrases that hold it.
struct NamePhrases {
  std::vector<WordList> phrases;
  std::unordered_map<std::string, std::vector<size_t>> holding;
};

const NamePhrases& capability_name_phrases(const ModelPack& model) {
  thread_local const ModelPack* built_for = nullptr;
  thread_local NamePhrases built;
  if (built_for != &model) {
    built.phrases.clear();
    built.holding.clear();
    auto add = [&](const std::string& text) {
      WordList stems;
      for (const std::string& w : kept_content_words(text)) stems.push_back(stem_of(w));
      for (const std::string& stem : stems) {
        std::vector<size_t>& at = built.holding[stem];
        if (at.empty() || at.back() != built.phrases.size()) at.push_back(built.phrases.size());
      }
      built.phrases.push_back(std::move(stems));
    };
    for (const ProcedureRecord& p : model.procedures) {
      add(p.name);
      for (const std::string& k : p.keywords) add(k);
    }
    built_for = &model;
  }
  return built;
}

// The stems of the words a capability is known by: its name's, keywords', everyday terms', and its
// inputs' and results' meanings and symbols ("balanc" of "line balancing", "learn" of a learning
// rate).
// They are the capability's own, the same for every question: made once a process.
// The key is the texts, each ended by a zero byte, written straight into one string: it is made
// for every reading, the stems only once.
const WordSet& own_stems(const ProcedureRecord& cap) {
  auto each_text = [&](auto&& with) {
    with(cap.name);
    for (const std::string& k : cap.keywords) with(k);
    for (const std::string& t : cap.everyday_terms) with(t);
    for (const ProcedureOutput& o : cap.outputs) with(o.meaning), with(lower_text(o.symbol));
    for (const ProcedureInput& in : cap.inputs) with(in.meaning), with(lower_text(in.symbol));
  };
  std::string key;
  each_text([&](const std::string& t) { key.append(t).push_back('\0'); });
  static KeepOnce<WordSet> known;
  return known.of(key, [&] {
    WordSet stems;
    each_text([&](const std::string& text) {
      for (const std::string& w : kept_content_words(text)) stems.insert(stem_of(w));
    });
    return stems;
  });
}

// Whether a word names another capability in this question: a name or keyword holds it, in any of
// its forms, and the question writes that phrase's other words too ("estimate" of "estimate learning
// rate" where the question says "learning rate"; "smooth" of "exponential smoothing" where it says
// "exponentially"; not "runs" of "average run length" where it says no "length"). A phrase whose
// other words are all this capability's own (`own`: their stems) names what this one gives too
// ("estimate" of the learning rate a fit gives). `question`: the stems of the question's words.
bool names_capability_here(const ReadingState& s, const WordSet& question, const WordSet& own, const std::string& word) {
  const std::string stem = stem_of(word);
  const NamePhrases& named = capability_name_phrases(s.model);
  const auto holding = named.holding.find(stem);
  if (holding == named.holding.end()) return false;
  for (size_t at : holding->second)
    if (const WordList& phrase = named.phrases[at];
        std::all_of(phrase.begin(), phrase.end(), [&](const std::string& w) { return w == stem || question.count(w) != 0; }) &&
        !std::all_of(phrase.begin(), phrase.end(), [&](const std::string& w) { return w == stem || own.count(w) != 0; }))
      return true;
  return false;
}

// Whether the operation word at i writes the operation an input's meaning writes as its symbol,
// between the same words ("on hand plus on order" of "on hand + on order - backorders"): the
// question names that input's sum, no operation of its own.
bool writes_input_operation(const ProcedureRecord& cap, const Tokens& t, size_t i) {
  const std::string_view symbol = operation_symbol(t[i].lower);
  if (symbol.empty()) return false;
  auto content = [&](size_t k) { return t[k].is_word() && !is_stop_word(t[k].lower); };
  size_t before = i, after = i + 1;
  while (before > 0 && !content(before - 1)) --before;
  while (after < t.size() && !content(after)) ++after;
  if (before == 0 || after >= t.size()) return false;
  const std::string left = word_form(t[before - 1].lower), right = word_form(t[after].lower);
  for (const ProcedureInput& in : cap.inputs)
    for (size_t at = in.meaning.find(symbol); at != std::string::npos; at = in.meaning.find(symbol, at + 1)) {
      const KeptWords l = kept_content_words(in.meaning.substr(0, at)), r = kept_content_words(in.meaning.substr(at + symbol.size()));
      if (std::find(l.begin(), l.end(), left) != l.end() && std::find(r.begin(), r.end(), right) != r.end()) return true;
    }
  return false;
}

// Whether an operation word writes the operation of a value the reading formed from the stated
// numbers ("one operating unit plus one spare" of units = 1 + 1): it says how that value is made.
bool writes_formed_operation(const ReadingState& s, std::string_view word) {
  const std::string_view symbol = operation_symbol(word);
  if (symbol.empty()) return false;
  const std::string written = " " + std::string(symbol) + " ";
  return std::any_of(s.reading.formed.begin(), s.reading.formed.end(),
                     [&](const std::string& f) { return f.find(written) != std::string::npos; });
}

// Whether the word at i is a length of time ("period") joined by "of" or "is" to a stated time
// ("a failure-free period of 1,000 h"): it names that time, whose unit says what it is.
bool names_a_stated_time(const ReadingState& s, size_t i) {
  const Tokens& t = s.tokens;
  if (i + 2 >= t.size() || !t[i + 1].is_word() || (t[i + 1].lower != "of" && t[i + 1].lower != "is")) return false;
  const EnglishWord e = english_word(t[i].lower);
  if (!e.length_of_time || time_unit_word(t[i].lower)) return false;
  return std::any_of(s.values.values.begin(), s.values.values.end(), [&](const ValueReading& v) {
    return v.position() == i + 2 && v.qualified.duration.has_value() && !v.qualified.period;
  });
}

// Whether a capability gives a forecast.
bool gives_a_forecast(const ProcedureRecord& cap) { return std::any_of(cap.outputs.begin(), cap.outputs.end(), is_forecast); }

// Whether the result read is a forecast.
bool asks_a_forecast(const ReadingState& s) {
  const ProcedureOutput* o = output_of(s.capability, s.reading.target);
  return o && is_forecast(*o);
}

// Whether a result is a time: a word of its symbol is a length of time ("unit_time", "makespan").
bool names_a_time_result(const ProcedureOutput& o) {
  const WordList& pieces = model_text_forms(o.symbol, '_');
  return std::any_of(pieces.begin(), pieces.end(), [](const std::string& p) { return english_word(p).length_of_time; });
}

// B. The first capitals word or request-clause word that the index knows and this capability lacks.
// The tokens in `named_result` ask for a result by one of its everyday names: they are known.
// Whether the word at i is the object of one of the capability's input verbs written as a purpose
// after a value ("$2 per unit per year to hold stock", "$50 to place an order"): the thing the money
// or time is spent on says what the value is for, as the verb does, not what the question asks.
bool object_of_input_verb(const ProcedureRecord& cap, const Tokens& t, size_t i) {
  size_t j = i;
  while (j > 0 && t[j - 1].is_word() && is_stop_word(t[j - 1].lower) && t[j - 1].lower != "to" && i - j < 2) --j;
  if (j == 0 || !t[j - 1].is_word()) return false;
  const std::vector<std::string> verbs = purpose_verb_words(t, j - 1);
  if (verbs.empty()) return false;
  for (const ProcedureInput& in : cap.inputs) {
    WordSet own;
    add_verb_words(own, in);
    for (const std::string& v : verbs)
      if (!v.starts_with("verb:to ") && is_verb_of(own, v)) return true;
  }
  return false;
}

// Whether a word is the verb of one of the capability's inputs written right before a stated value
// ("if it runs 6,000 h a year" of the hours a year): it says what that value is, not what is asked.
// A verb and its particle ("turns out 150") are such a verb as well, read as the one verb.
static bool stated_value_verb(const ReadingState& s, size_t i, bool with_particle) {
  const Tokens& t = s.tokens;
  const size_t value = i + (with_particle ? 2 : 1);
  if (!t[i].is_word() || value >= t.size() || !t[value].is_number()) return false;
  if (with_particle && (!t[i + 1].is_word() || !is_particle(t[i + 1].lower))) return false;
  if (std::none_of(s.values.values.begin(), s.values.values.end(), [&](const ValueReading& v) { return v.position() == value; }))
    return false;
  WordSet own;
  for (const ProcedureInput& in : s.capability.inputs) add_verb_words(own, in);
  const std::vector<std::string> bases = verb_bases(t[i].lower);
  return std::any_of(bases.begin(), bases.end(), [&](const std::string& b) {
    return is_verb_of(own, with_particle ? b + ' ' + t[i + 1].lower : b);
  });
}

bool verb_of_stated_value(const ReadingState& s, size_t i) { return stated_value_verb(s, i, false); }

// Whether a noun is what does the verb of a stated input value ("the line makes 100 a day", "the
// press produces 400"): it says who or what the value belongs to, not what is asked.
bool subject_of_stated_value(const ReadingState& s, size_t i) {
  const Tokens& t = s.tokens;
  return t[i].is_word() && english_word(t[i].lower).noun_first && i + 1 < t.size() &&
         (stated_value_verb(s, i + 1, false) || stated_value_verb(s, i + 1, true));
}

// Whether a word counting one ("one", "single") changes no value: standing for a thing already named
// ("each one costs $36", "either one can keep the line running"), or counting one of a thing ("one
// clerk", "a single controller") where every whole number the capability takes holds a stated
// value, so that no input is left to count that thing. One of anything scales nothing.
bool one_of_a_thing(const ReadingState& s, size_t i) {
  const Tokens& t = s.tokens;
  if (!t[i].is_word() || !counts_one(t[i].lower) || i + 1 >= t.size() || !t[i + 1].is_word()) return false;
  static constexpr std::array<std::string_view, 9> kPointing = {"each", "either", "every", "any", "which",
                                                                "the",  "that",   "this",  "first"};
  const bool pointed = i > 0 && t[i - 1].is_word() &&
                       std::find(kPointing.begin(), kPointing.end(), t[i - 1].lower) != kPointing.end();
  const EnglishWord next = english_word(t[i + 1].lower);
  if (t[i].lower == "one" && pointed && next.verb && !next.thing && !next.unit && !next.period) return true;
  // So does "one" asked of after its verb ("how likely is one still running", "will one last"): any
  // one of the things the question is about, followed by what it does, never by a noun of its own.
  static constexpr std::array<std::string_view, 6> kAskingVerb = {"is", "are", "will", "would", "does", "did"};
  const bool asked_of = i > 0 && t[i - 1].is_word() &&
                        std::find(kAskingVerb.begin(), kAskingVerb.end(), t[i - 1].lower) != kAskingVerb.end();
  if (t[i].lower == "one" && asked_of && (next.verb || next.adverb) && !next.noun_first && !next.unit && !next.period) return true;
  if (!names_a_thing(t[i + 1].lower)) return false;
  return std::all_of(s.capability.inputs.begin(), s.capability.inputs.end(), [&](const ProcedureInput& in) {
    return in.type != "integer" || std::any_of(s.reading.inputs.begin(), s.reading.inputs.end(),
                                               [&](const auto& placed) { return placed.first == in.symbol; });
  });
}

// The input a capitals word of the question writes by one of its notations ("ROP" of a reorder
// point, "CSL" of a cycle service level): a word of the capability, which names that input.
const ProcedureInput* input_written_by(const ProcedureRecord& cap, const QuestionToken& tok) {
  if (!is_capitals_word(tok)) return nullptr;
  for (const ProcedureInput& in : cap.inputs)
    for (const std::string& n : in.notation)
      if (n.size() >= 2 && lower_text(n) == tok.lower) return &in;
  return nullptr;
}

// The first word of the question naming a distribution ("normal", "Poisson") that the capability
// neither is named after nor assumes: the question is about demand or times of another shape.
std::optional<std::string> other_distribution(const ReadingState& s) {
  // The capability's own stems are looked up once the question names a distribution.
  const WordSet* own = nullptr;
  for (const QuestionToken& tok : s.tokens) {
    if (!tok.is_word()) continue;
    const std::string n = word_form(without_apostrophes(tok.lower));
    if (!names_distribution(n)) continue;
    if (!own) own = &own_stems(s.capability);
    if (own->count(stem_of(n)) || own_term_word(s.capability, n)) continue;
    const std::vector<std::string>& assumed = s.capability.assumptions;
    if (std::any_of(assumed.begin(), assumed.end(), [&](const std::string& a) {
          const KeptWords words = kept_content_words(a);
          return std::find(words.begin(), words.end(), n) != words.end();
        }))
      continue;
    return tok.text;
  }
  return std::nullopt;
}

std::optional<std::string> unknown_word(const ReadingState& s, std::pair<size_t, size_t> named_result) {
  auto named = [&](size_t i) { return i >= named_result.first && i < named_result.second; };
  std::optional<size_t> at = entry_position(s.index, s.capability.key);
  if (!at) return std::nullopt;
  const Tokens& t = s.tokens;
  for (size_t i = 0; i < t.size(); ++i) {
    const QuestionToken& tok = t[i];
    if (!is_capitals_word(tok) || named(i) || input_written_by(s.capability, tok)) continue;
    // The field's abbreviation for a thing it is about ("SKU", "DC") names no quantity.
    if (field_thing_abbreviation(tok.lower)) continue;
    // The field's symbol of one of the capability's own inputs ("T1") is the capability's word.
    if (!inputs_written_by(s.capability, tok).empty()) continue;
    // So is a short form spelling the pieces of an input that holds a stated value ("DT" of downtime).
    if (std::any_of(s.reading.inputs.begin(), s.reading.inputs.end(),
                    [&](const auto& placed) { return spells_symbol_pieces(tok.lower, placed.first); }))
      continue;
    std::string n = word_form(tok.lower);
    if (s.index.idf.count(n) && !slot_has_word(s.index, *at, n)) return tok.text;
  }
  // The words a stated value's qualifiers are read from ("6.5 week", "8.5 per week") say what the
  // value is, not what the question asks about.
  std::vector<bool> qualifies(t.size(), false);
  for (const ValueReading& v : s.values.values) {
    if (v.qualified.understood)
      for (size_t k = v.position() + 1; k <= v.qualified.last && k < t.size(); ++k) qualifies[k] = true;
    // A period that is no calendar unit is named as the reason its value is not placed.
    if (v.qualified.no_calendar_period && *v.qualified.no_calendar_period < t.size()) qualifies[*v.qualified.no_calendar_period] = true;
  }
  // A verb or an adverb after a value, before its clause ends ("ordering cost = 45 follow"), says
  // nothing the question asks about.
  std::vector<bool> passed_over(t.size(), false);
  for (size_t i = 0, after_value = 0; i < t.size(); ++i) {
    if (t[i].is_number()) after_value = 1;
    else if (t[i].is_symbol() && t[i].text != "/" && t[i].text != "-") after_value = 0;
    else if (after_value && t[i].is_word() && !is_capitals_word(t[i])) passed_over[i] = names_nothing(t[i].lower);
  }
  // A count word restating a count placed ("three operations" beside three yields) and the things
  // it counts say nothing a value does not.
  const std::vector<bool> counted = counted_placed_words(s);
  // Nor do the labels of the parts of the year a table is given for ("Q1 to Q4") and a count of the
  // shifts a stated time is made of.
  const std::vector<bool> scheduled = scheduled_period_words(s);
  // Nor does a period two stated values are both per, which cancels in the capability's ratio, nor
  // the word saying which one such period is ("last month we made 9.8k" beside "12k a month").
  const std::vector<bool> shared = shared_period_words(s);
  // The period a forecast asks for, the one its values are stated in ("next week" of weekly
  // demand), is the forecast's step; so it is where the result is not read yet and the capability
  // gives forecasts.
  const bool forecast = asks_a_forecast(s) || (!s.reading.target && gives_a_forecast(s.capability));
  // A word of the capability's own in another form ("balance" of line balancing) is its own.
  const WordSet& own = own_stems(s.capability);
  // A word of the capability's own, or a piece of a hyphened word of its name ("Moore" of
  // "Moore-Hodgson").
  const std::string name = lower_text(s.capability.name);
  auto own_word = [&](std::string_view w) {
    if (own.count(stem_of(w))) return true;
    const std::string n = word_form(w);
    bool piece = false;
    for (const std::string& k : kept_content_words(name))
      for_each_piece(k, '-', [&](std::string_view p) { piece = piece || word_form(p) == n; });
    return piece;
  };
  // The preposition that opens a stated value's phrase ("within 4 points") joins the value: a value
  // left unread there is named as such.
  // A sign of a half-width may stand between them ("within ±3 points", "within +/-4 points").
  auto joins_placed_value = [&](size_t i) {
    if (!t[i].is_word() || !opens_value_phrase_word(t[i].lower)) return false;
    auto symbol = [&](size_t k, std::string_view text) { return k < t.size() && t[k].is_symbol() && t[k].text == text; };
    const size_t at = symbol(i + 1, "±")                                                    ? i + 2
                      : symbol(i + 1, "+") && symbol(i + 2, "/") && symbol(i + 3, "-") ? i + 4
                                                                                          : i + 1;
    return std::any_of(s.values.values.begin(), s.values.values.end(), [&](const ValueReading& v) { return v.position() == at; });
  };
  // The words "regress Y on X" names the variables by are the names of the regression's own two
  // lists, wherever the question writes them ("predicted output with a crew of 10").
  const std::optional<RegressedWords> regressed = takes_regressed_lists(s.capability) ? regressed_on(t) : std::nullopt;
  auto names_a_variable = [&](size_t i) {
    if (!regressed || !t[i].is_word()) return false;
    const std::string n = word_form(t[i].lower);
    return label_names({n}, regressed->dependent) || label_names({n}, regressed->driver);
  };
  WordSet question;
  for (const std::string& w : question_words(t)) question.insert(stem_of(w));
  // A closing sentence that asks without a request word ("MTTR 6 h. Expected downtime per shift?")
  // asks for the result per the period it names: one the capability does not hold is not its own.
  if (const auto span = asked_span(t); span && span->first < t.size() && !is_request_word(t[span->first - (span->first > 0)].lower))
    for (size_t i = span->first + 1; i < span->second && i < t.size(); ++i)
      if (t[i].is_word() && t[i - 1].lower == "per" && !qualifies[i] && !shared[i] && !s.unit_words[i] &&
          (reader_value_word(t[i].lower) == ValueWord::Period || reader_value_word(t[i].lower) == ValueWord::Unit) &&
          !slot_has_word(s.index, *at, word_form(t[i].lower)) && !per_a_stated_period(s, i))
        return t[i].text;
  auto [r, end] = request_clause(t);
  for (size_t i = r; i < end && i < t.size(); ++i) {
    const QuestionToken& tok = t[i];
    if (qualifies[i] || s.unit_words[i] || passed_over[i] || named(i) || names_a_variable(i) || counted[i] || scheduled[i] || shared[i] || joins_placed_value(i) ||
        (forecast && names_the_next_period(t, i)) || (tok.is_word() && writes_input_operation(s.capability, t, i)) ||
        (tok.is_word() && writes_formed_operation(s, tok.lower)) ||
        (tok.is_word() && names_a_stated_time(s, i)) || (tok.is_word() && object_of_input_verb(s.capability, t, i)) ||
        verb_of_stated_value(s, i) || stated_value_verb(s, i, true) || one_of_a_thing(s, i) || (names_which_period(t, i) && shared[i + 1]) ||
        subject_of_stated_value(s, i) || input_written_by(s.capability, tok) || names_an_unscaling_period(s, i) ||
        (i > 0 && names_an_unscaling_period(s, i - 1)) ||
        names_own_way(t, i, own_word) || word_of_asked_name(s, output_of(s.capability, s.reading.target), i) ||
        per_a_stated_period(s, i) || unit_before_values(t, i) == UnitBefore::Same || names_no_value(t, i, &s.capability) ||
        time_said_of_counts(s, i) || names_counted_things(t, i) || activity_of_stated_time(s, i) ||
        star_of_result(s.capability, t, i) || one_of_a_count_noun(s, i) || stands_for_named_things(t, i) ||
        unit_of_placed_values(s, i) || in_phrase_changing_nothing(t, i) || one_standing_as_subject(t, i))
      continue;
    // Nor does a unit of measure written after a count, the only one the question writes, nor the
    // one unit of time the values after it are in.
    if (the_one_measure_unit(t, i) || time_unit_of_the_values(t, i)) continue;
    // So do a period word ("half-yearly demand") and a currency written before a number ("USD 2.5M").
    if (tok.is_word() && (period_word(tok.lower) || (is_currency_word(tok.lower) && i + 1 < t.size() && t[i + 1].is_number())))
      continue;
    // A "/" joined to what stands on both sides writes a name ("M/M/1", "units/day"), not a division.
    const bool joined = !tok.spaced && i + 1 < t.size() && !t[i + 1].spaced;
    if (tok.is_symbol() && tok.text == "/" && joined) continue;
    // The "+" of a tolerance written "+/-" after a nominal ("20.00 +/- 0.05") states two limits.
    // So does one written before a half-width ("+/-4 MAD limits", "+/- 3 sigma"): a band both ways.
    const bool plus_minus = tok.text == "+" && i + 1 < t.size() && t[i + 1].is_symbol() && t[i + 1].text == "/" && !t[i + 1].spaced;
    const bool before_width = plus_minus && i + 2 < t.size() &&
                              (t[i + 2].is_number() || (t[i + 2].text == "-" && i + 3 < t.size() && t[i + 3].is_number()));
    const bool tolerance_sign = plus_minus && ((i > 0 && t[i - 1].is_number()) || before_width);
    if (tok.is_symbol() && !tolerance_sign && (tok.text == "/" || tok.text == "+" || tok.text == "*" || tok.text == "|"))
      return tok.text;
    if (!tok.is_word() || asks_how_many(t, i) || !inputs_written_by(s.capability, tok).empty()) continue;
    // The ending of an ordinal written with figures ("th" of "the 4th sample") is the number's.
    if (i > 0 && t[i - 1].is_number() && written_ordinal(t, i - 1)) continue;
    const bool capitals = is_capitals_word(tok);
    std::optional<std::string> found;
    const bool verb = stands_as_verb(t, i) || verb_of_its_clause(t, i) || verb_of_doing(t, i);
    // A noun naming no measure that "this" or "that" points back at ("what does this policy cost")
    // is what the question has stated.
    static constexpr std::array<std::string_view, 4> kPointingBack = {"this", "that", "these", "those"};
    const bool pointed_back = !capitals && i > 0 && t[i - 1].is_word() &&
                              std::find(kPointingBack.begin(), kPointingBack.end(), t[i - 1].lower) != kPointingBack.end() &&
                              names_no_measure(without_apostrophes(tok.lower));
    if (pointed_back) continue;
    for_each_piece(tok.lower, '-', [&](std::string_view piece) {
      if (found) return;
      std::string written = without_apostrophes(piece);
      std::string n = word_form(written);
      if (is_stop_word(n) || utf8_length(n) < 2 || joining_function_word(n)) return;
      // A word WordNet knows first as a verb, an adjective or an adverb, naming no quantity, period
      // or unit ("next", "expect"), and no capability, says nothing this capability should know;
      // nor does any word standing as a verb ("Estimate the EOQ", "the machine runs two shifts").
      if (!capitals && !is_operation_word(n) && (names_nothing(written) || verb) && !names_capability_here(s, question, own, n))
        return;
      // A unit or a period stays what it is, whatever the capability's own texts write of it.
      const EnglishWord e = english_word(written);
      if (!capitals && own.count(stem_of(n)) && reader_value_word(written) == ValueWord::Unknown && !e.period && !e.unit &&
          !e.length_of_time)
        return;
      // Nor does a thing the question counts or points at ("cakes", "the machine", "customers"): it
      // is what the question is about, no quantity a value or a result could be.
      if (!capitals && !is_operation_word(n) && names_a_thing(written)) return;
      // So does the field's abbreviation for such a thing, in capitals or not ("this SKU", "SKUs").
      if (field_thing_abbreviation(written)) return;
      // And the field's word for one ("a part", "every lot", "jobs arrive"); not where "of" follows:
      // "part of the year", "a lot of time" are shares and amounts of a whole.
      const bool of_a_whole = i + 1 < t.size() && t[i + 1].is_word() && t[i + 1].lower == "of";
      if (!capitals && field_thing_word(written) && !of_a_whole) return;
      auto weight = s.index.idf.find(n);
      const bool examined = capitals || is_operation_word(n) ||
                            (weight != s.index.idf.end() && weight->second >= s.threshold);
      if (examined && !slot_has_word(s.index, *at, n) && !own_symbol_word(s.capability, n) && !own_term_word(s.capability, n))
        found = std::move(written);
    });
    if (found) return found;
  }
  return std::nullopt;
}

// Whether the asked words call a result of a capability by one of its everyday names: the head as
// written or the whole asked clause.
bool calls_a_result_of(const ProcedureRecord& cap, const Tokens& t, const WordList& as_written) {
  return output_called_by(cap, as_written) != nullptr || called_clause(cap, t).has_value();
}

// The words of a capability's name that tell it from another one taking the same inputs, in byte
// order: those the other's name lacks, leaving out a word of a list both take ("due" of due dates),
// which is written to introduce the values either one reads. They are the two capabilities' own,
// the same for every question: made once a process for each pair.
const WordList& name_words_told_apart(const ProcedureRecord& cap, const ProcedureRecord& other) {
  auto list_meanings = [](const ProcedureRecord& p) {
    std::string texts;
    for (const ProcedureInput& in : p.inputs)
      if (in.type == "vector") texts += in.meaning + '\0';
    return texts;
  };
  const std::string mine = list_meanings(cap), theirs = list_meanings(other);
  static KeepOnce<WordList> known;
  return known.of(cap.name + '\0' + mine + '\0' + other.name + '\0' + theirs, [&] {
    auto input_words = [](const ProcedureRecord& p) {
      WordSet words;
      for (const ProcedureInput& in : p.inputs)
        if (in.type == "vector")
          for (const std::string& w : kept_content_words(in.meaning)) words.insert(w);
      return words;
    };
    const WordSet own = content_word_set(cap.name), their_name = content_word_set(other.name);
    const WordSet my_lists = input_words(cap), their_lists = input_words(other);
    WordList d;
    for (const std::string& w : own)
      if (!their_name.count(w) && !(my_lists.count(w) && their_lists.count(w))) d.push_back(w);
    sort_strings(d);
    return d;
  });
}

// C. A capability with the same input shape whose distinguishing name word the question lacks.
// `everyday`: the asked words as they call the reading's result by an everyday name of its own
// ("how many units to sell to make a profit"), or none; a capability that gives no result called
// so is told apart by them.
void same_inputs(ReadingState& s, const WordSet& written, const std::optional<WordList>& everyday) {
  // A method written by its initials ("RPW") says the words they stand for.
  WordSet question = written;
  for (const QuestionToken& t : s.tokens)
    if (t.is_word() && is_capitals_word(t))
      for (std::string& w : words_spelled_by(s.index.spelled, t.lower)) question.insert(std::move(w));
  // So does an input written by its notation ("ROP"): it says the input's name.
  for (const QuestionToken& t : s.tokens)
    if (const ProcedureInput* in = input_written_by(s.capability, t)) insert_all(question, kept_content_words(in->meaning));
  std::vector<std::string> keys;
  InputSignature required = input_signature(s.capability.inputs, true);
  InputSignature all = input_signature(s.capability.inputs, false);
  all.emplace_back("*", "all");
  for (const InputSignature* sig : {&required, &all}) {
    auto it = s.index.signatures.find(*sig);
    if (it == s.index.signatures.end()) continue;
    for (const std::string& k : it->second)
      if (std::find(keys.begin(), keys.end(), k) == keys.end()) keys.push_back(k);
  }
  if (keys.size() <= 1) return;
  // A name word the question writes in another form ("backordered" of backorders) tells them apart
  // as well.
  std::optional<WordSet> stems;
  // The capability's own terms the question writes, the same whichever rival it is told from.
  std::optional<std::vector<KeptWords>> written_terms;
  auto own_terms = [&]() -> const std::vector<KeptWords>& {
    if (!written_terms) written_terms = own_terms_written(s.capability, question);
    return *written_terms;
  };
  size_t examined = 0;
  for (const std::string& k : keys) {
    if (k == s.capability.key) continue;
    if (examined++ == kMaxSameInputRivals) break;
    const ProcedureRecord* other = nullptr;
    for (const ProcedureRecord& p : s.model.procedures)
      if (p.key == k) {
        other = &p;
        break;
      }
    if (!other) continue;
    if (everyday && !calls_a_result_of(*other, s.tokens, *everyday)) continue;
    const WordList& d = name_words_told_apart(s.capability, *other);
    if (d.empty()) continue;
    if (!stems) {
      stems.emplace();
      for (const std::string& w : question) stems->insert(stem_of(w));
    }
    if (std::none_of(d.begin(), d.end(), [&](const std::string& w) { return question.count(w) != 0 || stems->count(stem_of(w)) != 0; }) &&
        !writes_own_term(own_terms(), *other) && !asks_own_result(s.capability, s.reading, *other, question) &&
        !(writes_own_phrase(s.capability, *other, s.tokens) && !writes_own_phrase(*other, s.capability, s.tokens)) &&
        !headed_by_first_keyword(s.capability, *other, s.tokens, question) &&
        !sorted_by_own_name_words(s.capability, *other, s.tokens) && !all_said_against_one(s.capability, *other, s.tokens)) {
      // Every such capability is kept: whether one of them reads the question too is decided once
      // each is read, and the doubt stays while one does.
      std::string doubt = "the question does not say '" + written_word(s.capability.name, d[0]) +
                          "', which tells this capability from " + other->name;
      if (s.reading.same_inputs_rivals.empty()) s.doubt(doubt);
      s.reading.same_inputs_rivals.push_back({other->key, std::move(doubt)});
    }
  }
}

// The words an output is known by: its meaning's content words and its symbol, whole and in pieces;
// the primary output is also what the capability's name and keywords name.
WordSet output_own_words(const ProcedureRecord& cap, const ProcedureOutput& o) {
  WordSet own = output_known_words(o);
  if (o.symbol == cap.primary) {
    insert_all(own, kept_content_words(cap.name));
    for (const std::string& k : cap.keywords) insert_all(own, kept_content_words(k));
  }
  return own;
}

// Whether the asked head words name the output by its own words: the last one (the head noun) is a
// word of the output, and each other one is a word of the output or of the capability's name and
// keywords (the "EDD" of "EDD total tardiness"). One shared word is not enough: "system
// reliability" does not name a "system failure rate".
bool asked_by_own_words(const ProcedureRecord& cap, const ProcedureOutput& o, const WordList& head) {
  WordList asked;
  for (const std::string& h : head)
    for (const std::string& piece : split_normalised(h, '-'))
      if (utf8_length(piece) >= 3 && !is_stop_word(piece) && !is_list_word(piece)) asked.push_back(piece);
  if (asked.empty()) return true;
  const WordSet own = output_own_words(cap, o);
  if (!own.count(asked.back())) return false;
  WordSet named;
  insert_all(named, kept_content_words(cap.name));
  for (const std::string& k : cap.keywords) insert_all(named, kept_content_words(k));
  return std::all_of(asked.begin(), asked.end() - 1,
                     [&](const std::string& w) { return own.count(w) != 0 || named.count(w) != 0; });
}

// Whether a word in word form is the whole symbol of one of the capability's results.
bool output_symbol_written(const ProcedureRecord& cap, const std::string& n) {
  return std::any_of(cap.outputs.begin(), cap.outputs.end(), [&](const ProcedureOutput& o) {
    // A short name the field calls the result by is its symbol too ("SS" of safety_stock).
    return word_form(lower_text(o.symbol)) == n ||
           std::any_of(o.called.begin(), o.called.end(), [&](const std::string& c) { return word_form(lower_text(c)) == n; });
  });
}

// Whether the asked head words are the pieces of a symbol, in order ("safety stock", safety_stock).
bool names_symbol(const WordList& head, const std::string& symbol) {
  WordList asked;
  for (const std::string& h : head)
    for (const std::string& piece : split_normalised(h, '-')) asked.push_back(piece);
  return !asked.empty() && asked == model_text_forms(symbol, '_');
}

std::string joined(const WordList& words) {
  std::string out;
  for (const std::string& w : words) out += (out.empty() ? "" : " ") + w;
  return out;
}

// A question that names a queueing model is about that model: a capability that names another one
// is not what it asks about.
void other_model(ReadingState& s) {
  const std::vector<std::string> asked = model_names(s.tokens);
  if (asked.empty()) return;
  std::vector<std::string> own = model_names(model_text_tokens(s.capability.name));
  for (const std::string& k : s.capability.keywords)
    for (std::string& m : model_names(model_text_tokens(k))) own.push_back(std::move(m));
  if (own.empty()) return;
  for (const std::string& a : asked)
    if (std::any_of(own.begin(), own.end(), [&](const std::string& o) { return same_model(a, o); })) return;
  s.doubt("the question names the " + message_excerpt(asked.front()) + " model, and this capability is the " +
          own.front() + " one");
}

// The words that name an input, without those of its unit: "selling price per unit" names a
// price, not a unit, so a question asking for "break-even units" does not ask for it. The input's
// own, the same for every question: made once a process.
const WordSet& input_name_words(const ProcedureInput& in) {
  static KeepOnce<WordSet> known;
  return known.of(input_texts(in), [&] {
    WordSet words = input_vocabulary(in);
    const Tokens meaning = tokenize_question(in.meaning);
    for (size_t i = 0; i + 1 < meaning.size(); ++i)
      if (meaning[i].is_word() && meaning[i].lower == "per" && meaning[i + 1].is_word()) words.erase(word_form(meaning[i + 1].lower));
    for_each_piece(lower_text(in.symbol), '_', [&](std::string_view piece) {
      if (!piece.empty()) words.insert(word_form(piece));
    });
    return words;
  });
}

// Whether the asked phrase is the capability's own name as the question writes it, with nothing
// before it but stop words and nothing after it that adds to the name ("What is the EOQ?", "EOQ
// with demand ..."; not "EOQ orders per year").
bool asks_for_name(const ReadingState& s, std::pair<size_t, size_t> span) {
  if (!s.named || s.named->begin < span.first || s.named->end > span.second) return false;
  const Tokens& t = s.tokens;
  for (size_t i = span.first; i < s.named->begin; ++i)
    if (!t[i].is_word() || !is_stop_word(t[i].lower)) return false;
  const size_t after = s.named->end;
  return after >= span.second || !t[after].is_word() || is_connector_word(without_apostrophes(t[after].lower));
}

// Whether the question writes a result's whole symbol as a word of its own ("MSE", "RTY"), at least
// two letters long.
bool written_as_symbol(const Tokens& t, const std::string& symbol) {
  const std::string lower = lower_text(symbol);
  if (utf8_length(lower) < 2 || lower.find('_') != std::string::npos) return false;
  return std::any_of(t.begin(), t.end(), [&](const QuestionToken& tok) { return tok.is_word() && tok.lower == lower; });
}

// Where the question asks with a plural for several results whose meanings end in the same word
// ("limits": the upper and the lower control limit), the head words all of those share; none
// otherwise.
std::optional<WordSet> plural_shared_words(const ProcedureRecord& cap, const ProcedureOutput& target, const Tokens& t) {
  if (!plural_head(t)) return std::nullopt;
  const std::string last = last_head_form(target.meaning);
  if (last.empty()) return std::nullopt;
  std::optional<WordSet> shared;
  size_t named = 0;
  for (const ProcedureOutput& o : cap.outputs) {
    if (last_head_form(o.meaning) != last) continue;
    ++named;
    const Tokens& meaning = model_text_tokens(o.meaning);
    WordSet words;
    for (const std::string& h : noun_phrase(meaning, 0, meaning.size()).head) add_split_normalised(words, h, '-');
    if (!shared) {
      shared = std::move(words);
      continue;
    }
    for (auto it = shared->begin(); it != shared->end();) it = words.count(*it) ? std::next(it) : shared->erase(it);
  }
  if (named < 2) return std::nullopt;
  return shared;
}

// The asked head words without those that open it with a keyword or the name of the capability
// ("u chart" of "u chart limits"): they say which capability is meant, not which of its results.
// A head that is the keyword alone stays as written.
WordList without_named_lead(const ProcedureRecord& cap, const WordList& head) {
  std::vector<WordList> pieces;  // each head word in normalised pieces
  for (const std::string& h : head) pieces.push_back(split_normalised(h, '-'));
  size_t longest = 0;
  for (const WordList& words : keyword_word_forms(cap)) {
    if (words.empty()) continue;
    size_t matched = 0, heads = 0;
    while (heads < pieces.size() && matched < words.size()) {
      const WordList& p = pieces[heads];
      if (matched + p.size() > words.size() || !std::equal(p.begin(), p.end(), words.begin() + static_cast<ptrdiff_t>(matched)))
        break;
      matched += p.size();
      ++heads;
    }
    if (matched == words.size() && heads < head.size()) longest = std::max(longest, heads);
  }
  return WordList(head.begin() + static_cast<ptrdiff_t>(longest), head.end());
}

// Whether the word at i is a unit of time that "last", "past", "previous", "this" or "next" makes a
// time ("cost of goods sold last year", "next month"): it says when, not how long a period is.
bool names_a_time(const Tokens& t, size_t i) {
  return i > 0 && t[i - 1].is_word() && time_unit_word(t[i].lower) && points_to_a_period(t[i - 1].lower);
}

}  // namespace

bool written_for_other(const ReadingState& s, const std::string& word) {
  const ProcedureRecord& cap = s.capability;
  // A word of an input the question states, or that the capability needs, is that input's.
  for (const ProcedureInput& in : cap.inputs) {
    if (!in.required && !s.placed.count(in.symbol) &&
        std::none_of(s.reading.inputs.begin(), s.reading.inputs.end(), [&](const auto& p) { return p.first == in.symbol; }))
      continue;
    const KeptWords words = kept_content_words(in.meaning);
    if (std::find(words.begin(), words.end(), word) != words.end()) return true;
  }
  // A result is asked by its meaning's words and by its everyday names' ("flow time").
  WordSet results;
  for (const ProcedureOutput& o : cap.outputs) {
    insert_all(results, kept_content_words(o.meaning));
    insert_all(results, called_words(o));
  }
  const Tokens& t = s.tokens;
  std::vector<bool> qualifies(t.size(), false);
  for (const ValueReading& v : s.values.values)
    if (v.qualified.understood)
      for (size_t k = v.position() + 1; k <= v.qualified.last && k < t.size(); ++k) qualifies[k] = true;
  // The asked words: a request clause, or the closing words-only sentence that asks without one
  // ("MTTR 6 h. Expected downtime per year?").
  const std::pair<size_t, size_t> span = asked_span(t).value_or(request_clause(t));
  const size_t r = span.first, end = span.second;
  // A sentence that orders the result made ("Forecast next period.") asks as a request clause does.
  const std::optional<CalledClause> ordered = called_clause(cap, t);
  auto in_asked = [&](size_t i) { return (i >= r && i < end) || (ordered && i >= ordered->span.first && i < ordered->span.second); };
  bool written = false;
  for (size_t i = 0; i < t.size(); ++i) {
    if (!t[i].is_word()) continue;
    bool here = false;
    for_each_piece(t[i].lower, '-', [&](std::string_view piece) { here = here || word_form(without_apostrophes(piece)) == word; });
    if (!here) continue;
    written = true;
    const bool unit = qualifies[i] || s.unit_words[i] || names_a_time(t, i);
    const bool asked = in_asked(i) && results.count(word);
    if (!unit && !asked) return false;
  }
  return written;
}

void check_wording(ReadingState& s) {
  const ProcedureRecord& cap = s.capability;
  const Tokens& t = s.tokens;
  WordSet question;
  for (const std::string& w : question_words(t)) question.insert(word_form(w));
  // A result's symbol written in capitals ("UCL") says the words of its meaning ("upper control
  // limit").
  for (const QuestionToken& tok : t)
    if (is_capitals_word(tok))
      for (const ProcedureOutput& o : cap.outputs)
        if (lower_text(o.symbol) == tok.lower) insert_all(question, kept_content_words(o.meaning));

  // The asked phrase. A question whose words ask for no quantity asks for nothing: it is read into
  // the form, which is not a fault of the reading.
  // A statement without a request word or a question mark ("EOQ with demand 1200, ...") opens with
  // the capability it is about; when that names no result, it asks for nothing either.
  NounPhrase asked;
  std::optional<std::pair<size_t, size_t>> span = asked_span(t);
  // A question that asks for the capability by its own name ("What is the EOQ?", "M/M/2 queue with
  // lambda = 10 and mu = 6") asks for what the capability is named after, its primary result: the
  // words of the name are not a result's words to check.
  // So does an imperative of its name ("Do an ABC analysis on ...").
  // So does the name with a courtesy written as the heading of the values ("ABC analysis please, ...").
  // So does the name alone as the heading of the values, in a question that asks nothing else
  // ("Taguchi index: LSL 9.0, ...", "Using a three-period moving average, forecast ...").
  const std::optional<std::pair<size_t, size_t>> heading = name_heading_values(cap, t);
  const bool asks_by_name =
      ((span && asks_for_name(s, *span)) || asks_by_imperative(cap, t) || asks_by_heading(cap, t) || heading) &&
      !cap.primary.empty();
  WordList as_written;  // the asked head words with those the head leaves out ("total")
  std::pair<size_t, size_t> as_written_at{0, 0};
  std::pair<size_t, size_t> asked_at{0, 0};
  if (span && !asks_by_name) {
    const std::optional<std::pair<size_t, size_t>> words = asked_span_of(cap, t);
    asked_at = *words;
    asked = noun_phrase(t, words->first, words->second);
    std::tie(as_written, as_written_at) = called_form(cap, t, *words, asked.head);
  }
  asked.head = without_named_lead(cap, asked.head);
  const bool statement = span && span->first == opening_assignments_end(t, span->second) &&
                         !(span->second < t.size() && t[span->second].text == "?");
  s.reading.target = s.asked_result();
  // A head its clause qualifies after it ("how many hours ... in total") names the result it calls.
  if (!s.reading.target && !as_written.empty() && as_written != asked.head)
    if (const ProcedureOutput* o = output_called_by(cap, as_written)) s.reading.target = o->symbol;
  // The asked clause written whole as one of the target's everyday names ("how many should we
  // stock", "what's the probability of accepting it"): its words are the asked words.
  std::optional<CalledClause> clause = asks_by_name ? std::nullopt : called_clause(cap, t);
  if (clause && clause->output != output_of(cap, s.reading.target)) clause.reset();
  if (clause) asked = noun_phrase(t, clause->span.first, clause->span.second);
  // "How long" asks for the duration its clause names: the asked quantity is that result, in its
  // own words.
  // A clause that calls the result by an everyday name ("how long will the nth take") is asked in
  // the question's own words already.
  if (how_long_clause(t) && s.reading.target && !asks_by_name && !clause)
    if (const ProcedureOutput* o = output_of(cap, s.reading.target)) {
      const Tokens& meaning = model_text_tokens(o->meaning);
      asked = noun_phrase(meaning, 0, meaning.size());
      asked.qualifiers.clear();
    }
  // "Where" asks for the location: that is the asked word. A question whose words name another
  // result ("where do the c chart limits go", "where should the upper and lower limits sit") asks
  // in those words.
  if (asks_where(t) && s.reading.target && !asks_by_name && !clause && location_output(cap) &&
      location_output(cap)->symbol == *s.reading.target)
    asked = NounPhrase{{output_known_words(*location_output(cap)).count("location") ? "location" : "site"}, {}};
  // A name asked for with a courtesy ("Seasonal indices, please.") asks for the result its words name.
  if (asks_by_name && !s.reading.target)
    if (const std::optional<std::pair<size_t, size_t>> name = courteous_name(cap, t))
      s.reading.target = asked_output_in(cap, t, name);
  if (asks_by_name && !s.reading.target) s.reading.target = cap.primary;
  // The noun the observations are stated by asks for their forecast ("what bookings should we
  // expect next week?"): the forecast is named, in the question's own words.
  // So does the noun of the variable a regression forecasts, with the driver value stated ("rejects
  // at 7 operators?"): the forecast at that value is asked.
  const ProcedureOutput* forecast_at = nullptr;
  const bool by_data = span && !asks_by_name && !clause && !s.reading.target &&
                       (asks_by_data_noun(s, asked.head, asked_at) ||
                        (forecast_at = forecast_asked_by_dependent_noun(s, asked.head, asked_at)) != nullptr);
  if (by_data) s.reading.target = forecast_at ? forecast_at->symbol : cap.primary;
  // A question that asks in words naming no result of the capability ("How many trees should we
  // stock?", "How long will the 25th one take?") asks for what the capability is named after, where
  // its name names that one result alone.
  // The asked words must name no result at all: each is a thing or a person ("papers",
  // "technicians"), a word naming nothing ("long", "overall") or the unit of time of a result that
  // is a time ("how many hours"), and one of them says what is asked. "How many" and "how much" ask for a count or an
  // amount, which a share or a time is not; "where" asks for a place.
  // So does one asking a capability that gives the one of its quantities the question leaves
  // unstated ("how many are in the branch", given the arrivals and the time each spends) for that
  // one. Its words are those the question has written before it asks ("a bank branch sees 45
  // customers an hour"), or words naming nothing: a count of anything else ("how many tellers") is
  // no count of what is there. A verb it writes is one of that quantity's own ("how long does a
  // visitor stay"): one of another ("how many are served", "how long do they queue") asks for that.
  const ProcedureOutput* main = s.main_result_asked ? main_result(cap) : nullptr;
  const bool unstated = s.main_result_asked && !main;
  if (unstated)
    main = unstated_result(cap, [&](std::string_view symbol) {
      return std::any_of(s.reading.inputs.begin(), s.reading.inputs.end(), [&](const auto& in) { return in.first == symbol; });
    });
  auto stated_before = [&](const std::string& n) {
    for (size_t i = 0; span && i < span->first; ++i)
      if (t[i].is_word() && word_form(t[i].lower) == n) return true;
    return false;
  };
  auto names_nothing_else = [&] {
    const bool time_result = names_a_time_result(*main) || (unstated && is_time_spent(*main));
    bool time_counted = false, counted = false;
    bool how_many = false;
    for (size_t i = 0; i + 1 < t.size(); ++i)
      how_many = how_many || (t[i].is_word() && t[i].lower == "how" && t[i + 1].is_word() &&
                              (t[i + 1].lower == "many" || t[i + 1].lower == "much"));
    auto plain = [&](const std::string& w) {
      const std::string n = word_form(w);
      if (is_stop_word(n) || is_list_word(n)) return true;
      // A word of a result that did not name it ("fraction" out of control) is no word naming none.
      if (std::any_of(cap.outputs.begin(), cap.outputs.end(), [&](const ProcedureOutput& o) { return output_known_words(o).count(n) != 0; }))
        return false;
      if (time_unit_word(n) && time_result) return time_counted = true;
      if (unstated && stated_before(n)) return counted = true;
      // A thing or a person asks for a count of it only where "how many" counts it: "what road are
      // we on?" asks for nothing the capability gives.
      if (names_a_thing(n) || english_word(n).person) return counted = !unstated && how_many;
      return names_nothing(n);
    };
    const bool plain_words = std::all_of(asked.head.begin(), asked.head.end(), plain) &&
                             std::all_of(asked.qualifiers.begin(), asked.qualifiers.end(), plain);
    // Words naming nothing alone ("what is the statistical normal?") ask for nothing they name; "how
    // long" asks for a time.
    const bool asks_what = counted || time_counted || (time_result && how_long_clause(t).has_value());
    const bool counts = unstated ? counts_what_is_there(*main) : counted_output(cap) == main;
    if (unstated && !asked_by_its_verbs(cap, *main, t, span->first, span->second)) return false;
    return plain_words && asks_what && !asks_where(t) && (!how_many || time_counted || counts);
  };
  // So do words that change nothing of what is answered ("bags per delivery?", "next month's sales?").
  const ProcedureOutput* named_after = unstated ? nullptr : leading_result(cap);
  auto idle_words = [&] {
    WordList words = asked.head;
    words.insert(words.end(), asked.qualifiers.begin(), asked.qualifiers.end());
    return named_after && asks_in_idle_words(s.model, cap, t, words, *named_after);
  };
  const bool by_main = span && !asks_by_name && !by_data && !s.reading.target && !statement && !asked.head.empty() &&
                       ((main && names_nothing_else()) || idle_words());
  if (by_main) s.reading.target = main ? main->symbol : named_after->symbol;
  // A letter asked for alone ("What is R at 3,000 hours?") names the result it is the symbol of.
  const ProcedureOutput* by_letter =
      span && !asks_by_name && asked.head.size() == 1 ? result_named_by_letter(cap, word_form(asked.head[0])) : nullptr;
  if (by_letter && !s.reading.target && !by_data && !statement) s.reading.target = by_letter->symbol;
  // The letter the method defines a result by, written as the unknown ("A = ?"); several results
  // asked in a list ("find: MSE and bias"), led by the first; the verb of the result's noun asked of
  // the whole situation ("what does that policy cost us a year?"), which the words of the period
  // alone do not tell from the result's parts.
  const bool open = !asks_by_name && !by_data && !by_main && !clause;
  const ProcedureOutput* by_unknown = open && !s.reading.target ? result_asked_by_method_letter(cap, t) : nullptr;
  const ProcedureOutput* by_list = nullptr;
  if (open && !s.reading.target && !by_unknown) {
    if (span) by_list = first_listed_result(cap, t, *span);
    if (const std::optional<std::pair<size_t, size_t>> closing = closing_question_list(t); !by_list && closing)
      by_list = first_listed_result(cap, t, *closing);
  }
  const ProcedureOutput* by_verb = open && !by_unknown && !by_list ? result_asked_by_its_verb(cap, t) : nullptr;
  // The chance of an event or the share of a whole, asked by the event ("odds it gets through 800
  // hours without failing", "what fraction of lots do we accept").
  const ProcedureOutput* by_chance =
      open && !s.reading.target && !by_unknown && !by_list && !by_verb ? result_asked_as_chance(cap, t) : nullptr;
  // So is how many of a thing are needed ("how many totes should circulate").
  const ProcedureOutput* by_count =
      open && !s.reading.target && !by_unknown && !by_list && !by_verb && !by_chance ? result_asked_as_count(cap, t) : nullptr;
  // So are several results named alike, asked by their plural in a clause telling the capability
  // from its rivals ("between what limits should the leak fraction stay").
  const ProcedureOutput* by_plural = open && span && !s.reading.target && !by_unknown && !by_list && !by_verb && !by_chance &&
                                             !by_count
                                         ? result_asked_by_told_plural(s.model, cap, t, *span)
                                         : nullptr;
  const ProcedureOutput* named_otherwise = by_unknown ? by_unknown
                                           : by_list  ? by_list
                                           : by_verb  ? by_verb
                                           : by_chance ? by_chance
                                           : by_count  ? by_count
                                                       : by_plural;
  if (named_otherwise) {
    // The result is named whole: no asked word is left to check against the capability's words.
    s.reading.target = named_otherwise->symbol;
    asked = NounPhrase{};
  }
  s.reading.asks_nothing = !asks_by_name && !by_data && !named_otherwise &&
                           (asked.head.empty() || (statement && !s.reading.target));
  // The things "how many" counts ("kanban cards", "cakes") are what the question is about, not the
  // result's words.
  WordList uncounted = without_counted_things(cap, t, asked.head);
  const bool counted = !asked.head.empty() && uncounted.empty();
  asked.head = std::move(uncounted);
  if (by_data) asked.head.clear();

  // A. The target, named by its own words.
  const ProcedureOutput* target = output_of(cap, s.reading.target);
  if (!s.reading.target) {
    if (!s.reading.asks_nothing) s.doubt("the question does not name a result this capability gives");
  } else if (target && !asks_by_name) {
    const Tokens& meaning = model_text_tokens(target->meaning);
    NounPhrase p = noun_phrase(meaning, 0, meaning.size());
    std::optional<std::string> missing;
    // The result the capability is named after, asked for by the words of its own symbol ("safety
    // stock" for safety_stock), is named; its meaning's words need not be written as well.
    // So is any result asked for by its whole symbol as a word ("MSE" of mse).
    // So is the result a count of things asks for ("How many cakes should we bake?"): the count is
    // what is asked, in no words of its own.
    // So is a result asked for by one of its everyday names ("maximum lateness" of the largest).
    const bool by_symbol = (target->symbol == cap.primary && names_symbol(asked.head, target->symbol)) ||
                           written_as_symbol(t, target->symbol) || (asked.head.empty() && counted) ||
                           called_by(*target, as_written) || clause || by_data || by_main || by_letter == target ||
                           named_otherwise == target;
    // Where a plural asks for several results named alike ("limits"), the words that tell those
    // apart ("upper", "lower") are not asked for, and the words of the capability's own name that
    // they share ("control" of a control chart's limits) are said by naming the capability.
    const std::optional<WordSet> shared = plural_shared_words(cap, *target, t);
    const WordSet name_words = shared ? content_word_set(cap.name) : WordSet();
    for (size_t i = 0; i + 1 < p.head.size() && !missing && !by_symbol; ++i)
      for_each_piece(p.head[i], '-', [&](std::string_view piece) {
        if (missing) return;
        std::string n = word_form(piece);
        if (name_words.count(n) || (shared && !shared->count(n)) || names_things_of_result(cap, *target, n) ||
            result_word_tells_nothing_apart(cap, *target, n, t))
          return;
        if (utf8_length(n) >= 3 && !is_stop_word(n) && !is_list_word(n) && !question.count(n)) missing = std::string(piece);
      });
    if (missing)
      s.doubt("the result here is the " + message_excerpt(joined(p.head)) + ", and the question does not say '" + *missing +
              "'");
    if (!clause && !by_data && !by_main && named_otherwise != target && !called_by(*target, as_written) &&
        !asked_by_own_words(cap, *target, asked.head))
      s.doubt("the question asks for the " + message_excerpt(joined(asked.head)) +
              ", which is not what any result of this capability is called");
  }

  // A'. A word the asked result is qualified by ("time in the queue") that the result read lacks
  // while another result's meaning writes it ("mean wait in queue"): the question asks for another.
  if (target && !asks_by_name && !clause) {
    const WordSet own = output_own_words(cap, *target);
    // The period a forecast is asked for ("for next period") is its step, no other result's word.
    const std::vector<bool> step = asks_a_forecast(s) ? forecast_step_words(t) : std::vector<bool>(t.size(), false);
    auto a_step = [&](const std::string& q) {
      for (size_t i = 0; i < t.size(); ++i)
        if (step[i] && t[i].is_word() && t[i].lower == q) return true;
      return false;
    };
    for (const std::string& q : asked.qualifiers) {
      const std::string n = word_form(q);
      if (utf8_length(n) < 3 || is_stop_word(n) || is_list_word(n) || own.count(n) || a_step(q)) continue;
      const bool elsewhere = std::any_of(cap.outputs.begin(), cap.outputs.end(), [&](const ProcedureOutput& o) {
        if (&o == target) return false;
        const KeptWords words = kept_content_words(o.meaning);
        return std::find(words.begin(), words.end(), n) != words.end();
      });
      if (!elsewhere) continue;
      s.doubt("the question asks for the " + message_excerpt(joined(asked.head)) + " in '" + message_excerpt(q) +
              "', which the result " + target->symbol + " does not name");
      break;
    }
  }

  // A''. A result of an input the capability takes optionally and with no default ("fraction above
  // USL") is no result of this question where that input is not stated: "what fraction is over?"
  // with a lower limit alone asks for no share above an upper one. An input with a default ("periods
  // ahead (default 1)") is there whether stated or not.
  if (target)
    for (const ProcedureInput& in : cap.inputs) {
      if (in.required || in.meaning.find("default") != std::string::npos || std::any_of(s.reading.inputs.begin(), s.reading.inputs.end(),
                                      [&](const auto& placed) { return placed.first == in.symbol; }))
        continue;
      const KeptWords words = kept_content_words(target->meaning);
      if (std::find(words.begin(), words.end(), lower_text(in.symbol)) == words.end()) continue;
      s.doubt("the result here is the " + message_excerpt(target->meaning) + ", and the question states no " + in.symbol);
      break;
    }

  // A'''. The share of time up asked as the time down, or the other way round.
  if (target)
    if (std::optional<std::string> word = opposite_state_asked(t, *target))
      s.doubt("the question asks about '" + message_excerpt(*word) + "', and the result here is the " +
              message_excerpt(target->meaning));

  // B. Words the capability does not know.
  // The words that call the target by an everyday name are its own.
  const bool called = target && !asks_by_name && called_by(*target, as_written);
  if (std::optional<std::string> word = unknown_word(s, called ? as_written_at : clause ? clause->span : std::pair<size_t, size_t>{0, 0}))
    s.doubt("the question asks about '" + message_excerpt(*word) + "', which this capability does not mention");
  // The period a count is asked per ("how many kits a month") is one a stated value is per: the
  // count is per that period as the values are. Another would scale it.
  else if (clause)
    for (size_t i = clause->span.first; i < clause->span.second && i < t.size(); ++i)
      if (count_period_at(t, i) && !per_a_stated_period(s, i, clause->span)) {
        s.doubt("the question asks about '" + message_excerpt(t[i].text) + "', which this capability does not mention");
        break;
      }
  for (size_t i = 0; i < s.tokens.size(); ++i)
    if (std::string other; unit_before_values(s.tokens, i, &other) == UnitBefore::Other) {
      s.doubt("the values after '" + message_excerpt(s.tokens[i].text) + "' and those before '" + message_excerpt(other) +
              "' are in two units of time");
      break;
    }
  if (std::optional<std::string> word = other_distribution(s))
    s.doubt("the question says '" + message_excerpt(*word) + "', a distribution this capability does not assume");

  // C. Capabilities with the same inputs, and the model the question names.
  // A capability the question names by its own name is told apart by that name.
  // Only a clause a request word opens asks by such a name for sure ("How many units do we have
  // to sell to make a profit?"); a bare fragment ("Minimum annual cost?") may name a result of
  // several capabilities alike.
  // So does a head a request word opens that is one of the result's everyday names ("What is the
  // lead time?", "What's the lead time?").
  auto opened_by_request = [&](size_t first) {
    return (first > 0 && first <= t.size() && requests(t[first - 1])) || (first < t.size() && requests(t[first]));
  };
  const bool requested = (clause && opened_by_request(clause->span.first)) || (called && span && opened_by_request(span->first));
  if (!s.named)
    same_inputs(s, question, target && !asks_by_name && requested ? std::optional<WordList>(as_written) : std::nullopt);
  other_model(s);

  // D. The asked phrase and the fit.
  WordSet A;
  for (const std::string& w : asked.head) add_content_word(A, w);
  for (const std::string& w : asked.qualifiers) add_content_word(A, w);
  if (s.reading.target) {
    WordSet W;
    if (target) {
      // The result is known by all its own words: its meaning's, its symbol's whole and in pieces
      // ("idle time" of idle_time), and as the primary result the capability's name and keywords.
      W = output_own_words(cap, *target);
      if (called) insert_all(W, called_words(*target));
      if (clause) insert_all(W, clause->words);
      // A result that is also an input (Little's law solves for whichever is not given) is named
      // by the input's words too.
      for (const ProcedureInput& in : cap.inputs)
        if (in.symbol == *s.reading.target) {
          const WordSet& named = input_name_words(in);
          W.insert(named.begin(), named.end());
        }
    }
    const size_t k = count_common_words(A, W);
    s.reading.asked_fit = static_cast<float>(k);
    if (*s.reading.target == cap.primary) s.reading.asked_fit += 1.5f;
    // An input that is the asked result itself (Little's law solves for whichever is not given)
    // is no other quantity.
    for (const ProcedureInput& in : cap.inputs)
      if (in.symbol != *s.reading.target && count_common_words(A, input_name_words(in)) > k) {
        s.doubt("the asked quantity is the input " + in.symbol);
        break;
      }
  }

  // E. The asked head words against the capability's words.
  WordSet C;
  insert_all(C, content_words(cap.name));
  insert_all(C, content_words(cap.topic));
  for (const std::string& k : cap.keywords) insert_all(C, content_words(k));
  if (target) {
    insert_all(C, content_words(target->meaning));
    std::string lower = lower_text(*s.reading.target);
    add_split_normalised(C, lower, '_');
    C.insert(word_form(lower));
    if (called) insert_all(C, called_words(*target));
    if (clause) insert_all(C, clause->words);
    for (size_t i = as_written_at.first; called && i < as_written_at.second; ++i)
      if (t[i].is_word()) C.insert(word_form(without_apostrophes(t[i].lower)));
  }
  // A letter written after the result's name as its meaning writes it ("reorder point R") names it.
  auto letter_after_name = [&](size_t at) {
    if (!target || at == 0) return false;
    const Tokens& m = model_text_tokens(target->meaning);
    for (size_t k = 1; k < m.size(); ++k)
      if (m[k].is_word() && m[k - 1].is_word() && m[k].lower == word_form(asked.head[at]) &&
          m[k - 1].lower == word_form(asked.head[at - 1]))
        return true;
    return false;
  };
  // The words of a clause calling the result by an everyday name that say which things it is of
  // ("how many lamps", "what share of bearings") are set aside from its name: they are no words of it.
  // A count of servers is told from a count of the customers they serve by its words alone: the
  // things counted ("how many ships") may be either.
  const bool counts_servers = target && output_known_words(*target).count("server") != 0;
  const std::vector<bool> which = clause && !counts_servers ? which_things_words(t) : std::vector<bool>();
  auto says_which = [&](const std::string& h) {
    for (size_t i = clause ? clause->span.first : 0; clause && !which.empty() && i < clause->span.second && i < t.size(); ++i)
      if (which[i] && t[i].lower == h) return true;
    return false;
  };
  // The period a forecast is asked for ("tomorrow's calls") is its step, no word of another quantity.
  const std::vector<bool> forecast_step = asks_a_forecast(s) ? forecast_step_words(t) : std::vector<bool>(t.size(), false);
  auto a_forecast_step = [&](const std::string& h) {
    for (size_t i = 0; i < t.size(); ++i)
      if (forecast_step[i] && t[i].is_word() && t[i].lower == h) return true;
    return false;
  };
  // A count word restating a count placed ("our three depots" beside three locations) and the things
  // it counts name no result.
  const std::vector<bool> restated = counted_placed_words(s);
  auto restates_a_count = [&](const std::string& h) {
    for (size_t i = 0; i < t.size() && i < restated.size(); ++i)
      if (restated[i] && t[i].is_word() && without_apostrophes(t[i].lower) == h) return true;
    return false;
  };
  for (size_t at = 0; at < asked.head.size(); ++at) {
    const std::string& h = asked.head[at];
    std::string n = word_form(h);
    if (is_stop_word(n) || is_list_word(n) || is_object_pronoun(n) || letter_after_name(at) || says_which(h) ||
        a_forecast_step(h) || restates_a_count(h) || calendar_range_word(h))
      continue;
    // A result's own symbol of two letters or more ("Cp") names that result, and so does a letter
    // of an everyday name the question calls it by ("system R" of a reliability).
    if (utf8_length(n) < 3 && !(utf8_length(n) >= 2 && output_symbol_written(cap, n)) && !(called && C.count(n)) &&
        !(target && result_named_by_letter(cap, n) == target)) {
      s.doubt("the asked quantity is written as the symbol '" + message_excerpt(h) + "'");
      break;
    }
    if (C.count(n) || names_method_by_verb(cap, h)) continue;
    // Asked for the result the capability is named after, the words around it name no quantity:
    // the things or persons counted ("papers", "technicians") and a word naming nothing ("long").
    // So is the unit of time of a result that is a time ("how many hours will unit 20 take"). A word
    // "how" asks by says which measure is asked ("how far", "how often"): only "how long" of a time
    // is the result's.
    bool asked_by_how = false;
    for (size_t i = 1; i < t.size() && !asked_by_how; ++i)
      asked_by_how = t[i].is_word() && t[i].lower == h && t[i - 1].is_word() && t[i - 1].lower == "how";
    const bool time_result = by_main && target && (names_a_time_result(*target) || (unstated && is_time_spent(*target)));
    if (by_main && (!asked_by_how || (n == "long" && time_result)) &&
        (names_a_thing(n) || english_word(n).person || names_nothing(n) || (time_unit_word(n) && time_result) ||
         (unstated && stated_before(n))))
      continue;
    if (h.find('-') != std::string::npos) {
      bool all_known = true;
      for_each_piece(h, '-', [&](std::string_view piece) {
        std::string pn = word_form(piece);
        if (utf8_length(pn) > 2 && !is_stop_word(pn) && !is_list_word(pn) && !C.count(pn)) all_known = false;
      });
      if (all_known) continue;
    }
    if (asked_word_leaves_answer(s.model, cap, t, h, target)) continue;
    // "order" asked of the sequence, and "one" standing for a thing named, ask for no other result.
    if (order_asks_the_sequence(cap, t, h)) continue;
    bool one_as_subject = false;
    for (size_t i = 0; i < t.size() && h == "one"; ++i) one_as_subject = one_as_subject || one_standing_as_subject(t, i);
    if (one_as_subject) continue;
    s.doubt("the asked '" + message_excerpt(h) + "' is not a word of this capability");
    break;
  }

  // F. The asked qualifiers against the capability's result words.
  if (!asked.qualifiers.empty()) {
    WordSet R;
    insert_all(R, content_words(cap.name));
    for (const ProcedureOutput& o : cap.outputs) {
      insert_all(R, content_words(o.meaning));
      R.insert(word_form(lower_text(o.symbol)));
    }
    for (const ProcedureInput& in : cap.inputs) insert_all(R, content_words(in.meaning));
    for (const std::string& k : cap.keywords) insert_all(R, content_words(k));
    // The capability's everyday terms name it as its keywords do ("in line" of a waiting line).
    for (const std::string& k : cap.everyday_terms) insert_all(R, content_words(k));
    if (clause) insert_all(R, clause->words);
    if (called) insert_all(R, called_words(*target));
    const bool in_asked_unit = asked_time_unit(t, s.values).has_value();
    const bool forecast = asks_a_forecast(s);
    // A period word that lays out the data ("for Q1 to Q4") names no result.
    const std::vector<bool> scheduled = scheduled_period_words(s);
    for (const std::string& q : asked.qualifiers) {
      // The unit the result is asked in ("takt time in seconds") names no other result; nor does
      // a forecast's next period that its values are stated in.
      if (in_asked_unit && time_unit_word(q)) continue;
      bool next_period = false;
      for (size_t i = 0; forecast && i < t.size() && !next_period; ++i)
        next_period = t[i].is_word() && t[i].lower == q && names_the_next_period(t, i);
      if (next_period) continue;
      // A word standing as a verb wherever the question writes it ("how many should we stock")
      // names no result.
      bool as_verb = false, as_other = false, laid_out = false, elsewhere = false;
      for (size_t i = 0; i < t.size(); ++i)
        if (t[i].is_word() && t[i].lower == q) {
          (stands_as_verb(t, i) ? as_verb : as_other) = true;
          (scheduled[i] ? laid_out : elsewhere) = true;
        }
      if ((as_verb && !as_other) || (laid_out && !elsewhere) || says_which(q) || restates_a_count(q) ||
          asked_word_leaves_answer(s.model, cap, t, q, target))
        continue;
      std::optional<std::string> missing;
      for_each_piece(q, '-', [&](std::string_view piece) {
        const std::string n = word_form(piece);
        if (missing || is_stop_word(n) || is_list_word(n) || names_a_thing(piece)) return;
        if (!R.count(n)) missing = std::string(piece);
      });
      if (missing) {
        s.doubt("the question asks about a result of '" + *missing + "', which this capability does not name");
        break;
      }
    }
  }
  // The other end of the asked result's scale ("the highest cost" of the cheapest site) is no result
  // of the capability, wherever the request writes it.
  if (target)
    if (const std::optional<std::string> end = opposite_scale_end(cap, *target, t)) {
      const std::string doubt = "the question asks about a result of '" + *end + "', which this capability does not name";
      if (std::find(s.reading.doubts.begin(), s.reading.doubts.end(), doubt) == s.reading.doubts.end()) s.doubt(doubt);
    }
}

}  // namespace qz::ask
