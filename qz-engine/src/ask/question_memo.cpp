// The memo of one question's reading, one a thread.
#include "ask/question_memo.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

namespace qz::ask {

namespace {

struct MemoClause {
  const ProcedureRecord* procedure;
  size_t tokens;  // which of the memo's token lists
  std::optional<CalledClause> clause;
};

struct QuestionMemoState {
  int held = 0;
  uint64_t reading = 0;  // counts the questions read on this thread
  std::vector<Tokens> token_lists;  // the few token lists of the question asked of
  std::vector<MemoClause> clauses;
  // The question's tokens while a QuestionTokens lives: where the list is, and which kept list it is.
  const Tokens* question = nullptr;
  const QuestionToken* question_data = nullptr;
  size_t question_size = 0;
  size_t question_list = 0;
  uint64_t question_reading = 0;
};

thread_local QuestionMemoState memo_state;

bool same_number(double a, double b) { return std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b); }

// Every field alike: a list equal to one remembered is read the same.
bool same_token(const QuestionToken& a, const QuestionToken& b) {
  return a.kind == b.kind && a.begin == b.begin && a.end == b.end && a.spaced == b.spaced && a.joined == b.joined &&
         a.run_begin == b.run_begin && a.run_end == b.run_end && same_number(a.value, b.value) &&
         same_number(a.run_value, b.run_value) && a.lower == b.lower && a.text == b.text && a.run_text == b.run_text;
}

bool known_by_place(const QuestionMemoState& m, const Tokens& tokens) {
  return m.question == &tokens && m.question_data == tokens.data() && m.question_size == tokens.size() &&
         m.question_reading == m.reading;
}

size_t token_list_index(QuestionMemoState& m, const Tokens& tokens) {
  if (known_by_place(m, tokens)) return m.question_list;
  for (size_t i = 0; i < m.token_lists.size(); ++i)
    if (std::equal(tokens.begin(), tokens.end(), m.token_lists[i].begin(), m.token_lists[i].end(), same_token)) return i;
  m.token_lists.push_back(tokens);
  return m.token_lists.size() - 1;
}

}  // namespace

QuestionMemo::QuestionMemo() {
  if (memo_state.held++ == 0) ++memo_state.reading;
}

QuestionMemo::~QuestionMemo() {
  if (--memo_state.held > 0) return;
  memo_state.token_lists.clear();
  memo_state.clauses.clear();
}

QuestionTokens::QuestionTokens(const Tokens& tokens) {
  QuestionMemoState& m = memo_state;
  // No memo, or the tokens of the question this one is read inside stay the known ones.
  if (m.held == 0 || (m.question && m.question_reading == m.reading)) return;
  m.question_list = token_list_index(m, tokens);
  m.question = &tokens;
  m.question_data = tokens.data();
  m.question_size = tokens.size();
  m.question_reading = m.reading;
  made_known_ = true;
}

QuestionTokens::~QuestionTokens() {
  if (!made_known_) return;
  QuestionMemoState& m = memo_state;
  m.question = nullptr;
  m.question_data = nullptr;
  m.question_size = 0;
}

bool question_tokens(const Tokens& tokens) { return memo_state.held > 0 && known_by_place(memo_state, tokens); }

std::optional<uint64_t> memo_reading() {
  if (memo_state.held == 0) return std::nullopt;
  return memo_state.reading;
}

std::optional<MemoTokens> memo_tokens(const Tokens& tokens) {
  QuestionMemoState& m = memo_state;
  if (m.held == 0) return std::nullopt;
  return MemoTokens{m.reading, token_list_index(m, tokens)};
}

std::optional<CalledClause> remembered_called_clause(const ProcedureRecord& procedure, const Tokens& tokens,
                                                     FindCalledClause find) {
  QuestionMemoState& m = memo_state;
  if (m.held == 0) return find(procedure, tokens);
  const size_t list = token_list_index(m, tokens);
  for (const MemoClause& c : m.clauses)
    if (c.procedure == &procedure && c.tokens == list) return c.clause;
  std::optional<CalledClause> clause = find(procedure, tokens);
  m.clauses.push_back({&procedure, list, clause});
  return clause;
}

}  // namespace qz::ask
