// Engine records: InputValues from JSON, the Answer's JSON form, and the last-answer cell.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <thread>

#include "engine/answer.h"
#include "engine/answer_text.h"
#include "engine/last_answer.h"
#include "engine_test_util.h"

using namespace qz;
using namespace qz::test;

TEST(EngineAnswer, InputFromJson) {
  EXPECT_EQ(IJ("3").as_int(), 3);
  EXPECT_EQ(IJ("-0").as_int(), 0);
  EXPECT_EQ(IJ("9223372036854775807").as_int(), INT64_MAX);
  EXPECT_EQ(IJ("-9223372036854775808").as_int(), INT64_MIN);
  // A whole number written out past 64 bits stays as written: a whole-number input names it so,
  // a number input reads it from its text.
  EXPECT_EQ(IJ("9223372036854775808").as_json(), J("9223372036854775808"));
  EXPECT_EQ(IJ("-99999999999999999999").as_json(), J("-99999999999999999999"));
  ASSERT_TRUE(IJ("9223372036854775808.0").is_float());
  EXPECT_EQ(IJ("9223372036854775808.0").as_float(), 9223372036854775808.0);
  ASSERT_TRUE(IJ("3.0").is_float());
  EXPECT_EQ(IJ("3.0").as_float(), 3.0);
  EXPECT_EQ(IJ("1e3").as_float(), 1000.0);
  // Beyond the doubles' range either way a number stays as written, for the reader to refuse it
  // as the user wrote it; a zero written with any exponent is 0.0.
  EXPECT_EQ(IJ("1e999").as_json(), J("1e999"));
  EXPECT_EQ(IJ("-1e999").as_json(), J("-1e999"));
  EXPECT_EQ(IJ("1e-400").as_json(), J("1e-400"));
  EXPECT_EQ(IJ("0e-400").as_float(), 0.0);
  EXPECT_EQ(IJ("4e-324").as_float(), 5e-324);
  EXPECT_EQ(IJ("\"5 kg\"").as_text(), "5 kg");
  EXPECT_TRUE(IJ("true").is_json());
  EXPECT_TRUE(IJ("null").is_json());
  EXPECT_EQ(IJ("[1, 2]").as_json(), J("[1,2]"));
  EXPECT_EQ(IJ("{\"a\": 1}").as_json(), J("{\"a\":1}"));
}

TEST(EngineAnswer, JsonFloatText) {
  const std::pair<double, const char*> cases[] = {
      {1.0, "1.0"},           {0.0, "0.0"},       {-0.0, "-0.0"},        {2.5, "2.5"},
      {1e-5, "0.00001"},      {1.5e-5, "0.000015"}, {1e-6, "1e-6"},      {1.5e-7, "1.5e-7"},
      {1e15, "1000000000000000.0"}, {1e16, "1e16"}, {1.5e300, "1.5e300"}, {123456.789, "123456.789"},
      {0.1, "0.1"},           {-3.25, "-3.25"},   {5e-324, "5e-324"},    {1.7976931348623157e308, "1.7976931348623157e308"},
      {9007199254740993.0, "9007199254740992.0"},  {1234567890123456.7, "1234567890123456.8"},
      {12345678901234567.0, "1.2345678901234568e16"}, {0.3, "0.3"},
  };
  for (const auto& [x, text] : cases) EXPECT_EQ(json_float_text(x), text) << text;
}

TEST(EngineAnswer, JsonFormMembersAndOmissions) {
  EXPECT_EQ(answer_to_json(answer_new("SOLVED", "")),
            R"({"outcome":"SOLVED","message":"","value":null,"unit":null})");
  Answer a = answer_new("SOLVED", "say \"hi\"\\\n\x01");
  a.value = std::numeric_limits<double>::infinity();
  a.unit = "m/s\u00B2";
  a.solved_for = "";
  a.target = "";
  a.si = {{"x", std::nan("")}, {"y", 1e-7}};
  a.values = {{"v", J("[1, 2.50, {\"re\": 1}]"), ""}};
  a.phrase = "";
  a.name = "";
  a.equation = "";
  EXPECT_EQ(answer_to_json(a),
            "{\"outcome\":\"SOLVED\",\"message\":\"say \\\"hi\\\"\\\\\\n\\u0001\",\"value\":null,"
            "\"unit\":\"m/s\u00B2\",\"solved_for\":\"\",\"si\":[[\"x\",null],[\"y\",1e-7]],"
            "\"values\":[[\"v\",[1,2.50,{\"re\":1}],\"\"]],\"target\":\"\"}");
  a.phrase = "p";
  a.assumptions = std::vector<std::string>{"one", "two"};
  a.name = "N";
  a.equation = "E";
  a.value = 12.0;
  std::string json = answer_to_json(a);
  EXPECT_NE(json.find("\"value\":12.0,"), std::string::npos);
  EXPECT_EQ(json.substr(json.find("\"target\"")),
            R"("target":"","phrase":"p","assumptions":["one","two"],"name":"N","equation":"E"})");
  // The writer's output is JSON that reads back.
  EXPECT_TRUE(json::parse(json).is_ok());
}

