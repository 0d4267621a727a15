// The reader's tokens, word forms, content words and phrases.
#include <gtest/gtest.h>

#include <cmath>

#include <string>
#include <vector>

#include "ask/tokens.h"
#include "ask/words.h"

namespace qz::ask {
namespace {

// "W:text", "N:text", "G:text", "S:text", with "_" appended when not spaced.
std::vector<std::string> shape(std::string_view text) {
  std::vector<std::string> out;
  for (const QuestionToken& t : tokenize_question(text)) {
    static const char kinds[] = {'W', 'N', 'G', 'S'};
    std::string s = std::string(1, kinds[static_cast<int>(t.kind)]) + ":" + t.text;
    if (!t.spaced) s += "_";
    out.push_back(s);
  }
  return out;
}

using V = std::vector<std::string>;

TEST(AskTokens, KindsAndSpacing) {
  EXPECT_EQ(shape("A 3 kg object moves at 4 m/s."),
            (V{"W:A", "N:3", "W:kg", "W:object", "W:moves", "W:at", "N:4", "W:m", "S:/_", "W:s_", "S:._"}));
  EXPECT_EQ(shape("x=-5"), (V{"W:x", "S:=_", "N:-5_"}));
  EXPECT_EQ(shape("5-3"), (V{"N:5", "S:-_", "N:3_"}));
  EXPECT_EQ(shape(" -.5"), (V{"N:-.5"}));
  EXPECT_EQ(shape("(1, 2)"), (V{"G:(1, 2)"}));
  EXPECT_EQ(shape("( 1,2.5 ,3)"), (V{"G:(1, 2.5, 3)"}));
  EXPECT_EQ(shape("(5)"), (V{"S:(", "N:5_", "S:)_"}));
  EXPECT_EQ(shape("(1,)"), (V{"S:(", "N:1_", "S:,_", "S:)_"}));
  EXPECT_EQ(shape("(a, b)"), (V{"S:(", "W:a_", "S:,_", "W:b", "S:)_"}));
  EXPECT_EQ(shape("(1, (2, 3))"), (V{"S:(", "N:1_", "S:,_", "G:(2, 3)", "S:)_"}));
  EXPECT_EQ(shape("[a [b] c]"), (V{"G:[a [b] c]"}));
  EXPECT_EQ(shape("[1, 2"), (V{"S:[", "N:1_", "S:,_", "N:2"}));
  EXPECT_EQ(shape("\u2264 5"), (V{"S:<", "S:=_", "N:5"}));
  EXPECT_EQ(shape("it\u2019s"), (V{"W:it's"}));
  EXPECT_EQ(shape("lead-time operator's x-2"), (V{"W:lead-time", "W:operator's", "W:x", "S:-_", "N:2_"}));
  // A second point or letters joined to a number make one text that is no number.
  EXPECT_EQ(shape("5. 1.2.3"), (V{"N:5", "S:._", "N:1.2.3"}));
  EXPECT_EQ(shape("2e3 2e3kg 3e"), (V{"N:2e3", "N:2e3kg", "N:3e"}));
}

// Digits grouped in threes by commas, with no space, are one number written without its
// separators; anything else keeps its commas as symbols, as a list written with them does.
TEST(AskTokens, ThousandsSeparators) {
  const std::pair<const char*, V> cases[] = {
      {"1,200", V{"N:1200"}},
      {"$10,000,", V{"S:$", "N:10000_", "S:,_"}},
      {"2,000,000.50 units", V{"N:2000000.50", "W:units"}},
      {"-12,345", V{"N:-12345"}},
      {"x=-1,000", V{"W:x", "S:=_", "N:-1000_"}},
      {"1,200e3", V{"N:1200000"}},
      {"$1.2M and 150k", V{"S:$", "N:1200000_", "W:and", "N:150000"}},
      {"1, 200", V{"N:1", "S:,_", "N:200"}},
      {"1,20", V{"N:1", "S:,_", "N:20_"}},
      {"1,2000", V{"N:1", "S:,_", "N:2000_"}},
      {"1234,567", V{"N:1234", "S:,_", "N:567_"}},
      {"0,500", V{"N:0", "S:,_", "N:500_"}},
      // A list written without spaces reads as list inputs read it: thousands groups where the
      // text shows them, and then only when it splits one way into grouped numbers; otherwise the
      // whole text is one token that is no number.
      {"1,000,2,000", V{"N:1000", "S:,_", "N:2000_"}},
      {".5,000", V{"N:.5,000"}},
      {"1,200,30", V{"N:1,200,30"}},
      {"1,000,200,3", V{"N:1,000,200,3"}},
      {"1,050,2", V{"N:1,050,2"}},
      {"1,000.5,2", V{"N:1,000.5,2"}},
      {"1,200,", V{"N:1200", "S:,_"}},
      {"[1,200,300]", V{"G:[1,200,300]"}},
      {"(1,200)", V{"G:(1, 200)"}},
  };
  for (const auto& [text, want] : cases) EXPECT_EQ(shape(text), want) << text;
  Tokens t = tokenize_question("$2,500,000 and 1,200.5");
  ASSERT_EQ(t.size(), 4u);
  EXPECT_EQ(t[1].value, 2500000.0);
  EXPECT_EQ(t[1].lower, "2500000");
  EXPECT_EQ(t[3].value, 1200.5);
  // The span still covers the written text, separators included.
  EXPECT_EQ(t[1].end - t[1].begin, 9u);
}

// Each number's text, with "~" and the text of its run when it is joined to a neighbour.
std::string joined(std::string_view text) {
  TokenizedText t = tokenize_question_text(text);
  std::string out;
  for (const QuestionToken& n : t.tokens) {
    if (!n.is_number()) continue;
    if (!out.empty()) out += " ";
    out += n.text;
    if (n.joined) out += "~" + t.normalised.substr(n.run_begin, n.run_end - n.run_begin);
  }
  return out;
}

// A number joined to a neighbour by a comma with no space, or by one space before two or more
// groups of three digits, is a piece of a number; a comma and a space, or any other spacing, is
// not. One space before one group of three digits writes thousands: "1 200" is 1200.
TEST(AskTokens, JoinedNumbers) {
  const std::pair<const char*, const char*> cases[] = {
      {"demand 1 200, cost 6", "1200 6"},
      {"alpha 0,3", "0~0,3 3~0,3"},
      {"fixed cost 1,20,000", "1,20,000~1,20,000"},
      {"12,00 units", "12,00~12,00"},
      {"cost 5m and 1_0", "5m~5m 1_0~1_0"},
      {"1 200 000 and 7", "1~1 200 000 200~1 200 000 000~1 200 000 7"},
      {"1 200.5", "1200.5"},
      {"1 200.5 300", "1~1 200.5 200.5~1 200.5 300"},
      {"-1 200", "-1200"},
      {"1\u202F200 and 1\u00A0200", "1200 1200"},
      {"45 000, 3 200, 18 000", "45000 3200 18000"},
      // "1.200" reads as 1.2 or as 1200: it is no number of the question.
      {"demand 1.200", "1.200~1.200"},
      {"10.000 and 1.250", "10.000~10.000 1.250~1.250"},
      {"1.201, 0.200, 1.20 and 1.2000", "1.201 0.200 1.20 1.2000"},
      {"1,2,3", "1~1,2,3 2~1,2,3 3~1,2,3"},
      // A list with an item that is not one whole number is unread as a whole.
      {"5, 0,3, 7", "5, 0,3, 7~5, 0,3, 7"},
      {"1,000,2,000", "1000~1,000,2,000 2000~1,000,2,000"},
      // Not joined.
      {"1, 200", "1 200"},
      {"$1,200 and 5", "1200 5"},
      {"5 10", "5 10"},
      {"0 200", "0 200"},
      {"1234 567", "1234 567"},
      {"1  200", "1 200"},
      {"1 2000", "1 2000"},
      {"1 -200", "1 -200"},
      {"1.5 200", "1.5 200"},
      {"1 200e3", "1 200e3"},
      {"(1,200)", ""},
      {"1 ,200", "1 200"},
  };
  for (const auto& [text, want] : cases) EXPECT_EQ(joined(text), want) << text;
}

// Characters drawn as nothing are not there for the reader: "12<U+200B>00" is the 1200 shown.
TEST(AskTokens, InvisibleFormatCharactersAreDropped) {
  for (const char* text : {"12\u200B00", "1\u200C200", "12\u200D00", "1\u00AD200", "\uFEFF1200", "1\u2060200",
                           "12\u200E00"}) {
    EXPECT_EQ(shape(text), V{"N:1200"}) << text;
  }
  EXPECT_EQ(shape("co\u200Bst 5"), (V{"W:cost", "N:5"}));
}

TEST(AskTokens, NumbersLowerAndValues) {
  Tokens t = tokenize_question("1E3 .5 \u22125 1e999");
  ASSERT_EQ(t.size(), 4u);
  EXPECT_EQ(t[0].lower, "1e3");
  EXPECT_EQ(t[0].value, 1000.0);
  EXPECT_EQ(t[1].value, 0.5);
  EXPECT_EQ(t[2].text, "-5");  // U+2212 is a minus sign
  EXPECT_EQ(t[2].value, -5.0);
  EXPECT_TRUE(std::isinf(t[3].value));
  EXPECT_TRUE(std::isnan(tokenize_question("word")[0].value));
}

TEST(AskTokens, LowerCaseIsFullUnicodeMapping) {
  Tokens t = tokenize_question("ΣΟΦΟΣ EOQ");
  EXPECT_EQ(t[0].lower, "σοφος");  // final sigma
  EXPECT_EQ(t[1].lower, "eoq");
}

TEST(AskTokens, Bounds) {
  std::string words;
  for (int i = 0; i < 401; ++i) words += "w ";
  EXPECT_EQ(tokenize_question(words).size(), 400u);
  // Only the first 2000 characters are read.
  std::string long_text(2100, 'x');
  EXPECT_EQ(tokenize_question(long_text)[0].text.size(), 2000u);
  // Invalid UTF-8, control characters and deep brackets neither crash nor read past the text.
  EXPECT_FALSE(tokenize_question(std::string("\xff\xfe\x01 5 \x80", 7)).empty());
  EXPECT_EQ(tokenize_question(std::string(3000, '[')).size(), 400u);
  EXPECT_EQ(tokenize_question(std::string(1000, '[') + std::string(1000, ']')).size(), 1u);
  // A list written with commas alone is read as a whole, but its items are still at most 400 tokens;
  // a long list with white space after its commas is read once, as one list.
  std::string bare = "1", spaced = "1";
  for (int i = 2; i < 500; ++i) {
    bare += "," + std::to_string(i % 10);
    spaced += ", " + std::to_string(i % 10);
  }
  EXPECT_LE(tokenize_question(bare).size(), 400u);
  EXPECT_EQ(tokenize_question(spaced).size(), 400u);
  EXPECT_EQ(tokenize_question(spaced + ", 5m").size(), 1u);
}

TEST(AskWords, WordForm) {
  const std::pair<const char*, const char*> cases[] = {
      {"σ", "sigma"}, {"Δ", "delta"}, {"µ", "mu"}, {"μ", "mu"}, {"times", "times"}, {"days", "day"},
      {"bus", "bus"}, {"uses", "use"}, {"this", "this"}, {"quantities", "quantity"}, {"series", "sery"},
      {"costs", "cost"}, {"ties", "tie"}, {"class", "class"}, {"status", "status"}, {"analysis", "analysis"},
      {"boxes", "boxe"}, {"Σ", "Σ"}};
  for (auto [word, form] : cases) EXPECT_EQ(word_form(word), form) << word;
}

TEST(AskWords, ContentWords) {
  EXPECT_EQ(content_words("What is the lead-time of 5 orders?"), (V{"lead-time", "lead", "time", "order"}));
  EXPECT_EQ(content_words("What's the value?"), V{});
  EXPECT_EQ(content_words("x-values"), (V{"x-value", "x", "value"}));
  EXPECT_EQ(content_words("values"), V{});
}

TEST(AskWords, NounPhrasesAndTheAskedQuantity) {
  Tokens t = tokenize_question("find the economic order quantity for annual demand of 1200 units");
  NounPhrase p = noun_phrase(t, 1, t.size());
  EXPECT_EQ(p.head, (V{"economic", "order", "quantity"}));
  EXPECT_EQ(p.qualifiers, (V{"annual", "demand"}));
  EXPECT_EQ(asked_phrase(tokenize_question("what is the total cost per year?")), V{"cost"});
  EXPECT_EQ(asked_phrase(tokenize_question("given a demand of 1200 units, compute the order quantity.")),
            (V{"order", "quantity"}));
  EXPECT_EQ(asked_phrase(tokenize_question("Reorder point with daily demand = 40, lead time in days = 5.")),
            (V{"reorder", "point"}));
  EXPECT_EQ(asked_phrase(tokenize_question("find the rate. what is the cost?")), V{"cost"});
  EXPECT_EQ(asked_phrase(tokenize_question("given demand 1200, holding cost 5")), V{});
  EXPECT_EQ(asked_phrase(tokenize_question("the demand total")), (V{"demand", "total"}));
  EXPECT_EQ(asked_phrase(tokenize_question("what is ( x")), V{});
  // At most 8 head words and 6 qualifiers.
  Tokens many = tokenize_question("a b c d e f g h i j of k l m n o p q r");
  NounPhrase m = noun_phrase(many, 0, many.size());
  EXPECT_EQ(m.head.size(), 8u);
  EXPECT_TRUE(m.qualifiers.empty());  // the 9th word is not an opener
  EXPECT_EQ(noun_phrase(tokenize_question("of the cost"), 0, 3).head, (V{"of", "the", "cost"}));
  EXPECT_EQ(request_clause(Tokens{}), (std::pair<size_t, size_t>{0, 0}));
}

TEST(AskWords, WordSets) {
  WordSet lead = content_word_set("lead-time in days");
  EXPECT_EQ(lead, (WordSet{"lead", "time", "day"}));
  ProcedureInput holding;
  holding.symbol = "holding_cost";
  holding.meaning = "holding cost per unit per year";
  EXPECT_EQ(input_vocabulary(holding), (WordSet{"holding", "cost", "unit", "year"}));
  EXPECT_EQ(question_words(tokenize_question("re-order operator's 5")), (V{"re", "order", "operators"}));
  EXPECT_EQ(term_words("how_far-away"), (V{"how", "far", "away"}));
  EXPECT_EQ(split_normalised("a--bs", '-'), (V{"a", "", "bs"}));
}

}  // namespace
}  // namespace qz::ask
