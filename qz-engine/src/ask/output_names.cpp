// The everyday names of a result, matched whole against the asked words.
#include "ask/output_names.h"

#include "ask/called_clause.h"
#include "ask/lexicon.h"
#include "ask/lexicon_words.h"
#include "ask/question_memo.h"
#include "ask/model_tokens.h"
#include "ask/read_once.h"
#include "ask/result_naming.h"
#include "ask/tokens.h"
#include "ask/words.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

namespace qz::ask {

// "Over" and "under" say which side of a limit a share lies ("what fraction is over?"): in a name
// they are words of their own, not function words.
static bool names_a_side(std::string_view w) { return w == "over" || w == "under"; }

WordList naming_words(const WordList& words) {
  WordList out;
  for (const std::string& w : words) {
    const std::string bare = without_apostrophes(w);
    for_each_piece(bare, '-', [&](std::string_view p) {
      std::string piece = word_form(p);
      // A negation is a word of the name: "the chance of not running out" is no chance of running out.
      if (!piece.empty() && (!is_stop_word(piece) || is_negation_word(piece) || names_a_side(piece))) out.push_back(std::move(piece));
    });
  }
  return out;
}

std::pair<size_t, size_t> written_head_span(const Tokens& tokens, std::pair<size_t, size_t> span, const WordList& head) {
  if (head.empty()) return {span.first, span.first};
  // "How much buffer stock": "how much" and "how many" ask for an amount; the name starts after them.
  if (span.first > 0 && span.first < span.second && span.second <= tokens.size() && tokens[span.first - 1].lower == "how" &&
      (tokens[span.first].lower == "much" || tokens[span.first].lower == "many"))
    ++span.first;
  // "When does the chart signal?", "When is the alarm?": the event the time is asked of is what
  // follows the verb after "when".
  if (head.size() == 1 && head[0] == "when") {
    for (size_t i = span.first; i + 2 < span.second && i + 2 <= tokens.size(); ++i)
      if (tokens[i].is_word() && tokens[i].lower == "when" && tokens[i + 1].is_word()) return {i + 2, span.second};
    return {span.first, span.first};
  }
  // The head words in their order from the span's start: a later word written like the last one
  // ("tasks" of "assign tasks to stations ...: tasks 1 to 5 take ...") is not the head's.
  size_t last = span.second, matched = 0;
  for (size_t i = span.first; i < span.second && i < tokens.size() && matched < head.size(); ++i)
    if (tokens[i].is_word() && without_apostrophes(tokens[i].lower) == head[matched] && ++matched == head.size()) last = i;
  if (last == span.second) return {span.first, span.first};
  return {span.first, last + 1};
}

WordList written_head(const Tokens& tokens, std::pair<size_t, size_t> span, const WordList& head) {
  const auto [from, to] = written_head_span(tokens, span, head);
  if (from == to) return head;
  WordList out;
  for (size_t i = from; i < to; ++i)
    if (tokens[i].is_word() && !is_stop_word(tokens[i].lower)) out.push_back(tokens[i].lower);
  return out;
}

// "Which is best" names the result by what follows "which", as the asked head is read; a name asked
// with "how many" or "what" is matched only as a whole clause.
static bool asks_which(std::string_view name) {
  const Tokens& t = model_text_tokens(name);
  return !t.empty() && t[0].is_word() && t[0].lower == "which";
}

const std::optional<WordList>& name_phrase_words(const std::string& name) {
  static KeepOnce<std::optional<WordList>> known;
  return known.of(name, [&] {
    std::optional<WordList> words;
    if (!question_form(name) || asks_which(name)) words = naming_words(question_words(tokenize_question(name)));
    return words;
  });
}

// Whether the everyday name NAME calls its result by the naming words ASKED.
static bool name_calls(const std::string& name, const WordList& asked) {
  const std::optional<WordList>& words = name_phrase_words(name);
  return words && *words == asked;
}

static bool called_by_naming_words(const ProcedureOutput& output, const WordList& asked) {
  if (asked.empty()) return false;
  for (const std::string& name : output.called)
    if (name_calls(name, asked)) return true;
  return false;
}

bool called_by(const ProcedureOutput& output, const WordList& head) {
  return called_by_naming_words(output, naming_words(head));
}

// The naming words of asked words: the same few heads of a question are compared with the results
// of every capability it is read as, so while a QuestionMemo is held each is read once a question.
static const WordList& asked_naming_words(const WordList& head, WordList& fresh) {
  const std::optional<uint64_t> reading = memo_reading();
  if (!reading) return fresh = naming_words(head);
  thread_local uint64_t kept_reading = 0;
  thread_local std::deque<std::pair<WordList, WordList>> kept;
  if (kept_reading != *reading) {
    kept.clear();
    kept_reading = *reading;
  }
  for (const auto& [words, naming] : kept)
    if (words == head) return naming;
  return kept.emplace_back(head, naming_words(head)).second;
}

const ProcedureOutput* output_called_by(const ProcedureRecord& procedure, const WordList& head) {
  WordList fresh_asked;
  const WordList& asked = asked_naming_words(head, fresh_asked);
  if (asked.empty()) return nullptr;
  ResultNaming fresh;
  const ResultNaming& naming = result_naming(procedure, fresh);
  const ProcedureOutput* found = nullptr;
  for (size_t i = 0; i < procedure.outputs.size(); ++i) {
    const std::vector<WordList>& phrases = naming.results[i].phrases;
    if (std::find(phrases.begin(), phrases.end(), asked) != phrases.end()) {
      if (found) return nullptr;
      found = &procedure.outputs[i];
    }
  }
  return found;
}

std::pair<WordList, std::pair<size_t, size_t>> called_form(const ProcedureRecord& procedure, const Tokens& tokens,
                                                           std::pair<size_t, size_t> span, const WordList& head) {
  // "How long is the average wait in line?": the duration asked for is named after the verb.
  if (span.first > 0 && span.first + 2 < span.second && span.second <= tokens.size() &&
      tokens[span.first - 1].lower == "how" && tokens[span.first].lower == "long") {
    const std::pair<size_t, size_t> after{span.first + 1, span.second};
    auto form = called_form(procedure, tokens, after, noun_phrase(tokens, after.first, after.second).head);
    if (output_called_by(procedure, form.first)) return form;
  }
  WordList written = written_head(tokens, span, head);
  const std::pair<size_t, size_t> at = written_head_span(tokens, span, head);
  if (output_called_by(procedure, written) || at.first == at.second) return {std::move(written), at};
  // "How many hours ... in total?": the word after the closing "in" qualifies the asked head as it
  // would before it ("total hours").
  if (span.second >= at.second + 2 && span.second <= tokens.size() && tokens[span.second - 2].lower == "in" &&
      tokens[span.second - 1].is_word()) {
    WordList qualified{tokens[span.second - 1].lower};
    qualified.insert(qualified.end(), written.begin(), written.end());
    if (output_called_by(procedure, qualified)) return {std::move(qualified), at};
  }
  auto words_to = [&](size_t to) {
    WordList out;
    for (size_t i = at.first; i < to && i < tokens.size(); ++i)
      if (tokens[i].is_word()) out.push_back(tokens[i].lower);
    return out;
  };
  // The head with its qualifiers: the words of the noun phrase up to the first token after them.
  const NounPhrase phrase = noun_phrase(tokens, at.first, span.second);
  if (!phrase.qualifiers.empty()) {
    size_t to = at.second;
    for (const std::string& q : phrase.qualifiers)
      while (to < span.second && !(tokens[to].is_word() && tokens[to].lower == q)) ++to;
    if (to < span.second) {
      WordList qualified = words_to(to + 1);
      if (output_called_by(procedure, qualified)) return {std::move(qualified), {at.first, to + 1}};
    }
  }
  // The whole clause, where it is words alone.
  const bool words_alone = std::all_of(tokens.begin() + static_cast<ptrdiff_t>(at.first),
                                       tokens.begin() + static_cast<ptrdiff_t>(std::min(span.second, tokens.size())),
                                       [](const QuestionToken& t) { return t.is_word(); });
  if (words_alone) {
    WordList clause = words_to(span.second);
    if (output_called_by(procedure, clause)) return {std::move(clause), {at.first, span.second}};
    // "Which city wins?": the thing asked which of is any of those compared; the clause without it
    // calls the result ("which wins"). So is a generic noun ("at which sample is the first alarm").
    const bool after_which = span.first > 0 && tokens[span.first - 1].lower == "which";
    if (after_which && clause.size() > 1 &&
        (english_word(clause.front()).thing || is_list_word(word_form(clause.front())))) {
      clause.erase(clause.begin());
      if (output_called_by(procedure, clause)) return {std::move(clause), {at.first, span.second}};
    }
  }
  return {std::move(written), at};
}

// The naming words of one everyday name: the same for every question, read once a process.
static const WordList& everyday_name_words(const std::string& name) {
  static KeepOnce<WordList> known;
  return known.of(name, [&] { return naming_words(question_words(tokenize_question(name))); });
}

WordList called_words(const ProcedureOutput& output) {
  WordList out;
  for (const std::string& name : output.called) {
    const WordList& words = everyday_name_words(name);
    out.insert(out.end(), words.begin(), words.end());
  }
  return out;
}

}  // namespace qz::ask
