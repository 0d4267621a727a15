// Stated units and lists, documented-question entries and their matching.
#include <gtest/gtest.h>

#include <cmath>

#include "ask/documented.h"
#include "ask/documented_questions.h"
#include "ask/reader_index.h"
#include "ask/stated.h"
#include "engine_test_util.h"

namespace qz::ask {
namespace {

using test::J;

// Unit text and token count joined by the last "/", so "m/s^2/5" is the unit "m/s^2" read from the
// five tokens m, /, s, ^ and 2. The reading starts after token 0, so the text must begin with its
// number. No unit gives nullopt, which the tests compare directly.
std::optional<std::string> unit_after(std::string_view text) {
  Tokens t = tokenize_question(text);
  std::optional<UnitReading> u = read_unit_after(t, 0);
  if (!u) return std::nullopt;
  return u->unit_text + "/" + std::to_string(u->count);
}

TEST(AskStated, UnitAfterANumber) {
  EXPECT_EQ(unit_after("2 min"), "min/1");
  EXPECT_EQ(unit_after("3 m/s^2"), "m/s^2/5");
  EXPECT_EQ(unit_after("5 kg of steel"), "kg/1");
  // The space before "/s" ends the unit, so only "m" is taken; "3 m/s^2" above is read whole
  // because its parts touch.
  EXPECT_EQ(unit_after("3 m /s"), "m/1");
  EXPECT_EQ(unit_after("5 %"), "%/1");
  // A unit in brackets is not read by this function.
  EXPECT_EQ(unit_after("5 (kg)"), std::nullopt);
  EXPECT_EQ(unit_after("5 7"), std::nullopt);
  EXPECT_EQ(unit_after("5"), std::nullopt);
}

// The list written back as compact JSON, or "none" when the text is refused, so a refusal and a
// result compare as plain strings.
std::string list_text(std::string_view text) {
  std::optional<json::Value> l = read_bracket_list(text);
  return l ? json::write(*l) : "none";
}

TEST(AskStated, BracketLists) {
  EXPECT_EQ(list_text("(3, 4)"), "[3,4]");
  EXPECT_EQ(list_text("[1, 2,]"), "[1,2]");
  EXPECT_EQ(list_text("[1; 2]"), "[1,2]");
  // A tight comma followed by exactly three digits groups thousands here, while the comma with a
  // space separates: two numbers, not four.
  EXPECT_EQ(list_text("[1,000, 2,000]"), "[1000,2000]");
  // Tight and spaced commas are mixed again, but "12,5" is no thousands group, so the list is
  // refused rather than guessed at. Tight commas on their own do separate, as the list of zeros
  // below shows.
  EXPECT_EQ(list_text("[12,5, 13,0]"), "none");
  // One list may use commas or semicolons as separators, but not both.
  EXPECT_EQ(list_text("[1, 2; 3]"), "none");
  EXPECT_EQ(list_text("[[1, 2], [3, 4]]"), "[[1,2],[3,4]]");
  EXPECT_EQ(list_text("[[[1]]]"), "[[[1]]]");
  // Three levels of nesting are read and a fourth is refused. The text of 5000 opening brackets
  // below must end in the same refusal.
  EXPECT_EQ(list_text("[[[[1]]]]"), "none");
  EXPECT_EQ(list_text("[1, true]"), "none");
  EXPECT_EQ(list_text("5"), "none");
  EXPECT_EQ(list_text(std::string(5000, '[') + std::string(5000, ']')), "none");
  // Builds 2000 zeros, the first plus 1999 from the loop. Closed at that point the list is read;
  // with one more zero, 2001, it is refused.
  std::string big = "[0";
  for (int i = 1; i < 2000; ++i) big += ",0";
  EXPECT_NE(list_text(big + "]"), "none");
  EXPECT_EQ(list_text(big + ",0]"), "none");
}

TEST(AskStated, Agreement) {
  // List numbers agree only very closely: a difference of 5e-10 on 1 passes and 2e-9 does not.
  EXPECT_TRUE(lists_agree(J("1"), J("1.0000000005")));
  EXPECT_FALSE(lists_agree(J("1"), J("1.000000002")));
  EXPECT_FALSE(lists_agree(J("[1, 2]"), J("[1, 2, 3]")));
  // Values are compared more loosely than lists: 0.00005 on 100 is a relative 5e-7 and passes,
  // 0.001 on 100 is 1e-5 and fails.
  EXPECT_TRUE(values_agree(J("100"), J("100.00005"), false));
  EXPECT_FALSE(values_agree(J("100"), J("100.001"), false));
  // Texts that read as lists or numbers are compared by what they hold, so outer brackets and "5"
  // against "5.0" make no difference. Other texts must be equal, case included.
  EXPECT_TRUE(values_agree(J("\"[500, 12000]\""), J("\"500, 12000\""), false));
  EXPECT_TRUE(values_agree(J("\"5\""), J("\"5.0\""), false));
  EXPECT_FALSE(values_agree(J("\"fcfs\""), J("\"FCFS\""), false));
  // With the last argument true, objects holding "si" are compared by that number. An object with
  // another key does not agree even with an identical copy.
  EXPECT_TRUE(values_agree(J(R"({"si": 2.5})"), J(R"({"si": 2.5000001})"), true));
  EXPECT_FALSE(values_agree(J(R"({"x": 2.5})"), J(R"({"x": 2.5})"), true));
}

// The texts of the tokens left once the request wording around a question is trimmed, with their
// case kept.
std::vector<std::string> core_texts(std::string_view q) {
  std::vector<std::string> out;
  for (const QuestionToken& t : core_tokens(tokenize_question(q))) out.push_back(t.text);
  return out;
}

TEST(AskDocumented, TrimRequest) {
  using V = std::vector<std::string>;
  EXPECT_EQ(core_texts("please what is the economic order quantity?"), (V{"economic", "order", "quantity"}));
  // Trimming always leaves a token: a question made only of request words keeps its last one, so
  // "the the" gives "the".
  EXPECT_EQ(core_texts("please"), V{"please"});
  EXPECT_EQ(core_texts("the the"), V{"the"});
  EXPECT_EQ(core_texts("What's the EOQ ?!"), V{"EOQ"});
}

// Each check changes one documented number, the first value, the second value or the a cutoff, and
// repeats the rest. That shows which input follows which part of the text. The list input is a
// text and the shares are numbers, so the entry needs two kinds of slot.
const char* kAbc = R"({"q": "ABC classification with values = [500, 12000, 300, 8000, 200], a cutoff = 0.7, b cutoff = 0.9.",
  "outcome": "SOLVED", "key": "ie_abc_classification",
  "inputs": {"annual_values": "[500, 12000, 300, 8000, 200]", "a_share": 0.7, "b_share": 0.9},
  "checks": [
   {"q": "ABC classification with values = [501, 12000, 300, 8000, 200], a cutoff = 0.7, b cutoff = 0.9.", "inputs": {"annual_values": "[501, 12000, 300, 8000, 200]", "a_share": 0.7, "b_share": 0.9}},
   {"q": "ABC classification with values = [500, 12001, 300, 8000, 200], a cutoff = 0.7, b cutoff = 0.9.", "inputs": {"annual_values": "[500, 12001, 300, 8000, 200]", "a_share": 0.7, "b_share": 0.9}},
   {"q": "ABC classification with values = [500, 12000, 300, 8000, 200], a cutoff = 0.75, b cutoff = 0.9.", "inputs": {"annual_values": "[500, 12000, 300, 8000, 200]", "a_share": 0.75, "b_share": 0.9}}]})";

