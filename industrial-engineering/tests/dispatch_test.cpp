/*
 * Checks how a capability key and a map of inputs reach a native procedure, and that the model
 * record carries this dispatcher as its hook. A key is looked up in the native table, the inputs
 * are put in declared order with defaults filled in, and the procedure runs on them; an unknown
 * key or a missing required input is left unhandled. The tests also hold the native table, the
 * inventory family's list and the model document to one another, since a procedure has to be
 * described alike in them.
 */
#include "procedures/common/dispatch.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <thread>
#include <vector>

#include "ie_test_util.h"
#include "lib/model.h"
#include "procedures/common/families.h"

using namespace ie;
using namespace ie::testing;

namespace {

// Shows the arguments a procedure would receive, without running it. The repr keeps the type
// visible, so an integer 365 and a float 365.0 differ. A missing required input gives the single
// entry "<missing>", and an unknown key records a failure and returns an empty list instead of
// dereferencing null.
std::vector<std::string> argument_reprs(std::string_view key, std::string_view inputs_json) {
  const Procedure* p = find_native_procedure(key);
  EXPECT_NE(p, nullptr) << key;
  std::vector<std::string> out;
  if (p == nullptr) return out;
  ArgumentValues values;
  if (!procedure_arguments(*p, arg_map_of(inputs_json), values)) return {"<missing>"};
  for (const PyValue& v : values) out.push_back(qz::py_repr(v));
  return out;
}

using Reprs = std::vector<std::string>;

}  // namespace

TEST(Dispatch, UnknownKeysAreNotHandled) {
  qz::ArgMap args = arg_map_of(R"({"demand": 1200, "order_cost": 100, "holding_cost": 6})");
  // The inputs are complete for ie_eoq, so the key alone decides: letter case, a trailing space
  // and the prefix all count.
  for (const char* key : {"", "IE_EOQ", "ie_eoq ", "eoq", "ie_unknown"})
    EXPECT_EQ(dispatch_native(key, args).kind, qz::NativeOutcome::Kind::NotHandled) << key;
  // A required input missing from the map.
  EXPECT_EQ(dispatch_native("ie_eoq", arg_map_of(R"({"demand": 1200, "order_cost": 100})")).kind,
            qz::NativeOutcome::Kind::NotHandled);
}

TEST(Dispatch, DefaultsOfOptionalInputs) {
  // The default for the days is the integer 365, while a 365 given in the request arrives as the
  // float 365.0, as the next check shows.
  EXPECT_EQ(argument_reprs("ie_inventory_turnover", R"({"cost_of_goods_sold": 1, "average_inventory": 2})"),
            (Reprs{"1.0", "2.0", "365"}));
  EXPECT_EQ(argument_reprs("ie_inventory_turnover",
                           R"({"cost_of_goods_sold": 1, "average_inventory": 2, "days_per_year": 365})"),
            (Reprs{"1.0", "2.0", "365.0"}));
  EXPECT_EQ(argument_reprs("ie_abc_classification", R"({"annual_values": [3, 1]})"),
            (Reprs{"[3.0, 1.0]", "0.8", "0.95"}));
  EXPECT_EQ(argument_reprs("ie_order_up_to_level",
                           R"({"mean_demand": 1, "sd_demand": 2, "review_period": 3, "lead_time": 4, "service_level": 0.9})"),
            (Reprs{"1.0", "2.0", "3.0", "4.0", "0.9", "None"}));
  EXPECT_EQ(argument_reprs("ie_newsvendor_poisson", R"({"price": 1, "cost": 2, "mean_demand": 3})"),
            (Reprs{"1.0", "2.0", "3.0", "0.0"}));
  EXPECT_EQ(argument_reprs("ie_kanban_count", R"({"demand_rate": 1, "lead_time": 2, "container_size": 3})"),
            (Reprs{"1.0", "2.0", "3.0", "0.0"}));
  // Declaration order, whatever order the request gave.
  EXPECT_EQ(argument_reprs("ie_eoq", R"({"holding_cost": 6, "demand": 1200, "order_cost": 100})"),
            (Reprs{"1200.0", "100.0", "6.0"}));
}

