// The reader's word tables and the word operations built on them.
#include "ask/words.h"

#include "ask/called_clause.h"
#include "ask/lexicon.h"
#include "ask/notation.h"
#include "ask/question_memo.h"
#include "ask/read_once.h"
#include "ask/quality_words.h"
#include "ask/verb_words.h"

#include <unicode/uchar.h>

#include <algorithm>
#include <array>
#include <optional>
#include <unordered_map>

#include "lib/unicode.h"

namespace qz::ask {

namespace {

using WordTable = std::unordered_set<std::string_view>;

const WordTable& lead_fillers() {
  static const WordTable t = {"a", "is", "an", "be", "are", "was", "the", "its", "new", "were",
                          "this", "that", "will", "much", "many", "their", "these", "would",
                          "value", "exact", "total", "values", "needed", "required",
                          "resulting", "numerical", "approximate", "corresponding"};
  return t;
}

// A preposition, or a subject pronoun opening a clause on the head ("the probability it survives").
bool is_qualifier_opener(std::string_view w) {
  return w == "of" || w == "in" || w == "for" || w == "about" || w == "around" || w == "it" || w == "they" ||
         w == "we" || w == "you" || w == "he" || w == "she";
}

const WordTable& qualifier_fillers() {
  static const WordTable t = {"a", "an", "of", "the", "its", "for", "this", "each", "these", "their"};
  return t;
}

}  // namespace

bool is_sentence_end(const QuestionToken& t) {
  return t.is_symbol() && (t.text == "." || t.text == "?" || t.text == "!" || t.text == ";");
}

std::vector<size_t> clause_word_positions_before(const Tokens& tokens, size_t p) {
  std::vector<size_t> out;
  for (size_t k = std::min(p, tokens.size()); k-- > 0;) {
    const QuestionToken& t = tokens[k];
    if (t.is_number() || is_sentence_end(t) || (t.is_symbol() && (t.text == "," || t.text == ":"))) break;
    if (t.is_word()) out.push_back(k);
  }
  return out;
}

std::string without_apostrophes(std::string_view w) {
  std::string out(w);
  out.erase(std::remove(out.begin(), out.end(), '\''), out.end());
  return out;
}


std::string_view without_possessive(std::string_view w) {
  if (w.size() > 2 && w.substr(w.size() - 2) == "'s") return w.substr(0, w.size() - 2);
  if (w.size() > 2 && w.substr(w.size() - 2) == "s'") return w.substr(0, w.size() - 1);
  return w;
}

bool is_capitals_word(const QuestionToken& t) {
  if (!t.is_word()) return false;
  // Read a character at a time: most words end it at their first small letter.
  const std::string_view text = t.text;
  size_t chars = 0;
  bool letter = false;
  for (size_t i = 0; i < text.size(); ++chars) {
    const char32_t c = utf8_decode_at(text, i);
    if (u_isupper(static_cast<UChar32>(c))) letter = true;
    else if (!(c >= '0' && c <= '9')) return false;
  }
  return chars >= 2 && letter;
}

namespace {

// Words a user writes for the same quantity, each read as the one word the reader compares by.
// WordNet 3.0 puts "average" and "mean" in one sense (adjective, sense 1: "average, mean"), and
// "expected value" under "mean, mean value"; "avg" is the common abbreviation. The British
// "-isation" is the American "-ization" (WordNet's "utilization, utilisation" is one sense). WordNet
// puts "spec" in the sense of "specification" (noun, sense 1).
// Inventory texts name one cost the holding or the carrying cost (APICS Dictionary, 16th ed.,
// "carrying cost": "also called holding cost").
std::string same_quantity_word(std::string form) {
  const std::string_view f = form;
  if (f == "average" || f == "avg" || f == "expected") return "mean";
  if (f == "carrying") return "holding";
  // A model's value before its first period is written its initial or its starting value alike
  // ("initial level", "starting trend"): WordNet glosses both as at the beginning.
  if (f == "starting") return "initial";
  if (f == "spec") return "specification";
  const std::string_view british = "isation";
  if (form.size() > british.size() + 1 && form.compare(form.size() - british.size(), british.size(), british) == 0)
    form.replace(form.size() - british.size(), british.size(), "ization");
  return form;
}

std::string singular_form(std::string_view word);

}  // namespace

std::string word_form(std::string_view word) { return same_quantity_word(singular_form(word)); }

namespace {

std::string singular_form(std::string_view word) {
  static const std::pair<std::string_view, std::string_view> kGreek[] = {
      {"σ", "sigma"}, {"μ", "mu"},     {"µ", "mu"},    {"λ", "lambda"},
      {"α", "alpha"}, {"β", "beta"},   {"ρ", "rho"},   {"θ", "theta"},
      {"ω", "omega"}, {"δ", "delta"},  {"Δ", "delta"}, {"π", "pi"}};
  if (word.size() == 2 && static_cast<unsigned char>(word[0]) >= 0xC0) {
    for (const auto& [letter, name] : kGreek)
      if (word == letter) return std::string(name);
  }
  if (word == "times") return "times";
  const size_t n = utf8_length(word);
  if (n <= 3) return std::string(word);
  auto ends = [&](std::string_view s) { return word.size() >= s.size() && word.substr(word.size() - s.size()) == s; };
  if (n >= 5 && ends("ies")) return std::string(word.substr(0, word.size() - 3)) + "y";
  if (ends("s")) {
    if (ends("ss") || ends("us") || ends("is")) return std::string(word);
    return std::string(word.substr(0, word.size() - 1));
  }
  return std::string(word);
}

}  // namespace

WordList content_words_of(const Tokens& tokens) {
  WordList out;
  for (const QuestionToken& t : tokens) {
    if (!t.is_word()) continue;
    std::string w = without_apostrophes(t.lower);
    if (!is_stop_word(w)) {
      std::string form = word_form(w);
      if (!is_stop_word(form)) out.push_back(std::move(form));
    }
    if (w.find('-') != std::string::npos) {
      for_each_piece(w, '-', [&](std::string_view part) {
        if (!part.empty() && !is_stop_word(part)) out.push_back(word_form(part));
      });
    }
  }
  return out;
}

KeptWords kept_content_words(std::string_view text) {
  static ReadOnce<std::shared_ptr<const WordList>> known;
  return KeptWords(known.of(text, [](std::string_view t) {
    return std::make_shared<const WordList>(content_words_of(tokenize_question(t)));
  }));
}

WordList content_words(std::string_view text) { return kept_content_words(text); }

WordList question_words(const Tokens& tokens) {
  WordList out;
  for (const QuestionToken& t : tokens) {
    if (!t.is_word()) continue;
    for_each_piece(t.lower, '-', [&](std::string_view piece) {
      std::string w = without_apostrophes(piece);
      if (!w.empty()) out.push_back(std::move(w));
    });
  }
  return out;
}

WordList term_words(std::string_view text) {
  static ReadOnce<WordList> known;
  return known.of(text, [](std::string_view text) {
    std::string t = lower_text(text);
    std::replace(t.begin(), t.end(), '-', ' ');
    std::replace(t.begin(), t.end(), '_', ' ');
    return question_words(tokenize_question(t));
  });
}

NounPhrase noun_phrase(const Tokens& tokens, size_t from, size_t to) {
  NounPhrase p;
  const size_t limit = std::min(to, tokens.size());
  size_t i = from;
  for (; i < limit; ++i) {
    const QuestionToken& t = tokens[i];
    if (!t.is_word()) {
      // A count before the head, with its hyphen when it is joined to the next word ("3-period").
      const bool count_hyphen = t.text == "-" && i > from && tokens[i - 1].is_number() && !t.spaced;
      if (p.head.empty() && (t.is_number() || t.text == "'" || t.text == "%" || count_hyphen)) continue;
      break;
    }
    std::string w = without_apostrophes(t.lower);
    if (p.head.empty()) {
      if (lead_fillers().count(w)) continue;
      // The ending of an ordinal before the head ("th" of "the 16th unit") is the number's.
      if (i > from && tokens[i - 1].is_number() && !t.spaced && (w == "st" || w == "nd" || w == "rd" || w == "th")) continue;
    } else if (is_connector_word(w)) {
      break;
    }
    p.head.push_back(std::move(w));
    if (p.head.size() == 8) {
      ++i;
      break;
    }
  }
  if (i < limit && is_qualifier_opener(tokens[i].lower)) {
    for (size_t j = i + 1; j < limit && p.qualifiers.size() < 6; ++j) {
      const QuestionToken& t = tokens[j];
      if (!t.is_word()) break;
      std::string w = without_apostrophes(t.lower);
      if (qualifier_fillers().count(w)) continue;
      if (is_connector_word(w)) break;
      p.qualifiers.push_back(std::move(w));
    }
  }
  return p;
}

namespace {

// A request verb asked about in a question a wh-word opened before it ("what service level does
// that give us?"): an auxiliary and its subject, of up to three words ("do these points give"),
// stand right before it, so it is the question's verb, not a request of its own ("can you give
// ..." opens with no wh-word and stays one).
bool verb_of_asked_question(const Tokens& tokens, size_t i) {
  const std::string& w = tokens[i].lower;
  if (w == "how" || w == "what" || w == "which") return false;
  size_t modal = i;
  for (size_t k = i; k-- > 0 && i - k <= 4;) {
    if (!tokens[k].is_word() || tokens[k].lower == "and" || tokens[k].lower == "or" || is_request_word(tokens[k].lower))
      return false;
    if (is_modal_word(tokens[k].lower)) {
      modal = k;
      break;
    }
  }
  if (modal + 1 >= i || modal < 1) return false;
  for (size_t k = modal; k-- > 0;) {
    if (is_sentence_end(tokens[k])) return false;
    const std::string& o = tokens[k].lower;
    if (tokens[k].is_word() && (o == "what" || o == "which" || o == "how")) return true;
  }
  return false;
}

}  // namespace

namespace {

// What is read of a question's tokens alone (its request clause, the span it asks for), kept for
// the few token lists read last on this thread: a question is read as each of its candidate
// capabilities in turn, and each reading asks for them again. An entry is found by the tokens'
// words, kinds and spacing, all that either reading looks at.
struct TokensMemo {
  Tokens tokens;
  std::optional<std::pair<size_t, size_t>> clause;
  std::optional<std::optional<std::pair<size_t, size_t>>> span;
};

bool same_tokens(const Tokens& a, const Tokens& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const QuestionToken& x, const QuestionToken& y) {
    return x.kind == y.kind && x.spaced == y.spaced && x.joined == y.joined && x.text == y.text && x.lower == y.lower;
  });
}

