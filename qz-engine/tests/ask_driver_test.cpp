// The ask driver on a small model of procedures: its limits, its refusals, the answer from
// documented questions (one, several that agree or not, solved and unsolved), negation words
// and the diagnosis lines.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "ask/ask.h"
#include "ask_test_model.h"
#include "json/json.h"
#include "pack/native.h"

namespace qz::ask {
namespace {

json::Value form(std::string_view text) { return json::parse(text).value(); }

// Five forms whose order matters, since later tests replace forms[1] and the last one. The first
// form's checks change the demand and the holding cost but never the ordering cost, so a question
// must repeat 100 for it. The two equal buffer stock forms have empty checks, so all their numbers
// are fixed.
ModelPack documented_model() {
  ModelPack m = test::small_model();
  m.forms = {
      form(R"({"q": "EOQ with annual demand = 1200, ordering cost = 100, holding cost = 6.", "outcome": "SOLVED",
               "key": "t_eoq", "inputs": {"demand": 1200.0, "order_cost": 100.0, "holding_cost": 6.0},
               "checks": [{"q": "EOQ with annual demand = 1201, ordering cost = 100, holding cost = 6.",
                           "inputs": {"demand": 1201.0, "order_cost": 100.0, "holding_cost": 6.0}},
                          {"q": "EOQ with annual demand = 1200, ordering cost = 100, holding cost = 7.",
                           "inputs": {"demand": 1200.0, "order_cost": 100.0, "holding_cost": 7.0}}]})"),
      form(R"({"q": "EOQ with annual demand = 1200, ordering cost = 100, holding cost = 0.", "outcome": "INVALID_INPUT"})"),
      form(R"({"q": "EOQ with annual demand = 1200, ordering cost = 100.", "outcome": "NEEDS_INPUT"})"),
      form(R"({"q": "Buffer stock of sigma = 5 in 4 days.", "outcome": "SOLVED", "key": "t_safety_stock",
               "inputs": {"sigma": 5.0, "lead_time": 4.0}, "checks": []})"),
      form(R"({"q": "Buffer stock of sigma = 5 in 4 days.", "outcome": "SOLVED", "key": "t_safety_stock",
               "inputs": {"sigma": 5.0, "lead_time": 4.0}, "checks": []})"),
  };
  return m;
}

// The order quantity's procedure refuses a holding cost that is not positive; nothing else is
// solved in these tests.
NativeOutcome refusing_eoq(std::string_view key, const ArgMap& args) {
  // The key is compared first, so the argument is looked up only for the procedure that has a
  // holding cost. Zero is refused as well as negative values.
  if (key == "t_eoq" && args.at("holding_cost").as_number() <= 0) return NativeOutcome::refused("holding_cost must be positive");
  return NativeOutcome::not_handled();
}

// Every test gets its own copy of the model, so a native flag or hook set in one test does not
// reach the next.
struct Driver : ::testing::Test {
  ModelPack model = documented_model();
  json::Value ask_text(std::string_view q) { return ask(model, q); }
  // A member as text: strings without their quotes, other values as JSON. A missing member gives
  // "<absent>", which keeps it apart from one present as null.
  static std::string field(const json::Value& r, std::string_view key) {
    const json::Value* v = r.find(key);
    if (!v) return "<absent>";
    return v->is_string() ? v->text() : json::write(*v);
  }
  // Member names in the order they are written, so a test can fix both which members an answer has
  // and their order.
  static std::vector<std::string> keys(const json::Value& r) {
    std::vector<std::string> out;
    for (const json::Member& m : r.members()) out.push_back(m.key);
    return out;
  }
};

TEST_F(Driver, LengthAndTokenLimits) {
  // One character over the limit of 2000. The whole answer is compared, so a refusal still carries
  // empty inputs and a null capability and target.
  const json::Value too_long = ask_text(std::string(2001, 'x'));
  EXPECT_EQ(json::write(too_long),
            R"({"outcome":"INVALID_INPUT","capability":null,"inputs":{},"target":null,)"
            R"("message":"The question is longer than 2000 characters."})");
  // 2000 characters are read; so are 1500 characters of two bytes each.
  EXPECT_NE(field(ask_text("eoq " + std::string(1996, 'x')), "message"), field(too_long, "message"));
  // 4 characters and 1500 of two bytes each make 1504 characters in 3004 bytes. Counting bytes
  // would refuse this question.
  std::string wide = "eoq ";
  for (int i = 0; i < 1500; ++i) wide += "\xc3\xa9";
  EXPECT_NE(field(ask_text(wide), "message"), field(too_long, "message"));

  std::string tokens;
  // Builds 399 words, "eoq" and 398 times "x", in 799 characters, so the length limit plays no
  // part. The question is still read; the 400th word added below makes it too long.
  for (int i = 0; i < 399; ++i) tokens += i == 0 ? "eoq" : " x";
  EXPECT_NE(field(ask_text(tokens), "message"), "The question is too long to read.");
  tokens += " x";
  EXPECT_EQ(field(ask_text(tokens), "outcome"), "INVALID_INPUT");
  EXPECT_EQ(field(ask_text(tokens), "message"), "The question is too long to read.");
}