TEST(Dispatch, TableCoversTheInventoryFamilyOnce) {
  std::set<std::string> keys;
  for (const Procedure* p : native_procedures()) {
    // insert reports false for a key already present, so a repeated entry is caught even though
    // the lookup by key could return just one of the two.
    EXPECT_TRUE(keys.insert(std::string(p->key)).second) << "listed twice: " << p->key;
    EXPECT_EQ(find_native_procedure(p->key), p);
    EXPECT_NE(p->run, nullptr);
  }
  const std::set<std::string> inventory = {
      "ie_abc_classification", "ie_eoq", "ie_eoq_backorders", "ie_eoq_quantity_discount", "ie_epq",
      "ie_inventory_total_cost", "ie_inventory_turnover", "ie_kanban_count", "ie_newsvendor_discrete",
      "ie_newsvendor_normal", "ie_newsvendor_poisson", "ie_newsvendor_uniform", "ie_order_up_to_level",
      "ie_reorder_point", "ie_rq_fill_rate", "ie_safety_stock", "ie_safety_stock_variable_lead_time",
      "ie_service_level_from_reorder_point"};
  std::set<std::string> listed;
  for (const Procedure* p : inventory_procedures()) listed.insert(std::string(p->key));
  EXPECT_EQ(listed, inventory);
}

// The table's declared inputs (symbols, order, required flags) are those of the model document.
TEST(Dispatch, TableAgreesWithTheModelDocument) {
  std::vector<std::string> missing;
  for (const Procedure* p : native_procedures()) {
    // A procedure without a record is collected rather than failed at once, so the check after the
    // loop can report how many there are.
    const qz::ProcedureRecord* rec = qz::find_procedure(ie_model().procedures, p->key);
    if (rec == nullptr) {
      missing.emplace_back(p->key);
      continue;
    }
    EXPECT_TRUE(rec->native) << p->key;
    // The loop below indexes both input lists with the same i, so unequal sizes must stop the test
    // first.
    ASSERT_EQ(rec->inputs.size(), p->inputs.size()) << p->key;
    for (size_t i = 0; i < p->inputs.size(); ++i) {
      EXPECT_EQ(rec->inputs[i].symbol, p->inputs[i].symbol) << p->key;
      EXPECT_EQ(rec->inputs[i].required, p->inputs[i].required()) << p->key << " " << p->inputs[i].symbol;
    }
  }
  // missing[0] is read safely because googletest evaluates the streamed message just when the
  // expectation fails, that is, when the list is not empty.
  EXPECT_TRUE(missing.empty()) << missing.size() << " procedures have no record, e.g. " << missing[0];
}

TEST(ModelRecord, BuiltOnceWithTheDispatcherAsItsHook) {
  std::vector<const qz::ModelPack*> seen(8, nullptr);
  std::vector<std::thread> threads;
  // Each thread writes its own slot, so the vector needs no lock, and the joins come before the
  // slots are read. Equal pointers mean that concurrent callers share one record.
  for (size_t i = 0; i < seen.size(); ++i) threads.emplace_back([&seen, i] { seen[i] = &ie_model(); });
  for (auto& t : threads) t.join();
  for (const qz::ModelPack* p : seen) EXPECT_EQ(p, &ie_model());
  EXPECT_EQ(ie_model().native_hook, &dispatch_native);
  EXPECT_EQ(ie_model().model, "industrial_engineering");
  EXPECT_TRUE(has_record("ie_eoq"));
  EXPECT_EQ(ie_model().procedures.size(), 94u);
}

TEST(ModelRecord, ADocumentThatDoesNotLoadIsADefect) {
  try {
    (void)load_model_record(R"({"relations": []})");
    // Reached if loading returns normally; the expected path is the panic caught below.
    FAIL() << "no panic";
  } catch (const qz::Panic& p) {
    EXPECT_STREQ(p.what(), "the bundled model data is valid: \"no kinds\"");
  }
  // Empty kinds and relations are enough to load. The absent procedures become an empty list, and
  // the hook is set all the same.
  qz::ModelPack ok = load_model_record(R"({"kinds": {}, "relations": []})");
  EXPECT_EQ(ok.native_hook, &dispatch_native);
  EXPECT_TRUE(ok.procedures.empty());
}
