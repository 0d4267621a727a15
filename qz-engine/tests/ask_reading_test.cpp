// Reading a question as one capability: context words, the assignment of values, the asked
// output, the placing of values and the wording checks, on a small model.
#include <gtest/gtest.h>

#include "ask/asked_output.h"
#include "ask/context.h"
#include "ask/read_capability.h"
#include "ask/reader_index.h"
#include "ask/response.h"
#include "ask_test_model.h"
#include "engine_test_util.h"

namespace qz::ask {
namespace ask_reading_test {
namespace {

// std::to_string writes six decimals, so the first three characters keep one of them, cut and not
// rounded: 0.800000 becomes "0.8". A space follows each word, the last included, and the expected
// strings end with it.
std::string words_of(const std::vector<ContextWord>& cw) {
  std::string out;
  for (const ContextWord& w : cw) out += w.word + ":" + std::to_string(w.weight).substr(0, 3) + " ";
  return out;
}

TEST(AskContext, WordsAroundAValue) {
  // The "=" is a token of its own, which puts the number 6 at index 7. The words come back nearest
  // first, "per" is left out, and nothing after the comma ("ordering cost") counts towards this
  // value.
  Tokens t = tokenize_question("holding cost per unit per year = 6, ordering cost = 100");
  EXPECT_EQ(words_of(context_words(t, 7, 0)), "year:1.0 unit:0.8 cost:0.8 holding:0.8 ");
  // Here the value is token 1 and has words on both sides. The unit written right after it weighs
  // 1.5, more than the word before it, and "units" is returned in the singular.
  Tokens after = tokenize_question("demand 40 units per day and more");
  EXPECT_EQ(words_of(context_words(after, 1, 0)), "demand:1.0 unit:1.5 day:0.5 ");
}

TEST(AskContext, ScoreCountsAWordOnceWithAFloorOfHalf) {
  std::vector<ContextWord> cw = {{"cost", 1.0f}, {"cost", 1.5f}, {"rare", 0.8f}};
  std::unordered_map<std::string, float> weights = {{"cost", 0.2f}};
  // "cost" counts once, with the weight of its first entry (1.0, not 1.5), and its table weight
  // 0.2 is raised to 0.5. "rare" is not in the table and counts in full, so the sum is 0.5 + 0.8 =
  // 1.3.
  EXPECT_FLOAT_EQ(context_score(cw, WordSet{"cost", "rare"}, weights), 0.5f * 1.0f + 1.0f * 0.8f);
  EXPECT_EQ(context_score(cw, WordSet{}, weights), 0.0f);
}

// Writes the result as pairs, rows left and columns left, parted by bars: "00 |1|1" means row 0
// took column 0, while row 1 and column 1 stay free. Indexes are written without a separator, so
// tables must stay below ten rows and columns to be readable.
std::string assignment(const ScoreTable& t, float margin) {
  Assignment a = assign_values(t, margin);
  std::string out;
  for (auto [r, c] : a.pairs) out += std::to_string(r) + std::to_string(c) + " ";
  out += "|";
  for (size_t r : a.rows_left) out += std::to_string(r);
  out += "|";
  for (size_t c : a.columns_left) out += std::to_string(c);
  return out;
}

TEST(AskContext, AssignValues) {
  EXPECT_EQ(assignment({{3.0f, 0.0f}, {2.0f, 1.0f}}, 1.25f), "00 |1|1");
  // The margin is a ratio to the best rival: 3.0 / 2.5 = 1.2 misses 1.25, so neither row gets the
  // column. In the next case 2.5 / 2.0 is exactly 1.25, which is enough.
  EXPECT_EQ(assignment({{3.0f, 0.0f}, {2.5f, 0.0f}}, 1.25f), "|01|01");
  EXPECT_EQ(assignment({{2.5f, 0.0f}, {2.0f, 0.0f}}, 1.25f), "00 |1|1");
  // Rivals in the same row count too: 1.0 / 0.7 is about 1.43, which passes a margin of 1.25 but
  // not the 1.5 of the next case.
  EXPECT_EQ(assignment({{1.0f, 0.7f}}, 1.25f), "00 ||1");
  EXPECT_EQ(assignment({{1.0f, 0.7f}}, 1.5f), "|0|01");
  EXPECT_EQ(assignment({{2.0f}, {2.0f}}, 1.5f), "|01|0");
  // A score of zero places nothing, even with no better rival.
  EXPECT_EQ(assignment({{0.0f, 0.0f}}, 1.5f), "|0|01");
  EXPECT_EQ(assignment({}, 1.5f), "||");
  EXPECT_EQ(assignment({{}, {}}, 1.5f), "|01|");
}

struct Fixture : ::testing::Test {
  ModelPack model = test::small_model();
  // Built from model, so it must stay declared after it: members are initialised in the order of
  // their declaration.
  ReaderIndex index = build_reader_index(model);
  // The same tokenized text goes to read_values and to the capability reading, so both work on the
  // same tokens.
  Reading read(const ProcedureRecord& p, std::string_view q) {
    const TokenizedText text = tokenize_question_text(q);
    return read_as_capability(model, index, p, text, read_values(text, index));
  }
  std::string inputs(const Reading& r) {
    json::Value o = json::Value::object();
    for (auto& [k, v] : r.inputs) o.append(k, input_value_to_json(v));
    return json::write(o);
  }
};

TEST_F(Fixture, AskedOutput) {
  const ProcedureRecord& eoq = model.procedures[0];
  EXPECT_EQ(asked_output(eoq, tokenize_question("What is Q?")), "Q");
  EXPECT_EQ(asked_output(eoq, tokenize_question("What is the cycle time?")), "cycle_time");
  EXPECT_EQ(asked_output(eoq, tokenize_question("What is the economic order quantity?")), "Q");
  EXPECT_EQ(asked_output(eoq, tokenize_question("What is the value?")), std::nullopt);
  EXPECT_EQ(asked_output(eoq, Tokens{}), std::nullopt);
  // A hyphenated word yields itself and then its parts, while "values" yields no form at all.
  EXPECT_EQ(asked_word_forms({"lead-time", "values"}), (WordList{"lead-time", "lead", "time"}));
}

TEST_F(Fixture, ACompleteReading) {
  Reading r = read(model.procedures[0],
                   "What is the economic order quantity? Demand 1200, order cost 100 and holding cost 6.");
  EXPECT_EQ(inputs(r), R"({"demand":1200.0,"order_cost":100.0,"holding_cost":6.0})");
  EXPECT_EQ(r.target, "Q");
  EXPECT_TRUE(r.needs.empty());
  EXPECT_EQ(r.unread, 0u);
  // The streamed message is evaluated only when the check fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(r.doubts.empty()) << r.doubts.front();
  EXPECT_TRUE(r.complete());
  EXPECT_GE(r.asked_fit, 1.5f);
}

TEST_F(Fixture, ExplicitAssignments) {
  const ProcedureRecord& eoq = model.procedures[0];
  // An input named twice with two values is placed with neither, and both are named.
  Reading twice = read(eoq, "what is the EOQ with demand = 5 and demand = 7");
  EXPECT_EQ(inputs(twice), "{}");
  EXPECT_EQ(twice.unread_texts, (std::vector<std::string>{"5", "7"}));
  // Repeating the same value is no conflict: the input is kept once, and the repetition is
  // recorded as a doubt.
  Reading same = read(eoq, "what is the EOQ with demand = 5 and demand = 5");
  EXPECT_EQ(inputs(same), R"({"demand":5.0})");
  EXPECT_EQ(same.doubts.front(), "demand is given twice");
  Reading unit = read(eoq, "EOQ with demand = 3 m");
  EXPECT_EQ(unit.doubts.front(), "demand is a pure number, but a unit is written after it");
  // A percent of a demand is a share of something the question does not name: no value.
  Reading percent = read(eoq, "EOQ with demand = 5 %");
  EXPECT_EQ(inputs(percent), "{}");
  EXPECT_EQ(percent.unread_texts, (std::vector<std::string>{"5 %"}));
  // A symbol of another capability takes its value away: it counts as unread.
  Reading other = read(eoq, "EOQ with sigma = 7");
  EXPECT_EQ(other.unread, 1u);
  EXPECT_EQ(inputs(other), "{}");
}

TEST_F(Fixture, NeedsAndUnread) {
  const ProcedureRecord& stock = model.procedures[1];
  Reading r = read(stock, "what is the safety stock with lead time 5 days");
  // "5 days" fills the lead time, which leaves sigma as the one need.
  EXPECT_EQ(r.needs, (std::vector<std::string>{"sigma"}));
  // The three inputs are taken by the values named for them, so the trailing 7 has nowhere to go.
  // One unread value is enough to keep the reading from being complete.
  Reading extra = read(model.procedures[0], "What is the EOQ for demand 1200, order cost 100, holding cost 6 and 7?");
  EXPECT_EQ(extra.unread, 1u);
  EXPECT_FALSE(extra.complete());
  Reading empty = read(stock, "");
  EXPECT_EQ(empty.needs, (std::vector<std::string>{"sigma", "lead_time"}));
  EXPECT_EQ(empty.unread, 0u);
  // Asking for nothing is not a fault of the reading, but it is not answered either.
  EXPECT_TRUE(empty.asks_nothing);
  EXPECT_FALSE(empty.complete());
}

TEST_F(Fixture, WordingChecks) {
  const ProcedureRecord& eoq = model.procedures[0];
  // A letter that is no result's symbol ("X") is only a symbol; the result's own letter ("Q") names it.
  const std::vector<std::string> letter = read(eoq, "Find X.").doubts;
  // The doubt quotes the letter in lower case, although the question writes "X". Comparing with
  // end() checks that the text is among the doubts, wherever it stands.
  EXPECT_NE(std::find(letter.begin(), letter.end(), "the asked quantity is written as the symbol 'x'"), letter.end());
  const std::vector<std::string> own = read(eoq, "Find Q.").doubts;
  EXPECT_EQ(std::find(own.begin(), own.end(), "the asked quantity is written as the symbol 'q'"), own.end());
  std::vector<std::string> slash = read(eoq, "What is a / b?").doubts;
  EXPECT_NE(std::find(slash.begin(), slash.end(), "the question asks about '/', which this capability does not mention"),
            slash.end());
}

TEST_F(Fixture, CloseReadings) {
  auto reading = [](std::string key, float score) {
    Reading r;
    r.key = std::move(key);
    r.score = score;
    return r;
  };
  Reading best = reading("t_eoq", 1.0f);
  // Against a best score of 1.0, 0.84 is close by score alone and 0.8 is not. Once both readings
  // have the same target, 0.8 is accepted as well.
  Reading near = reading("t_safety_stock", 0.84f);
  Reading far = reading("t_safety_stock", 0.8f);
  EXPECT_TRUE(close_reading(model, near, best));
  EXPECT_FALSE(close_reading(model, far, best));  // no targets: not the same quantity
  best.target = far.target = "x";
  EXPECT_TRUE(close_reading(model, far, best));
  EXPECT_EQ(capability_name_kind(model, "nope"), (std::pair<std::string, std::string>{"", ""}));
}

TEST_F(Fixture, ResponseForms) {
  json::Value refusal = fail_response("INVALID_INPUT", "The question is too long to read.");
  EXPECT_EQ(json::write(refusal),
            R"({"outcome":"INVALID_INPUT","capability":null,"inputs":{},"target":null,"message":"The question is too long to read."})");
  Reading r;
  r.key = "t_eoq";
  // The same input is given twice on purpose: the response holds it once, with the later value
  // 2.0, both in "inputs" and in "request".
  r.inputs = {{"demand", InputValue::of_float(1.0)}, {"demand", InputValue::of_float(2.0)}};
  r.needs = {"order_cost", "holding_cost"};
  r.unread = 1;
  // With no target set, "target" is written as null, and the open needs give the outcome
  // NEEDS_INPUT. The message joins both reasons, the missing inputs and the count of unread
  // values, with a semicolon.
  json::Value resp = assemble_answer(model, r, "reader", {});
  EXPECT_EQ(json::write(resp),
            R"({"capability":"t_eoq","name":"Economic order quantity","kind":"procedure","inputs":{"demand":2.0},)"
            R"("target":null,"request":{"key":"t_eoq","inputs":{"demand":2.0},"target":null},"reading":"reader",)"
            R"("outcome":"NEEDS_INPUT","needs":["order_cost","holding_cost"],"message":"This looks like Economic )"
            R"(order quantity, but the question could not be read completely (it needs: order_cost, holding_cost; )"
            R"(1 stated value(s) could not be placed). Check the inputs and solve it from the form."})");
}

}  // namespace
}  // namespace ask_reading_test
}  // namespace qz::ask
