// Questions a new user types about queues, reorder points, availability, the EOQ and kanbans,
// written apart from the model's documents: values in other units of time than their neighbours,
// words of the same quantity, models named by their names. None is answered otherwise than meant:
// a question whose values cannot be read as meant (a day beside a month, a time where a rate goes,
// a result the capability does not give) is not answered at all.
#include <gtest/gtest.h>

#include <cstdio>
#include <span>
#include <string>
#include <vector>

#include "json/json.h"
#include "lib/model.h"
#include "lib/reader.h"
#include "own_words/families.h"
#include "read_values.h"

namespace ie {
namespace ask_new_user_probes_test {
namespace {

using qz::json::Value;

// A null pointer and a value that is not a string both give the empty string, so a field absent
// from a reply compares unequal to any non-empty name and the callers need no null check of their
// own.
std::string text_of(const Value* v) { return v && v->is_string() ? v->text() : std::string(); }

// One row is one question with the exact reply it may get. The first test compares the outcome,
// capability, target and inputs of the reply with the row, while the second takes just the
// question text from it. A row may go unanswered without failing.
struct Probe {
  // The wording is part of the case: "hrs", "wks", "no." and "40/day" are spelled differently on
  // purpose from row to row, so tidying the text of a row changes what it tests.
  const char* question;
  // Compared character by character with the "capability" of the reply, so a capability renamed in
  // the model has to be renamed in these rows too.
  const char* key;
  // The result asked for, matched exactly with the "target" of the reply. It tells apart questions
  // on the same values: "Average number in queue?" means Lq and "Average time in queue?" means Wq.
  // It is empty in the row on average inventory, whose inputs are null, so that the target is not
  // compared there.
  const char* target;
  // A JSON object with the values after conversion to units that fit together, not as they are
  // written. For 0.5 per minute and 40 per hour the service rate is 40 / 60 = 0.666... per minute;
  // for a demand of 280 per week and 3 days of lead time the time is 3 / 7 = 0.428... weeks.
  // Months go exactly into a year, so 2 months beside a yearly demand are 2 / 12 = 0.1666..., but
  // a month beside days has no exact ratio and the row holds null.
  const char* inputs;  // the values meant, or null when no reading of them is exact
};

// clang-format off
const Probe kProbes[] = {
    {"Customers come to a single teller at 0.5 per minute and she serves 40 per hour. What is the average time in the system?",
     "ie_mm1_queue", "W", R"({"arrival_rate":0.5,"service_rate":0.6666666666666666})"},
    {"Single server queue: arrivals 18 per hour, service 0.4 per minute. Average number in the system?",
     "ie_mm1_queue", "L", R"({"arrival_rate":18,"service_rate":24})"},
    {"M/M/1 queue with arrivals every 4 minutes on average and service rate 20 per hour. Mean time in system?",
     "ie_mm1_queue", "W", R"({"arrival_rate":15,"service_rate":20})"},
    {"MM1: lambda = 3 per hour, mu = 0.1 per minute. Utilisation?",
     "ie_mm1_queue", "utilization", R"({"arrival_rate":3,"service_rate":6})"},
    {"An M/M/1 system has an arrival rate of 10 per hour and a mean service time of 4 minutes. What is the expected waiting time in queue?",
     "ie_mm1_queue", "Wq", R"({"arrival_rate":10,"service_rate":15})"},
    {"M/M/1 queue with arrival rate 6 per hour and service rate 8 per hour. What is the average no. of customers in the system?",
     "ie_mm1_queue", "L", R"({"arrival_rate":6,"service_rate":8})"},
    {"M/M/1 queue with arrival rate 6 per hour and service rate 8 per hour. What is the expected number in the system?",
     "ie_mm1_queue", "L", R"({"arrival_rate":6,"service_rate":8})"},
    {"M/M/1 queue, arrival rate 120 per day, service rate 6 per hour. Average time in the queue?",
     "ie_mm1_queue", "Wq", R"({"arrival_rate":120,"service_rate":144})"},
    {"M/M/1 queue, arrival rate 2 per week, service rate 1 per day. Mean time in system?",
     "ie_mm1_queue", "W", R"({"arrival_rate":2,"service_rate":7})"},
    {"M/M/1 queue, arrival rate 20 per month, service rate 1 per day. Mean time in system?",
     "ie_mm1_queue", "W", nullptr},
    {"M/M/2 queue with lambda = 10 per hour and mu = 0.1 per minute. Average wait in the queue?",
     "ie_mmc_queue", "Wq", R"({"arrival_rate":10,"service_rate":6,"servers":2})"},
    {"M/M/3 queue: arrival rate 30 per hour, service rate 12 per hour per server. What is the utilisation?",
     "ie_mmc_queue", "utilization", R"({"arrival_rate":30,"service_rate":12,"servers":3})"},
    {"M/M/c queue with 2 servers, arrival rate 4 per minute, service rate 150 per hour. Mean number waiting?",
     "ie_mmc_queue", "Lq", R"({"arrival_rate":4,"service_rate":2.5,"servers":2})"},
    {"M/D/1 queue with arrival rate 5 per hour and service rate 0.1 per minute. What is the average number waiting?",
     "ie_md1_queue", "Lq", R"({"arrival_rate":5,"service_rate":6})"},
    {"M/D/1 queue, arrival rate 0.5 per minute, service rate 45 per hour. Mean wait in queue?",
     "ie_md1_queue", "Wq", R"({"arrival_rate":0.5,"service_rate":0.75})"},
    {"M/G/1 queue with arrival rate 2 per hour, mean service time 20 minutes and service time standard deviation 10 minutes. Average queue length?",
     "ie_mg1_queue", "Lq", R"({"arrival_rate":2,"mean_service_time":0.3333333333333333,"sd_service_time":0.16666666666666666})"},
    {"M/M/1/K queue with arrival rate 5 per hour, service rate 0.1 per minute and capacity 4. Blocking probability?",
     "ie_mm1k_queue", "p_block", R"({"arrival_rate":5,"service_rate":6,"capacity":4})"},
    {"Reorder point with demand rate = 40 per day, lead time = 2 weeks.",
     "ie_reorder_point", "reorder_point", R"({"demand_rate":40,"lead_time":14})"},
    {"Reorder point with demand rate = 40, lead time = 20 hrs.",
     "ie_reorder_point", "reorder_point", nullptr},
    {"Reorder point with demand rate = 280 per week, lead time = 3 days.",
     "ie_reorder_point", "reorder_point", R"({"demand_rate":280,"lead_time":0.42857142857142855})"},
    {"What is the reorder point if daily demand is 50 units and lead time is 1 week?",
     "ie_reorder_point", "reorder_point", R"({"demand_rate":50,"lead_time":7})"},
    {"What is the reorder point if weekly demand is 350 units and lead time is 4 days?",
     "ie_reorder_point", "reorder_point", R"({"demand_rate":350,"lead_time":0.5714285714285714})"},
    {"Reorder point with demand rate = 30 per day, lead time = 36 hours, safety stock = 20.",
     "ie_reorder_point", "reorder_point", R"({"demand_rate":30,"lead_time":1.5,"safety_stock":20})"},
    {"Reorder point with monthly demand of 600 and a lead time of 10 days.",
     "ie_reorder_point", "reorder_point", nullptr},
    {"Reorder point with demand rate = 1200 per year, lead time = 2 months.",
     "ie_reorder_point", "reorder_point", R"({"demand_rate":1200,"lead_time":0.16666666666666666})"},
    {"Reorder point with demand rate 5 per hour and lead time 2 days.",
     "ie_reorder_point", "reorder_point", R"({"demand_rate":5,"lead_time":48})"},
    {"What is the ROP with daily demand 25 and lead time 6 days?",
     "ie_reorder_point", "reorder_point", R"({"demand_rate":25,"lead_time":6})"},
    {"Inherent availability with MTBF = 500 hours and MTTR = 2 days.",
     "ie_availability", "availability", R"({"mtbf":500,"mttr":48})"},
    {"Inherent availability: MTBF 30 days, MTTR 12 hrs. Availability?",
     "ie_availability", "availability", R"({"mtbf":720,"mttr":12})"},
    {"What is the availability of a machine with a mean time between failures of 800 hours and a mean time to repair of 90 minutes?",
     "ie_availability", "availability", R"({"mtbf":800,"mttr":1.5})"},
    {"Inherent availability with MTBF 1 yr and MTTR 3 days.",
     "ie_availability", "availability", nullptr},
    {"What is the inherent availability if mean time between failures is 2000 h and mean time to repair is 1.5 wks?",
     "ie_availability", "availability", R"({"mtbf":2000,"mttr":252})"},
    {"Availability with MTBF = 400 and MTTR = 4?",
     "ie_availability", "availability", R"({"mtbf":400,"mttr":4})"},
    {"EOQ with annual demand 12000, order cost 50 and holding cost 3 per unit per year.",
     "ie_eoq", "Q", R"({"demand":12000,"order_cost":50,"holding_cost":3})"},
    {"EOQ with monthly demand 1000, ordering cost 50, holding cost 3 per unit per year.",
     "ie_eoq", "Q", R"({"demand":12000,"order_cost":50,"holding_cost":3})"},
    {"Economic order quantity: demand 500 per week, setup cost 80, holding cost 2 per unit per year.",
     "ie_eoq", "Q", nullptr},
    {"What is the EOQ if demand is 40 per day, ordering cost is 25 and holding cost is 0.5 per unit per month?",
     "ie_eoq", "Q", nullptr},
    {"EOQ with annual demand 2400, order cost 100, holding cost 20% of unit cost 10.",
     "ie_eoq", "Q", R"({"demand":2400,"order_cost":100,"holding_cost":2})"},
    {"What is the economic order quantity with annual demand = 10,000 units, setup cost = $75, and annual holding cost = $1.50 per unit?",
     "ie_eoq", "Q", R"({"demand":10000,"order_cost":75,"holding_cost":1.5})"},
    {"EOQ with demand 800 per quarter, order cost 60, holding cost 4 per year.",
     "ie_eoq", "Q", R"({"demand":3200,"order_cost":60,"holding_cost":4})"},
    {"EOQ: D = 5000, S = 40, H = 2.5. What is the average inventory?",
     "ie_eoq", "", nullptr},
    {"EOQ with annual demand 5000, order cost 40, holding cost 2.5. How many orders per year?",
     "ie_eoq", "orders_per_year", R"({"demand":5000,"order_cost":40,"holding_cost":2.5})"},
    {"Number of kanbans with demand = 100 per hour, replenishment time = 30 minutes, container capacity = 20, safety factor = 0.1.",
     "ie_kanban_count", "kanbans", R"({"demand_rate":100,"lead_time":0.5,"container_size":20,"safety_factor":0.1})"},
    {"How many kanbans are needed if demand is 2400 per day, lead time is 2 hours, containers hold 50 and safety factor is 10%?",
     "ie_kanban_count", "kanbans", R"({"demand_rate":2400,"lead_time":0.08333333333333333,"container_size":50,"safety_factor":0.1})"},
    {"Number of kanban containers: container size 50, demand rate 400 per hour, replenishment lead time 15 mins, safety factor 0.2.",
     "ie_kanban_count", "kanbans", R"({"demand_rate":400,"lead_time":0.25,"container_size":50,"safety_factor":0.2})"},
    {"Number of kanbans with demand = 60 per minute, replenishment time = 0.5 hours, container capacity = 100.",
     "ie_kanban_count", "kanbans", R"({"demand_rate":60,"lead_time":30,"container_size":100})"},
    {"Kanban count: demand 800 per day, lead time 1 day, container holds 40, no safety stock.",
     "ie_kanban_count", "kanbans", R"({"demand_rate":800,"lead_time":1,"container_size":40})"},
    {"Number of kanbans with demand rate 1000 per week, lead time 2 days, container size 25.",
     "ie_kanban_count", "kanbans", R"({"demand_rate":1000,"lead_time":0.2857142857142857,"container_size":25})"},
    {"Number of kanbans with demand = 100 per month, replenishment time = 3 days, container capacity = 20.",
     "ie_kanban_count", "kanbans", nullptr},
    {"M/M/1 queue with arrival rate 4 per hour and service rate 6 per hour: what is the mean time in the system?",
     "ie_mm1_queue", "W", R"({"arrival_rate":4,"service_rate":6})"},
    {"A single pump gas station sees 15 cars per hour and each car takes 3 minutes to serve. Average time in the system?",
     "ie_mm1_queue", "W", R"({"arrival_rate":15,"service_rate":20})"},
    {"M/M/1 queue: arrival rate 0.4, mean service time 2, mean time in system?",
     "ie_mm1_queue", "W", R"({"arrival_rate":0.4,"service_rate":0.5})"},
    {"M/M/1 queue with lambda = 1/2 per minute and mu = 1 per minute. Mean time in system?",
     "ie_mm1_queue", "W", R"({"arrival_rate":0.5,"service_rate":1})"},
    {"Reorder point (constant demand) with demand rate = 40 per day and lead time = 5 days.",
     "ie_reorder_point", "reorder_point", R"({"demand_rate":40,"lead_time":5})"},
    {"M/M/1 queue with arrival rate 12 per hr and service rate 15 per hr. Average wait in queue?",
     "ie_mm1_queue", "Wq", R"({"arrival_rate":12,"service_rate":15})"},
    {"M/M/1 queue with arrival rate 12 per hr and service rate 0.25 per min. Average wait in queue?",
     "ie_mm1_queue", "Wq", R"({"arrival_rate":12,"service_rate":15})"},
    {"Reorder point with demand rate = 40 per day, lead time = 120 hours.",
     "ie_reorder_point", "reorder_point", R"({"demand_rate":40,"lead_time":5})"},
    {"Reorder point with demand rate = 10 per hour, lead time = 1 day.",
     "ie_reorder_point", "reorder_point", R"({"demand_rate":10,"lead_time":24})"},
    {"Inherent availability with MTBF = 2 weeks and MTTR = 8 hours.",
     "ie_availability", "availability", R"({"mtbf":336,"mttr":8})"},
    {"EOQ with weekly demand 100, order cost 30, holding cost 1 per unit per week.",
     "ie_eoq", "Q", nullptr},
    {"EOQ with daily demand 20, order cost 30, holding cost 6 per unit per year.",
     "ie_eoq", "Q", nullptr},
    {"What is the utilisation of an M/M/1 queue with arrival rate 3 per hour and service rate 0.1 per minute?",
     "ie_mm1_queue", "utilization", R"({"arrival_rate":3,"service_rate":6})"},
    {"M/M/1 queue, arrival rate 10 per hour, service rate 12 per hour. Expected number waiting?",
     "ie_mm1_queue", "Lq", R"({"arrival_rate":10,"service_rate":12})"},
    {"M/M/1 queue, arrival rate 10 per hour, service rate 12 per hour. Average waiting time?",
     "ie_mm1_queue", "Wq", R"({"arrival_rate":10,"service_rate":12})"},
    {"M/M/1 queue, arrival rate 10 per hour, service rate 12 per hour. Probability the system is empty?",
     "ie_mm1_queue", "p0", R"({"arrival_rate":10,"service_rate":12})"},
    {"M/M/1 queue, arrival rate 10 per hour, service rate 12 per hour. Average number in queue?",
     "ie_mm1_queue", "Lq", R"({"arrival_rate":10,"service_rate":12})"},
    {"M/M/1 queue, arrival rate 10 per hour, service rate 12 per hour. Average time in queue?",
     "ie_mm1_queue", "Wq", R"({"arrival_rate":10,"service_rate":12})"},
    {"M/M/1 queue, arrival rate 10 per hour, service rate 12 per hour. How long does a customer spend in the system on average?",
     "ie_mm1_queue", "W", R"({"arrival_rate":10,"service_rate":12})"},
    {"M/M/2 queue with arrival rate 10 per hour and service rate 6 per hour. Probability of waiting?",
     "ie_mmc_queue", "p_wait", R"({"arrival_rate":10,"service_rate":6,"servers":2})"},
    {"M/M/2 queue with arrival rate 10 per hour and service rate 6 per hour. Average number in the system?",
     "ie_mmc_queue", "L", R"({"arrival_rate":10,"service_rate":6,"servers":2})"},
    {"M/D/1 queue with arrival rate 5 per hour and service rate 6 per hour. Average time in the system?",
     "ie_md1_queue", "W", R"({"arrival_rate":5,"service_rate":6})"},
    {"M/D/1 queue with arrival rate 5 per hour and service rate 6 per hour. What is the average time in queue?",
     "ie_md1_queue", "Wq", R"({"arrival_rate":5,"service_rate":6})"},
    {"EOQ with annual demand 1000, order cost 10, holding cost 0.5. Total cost?",
     "ie_eoq", "total_cost", R"({"demand":1000,"order_cost":10,"holding_cost":0.5})"},
    {"EOQ with annual demand 1000, order cost 10, holding cost 0.5. What is the annual holding cost?",
     "ie_eoq", "holding_cost_per_year", R"({"demand":1000,"order_cost":10,"holding_cost":0.5})"},
    {"EOQ with annual demand 1000, order cost 10, holding cost 0.5. Time between orders?",
     "ie_eoq", "cycle_time", R"({"demand":1000,"order_cost":10,"holding_cost":0.5})"},
    {"What is the EOQ for annual demand of 3,600 units, an ordering cost of $40 and a holding cost of $2 per unit per year?",
     "ie_eoq", "Q", R"({"demand":3600,"order_cost":40,"holding_cost":2})"},
    {"Economic order quantity with demand 300 per month, order cost 25 and holding cost 0.5 per unit per month.",
     "ie_eoq", "Q", R"({"demand":3600,"order_cost":25,"holding_cost":6})"},
    {"Reorder point: demand 100 units per week, lead time 10 days, safety stock 50.",
     "ie_reorder_point", "reorder_point", R"({"demand_rate":100,"lead_time":1.4285714285714286,"safety_stock":50})"},
    {"Inherent availability with MTBF = 1000 hours and MTTR = 10 hours. What is the unavailability?",
     "ie_availability", "unavailability", R"({"mtbf":1000,"mttr":10})"},
    {"What is the availability with a mean time between failures of 120 hours and a mean time to repair of 30 mins?",
     "ie_availability", "availability", R"({"mtbf":120,"mttr":0.5})"},
    {"Number of kanbans needed with demand 50 per hour, lead time 90 minutes, container size 10 and safety factor 5%.",
     "ie_kanban_count", "kanbans", R"({"demand_rate":50,"lead_time":1.5,"container_size":10,"safety_factor":0.05})"},
    {"Number of kanbans with a demand of 2 per minute, a replenishment time of 1 hour and containers of 30.",
     "ie_kanban_count", "kanbans", R"({"demand_rate":2,"lead_time":60,"container_size":30})"},
    {"M/M/1 queue with mean interarrival time 5 minutes and mean service time 4 minutes. Mean time in system?",
     "ie_mm1_queue", "W", nullptr},
    {"M/M/1 queue with arrival rate 0.2 per min and service rate 15 per hour. Mean number in the system?",
     "ie_mm1_queue", "L", R"({"arrival_rate":0.2,"service_rate":0.25})"},
    {"Single server queue with lambda = 30 per hour and mu = 0.75 per minute. What is rho?",
     "ie_mm1_queue", "utilization", R"({"arrival_rate":30,"service_rate":45})"},
    {"M/M/1 queue with lambda = 2 per second and mu = 3 per second. What is W?",
     "ie_mm1_queue", "W", R"({"arrival_rate":2,"service_rate":3})"},
    {"Reorder point with daily demand 40 and lead time 2 weeks.",
     "ie_reorder_point", "reorder_point", R"({"demand_rate":40,"lead_time":14})"},
    {"Reorder point with demand rate = 40/day, lead time = 3 days.",
     "ie_reorder_point", "reorder_point", R"({"demand_rate":40,"lead_time":3})"},
    {"Reorder point with demand rate = 8 per hour, lead time = 2 shifts.",
     "ie_reorder_point", "reorder_point", nullptr},
    {"M/M/1 queue, arrival rate 2 per hour, service rate 3 per hour. Avg time in system?",
     "ie_mm1_queue", "W", R"({"arrival_rate":2,"service_rate":3})"},
    {"M/M/1 queue, arrival rate 2 per hour, service rate 3 per hour. Mean no. in system?",
     "ie_mm1_queue", "L", R"({"arrival_rate":2,"service_rate":3})"},
};
// clang-format on

TEST(AskNewUserProbes, NoneIsAnsweredOtherwiseThanMeant) {
  // A wrong answer is counted and printed and the loop goes on, so that one run shows every row
  // that fails.
  size_t solved = 0, wrong = 0;
  for (const Probe& p : kProbes) {
    const Value r = ask(p.question);
    // A question left unanswered is skipped whatever the row holds, as silence is allowed even
    // where a reading exists. For a row with null inputs it is the one outcome that passes.
    if (text_of(r.find("outcome")) != "SOLVED") continue;
    // Right and wrong answers both count here; the wrong ones are counted again below.
    ++solved;
    // The null test stands first and settles rows without an exact reading: any solved reply to
    // them is wrong, whatever its capability and target. It also keeps the null pointer from
    // reaching the parser below, which runs just for rows still right at this point.
    bool right = p.inputs != nullptr && text_of(r.find("capability")) == p.key && text_of(r.find("target")) == p.target;
    if (right) {
      // Parsed anew for each row that gets this far. The object has to outlive the loop below,
      // which walks its members by reference.
      const Value meant = std::move(qz::json::parse(p.inputs)).value();
      const Value* got = r.find("inputs");
      // Equal sizes, together with the search for each meant key below, make the two sets of
      // inputs the same. Without the size test an input the reader added by itself would pass: the
      // kanban row with "no safety stock" means three inputs, and a reply with a safety factor as
      // a fourth is wrong.
      right = got && got->size() == meant.size();
      for (const qz::json::Member& m : meant.members()) {
        // Once right is false the lookup is skipped, since got may be null then. When right is
        // still true, got has been checked on the line that compares the sizes.
        const Value* v = right ? got->find(m.key) : nullptr;
        // One missing or different value makes the row wrong for good, because right is part of
        // its own new value and later members cannot set it back to true.
        right = right && v && testing::same_value(*v, m.value);
      }
    }
    if (right) continue;
    ++wrong;
    // The reply is cut to 300 characters to keep the log readable. The temporary string behind
    // c_str() lives until the end of the whole printf call, so the pointer holds for as long as it
    // is used.
    std::printf("%s\n  meant %s %s %s\n  got   %s\n", p.question, p.key, p.target, p.inputs ? p.inputs : "(no exact reading)",
                qz::json::write(r).substr(0, 300).c_str());
  }
  // Printed on a passing run too. The number answered is reported and not checked, so a fall in it
  // shows here and not as a failure.
  std::printf("probes: %zu, answered: %zu, answered otherwise than meant: %zu\n", std::size(kProbes), solved, wrong);
  // Checked once after the loop, with the details of each wrong row already printed above it.
  EXPECT_EQ(wrong, 0u);
}


// A question whose values stand in sentences before it, and whose last sentence asks "What is the
// mean time in system?", asks the same when its last sentence is the result's words alone ("Mean
// time in system?"): answered only as the same capability, values and result.
TEST(AskNewUserProbes, ALastSentenceOfWordsAloneAsksForWhatItNames) {
  // One list for both sources, so that the rewriting below treats the project's own questions and
  // the probes alike.
  std::vector<std::string> questions;
  for (std::span<const own_words::OwnQuestion> family : own_words::kFamilies)
    for (const own_words::OwnQuestion& q : family) questions.push_back(q.question);
  // Rows with null inputs are taken as well: this test compares two replies with each other and
  // does not need to know the values meant.
  for (const Probe& p : kProbes) questions.push_back(p.question);
  // The first counts the rewritten questions put to the reader, answered or not; the second counts
  // those whose reply differs from the reply to the full question.
  size_t asked = 0, failed = 0;
  for (const std::string& q : questions) {
    // The longer opening comes before the one it contains. "What is the mean time in system?" must
    // become "Mean time in system?"; with ". What is " tried first it would become "The mean time
    // in system?". The shorter one is left for questions such as "What is rho?", which turns into
    // "Rho?". Each opening begins with a full stop, so a question that starts with "What is the"
    // and has no sentence before it is passed over.
    for (const char* opening : {". What is the ", ". What is ", ". What are the "}) {
      // Searched from the end, because the request is the last sentence and an earlier sentence
      // may open with the same words.
      const size_t at = q.rfind(opening);
      // The search result is tested first, and a match means the question is not empty, so back()
      // has a character to read. Here continue goes on to the next opening, not to the next
      // question.
      if (at == std::string::npos || q.back() != '?') continue;
      // Not empty: the opening ends in a space and the question in a question mark, so at least
      // that mark is left.
      const std::string rest = q.substr(at + std::string(opening).size());
      // A digit or a mark inside the last sentence means it may hold a value or a further clause
      // and is not the result's words alone. "What is the average no. of customers in the system?"
      // is passed over for the full stop after "no".
      if (rest.find_first_of(".,;:0123456789") != std::string::npos) continue;
      // The full stop and space are put back because they were part of the opening. The sentences
      // with the values stay as they were, so the two questions differ in the request alone.
      std::string bare = q.substr(0, at) + ". " + rest;
      // The characters at positions at and at + 1 are the full stop and the space, so at + 2 is
      // the first letter of the request. The cast to unsigned char is needed because toupper is
      // undefined for a negative char.
      bare[at + 2] = static_cast<char>(std::toupper(static_cast<unsigned char>(bare[at + 2])));
      // Counted before the reply is known, so the minimum checked at the end is on questions tried
      // and not on questions answered.
      ++asked;
      const Value with = ask(q), without = ask(bare);
      // No answer to the short form is allowed, as in the test above. It leaves the loop and does
      // not continue, since ". What is " would match the same sentence again after ". What is the
      // " and count the question twice.
      if (text_of(without.find("outcome")) != "SOLVED") break;
      // The inputs are compared by plain equality and not by same_value as above: both replies
      // come from the reader on the same written values, so there is no typed decimal to match.
      // The two null tests stand before the dereferences, and a reply without inputs counts as
      // different.
      const bool same = text_of(with.find("capability")) == text_of(without.find("capability")) &&
                        text_of(with.find("target")) == text_of(without.find("target")) &&
                        with.find("inputs") && without.find("inputs") && *with.find("inputs") == *without.find("inputs");
      // The count goes up for each difference, but just the first 12 are printed. Since &&
      // evaluates its right side only when the left holds, a matching pair does not touch the
      // count.
      if (!same && ++failed <= 12)
        std::printf("%s\n  target %s, asked as %s: target %s (%s)\n", bare.c_str(), text_of(without.find("target")).c_str(),
                    q.c_str(), text_of(with.find("target")).c_str(), text_of(with.find("outcome")).c_str());
      // A question is rewritten with the first opening that fits and no other.
      break;
    }
  }
  std::printf("questions asked without their request words: %zu, answered otherwise: %zu\n", asked, failed);
  // Keeps the test from passing on nothing: if the questions were reworded so that few end in one
  // of the openings, there would be no differences to find and the check below would hold without
  // having compared much.
  EXPECT_GT(asked, 30u);
  EXPECT_EQ(failed, 0u);
}

}  // namespace
}  // namespace ask_new_user_probes_test
}  // namespace ie
