// The capability search list with its cache, and question routing over reader responses.
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>

#include "num/parse_float.h"
#include "search/route_question.h"
#include "search/search_result.h"
#include "lib/written_number.h"
#include "search/written_number.h"

namespace vornik {
namespace {

// Counts the runs of fixed_hits and not_json, so a test can tell a cached result from a fresh
// search. The tests share it, so one that reads it must set it to 0 first.
std::atomic<int> searches{0};
// Ignores the query and the limit and gives the same six records each time. Between them they
// cover a tied score, a score written as a string, an empty name, a missing key and a score too
// large for a double.
std::string fixed_hits(std::string_view, size_t) {
  ++searches;
  return R"([{"key":"zz","name":"Zed","topic":"t1","score":2},{"key":"ie_eoq","name":"X","topic":"t","score":"9"},)"
         R"({"key":"aa","name":"","topic":"t2","score":2},{"name":"no key","score":50},{"key":"big","score":1e999},)"
         R"({"key":"best","score":7.5}])";
}
// Counts its run although its text does not parse, which lets the cache test show that a failed
// search is not repeated.
std::string not_json(std::string_view, size_t) {
  ++searches;
  return "oops";
}
// A valid list with nothing in it: candidates can then come only from the response under test, and
// no capability gets a score.
std::string no_hits(std::string_view, size_t) { return "[]"; }

// Six records go in and five come out: the one without a key is dropped, although its score of 50
// would have put it first.
TEST(SearchList, OrdersByScoreThenKeyAndTitlesFromTheIndex) {
  auto list = search_hits(fixed_hits("", 0), 60);
  ASSERT_EQ(list.size(), 5u);
  EXPECT_EQ(list[0].key, "best");
  EXPECT_FLOAT_EQ(list[0].score, 7.5f);
  // aa and zz both score 2, so the key decides, although zz comes first in the records.
  EXPECT_EQ(list[1].key, "aa");
  EXPECT_EQ(list[1].title, "aa");  // no name: the key
  EXPECT_EQ(list[1].topic, "t2");
  EXPECT_EQ(list[2].key, "zz");
  EXPECT_EQ(list[2].title, "Zed");
  // 1e999 overflows a double and counts as 0, so it does not rise to the top as an infinite score
  // would.
  EXPECT_EQ(list[3].key, "big");
  EXPECT_EQ(list[3].score, 0.0f);
  // The score "9" is a string and counts as 0, which ties with big; key order then puts ie_eoq
  // last. Read as a number, it would have come first.
  EXPECT_EQ(list[4].key, "ie_eoq");
  EXPECT_EQ(list[4].title, "Economic order quantity (EOQ)");  // the index's title, not the hit's
  EXPECT_EQ(list[4].topic, "Inventory");
  EXPECT_EQ(list[4].model_display, "Industrial Engineering and Supply Chain");
  EXPECT_EQ(list[4].model_id, "industrial_engineering");
  EXPECT_EQ(search_hits(fixed_hits("", 0), 2).size(), 2u);
  EXPECT_TRUE(search_hits(fixed_hits("", 0), 0).empty());
  // The top level must be an array: a single record on its own gives an empty list.
  EXPECT_TRUE(search_hits("{\"key\":\"a\"}", 10).empty());
}

TEST(SearchList, RecordsOfAModelTheIndexDoesNotList) {
  // With the model not in the index, the hints passed in become title and topic, and the model's
  // id stands in for its display name, even though the key is one the index knows under another
  // model.
  const SearchResult r = search_result("other_model", "ie_eoq", "Hint", "topic hint", 1.5f);
  EXPECT_EQ(r.title, "Hint");
  EXPECT_EQ(r.topic, "topic hint");
  EXPECT_EQ(r.model_display, "other_model");
  // Here the model is listed but the key is not: the empty hint leaves the key as title, while the
  // display name still comes from the index.
  const SearchResult unlisted = search_result("industrial_engineering", "ie_unlisted", "", "", 0.0f);
  EXPECT_EQ(unlisted.title, "ie_unlisted");
  EXPECT_EQ(unlisted.topic, "");
  EXPECT_EQ(unlisted.model_display, "Industrial Engineering and Supply Chain");
}

TEST(SearchList, OneEntryCacheKeyedByStrippedQueryAndLimit) {
  searches = 0;
  EXPECT_TRUE(search_model_with(fixed_hits, "", 60).empty());
  // The ideographic space U+3000 is stripped like a blank or a tab, so this query is empty too and
  // never runs the search function.
  EXPECT_TRUE(search_model_with(fixed_hits, " \t\u3000", 60).empty());
  EXPECT_EQ(searches, 0);
  EXPECT_EQ(search_model_with(fixed_hits, "eoq", 60).size(), 5u);
  // Leading blanks are not part of the cache key, so this call is served from the entry the line
  // above made and the count stays at 1.
  EXPECT_EQ(search_model_with(fixed_hits, "  eoq", 60).size(), 5u);
  EXPECT_EQ(searches, 1);
  // A trailing blank does stay in the key, so "eoq " is searched anew.
  search_model_with(fixed_hits, "eoq ", 60);
  EXPECT_EQ(searches, 2);
  // The limit is part of the key: 6 instead of 60 causes the third search, and the repeat below is
  // served from the cache.
  search_model_with(fixed_hits, "eoq ", 6);
  search_model_with(fixed_hits, "eoq ", 6);
  EXPECT_EQ(searches, 3);
  // An unreadable search is an empty list, cached for its query.
  EXPECT_TRUE(search_model_with(not_json, "queue", 6).empty());
  EXPECT_TRUE(search_model_with(not_json, "queue", 6).empty());
  EXPECT_EQ(searches, 4);
}

TEST(SearchList, TheReadersSearchFindsEoq) {
  auto list = search_model("economic order quantity", 6);
  ASSERT_FALSE(list.empty());
  EXPECT_LE(list.size(), 6u);
  bool found = false;
  // Only presence among the hits is checked, not rank, so a change in scoring that keeps EOQ in
  // the first six does not break this test.
  for (const auto& r : list) found |= r.key == "ie_eoq";
  EXPECT_TRUE(found);
}

// Unwraps the parse result directly, so each literal passed in must be valid JSON.
qz::json::Value json(const char* text) { return qz::json::parse(text).value(); }

TEST(Routing, BlankQuestionsNeverReachTheReader) {
  const Route r = route_question(" \t ");
  ASSERT_TRUE(r.failure());
  EXPECT_EQ(r.failure()->message, "Type a question, e.g. one of the worked examples.");
  EXPECT_TRUE(r.failure()->candidates.empty());
}

TEST(Routing, FailuresShowTheReadersOwnMessage) {
  // A null capability makes the route a failure instead of a reading, and the alternatives become
  // its candidates.
  auto ambiguous = route_response("q", json(R"({"capability":null,"outcome":"AMBIGUOUS","message":"Which one?",)"
                                            R"("alternatives":[{"capability":"ie_eoq","name":"a"},{"capability":"b"},)"
                                            R"({"capability":"ie_eoq"},{"name":"no key"},{"capability":"c"}]})"),
                                  no_hits);
  ASSERT_TRUE(ambiguous.failure());
  EXPECT_EQ(ambiguous.failure()->message, "Which one?");
  // Of five alternatives only the one without a key is dropped. The repeated ie_eoq stays at index
  // 2; a reading's alternatives, by contrast, lose their duplicates.
  ASSERT_EQ(ambiguous.failure()->candidates.size(), 4u);
  EXPECT_EQ(ambiguous.failure()->candidates[0].key, "ie_eoq");
  EXPECT_EQ(ambiguous.failure()->candidates[2].key, "ie_eoq");
  EXPECT_EQ(ambiguous.failure()->candidates[1].title, "b");

  auto out_of_scope = route_response("eoq", json(R"({"outcome":"OUT_OF_SCOPE","message":"mine"})"), fixed_hits);
  ASSERT_TRUE(out_of_scope.failure());
  EXPECT_EQ(out_of_scope.failure()->message, "mine");
  // Only a reader that gives no reason leaves the general one.
  for (const char* response : {R"({"outcome":"AMBIGUOUS","message":""})", R"({"outcome":"OUT_OF_SCOPE","message":7})"}) {
    searches = 0;
    // An empty message and one that is a number, 7, both count as no reason given.
    auto r = route_response("eoq", json(response), fixed_hits);
    ASSERT_TRUE(r.failure());
    // rfind with position 0 tests for a prefix, so the wording after this sentence is free to
    // change.
    EXPECT_EQ(r.failure()->message.rfind("No model reads this question.", 0), 0u);
  }
  auto none = route_response("nothing here", json(R"({"outcome":"UNRECOGNIZED"})"), no_hits);
  EXPECT_TRUE(none.failure()->candidates.empty());
  // The response names no alternatives, so the candidates come from the search: the five usable
  // records of fixed_hits.
  auto closest = route_response("closest", json(R"({"outcome":"UNRECOGNIZED"})"), fixed_hits);
  EXPECT_EQ(closest.failure()->candidates.size(), 5u);
}

TEST(Routing, ReadingsCarryInputsTargetAlternativesAndNeeds) {
  auto r = route_response(
      "q",
      json(R"({"capability":"ie_eoq","name":"EOQ","outcome":"NEEDS_INPUT","message":"m",)"
           R"("request":{"inputs":{"a":"12.5 kg","b":[1,2,3]},"target":""},"inputs":{"ignored":1},)"
           R"("alternatives":[{"capability":"ie_eoq"},{"capability":"x1"},{"capability":"x1"},{"capability":"x2"},)"
           R"({"capability":"x3"},{"capability":"x4"},{"capability":"x5"},{"capability":"x6"},{"capability":"x7"}],)"
           R"("needs":["demand",3,["n"],"lead_time"],"answer":{"outcome":"NEEDS_INPUT"}})"),
      fixed_hits);
  const RouteReading* reading = r.reading();
  ASSERT_TRUE(reading);
  EXPECT_EQ(reading->capability.key, "ie_eoq");
  EXPECT_EQ(reading->capability.title, "Economic order quantity (EOQ)");
  EXPECT_EQ(reading->capability.score, 0.0f);  // the hit's score is a string
  // The inputs inside "request" win over the top-level ones, so "ignored" does not appear. Without
  // a "request", the top-level inputs are used, as the "best" response below shows.
  ASSERT_EQ(reading->inputs.size(), 2u);
  EXPECT_EQ(reading->inputs[0].value, "12.5");
  EXPECT_EQ(reading->inputs[0].unit, "kg");
  EXPECT_EQ(reading->inputs[1].value, "1, 2, 3");
  // An empty target is kept as a present but empty string, distinct from the absent target checked
  // further down.
  EXPECT_EQ(reading->target, std::optional<std::string>(""));
  // Nine alternatives shrink to six: ie_eoq is the reading's own capability, the second x1 is a
  // duplicate, and x7 falls past the limit of six.
  ASSERT_EQ(reading->alternatives.size(), 6u);
  EXPECT_EQ(reading->alternatives[0].key, "x1");
  EXPECT_EQ(reading->alternatives[5].key, "x6");
  // Entries of "needs" that are not strings, here 3 and ["n"], are skipped without losing those
  // after them.
  EXPECT_EQ(reading->needs, (std::vector<std::string>{"demand", "lead_time"}));
  EXPECT_TRUE(reading->has_answer);
  EXPECT_EQ(reading->outcome, "NEEDS_INPUT");

  auto scored = route_response("q", json(R"({"capability":"best","inputs":{"x":null},"answer":null})"), fixed_hits);
  EXPECT_FLOAT_EQ(scored.reading()->capability.score, 7.5f);
  EXPECT_EQ(scored.reading()->inputs[0].value, "");
  EXPECT_FALSE(scored.reading()->has_answer);
  EXPECT_FALSE(scored.reading()->target);
  // A named capability makes this a reading even when the outcome is AMBIGUOUS, but the empty
  // answer object does not count as an answer.
  auto ambiguous = route_response("q", json(R"({"capability":"best","outcome":"AMBIGUOUS","answer":{}})"), no_hits);
  EXPECT_FALSE(ambiguous.reading()->has_answer);
  EXPECT_EQ(ambiguous.reading()->capability.score, 0.0f);
}

TEST(Routing, ReaderValuesAsValueAndUnit) {
  struct Case {
    const char* json;
    const char* value;
    const char* unit;
  };
  // A unit is split off only when a complete number and white space precede it: "12kg" has no
  // space, "5e kg" an unfinished exponent and "- 5 kg" a detached sign, so each stays whole as the
  // value. Flat lists lose their brackets, while nested lists and objects stay compact JSON.
  const Case cases[] = {{R"("12.5 kg")", "12.5", "kg"},   {R"("1e-3 s")", "1e-3", "s"},   {R"("-.5 m")", "-.5", "m"},
                        {R"("12kg")", "12kg", ""},        {R"("5e kg")", "5e kg", ""},    {R"("- 5 kg")", "- 5 kg", ""},
                        {R"(" 7  ")", "7", ""},          {R"("3 \u00a0m/s ")", "3", "m/s"}, {"[1, 2, 3]", "1, 2, 3", ""},
                        {R"(["a", "b"])", "a, b", ""},    {"[[1, 2], [3, 4]]", "[[1,2],[3,4]]", ""},
                        {"7", "7", ""},                   {"true", "true", ""},           {"null", "", ""},
                        {R"({"a":1})", R"({"a":1})", ""}, {"[null, true, 1.50]", "null, true, 1.50", ""}};
  for (const Case& c : cases) {
    RoutedInput in = routed_input("s", json(c.json), "");
    EXPECT_EQ(in.value, c.value) << c.json;
    EXPECT_EQ(in.unit, c.unit) << c.json;
  }
}

TEST(Routing, ReadNumbersAreSpelledAsTheQuestionSpellsThem) {
  // The reader's number text (as its JSON answer writes it), the question it was read from, and
  // what the form shows. Every shown text reads back as the reader's double, zero's sign included.
  struct Case {
    const char* question;
    const char* read;
    const char* shown;
  };
  // A spelling is chosen by its value, not its place: for 0.5, "shift .5 and 5" gives ".5". Where
  // no spelling in the question has the value, as with "95%" read as 0.95, the reader's text is
  // shown.
  const Case cases[] = {
      {"EOQ with demand 1200, order cost 100", "1200.0", "1200"},
      {"EOQ with demand 1200.0", "1200.0", "1200.0"},
      {"alpha 0.1", "0.1", "0.1"},
      {"holding cost 1e-7", "1e-7", "1e-7"},
      {"holding cost 1e-7", "1e-07", "1e-7"},
      {"demand 1e+20", "1e20", "1e+20"},
      {"demand 1E20", "1e20", "1E20"},
      {"demand 12345678901234567890 units", "1.2345678901234567e19", "12345678901234567890"},
      {"demand 1,200 a year", "1200.0", "1200"},
      {"demand $1,200", "1200.0", "1200"},
      {"price $1,200.50", "1200.5", "1200.50"},
      {"demand 1,234,567", "1234567.0", "1234567"},
      {"order cost -5", "-5.0", "-5"},
      {"order cost \xE2\x88\x92" "5", "-5.0", "-5"},
      {"order cost -$5", "-5.0", "-5"},
      {"shift .5 and 5", "0.5", ".5"},
      {"demand 1200.", "1200.0", "1200"},  // the sentence's full stop is not the number's
      // Spellings the question does not allow: the reader's own text, a whole value without ".0".
      {"service level 95%", "0.95", "0.95"},
      {"demand 1 200", "1200.0", "1200"},
      {"fixed cost 1,20,000", "120000.0", "120000"},
      {"alpha 0,3", "0.3", "0.3"},
      {"cost of goods sold $1.2M", "1200000.0", "1200000"},
      {"average inventory $150k", "150000.0", "150000"},
      {"no numbers here", "1200.0", "1200"},
      {"", "-1200.0", "-1200"},
      {"", "2.5e-05", "2.5e-05"},
      {"zero 0", "-0.0", "-0"},
      // Whole numbers are only ever their own digits: a double would not tell these apart.
      {"demand 12345678901234567890", "12345678901234567891", "12345678901234567891"},
      {"n 7", "7", "7"},
  };
  for (const Case& c : cases) {
    const std::string shown = number_as_written(c.read, c.question);
    EXPECT_EQ(shown, c.shown) << c.question << " / " << c.read;
    const std::optional<double> read = qz::parse_float_text(c.read), back = qz::parse_float_text(shown);
    ASSERT_TRUE(read && back) << shown;
    // The signs are compared separately because -0.0 == 0.0 holds: showing "0" for a read "-0.0"
    // would pass the first test alone.
    EXPECT_TRUE(*read == *back && std::signbit(*read) == std::signbit(*back)) << shown;
  }
}

// A value the reader converted from the question's units is shown as a person writes it, the
// fraction that divides to that very double, and the form reads it back as that double.
TEST(Routing, AConvertedValueIsShownAsItsFraction) {
  struct Case {
    const char* question;
    const char* read;
    const char* shown;
  };
  // The fractions follow from the units: 3 days of a 7-day week is 3/7, 20 minutes of an hour 1/3,
  // and 20 hours of a day 20/24 = 5/6.
  const Case cases[] = {
      {"demand rate = 280 per week, lead time = 3 days", "0.42857142857142855", "3/7"},
      {"weekly demand 350, lead time 4 days", "0.5714285714285714", "4/7"},
      {"lead time 10 days, demand per week", "1.4285714285714286", "10/7"},
      {"MTTR 20 minutes", "0.3333333333333333", "1/3"},
      {"demand 40 per day, lead time 20 hrs", "0.8333333333333334", "5/6"},
      // A decimal of 12 digits or fewer, and one no small fraction divides to, stay as the reader wrote them.
      {"lead time 3 days", "0.125", "0.125"},
      {"x 0.1234567890123456", "0.1234567890123457", "0.1234567890123457"},
  };
  for (const Case& c : cases) {
    const std::string shown = number_as_written(c.read, c.question);
    EXPECT_EQ(shown, c.shown) << c.question << " / " << c.read;
    const std::optional<qz::WrittenQuantity> back = qz::read_written_number(shown);
    ASSERT_TRUE(back) << shown;
    // Compared exactly, without tolerance: the shown fraction must divide to the very double the
    // reader used, or the form would compute with another value.
    EXPECT_EQ(back->number.value, *qz::parse_float_text(c.read)) << shown;
  }
}

TEST(Routing, NumberSpellingsOfAQuestion) {
  using V = std::vector<std::string>;
  // A comma joins digits only when groups of exactly three follow. In "1,000,2,000" the lone 2
  // cannot continue the first number, so it starts a second one.
  EXPECT_EQ(number_spellings("$1,200 and 1,000,2,000"), (V{"1200", "1000", "2000"}));
  EXPECT_EQ(number_spellings("$1.2M, 150k and 2.5 million"), (V{"1200000", "150000", "2500000"}));
  // "4e", "5m" and "1,20,000" are no numbers: nothing of them is spelled.
  EXPECT_EQ(number_spellings("year 2020-5, x2, v1.5, -3e+2, 4e, 5m, 1,20,000, .5."), (V{"2020", "5", "-3e+2", ".5"}));
  // "1,2345" has four digits after its comma and "1234,567" four before it, so neither is a
  // thousands separator and each side is a number of its own.
  EXPECT_EQ(number_spellings("1,2345 and 1234,567"), (V{"1", "2345", "1234", "567"}));
  // The minus sign U+2212 becomes an ASCII hyphen, and it still applies with a currency sign
  // between it and the digits.
  EXPECT_EQ(number_spellings("\xE2\x88\x92$7.25"), (V{"-7.25"}));
  EXPECT_TRUE(number_spellings("no digits, -, ., e5").empty());
}

TEST(Routing, ListsFromTheReaderKeepTheirItemsSpelling) {
  struct Case {
    const char* question;
    const char* json;
    const char* shown;
  };
  // Each item is matched on its own. In "[1,000, 2,000, 3,000]" the commas inside the numbers go
  // and those between items stay; with no spelling to follow, 1.0 becomes 1, and null and true
  // pass through.
  const Case cases[] = {
      {"data [10.0, 12.50, 1e-7, -3]", "[10.0, 12.50, 1e-7, -3]", "10.0, 12.50, 1e-7, -3"},
      {"data [1,000, 2,000, 3,000]", "[1000.0, 2000.0, 3000.0]", "1000, 2000, 3000"},
      {"values [90,000.5; 15,000]", "[90000.5, 15000.0]", "90000.5, 15000"},
      {"names [a, b]", R"(["a", "b"])", "a, b"},
      {"q", "[1.0, null, true]", "1, null, true"},
  };
  for (const Case& c : cases) EXPECT_EQ(routed_input("s", json(c.json), c.question).value, c.shown) << c.question;
}

TEST(Routing, TheQuestionGoesWithItsReadingOrFailure) {
  auto read = route_response("EOQ with demand 1200", json(R"({"capability":"ie_eoq","inputs":{"demand":1200.0}})"),
                             no_hits);
  ASSERT_TRUE(read.reading());
  EXPECT_EQ(read.reading()->question, "EOQ with demand 1200");
  EXPECT_EQ(read.reading()->inputs[0].value, "1200");
  auto failed = route_response("zzzz qqqq", json(R"({"outcome":"UNRECOGNIZED"})"), no_hits);
  ASSERT_TRUE(failed.failure());
  EXPECT_EQ(failed.failure()->question, "zzzz qqqq");
  // The outer white space is stripped before the question is stored with the reading, as the
  // comparison below shows; the spacing inside it is kept.
  const Route asked = route_question("  \t EOQ orders per year with demand 1,200, order cost $100, holding cost 6.0 \n");
  ASSERT_TRUE(asked.reading());
  EXPECT_EQ(asked.reading()->question, "EOQ orders per year with demand 1,200, order cost $100, holding cost 6.0");
  std::vector<std::pair<std::string, std::string>> values;
  for (const RoutedInput& in : asked.reading()->inputs) values.emplace_back(in.symbol, in.value);
  // Comparing whole vectors fixes the order of the inputs as well as their text. "6.0" keeps its
  // decimal because the question wrote it so, while "$100" loses its currency sign.
  EXPECT_EQ(values, (std::vector<std::pair<std::string, std::string>>{
                        {"demand", "1200"}, {"order_cost", "100"}, {"holding_cost", "6.0"}}));
}

TEST(Routing, TheReaderReadsAWorkedExample) {
  const Route r = route_question("Economic order quantity with annual demand 1200, order cost 100, holding cost 6.");
  ASSERT_TRUE(r.reading());
  EXPECT_EQ(r.reading()->capability.key, "ie_eoq");
  // A capability the search does not find scores 0, so a positive score shows that the search
  // found it as well as the reader.
  EXPECT_GT(r.reading()->capability.score, 0.0f);
}

// A number the reader does not read whole reaches the reading card: the route has no answer, the
// input stays empty for the form, and the message names the text that was left.
TEST(Routing, APieceOfANumberIsLeftAndNamedForTheReadingCard) {
  const Route r = route_question("EOQ orders per year with demand 1 200, order cost 100, holding cost 6");
  ASSERT_TRUE(r.reading());
  EXPECT_EQ(r.reading()->capability.key, "ie_eoq");
  EXPECT_FALSE(r.reading()->has_answer);
  // The number left unread keeps demand among the needs, so the form still asks for it instead of
  // taking 1 or 200 as its value.
  EXPECT_EQ(r.reading()->needs, std::vector<std::string>{"demand"});
  for (const RoutedInput& in : r.reading()->inputs) EXPECT_NE(in.symbol, "demand") << in.value;
  EXPECT_NE(r.reading()->message.find("'1 200' is not read as a number"), std::string::npos) << r.reading()->message;
}

}  // namespace
}  // namespace vornik
