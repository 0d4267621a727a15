// The asked clause a capability's results are called by, found once while a question is read: what
// the memo hands out is what finding it afresh gives, for every capability and every token list
// asked of, and nothing of one question's reading is kept for the next one.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "ask/called_clause.h"
#include "ask/output_names.h"
#include "ask/question_memo.h"
#include "ask/tokens.h"
#include "pack/model_pack.h"

namespace qz::ask {
namespace {

ProcedureRecord stocking_record(const char* key, const char* batch_name, const char* level_name) {
  ProcedureRecord p;
  p.key = key;
  p.name = "Stocking policy";
  p.primary = "Q";
  ProcedureOutput batch;
  batch.symbol = "Q";
  batch.meaning = "quantity ordered each time";
  batch.called = {batch_name};
  ProcedureOutput level;
  level.symbol = "R";
  level.meaning = "level that triggers an order";
  level.called = {level_name};
  p.outputs = {batch, level};
  return p;
}

// The symbol of the result the clause calls, or "" where none.
std::string called_symbol(const ProcedureRecord& p, const Tokens& t) {
  const std::optional<CalledClause> c = called_clause(p, t);
  return c && c->output ? c->output->symbol : std::string();
}

TEST(AskQuestionMemo, HandsOutWhatFindingAfreshGives) {
  const ProcedureRecord first = stocking_record("t_first", "order size", "reorder level");
  const ProcedureRecord second = stocking_record("t_second", "reorder level", "order size");
  struct Case {
    const ProcedureRecord* record;
    const char* question;
    const char* symbol;
  };
  // Each record asked two questions, and each question asked of both records, in one reading.
  const Case kCases[] = {
      {&first, "Demand is 300 a week. What is the order size?", "Q"},
      {&first, "Demand is 300 a week. What is the reorder level?", "R"},
      {&second, "Demand is 300 a week. What is the order size?", "R"},
      {&second, "Demand is 300 a week. What is the reorder level?", "Q"},
      {&first, "Demand is 300 a week. What is the order size?", "Q"},
      {&first, "Demand is 300 a week. What is the average stock?", ""},
      {&second, "Demand is 300 a week. What is the average stock?", ""},
  };
  for (const Case& c : kCases) EXPECT_EQ(called_symbol(*c.record, tokenize_question(c.question)), c.symbol) << c.question;
  const QuestionMemo memo;
  for (int pass = 0; pass < 2; ++pass)
    for (const Case& c : kCases)
      EXPECT_EQ(called_symbol(*c.record, tokenize_question(c.question)), c.symbol) << c.question << " pass " << pass;
}

TEST(AskQuestionMemo, KeepsNothingForTheNextQuestion) {
  ProcedureRecord record = stocking_record("t_changed", "order size", "reorder level");
  const Tokens asked = tokenize_question("What is the order size?");
  {
    const QuestionMemo memo;
    EXPECT_EQ(called_symbol(record, asked), "Q");
    {
      const QuestionMemo inner;  // a question read inside another
      EXPECT_EQ(called_symbol(record, asked), "Q");
    }
  }
  // The same record, in the same place, now calls its other result so: a later reading sees it.
  record.outputs[0].called = {"batch size"};
  record.outputs[1].called = {"order size"};
  const QuestionMemo memo;
  EXPECT_EQ(called_symbol(record, asked), "R");
}

// The symbol of the result the asked head words call by an everyday name, or "" where none.
std::string named_symbol(const ProcedureRecord& p, const WordList& head) {
  const ProcedureOutput* o = output_called_by(p, head);
  return o ? o->symbol : std::string();
}

TEST(AskQuestionMemo, ResultNamesLookedUpOnceAreTheRecordsOwn) {
  const ProcedureRecord first = stocking_record("t_names_first", "order size", "reorder level");
  const ProcedureRecord second = stocking_record("t_names_second", "reorder level", "order size");
  const ProcedureRecord both = stocking_record("t_names_both", "order size", "order size");
  struct Case {
    const ProcedureRecord* record;
    WordList head;
    const char* symbol;
  };
  const Case kCases[] = {
      {&first, {"order", "size"}, "Q"},     {&first, {"reorder", "level"}, "R"},
      {&second, {"order", "size"}, "R"},    {&second, {"reorder", "level"}, "Q"},
      {&first, {"average", "stock"}, ""},   {&both, {"order", "size"}, ""},  // two results called so: neither
      {&first, {}, ""},
  };
  for (const Case& c : kCases) EXPECT_EQ(named_symbol(*c.record, c.head), c.symbol);
  const QuestionMemo memo;
  for (int pass = 0; pass < 2; ++pass)
    for (const Case& c : kCases) EXPECT_EQ(named_symbol(*c.record, c.head), c.symbol) << "pass " << pass;
}

TEST(AskQuestionMemo, ResultNamesOfARecordChangedBetweenQuestions) {
  ProcedureRecord record = stocking_record("t_names_changed", "order size", "reorder level");
  {
    const QuestionMemo memo;
    EXPECT_EQ(named_symbol(record, {"order", "size"}), "Q");
  }
  record.outputs[0].called = {"batch size"};
  record.outputs[1].called = {"order size"};
  const QuestionMemo memo;
  EXPECT_EQ(named_symbol(record, {"order", "size"}), "R");
  EXPECT_EQ(named_symbol(record, {"batch", "size"}), "Q");
}

}  // namespace
}  // namespace qz::ask
