// A value that is the subject of its clause is told by the verb after it, as a value after its verb
// is told by the verb before it: "75 tickets sit in the backlog" is the number in the system, "60
// visitors come in an hour" the arrival rate. A verb that takes a value of its own as object ("four
// mechanics fix 3 machines an hour") says what that value is, not what its subject counts.
#include <gtest/gtest.h>

#include <span>

#include "written_inputs.h"

namespace ie {
namespace ask_subject_verbs_test {
namespace {

using Written = testing::WrittenInputs;

// clang-format off
const Written kVerbAfterSubject[] = {
    {"Roughly 75 tickets sit in the backlog and the team closes 25 tickets a day. How long does a ticket stay "
     "open on average?",
     "ie_littles_law", R"({"number_in_system":75,"arrival_rate":25})", nullptr},
    {"At the one ticket booth, 30 fans an hour show up and the clerk serves 40 an hour. How long do fans wait "
     "in line?",
     "ie_mm1_queue", R"({"arrival_rate":30,"service_rate":40})", nullptr},
};

// What a system holds at once is the number in it, as what sits in it is. Not read yet, printed: "hold"
// is read as the holding of stock, and naming it a verb of the number in the system does not place it.
const Written kHeldInTheSystem[] = {
    {"The yard holds 300 trailers and ships 100 trailers a day. How long does a trailer spend in the yard?",
     "ie_littles_law", R"({"number_in_system":300,"arrival_rate":100})", nullptr},
    {"Our clinic holds about 24 patients at a time and sees 12 patients an hour. How long does a patient "
     "spend with us?",
     "ie_littles_law", R"({"number_in_system":24,"arrival_rate":12})", nullptr},
};

// Not read yet, printed: a time said of one of the things another value counts ("every visitor stays 2
// hours" beside "60 visitors") is left unplaced, and "wait" is no verb of the number in the system
// while it would turn a question of a ticket's wait to another capability.
const Written kNotYet[] = {
    {"Every visitor stays 2 hours in the gallery and 60 visitors come in an hour. How many visitors are inside "
     "at once?",
     "ie_littles_law", R"({"arrival_rate":60,"time_in_system":2})", nullptr},
    {"About 45 jobs wait on the shop floor and the shop finishes 15 jobs a day. How long does a job spend on "
     "the floor?",
     "ie_littles_law", R"({"number_in_system":45,"arrival_rate":15})", nullptr},
};

// Guard rows: a verb before a time tells the time, and a subject whose verb takes a value of its own
// is no value of that verb's input.
const Written kVerbOfAnotherValue[] = {
    {"Each ticket stays open 3 days and the desk closes 50 tickets a day. How many tickets sit in the backlog "
     "on average?",
     "ie_littles_law", R"({"arrival_rate":50,"time_in_system":3})", nullptr},
    {"A ticket waits 5 days on average and the desk closes 20 tickets a day. How many tickets are open?",
     "ie_littles_law", R"({"arrival_rate":20,"time_in_system":5})", nullptr},
    {"The yard ships 50 crates a day and holds each crate 3 days on average. By Little's law, how many crates "
     "are in the yard?",
     "ie_littles_law", R"({"arrival_rate":50,"time_in_system":3})", nullptr},
    {"Four mechanics fix 3 machines an hour each and breakdowns come in at 9 an hour. How long does a broken "
     "machine wait for a mechanic?",
     "ie_mmc_queue", R"({"arrival_rate":9,"service_rate":3,"servers":4})", nullptr},
};
// clang-format on

TEST(AskSubjectVerbs, AVerbAfterItsSubjectTellsTheValue) {
  testing::written_failures(std::span<const Written>(kVerbAfterSubject), true, "verb after subject");
}

TEST(AskSubjectVerbs, WhatTheSystemHoldsIsInItNotYet) {
  testing::written_failures(std::span<const Written>(kHeldInTheSystem), false, "held in the system, not yet");
}

TEST(AskSubjectVerbs, NotYetRead) {
  testing::written_failures(std::span<const Written>(kNotYet), false, "verb after subject, not yet");
}

TEST(AskSubjectVerbs, AVerbWithAValueOfItsOwnTellsNoSubject) {
  testing::written_failures(std::span<const Written>(kVerbOfAnotherValue), true, "verb of another value");
}

}  // namespace
}  // namespace ask_subject_verbs_test
}  // namespace ie