TokensMemo& memo_of(const Tokens& tokens) {
  // The question's own tokens, known by their place while they are read, keep their slot apart.
  thread_local TokensMemo question;
  thread_local uint64_t question_reading = 0;
  if (question_tokens(tokens)) {
    const uint64_t reading = *memo_reading();
    if (question_reading != reading) {
      question = TokensMemo{{}, std::nullopt, std::nullopt};
      question_reading = reading;
    }
    return question;
  }
  constexpr size_t kKept = 4;
  thread_local std::array<TokensMemo, kKept> kept;
  thread_local size_t next = 0;
  for (TokensMemo& m : kept)
    if (same_tokens(m.tokens, tokens)) return m;
  TokensMemo& m = kept[next];
  next = (next + 1) % kKept;
  m = TokensMemo{tokens, std::nullopt, std::nullopt};
  return m;
}

// A request word, or "what's" after a clause that opens its sentence ("At 3% defective, what's the
// AOQ?"): a "what's" opening its sentence is read with that sentence's words alone.
bool opens_request(const Tokens& tokens, size_t i) {
  if (!tokens[i].is_word()) return false;
  if (is_request_word(tokens[i].lower)) return true;
  return requests(tokens[i]) && i > 1 && tokens[i - 1].text == "," && !is_sentence_end(tokens[i - 2]);
}

