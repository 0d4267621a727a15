// A single-server queue with Poisson arrivals is told from its constant-service neighbour by what the
// question says of the service: times that are exponential, random or memoryless make it the plain
// single-server queue, a service that takes a constant, fixed or exactly the same time every time the
// constant-service one. A word of that kind said of the arrivals ("arrive at random", "exponential
// intervals") says nothing of the service. A queueing model written without its slashes ("mm1", "MD1")
// names its capability as "M/M/1" does.
// A question that says nothing of the shape of the service is never answered as the constant-service
// queue: the capability is named after the shape, and nothing the question says tells it from the
// plain one.
// Guard rows: a service given by its mean and standard deviation stays the general-service queue,
// and a constant service stays the constant-service queue.
// Each row's value is worked out by the formula apart from the program.
#include <gtest/gtest.h>

#include <span>

#include "answered_rows.h"

namespace ie {
namespace ask_service_shape_test {
namespace {

using testing::AnsweredRow;

size_t failures(std::span<const AnsweredRow> rows) {
  size_t failed = 0;
  for (const AnsweredRow& row : rows) failed += testing::answered_as_meant(row) ? 0 : 1;
  return failed;
}

// M/M/1: W = 1/(mu - lambda) = 1/(15 - 12); Lq = rho^2/(1 - rho): (10/12)^2/(2/12) = 25/6,
// (5/8)^2/(3/8) = 25/24.
const AnsweredRow kServiceThatVaries[] = {
    {"Poisson arrivals at 12 an hour to a single pump, exponential service at 15 an hour. What is the mean time in "
     "the system?",
     "ie_mm1_queue", "W", 1.0 / 3.0},
    {"Customers arrive at random at 10 an hour; the one teller's service times are random, 12 customers an hour. "
     "What is the average number in line?",
     "ie_mm1_queue", "Lq", 25.0 / 6.0},
    {"Poisson arrivals 5 an hour, exponential service 8 an hour, one server. Find Lq.", "ie_mm1_queue", "Lq",
     25.0 / 24.0},
};

// M/D/1: rho = 0.6, Lq = 0.36/0.8 = 0.45, Wq = 0.45/6 = 0.075 h, W = 0.075 + 0.1 = 0.175 h.
// M/G/1 (guard): lambda = 4/h, E[S] = 1/6 h, sd = 1/12 h, rho = 2/3:
// Lq = (16/144 + 4/9)/(2/3) = 5/6.
const AnsweredRow kServiceOfOneTimeOrGiven[] = {
    {"Trucks arrive at exponential intervals, 6 an hour, and the automatic wash takes exactly 6 minutes per truck. "
     "What is the average wait in line?",
     "ie_md1_queue", "Wq", 0.075},
    {"Poisson arrivals of 6 an hour; the service time is constant, 10 services an hour. Find the mean time in the "
     "system.",
     "ie_md1_queue", "W", 0.175},
    {"Arrivals are Poisson at 4 an hour; service times vary with a mean of 10 minutes and a standard deviation of 5 "
     "minutes. Average queue length?",
     "ie_mg1_queue", "Lq", 5.0 / 6.0},
};

// M/M/1: L = rho/(1 - rho) = 0.6/0.4. M/D/1: Lq = 0.36/0.8.
const AnsweredRow kModelWithoutSlashes[] = {
    {"mm1 queue: arrivals 3 per hour, service 5 per hour. What is L?", "ie_mm1_queue", "L", 1.5},
    {"MD1 system, lambda 3 per hour and mu 5 per hour. Find Lq.", "ie_md1_queue", "Lq", 0.45},
};

// Neither a constant nor a varying service is said.
const char* const kServiceOfNoShape[] = {
    "One server, arrivals 4/h, service rate 5/h. Find the mean time in the system.",
    "A single clerk; people come in at 9 per hour and she gets through 11 per hour. Average time a person spends there?",
    "Lambda = 7 per hour, mu = 10 per hour, one server. What is Lq?",
};

TEST(AskServiceShape, AServiceOfNoStatedShapeIsNeverTheConstantOne) {
  for (const char* question : kServiceOfNoShape) {
    const qz::json::Value r = ie::ask(question);
    EXPECT_FALSE(testing::text_member(r, "outcome") == "SOLVED" && testing::text_member(r, "capability") == "ie_md1_queue")
        << question << "\n  " << testing::text_member(r, "message");
  }
}

TEST(AskServiceShape, AServiceSaidToVaryIsThePlainQueue) { EXPECT_EQ(failures(kServiceThatVaries), 0u); }

TEST(AskServiceShape, AConstantOrGivenServiceKeepsItsQueue) { EXPECT_EQ(failures(kServiceOfOneTimeOrGiven), 0u); }

TEST(AskServiceShape, AModelWrittenWithoutSlashesNamesIt) { EXPECT_EQ(failures(kModelWithoutSlashes), 0u); }

}  // namespace
}  // namespace ask_service_shape_test
}  // namespace ie
