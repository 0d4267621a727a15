// The practitioner questions, written apart from the reader, asked once each: how many complete
// questions have every intended input placed with its value (the rate is printed and held at least
// where it stands), and, for every question read as its capability, no input filled with a value
// other than the one meant (a failure for each such question).
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "json/json.h"
#include "lib/reader.h"
#include "new_user/practitioner_questions.h"
#include "meant_inputs.h"

namespace ie {
namespace ask_practitioner_rate_test {
namespace {

using qz::json::Value;

std::string text_of(const Value* v) { return v && v->is_string() ? v->text() : std::string(); }

struct Asked {
  const new_user::PractitionerQuestion* q;
  Value meant;
  Value response;
};

// Every question asked once for the whole program.
const std::vector<Asked>& asked() {
  static const std::vector<Asked> all = [] {
    std::vector<Asked> out;
    for (const new_user::PractitionerQuestion& q : new_user::kPractitionerQuestions)
      out.push_back({&q, qz::json::parse(q.inputs).value(), ask(q.question)});
    return out;
  }();
  return all;
}

const Value* placed_inputs(const Asked& a) {
  if (text_of(a.response.find("capability")) != a.q->key) return nullptr;
  return a.response.find("inputs");
}

TEST(AskPractitionerQuestions, NoInputIsFilledWithAValueOtherThanTheOneMeant) {
  size_t judged = 0, wrong_questions = 0;
  for (const Asked& a : asked()) {
    const Value* got = placed_inputs(a);
    if (!got) continue;
    ++judged;
    const std::string wrong = testing::filled_otherwise(*got, a.meant);
    if (!wrong.empty()) {
      ++wrong_questions;
      std::printf("filled otherwise than meant: %s\n %s\n", a.q->question, wrong.c_str());
    }
  }
  std::printf("practitioner questions read as their capability: %zu of %zu, %zu with an input filled otherwise than meant\n",
              judged, asked().size(), wrong_questions);
  // Every such question is a fault of the reader: none is left (11 before the clause rules, the points and the ordinals; 8 before the
  // lists written in sentences, the rows of tables, the percentage points, the ratios of counts,
  // the times of breaks and the lists ending in "or", 5 before the symbols of the field and the
  // choice by a count of things each doing the same, 3 before the weights written heaviest first and
  // the lists named by one factor of what an input multiplies, 1 before a time made of shifts beside a
  // rate per week, month or year was left unplaced).
  EXPECT_EQ(wrong_questions, 0u);
}

TEST(AskPractitionerQuestions, EveryIntendedInputOfACompleteQuestionIsPlaced) {
  size_t complete = 0, filled = 0;
  for (const Asked& a : asked()) {
    if (!a.q->complete) continue;
    ++complete;
    filled += testing::every_meant_placed(placed_inputs(a), a.meant);
  }
  std::printf("complete practitioner questions with every intended input placed: %zu of %zu (%.1f%%)\n", filled,
              complete, 100.0 * static_cast<double>(filled) / static_cast<double>(complete));
  EXPECT_GE(complete, 100u);
  // Where the reader stands (38 of 177 before the clause rules and the number habits, 41 before the
  // choice by stated values and everyday terms, 55 before the choice by initials, by an asked or
  // given quantity and by a count of things each doing the same, the lists written in sentences,
  // the rows of tables, the symbols of the field, counts in words, the ranges, the shifts, the
  // calendar and one unit of measure, 81 before the compact forms: sizes "of" a count, periods of an
  // average, a time for one event where its rate is taken, lists told apart by their units and labels,
  // rows by proper names, price breaks in words, and values told by a verb, 95 before the demand verbs,
  // 98 before the means and deviations in words, the items labelled one by one, the period labels and
  // the verbs of capacity, break-even, queues and learning curves, 115 before the weights in
  // brackets, the adjectives of an input's quality, the count of a list's samples, the size of
  // samples taken daily, the counts of units in words, the shares of a stated price, the units joined
  // to "unit", the unit numbers, the named parameters and the capabilities' everyday words, 133 before
  // the working calendars behind a rate, the things counted after a value, the question's own nouns
  // for a capability's things, the samples taken each period, the lists beside points, the constant
  // forecasts, the lists of MTBFs and the processing orders written as job numbers, 147 before the
  // quantities per order, the ABC class limits by their letters and the items of a list of values
  // named by all their words, 150 before the names the documents give their inputs, 151 before the
  // values stated by their verbs, the zeros written in words, the service goals and times per
  // service, 156 before a time left over filled the one optional time input, 157 before a learning
  // rate told by its curve's percentage, 158 before a cost per thing sold named by its whole clause,
  // "materials and labour come to $15 a lamp", 159 before things counted by their container at a
  // rate, "40 cartons a day", were counted so where held, "50 cartons as safety stock", 160 before
  // a volume per year left for the one input of its period, "at 10 000 units a year, which site",
  // was placed, 161 before an acceptance number told as a limit on the defectives and a total test
  // time formed from units times the hours each ran, 163 before price breaks written quantity first,
  // "$30 under 100 units, $28.50 from 100", were placed, 164 before the verbs of queues, OEE and
  // capacity and the required bounds of a tolerance were placed, 166 before an ideal rate was read as
  // the ideal cycle wherever an OEE question writes it, 167 before an MTBF named with its owner,
  // "the MTBF of the pump is", gave the failure rate); the
  // aim is 80%, and this floor is raised as the reader reads more.
  EXPECT_GE(filled, 168u);
}

TEST(AskPractitionerQuestions, CompleteQuestionsAnsweredWithEveryIntendedInput) {
  size_t solved = 0;
  for (const Asked& a : asked())
    solved += a.q->complete && text_of(a.response.find("outcome")) == "SOLVED" && testing::every_meant_placed(placed_inputs(a), a.meant);
  std::printf("complete practitioner questions answered with every intended input placed: %zu\n", solved);
  // Where the reader stands (136 before a sentence opened by a verb was taken to ask, where a
  // capability of the same input kinds that cannot read the question is no reason to withhold the
  // answer; 137 before the actual output told by the day it was made; 138 before a word counting
  // one of a thing, "each one costs", was taken to change no value; 139 before things counted by
  // their container at a rate were counted so where held; 140 before a count asked per the period
  // the values are stated per, "how many kits a month to break even", named its result; 141 before
  // a volume per year left for the one input of its period was placed; 142 before results were
  // asked by the field's everyday words; 144 before an acceptance number told as a limit on the
  // defectives and a total test time formed from units times the hours each ran; 146 before asked
  // words that change nothing of the answer, the things handled, a period or a word of chance, no
  // longer held an answer back; 147 before results named by the capability's name heading its values
  // and by "this month" after "last month", "one unit" of a thing counted, a capability's own phrase
  // telling it from a rival, "biggest task first", and price breaks written quantity first; 153 before
  // a result named by a word that tells it from no other; 154 before an ideal rate was read as the
  // ideal cycle wherever an OEE question writes it; 155 before results asked in everyday words,
  // "where are we on", "at what stock level should we reorder bolts", and an MTBF named with its
  // owner); raised as the reader answers more.
  EXPECT_GE(solved, 157u);
}

}  // namespace
}  // namespace ask_practitioner_rate_test
}  // namespace ie