TEST_F(Driver, Refusals) {
  // Blank text counts as empty and asks the user for a question, unlike the punctuation below,
  // which does give tokens.
  for (std::string_view q : {"", "  \t "}) {
    const json::Value r = ask_text(q);
    EXPECT_EQ(field(r, "outcome"), "UNRECOGNIZED_FORMAT");
    EXPECT_EQ(field(r, "message"), "Type a question, e.g. one of the documented examples.");
  }
  // Punctuation and stop words only: tokens, but no ranking words.
  for (std::string_view q : {"?!", "What is the of it?"}) {
    const json::Value r = ask_text(q);
    // There is no "reading" member, because neither a documented question nor the reader took the
    // text.
    EXPECT_EQ(keys(r), (std::vector<std::string>{"outcome", "capability", "inputs", "target", "message"}));
    EXPECT_EQ(field(r, "outcome"), "UNRECOGNIZED_FORMAT");
    EXPECT_EQ(field(r, "message"),
              "No capability of this model matches these words. Search the capabilities or use one of the "
              "documented examples.");
  }
}

TEST_F(Driver, DocumentedQuestions) {
  // Worded as a solved one, with other numbers: read through the entry.
  json::Value r = ask_text("Please, EOQ with annual demand = 900, ordering cost = 100, holding cost = 2.5?");
  EXPECT_EQ(field(r, "reading"), "reader");  // the comma stays in the core: one token more than documented
  // Without the comma the trimmed question has as many tokens as the documented one. Demand and
  // holding cost may move to 900 and 2.5, and the ordering cost repeats its fixed 100.
  r = ask_text("Please EOQ with annual demand = 900, ordering cost = 100, holding cost = 2.5?");
  EXPECT_EQ(field(r, "capability"), "t_eoq");
  EXPECT_EQ(field(r, "reading"), "form");
  EXPECT_EQ(field(r, "inputs"), R"({"demand":900.0,"order_cost":100.0,"holding_cost":2.5})");
  // The request holds the key, inputs and target again, with the same values as the answer's own
  // inputs.
  EXPECT_EQ(field(r, "request"), R"({"key":"t_eoq","inputs":{"demand":900.0,"order_cost":100.0,"holding_cost":2.5},"target":null})");

  // Only the unsolved entry matches: its outcome, the fixed message, no answer.
  r = ask_text("EOQ with annual demand = 1200, ordering cost = 100.");
  // There is a "reading" but no "request" or "alternatives": the question was recognised, yet
  // there is nothing to solve or choose.
  EXPECT_EQ(keys(r), (std::vector<std::string>{"outcome", "capability", "inputs", "target", "message", "reading"}));
  EXPECT_EQ(field(r, "outcome"), "NEEDS_INPUT");
  EXPECT_EQ(field(r, "message"),
            "This documented question is not answered by the package: see the capability's guide for what it computes.");
  EXPECT_EQ(field(r, "reading"), "form");

  // A solved entry and an entry that records the values as refused both match: the values are
  // read and solved, and the procedure's refusal says what is wrong with them.
  model.procedures[0].native = true;
  model.native_hook = &refusing_eoq;
  // The first form matches with 0 as its changeable holding cost, and the second matches word for
  // word.
  r = ask_text("EOQ with annual demand = 1200, ordering cost = 100, holding cost = 0.");
  EXPECT_EQ(field(r, "capability"), "t_eoq");
  EXPECT_EQ(field(r, "reading"), "form");
  EXPECT_EQ(field(r, "inputs"), R"({"demand":1200.0,"order_cost":100.0,"holding_cost":0.0})");
  EXPECT_EQ(field(r, "outcome"), "INVALID_INPUT");
  // The procedure's name is put before the hook's reason and a full stop after it.
  EXPECT_EQ(field(r, "message"), "Economic order quantity: holding_cost must be positive.");
  EXPECT_EQ(field(r, "alternatives"), "<absent>");
  // With an unsolved entry of another outcome beside the solved one, the user still chooses.
  ModelPack unrecognized = documented_model();
  // Only the outcome changes from the form it replaces. INVALID_INPUT gave way to the solved
  // reading above, while UNRECOGNIZED_FORMAT does not.
  unrecognized.forms[1] = form(R"({"q": "EOQ with annual demand = 1200, ordering cost = 100, holding cost = 0.",
                                   "outcome": "UNRECOGNIZED_FORMAT"})");
  r = ask(unrecognized, "EOQ with annual demand = 1200, ordering cost = 100, holding cost = 0.");
  EXPECT_EQ(keys(r), (std::vector<std::string>{"outcome", "capability", "inputs", "target", "message",
                                                "alternatives", "reading"}));
  EXPECT_EQ(field(r, "outcome"), "AMBIGUOUS");
  // The unsolved entry has no capability to offer, so the choice lists only the solved one.
  EXPECT_EQ(field(r, "alternatives"), R"([{"capability":"t_eoq","name":"Economic order quantity"}])");

  // Two solved entries of one capability that agree: answered from the first.
  r = ask_text("Buffer stock of sigma = 5 in 4 days.");
  EXPECT_EQ(field(r, "capability"), "t_safety_stock");
  EXPECT_EQ(field(r, "reading"), "form");
}

