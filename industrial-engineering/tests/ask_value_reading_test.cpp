// Each stated value is read once, with its clause, its unit and its doubts, and that one reading is
// what the question's answer shows: the value placed in the form in the unit its clause wrote, its
// doubts in the reading's message and keeping the question from being answered, and a value left
// unplaced named by the words its reading took with it. And a word the reader does not know
// between a number and its unit of time ("5 quenzel days") is a doubt, not a kind of day: every
// answered question of the own-words tables with a made-up word written there is not answered.
#include <gtest/gtest.h>

#include <cstdio>
#include <span>
#include <string>
#include <vector>

#include "ask/index_cache.h"
#include "ask/qualifiers.h"
#include "ask/value_reading.h"
#include "common/sanitizers.h"
#include "json/json.h"
#include "lib/model.h"
#include "lib/reader.h"
#include "own_words/families.h"
#include "reference_command.h"

namespace ie {
namespace ask_value_reading_test {
namespace {

using qz::json::Value;
using qz::ask::TimeUnit;

std::string text_of(const Value* v) { return v && v->is_string() ? v->text() : std::string(); }

double number_of(const Value& response, const std::string& input) {
  const Value* inputs = response.find("inputs");
  const Value* v = inputs ? inputs->find(input) : nullptr;
  const std::optional<double> x = v && v->is_number() ? v->as_double() : std::nullopt;
  return x ? *x : -1.0;
}

qz::ask::ValueReadings read(const qz::ask::TokenizedText& text) {
  return qz::ask::read_values(text, *qz::ask::reader_index(ie_model()));
}

// The value whose number the question writes as `number`.
const qz::ask::ValueReading* value_written(const qz::ask::ValueReadings& values, std::string_view number) {
  for (const qz::ask::ValueReading& v : values.values)
    if (v.written == number) return &v;
  return nullptr;
}

// The words a value's reading took with it, as the question writes them.
std::string taken_text(const qz::ask::TokenizedText& text, const qz::ask::ValueReading& v) {
  const uint32_t begin = text.tokens[v.position()].begin, end = text.tokens[v.end].end;
  return text.normalised.substr(begin, end - begin);
}

TEST(AskValueReading, TheOneReadingOfAValueIsWhatIsPlacedDoubtedAndNamed) {
  struct Case {
    std::string question;
    std::string number;                  // the value looked at
    std::optional<TimeUnit> unit;        // the unit its reading reads, from wherever the clause writes it
    bool doubted;                        // its reading has a doubt
    std::string input;                   // where it is placed ("" when it is left unplaced)
    double placed;                       // the number placed there
  };
  const std::vector<Case> cases = {
      // The unit in brackets in the name, the doubt before the other value: both placed, not answered.
      {"Reorder point with daily snarvish demand = 40 and lead time (in weeks) = 2.", "2", TimeUnit::Week, false,
       "lead_time", 14.0},
      {"Reorder point with daily snarvish demand = 40 and lead time (in weeks) = 2.", "40", TimeUnit::Day, true,
       "demand_rate", 40.0},
      // A range: read with its other end and named as it is written.
      {"Reorder point with daily demand = 40 and lead time = 3-5 days.", "3", TimeUnit::Day, false, "", 0.0},
      // A unit in brackets after the number.
      {"Reorder point with demand = 280 (per week) and lead time = 5 (days).", "5", TimeUnit::Day, false, "lead_time",
       5.0 / 7.0},
      // A made-up word between the number and its unit is the value's doubt.
      {"Reorder point with demand (per week) = 280 and a lead time of 5 quenzel days.", "5", TimeUnit::Day, true,
       "lead_time", 5.0 / 7.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.question + " / " + c.number);
    const qz::ask::TokenizedText text = qz::ask::tokenize_question_text(c.question);
    const qz::ask::ValueReadings values = read(text);
    const qz::ask::ValueReading* v = value_written(values, c.number);
    ASSERT_NE(v, nullptr);
    const std::optional<TimeUnit> unit = v->qualified.duration ? v->qualified.duration : v->qualified.period;
    EXPECT_EQ(unit, c.unit);
    EXPECT_EQ(!v->doubts.empty(), c.doubted);

    const Value r = ask(c.question);
    const std::string message = text_of(r.find("message"));
    // Any value's doubt is on the card word for word, and the question is not answered.
    bool any_doubt = false;
    for (const qz::ask::ValueReading& each : values.values)
      for (const std::string& d : each.doubts) {
        any_doubt = true;
        EXPECT_NE(message.find(d), std::string::npos) << d << "\n" << message;
      }
    if (any_doubt) {
      EXPECT_NE(text_of(r.find("outcome")), "SOLVED") << message;
    }
    if (c.input.empty()) {
      EXPECT_NE(message.find("'" + taken_text(text, *v) + "'"), std::string::npos) << message;
    } else {
      EXPECT_NEAR(number_of(r, c.input), c.placed, 1e-12) << qz::json::write(r);
    }
  }
}

const std::vector<std::string> kMadeUpWords = {"blorptane", "quenzel", "snarvish", "glimbert", "trazzled",
                                               "vurnish",   "plonkwise", "zebulous", "kworthy", "flindered"};

TEST(AskValueReading, AMadeUpWordBetweenANumberAndItsUnitIsADoubt) {
  for (const std::string& w : kMadeUpWords) {
    // wn exits with the number of senses it found: 0 for a word it does not know.
    const std::optional<std::string> senses = qz::testing::reference_output({"wn", w, "-over"}, "", 0);
    ASSERT_TRUE(senses.has_value()) << "WordNet knows '" << w << "', or wn did not run";
  }
  size_t asked = 0, answered = 0, turn = 0;
  for (std::span<const own_words::OwnQuestion> family : own_words::kFamilies) {
    for (const own_words::OwnQuestion& own : family) {
      if (text_of(ask(own.question).find("outcome")) != "SOLVED") continue;
      const qz::ask::TokenizedText text = qz::ask::tokenize_question_text(own.question);
      const qz::ask::Tokens& t = text.tokens;
      for (size_t p = 0; p + 1 < t.size(); ++p) {
        // A number, then its unit of time: "5 days", "3 weeks".
        if (!t[p].is_number() || t[p].joined || !t[p + 1].is_word() || !t[p + 1].spaced) continue;
        if (!qz::ask::time_unit_word(t[p + 1].lower) || t[p + 1].lower.size() < 2) continue;
        for (const std::string& word : kMadeUpWords) {
          if (!qz::walked_here(turn++, 5)) continue;
          std::string question = text.normalised;
          question.insert(t[p + 1].begin, word + " ");
          const Value r = ask(question);
          ++asked;
          if (text_of(r.find("outcome")) != "SOLVED") continue;
          if (++answered <= 10) std::printf("answered: %s\n", question.c_str());
        }
      }
    }
  }
  std::printf("questions with a made-up word between a number and its unit: %zu, answered: %zu\n", asked, answered);
  // The sanitizer tree asks every fifth.
  EXPECT_GE(asked, qz::kBuiltWithSanitizers ? 10u : 40u);
  EXPECT_EQ(answered, 0u);
}

}  // namespace
}  // namespace ask_value_reading_test
}  // namespace ie