// Runs the same trimming and tokenizing as a real question, then writes the matched inputs as a
// JSON object in slot order. "none" means the entry does not match, which differs from a match
// whose value is null.
std::string match_json(const DocumentedEntry& e, std::string_view q) {
  std::optional<InputList> m = match_documented_question(e, core_tokens(tokenize_question(q)));
  if (!m) return "none";
  json::Value o = json::Value::object();
  for (auto& [k, v] : *m) o.append(k, input_value_to_json(v));
  return json::write(o);
}

TEST(AskDocumented, EntryLearnsItsSlotsFromTheChecks) {
  ModelPack model;
  std::optional<DocumentedEntry> e = build_documented_entry(J(kAbc), model, ReaderIndex{});
  ASSERT_TRUE(e);
  // Slots follow the order of "inputs", so 0 is annual_values, 1 is a_share and 2 is b_share. The
  // size is asserted first because the lines below index into them.
  ASSERT_EQ(e->slots.size(), 3u);
  EXPECT_TRUE(e->slots[0].stated);
  EXPECT_EQ(e->slots[0].how.how, SlotHow::ListText);
  EXPECT_TRUE(e->slots[0].how.bracketed);
  EXPECT_TRUE(e->slots[1].stated);
  EXPECT_EQ(e->slots[1].how.how, SlotHow::Plain);
  EXPECT_FALSE(e->slots[1].how.integer);
  EXPECT_FALSE(e->slots[2].stated);  // no check changes the b cutoff
  // A stated list may change its length: three values match where five were documented. The b
  // cutoff is fixed, so the question must repeat 0.9.
  EXPECT_EQ(match_json(*e, "ABC classification with values = [600, 12000, 300], a cutoff = 0.75, b cutoff = 0.9."),
            R"({"annual_values":"[600, 12000, 300]","a_share":0.75,"b_share":0.9})");
  // Case is ignored in an ordinary word such as "Classification", and round brackets are accepted.
  // The result still has square brackets because the documented input text had them.
  EXPECT_EQ(match_json(*e, "ABC Classification with values = (1, 2, 3), a cutoff = 0.75, b cutoff = 0.9."),
            R"({"annual_values":"[1, 2, 3]","a_share":0.75,"b_share":0.9})");
  // 0.95 differs from the fixed 0.9, so the whole question is refused instead of being answered
  // with the documented cutoff.
  EXPECT_EQ(match_json(*e, "ABC classification with values = [600, 12000, 300], a cutoff = 0.75, b cutoff = 0.95."), "none");
  // "ABC" is a symbol word and must keep its case, unlike "Classification" above.
  EXPECT_EQ(match_json(*e, "abc classification with values = [600, 12000, 300], a cutoff = 0.75, b cutoff = 0.9."), "none");
  // A nested list does not fit a slot documented as a flat one.
  EXPECT_EQ(match_json(*e, "ABC classification with values = [[1]], a cutoff = 0.75, b cutoff = 0.9."), "none");
  EXPECT_EQ(match_json(*e, "ABC classification with values = [1], a cutoff = 0.75, b cutoff = 0.9, c."), "none");
}

