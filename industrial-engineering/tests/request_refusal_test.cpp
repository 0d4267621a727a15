// Requests the JSON entries refuse before solving, for every capability of the model: one that
// gives a name twice in an object (which of the two it means cannot be told), and one that holds
// more values than the largest admitted request, refused from a count of its text, unread.
#include <gtest/gtest.h>

#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "figures/entries.h"
#include "json/json.h"
#include "json/value_count.h"
#include "lib/model.h"
#include "py_literal.h"

namespace {

using ie::testing::example_requests;
using qz::json::Member;
using qz::json::Value;

// The figure entry's answer to a request that gives `name` twice: refused naming it, as the solve
// entry refuses it.
std::string figure_refusal(const std::string& name) {
  return R"({"outcome":"UNRECOGNIZED_FORMAT","message":"not a figure request: the name \")" + name +
         R"(\" is given twice"})";
}

// The object's members with the one at `at` written a second time right after it.
Value with_repeated(const Value& object, size_t at) {
  Value out = Value::object();
  for (size_t i = 0; i < object.members().size(); ++i) {
    out.append(object.members()[i].key, object.members()[i].value);
    if (i == at) out.append(object.members()[i].key, object.members()[i].value);
  }
  return out;
}

TEST(RequestRefusal, ANameGivenTwiceInAnyObjectIsRefusedNamingIt) {
  for (const auto& [rec, request] : example_requests()) {
    SCOPED_TRACE(rec->key);
    std::vector<std::pair<std::string, std::string>> cases;  // (request text, repeated name)
    for (size_t i = 0; i < request.members().size(); ++i)
      cases.emplace_back(qz::json::write(with_repeated(request, i)), request.members()[i].key);
    const Value& inputs = *request.find("inputs");
    for (size_t i = 0; i < inputs.members().size(); ++i) {
      Value changed = request;
      *changed.find("inputs") = with_repeated(inputs, i);
      cases.emplace_back(qz::json::write(changed), inputs.members()[i].key);
    }
    for (const auto& [text, name] : cases) {
      SCOPED_TRACE(text);
      auto answer = qz::json::parse(qz::solve_json(ie::ie_model(), text));
      ASSERT_TRUE(answer.is_ok());
      EXPECT_EQ(answer.value().find("outcome")->text(), "UNRECOGNIZED_FORMAT");
      EXPECT_EQ(answer.value().find("message")->text(), "not a JSON request: the name \"" + name + "\" is given twice");
      EXPECT_EQ(qz::figures_json(ie::ie_model(), text), figure_refusal(name));
    }
    // The request as written is read.
    auto answer = qz::json::parse(qz::solve_json(ie::ie_model(), qz::json::write(request)));
    EXPECT_NE(answer.value().find("outcome")->text(), "UNRECOGNIZED_FORMAT");
  }
}

// A JSON array of n ones.
std::string ones(size_t n) {
  std::string out = "[";
  out.reserve(2 * n + 1);
  for (size_t i = 0; i < n; ++i) out += i ? ",1" : "1";
  return out + "]";
}

// The request's text with `place` holding `values`: an input of the capability or a name it does
// not have (as a member of "inputs" or as a [name, value] pair of an "inputs" array), or a member
// of the request beside "inputs"; then `tail`, which the reader would refuse when it is not "".
std::string request_text(const qz::ProcedureRecord& rec, const Value& request, const std::string& place,
                         bool as_pair, bool beside_inputs, const std::string& values, const std::string& tail) {
  std::string text = R"({"key":)";
  qz::json::write_string(text, rec.key);
  text += R"(,"inputs":)";
  text += as_pair ? "[" : "{";
  bool first = true;
  auto member = [&](const std::string& name, const std::string& value) {
    if (!first) text += ",";
    first = false;
    if (as_pair) text += "[";
    qz::json::write_string(text, name);
    text += as_pair ? "," : ":";
    text += value;
    if (as_pair) text += "]";
  };
  for (const Member& m : request.find("inputs")->members())
    if (m.key != place) member(m.key, qz::json::write(m.value));
  if (!beside_inputs) member(place, values);
  text += as_pair ? "]" : "}";
  if (beside_inputs) {
    text += ",";
    qz::json::write_string(text, place);
    text += ":" + values;
  }
  return text + "}" + tail;
}

