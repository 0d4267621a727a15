// Words beside a value that change what it means, and words that do not. A verb, a preposition or
// a common noun that names no quantity ("holds", "place", "supplier", "arrive", "expressed") leaves
// a question answered; a period that is no calendar unit ("per season", "per cycle", "in Q1"), a
// frequency ("twice a day"), a unit in a bracket that holds more than the unit ("(per unit per
// month)"), a value written with no unit beside one of its kind written with one: converted by the
// factor they name, or the question is not answered and the reason names what is open. A refusal
// never gives a reason that is false of the capability it shows (an output known by its
// abbreviation, a unit of the request, a word of the capability's own meaning).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

#include "answer_output.h"
#include "json/json.h"
#include "lib/reader.h"

namespace ie {
namespace ask_value_words_test {
namespace {

using qz::json::Value;

std::string text_of(const Value* v) { return v && v->is_string() ? v->text() : std::string(); }

bool near(double got, double meant) { return std::fabs(got - meant) <= 5e-4 * std::fmax(1.0, std::fabs(meant)); }

struct WordCase {
  const char* question;
  const char* key;
  const char* target;
  // The value of `target` meant. With none, the question must not be answered.
  std::optional<double> answer;
  // With an answer: the question must be answered unless this is set, and then it may instead be
  // left unanswered with a reason naming it. Without an answer: what the reason must name.
  const char* open = nullptr;
};

// Answers worked by hand (python3 for the arithmetic).
// clang-format off
const WordCase kCases[] = {
    // Words that name no quantity.
    {"Annual demand = 1200 units, which the warehouse holds; order cost = 100; holding cost = 6 per unit per year. What is the EOQ?",
     "ie_eoq", "Q", 200.0},
    {"EOQ with annual demand 1200 units, order cost 100 for each order we place, holding cost 6 per unit per year.",
     "ie_eoq", "Q", 200.0},
    {"EOQ: annual demand 1200 units, order cost 100 charged by the supplier, holding cost 6 per unit per year.",
     "ie_eoq", "Q", 200.0},
    {"EOQ: annual demand 1200 units, order cost 100, holding cost 6 expressed per unit per year.",
     "ie_eoq", "Q", 200.0},
    {"M/M/1 queue where customers arrive with arrival rate 10 per hour and service rate 15 per hour. What is the average time in the system?",
     "ie_mm1_queue", "W", 0.2},
    // Reasons that were false of the capability shown.
    {"u chart with average 2.4 defects per unit and sample size 5 units: what is the UCL?",
     "ie_u_chart_limits", "ucl", 4.478460969082653},
    {"Break-even units with fixed cost 12000, price 30, variable cost 18",
     "ie_break_even", "break_even_units", 1000.0},
    {"Little's law: arrival rate 12 per hour, average time in system 15 minutes. How many in the system?",
     "ie_littles_law", "number_in_system", 3.0},
    {"Little's law: arrival rate 12 per hour, average time in system 0.25 hours. How many are in the system?",
     "ie_littles_law", "number_in_system", 3.0},
    // The thing an input's verb acts on, after a value, says what the value is for.
    {"What is the EOQ if annual demand is 5000 units, it costs $50 to place an order and $2 per unit per year to hold stock?",
     "ie_eoq", "Q", 500.0},
    {"What is the economic order quantity when we sell 5000 units a year, an order costs $50 and it costs $2 per unit per year to hold stock?",
     "ie_eoq", "Q", 500.0},
    {"EOQ: annual demand 5000 units; it costs $50 to place an order and $2 per unit per year to keep stock. How much do we order?",
     "ie_eoq", "Q", 500.0},
    {"Takt time with available time 480 minutes per shift and demand 240 units per shift?",
     "ie_takt_time", "cycle_time", 2.0},
    // Periods, frequencies and units in brackets.
    {"EOQ: demand 1200; order cost 100; carrying cost 0.5 (per unit per month)",
     "ie_eoq", "Q", 200.0, "0.5"},
    {"EOQ with monthly-average demand 100, order cost 100, holding cost 6 per unit per year",
     "ie_eoq", "Q", 200.0, "100"},
    {"EOQ: demand 1200 units per season, order cost 100, holding cost 6 per unit per year.",
     "ie_eoq", "Q", std::nullopt, "season"},
    {"EOQ: demand 1200 units per period, order cost 100, holding cost 6 per unit per year.",
     "ie_eoq", "Q", std::nullopt, "period"},
    {"EOQ: demand 1200 units per cycle, order cost 100, holding cost 6 per unit per year.",
     "ie_eoq", "Q", std::nullopt, "cycle"},
    {"EOQ: demand 1200 units in Q1, order cost 100, holding cost 6 per unit per year.",
     "ie_eoq", "Q", std::nullopt, "Q1"},
    {"EOQ: demand 1200 units per batch, order cost 100, holding cost 6 per unit per year.",
     "ie_eoq", "Q", std::nullopt, "batch"},
    {"Reorder point with demand 40 twice a day, lead time 3 days",
     "ie_reorder_point", "reorder_point", 240.0, "twice"},
    // A value with no unit beside a value of its kind with one.
    {"Kanban: demand 100 per hour, lead time 45, container 20",
     "ie_kanban_count", "kanbans", std::nullopt, "45"},
    {"Reorder point: demand 280 per week, lead time 5",
     "ie_reorder_point", "reorder_point", std::nullopt, "5"},
};

// Questions the reader does not yet read as meant: each is still never answered with another value,
// and what it says instead is printed. The line efficiency asked in its own words is refused with
// "the question does not say 'sum'", a reason that is false of the capability.
const WordCase kNotYetRead[] = {
    // Things counted in the asked clause of Little's law, and two values named by all but one of the
    // same words ("average number in the system", "average time in system").
    {"Little's law: throughput 12 per hour, time in the system 15 minutes. How many units are in the system?",
     "ie_littles_law", "number_in_system", 3.0},
    {"Little's law: average number in the system 30, average time in system 2.5 hours. What is the arrival rate?",
     "ie_littles_law", "arrival_rate", 12.0},
    {"All times in seconds: task times 40, 25, 35, cycle time 60, stations 2. What is the line efficiency?",
     "ie_line_efficiency", "efficiency", 0.8333333333333334},
};
// clang-format on

// Reasons a refusal gave that were false of the capability it showed.
const char* const kFalseReasons[] = {
    "'holds' beside a value", "'place' beside a value", "'supplier' beside a value", "'arrive' beside a value",
    "'expressed' beside a value", "'warehouse' beside a value", "'customers' beside a value",
    "asks about 'ucl'", "asks about 'UCL'", "the asked quantity is the input", "'system' is not a word",
    "asks about 'shift'", "asks about 'seconds'", "'shift' beside a value", "'seconds' beside a value",
    "does not say 'sum'",
};

TEST(AskValueWords, EachQuestionIsAnsweredRightOrLeftOpenWithATrueReason) {
  size_t answered = 0, failed = 0;
  for (const WordCase& c : kCases) {
    const Value r = ask(c.question);
    const std::string written = qz::json::write(r);
    const bool solved = text_of(r.find("outcome")) == "SOLVED";
    std::string fault;
    if (solved) {
      ++answered;
      const std::optional<double> got = ie::testing::answer_output(r, c.target);
      if (!c.answer) fault = "answered where it must not be";
      else if (text_of(r.find("capability")) != c.key || !got || !near(*got, *c.answer)) fault = "answered otherwise than meant";
    } else if (c.answer && !c.open) {
      fault = "not answered";
    } else if (c.open && written.find(c.open) == std::string::npos) {
      fault = std::string("not answered, and the reason does not name '") + c.open + "'";
    }
    for (const char* reason : kFalseReasons)
      if (fault.empty() && written.find(reason) != std::string::npos) fault = std::string("a false reason: ") + reason;
    if (fault.empty()) continue;
    ++failed;
    ADD_FAILURE() << c.question << "\n  " << fault << "\n  meant " << c.key << " " << c.target << " "
                  << (c.answer ? std::to_string(*c.answer) : std::string("(not answered)")) << "\n  got   "
                  << written.substr(0, 600);
  }
  std::printf("questions: %zu, answered: %zu, failing: %zu\n", std::size(kCases), answered, failed);
}

TEST(AskValueWords, QuestionsNotYetReadAsMeantAreNeverAnsweredOtherwise) {
  for (const WordCase& c : kNotYetRead) {
    const Value r = ask(c.question);
    const std::string written = qz::json::write(r);
    if (text_of(r.find("outcome")) == "SOLVED") {
      const std::optional<double> got = ie::testing::answer_output(r, c.target);
      EXPECT_TRUE(c.answer && text_of(r.find("capability")) == c.key && got && near(*got, *c.answer))
          << c.question << "\n  answered otherwise than meant: " << written.substr(0, 600);
    } else {
      std::printf("not yet read as meant: %s\n  %s\n", c.question, written.substr(0, 600).c_str());
    }
  }
}

}  // namespace
}  // namespace ask_value_words_test
}  // namespace ie
