// A proper name inside a sentence ("the Harwick line", "at the Dunmore plant") says which plant,
// firm or machine a value is of and changes no value: no doubt beside the values. Where a unit would
// stand ("6 Quenzels", "1200 per Quenzel") a name may be what the value is counted in, and a word
// written in small letters that no lexicon knows may be a unit: both stay doubts.
#include <gtest/gtest.h>

#include <span>

#include "written_inputs.h"

namespace ie {
namespace ask_proper_names_test {
namespace {

using Written = testing::WrittenInputs;

// clang-format off
const Written kNamesInsideASentence[] = {
    {"The Harwick line was designed for 500 units a day, its effective capacity is 450 a day and actual output was 400 a day. What is the utilization?",
     "ie_capacity_utilization", R"({"design_capacity":500,"effective_capacity":450,"actual_output":400})", nullptr},
    {"At the Dunmore plant the design capacity is 500 units a day, effective capacity 450 and actual output 400. Utilization and efficiency?",
     "ie_capacity_utilization", R"({"design_capacity":500,"effective_capacity":450,"actual_output":400})", nullptr},
    {"EOQ with annual demand 1200 units, ordering cost 100, holding 6 at the Fenwick store",
     "ie_eoq", R"({"demand":1200,"order_cost":100,"holding_cost":6})", nullptr},
};

// Guards: a name where a unit stands, and an unknown word in small letters, stay doubts.
const Written kNamesThatMayBeUnits[] = {
    {"EOQ with annual demand 1200, ordering cost 100 and holding cost 6 Quenzels per unit per year.",
     "ie_eoq", R"({"demand":1200,"order_cost":100})", "6 Quenzels"},
    {"EOQ with annual demand 1200 per Quenzel, ordering cost 100, holding 6",
     "ie_eoq", R"({"order_cost":100,"holding_cost":6})", "1200 per Quenzel"},
    {"EOQ with annual demand 1200 units, ordering cost 100, holding 6 at the fenwick store",
     "ie_eoq", R"({"demand":1200,"order_cost":100,"holding_cost":6})", "'fenwick' beside a value is a word this reader does not know"},
};
// clang-format on

void failures(std::span<const Written> table) { testing::written_failures(table, true); }

// What the message must not hold for the rows that now read whole.
void no_doubt(std::span<const Written> table) {
  for (const Written& w : table) {
    const qz::json::Value r = ask(w.question);
    const qz::json::Value* outcome = r.find("outcome");
    EXPECT_TRUE(outcome && outcome->is_string() && outcome->text() == "SOLVED") << w.question << "\n  got "
                                                                                << qz::json::write(r).substr(0, 500);
  }
}

TEST(AskProperNames, ANameInsideASentenceChangesNoValue) {
  failures(kNamesInsideASentence);
  no_doubt(kNamesInsideASentence);
}
TEST(AskProperNames, ANameWhereAUnitStandsStaysADoubt) { failures(kNamesThatMayBeUnits); }

}  // namespace
}  // namespace ask_proper_names_test
}  // namespace ie
