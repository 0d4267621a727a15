// The everyday names of a result, matched whole against the asked words.
#include "ask/output_names.h"

#include "ask/called_clause.h"
#include "ask/lexicon.h"
#include "ask/tokens.h"

namespace qz::ask {

WordList naming_words(const WordList& words) {
  WordList out;
  for (const std::string& w : words)
    for (const std::string& piece : split_normalised(without_apostrophes(w), '-'))
      if (!piece.empty() && !is_stop_word(piece)) out.push_back(piece);
  return out;
}

std::pair<size_t, size_t> written_head_span(const Tokens& tokens, std::pair<size_t, size_t> span, const WordList& head) {
  if (head.empty()) return {span.first, span.first};
  // "When does the chart signal?", "When is the alarm?": the event the time is asked of is what
  // follows the verb after "when".
  if (head.size() == 1 && head[0] == "when") {
    for (size_t i = span.first; i + 2 < span.second && i + 2 <= tokens.size(); ++i)
      if (tokens[i].is_word() && tokens[i].lower == "when" && tokens[i + 1].is_word()) return {i + 2, span.second};
    return {span.first, span.first};
  }
  size_t last = span.second;
  for (size_t i = span.first; i < span.second && i < tokens.size(); ++i)
    if (tokens[i].is_word() && tokens[i].lower == head.back()) last = i;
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

bool called_by(const ProcedureOutput& output, const WordList& head) {
  const WordList asked = naming_words(head);
  if (asked.empty()) return false;
  for (const std::string& name : output.called)
    if (!question_form(name) && naming_words(question_words(tokenize_question(name))) == asked) return true;
  return false;
}

const ProcedureOutput* output_called_by(const ProcedureRecord& procedure, const WordList& head) {
  const ProcedureOutput* found = nullptr;
  for (const ProcedureOutput& o : procedure.outputs)
    if (called_by(o, head)) {
      if (found) return nullptr;
      found = &o;
    }
  return found;
}

WordList called_words(const ProcedureOutput& output) {
  WordList out;
  for (const std::string& name : output.called)
    for (std::string& w : naming_words(question_words(tokenize_question(name)))) out.push_back(std::move(w));
  return out;
}

}  // namespace qz::ask
