// The question's own noun for the thing a capability counts by: "each invoice has 5 opportunities"
// calls the inspected units invoices, so "37 errors in 1,200 invoices" states the units; "each clerk
// serves 10 an hour" calls the servers clerks, so "a clerk costs $18 an hour" is the cost of a
// server; "each pump is 85% reliable" is the reliability of one component. The noun is learnt only
// from "each", "every" or "per" beside a value whose words name an input of one such thing.
#include <gtest/gtest.h>

#include <span>

#include "written_inputs.h"

namespace ie {
namespace ask_own_nouns_test {
namespace {

using Written = testing::WrittenInputs;

// clang-format off
const Written kInspectedUnits[] = {
    {"We found 37 errors in 1,200 invoices, and each invoice has 5 opportunities for error. What are the DPMO and the sigma level?",
     "ie_dpmo_sigma_level", R"({"defects":37,"units":1200,"opportunities":5})", nullptr},
    {"Every claim has 6 opportunities for error, and we found 30 errors in 800 claims. What sigma level are we at?",
     "ie_dpmo_sigma_level", R"({"defects":30,"units":800,"opportunities":6})", nullptr},
    {"Each form has 8 opportunities for error and we found 45 errors in 3,000 forms. What is the DPMO?",
     "ie_dpmo_sigma_level", R"({"defects":45,"units":3000,"opportunities":8})", nullptr},
    {"Each chart has 12 opportunities for a mistake; reviewers found 90 errors in 2,500 charts. What is the DPMO?",
     "ie_dpmo_sigma_level", R"({"defects":90,"units":2500,"opportunities":12})", nullptr},
};

const Written kServers[] = {
    {"Arrivals 45 per hour, each clerk serves 10 per hour, a clerk costs $18 an hour and a waiting customer costs us $30 an hour. How many clerks minimise total cost?",
     "ie_queue_server_cost", R"({"arrival_rate":45,"service_rate":10,"server_cost_rate":18,"waiting_cost_rate":30})", nullptr},
    {"Arrival rate 30 per hour; every cashier serves 12 per hour. Each cashier costs $22 per hour and a waiting customer costs $35 per hour. What is the cost-optimal number of servers?",
     "ie_queue_server_cost", R"({"arrival_rate":30,"service_rate":12,"server_cost_rate":22,"waiting_cost_rate":35})", nullptr},
};

const Written kComponents[] = {
    {"Each unit is 85% reliable. How many in parallel do we need to reach 99.9% system reliability?",
     "ie_redundancy_needed", R"({"component_reliability":0.85,"target_reliability":0.999})", nullptr},
    {"Each pump is 0.9 reliable. How many in parallel are needed for a system reliability of 0.9999?",
     "ie_redundancy_needed", R"({"component_reliability":0.9,"target_reliability":0.9999})", nullptr},
    {"We need a system reliability of 99.5% and every sensor is 80% reliable. How many in parallel do we need?",
     "ie_redundancy_needed", R"({"component_reliability":0.8,"target_reliability":0.995})", nullptr},
    {"Every switch is 90% reliable. How many components in parallel are needed to reach 99.99% system reliability?",
     "ie_redundancy_needed", R"({"component_reliability":0.9,"target_reliability":0.9999})", nullptr},
};

// A noun learnt for one thing names nothing else: a count of other things stays unplaced.
const Written kOtherThings[] = {
    {"We found 37 errors in 1,200 invoices sent to 300 clients, and each invoice has 5 opportunities for error. What is the DPMO?",
     "ie_dpmo_sigma_level", R"({"defects":37,"units":1200,"opportunities":5})", "300 clients"},
    {"We found 37 errors in 1,200 lines, and each invoice has 5 opportunities for error. What is the DPMO?",
     "ie_dpmo_sigma_level", R"({"defects":37,"opportunities":5})", "1,200"},
    {"Arrivals 45 per hour, each clerk serves 10 per hour, a desk costs $18 an hour and a waiting customer costs us $30 an hour. How many clerks minimise total cost?",
     "ie_queue_server_cost", R"({"arrival_rate":45,"service_rate":10,"waiting_cost_rate":30})", "18 an hour"},
};

// "One technician handles 6 an hour", "one harbour gang unloads 1 ship a day": the server named
// with "one", the last noun of its name when it takes two ("harbour gang"), is the question's noun for
// a server as after "each".
const Written kServersOfOne[] = {
    {"Calls come in at 20 an hour and one technician handles 6 an hour. A technician costs $45 an hour and a caller kept waiting costs us $80 an hour. How many technicians keep total cost lowest?",
     "ie_queue_server_cost", R"({"arrival_rate":20,"service_rate":6,"server_cost_rate":45,"waiting_cost_rate":80})", nullptr},
    {"Ships arrive at 2 a day; one harbour gang unloads 1 ship a day and a gang costs $4,000 a day, while a ship waiting in port costs $9,000 a day. How many gangs minimise total cost?",
     "ie_queue_server_cost", R"({"arrival_rate":2,"service_rate":1,"server_cost_rate":4000,"waiting_cost_rate":9000})", nullptr},
    {"Patients arrive at 9 an hour and one nurse treats 4 an hour. A nurse costs $60 an hour and a waiting patient costs $50 an hour. What number of nurses minimises total cost?",
     "ie_queue_server_cost", R"({"arrival_rate":9,"service_rate":4,"server_cost_rate":60,"waiting_cost_rate":50})", nullptr},
    // Another noun's cost is still no server's.
    {"Arrivals 45 per hour, one clerk serves 10 per hour, a desk costs $18 an hour and a waiting customer costs us $30 an hour. How many clerks minimise total cost?",
     "ie_queue_server_cost", R"({"arrival_rate":45,"service_rate":10,"waiting_cost_rate":30})", "18 an hour"},
};

// Wordings of the same class that other readings still stop: a count of defects beside the units
// ("45 defects in 3,000 forms"), the asked noun ("How many tellers"), a reliability after "has".
// Reported, not yet held.
const Written kNotYet[] = {
    {"There were 45 defects across 3,000 forms, with 8 opportunities per form. What is the DPMO?",
     "ie_dpmo_sigma_level", R"({"defects":45,"units":3000,"opportunities":8})", nullptr},
    {"We counted 52 errors in 4,000 orders, with 7 opportunities for error per order. What is the sigma level?",
     "ie_dpmo_sigma_level", R"({"defects":52,"units":4000,"opportunities":7})", nullptr},
    {"Customers arrive at 20 an hour and each teller serves 8 an hour. A teller costs $25 an hour and a waiting customer costs $40 an hour. How many tellers minimise the total cost?",
     "ie_queue_server_cost", R"({"arrival_rate":20,"service_rate":8,"server_cost_rate":25,"waiting_cost_rate":40})", nullptr},
    {"Each relay has a reliability of 0.8. How many in parallel do we need to reach 0.999 system reliability?",
     "ie_redundancy_needed", R"({"component_reliability":0.8,"target_reliability":0.999})", nullptr},
};
// clang-format on

void failures(std::span<const Written> table) { testing::written_failures(table, true); }

TEST(AskOwnNouns, InspectedUnitsCalledByTheQuestionsOwnNoun) { failures(kInspectedUnits); }
TEST(AskOwnNouns, ServersCalledByTheQuestionsOwnNoun) { failures(kServers); }
TEST(AskOwnNouns, ComponentsCalledByTheQuestionsOwnNoun) { failures(kComponents); }
TEST(AskOwnNouns, ANounLearntForOneThingNamesNoOther) { failures(kOtherThings); }
TEST(AskOwnNouns, AServerNamedWithOneIsTheQuestionsNounForAServer) { failures(kServersOfOne); }
TEST(AskOwnNouns, WordingsStillStoppedElsewhereAreReported) {
  testing::written_failures(kNotYet, false, "own nouns not yet read");
}

}  // namespace
}  // namespace ask_own_nouns_test
}  // namespace ie
