// The asked clause a capability's results are called by, found once while a question is read: what
// the memo hands out is what finding it afresh gives, for every capability and every token list
// asked of, and nothing of one question's reading is kept for the next one.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "ask/called_clause.h"
#include "ask/output_names.h"
#include "ask/question_memo.h"
#include "ask/reader_index.h"
#include "ask/result_naming.h"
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

// While a question of a model is read, its records' result names are found in the model's index,
// and the question's own tokens by their place: each hands out what reading the record and the
// tokens afresh gives. A record of no model read, and tokens the memo does not know by their place
// (an equal list elsewhere, a list changed), are read afresh.
TEST(AskQuestionMemo, TheModelReadAndItsQuestionTokensGiveWhatReadingAfreshGives) {
  ModelPack model;
  model.procedures = {stocking_record("t_model_first", "order size", "reorder level"),
                      stocking_record("t_model_second", "reorder level", "order size")};
  const ReaderIndex index = build_reader_index(model);
  ASSERT_EQ(index.result_naming.size(), model.procedures.size());
  // Not of the model: the same key as its first record, with the names the other way round.
  const ProcedureRecord outside = stocking_record("t_model_first", "reorder level", "order size");
  struct Case {
    const ProcedureRecord* record;
    const char* question;
    const char* symbol;
  };
  const Case kCases[] = {
      {&model.procedures[0], "Demand is 300 a week. What is the order size?", "Q"},
      {&model.procedures[0], "Demand is 300 a week. What is the reorder level?", "R"},
      {&model.procedures[1], "Demand is 300 a week. What is the order size?", "R"},
      {&outside, "Demand is 300 a week. What is the order size?", "R"},
      {&outside, "Demand is 300 a week. What is the reorder level?", "Q"},
      {&model.procedures[1], "Demand is 300 a week. What is the average stock?", ""},
  };
  for (const Case& c : kCases) {
    const Tokens asked = tokenize_question(c.question);
    const std::string afresh = called_symbol(*c.record, asked);
    const std::string named_afresh = named_symbol(*c.record, {"order", "size"});
    EXPECT_EQ(afresh, c.symbol) << c.question;
    const QuestionMemo memo;
    const ReadingModel reading(model, index);
    const QuestionTokens known(asked);
    EXPECT_EQ(called_symbol(*c.record, asked), afresh) << c.question;
    const Tokens equal = asked;  // the same words in another place
    EXPECT_EQ(called_symbol(*c.record, equal), afresh) << c.question;
    EXPECT_EQ(named_symbol(*c.record, {"order", "size"}), named_afresh) << c.question;
  }
  const QuestionMemo memo;
  const ReadingModel reading(model, index);
  EXPECT_EQ(named_symbol(model.procedures[0], {"order", "size"}), "Q");
  EXPECT_EQ(named_symbol(model.procedures[1], {"order", "size"}), "R");
  EXPECT_EQ(named_symbol(outside, {"order", "size"}), "R");
  EXPECT_EQ(named_symbol(outside, {"reorder", "level"}), "Q");
}

// Tokens known by their place are known so for one reading only: the next question's tokens, in
// the same place with other words, are read as they are.
TEST(AskQuestionMemo, QuestionTokensAreKnownForTheirReadingOnly) {
  const ProcedureRecord record = stocking_record("t_tokens_reading", "order size", "reorder level");
  Tokens asked = tokenize_question("What is the order size?");
  {
    const QuestionMemo memo;
    const QuestionTokens known(asked);
    EXPECT_EQ(called_symbol(record, asked), "Q");
  }
  asked = tokenize_question("What is the reorder level?");
  const QuestionMemo memo;
  EXPECT_EQ(called_symbol(record, asked), "R");
  const QuestionTokens known(asked);
  EXPECT_EQ(called_symbol(record, asked), "R");
}

}  // namespace
}  // namespace qz::ask
