// Lists whose items each carry a name: "Compressor 0.98, dryer 0.96 and filter 0.99, all in series",
// "yields by step - cutting 96%, drilling 93%, ...". A list may open its sentence with no name of its
// own, or stand after a dash as after a colon; a step named by a verb's "-ing" is a step even where
// the verb's stem is also a unit ("cutting", the cut of 300 yards). A list with no name whose labels
// name quantities, or of two items alone, stays unplaced.
#include <gtest/gtest.h>

#include "json/json.h"
#include "lib/reader.h"
#include "written_inputs.h"

namespace ie {
namespace ask_named_list_items_test {
namespace {

using Written = testing::WrittenInputs;

// clang-format off
const Written kNamedItems[] = {
    {"Compressor 0.98, dryer 0.96 and filter 0.99, all in series. System reliability?",
     "ie_series_reliability", R"({"reliabilities":[0.98,0.96,0.99]})", nullptr},
    {"Yields by step - sawing 96%, drilling 93%, sealing 98%. Rolled throughput yield?",
     "ie_rolled_throughput_yield", R"({"yields":[0.96,0.93,0.98]})", nullptr},
    {"Yields: cutting 95%, folding 97%, gluing 99%. Rolled throughput yield?",
     "ie_rolled_throughput_yield", R"({"yields":[0.95,0.97,0.99]})", nullptr},
    // Guards: labels that name quantities, and two items alone, with no name before the list.
    {"Weight 0.97, length 0.99 and width 0.95, all in series. System reliability?",
     "ie_series_reliability", R"({})", "0.97"},
    {"Compressor 0.98 and dryer 0.96. System reliability in series?",
     "ie_series_reliability", R"({})", "0.98"},
};
// clang-format on

TEST(AskNamedListItems, ItemsNamedOneByOneAreTheList) {
  testing::written_failures(kNamedItems, true, "named list items");
}

}  // namespace
}  // namespace ask_named_list_items_test
}  // namespace ie
