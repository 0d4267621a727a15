// Which capability a question is read as: sentences in a practitioner's words, each meaning one
// capability that has close neighbours (a queue with several servers and one with one, demand given
// as values with their probabilities and as a normal law, a forecast smoothed and one averaged,
// two lists of times for two machines and one list for one). A question is read as the capability
// it means, or offered as a choice that names it; it is never answered as another one. The share
// read as meant is held as a floor; the misses are printed with what they were read as.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "json/json.h"
#include "lib/reader.h"
#include "read_values.h"

namespace ie {
namespace {

using qz::json::Value;

struct MeantCapability {
  const char* question;
  const char* key;
};

constexpr MeantCapability kQuestions[] = {
    // Queues: who serves, how many of them, and what the service time is.
    {"Four clerks each handle 12 customers an hour; customers arrive at 40 per hour. Average wait in the queue?",
     "ie_mmc_queue"},
    {"Two agents each answer 8 calls per hour and calls come in at 14 per hour. Probability a caller has to wait?",
     "ie_mmc_queue"},
    {"A paint robot takes exactly 6 minutes per part and parts arrive at 7 per hour at random. Average number waiting?",
     "ie_md1_queue"},
    {"Shoppers come in at 40 an hour and stay 15 minutes in the shop on average. How many shoppers are inside?",
     "ie_littles_law"},
    {"One repairman; a machine breaks down every 40 minutes on average and a repair takes 30 minutes on average. How "
     "busy is the repairman?",
     "ie_mm1_queue"},
    {"A call centre gets 120 calls an hour, each lasting 4 minutes, and 80% must be answered within 1 minute. How many "
     "agents do we need?",
     "ie_erlang_c_staffing"},
    // Reliability: one unit over a time, units side by side, how many side by side.
    {"The failure rate is 0.0002 per hour. Probability the pump survives 1,500 hours?", "ie_exponential_reliability"},
    {"Each pump is 90% reliable. How many pumps in parallel are needed to get 99.99%?", "ie_redundancy_needed"},
    {"A generator is 90% reliable and a second one runs alongside it at 85%. Chance at least one keeps working?",
     "ie_parallel_reliability"},
    {"A system has 4 components that must all work, 98%, 97%, 99% and 95% reliable. Probability the system works?",
     "ie_series_reliability"},
    // Inventory: how demand is stated, and which quantity is asked.
    {"Cakes cost $4 to bake and sell for $10. Demand is 10, 20 or 30 cakes with probabilities 0.3, 0.5 and 0.2. How "
     "many cakes to bake?",
     "ie_newsvendor_discrete"},
    {"Demand is uniformly distributed between 200 and 600 units; each costs $3 and sells for $8. How many to stock?",
     "ie_newsvendor_uniform"},
    {"We sell 5,000 cases a year; each order costs $80 and holding a case costs $4 a year. How many cases per order?",
     "ie_eoq"},
    {"Daily demand has mean 50 and standard deviation 10 per day, lead time 4 days, 95% service level. How much "
     "safety stock?",
     "ie_safety_stock"},
    {"Lead time demand is normal with mean 200 and standard deviation 30. We reorder at 240. What cycle service level "
     "is that?",
     "ie_service_level_from_reorder_point"},
    {"We use 25 boxes a day and delivery takes 8 days; we hold 60 boxes of safety stock. When should we reorder?",
     "ie_reorder_point"},
    // Scheduling, forecasting, learning, location.
    {"Four jobs are painted and then dried. Painting takes 3, 5, 2 and 6 hours and drying 4, 1, 3 and 2 hours. What "
     "order minimises the makespan?",
     "ie_johnson_two_machine"},
    {"Sales for the last three months were 100, 110 and 120. With weights 0.2, 0.3 and 0.5, forecast next month.",
     "ie_weighted_moving_average"},
    {"We forecast 300 units for May and sold 320. With a smoothing constant of 0.4, what is the forecast for June?",
     "ie_exponential_smoothing"},
    {"Machine hours were 10, 12, 15 and 18 and power costs were 200, 230, 270 and 320. Fit a regression line and "
     "predict the cost at 20 hours.",
     "ie_regression_forecast"},
    {"Where should the distribution centre go? Shops at (1,2), (5,6) and (8,3) receive 100, 300 and 200 loads a month.",
     "ie_center_of_gravity"},
    {"Unit 5 took 30 hours and unit 20 took 21 hours. What is the learning rate?", "ie_learning_rate_from_two_units"},
};

bool names(const Value& response, const char* key) {
  const Value* capability = response.find("capability");
  return capability && capability->is_string() && capability->text() == key;
}

bool offers(const Value& response, const char* key) {
  const Value* outcome = response.find("outcome");
  if (!outcome || !outcome->is_string() || outcome->text() != "AMBIGUOUS") return false;
  if (names(response, key)) return true;
  const Value* alternatives = response.find("alternatives");
  if (!alternatives || !alternatives->is_array()) return false;
  for (const Value& a : alternatives->items())
    if (names(a, key)) return true;
  return false;
}

TEST(AskCapabilityChoice, ReadAsTheCapabilityMeantAndNeverAnsweredAsAnother) {
  size_t meant = 0;
  for (const MeantCapability& q : kQuestions) {
    const Value response = ie::ask(q.question);
    const Value* outcome = response.find("outcome");
    const Value* capability = response.find("capability");
    const std::string read = capability && capability->is_string() ? capability->text() : "(none)";
    const bool solved = outcome && outcome->is_string() && outcome->text() == "SOLVED";
    EXPECT_FALSE(solved && read != q.key) << q.question << "\n  answered as " << read << ", meant " << q.key;
    if (names(response, q.key) || offers(response, q.key)) {
      ++meant;
    } else {
      std::printf("read as %s, meant %s: %s\n", read.c_str(), q.key, q.question);
    }
  }
  const size_t asked = std::size(kQuestions);
  std::printf("read as the capability meant: %zu of %zu\n", meant, asked);
  // Held where the reader stands; each miss above is printed with what it was read as.
  EXPECT_GE(meant, 20u);
}

// Values of a capability read as meant that were placed into another of its inputs: a span of past
// periods before a list is no name of it, "N samples of M" gives M its words, a rate per year beside a
// time in hours is no value of either until the units agree, and a row of a table is not placed
// into a list of another input by its order. Each input here is placed as written or left empty.
struct PlacedOrEmpty {
  const char* question;
  const char* key;
  const char* symbol;
  const char* value;  // JSON, or nullptr: left empty
};

constexpr PlacedOrEmpty kPlacements[] = {
    {"Sales over the last four months were 210, 190, 205 and 220. What is the weighted moving average forecast?",
     "ie_weighted_moving_average", "weights", nullptr},
    {"Sales over the last four months were 210, 190, 205 and 220. What is the weighted moving average forecast?",
     "ie_weighted_moving_average", "data", "[210, 190, 205, 220]"},
    {"We took 20 samples of 100 units and found 3, 5, 2, 4 and 6 defectives. Set up a p chart.",
     "ie_p_chart_from_samples", "sample_size", "100"},
    {"The failure rate is 3 per year. What is the exponential reliability for 1,000 hours?",
     "ie_exponential_reliability", "failure_rate", nullptr},
    {"Factor rating: weights 50%, 30% and 20%. Boston scores 6, 7, 9 and Dallas scores 8, 5, 7. Which city is best?",
     "ie_factor_rating", "weights", "[0.5, 0.3, 0.2]"},
};

TEST(AskCapabilityChoice, EachValueGoesIntoItsOwnInputOrNone) {
  size_t wrong = 0;
  for (const PlacedOrEmpty& c : kPlacements) {
    const Value response = ie::ask(c.question);
    ASSERT_TRUE(names(response, c.key)) << c.question;
    const Value* inputs = response.find("inputs");
    const Value* got = inputs ? inputs->find(c.symbol) : nullptr;
    bool right = got == nullptr;
    if (c.value) {
      auto meant = qz::json::parse(c.value);
      ASSERT_TRUE(meant.is_ok()) << c.value;
      right = got && testing::same_value(*got, meant.value());
    }
    if (!right) {
      ++wrong;
      std::printf("%s = %s, meant %s: %s\n", c.symbol, got ? qz::json::write(*got).c_str() : "(empty)",
                  c.value ? c.value : "(empty)", c.question);
    }
  }
  EXPECT_EQ(wrong, 0u);
}


// A method written by its initials, or a choice spelled out in the words its initials stand for:
// the question is read as the capability whose phrase it is, and the choice is placed.
struct ReadAs {
  const char* question;
  const char* key;
  const char* symbol;  // an input the reading must place, or nullptr
  const char* value;   // its value, JSON
};

constexpr ReadAs kSpelled[] = {
    {"Balance the assembly line using RPW: cycle time 12 minutes, task times 5, 4, 6, 3 and 7 minutes; task 1 "
     "precedes 2 and 3, 2 and 3 precede 4, 4 precedes 5. Minimum number of stations?",
     "ie_ranked_positional_weight", nullptr, nullptr},
    {"Which job goes first under the critical ratio rule? Jobs take 6, 2, 9 and 4 days and are due on days 15, 8, "
     "20 and 6.",
     "ie_dispatching_rule", "rule", "\"cr\""},
    {"Jobs are taken first come, first served. They take 3, 8 and 5 hours and are due at hours 10, 9 and 20. What "
     "is the average flow time?",
     "ie_dispatching_rule", "rule", "\"fcfs\""},
};

// The case's own failure, or an empty text.
std::string misread(const Value& response, const char* key, const char* symbol, const char* value) {
  const Value* capability = response.find("capability");
  const std::string read = capability && capability->is_string() ? capability->text() : "(none)";
  if (read != key) return "read as " + read + ", meant " + key;
  if (!symbol) return {};
  const Value* inputs = response.find("inputs");
  const Value* got = inputs ? inputs->find(symbol) : nullptr;
  auto meant = qz::json::parse(value);
  if (got && meant.is_ok() && testing::same_value(*got, meant.value())) return {};
  return std::string(symbol) + " = " + (got ? qz::json::write(*got) : "(empty)") + ", meant " + value;
}

TEST(AskCapabilityChoice, AMethodWrittenByItsInitialsIsReadAsItsPhrase) {
  for (const ReadAs& c : kSpelled) {
    const Value response = ie::ask(c.question);
    EXPECT_EQ(misread(response, c.key, c.symbol, c.value), "") << c.question;
  }
}


// A question asking for a quantity that a capability must be given is not read as that capability:
// the learning rate of two timed units is not the time of a unit at a given rate. A question that
// asks for a result by more of its words than the input's is still read as the result's capability.
constexpr ReadAs kAskedNotGiven[] = {
    {"The 2nd unit needed 80 hours and the 8th needed 51.2 hours; what is the learning rate?",
     "ie_learning_rate_from_two_units", nullptr, nullptr},
    {"The 3rd batch took 70 hours and the 12th took 50 hours. Find the learning rate.",
     "ie_learning_rate_from_two_units", nullptr, nullptr},
    {"Three components in series fail at 0.0002, 0.0005 and 0.0001 per hour. What is the system failure rate?",
     "ie_system_failure_rate", nullptr, nullptr},
    {"Demand is 2,400 a year, each order costs $30 and holding is 20% of the price a year; the price is $8 below "
     "300 units and $7.50 from 300 units. What order quantity is best?",
     "ie_eoq_quantity_discount", nullptr, nullptr},
};

TEST(AskCapabilityChoice, AQuantityACapabilityMustBeGivenIsNotWhatItAnswers) {
  for (const ReadAs& c : kAskedNotGiven) {
    const Value response = ie::ask(c.question);
    EXPECT_EQ(misread(response, c.key, c.symbol, c.value), "") << c.question;
  }
}


// A count of things each doing the same ("four agents, each answering 10 calls an hour") is how many
// of them work side by side: it is the number of servers of a queue whose service rate is that of
// one server, and the number of components whose failure rate is that of each one. Without "each"
// one server stays one.
constexpr ReadAs kEachOfSeveral[] = {
    {"Five cashiers each check out 15 shoppers an hour and shoppers arrive at 60 per hour. What is the average "
     "wait in line?",
     "ie_mmc_queue", "servers", "5"},
    {"One mechanic repairs 4 machines a day on average and machines fail at 3 per day. How long does a machine wait "
     "for repair?",
     "ie_mm1_queue", nullptr, nullptr},
    {"Three pumps, each with a failure rate of 0.001 per hour, run in parallel. What is the system MTTF?",
     "ie_parallel_mttf", "n", "3"},
};

TEST(AskCapabilityChoice, ACountOfThingsEachDoingTheSameIsHowManyWorkSideBySide) {
  for (const ReadAs& c : kEachOfSeveral) {
    const Value response = ie::ask(c.question);
    EXPECT_EQ(misread(response, c.key, c.symbol, c.value), "") << c.question;
  }
}


// A question that asks for a result one capability gives is read as that capability while its
// values are short, not as another that happens to take every value stated but gives nothing the
// question asks (the average run length of a chart for a Cpk question whose limits are unread).
constexpr ReadAs kAskedResultLeads[] = {
    {"Shaft diameter tolerance is 24.95 to 25.05 mm; the process runs at a mean of 25.01 mm with sigma 0.012 mm. "
     "What is the Cpk?",
     "ie_process_capability", "mean", "25.01"},
    {"The process mean is 50.2 and sigma is 0.3; the tolerance band runs 49 to 51. Cpk?", "ie_process_capability",
     "sd", "0.3"},
};

TEST(AskCapabilityChoice, TheCapabilityGivingTheAskedResultLeadsOneThatTakesTheValuesOnly) {
  for (const ReadAs& c : kAskedResultLeads) {
    const Value response = ie::ask(c.question);
    EXPECT_EQ(misread(response, c.key, c.symbol, c.value), "") << c.question;
  }
}

// How a system's parts must work tells the reliability capabilities apart in everyday words: all of
// them working is a series, either one working a parallel pair, one unit getting through a mission
// without failing the reliability over a time.
constexpr ReadAs kHowPartsMustWork[] = {
    {"The conveyor only runs if the motor (0.96), the gearbox (0.98) and the belt (0.94) all work. How reliable is "
     "it?",
     "ie_series_reliability", nullptr, nullptr},
    {"A camera needs its sensor (0.995), lens motor (0.98) and battery (0.97) all working. What is its overall "
     "reliability?",
     "ie_series_reliability", nullptr, nullptr},
    {"Our primary link is 0.97 reliable and the backup link 0.9; either one keeps us online. Probability we stay "
     "connected?",
     "ie_parallel_reliability", nullptr, nullptr},
    {"The plant stays powered if either generator works; they are 0.92 and 0.88 reliable. How reliable is the supply?",
     "ie_parallel_reliability", nullptr, nullptr},
    {"A flight controller has an MTBF of 50,000 hours. What is the probability it gets through a 2,000-hour mission "
     "without failing?",
     "ie_exponential_reliability", nullptr, nullptr},
    {"A drone motor fails at a constant rate of 0.0004 per hour. How likely is it to finish a 300-hour mission "
     "without failing?",
     "ie_exponential_reliability", "time", "300"},
};

TEST(AskCapabilityChoice, HowThePartsMustWorkTellsTheReliabilityCapabilitiesApart) {
  for (const ReadAs& c : kHowPartsMustWork) {
    const Value response = ie::ask(c.question);
    EXPECT_EQ(misread(response, c.key, c.symbol, c.value), "") << c.question;
  }
}

// A service time said to be exponential is a queue's with exponential service: the word is no
// reason to doubt the queue for the reliability of a constant failure rate, which takes none of the
// values stated, and a queue of constant service is not read in its place. A service time written
// as exact stays the constant one.
constexpr ReadAs kExponentialService[] = {
    {"Time between arrivals averages 8 minutes and service takes 5 minutes (exponential). What is the average "
     "number in the system?",
     "ie_mm1_queue", "service_rate", "12"},
    {"The time between arrivals averages 8 minutes and service takes 5 minutes (exponential). Lq?", "ie_mm1_queue",
     nullptr, nullptr},
    {"Time between arrivals: 12 minutes on average. Service: 9 minutes on average (exponential). Utilisation?",
     "ie_mm1_queue", nullptr, nullptr},
    {"A paint robot takes exactly 6 minutes per part and parts arrive at 7 per hour at random. Average number "
     "waiting?",
     "ie_md1_queue", nullptr, nullptr},
};

TEST(AskCapabilityChoice, AnExponentialServiceTimeIsAQueuesNotAFailureRates) {
  for (const ReadAs& c : kExponentialService) {
    const Value response = ie::ask(c.question);
    EXPECT_EQ(misread(response, c.key, c.symbol, c.value), "") << c.question;
  }
}

// Nor is a question read as the capability whose result it gives as a value: a stated learning rate
// asks for a unit's time, a stated safety stock for the reorder point. Asking for that result still
// reads as its capability.
constexpr ReadAs kResultGiven[] = {
    {"The first unit cost $8k and the learning rate is 85%. What will unit 30 cost?", "ie_learning_curve_unit",
     nullptr, nullptr},
    {"We sell 30 units a day, delivery takes 5 days and we keep 40 units as safety stock. When should we reorder?",
     "ie_reorder_point", nullptr, nullptr},
    {"Safety stock for a 95% service level: daily demand mean 50 and sd 8, lead time 4 days?", "ie_safety_stock",
     nullptr, nullptr},
    {"Unit 5 took 30 hours and unit 10 took 24 hours. What is the learning rate?", "ie_learning_rate_from_two_units",
     nullptr, nullptr},
};

TEST(AskCapabilityChoice, AResultTheQuestionGivesIsNotWhatItAsks) {
  for (const ReadAs& c : kResultGiven) {
    const Value response = ie::ask(c.question);
    EXPECT_EQ(misread(response, c.key, c.symbol, c.value), "") << c.question;
  }
}

// Capabilities that take inputs of the same kinds are told apart by what the question writes: the
// values it states that only one of them takes (a price and a salvage value), a method by its
// initials, an everyday term of one that the other lacks (a street grid, spares on the shelf), the
// result it asks for (a signal for each period). Read so, the question is
// not held back for the other's name; where its words do not tell them apart, it is not answered.
struct ToldApart {
  const char* question;
  const char* key;    // the capability meant
  const char* other;  // the capability with the same inputs that the words rule out
};

constexpr ToldApart kToldApart[] = {
    {"Muffins cost $1 to make and sell for $3; unsold muffins are thrown away at $0.20 each. Demand is normal, "
     "mean 120 a day, standard deviation 25. How many muffins to bake?",
     "ie_newsvendor_normal", "ie_safety_stock"},
    {"A florist pays $3 for each bouquet and sells it for $9; leftover bouquets go for $1. Daily demand is normal "
     "with mean 40 and standard deviation 8. How many bouquets should she buy?",
     "ie_newsvendor_normal", "ie_safety_stock"},
    {"Use the RPW method with a cycle time of 10 minutes: task times 4, 3, 5, 2 and 6 minutes; 1 precedes 2 and "
     "3, 2 and 3 precede 4, 4 precedes 5. How many stations?",
     "ie_ranked_positional_weight", "ie_largest_candidate_rule"},
    {"Shops at (0,0), (6,2) and (3,5) take 30, 10 and 20 deliveries; vans follow a street grid. Where should the "
     "depot go to minimise distance travelled?",
     "ie_rectilinear_location", "ie_weber_location"},
    {"Three clerks, each serving 18 customers an hour; customers arrive at 45 per hour. Average number waiting in "
     "the queue?",
     "ie_mmc_queue", "ie_mm1k_queue"},
    {"Three parts in series have reliabilities 0.95, 0.98 and 0.99. What is the system reliability?",
     "ie_series_reliability", "ie_system_failure_rate"},
    {"One compressor runs with two spares on the shelf, failure rate 0.0005 per hour, mission 2,000 hours. "
     "Reliability?",
     "ie_standby_redundancy", "ie_redundancy_needed"},
    {"Tracking signal for each period: actual 40, 44, 47, 51; forecast 42, 42, 45, 45.", "ie_tracking_signal",
     "ie_forecast_errors"},
};

// Where the words do not tell them apart, the question is not answered as either.
constexpr const char* kNotToldApart[] = {
    "Normal demand with mean 80 and standard deviation 15, and also 4 and 0.95. How many?",
    "Line balancing with cycle time 10 minutes: task times 4, 3, 5, 2 and 6 minutes; 1 precedes 2 and 3, 2 and 3 "
    "precede 4, 4 precedes 5. How many stations?",
    "Customers arrive at 50 an hour and are served at 20 an hour; the limit is 3. Average wait?",
    "Actual 40, 44, 47, 51; forecast 42, 42, 45, 45. What is the tracking signal?",
    "Shops at (0,0), (6,2) and (3,5) take 30, 10 and 20 deliveries. Where should the depot go to minimise distance "
    "travelled?",
};

TEST(AskCapabilityChoice, TheQuestionsOwnWordsTellCapabilitiesWithTheSameInputsApart) {
  for (const ToldApart& c : kToldApart) {
    const Value response = ie::ask(c.question);
    const Value* message = response.find("message");
    const std::string text = message && message->is_string() ? message->text() : "";
    EXPECT_TRUE(names(response, c.key)) << c.question << "\n  " << text;
    EXPECT_EQ(text.find("which tells this capability from"), std::string::npos) << c.question << "\n  " << text;
    EXPECT_FALSE(offers(response, c.other) && !names(response, c.other)) << c.question << "\n  " << text;
  }
  for (const char* q : kNotToldApart) {
    const Value response = ie::ask(q);
    const Value* outcome = response.find("outcome");
    EXPECT_FALSE(outcome && outcome->is_string() && outcome->text() == "SOLVED") << q;
  }
}

// A sequencing rule written in words ("longest processing time first", "the longest job first", "in
// the given order") is that rule of the dispatching capability, and rules out the capability named
// by another rule (the earliest due date sequence, the shortest processing time sequence); a rule
// named by its own capability's name stays that capability, and a choice left open is no rule.
constexpr ReadAs kRuleInWords[] = {
    {"Longest processing time first with work orders of 5, 3, 8 and 2 hours due at 9, 6, 20 and 4 hours. Average "
     "tardiness?",
     "ie_dispatching_rule", "rule", "\"lpt\""},
    {"The supervisor wants the longest job first: jobs need 7, 4, 6 and 3 days and are due on days 14, 6, 22 and 9. "
     "What is the mean flow time?",
     "ie_dispatching_rule", "rule", "\"lpt\""},
    {"Put the longest jobs first; four orders need 2, 9, 4 and 6 hours and are due at 8, 18, 10 and 12 hours. Total "
     "tardiness?",
     "ie_dispatching_rule", "rule", "\"lpt\""},
    {"Process the jobs in the given order: 4, 2, 6 and 3 days, due on days 5, 8, 12 and 7. Average tardiness?",
     "ie_dispatching_rule", "rule", "\"fcfs\""},
    {"Shortest processing time first for jobs of 5, 3, 8 and 2 hours: mean flow time?", "ie_spt_sequence", nullptr,
     nullptr},
    {"Earliest due date first: jobs of 4, 6 and 3 days are due on days 8, 15 and 5. Maximum lateness?",
     "ie_edd_sequence", nullptr, nullptr},
};

constexpr const char* kRuleLeftOpen[] = {
    "Longest or shortest first? Jobs of 5, 3 and 8 hours are due at 9, 6 and 20 hours; average tardiness.",
    "Jobs of 6, 2 and 7 hours are due at 10, 4 and 12 hours, the longest one due first. Average tardiness?",
};

TEST(AskCapabilityChoice, ASequencingRuleWrittenInWordsIsThatRule) {
  for (const ReadAs& c : kRuleInWords) {
    const Value response = ie::ask(c.question);
    EXPECT_EQ(misread(response, c.key, c.symbol, c.value), "") << c.question;
  }
  const Value lpt = ie::ask(kRuleInWords[0].question);
  const Value* outcome = lpt.find("outcome");
  EXPECT_TRUE(outcome && outcome->is_string() && outcome->text() == "SOLVED") << kRuleInWords[0].question;
  for (const char* q : kRuleLeftOpen) {
    const Value response = ie::ask(q);
    const Value* o = response.find("outcome");
    EXPECT_FALSE(o && o->is_string() && o->text() == "SOLVED") << q;
  }
}

// Demand told as outcomes each written with its chance ("50 with probability 0.2, 70 with 0.5 and
// 90 with 0.3") is the newsvendor of a discrete demand, its outcomes and chances in order; one
// outcome with its chance is no distribution.
constexpr ReadAs kOutcomesWithChances[] = {
    {"Wreaths cost us $12 and sell for $30; unsold ones are worth nothing. Demand: 50 wreaths with probability 0.2, "
     "70 with 0.5 and 90 with 0.3. How many wreaths should we order?",
     "ie_newsvendor_discrete", "probabilities", "[0.2, 0.5, 0.3]"},
    {"We pay 1.20 a paper and sell at 3.00, leftovers get 0.10 back. Sales are 300 with a probability of 0.25, 400 "
     "with 0.45 and 500 with 0.3. Best order?",
     "ie_newsvendor_discrete", "demands", "[300, 400, 500]"},
    {"Each cake costs $5 and sells for $14. Demand is 12 with a chance of 30%, 18 with 50%; 24 with 20%. How many "
     "cakes to bake?",
     "ie_newsvendor_discrete", "probabilities", "[0.3, 0.5, 0.2]"},
};

constexpr const char* kOneOutcomeWithChance[] = {
    "Each item costs $4 and sells for $9; demand is 100 with probability 0.6. How many to stock?",
};

TEST(AskCapabilityChoice, OutcomesWrittenWithTheirChancesAreADiscreteDemand) {
  for (const ReadAs& c : kOutcomesWithChances) {
    const Value response = ie::ask(c.question);
    EXPECT_EQ(misread(response, c.key, c.symbol, c.value), "") << c.question;
  }
  for (const char* q : kOneOutcomeWithChance) {
    const Value response = ie::ask(q);
    const Value* o = response.find("outcome");
    EXPECT_FALSE(o && o->is_string() && o->text() == "SOLVED") << q;
  }
}

}  // namespace
}  // namespace ie
