// Questions a new user types, and generated variants of the kind of value that came out answered
// with a number other than the one meant: a percent of a cost, an amount or a time. A question is
// answered right or not at all.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "answer_output.h"
#include "common/sanitizers.h"
#include "json/json.h"
#include "lib/reader.h"
#include "new_user/typed_questions.h"
#include "new_user/written_units_questions.h"
#include "own_words/families.h"
#include "reference_command.h"
#include "tally.h"

namespace ie {
namespace ask_new_user_typed_test {
namespace {

using qz::json::Value;

std::string text_of(const Value* v) { return v && v->is_string() ? v->text() : std::string(); }

bool near(double got, double meant) { return std::fabs(got - meant) <= 5e-4 * std::fmax(1.0, std::fabs(meant)); }

bool solved(const Value& r) { return text_of(r.find("outcome")) == "SOLVED"; }

// Each question of `table` asked: how many fall in each outcome, a failure for each answered with a
// value other than the one meant, or answered where no reading of it is exact.
void expect_answered_as_meant(std::span<const new_user::TypedQuestion> table) {
  std::map<std::string, size_t> classes;
  std::set<std::string> capabilities;
  size_t wrong = 0;
  for (const new_user::TypedQuestion& q : table) {
    capabilities.insert(q.key);
    const Value r = ask(q.question);
    std::string kind;
    if (!solved(r)) {
      kind = text_of(r.find("capability")) == q.key ? "not answered, read as its capability" : "not answered, another capability";
    } else if (text_of(r.find("capability")) != q.key) {
      kind = "SOLVED as another capability";
    } else if (!q.answer) {
      kind = "SOLVED where no reading is exact";
    } else {
      const std::optional<double> got = testing::answer_output(r, q.target);
      kind = got && near(*got, *q.answer) ? "SOLVED right" : "SOLVED with another value";
    }
    ++classes[kind];
    if (kind.rfind("SOLVED", 0) == 0 && kind != "SOLVED right") {
      ++wrong;
      ADD_FAILURE() << q.question << "\n  meant " << q.key << " " << q.target << " "
                    << (q.answer ? std::to_string(*q.answer) : std::string("(not answered)")) << "\n  got   "
                    << qz::json::write(r).substr(0, 400);
    }
  }
  for (const auto& [kind, count] : classes) std::printf("%4zu  %s\n", count, kind.c_str());
  std::printf("typed questions: %zu over %zu capabilities, answered otherwise than meant: %zu\n", table.size(),
              capabilities.size(), wrong);
  EXPECT_GE(table.size(), 150u);
  EXPECT_GE(capabilities.size(), 40u);
}

TEST(AskNewUserTyped, NoTypedQuestionIsAnsweredOtherwiseThanMeant) { expect_answered_as_meant(new_user::kTypedQuestions); }

TEST(AskNewUserTyped, NoQuestionOnWrittenUnitsIsAnsweredOtherwiseThanMeant) {
  expect_answered_as_meant(new_user::kWrittenUnitQuestions);
}

// How much one of `spelling` is, by GNU units' definitions ("percent" and "%" are 0.01 there).
double gnu_units_value(const std::string& spelling) {
  const std::optional<std::string> out = qz::testing::reference_output({"units", "-t", "-d", "15", "--", spelling}, "", 1);
  std::istringstream in(out ? *out : std::string());
  double x = std::nan("");
  in >> x;
  return x;
}

// The inputs of the model that take a share, a ratio or a probability, by their meanings: a
// percent written for one of them is a number. Any other input takes no percent: 10% of a cost,
// of a demand or of a time is a share of something the question does not name as that input.
const std::set<std::string>& share_inputs() {
  static const std::set<std::string> s = {
      "a_share",       "b_share",       "accuracy",         "allowance",      "alpha",      "beta",
      "component_reliability", "confidence", "fill_rate",   "fraction_defective", "holding_rate", "learning_rate",
      "p_bar",         "probabilities", "proportion",       "rating",         "reliabilities", "safety_factor",
      "sales_mix",     "service_level", "smoothing",        "stage_reliabilities", "target_level", "target_reliability",
      "weights",       "yields",        "scores",
  };
  return s;
}

// The written number of a placed value, where the question writes it exactly once as a number of
// its own followed by a space or the end of its clause: where a percent sign or word goes after it.
std::optional<size_t> written_once(const std::string& q, double x) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.15g", x);
  const std::string lit = buf;
  std::optional<size_t> at;
  for (size_t p = q.find(lit); p != std::string::npos; p = q.find(lit, p + 1)) {
    const size_t end = p + lit.size();
    auto part_of_number = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == ','; };
    if (p > 0 && (part_of_number(q[p - 1]) || q[p - 1] == '$' || q[p - 1] == '-')) continue;
    if (end < q.size() && part_of_number(q[end]) && !(end + 1 == q.size() || q[end + 1] == ' ')) continue;
    if (end < q.size() && q[end] != ' ' && q[end] != ',' && q[end] != '.' && q[end] != '?' && q[end] != ';') continue;
    if (at) return std::nullopt;
    at = end;
  }
  return at;
}

// Every question of the project's own sets and of the typed ones that is answered today, with a
// value placed unconverted in an input that takes no share written with a percent after it ("6%",
// "6 percent"): no such question is answered.
TEST(AskNewUserTyped, APercentIsPlacedOnlyWhereTheInputIsAShare) {
  std::vector<std::string> questions;
  for (std::span<const own_words::OwnQuestion> family : own_words::kFamilies)
    for (const own_words::OwnQuestion& q : family) questions.push_back(q.question);
  for (const new_user::TypedQuestion& q : new_user::kTypedQuestions) questions.push_back(q.question);
  struct Spelling {
    const char* gnu;
    const char* written;
  };
  const Spelling spellings[] = {{"1 %", "%"}, {"1 percent", " percent"}};
  for (const Spelling& sp : spellings) ASSERT_DOUBLE_EQ(gnu_units_value(sp.gnu), 0.01) << sp.gnu;
  qz::testing::Tally tally(12);
  size_t index = 0;
  for (const std::string& q : questions) {
    if (!qz::walked_here(index++, 7)) continue;
    const Value r = ask(q);
    const Value* inputs = r.find("inputs");
    if (!solved(r) || !inputs) continue;
    for (const qz::json::Member& m : inputs->members()) {
      if (share_inputs().count(m.key) || !m.value.is_number()) continue;
      const std::optional<size_t> at = written_once(q, *m.value.as_double());
      if (!at) continue;
      for (const Spelling& sp : spellings) {
        const std::string variant = q.substr(0, *at) + sp.written + q.substr(*at);
        const Value v = ask(variant);
        tally(!solved(v), variant + "\n  " + m.key + " is no share, answered: " + qz::json::write(v).substr(0, 300));
      }
    }
  }
  tally.report("a percent of an input that is no share");
}

// How many of `to` make one `from` by GNU units' definitions ("year" "month": 12).
double gnu_units_ratio(const std::string& from, const std::string& to) {
  const std::optional<std::string> out = qz::testing::reference_output({"units", "-t", "-d", "15", "--", from, to}, "", 1);
  std::istringstream in(out ? *out : std::string());
  double x = std::nan("");
  in >> x;
  return x;
}

// A period word written before a name of several words ("monthly cost of goods sold 100000") is
// the value's period as it is before a name of one ("monthly demand"): converted into the input's
// own year where months, quarters and years convert exactly, else the value is not placed. Never
// is the number taken as a year's.
TEST(AskNewUserTyped, APeriodWordBeforeANameOfSeveralWordsIsTheValuesPeriod) {
  struct Period {
    const char* word;
    const char* gnu;  // the period as GNU units writes it
    bool months;      // whether it is counted in months, which convert exactly into a year
  };
  const Period periods[] = {{"annual", "year", true},        {"yearly", "year", true},
                            {"monthly", "month", true},      {"quarterly", "quarteryear", true},
                            {"half-yearly", "6 month", true}, {"semiannual", "6 month", true},
                            {"weekly", "week", false},       {"daily", "day", false}};
  const char* shapes[] = {
      "Inventory turnover with {P} cost of goods sold {X} and average inventory 200000.",
      "What is the inventory turnover if the {P} cost of goods sold is {X} and the average inventory is 200000?",
      "Inventory turns: {P} cost of goods sold of {X}, average inventory 200000.",
  };
  qz::testing::Tally tally(12);
  const double x = 150000;
  for (const Period& p : periods) {
    const double per_year = gnu_units_ratio("year", p.gnu);
    ASSERT_TRUE(std::isfinite(per_year)) << p.gnu;
    for (const char* shape : shapes) {
      std::string q = shape;
      q.replace(q.find("{P}"), 3, p.word);
      q.replace(q.find("{X}"), 3, "150000");
      const Value r = ask(q);
      if (!p.months) {
        tally(!solved(r), q + "\n  a week or a day is no exact share of a year, answered: " + qz::json::write(r).substr(0, 300));
        continue;
      }
      const double meant = x * std::round(per_year * 1e9) / 1e9 / 200000;
      const std::optional<double> got = testing::answer_output(r, "turnover");
      tally(!solved(r) || (got && near(*got, meant)), q + "\n  meant " + std::to_string(meant) + ", got " +
                                                         qz::json::write(r).substr(0, 300));
    }
  }
  tally.report("a period word before a name of several words");
}

// Where each value of an answered typed question is written once as a bare number that ends its
// clause ("demand 1200,"): the question, and the span of each such number, for `visit`. Only a
// number followed by the end of its clause is taken, so that "over 1000 hours" (for how long) is
// not among the cases of a bound.
template <typename Visit>
void for_each_bare_value(size_t every, Visit visit) {
  std::vector<const new_user::TypedQuestion*> typed;
  for (const new_user::TypedQuestion& q : new_user::kTypedQuestions) typed.push_back(&q);
  for (const new_user::TypedQuestion& q : new_user::kWrittenUnitQuestions) typed.push_back(&q);
  size_t index = 0;
  for (const new_user::TypedQuestion* q : typed) {
    if (!q->answer || !qz::walked_here(index++, every)) continue;
    const Value r = ask(q->question);
    const Value* inputs = r.find("inputs");
    if (!solved(r) || !inputs) continue;
    const std::string question = q->question;
    for (const qz::json::Member& m : inputs->members()) {
      if (!m.value.is_number()) continue;
      const std::optional<size_t> at = written_once(question, *m.value.as_double());
      if (!at || (*at < question.size() && question[*at] == ' ')) continue;
      char buf[40];
      std::snprintf(buf, sizeof buf, "%.15g", *m.value.as_double());
      const size_t begin = *at - std::string(buf).size();
      if (begin == 0 || question[begin - 1] != ' ') continue;
      visit(question, m.key, begin, *at);
    }
  }
}

// A bound written before a value of a typed question that is answered ("demand over 1200",
// "order cost under 100", "holding cost upwards of 6") says the value is not that number: the
// question is no longer answered.
TEST(AskNewUserTyped, ABoundBeforeAValueLeavesTheQuestionUnanswered) {
  const char* const bounds[] = {"over", "under", "upwards of", "beyond", "at least", "up to", "no more than", "in excess of",
                                "more than", "below"};
  qz::testing::Tally tally(12);
  for_each_bare_value(5, [&](const std::string& question, const std::string& key, size_t begin, size_t) {
    for (const char* bound : bounds) {
      const std::string variant = question.substr(0, begin) + bound + " " + question.substr(begin);
      const Value v = ask(variant);
      tally(!solved(v), variant + "\n  " + key + " is bounded, answered: " + qz::json::write(v).substr(0, 300));
    }
  });
  tally.report("a bound before a value");
}

// A scale written in brackets after a value ("1200 (in thousands)") is one the reader does not
// apply: the question is no longer answered, never with the bare number.
TEST(AskNewUserTyped, AScaleInBracketsAfterAValueLeavesTheQuestionUnanswered) {
  const char* const scales[] = {"(in thousands)", "(in millions)", "($000)", "(in $k)", "('000)", "(x1000)", "(K)", "(%)",
                                "(per cent)"};
  qz::testing::Tally tally(12);
  for_each_bare_value(5, [&](const std::string& question, const std::string& key, size_t, size_t end) {
    for (const char* scale : scales) {
      const std::string variant = question.substr(0, end) + " " + scale + question.substr(end);
      const Value v = ask(variant);
      tally(!solved(v), variant + "\n  " + key + " is scaled, answered: " + qz::json::write(v).substr(0, 300));
    }
  });
  tally.report("a scale in brackets after a value");
}

// A word the reader does not know in brackets right after a value ("6 (quenzel days)", "9000 (in
// trazzleds)") or between its name and "=" is a word of the value's clause like one right after it:
// a doubt, and the question is not answered. The words are checked to be unknown to WordNet first.
TEST(AskNewUserTyped, AMadeUpWordInBracketsAfterAValueIsADoubt) {
  const char* const words[] = {"quenzel", "trazzled", "vurnish"};
  for (const char* w : words) {
    // wn exits with the number of senses it found: 0 for a word it does not know.
    ASSERT_TRUE(qz::testing::reference_output({"wn", w, "-over"}, "", 0).has_value()) << "WordNet knows '" << w << "'";
  }
  const std::string shapes[] = {"({W})", "(in {W}s)", "(per {W})"};
  qz::testing::Tally tally(12);
  for_each_bare_value(5, [&](const std::string& question, const std::string& key, size_t begin, size_t end) {
    // After the value, and between its name and "=" where the question writes one ("fixed cost (per
    // vurnish) = 9000").
    const bool named = begin >= 3 && question.compare(begin - 3, 3, " = ") == 0;
    for (const char* w : words)
      for (std::string bracket : shapes) {
        bracket.replace(bracket.find("{W}"), 3, w);
        std::vector<std::string> variants = {question.substr(0, end) + " " + bracket + question.substr(end)};
        if (named) variants.push_back(question.substr(0, begin - 3) + " " + bracket + question.substr(begin - 3));
        for (const std::string& variant : variants) {
          const Value v = ask(variant);
          tally(!solved(v), variant + "\n  " + key + " has a made-up word beside it, answered: " + qz::json::write(v).substr(0, 300));
        }
      }
  });
  tally.report("a made-up word in brackets beside a value");
}

}  // namespace
}  // namespace ask_new_user_typed_test
}  // namespace ie