std::pair<size_t, size_t> request_clause_read(const Tokens& tokens) {
  size_t r = 0;
  bool found = false;
  for (size_t i = 0; i < tokens.size(); ++i)
    if (opens_request(tokens, i) && !verb_of_asked_question(tokens, i)) r = i, found = true;
  size_t end = tokens.size();
  for (size_t i = found ? r + 1 : 1; i < tokens.size(); ++i)
    if (is_sentence_end(tokens[i])) {
      end = i;
      break;
    }
  return {r, end};
}

}  // namespace

std::pair<size_t, size_t> request_clause(const Tokens& tokens) {
  if (const TokensMemo& m = memo_of(tokens); m.clause) return *m.clause;
  const std::pair<size_t, size_t> clause = request_clause_read(tokens);
  memo_of(tokens).clause = clause;
  return clause;
}

namespace {

// Whether the token at i is a shortened word with its period ("incl.", "excl."): three letters or
// more that WordNet does not know, a period, then a word in lower case. The period ends no sentence.
bool shortened_word(const Tokens& tokens, size_t i) {
  if (i + 2 >= tokens.size() || !tokens[i].is_word() || tokens[i + 1].text != "." || !tokens[i + 2].is_word()) return false;
  const std::string& next = tokens[i + 2].text;
  if (next.empty() || !std::islower(static_cast<unsigned char>(next[0]))) return false;
  const std::string& w = tokens[i].lower;
  return utf8_length(w) >= 3 && !english_word(w).known;
}

// Whether the word at i says that what follows is a part the result takes in: a form of "include"
// ("including", "includes") or its shortened form ("incl.").
bool includes_what_follows(const Tokens& tokens, size_t i) {
  if (!tokens[i].is_word()) return false;
  const std::string& w = tokens[i].lower;
  const std::vector<std::string> bases = verb_bases(w);
  if (w == "include" || std::find(bases.begin(), bases.end(), "include") != bases.end()) return true;
  return shortened_word(tokens, i) && std::string_view("including").starts_with(w);
}

std::optional<std::pair<size_t, size_t>> asked_span_whole(const Tokens& tokens);
std::optional<std::pair<size_t, size_t>> asked_span_read(const Tokens& tokens);

}  // namespace

