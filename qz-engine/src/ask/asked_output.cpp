// The asked output: the head word of the asked phrase against the outputs' meanings and symbols,
// then the count of asked words each output holds; without a head word, the words of the asking
// sentence.
#include "ask/asked_output.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "ask/called_clause.h"
#include "ask/lexicon.h"
#include "ask/output_names.h"
#include "ask/question_memo.h"
#include "ask/read_once.h"
#include "lib/unicode.h"

namespace qz::ask {

namespace {

struct OutputWords {
  WordSet words;
  const ProcedureOutput* output;
};

template <class F>
void symbol_pieces(std::string_view symbol, F&& f) {
  std::string lower = lower_text(symbol);
  size_t from = 0;
  for (;;) {
    size_t at = lower.find('_', from);
    std::string_view piece = std::string_view(lower).substr(from, at == std::string::npos ? std::string::npos : at - from);
    if (!piece.empty()) f(piece);
    if (at == std::string::npos) break;
    from = at + 1;
  }
}


}  // namespace

std::string last_head_form(std::string_view text) {
  static ReadOnce<std::string> known;
  return known.of(text, [](std::string_view text) {
    Tokens t = tokenize_question(text);
    NounPhrase p = noun_phrase(t, 0, t.size());
    return p.head.empty() ? std::string() : word_form(p.head.back());
  });
}

// Asked for every output of every capability read, for every question: each output's words are
// made once a process.
const WordSet& output_known_words(const ProcedureOutput& o) {
  static KeepOnce<WordSet> known;
  return known.of(o.meaning + '\0' + o.symbol, [&] {
    WordSet words;
    for (std::string& w : content_words(o.meaning)) words.insert(std::move(w));
    symbol_pieces(o.symbol, [&](std::string_view piece) { words.insert(word_form(piece)); });
    words.insert(word_form(lower_text(o.symbol)));
    return words;
  });
}

const std::vector<WordList>& keyword_word_forms(const ProcedureRecord& procedure) {
  // Read once a process for each set of keywords and name: the key is their texts, each after its
  // length, so that no two sets write the same key.
  std::string texts;
  for (const std::string& k : procedure.keywords) texts.append(std::to_string(k.size())).append(":").append(k);
  texts.append(std::to_string(procedure.name.size())).append(":").append(procedure.name);
  static KeepOnce<std::vector<WordList>> known;
  return known.of(texts, [&] {
    std::vector<WordList> out;
    std::vector<std::string> names = procedure.keywords;
    names.push_back(procedure.name);
    for (const std::string& k : names) {
      WordList words;
      for (const std::string& w : term_words(k)) words.push_back(word_form(w));
      out.push_back(std::move(words));
    }
    return out;
  });
}

// The pieces of the word at `at`, each in word form. Every capability's keywords are compared with
// the question's own tokens: while the memo knows them, each word is read once a question.
static const WordList& piece_forms(const Tokens& tokens, size_t at, WordList& fresh) {
  auto read = [&](WordList& out) {
    const std::string bare = without_apostrophes(tokens[at].lower);
    for_each_piece(bare, '-', [&](std::string_view piece) { out.push_back(word_form(piece)); });
  };
  if (!question_tokens(tokens)) {
    read(fresh);
    return fresh;
  }
  thread_local uint64_t kept_reading = 0;
  thread_local std::vector<std::optional<WordList>> kept;
  if (const uint64_t reading = *memo_reading(); kept_reading != reading || kept.size() != tokens.size()) {
    kept.assign(tokens.size(), std::nullopt);
    kept_reading = reading;
  }
  if (!kept[at]) read(kept[at].emplace());
  return *kept[at];
}

size_t keyword_written_to(const WordList& words, const Tokens& tokens, size_t from, size_t limit) {
  size_t matched = 0, at = from;
  while (at < limit && matched < words.size() && tokens[at].is_word()) {
    // Each piece of the word, in word form, is the keyword's next word; the first that is not ends
    // the comparison.
    WordList fresh;
    const WordList& pieces = piece_forms(tokens, at, fresh);
    bool same = true;
    for (size_t p = 0; p < pieces.size() && same; ++p) same = matched + p < words.size() && pieces[p] == words[matched + p];
    if (!same) break;
    matched += pieces.size();
    ++at;
  }
  return !words.empty() && matched == words.size() ? at : from;
}

// Whether the question writes one of the capability's keywords, or its name, word for word.
static bool writes_own_keyword(const ProcedureRecord& procedure, const Tokens& tokens) {
  WordList question;
  for (const std::string& w : question_words(tokens)) question.push_back(word_form(w));
  for (const WordList& words : keyword_word_forms(procedure))
    if (!words.empty() && std::search(question.begin(), question.end(), words.begin(), words.end()) != question.end())
      return true;
  return false;
}

// The question's asked span `span` (read once by the caller) moved past the capability's keyword.
static std::optional<std::pair<size_t, size_t>> keyword_shifted_span(const ProcedureRecord& procedure, const Tokens& tokens,
                                                                     std::optional<std::pair<size_t, size_t>> span) {
  if (!span) return span;
  size_t from = span->first;
  while (from < span->second && tokens[from].is_word() && is_stop_word(without_apostrophes(tokens[from].lower))) ++from;
  size_t after = span->first;
  for (const WordList& words : keyword_word_forms(procedure)) {
    const size_t at = keyword_written_to(words, tokens, from, span->second);
    // Only where the asked words go on in the same noun phrase ("... chart limits"); after a
    // connector ("EOQ with demand 1200") the keyword is all that is asked.
    if (at != from && at < span->second && tokens[at].is_word() &&
        !is_connector_word(without_apostrophes(tokens[at].lower)) && !is_stop_word(without_apostrophes(tokens[at].lower)))
      after = std::max(after, at);
  }
  span->first = after;
  return span;
}

bool plural_head(const Tokens& tokens) {
  const WordList head = asked_phrase(tokens);
  if (head.empty()) return false;
  const std::string& last = head.back();
  return last.size() > 3 && last.back() == 's' && word_form(last) != last;
}

std::optional<std::pair<size_t, size_t>> how_long_clause(const Tokens& tokens) {
  auto [r, end] = request_clause(tokens);
  if (r + 1 >= end || end > tokens.size() || !tokens[r].is_word() || tokens[r].lower != "how") return std::nullopt;
  if (!tokens[r + 1].is_word() || tokens[r + 1].lower != "long") return std::nullopt;
  return std::pair{r + 2, end};
}

bool asks_where(const Tokens& tokens) {
  for (size_t i = 0; i < tokens.size(); ++i) {
    if (!tokens[i].is_word() || tokens[i].lower != "where" || (i > 0 && !is_sentence_end(tokens[i - 1]))) continue;
    size_t end = i + 1;
    while (end < tokens.size() && !is_sentence_end(tokens[end])) ++end;
    if (end < tokens.size() && tokens[end].text == "?") return true;
  }
  return false;
}

const ProcedureOutput* location_output(const ProcedureRecord& procedure) {
  const ProcedureOutput* first = nullptr;
  for (const ProcedureOutput& o : procedure.outputs) {
    // The site chosen is the place asked for as well ("where do we build?": best_site).
    bool site = false;
    symbol_pieces(o.symbol, [&](std::string_view piece) { site = site || piece == "site"; });
    if (!output_known_words(o).count("location") && !site) continue;
    if (o.symbol == procedure.primary) return &o;
    if (!first) first = &o;
  }
  return first;
}

const ProcedureOutput* duration_output(const ProcedureRecord& procedure, const Tokens& tokens) {
  const std::optional<std::pair<size_t, size_t>> clause = how_long_clause(tokens);
  if (!clause) return nullptr;
  WordList words;
  for (size_t i = clause->first; i < clause->second; ++i) {
    if (!tokens[i].is_word()) continue;
    const std::string form = word_form(without_apostrophes(tokens[i].lower));
    if (!is_stop_word(form) && !is_list_word(form)) words.push_back(form);
  }
  const ProcedureOutput* best = nullptr;
  size_t most = 0;
  bool tie = false;
  for (const ProcedureOutput& o : procedure.outputs) {
    const std::string head = last_head_form(o.meaning);
    // A result is a duration when its head is a period of time ("time", "life"), or a measure the
    // clause itself writes ("wait" of "how long do they wait").
    if (head.empty()) continue;
    const EnglishWord e = english_word(head);
    if (!e.period && !(e.names_quantity && std::find(words.begin(), words.end(), head) != words.end())) continue;
    const WordSet& own = output_known_words(o);
    size_t count = 0;
    for (const std::string& w : words) count += own.count(w);
    if (!best || count > most) {
      best = &o;
      most = count;
      tie = false;
    } else if (count == most) {
      tie = true;
    }
  }
  return tie ? nullptr : best;
}

WordList asked_word_forms(const WordList& asked) {
  WordList out;
  auto keep = [&](std::string form) {
    if (!is_stop_word(form) && !is_list_word(form)) out.push_back(std::move(form));
  };
  for (const std::string& w : asked) {
    keep(word_form(w));
    if (w.find('-') == std::string::npos) continue;
    size_t from = 0;
    for (;;) {
      size_t at = w.find('-', from);
      std::string piece = w.substr(from, at == std::string::npos ? std::string::npos : at - from);
      if (!piece.empty()) keep(word_form(piece));
      if (at == std::string::npos) break;
      from = at + 1;
    }
  }
  return out;
}

static bool writes_how_many(const Tokens& tokens) {
  for (size_t i = 0; i + 1 < tokens.size(); ++i)
    if (tokens[i].is_word() && tokens[i].lower == "how" && tokens[i + 1].is_word() && tokens[i + 1].lower == "many")
      return true;
  return false;
}

WordList without_counted_things(const ProcedureRecord& procedure, const Tokens& tokens, WordList head) {
  if (!writes_how_many(tokens)) return head;
  // The period the count is asked per ("how many lamps a month") is no word of the result either.
  auto count_period = [&](const std::string& w) {
    for (size_t i = 0; i < tokens.size(); ++i)
      if (tokens[i].lower == w && count_period_at(tokens, i)) return true;
    return false;
  };
  auto per = [](const std::string& w) { return w == "a" || w == "an" || w == "per" || w == "each" || w == "every"; };
  if (!head.empty() && count_period(head.back())) {
    head.pop_back();
    if (!head.empty() && per(head.back())) head.pop_back();
  }
  while (!head.empty() && head.back().find('-') == std::string::npos && counted_by_how_many(head.back()) &&
         !english_word(head.back()).person &&
         std::none_of(procedure.outputs.begin(), procedure.outputs.end(),
                      [&](const ProcedureOutput& o) { return output_known_words(o).count(word_form(head.back())) != 0; }))
    head.pop_back();
  return head;
}

const ProcedureOutput* counted_output(const ProcedureRecord& procedure) {
  for (const ProcedureOutput& o : procedure.outputs) {
    if (o.symbol != procedure.primary) continue;
    const KeptWords words = kept_content_words(o.meaning);
    if (std::find(words.begin(), words.end(), "number") != words.end() ||
        std::find(words.begin(), words.end(), "quantity") != words.end())
      return &o;
  }
  return nullptr;
}

bool output_named_by(const ProcedureOutput& output, const std::string& word) {
  if (last_head_form(output.meaning) == word) return true;
  bool named = false;
  symbol_pieces(output.symbol, [&](std::string_view piece) { named = named || word_form(piece) == word; });
  return named;
}

namespace {

// The result a word heads: its meaning's head word, its symbol's last piece or its whole symbol.
bool output_headed_by(const ProcedureOutput& output, const std::string& word) {
  if (last_head_form(output.meaning) == word || word_form(lower_text(output.symbol)) == word) return true;
  std::string last;
  symbol_pieces(output.symbol, [&](std::string_view piece) { last = word_form(piece); });
  return last == word;
}

// The asked phrase ends in a word that names nothing by itself ("figure", "value", "result") and
// no result of the capability is called by.
bool writes_generic_head(const WordList& written, const std::vector<OutputWords>& outputs) {
  if (written.empty()) return false;
  const std::string last = word_form(written.back());
  if (!is_list_word(last)) return false;
  return std::none_of(outputs.begin(), outputs.end(), [&](const OutputWords& ow) { return ow.words.count(last) != 0; });
}

// "Which site is worst?": after "which", the thing asked for and a predicate that says which of
// them is meant. Where no result is called by the whole clause, the thing's own words name no
// result: the site that is worst is not the best site.
bool which_with_predicate(const Tokens& tokens, std::pair<size_t, size_t> span, const WordList& head) {
  const size_t r = request_clause(tokens).first;
  if (r >= tokens.size() || r + 1 != span.first || tokens[r].lower != "which") return false;
  const size_t end = written_head_span(tokens, span, head).second;
  if (end >= span.second || !tokens[end].is_word()) return false;
  const std::string& verb = tokens[end].lower;
  if (verb != "is" && verb != "are" && verb != "was" && verb != "were") return false;
  for (size_t i = end + 1; i < span.second; ++i)
    if (tokens[i].is_word() && !is_stop_word(without_apostrophes(tokens[i].lower))) return true;
  return false;
}

}  // namespace

// The asked output, read from the asked words of a span.
std::optional<std::string> asked_output_in(const ProcedureRecord& procedure, const Tokens& tokens,
                                           const std::optional<std::pair<size_t, size_t>>& span) {
  // 1. Output words.
  std::vector<OutputWords> outputs;
  for (const ProcedureOutput& o : procedure.outputs) outputs.push_back(OutputWords{output_known_words(o), &o});

  // "How long" asks for a duration.
  if (how_long_clause(tokens)) {
    const ProcedureOutput* o = duration_output(procedure, tokens);
    return o ? std::optional<std::string>(o->symbol) : std::nullopt;
  }

  // "Where ...?" asks for a place: the result that is the location.
  if (asks_where(tokens)) {
    const ProcedureOutput* o = location_output(procedure);
    return o ? std::optional<std::string>(o->symbol) : std::nullopt;
  }

  // 2. Asked words; 3. the head word. Things counted ("how many cakes") are not the result.
  const WordList written = span ? noun_phrase(tokens, span->first, span->second).head : WordList();
  const WordList asked = asked_word_forms(without_counted_things(procedure, tokens, written));
  // A result asked for by one of its everyday names, word for word ("maximum lateness").
  if (span)
    if (const ProcedureOutput* o = output_called_by(procedure, called_form(procedure, tokens, *span, written).first))
      return o->symbol;
  if (span && !asked.empty() && which_with_predicate(tokens, *span, written)) return std::nullopt;
  if (asked.empty() && !asked_word_forms(written).empty()) {
    const ProcedureOutput* o = counted_output(procedure);
    return o ? std::optional<std::string>(o->symbol) : std::nullopt;
  }
  std::optional<std::string> head;
  if (asked.size() == 1) {
    head = asked[0];
  } else {
    for (size_t i = asked.size(); i-- > 0;)
      if (utf8_length(asked[i]) > 1) {
        head = asked[i];
        break;
      }
  }

  if (head) {
    // A generic noun written as the head ("the system figure", "the EOQ value") leaves the words
    // before it to name the result, and they name it only as a result's own head does: its
    // meaning's head word or its symbol's last piece, not a word inside its symbol ("system" of
    // system_failure_rate, "order" of orders_per_year).
    if (writes_generic_head(written, outputs) &&
        std::none_of(outputs.begin(), outputs.end(), [&](const OutputWords& ow) { return output_headed_by(*ow.output, *head); }))
      return std::nullopt;
    // 4. Outputs naming the head word, else every output; those holding it, by asked words held.
    std::vector<const OutputWords*> candidates;
    for (const OutputWords& ow : outputs)
      if (output_named_by(*ow.output, *head)) candidates.push_back(&ow);
    if (candidates.empty())
      for (const OutputWords& ow : outputs) candidates.push_back(&ow);
    // Counted with the words that name no quantity by themselves ("number" of "mean number in
    // system"), and the words the phrase is qualified by ("in the system"): they tell apart the
    // results the head word names alike.
    WordList counted_words = asked;
    if (span) {
      const NounPhrase phrase = noun_phrase(tokens, span->first, span->second);
      for (const WordList* part : {&phrase.head, &phrase.qualifiers})
        for (const std::string& w : *part)
          if (const std::string form = word_form(w); is_list_word(form) || part == &phrase.qualifiers)
            if (!is_stop_word(form) && std::find(counted_words.begin(), counted_words.end(), form) == counted_words.end())
              counted_words.push_back(form);
    }
    // "How many" asks for a number of things: a result named a number ("number in system") rather
    // than a time of the same things.
    if (writes_how_many(tokens) && std::find(counted_words.begin(), counted_words.end(), "number") == counted_words.end())
      counted_words.push_back("number");
    std::vector<std::pair<size_t, const OutputWords*>> counted;
    for (const OutputWords* ow : candidates) {
      if (!ow->words.count(*head)) continue;
      size_t count = 0;
      for (const std::string& a : counted_words) count += ow->words.count(a);
      counted.emplace_back(count, ow);
    }
    if (counted.empty()) {
      // The capability's name ends in the head word; a name joining two with "and" ("X-bar and R
      // chart control limits") ends in its last one's.
      const size_t joined = procedure.name.rfind(" and ");
      const bool named = last_head_form(procedure.name) == *head ||
                         (joined != std::string::npos && last_head_form(std::string_view(procedure.name).substr(joined + 5)) == *head);
      if (procedure.outputs.empty() || !named) return std::nullopt;
      for (const ProcedureOutput& o : procedure.outputs)
        if (o.symbol == procedure.primary) return o.symbol;
      if (procedure.outputs.size() == 1) return procedure.outputs[0].symbol;
      return std::nullopt;
    }
    size_t m = 0;
    for (const auto& [count, ow] : counted) m = std::max(m, count);
    std::vector<const ProcedureOutput*> tied;
    for (const auto& [count, ow] : counted)
      if (count == m) tied.push_back(ow->output);
    if (tied.size() == 1) return tied[0]->symbol;
    // Of results the words name alike, the one whose symbol is the asked word itself ("RTY" of
    // rty, beside a normalised yield written with RTY in its meaning).
    const ProcedureOutput* by_symbol = nullptr;
    for (const ProcedureOutput* o : tied)
      if (word_form(lower_text(o->symbol)) == *head) {
        if (by_symbol) return std::nullopt;
        by_symbol = o;
      }
    if (by_symbol) return by_symbol->symbol;
    // A plural naming several results alike ("limits" of the upper and the lower control limit)
    // asks for all of them, when the question names the capability by a keyword of its own ("u
    // chart limits"): the answer leads with the primary result when it is one of them, else with the
    // first declared. Without the keyword the plural does not tell this capability's results from
    // those of another named alike ("np chart limits" are not the p chart's).
    if (!plural_head(tokens) || !writes_own_keyword(procedure, tokens)) return std::nullopt;
    for (const ProcedureOutput* o : tied)
      if (o->symbol == procedure.primary) return o->symbol;
    return tied[0]->symbol;
  }

  // 5. Without a head word: the words of the asking sentence.
  auto [start, end] = request_clause(tokens);
  WordSet sentence;
  for (size_t i = start; i < end; ++i) {
    if (!tokens[i].is_word()) continue;
    std::string form = word_form(without_apostrophes(tokens[i].lower));
    if (!is_stop_word(form) && !is_list_word(form)) sentence.insert(std::move(form));
  }
  if (outputs.empty()) return std::nullopt;
  std::vector<std::pair<size_t, const ProcedureOutput*>> counts;
  for (const ProcedureOutput& o : procedure.outputs) {
    WordList plain = content_words(o.meaning);
    plain.push_back(word_form(lower_text(o.symbol)));
    WordSet distinct(plain.begin(), plain.end());
    counts.emplace_back(count_common_words(distinct, sentence), &o);
  }
  if (counts.size() == 1) return counts[0].first > 0 ? std::optional<std::string>(counts[0].second->symbol) : std::nullopt;
  std::stable_sort(counts.begin(), counts.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  if (counts[0].first == 0 || counts[0].first == counts[1].first) return std::nullopt;
  return counts[0].second->symbol;
}



std::optional<std::pair<size_t, size_t>> asked_span_of(const ProcedureRecord& procedure, const Tokens& tokens) {
  return asked_span_of(procedure, tokens, asked_span(tokens));
}

std::optional<std::pair<size_t, size_t>> asked_span_of(const ProcedureRecord& procedure, const Tokens& tokens,
                                                       const std::optional<std::pair<size_t, size_t>>& plain) {
  const std::optional<std::pair<size_t, size_t>> shifted = keyword_shifted_span(procedure, tokens, plain);
  if (!plain || plain == shifted || asked_output_in(procedure, tokens, plain)) return plain;
  return asked_output_in(procedure, tokens, shifted) ? shifted : plain;
}

std::optional<std::string> asked_output(const ProcedureRecord& procedure, const Tokens& tokens) {
  if (const std::optional<CalledClause> c = called_clause(procedure, tokens)) return c->output->symbol;
  return asked_output_in(procedure, tokens, asked_span_of(procedure, tokens));
}

}  // namespace qz::ask