TEST_F(Driver, DocumentedQuestionsThatReadTheirValuesDifferently) {
  ModelPack m = documented_model();
  // Replaces the second buffer stock form. Its 4.5 does not come from the 4 in the text, and its
  // empty checks fix it, so the same question now gives a lead time of 4.0 from one form and 4.5
  // from the other.
  m.forms.back() = form(R"({"q": "Buffer stock of sigma = 5 in 4 days.", "outcome": "SOLVED", "key": "t_safety_stock",
                            "inputs": {"sigma": 5.0, "lead_time": 4.5}, "checks": []})");
  const json::Value r = ask(m, "Buffer stock of sigma = 5 in 4 days.");
  EXPECT_EQ(field(r, "outcome"), "AMBIGUOUS");
  // Both entries name the same capability, which is listed once. Sharing a capability is not
  // enough: the inputs must agree too.
  EXPECT_EQ(field(r, "alternatives"), R"([{"capability":"t_safety_stock","name":"Safety stock"}])");
}

TEST_F(Driver, NegationWordsMakeEveryReadingIncomplete) {
  struct Case {
    const char* question;
    const char* word;
  };
  // Each question states both sigma and the lead time, so the negation word is what leaves the
  // reading incomplete. The second also has "without" after "don't", and the third hides its word
  // in a hyphenated one.
  for (const Case& c : {Case{"What is the safety stock with sigma 5 and lead time 4, not the buffer?", "not"},
                        Case{"Safety stock for sigma 5 and lead time 4 days, don't round, without rounding", "don't"},
                        Case{"Safety stock for sigma 5, lead time 4, counter-clockwise", "counter-clockwise"}}) {
    const json::Value r = ask_text(c.question);
    SCOPED_TRACE(json::write(r));
    EXPECT_EQ(field(r, "outcome"), "NEEDS_INPUT");
    // The message may say more around this note, so it is searched for instead of compared whole.
    // The search after it starts one character later, to find a second note without finding this
    // one again.
    const std::string note = std::string("the word '") + c.word + "' changes the meaning in a way this reader does not read";
    EXPECT_NE(field(r, "message").find(note), std::string::npos);
    // Only the first such word is named.
    EXPECT_EQ(field(r, "message").find("the word '", field(r, "message").find(note) + 1), std::string::npos);
  }
}

TEST_F(Driver, DiagnosisLines) {
  // Leaves out the lead time on purpose, so the diagnosis has a missing input to report.
  const char* q = "What is the safety stock with sigma 5?";
  // The variable belongs to the whole process, so it has to be set before the question is asked
  // and removed at the end for the tests that follow.
  setenv("QZ_ASK_DEBUG", "1", 1);
  ::testing::internal::CaptureStderr();
  (void)ask_text(q);
  const std::string lines = ::testing::internal::GetCapturedStderr();
  ASSERT_FALSE(lines.empty());
  // Only the first line is checked, the one for the safety stock; other candidates may have lines
  // after it.
  const std::string first = lines.substr(0, lines.find('\n'));
  // The key fills a column of 40 characters and a space follows, so "score " starts at offset 41
  // whatever the key.
  EXPECT_EQ(first.substr(0, 41), "t_safety_stock                           ");
  EXPECT_EQ(first.substr(41, 6), "score ");
  // The score itself is not compared, so a change in ranking weights alone does not break this
  // test.
  EXPECT_NE(first.find(R"( complete false needs ["lead_time"] unread 0 doubt [)"), std::string::npos) << first;
  EXPECT_NE(first.find(R"( target Some("safety_stock"))"), std::string::npos) << first;
  // Only the exact text "1" turns the lines on; "true", a leading zero or a leading space leaves
  // the error output empty.
  for (const char* other : {"true", "01", " 1"}) {
    setenv("QZ_ASK_DEBUG", other, 1);
    ::testing::internal::CaptureStderr();
    (void)ask_text(q);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "") << other;
  }
  unsetenv("QZ_ASK_DEBUG");
}

}  // namespace
}  // namespace qz::ask