// The asked phrase ends where a word says that what follows is a part the result takes in ("Total
// annual cost incl. purchase?"): the words after it name no result of their own.
size_t opening_assignments_end(const Tokens& tokens, size_t end) {
  size_t from = 0;
  while (from + 2 < end && end <= tokens.size() && tokens[from].is_word() &&
         (tokens[from + 1].text == "=" || tokens[from + 1].text == ":") && tokens[from + 2].is_number()) {
    from += 3;
    if (from < end && tokens[from].text == ",") ++from;
  }
  return from;
}

std::optional<std::pair<size_t, size_t>> asked_span(const Tokens& tokens) {
  if (const TokensMemo& m = memo_of(tokens); m.span) return *m.span;
  const std::optional<std::pair<size_t, size_t>> span = asked_span_read(tokens);
  memo_of(tokens).span = span;
  return span;
}

namespace {

std::optional<std::pair<size_t, size_t>> asked_span_read(const Tokens& tokens) {
  std::optional<std::pair<size_t, size_t>> span = asked_span_whole(tokens);
  if (!span) return span;
  for (size_t i = span->first + 1; i < span->second; ++i)
    if (includes_what_follows(tokens, i)) {
      span->second = i;
      break;
    }
  return span;
}

std::optional<std::pair<size_t, size_t>> asked_span_whole(const Tokens& tokens) {
  auto [r, end] = request_clause(tokens);
  if (r < tokens.size() && opens_request(tokens, r)) return std::pair{r + 1, end};
  // Without a request word, a question that ends in words after a dash, a colon or a comma asks for
  // what those words name ("... 0.95, 0.98 and 0.99 - system reliability?").
  if (end < tokens.size() && tokens[end].text == "?") {
    size_t from = end;
    while (from > 0 && tokens[from - 1].is_word()) --from;
    if (from < end && from > 0 && tokens[from - 1].is_symbol()) {
      const std::string& sep = tokens[from - 1].text;
      if (sep == "-" || sep == ":" || sep == ",") return std::pair{from, end};
    }
  }
  // Nor after a sentence that states the values: a question whose last sentence is words alone
  // ending in "?" asks for what they name ("M/M/1 queue, arrival rate 2, service rate 3. Mean time
  // in system?"), not for what its first sentence names.
  // A value may open it ("95% confidence interval for the MTBF?"): what it asks for is named by the
  // words after the value.
  if (!tokens.empty() && tokens.back().text == "?") {
    const size_t last = tokens.size() - 1;
    size_t from = last;
    while (from > 0 && (!is_sentence_end(tokens[from - 1]) || (from >= 2 && shortened_word(tokens, from - 2)))) --from;
    const size_t sentence = from;
    if (from < last && tokens[from].is_number()) {
      ++from;
      while (from < last && tokens[from].is_symbol() && tokens[from].text == "%" && !tokens[from].spaced) ++from;
    }
    const bool words = from < last && std::all_of(tokens.begin() + static_cast<ptrdiff_t>(from),
                                                  tokens.begin() + static_cast<ptrdiff_t>(last),
                                                  [](const QuestionToken& t) { return t.is_word() || t.text == "."; });
    if (sentence > 0 && words) return std::pair{from, last};
    // Words asking for a result for a share stated after them ("Safety stock for a 95% service
    // level?") ask for what the words before the "for" name.
    if (sentence > 0 && from == sentence) {
      size_t k = from;
      while (k < last && tokens[k].is_word() && tokens[k].lower != "for") ++k;
      size_t at = k + 1;
      if (at < last && tokens[at].is_word() && (tokens[at].lower == "a" || tokens[at].lower == "an")) ++at;
      if (k > from && k < last && tokens[k].lower == "for" && at + 1 < last && tokens[at].is_number() &&
          tokens[at + 1].text == "%")
        return std::pair{from, k};
    }
    // Words that open it and a value that closes it, with no more than a word or two of its own
    // after it ("Chance of surviving 500 hours?", "Reliability at 1,500 h?", "Safety stock for 99%
    // service?"), ask for what the words name, at the value. A second thing asked after it ("and
    // warranty cost") is not the value's.
    size_t value = sentence;
    while (value < last && tokens[value].is_word()) ++value;
    // A unit joined to the value by a hyphen ("a 2,000-hour mission") is the value's own.
    auto own_word = [&](size_t i) {
      return (tokens[i].is_word() && tokens[i].lower != "and" && tokens[i].lower != "or") || tokens[i].text == "%" ||
             (i == value + 1 && tokens[i].text == "-" && !tokens[i].spaced && i + 1 < last && !tokens[i + 1].spaced);
    };
    // A count after "for" ("Total time for 10 units?") is what the result is asked for, read with it.
    bool closes = sentence > 0 && value > sentence && value < last && tokens[value].is_number() && value + 4 >= last &&
                  !is_request_word(tokens[sentence].lower) && tokens[value - 1].lower != "for";
    for (size_t i = value + 1; closes && i < last; ++i) closes = own_word(i);
    if (closes) return std::pair{sentence, value};
  }
  // A statement that opens with a parameter's assignment ("n=4 moving average forecast on ...",
  // "alpha = 0.3, exponential smoothing of ...") asks for what the words after the value name.
  const size_t from = opening_assignments_end(tokens, end);
  if (from >= end || tokens.empty() || !tokens[from].is_word() || is_opening_word(tokens[from].lower)) return std::nullopt;
  return std::pair{from, end};
}

}  // namespace