// Builds an entry from a form alone, with an empty model and index. It throws when no entry can be
// made, so the test fails there instead of going on to read slots that do not exist.
DocumentedEntry entry(std::string_view form) {
  std::optional<DocumentedEntry> e = build_documented_entry(J(form), ModelPack{}, ReaderIndex{});
  if (!e) throw std::runtime_error("no entry");
  return *e;
}

TEST(AskDocumented, PairingRules) {
  // The same number twice states nothing; without "checks" every one-to-one pairing stays.
  DocumentedEntry twice = entry(R"({"q": "reorder point 50 with safety stock 50 and lead 7", "outcome": "SOLVED", "key": "k",
    "inputs": {"rop": 50.0, "ss": 50.0, "lead": 7.0}})");
  // Either 50 could belong to rop or to ss, so neither is paired and both keep their documented
  // value. The 7 has one possible partner and is stated.
  EXPECT_FALSE(twice.slots[0].stated);
  EXPECT_FALSE(twice.slots[1].stated);
  EXPECT_TRUE(twice.slots[2].stated);
  // An empty "checks" list fixes every slot.
  EXPECT_FALSE(entry(R"({"q": "lead 7", "outcome": "SOLVED", "key": "k", "inputs": {"lead": 7.0}, "checks": []})").slots[0].stated);
  // Percent, conversion with its exact unit, and integer numbers.
  DocumentedEntry pct = entry(R"({"q": "rate 5 % time 2 min count 12", "outcome": "SOLVED", "key": "k",
    "inputs": {"rate": 0.05, "time": 120.0, "count": 12}})");
  // 5 followed by "%" gives 0.05, which is how the slot is recognised as a percentage.
  EXPECT_EQ(pct.slots[0].how.how, SlotHow::Percent);
  // 2 min gives 120, a factor of 60, so the slot remembers both the conversion and its unit text.
  EXPECT_EQ(pct.slots[1].how.how, SlotHow::Converted);
  EXPECT_EQ(pct.slots[1].how.unit_text, "min");
  EXPECT_TRUE(pct.slots[2].how.integer);
  // One flag for each token of "rate 5 % time 2 min count 12". Only "min", at index 5, is exact,
  // because the factor of 60 holds for that unit alone.
  EXPECT_EQ(pct.exact, (std::vector<bool>{false, false, false, false, false, true, false, false}));
  // The same rules on new numbers: 15 % becomes 0.15, 3 min becomes 180 and 12.0 is whole, so it
  // is written as the integer 12.
  EXPECT_EQ(match_json(pct, "rate 15 % time 3 min count 12.0"), R"({"rate":0.15,"time":180.0,"count":12})");
  // Seconds are refused, not converted: the slot knows only the factor it learned from minutes.
  EXPECT_EQ(match_json(pct, "rate 15 % time 3 s count 12"), "none");
  EXPECT_EQ(match_json(pct, "rate 15 % time 3 min count 12.5"), "none");
  // 1e16 is a whole number but is still refused, so an integer slot also limits the size of what
  // it takes.
  EXPECT_EQ(match_json(pct, "rate 15 % time 3 min count 1e16"), "none");
  // 1e999 overflows to infinity, which JSON cannot hold, so it is written as null. The match
  // itself still succeeds.
  EXPECT_EQ(match_json(pct, "rate 1e999 % time 3 min count 1"), R"({"rate":null,"time":180.0,"count":1})");
  // A number after "^" is never paired.
  DocumentedEntry power = entry(R"({"q": "area 10 ^ 2", "outcome": "SOLVED", "key": "k", "inputs": {"a": 2.0}})");
  EXPECT_FALSE(power.slots[0].stated);
  // An entry that is not SOLVED keeps no key and no slots.
  DocumentedEntry invalid = entry(R"({"q": "x", "outcome": "INVALID_INPUT", "key": "k", "inputs": {"a": 1.0}})");
  EXPECT_TRUE(invalid.key.empty());
  EXPECT_TRUE(invalid.slots.empty());
  // A SOLVED form needs a key and every form needs a question; without them no entry is made.
  EXPECT_FALSE(build_documented_entry(J(R"({"q": "x", "outcome": "SOLVED", "inputs": {}})"), ModelPack{}, ReaderIndex{}));
  EXPECT_FALSE(build_documented_entry(J(R"({"outcome": "SOLVED"})"), ModelPack{}, ReaderIndex{}));
}

