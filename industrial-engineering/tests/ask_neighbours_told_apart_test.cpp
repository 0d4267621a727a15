// Close neighbours told apart by what the question gives and asks, and capabilities found by the
// field's everyday words for their values and results. A count of servers given makes a queue a
// multi-server one, a service that takes exactly the same time a constant-service one; a standard
// deviation of the lead time given makes the safety stock one of a variable lead time; a quantity
// asked for per order is the economic order quantity, the yearly cost of a quantity given the annual
// inventory cost. Written as planners, supervisors, textbook exercises and forum posts put them.
// Each question must be read as the capability it means, answered or not; questions that ask for
// nothing, or that leave out what tells two neighbours apart, are never answered.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "json/json.h"
#include "lib/reader.h"
#include "read_as_meant.h"

namespace ie {
namespace ask_neighbours_told_apart_test {
namespace {

using qz::json::Value;

using testing::Meant;
using testing::read_as;
using testing::solved;

constexpr Meant kMeant[] = {
    // Queues: a count of servers given makes it a multi-server queue; a service that takes exactly the same
    // time every time makes it a constant-service one; neither, a single server with random service.
    {"Two pharmacists each fill 10 prescriptions an hour and customers arrive at 16 an hour. How long "
     "does a customer wait in line on average?",
     "ie_mmc_queue"},
    {"An automatic car wash takes exactly the same time for every car and washes 12 cars an hour; cars "
     "arrive at random at 9 an hour. How many cars are waiting in line on average?",
     "ie_md1_queue"},
    {"A robot welder works at a constant pace of 20 parts an hour and parts arrive at random at 15 an "
     "hour. What is the average wait in line?",
     "ie_md1_queue"},
    // One server and nothing said of a service that takes the same time every time: the plain
    // single-server queue, not the constant-service one its values fit as well.
    {"Patients walk in at 8 an hour and the one nurse treats 10 an hour. How long does a patient wait in line "
     "on average?",
     "ie_mm1_queue"},
    {"Customers come in at 12 an hour and the lone barber serves 15 an hour. How long is the line on average?",
     "ie_mm1_queue"},
    {"Guests walk in at 20 an hour and the one host seats 24 an hour. How long does a guest wait in line?",
     "ie_mm1_queue"},
    {"Customers come in at 40 an hour and the one cashier handles 50 an hour. How many customers are in line "
     "on average?",
     "ie_mm1_queue"},
    {"Vans turn up at the depot at 5 an hour and the one loader loads 7 an hour. How long does a van wait on "
     "average?",
     "ie_mm1_queue"},
    // "How long does it wait?" names the wait in line of every single-server queue alike: no word of a
    // constant service time, so the plain one.
    {"Trucks pull in at 6 an hour and the single dock crew unloads 8 an hour. How long does it wait?",
     "ie_mm1_queue"},
    {"Orders drop in at 30 an hour and the one packer clears 36 an hour. How long does it wait?",
     "ie_mm1_queue"},
    // Nor does any other way of asking the wait name one of the two: what the service is like decides.
    {"Parts reach the weld bay at 9 an hour and the welder handles 11 an hour. How long does a part wait "
     "before welding?",
     "ie_mm1_queue"},
    {"The truck wash takes exactly 4 minutes per truck and trucks pull in at 10 an hour. What is the "
     "average time a truck waits?",
     "ie_md1_queue"},
    // A standby spare makes it a standby system, however its reliability is asked.
    {"A generator backed by one identical cold standby unit fails at 0.002 per hour. What is the chance it "
     "keeps working for 300 hours?",
     "ie_standby_redundancy"},
    // The count of servers written apart from "each": the count's noun named again after "each", or
    // the count and "each" parted by a semicolon.
    {"The bank has 3 tellers and customers arrive at 40 an hour; each teller serves 15 customers an hour. "
     "What is the average wait in line?",
     "ie_mmc_queue"},
    {"The pharmacy has 2 pharmacists; 15 customers an hour come in and each pharmacist serves 9 an hour. "
     "How long is the average wait in line?",
     "ie_mmc_queue"},
    {"Two cashiers; each serves 30 customers an hour and customers arrive at 45 an hour. What is the "
     "probability a customer has to wait?",
     "ie_mmc_queue"},
    {"The clinic has 3 triage nurses; each sees 5 patients an hour and patients arrive at 12 an hour. "
     "What is the average number of patients waiting?",
     "ie_mmc_queue"},
    // "One crew", "a single clerk": one server, the plain single-server queue.
    {"Trucks turn up at 6 an hour and one forklift crew unloads 8 an hour. How many trucks are waiting "
     "on average?",
     "ie_mm1_queue"},
    {"Customers walk in at 10 an hour and a single clerk serves 14 an hour. How long does a customer wait "
     "in line?",
     "ie_mm1_queue"},
    // "One truck every 20 minutes" is the unit of a rate, no single server.
    {"Three crews unload trucks; each crew unloads one truck every 20 minutes and trucks arrive at 7 an "
     "hour. How long does a truck wait in line?",
     "ie_mmc_queue"},
    // Safety stock: a standard deviation of the lead time given or not.
    {"Daily demand averages 60 units with a standard deviation of 15 units, and the supplier always "
     "delivers in 4 days. How much safety stock do we need for a 95% service level?",
     "ie_safety_stock"},
    {"Daily demand averages 100 units with a standard deviation of 20 units; the lead time averages 6 "
     "days with a standard deviation of 2 days. How much safety stock for a 95% service level?",
     "ie_safety_stock_variable_lead_time"},
    {"Usage runs 45 units a day with a standard deviation of 8 units, and the supplier's lead time "
     "averages 12 days with a standard deviation of 3 days. What safety stock gives a 97% service level?",
     "ie_safety_stock_variable_lead_time"},
    // An order quantity asked for, or the yearly cost of a quantity given.
    {"We use 6,000 gaskets a year, each order costs $30 to process and carrying one gasket costs $1.50 a "
     "year. What order size keeps our annual costs lowest?",
     "ie_eoq"},
    {"Our garage sells 2,400 tyres a year. Placing an order costs $50 and keeping a tyre in stock costs "
     "$4 a year. How many should we order each time?",
     "ie_eoq"},
    {"Our garage sells 2,400 tyres a year. Placing an order costs $50, keeping a tyre in stock costs $4 a "
     "year, and we order 300 tyres at a time. What does that cost us a year?",
     "ie_inventory_total_cost"},
    {"Annual demand is 8,000 units, each order costs $45 and holding one unit for a year costs $2.50. We "
     "order 1,000 units at a time. What is our annual ordering and holding cost?",
     "ie_inventory_total_cost"},
    // Capabilities asked by the verbs of their values and the everyday names of their results.
    {"The line was designed for 500 units a shift, can realistically make 450, and made 405 today. How "
     "busy was it?",
     "ie_capacity_utilization"},
    {"We sold $1.8 million of goods at cost last year and kept $450,000 of stock on hand on average. How "
     "many inventory turns is that?",
     "ie_inventory_turnover"},
    {"The line uses 120 brackets an hour, each bin holds 30 brackets and a bin takes 2 hours to come back "
     "full. How many bins should circulate?",
     "ie_kanban_count"},
    {"We use 40 cases a day and the distributor takes 5 days to deliver. When should we reorder?",
     "ie_reorder_point"},
    {"Each mug sells for $12 and costs $5 to make, and rent and wages come to $3,500 a month. How many "
     "mugs do we have to sell a month to cover our costs?",
     "ie_break_even"},
    {"Calls come in at 60 an hour and an agent handles 8 calls an hour. We want 80% of callers answered "
     "within 20 seconds. How many agents do we need?",
     "ie_erlang_c_staffing"},
    {"A compressor runs 600 hours between breakdowns on average and a repair takes 10 hours. What "
     "fraction of the time is it up?",
     "ie_availability"},
};

// Not yet: what tells these from their neighbours (exponential service named beside a count of
// servers, the time a customer "spends waiting" asked for, a
// rate of arrivals written apart from its verb,
// "about 3 an hour", a lead time given without its spread, a quantity asked per order beside a
// discount's neighbour, the verbs of a kiln's output) is not weighed yet. Each is printed; none may be
// answered as another capability.
constexpr Meant kNotYet[] = {
    {"Four tellers, each serving 10 customers an hour with exponential service times; customers arrive "
     "at 32 an hour. What is the average wait in line?",
     "ie_mmc_queue"},
    {"A bank has three tellers, each serving 12 customers an hour, and customers arrive at random at 30 "
     "an hour. What is the average time a customer spends waiting in line?",
     "ie_mmc_queue"},
    {"One barber works the shop; customers walk in at random, about 3 an hour, and he finishes 4 haircuts "
     "an hour. How many customers are waiting on average?",
     "ie_mm1_queue"},
    {"Trucks pull up to the single loading dock at 4 an hour and the crew unloads 6 an hour. How long "
     "does a truck wait in line on average?",
     "ie_mm1_queue"},
    {"We sell 500 units a week with a standard deviation of 90 units; lead time is 2 weeks and we want a "
     "95% service level. How much safety stock?",
     "ie_safety_stock"},
    {"A hardware store sells 1,200 drills a year; ordering costs $100 per order and holding costs $6 per "
     "drill per year. How many drills should go on each order?",
     "ie_eoq"},
    {"Our kiln was built to fire 400 pots a week, realistically it fires 360, and last week it fired 300. "
     "How efficient were we?",
     "ie_capacity_utilization"},
    {"We ship 160 orders a day and about 40 orders sit in the building at any time. How long does an "
     "order spend in the building?",
     "ie_littles_law"},
    {"Shops take 200 jars a day from us and the filler can fill 500 jars a day. A changeover costs $90 "
     "and holding a jar costs $0.05 a day. How big a batch should we run?",
     "ie_epq"},
};

// Questions that ask for nothing, or that state a value only a neighbour takes without the one that
// reading needs ("the lead time varies" with no spread given): never answered.
constexpr const char* kNeverAnswered[] = {
    "Customers arrive at 10 an hour and the clerk serves 12 an hour.",
    "We have three tellers and two pharmacists. What do you make of that?",
    // Several servers, each taking exactly the same time: neither the constant-service queue of one
    // server nor the multi-server one of random service.
    ("Three tellers each serve 10 customers an hour, every service taking exactly the same time; customers "
     "arrive at random at 24 an hour. What is the average wait in line?"),
    ("Daily demand averages 100 units with a standard deviation of 20 units; the lead time averages 6 days but "
     "varies. How much safety stock for a 95% service level?"),
};

TEST(AskNeighboursToldApart, EachQuestionIsReadAsTheCapabilityItMeans) {
  for (const Meant& q : kMeant) {
    const Value response = ie::ask(q.question);
    EXPECT_EQ(read_as(response), q.key) << q.question;
    EXPECT_FALSE(solved(response) && read_as(response) != q.key) << q.question;
  }
}

TEST(AskNeighboursToldApart, NotYetReadIsNeverAnsweredAsAnother) {
  testing::expect_never_answered_as_another(kNotYet);
}

TEST(AskNeighboursToldApart, AQuestionAskingNothingOrLeavingOutWhatTellsThemApartIsNotAnswered) {
  for (const char* q : kNeverAnswered) EXPECT_FALSE(solved(ie::ask(q))) << q;
}

}  // namespace
}  // namespace ask_neighbours_told_apart_test
}  // namespace ie