// Rows whose names and units are empty are nearly all punctuation: the count of the writer's room
// must hold for them on the stack buffer (a few hundred rows) and beyond it (a thousand and more).
TEST(EngineAnswer, JsonFormOfManyEmptyRows) {
  for (size_t n : {1u, 813u, 850u, 874u, 1000u, 20000u}) {
    Answer a = answer_new("SOLVED", "");
    a.values.assign(n, ValueRow{"", json::Value::number_text("1"), ""});
    std::string rows;
    for (size_t i = 0; i < n; ++i) rows += i ? R"(,["",1,""])" : R"(["",1,""])";
    std::string text = answer_to_json(a);
    EXPECT_EQ(text, R"({"outcome":"SOLVED","message":"","value":null,"unit":null,"values":[)" + rows +
                        "]}")
        << n;
    EXPECT_TRUE(json::parse(text).is_ok()) << n;
    // With as many empty si entries and assumptions beside them.
    a.si.assign(n, SiEntry{"", 1.0});
    a.assumptions.edit().assign(n, "");
    std::string sis, notes;
    for (size_t i = 0; i < n; ++i) {
      sis += i ? R"(,["",1.0])" : R"(["",1.0])";
      notes += i ? R"(,"")" : R"("")";
    }
    EXPECT_EQ(answer_to_json(a), R"({"outcome":"SOLVED","message":"","value":null,"unit":null,"si":[)" +
                                     sis + R"(],"values":[)" + rows + R"(],"assumptions":[)" + notes +
                                     "]}")
        << n;
  }
}

// The cursor grows where a piece, or a run of pieces put at once, would not fit the room it was
// given, keeping what it holds; empty pieces write nothing.
TEST(EngineAnswer, TextCursorGrowsPastItsRoom) {
  using namespace answer_piece;
  for (size_t room : {0u, 1u, 9000u}) {
    AnswerText out(room);
    std::string expected;
    for (int i = 0; i < 3000; ++i) {
      if (i % 2) {
        out.fixed("[\"");
        out.chars("\u00e9\"\x01");
        out.raw("ab");
        out.number_or_null(0.1);
        out.number_or_null(std::nan(""));
      } else {
        out.put("[\"", Chars{""}, Chars{"\u00e9\"\x01"}, Raw{""}, Raw{"ab"}, Number{0.1},
                Number{std::nan("")});
      }
      expected += "[\"\u00e9\\\"\\u0001ab0.1null";
    }
    EXPECT_EQ(out.text(), expected) << room;
    EXPECT_GE(out.capacity(), out.size());
  }
  // A run longer than all the room there is, every byte of it escaped at its longest.
  AnswerText out(1);
  const std::string controls(5000, '\x01');
  out.put("\"", Chars{controls}, Number{-1.2345678901234567e-300}, "\"");
  std::string expected = "\"";
  for (int i = 0; i < 5000; ++i) expected += "\\u0001";
  EXPECT_EQ(out.text(), expected + json::double_text(-1.2345678901234567e-300) + "\"");
}

TEST(EngineAnswer, CloneSharesNothing) {
  Answer a = answer_new("SOLVED", "");
  a.values = {{"q", J("[1]"), "m"}};
  a.assumptions = std::vector<std::string>{"x"};
  Answer b = answer_clone(a);
  EXPECT_EQ(a, b);
  b.values[0].value.items().push_back(J("2"));
  b.assumptions.edit()[0] = "y";
  EXPECT_EQ(a.values[0].value, J("[1]"));
  EXPECT_EQ((*a.assumptions)[0], "x");
}

// A record's texts are referred to, never copied: a clone refers to the same text, and a text
// edited for one answer becomes that answer's own without touching the record.
TEST(EngineAnswer, RecordTextsAreSharedUntilEdited) {
  const std::string name = "Economic order quantity (EOQ)";
  const std::vector<std::string> assumptions = {"demand > 0"};
  Answer a = answer_new("SOLVED", "");
  a.name = RecordString::of_record(name);
  a.assumptions = RecordStrings::of_record(assumptions);
  Answer b = answer_clone(a);
  EXPECT_EQ(&*b.name, &name);
  EXPECT_EQ(&*b.assumptions, &assumptions);
  EXPECT_EQ(a, b);
  b.assumptions.edit().push_back("order_cost > 0");
  b.name.edit() += "!";
  EXPECT_EQ(assumptions, std::vector<std::string>{"demand > 0"});
  EXPECT_EQ(name, "Economic order quantity (EOQ)");
  EXPECT_EQ(*b.name, "Economic order quantity (EOQ)!");
  EXPECT_NE(a, b);
  EXPECT_EQ(answer_to_json(a).substr(answer_to_json(a).find("\"assumptions\"")),
            R"j("assumptions":["demand > 0"],"name":"Economic order quantity (EOQ)"})j");
}