TEST(AskDocumented, TextWithUnitCutsAtTheFirstTokenOfTheNormalisedText) {
  // The documented text starts with a U+2212 minus (3 bytes, 1 after normalising): the unit
  // after the number is still found and the slot is stated.
  DocumentedEntry e = entry("{\"q\": \"shift -5 kg\", \"outcome\": \"SOLVED\", \"key\": \"k\", "
                            "\"inputs\": {\"s\": \"\u22125 kg\"}}");
  ASSERT_TRUE(e.slots[0].stated);
  EXPECT_EQ(e.slots[0].how.how, SlotHow::TextWithUnit);
  EXPECT_EQ(e.slots[0].how.unit_text, "kg");
  // The value goes out as text, the new number followed by the documented unit, because the input
  // was documented as text.
  EXPECT_EQ(match_json(e, "shift 7 kg"), R"({"s":"7 kg"})");
  DocumentedEntry g = entry(R"({"q": "load 3 kg", "outcome": "SOLVED", "key": "k", "inputs": {"m": "3 kg"}})");
  EXPECT_TRUE(g.slots[0].stated);
  // "g" for "kg" is refused: the unit is part of the wording, and nothing here converts it.
  EXPECT_EQ(match_json(g, "load 3 g"), "none");
}

TEST(AskDocumented, SymbolWordsAndGroups) {
  // A single capital or a word all in capitals is a symbol; a word with only its first letter
  // capital, or a lowercase one, is not.
  EXPECT_TRUE(is_symbol_word(tokenize_question("Q")[0]));
  EXPECT_TRUE(is_symbol_word(tokenize_question("EOQ")[0]));
  EXPECT_FALSE(is_symbol_word(tokenize_question("Classification")[0]));
  EXPECT_FALSE(is_symbol_word(tokenize_question("of")[0]));
  DocumentedEntry e = entry(R"({"q": "pairs [1,2] and 4", "outcome": "SOLVED", "key": "k", "inputs": {"n": 4.0}})");
  // Spaces inside a list do not matter. The list belongs to no input, so its numbers must be the
  // documented ones, and [1, 3] fails below.
  EXPECT_EQ(match_json(e, "pairs [ 1, 2 ] and 6"), R"({"n":6.0})");
  EXPECT_EQ(match_json(e, "pairs [1, 3] and 6"), "none");
  EXPECT_EQ(match_json(e, "pairs [1,2] and 4 more"), "none");
}

