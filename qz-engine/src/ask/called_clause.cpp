// The asked clause read whole as one of a result's everyday names.
#include "ask/called_clause.h"

#include <algorithm>
#include <vector>

#include "ask/asked_output.h"
#include "ask/clause_object.h"
#include "ask/counted_in_question.h"
#include "ask/lexicon.h"
#include "ask/model_tokens.h"
#include "ask/period_words.h"
#include "ask/qualifiers.h"
#include "ask/lexicon_words.h"
#include "ask/next_period.h"
#include "ask/output_names.h"
#include "ask/question_memo.h"
#include "ask/read_once.h"
#include "ask/result_naming.h"
#include "ask/which_things.h"
#include "lib/unicode.h"

namespace qz::ask {

namespace {

// The words of one asked clause, and whether a forecast's next period was left out of them.
struct ClauseWords {
  WordList words;
  bool next_period = false;
};

// The clause's words as a name is compared by: the things "how many" counts ("how many copies
// should we print"), numbers ("unit 8") and the next period of the values a forecast is asked for
// ("next month" of monthly sales) are not the result's name. Any other sign makes it no name.
// "How many" or "how much" asks for a count of the things it names ("how many orders") or, where a
// verb follows ("how many should we order", "how many to order"), for the amount that verb acts on:
// the two are told apart by a word that stands for the verb's clause.
constexpr std::string_view kVerbClause = "<verb>";

// The ending of an ordinal written with figures ("th" of "16th").
bool ordinal_ending(const Tokens& t, size_t i) {
  if (i == 0 || !t[i - 1].is_number() || !t[i].is_word() || t[i].spaced) return false;
  const std::string& w = t[i].lower;
  return w == "st" || w == "nd" || w == "rd" || w == "th";
}

// A sign written against a number ("$100,000", "5%", "±3") is part of the value, as the number is.
bool sign_of_number(const Tokens& t, size_t i, size_t from, size_t to) {
  if (!t[i].is_symbol()) return false;
  return (i + 1 < to && t[i + 1].is_number() && !t[i + 1].spaced) || (i > from && t[i - 1].is_number() && !t[i].spaced);
}

// A word of necessity ("need", "required") asks for the same result in any of its forms: each is
// read as "need". Before "to" and a verb it is an auxiliary ("we need to sell", "do we have to
// sell", "are required to break even") and says nothing the plain verb does not ("must we sell").
bool necessity_word(std::string_view w) {
  return w == "need" || w == "needs" || w == "needed" || w == "require" || w == "requires" || w == "required";
}

bool auxiliary_of_necessity(const Tokens& t, size_t i, size_t to) {
  const std::string& w = t[i].lower;
  if (!necessity_word(w) && w != "have" && w != "has" && w != "had" && w != "got") return false;
  return i + 2 < to && t[i + 1].is_word() && t[i + 1].lower == "to" && t[i + 2].is_word() &&
         english_word(t[i + 2].lower).verb;
}

// A pronoun with its verb joined to it ("I'm", "we're", "they've", "we'll") is the pronoun: the verb
// is a word no name is told by, as "am" and "are" written out are not.
std::string without_contracted_verb(const std::string& w) {
  for (std::string_view end : {"'m", "'re", "'ve", "'ll", "\u2019m", "\u2019re", "\u2019ve", "\u2019ll"})
    if (w.size() > end.size() && w.compare(w.size() - end.size(), end.size(), end) == 0 &&
        is_subject_pronoun(std::string_view(w).substr(0, w.size() - end.size())))
      return w.substr(0, w.size() - end.size());
  return w;
}

// Whether the word at i is a plural of things followed by "to" and a verb.
bool counted_to_a_verb(const Tokens& t, size_t i, size_t to) {
  if (i + 2 >= to || !t[i].is_word() || !t[i + 1].is_word() || t[i + 1].lower != "to" || !t[i + 2].is_word()) return false;
  const std::string& w = t[i].lower;
  return word_form(w) != w && counted_as_thing(w) && english_word(t[i + 2].lower).verb;
}

// The one a "how long" clause asks the duration of where the clause says where the time is spent
// ("how long does a truck wait in line", "how long do patients wait in the queue"): a thing, a
// person, a group of them ("people") or a noun the question counts ("60 tickets ... how long does a
// ticket spend in the system") right after the auxiliary, or after the auxiliary and an
// article, and before the verb and its "in", stands where "it" or "they" would, and is no word of
// the result's name. So it does before "take" that ends the clause or is followed only by "on
// average" ("how long does a claim take on average"): the clause asks how long the one named takes
// on the whole. Another verb without its place ("how long does a part wait", "... wait before
// welding") keeps its subject: the clause may be a name written with it.
bool takes_on_the_whole(const Tokens& t, size_t v) {
  if (!t[v].is_word() || t[v].lower != "take") return false;
  if (v + 1 >= t.size() || !t[v + 1].is_word()) return true;
  return v + 2 < t.size() && t[v + 1].lower == "on" && t[v + 2].is_word() && t[v + 2].lower == "average" &&
         (v + 3 >= t.size() || !t[v + 3].is_word());
}

bool subject_of_how_long(const Tokens& t, size_t i) {
  if (!t[i].is_word() || i + 1 >= t.size() || !t[i + 1].is_word() || !english_word(t[i + 1].lower).verb) return false;
  const bool in_place = i + 2 < t.size() && t[i + 2].is_word() && t[i + 2].lower == "in";
  if (!in_place && !takes_on_the_whole(t, i + 1)) return false;
  const std::string w = without_apostrophes(t[i].lower);
  const EnglishWord e = english_word(w);
  if (!names_a_thing(w) && !e.person && !e.group && !counted_in_question(t, i)) return false;
  size_t k = i;
  if (k > 0 && t[k - 1].is_word() && (t[k - 1].lower == "a" || t[k - 1].lower == "an" || t[k - 1].lower == "the")) --k;
  return k >= 3 && t[k - 1].is_word() && is_modal_word(t[k - 1].lower) && t[k - 2].is_word() && t[k - 2].lower == "long" &&
         t[k - 3].is_word() && t[k - 3].lower == "how";
}

// `skip` marks words read elsewhere (the method a forecast is asked of): they are no part of it.
// Where `count_opening`, things opening the clause with what they are for ("tickets to cover costs")
// are read as "how many" counts them; a clause is read so only where it names no result as written
// ("sales to break even" names the revenue).
std::optional<ClauseWords> clause_words(const Tokens& t, size_t from, size_t to, const std::vector<bool>* skip = nullptr,
                                        bool count_opening = false) {
  ClauseWords out;
  WordList raw;
  bool after_how_many = false;
  const std::vector<bool> step = forecast_step_words(t);
  const std::vector<bool> which = which_things_words(t);
  for (size_t i = from; i < to; ++i) {
    if (skip && (*skip)[i]) continue;
    if (step[i]) {
      out.next_period = true;
      continue;
    }
    if (t[i].is_number() || sign_of_number(t, i, from, to)) continue;
    if (!t[i].is_word()) return std::nullopt;
    // An ordinal written with figures ("the 16th") is the nth one its name speaks of.
    if (i > from && ordinal_ending(t, i)) {
      raw.emplace_back("nth");
      continue;
    }
    const std::string& w = t[i].lower;
    if (i >= 2 && t[i - 2].lower == "how" && (t[i - 1].lower == "many" || t[i - 1].lower == "much")) after_how_many = true;
    // The words saying which things the result is of ("how many Easter hams", "the 8th pump", "what
    // share of bearings") are not its name.
    if (which[i] || subject_of_how_long(t, i) || subject_of_time(t, i)) continue;
    // The period a count is asked per ("how many kits a month to break even") says per what it is
    // counted, not which result it is: the reading holds it to the period the values are stated per.
    if (i + 1 < to && count_period_at(t, i + 1)) {
      ++i;
      continue;
    }
    if (after_how_many) {
      after_how_many = false;
      if (is_stop_word(w)) raw.emplace_back(kVerbClause);
    }
    // Things named with what they are for and no request word before them ("tickets to cover
    // costs?", "seats to break even?") are counted as "how many" counts them.
    if (count_opening && i == from && (from == 0 || !requests(t[from - 1])) && counted_to_a_verb(t, i, to)) {
      raw.emplace_back("many");
      raw.emplace_back(kVerbClause);
      ++i;  // and its "to"
      continue;
    }
    if (auxiliary_of_necessity(t, i, to)) {
      ++i;  // and its "to"
      continue;
    }
    if (necessity_word(w)) {
      raw.emplace_back("need");
      continue;
    }
    raw.push_back(without_contracted_verb(w));
  }
  out.words = naming_words(raw);
  if (out.words.empty()) return std::nullopt;
  return out;
}

// The words of the clause from..to, the same whichever capability's results it is compared with:
// read once a question while a QuestionMemo is held, and every time otherwise.
struct KeptClauseWords {
  MemoTokens tokens;
  size_t from, to;
  std::optional<ClauseWords> words;
};

// `at` is the tokens as the memo held knows them, found once by the caller for all its clauses.
std::optional<ClauseWords> question_clause_words(const Tokens& t, const std::optional<MemoTokens>& at, size_t from, size_t to) {
  if (!at) return clause_words(t, from, to);
  thread_local std::vector<KeptClauseWords> kept;
  if (!kept.empty() && kept.front().tokens.reading != at->reading) kept.clear();
  for (const KeptClauseWords& k : kept)
    if (k.tokens == *at && k.from == from && k.to == to) return k.words;
  std::optional<ClauseWords> words = clause_words(t, from, to);
  kept.push_back({*at, from, to, words});
  return words;
}

}  // namespace

const std::optional<WordList>& name_clause_words(std::string_view name) {
  static KeepOnce<std::optional<WordList>> known;
  return known.of(name, [&] {
    const Tokens n = tokenize_question(name);
    std::optional<ClauseWords> words = clause_words(n, 0, n.size());
    return words ? std::optional<WordList>(std::move(words->words)) : std::nullopt;
  });
}

namespace {

// The one result the clause names: by an everyday name word for word or, where `by_symbol`, by its
// symbol alone ("the AOQ").
const ProcedureOutput* named_result(const ProcedureRecord& procedure, const ResultNaming& naming, const ClauseWords& clause,
                                    bool by_symbol) {
  const ProcedureOutput* found = nullptr;
  // "How many" before a name that is a count of its own ("units needed to break even") asks for
  // that count: the clause is the name without its "many".
  const bool many = clause.words.size() > 1 && clause.words[0] == "many";
  for (size_t i = 0; i < procedure.outputs.size(); ++i) {
    const ResultNaming::Result& r = naming.results[i];
    if (clause.next_period && !r.forecast) continue;
    bool named = std::any_of(r.clauses.begin(), r.clauses.end(), [&](const WordList& words) {
      return words == clause.words ||
             (many && std::equal(words.begin(), words.end(), clause.words.begin() + 1, clause.words.end()));
    });
    if (!named && by_symbol && clause.words.size() == 1) named = utf8_length(r.symbol) >= 2 && clause.words[0] == r.symbol;
    if (!named) continue;
    if (found) return nullptr;
    found = &procedure.outputs[i];
  }
  return found;
}

}  // namespace

namespace {

// A word that says the count is no more than what it is for ("just to cover costs", "only to break
// even") and nothing else of it.
bool focusing_adverb(const QuestionToken& tok) {
  return tok.is_word() && (tok.lower == "just" || tok.lower == "only" || tok.lower == "simply");
}

// Whether the period at i (after its "a", "per", "each" or "every") closes the verb of a "how many"
// clause that goes on to say what the count is for ("how many do we have to sell each month to
// cover costs", "how many mowers must we move a year just to break even"): back over the verb, its
// auxiliaries and subject and the things counted to "how many", which may open the question.
bool period_after_counting_verb(const Tokens& t, size_t i) {
  const size_t to_at = i + 1 < t.size() && focusing_adverb(t[i + 1]) ? i + 2 : i + 1;
  if (to_at + 1 >= t.size() || !t[to_at].is_word() || t[to_at].lower != "to" || !t[to_at + 1].is_word()) return false;
  bool verb = false;
  for (size_t k = i - 2; k >= 1 && i - k <= 8; --k) {
    if (!t[k].is_word()) return false;
    const std::string& w = t[k].lower;
    if (w == "many" || w == "much") return verb && t[k - 1].is_word() && t[k - 1].lower == "how";
    if (english_word(w).verb && !is_stop_word(w) && !is_modal_word(w)) {
      verb = true;
      continue;
    }
    if (!is_stop_word(w) && !is_modal_word(w) && !is_subject_pronoun(w) && !necessity_word(w) && !counted_as_thing(w))
      return false;
  }
  return false;
}

}  // namespace

bool count_period_at(const Tokens& t, size_t i) {
  if (i < 3 || i >= t.size() || !t[i].is_word() || !time_unit_word(t[i].lower)) return false;
  const std::string& per = t[i - 1].lower;
  if (per != "a" && per != "an" && per != "per" && per != "each" && per != "every") return false;
  // Back over the things counted ("kits") to "how many".
  size_t k = i - 2;
  // A plural counted so only where the clause goes on past the period to say what the count is for
  // ("how many racks a month to break even"); alone it may name the result ("how many batches a year").
  if (k >= 2 && i + 1 < t.size() && t[i + 1].is_word() && t[k].is_word() && t[k - 1].is_word() && t[k - 1].lower == "many" &&
      counted_after_how_many(t[k].lower))
    --k;
  while (k > 1 && t[k].is_word() && t[k].lower != "many" && t[k].lower != "much" && counted_as_thing(t[k].lower))
    --k;
  if (t[k].is_word() && (t[k].lower == "many" || t[k].lower == "much") && t[k - 1].is_word() && t[k - 1].lower == "how")
    return true;
  return period_after_counting_verb(t, i);
}

bool requests(const QuestionToken& tok) {
  if (!tok.is_word()) return false;
  const std::string_view w = tok.lower;
  return is_request_word(w) || (w.size() > 2 && w.substr(w.size() - 2) == "'s" && is_request_word(w.substr(0, w.size() - 2)));
}

namespace {

// Whether the request word at i is the verb of a pronoun just before it ("it", "that", "we").
bool verb_of_asked_subject(const Tokens& t, size_t i) {
  if (i == 0 || !t[i - 1].is_word()) return false;
  const std::string& w = t[i - 1].lower;
  return w == "it" || w == "that" || w == "this" || is_subject_pronoun(w);
}

// Where the asked clause is: after the request word, else the words that end the question with "?"
// after its last sentence end or colon ("Set up a p chart: are any samples out of control?").
std::optional<std::pair<size_t, size_t>> asked_clause(const Tokens& t) {
  // A request word after "to" says what the asked result is for ("how many observations to
  // estimate that"), once the question has asked.
  // So is one with its subject before it ("what does it give", "what would that predict"): the verb
  // of a clause already asked, not a new request.
  size_t r = t.size();
  for (size_t i = 0; i < t.size(); ++i)
    if (requests(t[i]) && !(r < t.size() && i > 0 && (t[i - 1].lower == "to" || verb_of_asked_subject(t, i)))) r = i;
  if (r < t.size()) {
    size_t end = r + 1;
    while (end < t.size() && !is_sentence_end(t[end])) ++end;
    return std::pair{r + 1, end};
  }
  if (t.empty() || t.back().text != "?") return std::nullopt;
  size_t from = t.size() - 1;
  while (from > 0 && !is_sentence_end(t[from - 1]) && t[from - 1].text != ":") --from;
  // A name set equal to the asked unknown ("R_sys = ?", "EOQ =?") is the name asked.
  size_t to = t.size() - 1;
  if (to > from + 1 && t[to - 1].text == "=") --to;
  return std::pair{from, to};
}

// The asked clause of the question's own tokens is the same whichever capability is read: while
// they are known to the memo, it is found once a question.
std::optional<std::pair<size_t, size_t>> question_asked_clause(const Tokens& t) {
  if (!question_tokens(t)) return asked_clause(t);
  thread_local uint64_t kept_reading = 0;
  thread_local bool kept_found = false;
  thread_local std::pair<size_t, size_t> kept{0, 0};
  if (const uint64_t reading = *memo_reading(); kept_reading != reading) {
    const std::optional<std::pair<size_t, size_t>> clause = asked_clause(t);
    kept_found = clause.has_value();
    kept = clause.value_or(std::pair<size_t, size_t>{0, 0});
    kept_reading = reading;
  }
  if (!kept_found) return std::nullopt;
  return kept;
}

}  // namespace

namespace {

// Whether a symbol writes "forecast" in any case; one in plain ASCII is searched where it stands.
bool symbol_says_forecast(std::string_view symbol) {
  const bool ascii = std::all_of(symbol.begin(), symbol.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  if (!ascii) return lower_text(symbol).find("forecast") != std::string::npos;
  const std::string_view word = "forecast";
  auto same = [](char a, char b) { return (a >= 'A' && a <= 'Z' ? static_cast<char>(a - 'A' + 'a') : a) == b; };
  return std::search(symbol.begin(), symbol.end(), word.begin(), word.end(), same) != symbol.end();
}

}  // namespace

bool is_forecast(const ProcedureOutput& o) {
  if (symbol_says_forecast(o.symbol)) return true;
  const KeptWords words = kept_content_words(o.meaning);
  return std::find(words.begin(), words.end(), "forecast") != words.end();
}

bool question_form(std::string_view name) {
  const Tokens& t = model_text_tokens(name);
  return !t.empty() && t[0].is_word() && is_request_word(t[0].lower);
}

namespace {

// Where a clause that goes on to state the values it is asked with ("how many observations do we
// need for an accuracy of 5 points", "reliability at 6,000 h") may end its name: before each
// connector that has a number after it, the longest start first.
std::vector<size_t> value_cuts(const Tokens& tokens, size_t from, size_t to) {
  std::vector<size_t> cuts;
  bool number_after = false;
  for (size_t c = to; c-- > from + 1;) {
    number_after = number_after || tokens[c].is_number();
    if (number_after && tokens[c].is_word() && is_connector_word(tokens[c].lower)) cuts.push_back(c);
  }
  return cuts;
}

// Whether a word after a determiner names a place or a thing: a word the lexicon knows that names
// no quantity, period, unit, time or dimension ("phones", "loop", "desk").
bool place_word(std::string_view w) {
  const EnglishWord e = english_word(w);
  return names_a_thing(w) || (e.known && !e.names_quantity && !e.any_quantity && !e.period && !e.period_adjective &&
                              !e.unit && !e.length_of_time && !e.dimension && reader_value_word(w) == ValueWord::Unknown);
}

// Where a clause ends its name before the place it closes with: a preposition ("on", "in", "at")
// and a determiner, whose phrase runs to the clause's end and holds nothing but places or things
// ("on the phones", "in the loop"). None where the clause closes otherwise.
std::optional<size_t> place_cut(const Tokens& tokens, size_t from, size_t to) {
  for (size_t c = from + 1; c + 2 < to; ++c) {
    const std::string& p = tokens[c].lower;
    if (!tokens[c].is_word() || !is_connector_word(p) || english_word(p).verb) continue;
    const QuestionToken& d = tokens[c + 1];
    if (!d.is_word() || !is_stop_word(d.lower) || is_connector_word(d.lower)) continue;
    bool named = false, place = true;
    for (size_t i = c + 2; i < to && place; ++i) {
      if (!tokens[i].is_word()) place = false;
      else if (!is_stop_word(tokens[i].lower)) place = named = place_word(tokens[i].lower);
    }
    if (place && named) return c;
  }
  return std::nullopt;
}

// Whether a word of the tokens from..to is one another result than `named` is known or called by:
// the phrase would say which result is asked.
bool names_another_result(const ProcedureRecord& procedure, const ProcedureOutput& named, const Tokens& tokens, size_t from,
                          size_t to) {
  for (const ProcedureOutput& o : procedure.outputs) {
    if (&o == &named) continue;
    const WordList called = called_words(o);
    for (size_t i = from; i < to; ++i) {
      if (!tokens[i].is_word()) continue;
      const std::string n = word_form(tokens[i].lower);
      if (output_known_words(o).count(n) || std::find(called.begin(), called.end(), n) != called.end()) return true;
    }
  }
  return false;
}

// The one result a clause names, read whole or up to one of its value cuts.
const ProcedureOutput* clause_result(const ProcedureRecord& procedure, const ResultNaming& naming, const Tokens& tokens,
                                     const std::optional<MemoTokens>& at, size_t from, size_t to, bool by_symbol) {
  std::vector<size_t> ends{to};
  for (size_t c : value_cuts(tokens, from, to)) ends.push_back(c);
  for (size_t end : ends)
    if (const std::optional<ClauseWords> words = question_clause_words(tokens, at, from, end))
      if (const ProcedureOutput* o = named_result(procedure, naming, *words, by_symbol)) return o;
  if (const std::optional<ClauseWords> counted = clause_words(tokens, from, to, nullptr, true))
    return named_result(procedure, naming, *counted, by_symbol);
  return nullptr;
}

// The clauses of a span, each one everyday name of a result (see `called_clause`).
// Where `first_by_symbol`, the first clause may name its result by its symbol alone as well.
std::optional<CalledClause> named_clauses(const ProcedureRecord& procedure, const ResultNaming& naming, const Tokens& tokens,
                                          std::pair<size_t, size_t> span, bool first_by_symbol = false) {
  CalledClause out;
  out.span = span;
  const std::optional<MemoTokens> at = memo_tokens(tokens);
  size_t from = span.first;
  for (size_t i = span.first; i <= span.second; ++i) {
    const bool joint = i == span.second || (tokens[i].is_word() && tokens[i].lower == "and") || tokens[i].text == ",";
    if (!joint) continue;
    if (i > from) {
      // The first clause names the result by a name of its own; a symbol alone is read elsewhere.
      const ProcedureOutput* o = clause_result(procedure, naming, tokens, at, from, i, out.output != nullptr || first_by_symbol);
      if (!o) return std::nullopt;
      if (!out.output) out.output = o;
      for (std::string& w : called_words(*o)) out.words.push_back(std::move(w));
      out.words.push_back(word_form(lower_text(o->symbol)));
    }
    from = i + 1;
  }
  if (!out.output) return std::nullopt;
  return out;
}

// A word and its hyphenated pieces, in the forms names are compared by.
void add_word_pieces(WordList& out, std::string_view lower) {
  const std::string plain = without_apostrophes(lower);
  out.push_back(word_form(plain));
  for_each_piece(plain, '-', [&](std::string_view piece) { out.push_back(word_form(piece)); });
}

// Whether the word at i writes the length of a forecast method's window ("4-week", "three-period",
// "3 month"): a number, its hyphen, a count word or a period.
bool window_length(const Tokens& t, size_t i) {
  if (t[i].is_number() || (t[i].is_symbol() && t[i].text == "-")) return true;
  if (!t[i].is_word()) return false;
  bool all = true;
  for_each_piece(t[i].lower, '-', [&](std::string_view piece) {
    const std::string w = word_form(piece);
    all = all && (count_word(piece) || period_label_word(w) || time_unit_word(piece));
  });
  return all;
}

// The asked clause of a forecast, read with the method it is asked of set aside: "what does a
// 4-week moving average forecast", "what would the trend line predict" ask for the forecast as
// "what does it forecast" does. The capability's keyword (or name) and the window written before it
// are the method; what is left must name a forecast.
std::optional<CalledClause> forecast_of_method(const ProcedureRecord& procedure, const ResultNaming& naming, const Tokens& tokens,
                                               std::pair<size_t, size_t> span) {
  std::vector<bool> method(tokens.size(), false);
  bool named = false;
  for (size_t i = span.first; i < span.second; ++i)
    for (const WordList& words : keyword_word_forms(procedure)) {
      const size_t end = keyword_written_to(words, tokens, i, span.second);
      if (end == i) continue;
      named = true;
      for (size_t k = i; k < end; ++k) method[k] = true;
      for (size_t k = i; k > span.first && window_length(tokens, k - 1); --k) method[k - 1] = true;
    }
  if (!named) return std::nullopt;
  // Nothing but the method and the period asked ("what does a 3-month moving average give for next
  // month"): the clause asks for what the method gives, the capability's forecast.
  const std::vector<bool> step = forecast_step_words(tokens);
  bool method_alone = true;
  for (size_t i = span.first; i < span.second && method_alone; ++i)
    method_alone = method[i] || step[i] || tokens[i].is_number() ||
                   (tokens[i].is_word() && (is_stop_word(without_apostrophes(tokens[i].lower)) || is_request_word(tokens[i].lower)));
  const ProcedureOutput* o = nullptr;
  if (method_alone) {
    for (const ProcedureOutput& p : procedure.outputs)
      if (p.symbol == procedure.primary) o = &p;
  } else if (const std::optional<ClauseWords> words = clause_words(tokens, span.first, span.second, &method)) {
    o = named_result(procedure, naming, *words, false);
  }
  if (!o || !is_forecast(*o)) return std::nullopt;
  CalledClause out{o, span, called_words(*o)};
  out.words.push_back(word_form(lower_text(o->symbol)));
  // The method's words and the period's are read: they are the clause's own.
  for (size_t i = span.first; i < span.second; ++i)
    if (tokens[i].is_word() && (method[i] || step[i])) add_word_pieces(out.words, tokens[i].lower);
  return out;
}

// A sentence that orders a forecast made ("Forecast next period.", "Forecast three periods
// ahead."): the whole sentence is the asked clause, its verb the name of what it asks.
std::optional<std::pair<size_t, size_t>> ordered_forecast(const Tokens& t) {
  for (size_t i = 0; i < t.size(); ++i) {
    if (i > 0 && !is_sentence_end(t[i - 1])) continue;
    if (!t[i].is_word() || (t[i].lower != "forecast" && t[i].lower != "predict" && t[i].lower != "project")) continue;
    size_t end = i + 1;
    while (end < t.size() && !is_sentence_end(t[end])) ++end;
    if (end < t.size() && t[end].text == "?") continue;
    return std::pair{i, end};
  }
  return std::nullopt;
}

std::optional<CalledClause> find_called_clause(const ProcedureRecord& procedure, const Tokens& tokens) {
  std::optional<std::pair<size_t, size_t>> span = question_asked_clause(tokens);
  ResultNaming fresh;
  const ResultNaming& naming = result_naming(procedure, fresh);
  const bool forecasts =
      std::any_of(naming.results.begin(), naming.results.end(), [](const ResultNaming::Result& r) { return r.forecast; });
  if (!span && forecasts) span = ordered_forecast(tokens);
  if (!span || span->first >= span->second || span->second > tokens.size()) return std::nullopt;
  if (std::optional<CalledClause> whole = named_clauses(procedure, naming, tokens, *span)) {
    // The period a forecast is asked for is read with its name ("the forecast two periods ahead").
    const std::vector<bool> step = forecast_step_words(tokens);
    for (size_t i = whole->span.first; i < whole->span.second; ++i)
      if (step[i] && tokens[i].is_word()) add_word_pieces(whole->words, tokens[i].lower);
    return whole;
  }
  if (forecasts) {
    if (std::optional<CalledClause> method = forecast_of_method(procedure, naming, tokens, *span)) return method;
    // A verb that asks ("predict", "give") may close the clause that names the method: the clause
    // is read from the sentence's first request word ("what would a 3-month moving average predict").
    size_t first = span->first;
    while (first > 0 && !is_sentence_end(tokens[first - 1])) --first;
    while (first < span->first && !requests(tokens[first])) ++first;
    if (first + 1 < span->first)
      if (std::optional<CalledClause> method = forecast_of_method(procedure, naming, tokens, {first + 1, span->second})) return method;
  }
  // A clause asking where the asker stands on results ("where are we on utilisation and
  // efficiency") asks for those results, named after the frame by their names or their symbols.
  if (const std::optional<size_t> s = standing_on_start(tokens, span->first, span->second))
    if (std::optional<CalledClause> named = named_clauses(procedure, naming, tokens, {*s, span->second}, true)) {
      named->span = {*s, span->second};
      return named;
    }
  // The place the question said the things spend their time in is the system ("how many orders are
  // in the building at any one time"): the clause is read with it so.
  if (const std::optional<std::pair<size_t, size_t>> place = stated_place(procedure, tokens, span->first, span->second)) {
    Tokens as_system(tokens.begin(), tokens.begin() + static_cast<std::ptrdiff_t>(place->first));
    QuestionToken system = tokens[place->second - 1];
    system.lower = system.text = "system";
    as_system.push_back(std::move(system));
    as_system.insert(as_system.end(), tokens.begin() + static_cast<std::ptrdiff_t>(place->second), tokens.end());
    const size_t fewer = place->second - place->first - 1;
    if (std::optional<CalledClause> named = named_clauses(procedure, naming, as_system, {span->first, span->second - fewer})) {
      named->span = *span;
      return named;
    }
  }
  // The values it goes on to state may be joined by "and" ("for an accuracy of 5 points and 95%
  // confidence"): the name ends before them. The values still have to be placed, and the words
  // after the name are read as any other words of the question.
  // Only a clause that a request word opens is cut so: the question has said where its asking
  // starts. Each of the values' clauses states one: "and warranty cost" asks for something more.
  if (span->first == 0 || !requests(tokens[span->first - 1])) return std::nullopt;
  auto states_values = [&](size_t from) {
    bool number = false;
    for (size_t i = from; i <= span->second; ++i) {
      if (i == span->second || (tokens[i].is_word() && tokens[i].lower == "and") || tokens[i].text == ",") {
        if (!number) return false;
        number = false;
      } else {
        number = number || tokens[i].is_number();
      }
    }
    return true;
  };
  for (size_t c : value_cuts(tokens, span->first, span->second))
    if (std::optional<CalledClause> named = states_values(c) ? named_clauses(procedure, naming, tokens, {span->first, c}) : std::nullopt) {
      named->span = {span->first, c};
      return named;
    }
  // So may a name the place of what is asked closes ("how many agents do we need on the phones",
  // "how many containers do we need in the loop"): the place says where the count stands, not
  // which result it is.
  if (const std::optional<size_t> c = place_cut(tokens, span->first, span->second))
    if (std::optional<CalledClause> named = named_clauses(procedure, naming, tokens, {span->first, *c});
        named && !names_another_result(procedure, *named->output, tokens, *c, span->second)) {
      named->span = {span->first, *c};
      return named;
    }
  // So may a name the things its verb acts on close ("at what stock level should we reorder the
  // filters"): they say what is reordered, not which result is asked.
  if (const std::optional<size_t> c = closing_object_cut(tokens, span->first, span->second))
    if (std::optional<CalledClause> named = named_clauses(procedure, naming, tokens, {span->first, *c});
        named && !names_another_result(procedure, *named->output, tokens, *c, span->second)) {
      named->span = {span->first, *c};
      return named;
    }
  return std::nullopt;
}

}  // namespace

std::optional<CalledClause> called_clause(const ProcedureRecord& procedure, const Tokens& tokens) {
  return remembered_called_clause(procedure, tokens, find_called_clause);
}

bool negations_name_result(const ProcedureRecord& procedure, const Tokens& tokens, std::string_view target) {
  const std::optional<CalledClause> clause = called_clause(procedure, tokens);
  if (!clause || clause->output->symbol != target) return false;
  bool named = false;
  for (size_t i = 0; i < tokens.size(); ++i) {
    if (!tokens[i].is_word()) continue;
    bool negation = false;
    for_each_piece(tokens[i].lower, '-',
                   [&](std::string_view piece) { negation = negation || is_negation_word(without_apostrophes(piece)); });
    if (!negation) continue;
    if (i < clause->span.first || i >= clause->span.second) return false;
    named = true;
  }
  return named;
}

}  // namespace qz::ask