// Every capability (or those of `only`), every input (and a name it does not have) holding one
// value more than `pack` takes, in every shape: refused, the input named, unread.
void expect_refused_unread(const qz::ModelPack& pack, bool every_input, const std::set<std::string>& only = {}) {
  const size_t most = pack.most_request_values;
  const std::string over = ones(most + 1);
  const std::string matrix_over = "[" + ones(most / 2) + "," + ones(most / 2 + 1) + "]";
  for (const auto& [rec, request] : example_requests()) {
    if (!only.empty() && !only.contains(rec->key)) continue;
    SCOPED_TRACE(rec->key);
    std::vector<std::string> places{"an_input_it_does_not_have"};
    for (const qz::ProcedureInput& in : rec->inputs)
      if (every_input || places.size() < 2) places.push_back(in.symbol);
    for (const std::string& place : places) {
      for (int shape = 0; shape < 4; ++shape) {
        const bool as_pair = shape == 1, beside = shape == 2;
        const std::string& values = shape == 3 ? matrix_over : over;
        // A tail the reader refuses: the request is refused by its count, never read.
        for (const std::string tail : {"", ",]"}) {
          const std::string text = request_text(*rec, request, place, as_pair, beside, values, tail);
          SCOPED_TRACE(place + " shape " + std::to_string(shape) + " tail '" + tail + "'");
          auto answer = qz::json::parse(qz::solve_json(pack, text));
          ASSERT_TRUE(answer.is_ok());
          EXPECT_EQ(answer.value().find("outcome")->text(), "INVALID_INPUT");
          // Beside the inputs, no input holds too many: the whole request is named.
          const std::string holder = beside ? "the request holds " + std::to_string(qz::json::count_values(text).total)
                                            : place + " holds " + std::to_string(most + 1);
          EXPECT_EQ(answer.value().find("message")->text(),
                    rec->name + ": " + holder + " values; a request may hold at most " + std::to_string(most) + ".");
          EXPECT_EQ(qz::figures_json(pack, text), "[]");
        }
      }
    }
  }
}

// The rule itself, on the model with a bound of 1,000 values (texts of a few kilobytes).
TEST(RequestRefusal, ARequestHoldingMoreValuesThanTheModelTakesIsRefusedUnread) {
  qz::ModelPack pack = ie::ie_model();
  pack.most_request_values = 1000;
  expect_refused_unread(pack, true);
}

// The model's own bound, on a capability of numbers, one of a table and one of the largest
// admitted request.
TEST(RequestRefusal, TheModelsBoundIsTheLargestAdmittedRequests) {
  ASSERT_EQ(ie::ie_model().most_request_values, ie::kMostRequestValues);
  expect_refused_unread(ie::ie_model(), true, {"ie_eoq", "ie_seasonal_index", "ie_series_parallel_reliability"});
}

// The same in the form of [name, value] pairs: a name given twice there is as ambiguous.
TEST(RequestRefusal, ANameGivenTwiceAsAPairIsRefusedNamingIt) {
  size_t cases = 0, failures = 0;
  for (const auto& [rec, request] : example_requests()) {
    const Value& inputs = *request.find("inputs");
    for (size_t i = 0; i < inputs.members().size(); ++i) {
      std::string text = R"({"key":)" + qz::json::write(Value::string(rec->key)) + R"(,"inputs":[)";
      for (size_t k = 0; k < inputs.members().size(); ++k)
        text += (k ? "," : "") + std::string("[") + qz::json::write(Value::string(inputs.members()[k].key)) + "," +
                qz::json::write(inputs.members()[k].value) + "]";
      text += ",[" + qz::json::write(Value::string(inputs.members()[i].key)) + "," + qz::json::write(inputs.members()[i].value) + "]]}";
      auto answer = qz::json::parse(qz::solve_json(ie::ie_model(), text));
      ++cases;
      const bool ok = answer.is_ok() && answer.value().find("outcome")->text() == "UNRECOGNIZED_FORMAT" &&
                      answer.value().find("message")->text() ==
                          "not a JSON request: the name \"" + inputs.members()[i].key + "\" is given twice" &&
                      qz::figures_json(ie::ie_model(), text) == figure_refusal(inputs.members()[i].key);
      if (!ok) {
        ++failures;
        ADD_FAILURE() << text << "\n  -> " << qz::solve_json(ie::ie_model(), text);
      }
    }
  }
  std::cout << "names given twice as pairs: " << cases << " cases, " << failures << " failed\n";
}

