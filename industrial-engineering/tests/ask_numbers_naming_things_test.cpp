// A number that names which thing a question is about ("Line 3", "press 4", "chiller CH-2") is a
// label, and a count of things that says again how many values a list holds ("our 7 parts: ...") is
// the list's length: neither is a value the capability needs. Each is named among the values stated
// and not needed, and the question is answered. A number that could still fill an input, or that
// counts things a single value is given for, is no label and keeps the answer back.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "answered_rows.h"

namespace ie {
namespace ask_numbers_naming_things_test {
namespace {

using testing::AnsweredRow;

const AnsweredRow kLabels[] = {
    // Availability = MTBF / (MTBF + MTTR).
    {"Pump 7 has run 640 hours between failures on average and takes 8 hours to repair. What is its availability?",
     "ie_availability", "availability", 640.0 / 648.0},
    {"Weekly maintenance note - Chiller CH-2: MTBF 900 hrs; MTTR 15 hrs. What availability do we show?",
     "ie_availability", "availability", 900.0 / 915.0},
    // Utilization = actual / design capacity.
    {"Kiln 4 was designed for 500 trays a day, realistically it manages 450, and yesterday it fired 405. What is its "
     "utilization?",
     "ie_capacity_utilization", "utilization", 405.0 / 500.0},
    // OEE = availability x performance x quality = good count x ideal cycle / planned run time.
    {"Friday on press 9: planned 450 minutes, 30 minutes of downtime, ideal cycle 0.5 minutes a part, 760 parts made "
     "and 741 good. OEE?",
     "ie_oee", "oee", 741.0 * 0.5 / 450.0},
    // Erlang C with a = 20/8 = 2.5 and c = 3: P(wait) = (a^3/3!)/(1 - a/3) / (1 + a + a^2/2 + (a^3/3!)/(1 - a/3)).
    {"Station 2 has 3 servers, customers arrive at 20 an hour and each server handles 8 an hour. Probability of "
     "waiting?",
     "ie_mmc_queue", "p_wait", 15.625 / 22.25},
};

const AnsweredRow kListLengths[] = {
    // Series system: the failure rates add, MTBF = 1 / sum.
    {"A controller is built from 3 boards in series with failure rates of 4e-6, 1e-5 and 6e-6 per hour. MTBF of the "
     "controller?",
     "ie_system_failure_rate", "mtbf", 1.0 / 2e-5},
};

// Rows or columns numbered from 1 under one noun ("machine 1 ..., machine 2 ...", "depot 1 ..., depot
// 2 ..."), as many as the lists placed or as each list is long: the numbers say which row is which.
struct SequencedRow {
  const char* question;
  const char* capability;
};

const SequencedRow kNumberedRows[] = {
    {"Flow shop, Johnson's rule for three machines: machine 1 needs 5, 9, 6 and 8 min, machine 2 needs 2, 3, 4 and 1 "
     "min, machine 3 needs 7, 8, 6 and 9 min. What sequence?",
     "ie_johnson_three_machine"},
    {"Where should the hub go? depot 1 is at (3, 9) and ships 300 loads, depot 2 at (8, 2) ships 150 loads, depot 3 "
     "at (6, 5) ships 450 loads.",
     "ie_center_of_gravity"},
    {"Four jobs go through three machines by Johnson's rule: machine 1 takes 5, 8, 4 and 6 h, machine 2 takes 2, 3, 1 "
     "and 2 h, machine 3 takes 7, 6, 5 and 8 h. Best order?",
     "ie_johnson_three_machine"},
};

// The trade's short word for a lead time, joined to its span by "is" as by "=" or ":".
const AnsweredRow kShortWords[] = {
    // Reorder point = daily use x lead time + safety stock.
    {"What is the reorder point? We use 900 bolts a day, the supplier lt is 6 days and we hold 1,500 as safety stock.",
     "ie_reorder_point", "reorder_point", 900.0 * 6.0 + 1500.0},
};

// Guard rows: a number after a thing or before things that is the value of an input stays that
// input's value.
const AnsweredRow kPlacedElsewhere[] = {
    // Balance efficiency = sum of task times / (stations x cycle) = 107 / (5 x 40).
    {"The line has 5 stations at a 40 s cycle; task times 12, 25, 18, 30, 22 s. What is the balance efficiency?",
     "ie_line_efficiency", "efficiency", 107.0 / 200.0},
    // Unit 16 is two doublings of unit 4: rate = (19.2 / 30)^(1/2).
    {"Unit 4 took 30 hours and unit 16 took 19.2 hours. What is the learning rate?", "ie_learning_rate_from_two_units",
     "learning_rate", 0.8},
    // Units 1 and 2 under one noun are numbered as rows are, and are the learning curve's inputs.
    {"Unit 1 took 50 hours and unit 2 took 40 hours. What is the learning rate?", "ie_learning_rate_from_two_units",
     "learning_rate", 0.8},
};

// Guard rows: a number beside a thing that still has a place to go, or that counts things only one
// value is given for, is no label: the question is not answered as if it were.
const char* const kNotLabels[] = {
    // Four parts each failing at the one rate: the count scales the rate, and no list holds four.
    "An assembly has 4 parts in series, each with a failure rate of 5e-6 per hour. What is its MTBF?",
    // The number after the thing is its count of stations, which no other value gives.
    "Line 3 has a cycle time of 40 s and the tasks take 12, 25, 18, 30 and 22 s. What's the balance efficiency?",
    // Two stations numbered under one noun, the capability's count of stations stated by no other
    // value: the numbers are no rows of a list placed.
    "Station 1 and station 2 share tasks of 12, 25, 18 and 30 s at a 40 s cycle. What is the balance efficiency?",
    // A verb opening the sentence before a number and what it counts: an order, no name.
    "Press 40 parts an hour through the cell, each takes 3 minutes. How many operators?",
};

TEST(AskNumbersNamingThings, ALabelNumberIsNamedAndTheQuestionAnswered) {
  for (const AnsweredRow& row : kLabels) EXPECT_TRUE(testing::answered_as_meant(row)) << row.question;
}

TEST(AskNumbersNamingThings, ACountRestatingAListsLengthIsNamedAndTheQuestionAnswered) {
  for (const AnsweredRow& row : kListLengths) EXPECT_TRUE(testing::answered_as_meant(row)) << row.question;
}

TEST(AskNumbersNamingThings, NumbersOfRowsUnderOneNounAreNamedAndTheQuestionAnswered) {
  for (const SequencedRow& row : kNumberedRows) {
    const qz::json::Value r = ie::ask(row.question);
    EXPECT_EQ(testing::text_member(r, "outcome"), "SOLVED") << row.question << "\n  " << testing::text_member(r, "message");
    EXPECT_EQ(testing::text_member(r, "capability"), row.capability) << row.question;
  }
}

TEST(AskNumbersNamingThings, TheShortWordForALeadTimeIsReadBeforeIs) {
  for (const AnsweredRow& row : kShortWords) EXPECT_TRUE(testing::answered_as_meant(row)) << row.question;
}

TEST(AskNumbersNamingThings, ANumberAnInputTakesStaysThatInputs) {
  for (const AnsweredRow& row : kPlacedElsewhere) EXPECT_TRUE(testing::answered_as_meant(row)) << row.question;
}

TEST(AskNumbersNamingThings, ANumberThatMayStillBeAnInputKeepsTheAnswerBack) { testing::expect_unanswered(kNotLabels); }

// A value left unread is named as written, without the verb its clause goes on with; a value's unit
// and what it is per stay in its name (guard).
struct NamedRow {
  const char* question;
  const char* named;      // the message names this
  const char* not_named;  // and never this
};

const NamedRow kUnreadNamed[] = {
    // Two machines of one kind told apart by numbers that number no rows (the rows numbered 1 to 3 are
    // answered above, and machines of two kinds numbered once each are labels).
    {"Two machines by Johnson's rule: mill 2 takes 5, 8, 4 and 6 h, mill 5 takes 2, 3, 1 and 2 h. Best order?",
     "'2' and '5' were placed in no input", "'2 takes'"},
    {"Press 40 parts an hour through the cell, each takes 3 minutes. How many operators?",
     "'40 parts an hour' was placed in no input", "'40' was"},
};

TEST(AskNumbersNamingThings, AValueLeftUnreadIsNamedAsWritten) {
  for (const NamedRow& row : kUnreadNamed) {
    const std::string message = testing::text_member(ie::ask(row.question), "message");
    EXPECT_NE(message.find(row.named), std::string::npos) << row.question << "\n  " << message;
    EXPECT_EQ(message.find(row.not_named), std::string::npos) << row.question << "\n  " << message;
  }
}

}  // namespace
}  // namespace ask_numbers_naming_things_test
}  // namespace ie
