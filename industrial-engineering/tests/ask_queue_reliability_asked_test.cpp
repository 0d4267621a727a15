// Queue and reliability results asked the way engineers write them: a reliability by its symbol
// ("System R?", "R_system"), a finite queue's blocking as the system being full, the fewest
// redundant units as a minimum number, a yearly downtime beside the hours the plant runs a year, a
// mission written with a verb ("surviving 500 hours"), and a queue whose service is said to be
// exponential; the chance of having to wait, and a throughput asked of Little's law.
// The values are the ones these capabilities read already; only the asked words differ. Words that
// ask for something the capability does not give stay refused.
#include <gtest/gtest.h>

#include <string>

#include "asked_rows.h"

namespace ie {
namespace ask_queue_reliability_asked_test {
namespace {

using Row = ie::testing::AskedRow;

constexpr const char* kSeriesNamed = "Four components in series with reliabilities 0.99, 0.98, 0.97 and 0.995. ";
constexpr const char* kKofN = "2-out-of-3 system, each unit with reliability 0.9. ";
constexpr const char* kMm1k = "M/M/1/K queue with lambda = 4, service rate = 5, system capacity = 3. ";
constexpr const char* kRedundancy = "Component reliability 0.8, target system reliability 0.999. ";

std::string with(const char* values, const char* asked) { return std::string(values) + asked; }

TEST(AskQueueReliabilityAsked, ReliabilityBySymbol) {
  const Row rows[] = {
      {with(kSeriesNamed, "Find R_system."), "ie_series_reliability", "reliability"},
      {with(kSeriesNamed, "What is R system?"), "ie_series_reliability", "reliability"},
      {with(kKofN, "System R?"), "ie_k_out_of_n_reliability", "reliability"},
      {with(kKofN, "What is R of the system?"), "ie_k_out_of_n_reliability", "reliability"},
      {with(kSeriesNamed, "What is F_system?"), "ie_series_reliability", nullptr},
  };
  ie::testing::expect_asked(rows);
}

TEST(AskQueueReliabilityAsked, FiniteQueueFull) {
  const Row rows[] = {
      {with(kMm1k, "Probability the system is full?"), "ie_mm1k_queue", "p_block"},
      {with(kMm1k, "What is the chance that the system is full?"), "ie_mm1k_queue", "p_block"},
      {with(kMm1k, "How likely is an arrival to find the system full?"), "ie_mm1k_queue", "p_block"},
      {with(kMm1k, "Probability the system is empty?"), "ie_mm1k_queue", "p0"},
      {with(kMm1k, "Probability the system is half full?"), "ie_mm1k_queue", nullptr},
  };
  ie::testing::expect_asked(rows);
}

TEST(AskQueueReliabilityAsked, FewestRedundantUnits) {
  const Row rows[] = {
      {with(kRedundancy, "Minimum number of parallel components?"), "ie_redundancy_needed", "components"},
      {with(kRedundancy, "What is the smallest number of units in parallel?"), "ie_redundancy_needed", "components"},
      {with(kRedundancy, "Fewest components in parallel?"), "ie_redundancy_needed", "components"},
      {with(kRedundancy, "Maximum number of parallel components?"), "ie_redundancy_needed", nullptr},
  };
  ie::testing::expect_asked(rows);
}

TEST(AskQueueReliabilityAsked, DowntimeBesideHoursRunAYear) {
  const Row rows[] = {
      {"MTBF 500 h, MTTR 10 h, and the machine runs 6,000 h a year. Expected downtime per year?", "ie_availability",
       "downtime_per_year"},
      {"The line operates 4,000 hours a year, with an MTBF of 300 hours and an MTTR of 5 hours. What is the annual downtime?",
       "ie_availability", "downtime_per_year"},
      {"What is the expected downtime per year if the pump runs 7,000 hours a year, MTBF = 250 h and MTTR = 4 h?",
       "ie_availability", "downtime_per_year"},
  };
  ie::testing::expect_asked(rows);
}

TEST(AskQueueReliabilityAsked, MissionWrittenWithAVerb) {
  const Row rows[] = {
      {"Weibull with shape 2 and scale 1000 hours. What is the probability of surviving 500 hours?", "ie_weibull_reliability",
       "reliability"},
      {"A failure rate of 0.0002 per hour. What is the chance it lasts 1,000 hours?", "ie_exponential_reliability",
       "reliability"},
      {"Bearings are Weibull, beta 1.5 and eta 8,000 h. What share of them survive 2,000 h?", "ie_weibull_reliability",
       "reliability"},
  };
  ie::testing::expect_asked(rows);
}

TEST(AskQueueReliabilityAsked, ExponentialServiceIsMarkovian) {
  const Row rows[] = {
      {"Customers arrive every 5 minutes on average and service takes 4 minutes on average (exponential). Average queue length?",
       "ie_mm1_queue", "Lq"},
      {"Arrivals every 6 minutes and service takes 5 minutes on average, exponential distribution. Average wait in line?",
       "ie_mm1_queue", "Wq"},
      {"Jobs arrive every 10 minutes and exponential service takes 8 minutes on average. How busy is the server?",
       "ie_mm1_queue", "utilization"},
      {"Cars arrive every 5 minutes and the wash takes exactly 4 minutes. Average queue length?", "ie_md1_queue", "Lq"},
  };
  ie::testing::expect_asked(rows);
}

TEST(AskQueueReliabilityAsked, WaitingProbabilityAndThroughput) {
  constexpr const char* kMmc = "M/M/c queue with lambda = 10, service rate = 4, number of servers = 3. ";
  constexpr const char* kStaffing = "Erlang C with lambda = 100, mu = 12, target time = 0.0333 and target level = 0.8. ";
  constexpr const char* kLittle = "Little's law with WIP = 240 and flow time = 8. ";
  const Row rows[] = {
      {with(kMmc, "What is the probability a customer has to wait?"), "ie_mmc_queue", "p_wait"},
      {with(kMmc, "Chance of waiting?"), "ie_mmc_queue", "p_wait"},
      {with(kStaffing, "What is the probability that a caller has to wait?"), "ie_erlang_c_staffing", "p_wait"},
      {with(kMmc, "What is the probability of waiting more than 5 minutes?"), "ie_mmc_queue", nullptr},
      {with(kLittle, "What is the throughput?"), "ie_littles_law", "arrival_rate"},
      {with(kLittle, "Find the average throughput."), "ie_littles_law", "arrival_rate"},
  };
  ie::testing::expect_asked(rows);
}

TEST(AskQueueReliabilityAsked, LittlesLawByEverydayNames) {
  // Two of work in process, throughput and flow time stated by the names a plant uses for them;
  // the third asked by its own.
  const Row rows[] = {
      {"Our plant carries 3,600 units of WIP and completes 450 units a day. What is the lead time in days?",
       "ie_littles_law", "time_in_system"},
      {"Our plant carries 3,600 units of WIP and completes 450 units a day. What's the lead time?", "ie_littles_law",
       "time_in_system"},
      {"WIP averages 1,200 jobs and throughput is 150 jobs per week. What is the average cycle time?", "ie_littles_law",
       "time_in_system"},
      {"WIP is 600 units and the plant completes 50 units per day. What's the average flow time?", "ie_littles_law",
       "time_in_system"},
      {"Throughput is 80 boards per day and cycle time averages 2.5 days. How much work in process is there?",
       "ie_littles_law", "number_in_system"},
      {"WIP is 500 units and throughput 100 units a day. What is the takt time?", "ie_littles_law", nullptr},
      {"WIP is 500 units and throughput 100 units a day. What is the lead time variability?", "ie_littles_law", nullptr},
  };
  ie::testing::expect_asked(rows);
}

TEST(AskQueueReliabilityAsked, DowntimeAskedAlone) {
  const Row rows[] = {
      {"MTBF 400 h, MTTR 6 h. Expected downtime per year?", "ie_availability", "downtime_per_year"},
      {"Mean time between failures 900 hours, mean time to repair 3 hours. Annual downtime?", "ie_availability",
       "downtime_per_year"},
      {"MTBF = 350 h, MTTR = 2.5 h; what percent of the time is the machine down for repairs and setups?",
       "ie_availability", nullptr},
      // The downtime is a year's: per another period it is not answered with the year's figure.
      {"MTBF 400 h, MTTR 6 h. Expected downtime per shift?", "ie_availability", nullptr},
      {"MTBF 400 h, MTTR 6 h. Expected downtime per month?", "ie_availability", nullptr},
      {"Mean time between failures 900 hours, mean time to repair 3 hours. Downtime per week?", "ie_availability",
       nullptr},
  };
  ie::testing::expect_asked(rows);
}

TEST(AskQueueReliabilityAsked, WaitingPlacesAndTheOneInServiceMakeTheSystemSize) {
  // A single server's room written as the places to wait in: the system holds those and the one
  // being served.
  const ie::testing::AnsweredRow answered[] = {
      {"A one-barber shop has 3 waiting chairs and customers who find them all taken leave. Arrivals are 5 per hour "
       "and the service rate is 6 per hour. What fraction of customers is turned away?",
       "ie_mm1k_queue", "p_block", 0.13437970328961515},
      {"M/M/1/K: a single pump with 2 waiting spaces, cars that find them taken drive on. Lambda = 10 per hour, "
       "mu = 12 per hour. What is the blocking probability?",
       "ie_mm1k_queue", "p_block", 0.18628912071535025},
  };
  for (const auto& row : answered) EXPECT_TRUE(ie::testing::answered_as_meant(row));
  // Customers waiting now are no room to wait in.
  const Row refused[] = {
      {"M/M/1/K queue with 3 waiting customers right now, arrival rate 5 per hour, service rate 6 per hour. Blocking "
       "probability?",
       "ie_mm1k_queue", nullptr},
  };
  ie::testing::expect_asked(refused);
}

TEST(AskQueueReliabilityAsked, ResultAskedInAClosingFragmentWithItsTime) {
  // The closing fragment names the result before the time it is asked at; the sentence before
  // states the values.
  const Row rows[] = {
      {"Failure rate 0.0004 per hour, constant. Chance of surviving 500 hours?", "ie_exponential_reliability",
       "reliability"},
      {"Constant failure rate 0.0002 per hour. Probability of surviving 1,000 hours?", "ie_exponential_reliability",
       "reliability"},
      {"Weibull, beta 1.8 and eta 12,000 hours. Reliability at 4,000 hours?", "ie_weibull_reliability", "reliability"},
      {"Constant failure rate 0.0002 per hour. Warranty cost at 1,000 hours?", "ie_exponential_reliability", nullptr},
      {"Constant failure rate 0.0002 per hour. Chance of surviving 1,000 hours of storage in a damp room?",
       "ie_exponential_reliability", nullptr},
  };
  ie::testing::expect_asked(rows);
}

TEST(AskQueueReliabilityAsked, TwoSidedBoundsOnTheMtbf) {
  constexpr const char* kTest = "Total test time 25,000 hours with 3 failures, time-terminated test, 90% confidence. ";
  const Row rows[] = {
      {with(kTest, "What are the two-sided confidence limits on the MTBF?"), "ie_mtbf_confidence", "lower_two_sided"},
      {with(kTest, "Find the two-sided confidence bounds for the MTBF."), "ie_mtbf_confidence", "lower_two_sided"},
      {with(kTest, "Two-sided limits?"), "ie_mtbf_confidence", "lower_two_sided"},
      {with(kTest, "What is the lower confidence limit on the MTBF?"), "ie_mtbf_confidence", "lower_one_sided"},
      {with(kTest, "What are the two-sided tolerance limits on the MTBF?"), "ie_mtbf_confidence", nullptr},
  };
  ie::testing::expect_asked(rows);
}

}  // namespace
}  // namespace ask_queue_reliability_asked_test
}  // namespace ie