// A question that differs from a documented one at a word or a symbol is never read by it; one
// that differs only where numbers or lists stand may be.
TEST(AskDocumented, OnlyAQuestionAgreeingInEveryWordMayMatch) {
  const DocumentedEntry pct = entry(R"({"q": "rate 5 % time 2 min count 12", "outcome": "SOLVED", "key": "k",
    "inputs": {"rate": 0.05, "time": 120.0, "count": 12}})");
  const DocumentedEntry pairs = entry(R"({"q": "pairs [1,2] and 4", "outcome": "SOLVED", "key": "k", "inputs": {"n": 4.0}})");
  struct Case {
    const DocumentedEntry* entry;
    const char* question;
    // What the quick comparison of words should answer. True only leaves the question open for the
    // full match.
    bool may_match;
  };
  const Case cases[] = {
      {&pct, "rate 15 % time 3 min count 12.0", true},
      {&pct, "Rate 15 % Time 3 min Count 12", true},
      {&pct, "rate 15 % time 3 s count 12", false},
      {&pct, "rate 15 % duration 3 min count 12", false},
      {&pct, "rate 15 percent time 3 min count 12", false},
      {&pct, "rate 15 % time 3 min count 12 more", false},
      {&pct, "rate 15 % time 3 min", false},
      {&pairs, "pairs [ 1, 2 ] and 6", true},
      {&pairs, "pairs [1, 3] and 6", true},
      {&pairs, "pairs 7 and 6", true},
      {&pairs, "pairs [1,2] or 4", false},
      {&pairs, "sets [1,2] and 4", false},
  };
  for (const Case& c : cases) {
    const Tokens q = core_tokens(tokenize_question(c.question));
    // Numbers and lists can stand for each other here, so "pairs 7 and 6" passes.
    EXPECT_EQ(may_match_documented(c.entry->tokens, q), c.may_match) << c.question;
    // The quick test may let through too much but never too little: a no must also be a no from
    // the full match. The reverse does not hold, since "pairs [1, 3] and 6" passes here and is
    // refused by the full match in the test above.
    if (!c.may_match) {
      EXPECT_FALSE(match_documented_question(*c.entry, q)) << c.question;
    }
  }
}

