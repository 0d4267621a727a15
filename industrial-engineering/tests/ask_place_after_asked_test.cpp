// A result asked for by one of its everyday names that the question closes with the place the
// count stands in ("how many agents do we need on the phones", "how many containers do we need in
// the loop") is asked for by that name: the place says where, not which result. A phrase of a
// period ("in the morning") or one naming another result of the capability ("at that
// utilization") is no place, and the question stays withheld.
#include <gtest/gtest.h>

#include <string>

#include "asked_rows.h"

namespace ie {
namespace ask_place_after_asked_test {
namespace {

using Row = ie::testing::AskedRow;

constexpr const char* kHelpDesk =
    "A help desk gets 60 calls an hour and an agent handles 8 calls an hour. We want 90% of calls answered within 2 "
    "minutes. ";
constexpr const char* kKanban =
    "Demand is 120 parts an hour, replenishment takes 2 hours, containers hold 40 parts and the safety factor is "
    "10%. ";

std::string with(const char* values, const char* asked) { return std::string(values) + asked; }

const Row kRows[] = {
    {with(kHelpDesk, "How many agents do we need on the phones?"), "ie_erlang_c_staffing", "servers"},
    {with(kHelpDesk, "How many agents do we need at the desk?"), "ie_erlang_c_staffing", "servers"},
    {with(kKanban, "How many containers do we need in the loop?"), "ie_kanban_count", "kanbans"},
    // A period, or another result of the capability, is no place.
    {with(kHelpDesk, "How many agents do we need in the morning?"), "ie_erlang_c_staffing", nullptr},
    {with(kHelpDesk, "How many agents do we need at that utilization?"), "ie_erlang_c_staffing", nullptr},
};

TEST(AskPlaceAfterAsked, ThePlaceAnAskedCountStandsInLeavesItsName) { ie::testing::expect_asked(kRows); }

}  // namespace
}  // namespace ask_place_after_asked_test
}  // namespace ie
