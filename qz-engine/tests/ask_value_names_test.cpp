// A value goes where its own name puts it: the words of a value end at the next value's name, a
// name before "=" is read whole, a model's name ("M/M/1") is never a value, a result is asked for
// by the words of the phrase that asks, and the reading's response names what it left unread.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ask/context.h"
#include "ask/read_capability.h"
#include "ask/reader_index.h"
#include "ask/response.h"
#include "ask/words.h"
#include "ask_test_model.h"

namespace qz::ask {
namespace ask_value_names_test {
namespace {

std::string words_of(const std::vector<ContextWord>& cw) {
  std::string out;
  for (const ContextWord& w : cw) out += (out.empty() ? "" : " ") + w.word;
  return out;
}

size_t position_of(const Tokens& t, std::string_view text) {
  for (size_t i = 0; i < t.size(); ++i)
    if (t[i].text == text) return i;
  return t.size();
}

TEST(AskValueNames, AValuesWordsEndAtTheNextName) {
  struct Case {
    const char* question;
    const char* value;
    const char* words;
  };
  const Case kCases[] = {
      {"demand = 1200 order cost = 100", "1200", "demand"},
      {"demand = 1200\torder cost = 100", "100", "cost order"},
      {"EOQ with backorders: D = 1200", "1200", "d"},
      {"Inventory: demand 1200 units", "1200", "demand unit"},
      {"rule = fcfs due dates = 7", "7", "date due"},
      {"demand 1200 per year", "1200", "demand year"},
  };
  for (const Case& c : kCases) {
    const Tokens t = tokenize_question(c.question);
    EXPECT_EQ(words_of(context_words(t, position_of(t, c.value), 0)), c.words) << c.question;
  }
}

TEST(AskValueNames, TheAskedPhrase) {
  struct Case {
    const char* question;
    const char* asked;
  };
  const Case kCases[] = {
      {"What is the economic order quantity?", "economic order quantity"},
      {"series system with reliabilities 0.9, 0.8 and 0.7 - system reliability?", "system reliability"},
      {"demand 1200, order cost 100: order quantity?", "order quantity"},
      {"EOQ with demand 1200", "eoq"},
      {"Given demand 1200 and order cost 100.", ""},
      {"demand 1200, order cost 100?", "demand"},
  };
  for (const Case& c : kCases) {
    std::string asked;
    for (const std::string& w : asked_phrase(tokenize_question(c.question))) asked += (asked.empty() ? "" : " ") + w;
    EXPECT_EQ(asked, c.asked) << c.question;
  }
}

struct Placing : ::testing::Test {
  ModelPack model = test::small_model();
  ReaderIndex index = build_reader_index(model);
  const ProcedureRecord& eoq = model.procedures[0];
  Reading read(std::string_view q) {
    const TokenizedText text = tokenize_question_text(q);
    return read_as_capability(model, index, eoq, text, read_values(text, index));
  }
  static std::string inputs(const Reading& r) {
    json::Value o = json::Value::object();
    for (auto& [k, v] : r.inputs) o.append(k, input_value_to_json(v));
    return json::write(o);
  }
};

TEST_F(Placing, EachValueGoesWhereItsNamePutsIt) {
  struct Case {
    const char* question;
    const char* inputs;
    std::vector<std::string> unread;
  };
  const Case kCases[] = {
      // Symbols, symbols written as words, and the inputs' meanings, with any separator.
      {"EOQ: demand = 1200\norder cost = 100\tholding cost = 6", R"({"demand":1200.0,"order_cost":100.0,"holding_cost":6.0})", {}},
      {"EOQ: holding_cost = 6; demand = 1200; order_cost = 100", R"({"demand":1200.0,"order_cost":100.0,"holding_cost":6.0})", {}},
      {"EOQ: fixed cost per order = 100\tholding cost per unit per year = 6\tdemand per year = 1200",
       R"({"demand":1200.0,"order_cost":100.0,"holding_cost":6.0})", {}},
      // A letter that names no input of the capability places nothing, and is named as not placed.
      {"EOQ with backorders: D = 1200; order cost = 100; holding cost = 6", R"({"order_cost":100.0,"holding_cost":6.0})",
       {"1200"}},
      // A model's name is a name: its digits are no values.
      {"M/M/1 EOQ: demand 1200, order cost 100, holding cost 6", R"({"demand":1200.0,"order_cost":100.0,"holding_cost":6.0})", {}},
      {"EOQ, an M/D/1/K case: demand 1200, order cost 100, holding cost 6", R"({"demand":1200.0,"order_cost":100.0,"holding_cost":6.0})", {}},
  };
  for (const Case& c : kCases) {
    const Reading r = read(c.question);
    EXPECT_EQ(inputs(r), c.inputs) << c.question;
    EXPECT_EQ(r.unread_texts, c.unread) << c.question;
    EXPECT_EQ(r.unread, c.unread.size()) << c.question;
  }
}

TEST_F(Placing, AResultIsAskedByItsOwnWords) {
  struct Case {
    const char* question;
    bool asked_by_own_words;
  };
  const Case kCases[] = {
      {"What is the economic order quantity for demand 1200, order cost 100, holding cost 6?", true},
      {"What is the EOQ for demand 1200, order cost 100, holding cost 6?", true},
      {"What is the time between orders for demand 1200, order cost 100, holding cost 6?", true},
      // "time" is a word of the cycle time, "demand" of no result: one shared word is not enough.
      {"What is the demand time for demand 1200, order cost 100, holding cost 6?", false},
      {"demand 1200, order cost 100, holding cost 6 - inventory quantity?", false},
  };
  for (const Case& c : kCases) {
    const Reading r = read(c.question);
    const bool doubted = std::any_of(r.doubts.begin(), r.doubts.end(), [](const std::string& d) {
      return d.find("which is not what any result of this capability is called") != std::string::npos;
    });
    EXPECT_EQ(!doubted, c.asked_by_own_words) << c.question;
    if (!c.asked_by_own_words) {
      EXPECT_FALSE(r.complete()) << c.question;
    }
  }
}

TEST_F(Placing, AQuestionThatAsksNothingIsReadIntoTheForm) {
  const Reading r = read("EOQ with demand 1200, order cost 100, holding cost 6");
  EXPECT_TRUE(r.asks_nothing);
  EXPECT_TRUE(r.doubts.empty()) << r.doubts.front();
  EXPECT_FALSE(r.complete());
  const json::Value resp = assemble_answer(model, r, "reader", {});
  EXPECT_EQ(resp.find("outcome")->text(), "READ");
  EXPECT_EQ(resp.find("message")->text().find("could not be read"), std::string::npos);
  EXPECT_EQ(resp.find("answer"), nullptr);

  const Reading unread = read("What is the EOQ? demand 1200, order cost 100, holding cost 6, lot 7 and 8.5");
  const std::string message = assemble_answer(model, unread, "reader", {}).find("message")->text();
  EXPECT_NE(message.find("the stated values '7' and '8.5' were placed in no input"), std::string::npos) << message;
}

}  // namespace
}  // namespace ask_value_names_test
}  // namespace qz::ask
