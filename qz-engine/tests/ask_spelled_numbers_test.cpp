// Numbers written in words, as people dictate them or write them out: each is read whole as the
// one number it writes, or, where it reads two ways, as no number at all; words that only look
// like a count ("one" as a pronoun, "a couple", an ordinal, a calendar quarter) stay words.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "ask/tokens.h"

namespace qz::ask {
namespace {

// Each token as "W:word", "N:value" or "N?" (a number left unread).
std::vector<std::string> readout(std::string_view text) {
  std::vector<std::string> out;
  for (const QuestionToken& t : tokenize_question(text)) {
    if (!t.is_number()) {
      out.push_back("W:" + t.lower);
    } else if (t.is_unread_number()) {
      out.push_back("N?");
    } else {
      char buffer[64];
      std::snprintf(buffer, sizeof buffer, "N:%.10g", t.value);
      out.push_back(buffer);
    }
  }
  return out;
}

using V = std::vector<std::string>;

struct Row {
  const char* text;
  V tokens;
};

TEST(AskSpelledNumbers, ANumberInWordsIsReadWhole) {
  const Row rows[] = {
      {"about twelve hundred gaskets", {"W:about", "N:1200", "W:gaskets"}},
      {"twenty-five hundred cartons", {"N:2500", "W:cartons"}},
      {"three hundred sixty pallets", {"N:360", "W:pallets"}},
      {"seven hundred and eighty bolts", {"N:780", "W:bolts"}},
      {"four thousand two hundred units", {"N:4200", "W:units"}},
      {"a hundred and twenty percent", {"N:120", "W:percent"}},
      {"a thousand hours", {"N:1000", "W:hours"}},
      {"a hundred and twenty thousand dollars", {"N:120000", "W:dollars"}},
      {"two thousand and five", {"N:2005"}},
      {"between two hundred and three hundred parts", {"W:between", "N:200", "W:and", "N:300", "W:parts"}},
      {"two million dollars", {"N:2000000", "W:dollars"}},
      {"fifty five dollars per order", {"N:55", "W:dollars", "W:per", "W:order"}},
      {"forty-two euros", {"N:42", "W:euros"}},
      {"eighteen percent", {"N:18", "W:percent"}},
      {"eighty five percent", {"N:85", "W:percent"}},
      {"forty seconds", {"N:40", "W:seconds"}},
      {"set alpha to zero point three five", {"W:set", "W:alpha", "W:to", "N:0.35"}},
      {"zero point eight five reliable", {"N:0.85", "W:reliable"}},
      {"one point two five hours", {"N:1.25", "W:hours"}},
      {"one point oh five hours", {"N:1.05", "W:hours"}},
      {"alpha is point three", {"W:alpha", "W:is", "N:0.3"}},
      {"three and a half days", {"N:3.5", "W:days"}},
      {"half an hour", {"N:0.5", "W:hour"}},
      {"a quarter of an hour", {"N:0.25", "W:hour"}},
  };
  for (const Row& row : rows) EXPECT_EQ(readout(row.text), row.tokens) << row.text;
}

// A run of number words that writes two numbers as well as one ("one twenty": 120, or 1 and 20)
// is no number, and no word of it is read as one either.
TEST(AskSpelledNumbers, ARunThatReadsTwoWaysIsNoNumber) {
  const Row rows[] = {
      {"one twenty per hour", {"N?", "W:per", "W:hour"}},
      {"nine fifteen", {"N?"}},
      {"twenty sixteen orders", {"N?", "W:orders"}},
      {"two thousand and five hundred", {"N?"}},
      {"one point twenty five", {"N?"}},
      {"inspection point three", {"W:inspection", "N?"}},
  };
  for (const Row& row : rows) EXPECT_EQ(readout(row.text), row.tokens) << row.text;
}

// Words that only look like a number, and small counts written alone, stay words: the rules that
// read counts read them.
TEST(AskSpelledNumbers, WordsThatAreNoNumberStayWords) {
  const Row rows[] = {
      {"one of the four presses", {"W:one", "W:of", "W:the", "W:four", "W:presses"}},
      {"the one on the left", {"W:the", "W:one", "W:on", "W:the", "W:left"}},
      {"no one checks", {"W:no", "W:one", "W:checks"}},
      {"a couple of shifts", {"W:a", "W:couple", "W:of", "W:shifts"}},
      {"a few days", {"W:a", "W:few", "W:days"}},
      {"the second shift", {"W:the", "W:second", "W:shift"}},
      {"the first unit", {"W:the", "W:first", "W:unit"}},
      {"a dozen crates", {"W:a", "W:dozen", "W:crates"}},
      {"two machines", {"W:two", "W:machines"}},
      {"500 units a quarter", {"N:500", "W:units", "W:a", "W:quarter"}},
      {"half the time", {"W:half", "W:the", "W:time"}},
      {"a point of use", {"W:a", "W:point", "W:of", "W:use"}},
      {"open twenty-four seven", {"W:open", "W:twenty-four", "W:seven"}},
  };
  for (const Row& row : rows) EXPECT_EQ(readout(row.text), row.tokens) << row.text;
}

TEST(AskSpelledNumbers, AShareOfAnHourAndNumbersHalfInDigitsAreReadWhole) {
  const Row rows[] = {
      {"an hour and a half per batch", {"N:1.5", "W:hour", "W:per", "W:batch"}},
      {"one hour and a half", {"N:1.5", "W:hour"}},
      {"two hours and a half", {"N:2.5", "W:hours"}},
      {"a half hour", {"N:0.5", "W:hour"}},
      {"three quarters of an hour", {"N:0.75", "W:hour"}},
      {"one-hundred crates", {"N:100", "W:crates"}},
      {"two-thousand pallets", {"N:2000", "W:pallets"}},
      {"a hundred crates", {"N:100", "W:crates"}},
      {"4 thousand 2 hundred units", {"N:4200", "W:units"}},
      {"3 million 5 hundred thousand dollars", {"N:3500000", "W:dollars"}},
  };
  for (const Row& row : rows) EXPECT_EQ(readout(row.text), row.tokens) << row.text;
}

// A choice between two small counts is read as the digits "2 or 3" are, each a number of its own,
// so that neither is taken for the count.
TEST(AskSpelledNumbers, AChoiceOfTwoSmallCountsIsTwoNumbers) {
  const Row rows[] = {
      {"two or three tellers", {"N:2", "W:or", "N:3", "W:tellers"}},
      {"four or five machines", {"N:4", "W:or", "N:5", "W:machines"}},
  };
  for (const Row& row : rows) EXPECT_EQ(readout(row.text), row.tokens) << row.text;
}

TEST(AskSpelledNumbers, NearMissesOfTheseFormsStayAsTheyWere) {
  const Row rows[] = {
      {"one or the other", {"W:one", "W:or", "W:the", "W:other"}},
      {"one or more", {"W:one", "W:or", "W:more"}},
      {"a half of the lots", {"W:a", "W:half", "W:of", "W:the", "W:lots"}},
      {"a one-off order", {"W:a", "W:one-off", "W:order"}},
      {"4 thousand units", {"N:4000", "W:units"}},
      {"4 thousand, 2 hundred", {"N:4000", "W:,", "N:2", "W:hundred"}},
      {"4 thousand 2 units", {"N:4000", "N:2", "W:units"}},
      {"an hour and a half hour", {"W:an", "W:hour", "W:and", "N:0.5", "W:hour"}},
      {"three quarters", {"W:three", "W:quarters"}},
  };
  for (const Row& row : rows) EXPECT_EQ(readout(row.text), row.tokens) << row.text;
}

// A small count in words before a plural unit of time states a span ("takes seven minutes"); said
// with a period after it ("five days a week"), after words that pick periods out ("the last six
// weeks", "every two weeks"), or as "one", it keeps its reading as a word.
TEST(AskSpelledNumbers, ASmallCountBeforeAUnitOfTimeStatesASpan) {
  const Row rows[] = {
      {"a changeover takes seven minutes", {"W:a", "W:changeover", "W:takes", "N:7", "W:minutes"}},
      {"repairs average three hours", {"W:repairs", "W:average", "N:3", "W:hours"}},
  };
  for (const Row& row : rows) EXPECT_EQ(readout(row.text), row.tokens) << row.text;
  const Row guards[] = {
      {"open five days a week", {"W:open", "W:five", "W:days", "W:a", "W:week"}},
      {"one week", {"W:one", "W:week"}},
      {"over the last six weeks", {"W:over", "W:the", "W:last", "W:six", "W:weeks"}},
      {"every two weeks", {"W:every", "W:two", "W:weeks"}},
      {"two shifts per day", {"W:two", "W:shifts", "W:per", "W:day"}},
  };
  for (const Row& row : guards) EXPECT_EQ(readout(row.text), row.tokens) << row.text;
}

}  // namespace
}  // namespace qz::ask
