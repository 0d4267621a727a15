// "One" and "single" change no value where they count one of a thing no input counts ("one clerk"
// of a single-server queue, "a single controller" of a stage listed with one reliability) or stand
// for a thing already named ("each one costs $36", "either one can keep the line running"): one of
// anything leaves every value as written. A count other than one of the same thing, and a count of
// one where the capability counts that thing in an input left at its default, can still change a
// value, and stay a doubt.
// Each answered row's value is worked out by the formula apart from the program.
#include <gtest/gtest.h>

#include <string>

#include "answered_rows.h"
#include "json/json.h"
#include "lib/reader.h"

namespace ie {
namespace ask_count_of_one_test {
namespace {

using qz::json::Value;
using testing::AnsweredRow;
using testing::text_member;

const AnsweredRow kAnswered[] = {
    // A pronoun for a unit: the sum over n = 1..30 of 150 n^log2(0.9).
    {"total labour for 30 units, first one took 150 hours, 90% curve", "ie_learning_curve_total", "total_time",
     3109.034012103105},
    // The sum over n = 1..8 of 200 n^log2(0.8).
    {"The first one took 200 hours and we learn at 80%. Total hours for the first 8 units?", "ie_learning_curve_total",
     "total_time", 1069.1827066540625},
    // A pronoun for a unit sold: 1.5M / (1 - 36/60); 10,000 / (25 - 15).
    {"What's our break-even revenue if overhead is $1.5M a year, we charge $60 per unit and each one costs $36 to "
     "produce?",
     "ie_break_even", "break_even_revenue", 3750000.0},
    {"We make lamps: each one sells for $25 and costs $15 in parts, and rent is $10,000 a month. Break-even units?",
     "ie_break_even", "break_even_units", 1000.0},
    // One server of a single-server queue, per hour: rho = 0.75, Lq = (25 x 0.05^2 + 0.75^2) / (2 x 0.25).
    {"One clerk. Arrivals are Poisson at 5 per hour; service time has mean 9 minutes and standard deviation 3 minutes. "
     "Expected queue length?",
     "ie_mg1_queue", "Lq", 1.25},
    {"A single clerk; customers arrive at 5 per hour (Poisson) and service takes 9 minutes on average with a standard "
     "deviation of 3 minutes. Lq?",
     "ie_mg1_queue", "Lq", 1.25},
    // lambda = 3 per hour, rho = 0.75, Lq = (9 / 144 + 0.75^2) / 0.5 = 1.25, Wq = 1.25 / 3 h.
    {"A single inspector; lots arrive as a Poisson stream every 20 minutes on average, and inspection averages 15 "
     "minutes with a standard deviation of 5 minutes. Mean wait before inspection?",
     "ie_mg1_queue", "Wq", 1.25 / 3.0},
};

// A count that can change a value: the question is not answered, and the doubt names the word.
struct Doubted {
  const char* question;
  const char* word;
};

const Doubted kStillDoubted[] = {
    // More than one server for a single-server queue.
    {"Three clerks. Arrivals are Poisson at 5 per hour; service time has mean 9 minutes and standard deviation 3 "
     "minutes. Expected queue length?",
     "three"},
    {"Two clerks. Arrivals are Poisson at 5 per hour; service time has mean 9 minutes and standard deviation 3 "
     "minutes. Expected queue length?",
     "two"},
    {"Two machines, jobs arrive at 4 per hour (Poisson). Processing time averages 12 minutes with a standard "
     "deviation of 3 minutes. Mean wait in queue?",
     "two"},
    // One spare where the capability counts its units in an input left at its default.
    {"Standby redundancy with a single spare: failure rate 0.002 per hour over 500 hours. Reliability?", "single"},
};

TEST(AskCountOfOne, OneOfAThingWithholdsNoAnswer) {
  size_t failed = 0;
  for (const AnsweredRow& row : kAnswered) failed += testing::answered_as_meant(row) ? 0 : 1;
  EXPECT_EQ(failed, 0u);
}

TEST(AskCountOfOne, AnotherCountOrACountAnInputTakesIsStillADoubt) {
  for (const Doubted& row : kStillDoubted) {
    const Value r = ask(row.question);
    const std::string message = text_member(r, "message");
    EXPECT_NE(text_member(r, "outcome"), "SOLVED") << row.question << "\n  " << message;
    EXPECT_NE(message.find(std::string("'") + row.word + "'"), std::string::npos) << row.question << "\n  " << message;
  }
}

}  // namespace
}  // namespace ask_count_of_one_test
}  // namespace ie