WordList asked_phrase(const Tokens& tokens) {
  std::optional<std::pair<size_t, size_t>> span = asked_span(tokens);
  if (!span) return {};
  return noun_phrase(tokens, span->first, span->second).head;
}

std::string written_word(std::string_view text, std::string_view form) {
  // Asked of the model's names, the same few for every question: each is read once a process.
  static ReadOnce<std::string> known;
  std::string key(text);
  key.append(1, '\0').append(form);
  return known.of(key, [&](std::string_view) {
    for (const std::string& w : question_words(tokenize_question(text)))
      if (word_form(w) == form) return w;
    return std::string(form);
  });
}

WordSet content_word_set(std::string_view text) {
  WordSet set;
  for (std::string& w : content_words(text))
    if (utf8_length(w) >= 3 && w.find('-') == std::string::npos && !is_list_word(w)) set.insert(std::move(w));
  return set;
}

void add_content_word(WordSet& set, std::string_view word) {
  std::string n = word_form(word);
  if (is_stop_word(n) || is_list_word(n)) return;
  set.insert(std::move(n));
}

std::string input_texts(const ProcedureInput& input) {
  std::string key = input.meaning + '\0' + input.symbol + '\0';
  for (const std::string& n : input.notation) key += n + '\0';
  key += '\0';
  for (const std::string& v : input.verbs) key += v + '\0';
  return key;
}

namespace {

WordSet make_input_vocabulary(const ProcedureInput& input) {
  WordList words = content_words(input.meaning);
  WordSet set(words.begin(), words.end());
  for_each_piece(lower_text(input.symbol), '_', [&](std::string_view piece) {
    if (!piece.empty()) set.insert(word_form(piece));
  });
  // The cost of placing an order is written the order cost or the ordering cost alike; the word is
  // an input's name here only, where the ordering cost of a result ("annual ordering cost") does not
  // stand beside it.
  if (set.count("order") && set.count("cost")) set.insert("ordering");
  add_notation_words(set, input);
  add_verb_words(set, input);
  add_quality_adjectives(set);
  return set;
}

}  // namespace

// Every placing step asks for the words of every input, for every question: each input's are made
// once a process.
const WordSet& input_vocabulary(const ProcedureInput& input) {
  static KeepOnce<WordSet> known;
  return known.of(input_texts(input), [&] { return make_input_vocabulary(input); });
}

WordList split_normalised(std::string_view text, char sep) {
  WordList out;
  for_each_piece(text, sep, [&](std::string_view piece) { out.push_back(word_form(piece)); });
  return out;
}

void add_split_normalised(WordSet& set, std::string_view text, char sep) {
  for_each_piece(text, sep, [&](std::string_view piece) { set.insert(word_form(piece)); });
}

size_t count_common_words(const WordSet& a, const WordSet& b) {
  if (b.empty()) return 0;
  size_t n = 0;
  for (const std::string& w : a) n += b.count(w);
  return n;
}

void sort_strings(WordList& list) { std::stable_sort(list.begin(), list.end()); }

void dedup_strings(WordList& list) { list.erase(std::unique(list.begin(), list.end()), list.end()); }

}  // namespace qz::ask