// The index's documented questions are the entries of the model's forms, each read in full when
// asked for, and leave out the forms no entry is made of.
TEST(AskDocumented, TheIndexKeepsTheEntryOfEachUsableForm) {
  ModelPack model;
  model.forms = {J(R"({"q": "rate 5 % time 2 min count 12", "outcome": "SOLVED", "key": "k",
                      "inputs": {"rate": 0.05, "time": 120.0, "count": 12}})"),
                 J(R"({"q": "x", "outcome": "SOLVED", "inputs": {}})"),
                 J(R"({"q": "x 3", "outcome": "INVALID_INPUT", "key": "k", "inputs": {"a": 3.0}})"),
                 J(R"({"outcome": "SOLVED"})"),
                 J(R"({"q": "lead 7", "outcome": "SOLVED", "key": "k2", "inputs": {"lead": 7.0}, "checks": [],
                      "target": "L"})"),
                 J(R"({"q": "pairs [1,2] and 4", "outcome": "NEEDS_INPUT"})")};
  DocumentedQuestions documented;
  // Each form is added with its own position, because skipped forms make an entry's number differ
  // from its form's number: form 2 becomes entry 1.
  for (size_t f = 0; f < model.forms.size(); ++f) documented.add(model.forms[f], f);
  // Form 1 is SOLVED without a key and form 3 has no question, so both are left out. Form 5 has no
  // key either, but it is not SOLVED and stays.
  const size_t kept[] = {0, 2, 4, 5};
  ASSERT_EQ(documented.size(), std::size(kept));
  for (size_t i = 0; i < documented.size(); ++i) {
    // The form is written back to text because entry() parses its own. The result is a separately
    // built entry to compare the index's one with.
    const DocumentedEntry expected = entry(json::write(model.forms[kept[i]]));
    // The core tokens are available before the full entry is asked for.
    EXPECT_EQ(documented.core(i).size(), expected.tokens.size());
    const DocumentedEntry* e = documented.entry(i, model, ReaderIndex{});
    ASSERT_TRUE(e);
    EXPECT_EQ(e->outcome, expected.outcome);
    EXPECT_EQ(e->key, expected.key);
    EXPECT_EQ(e->target, expected.target);
    EXPECT_EQ(e->exact, expected.exact);
    // Sizes are asserted before the loops so that a mismatch ends the test instead of reading past
    // the shorter vector.
    ASSERT_EQ(e->tokens.size(), expected.tokens.size());
    for (size_t t = 0; t < e->tokens.size(); ++t) EXPECT_EQ(e->tokens[t].text, expected.tokens[t].text);
    ASSERT_EQ(e->slots.size(), expected.slots.size());
    for (size_t s = 0; s < e->slots.size(); ++s) {
      EXPECT_EQ(e->slots[s].input, expected.slots[s].input);
      EXPECT_EQ(e->slots[s].stated, expected.slots[s].stated);
      EXPECT_EQ(e->slots[s].how, expected.slots[s].how);
      EXPECT_EQ(e->slots[s].position, expected.slots[s].position);
      EXPECT_EQ(e->slots[s].fixed, expected.slots[s].fixed);
    }
  }
}

TEST(AskDocumented, InputValueJson) {
  EXPECT_TRUE(input_value_to_json(InputValue::of_float(INFINITY)).is_null());
  EXPECT_EQ(json::write(input_value_to_json(InputValue::of_int(3))), "3");
  EXPECT_EQ(input_value_to_json(InputValue::of_float(3.0)), input_value_to_json(InputValue::of_float(3.0)));
  // An integer 3 and a float 3.0 stay different JSON values, which is what keeps 12 apart from
  // 12.0 in the matches above.
  EXPECT_FALSE(input_value_to_json(InputValue::of_int(3)) == input_value_to_json(InputValue::of_float(3.0)));
}

}  // namespace
}  // namespace qz::ask
