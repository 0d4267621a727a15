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
};

thread_local QuestionMemoState memo_state;

bool same_number(double a, double b) { return std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b); }

// Every field alike: a list equal to one remembered is read the same.
bool same_token(const QuestionToken& a, const QuestionToken& b) {
  return a.kind == b.kind && a.begin == b.begin && a.end == b.end && a.spaced == b.spaced && a.joined == b.joined &&
         a.run_begin == b.run_begin && a.run_end == b.run_end && same_number(a.value, b.value) &&
         same_number(a.run_value, b.run_value) && a.lower == b.lower && a.text == b.text && a.run_text == b.run_text;
}

size_t token_list_index(QuestionMemoState& m, const Tokens& tokens) {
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