// n items written as one text with commas alone: "125,125,...".
std::string text_of_items(size_t n, const std::string& item, const std::string& sep) {
  std::string out = "\"";
  for (size_t i = 0; i < n; ++i) out += (i ? sep : "") + item;
  return out + "\"";
}

// A text that writes more values than the model takes, in any input, is refused by the count the
// grammar makes of it, however it separates its items; the input is named.
TEST(RequestRefusal, ATextOfMoreValuesThanTheModelTakesIsRefusedUnread) {
  qz::ModelPack pack = ie::ie_model();
  pack.most_request_values = 1000;
  size_t cases = 0, failures = 0;
  for (const auto& [rec, request] : example_requests()) {
    for (const qz::ProcedureInput& in : rec->inputs) {
      for (const auto& [item, sep] : std::initializer_list<std::pair<const char*, const char*>>{
               {"125", ","}, {"125", ", "}, {"0.5", " "}, {"1/2", ";"}, {"\\u20ac5", ","}}) {
        const std::string text = request_text(*rec, request, in.symbol, false, false, text_of_items(1001, item, sep), "");
        auto answer = qz::json::parse(qz::solve_json(pack, text));
        ++cases;
        const std::string want = rec->name + ": " + in.symbol + " holds 1001 values; a request may hold at most 1000.";
        if (!answer.is_ok() || answer.value().find("message")->text() != want) {
          ++failures;
          if (failures < 10) ADD_FAILURE() << rec->key << " " << in.symbol << " '" << item << sep << "...'\n  -> "
                                           << qz::solve_json(pack, text).substr(0, 300);
        }
      }
    }
  }
  std::cout << "texts past the bound: " << cases << " cases, " << failures << " failed\n";
}

// A line longer than any request the model admits can need is refused before it is read, naming
// the bound, in any input and in a choice.
TEST(RequestRefusal, ALineLongerThanAnyAdmittedRequestIsRefusedByItsLength) {
  qz::ModelPack pack = ie::ie_model();
  pack.most_request_values = 1000;
  const size_t most_bytes = qz::json::most_request_bytes(1000);
  size_t cases = 0, failures = 0;
  for (const auto& [rec, request] : example_requests()) {
    for (const qz::ProcedureInput& in : rec->inputs) {
      for (const char* filler : {"7", "x", " "}) {
        const std::string value = "\"" + std::string(most_bytes, filler[0]) + "\"";
        const std::string text = request_text(*rec, request, in.symbol, false, false, value, "");
        auto answer = qz::json::parse(qz::solve_json(pack, text));
        ++cases;
        const std::string want = rec->name + ": the request is " + std::to_string(text.size()) +
                                 " bytes long; a request may be at most " + std::to_string(most_bytes) + " bytes.";
        if (!answer.is_ok() || answer.value().find("message")->text() != want || qz::figures_json(pack, text) != "[]") {
          ++failures;
          if (failures < 10) ADD_FAILURE() << rec->key << " " << in.symbol << "\n  -> " << qz::solve_json(pack, text).substr(0, 300);
        }
      }
    }
  }
  std::cout << "lines past the length bound: " << cases << " cases, " << failures << " failed\n";
}

// Escapes count as the characters they write: a list of "\u20ac5" as json.dumps writes it is
// read as the same list in UTF-8.
TEST(RequestRefusal, EscapedCurrencySignsAreNotCountedAsValues) {
  qz::ModelPack pack = ie::ie_model();
  pack.most_request_values = 1000;
  auto request = [](const std::string& sign) {
    std::string actual = "[", forecast = "[";
    for (int i = 0; i < 300; ++i) {
      actual += (i ? "," : "") + std::string("\"") + sign + std::to_string(5 + i % 7) + "\"";
      forecast += (i ? "," : "") + std::string("\"") + sign + std::to_string(6 + i % 5) + ".5\"";
    }
    return R"({"key":"ie_forecast_errors","inputs":{"actual":)" + actual + R"(],"forecast":)" + forecast + "]}}";
  };
  const std::string escaped = qz::solve_json(pack, request("\\u20ac"));
  const std::string utf8 = qz::solve_json(pack, request("\u20ac"));
  EXPECT_EQ(escaped, utf8);
  EXPECT_NE(utf8.find("\"SOLVED\""), std::string::npos) << utf8.substr(0, 300);
}

}  // namespace