// A record text given with its escaped form is written as that form, which a clone keeps and an
// edit drops (the edited text is escaped by the writer).
TEST(EngineAnswer, RecordTextsWithTheirEscapedFormAreCopiedAsGiven) {
  const std::string name = "A \"B\"";
  const std::string name_json = R"(A \"B\")";
  const std::vector<std::string> assumptions = {"x", "y\n"};
  const std::vector<std::string> assumptions_json = {"x", R"(y\n)"};
  Answer a = answer_new("SOLVED", "");
  a.name = RecordString::of_record(name, &name_json);
  a.assumptions = RecordStrings::of_record(assumptions, &assumptions_json);
  const std::string tail = R"("assumptions":["x","y\n"],"name":"A \"B\""})";
  EXPECT_TRUE(answer_to_json(a).ends_with(tail)) << answer_to_json(a);
  Answer b = answer_clone(a);
  EXPECT_EQ(b.name.json(), &name_json);
  EXPECT_TRUE(answer_to_json(b).ends_with(tail));
  b.name.edit() += "\t";
  b.assumptions.edit().push_back("z");
  EXPECT_EQ(b.name.json(), nullptr);
  EXPECT_EQ(b.assumptions.json(), nullptr);
  EXPECT_TRUE(answer_to_json(b).ends_with(R"("assumptions":["x","y\n","z"],"name":"A \"B\"\t"})"))
      << answer_to_json(b);
}

// Moving a record text over another gives the moved text, whichever of the two held its own.
TEST(EngineAnswer, RecordTextsMoveOverEachOther) {
  const std::string record = "from the record";
  RecordString own("own text");
  own = RecordString::of_record(record);
  EXPECT_EQ(&*own, &record);
  own.edit() += "!";
  EXPECT_EQ(*own, "from the record!");
  RecordString ref = RecordString::of_record(record);
  ref = RecordString("own again");
  EXPECT_EQ(*ref, "own again");
  EXPECT_EQ(ref.json(), nullptr);
  EXPECT_EQ(record, "from the record");
}

TEST(EngineAnswer, FigureCacheKey) {
  EXPECT_EQ(figure_cache_key(J(R"({"key": "k", "inputs": {"a": 2}, "target": null, "budget": 9})")),
            R"(["k",{"a":2},null])");
  EXPECT_EQ(figure_cache_key(J(R"({"inputs": {"a": 2.0}, "key": "k"})")), R"(["k",{"a":2.0},null])");
  EXPECT_EQ(figure_cache_key(J("[1]")), "[null,null,null]");
  EXPECT_EQ(figure_cache_key(J(R"({"key": "k"})")), figure_cache_key(J(R"({"key": "k", "target": null})")));
  EXPECT_NE(figure_cache_key(J(R"({"inputs": {"a": 1, "b": 2}})")),
            figure_cache_key(J(R"({"inputs": {"b": 2, "a": 1}})")));
}

TEST(EngineAnswer, LastAnswerCellIsPerThreadAndFollowsTheLastSolve) {
  last_answer_clear();
  json::Value req = J(R"({"key": "k", "inputs": {"a": 2}})");
  json::Value fig = J(R"({"key": "k", "inputs": {"a": 2}, "budget": 100, "ms": 5})");
  Answer solved = answer_new("SOLVED", "");
  solved.value = 4.0;
  EXPECT_FALSE(last_answer_find(fig).has_value());
  last_answer_store(req, solved, 17);
  for (int i = 0; i < 3; ++i) {
    auto found = last_answer_find(fig);
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->first, solved);
    EXPECT_EQ(found->second, 17u);
  }
  EXPECT_FALSE(last_answer_find(J(R"({"key": "k", "inputs": {"a": 2.0}})")).has_value());
  // Another thread sees its own, empty cell.
  bool other_found = true;
  std::thread([&] { other_found = last_answer_find(fig).has_value(); }).join();
  EXPECT_FALSE(other_found);
  // Any other outcome empties the cell.
  last_answer_store(req, answer_new("INVALID_INPUT", "no"), 3);
  EXPECT_FALSE(last_answer_find(fig).has_value());
  last_answer_store(req, solved, 1);
  last_answer_store(J(R"({"key": "other"})"), solved, 2);
  EXPECT_FALSE(last_answer_find(fig).has_value());
  EXPECT_EQ(last_answer_find(J(R"({"key": "other"})"))->second, 2u);
  // A request handed over: its key is the same, written when first asked for.
  last_answer_store(J(R"({"key": "k", "inputs": {"a": 2}})"), Answer(solved), 5);
  EXPECT_FALSE(last_answer_find(J(R"({"key": "k", "inputs": {"a": 3}})")).has_value());
  EXPECT_EQ(last_answer_find(fig)->second, 5u);
  EXPECT_EQ(last_answer_find(fig)->first, solved);
  last_answer_store(J(R"({"key": "k", "inputs": {"a": 2}})"), answer_new("INVALID_INPUT", "no"), 6);
  EXPECT_FALSE(last_answer_find(fig).has_value());
  last_answer_clear();
}
