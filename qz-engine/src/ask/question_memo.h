#pragma once
// What the reading of one question finds more than once: the asked clause a capability's results are
// called by is looked for by each candidate's checks, and again by every candidate that has it for a
// rival, always of the same tokens. While a QuestionMemo lives on a thread, each is found once.
#include <cstdint>
#include <optional>

#include "ask/called_clause.h"
#include "ask/tokens.h"
#include "pack/model_pack.h"

namespace qz::ask {

// Held for the reading of one question, with its model alive: the capabilities' records stay where
// they are meanwhile, so that a record's address tells it apart. Held again within (a question read
// inside another), it keeps what the outer one found.
class QuestionMemo {
 public:
  QuestionMemo();
  ~QuestionMemo();
  QuestionMemo(const QuestionMemo&) = delete;
  QuestionMemo& operator=(const QuestionMemo&) = delete;
};

// A token list as the memo held knows it: the reading of which question, and which of its token
// lists. Equal ones stand for the same tokens read within the same question.
struct MemoTokens {
  uint64_t reading;
  size_t list;
  bool operator==(const MemoTokens&) const = default;
};

// The question's own tokens, the list every capability is read against, made known to the memo held
// for as long as this lives: the list is neither changed nor freed meanwhile, so that the memo knows
// it again by its place alone, without comparing it token by token with those it keeps.
class QuestionTokens {
 public:
  explicit QuestionTokens(const Tokens& tokens);
  ~QuestionTokens();
  QuestionTokens(const QuestionTokens&) = delete;
  QuestionTokens& operator=(const QuestionTokens&) = delete;

 private:
  bool made_known_ = false;
};

// Whether these are the tokens made known by the QuestionTokens living on this thread: the very
// list, in the same place.
bool question_tokens(const Tokens& tokens);

// Which question's reading the memo held is for, counted on each thread; none while no QuestionMemo
// is held. What is kept for one reading is kept for no other.
std::optional<uint64_t> memo_reading();

// The tokens as the memo held knows them; none while no QuestionMemo is held.
std::optional<MemoTokens> memo_tokens(const Tokens& tokens);

using FindCalledClause = std::optional<CalledClause> (*)(const ProcedureRecord&, const Tokens&);

// The called clause `find` gives for the capability and the tokens: found once for each while a
// QuestionMemo is held, and every time otherwise.
std::optional<CalledClause> remembered_called_clause(const ProcedureRecord& procedure, const Tokens& tokens,
                                                     FindCalledClause find);

}  // namespace qz::ask
