// A text that an input cannot read is refused in that input's own terms: for every input of every
// capability of the model, a bad text of its type gives a refusal that names the input and says
// what kind of value it takes (a number, a whole number, a list or a matrix of numbers, one of its
// choices), never the kind of another input.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "figures/entries.h"
#include "json/json.h"
#include "lib/model.h"

namespace {

using qz::json::Value;

struct BadText {
  std::string text;
  std::string said;  // the refusal's text after the input's name
};

// The bad texts of an input's type, each with what its refusal says after the input's name: a
// text that is no value at all, and for lists and matrices one whose last item alone is broken.
std::vector<BadText> bad_texts(const qz::ProcedureInput& in) {
  const std::string& type = in.type;
  if (type == "number" || type.empty()) {
    return {{"abc", ": 'abc' is not a number."}, {"0.99x", ": '0.99x' is not a number."}};
  }
  if (type == "integer") {
    return {{"abc", ": 'abc' is not a whole number."}, {"3 pieces", ": '3 pieces' is not a whole number."}};
  }
  if (type == "vector") {
    return {{"0.95, 0.98, 0.99x", ": '0.95, 0.98, 0.99x' is not a list of numbers."},
            {"[1, 2, x]", ": '[1, 2, x]' is not a list of numbers."},
            {"12 15 1O", ": '12 15 1O' is not a list of numbers."}};
  }
  if (type == "matrix") {
    return {{"1 2; 3 4x", ": '1 2; 3 4x' is not a matrix of numbers."},
            {"[[1, 2], [3, y]]", ": '[[1, 2], [3, y]]' is not a matrix of numbers."}};
  }
  if (type == "choice") {
    std::string joined;
    for (const std::string& c : in.choices) joined += (joined.empty() ? "" : ", ") + c;
    return {{"zzz", ": one of " + joined + "; got 'zzz'."}};
  }
  ADD_FAILURE() << in.symbol << ": an input type this table does not know: " << type;
  return {};
}

TEST(RefusalKind, EveryInputRefusesABadTextNamingItsOwnKind) {
  size_t cases = 0, wrong = 0;
  for (const qz::ProcedureRecord& rec : ie::ie_model().procedures) {
    for (const qz::ProcedureInput& in : rec.inputs) {
      for (const BadText& bad : bad_texts(in)) {
        // The one input alone: a value is read before the missing inputs are looked for.
        Value inputs = Value::object();
        inputs.append(in.symbol, Value::string(bad.text));
        Value request = Value::object();
        request.append("key", Value::string(rec.key));
        request.append("inputs", std::move(inputs));
        const std::string line = qz::json::write(request);
        auto answer = qz::json::parse(qz::solve_json(ie::ie_model(), line));
        ASSERT_TRUE(answer.is_ok()) << line;
        const Value* outcome = answer.value().find("outcome");
        const Value* message = answer.value().find("message");
        const std::string got = outcome && outcome->is_string() && message && message->is_string()
                                    ? outcome->text() + " " + message->text()
                                    : qz::json::write(answer.value());
        const std::string expected = "INVALID_INPUT " + in.symbol + bad.said;
        ++cases;
        if (got != expected) {
          ++wrong;
          ADD_FAILURE() << rec.key << " (" << in.type << " input " << in.symbol << ", \"" << in.meaning
                        << "\") given " << bad.text << "\n  expected: " << expected << "\n  got:      " << got;
        }
      }
    }
  }
  // Every capability has inputs: the table reaches them all.
  EXPECT_GT(cases, 600u);
  EXPECT_EQ(wrong, 0u) << wrong << " of " << cases << " refusals do not describe their input's kind";
}

}  // namespace
