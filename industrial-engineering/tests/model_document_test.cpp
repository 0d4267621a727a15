// The embedded model document loads through the engine's pack loader into the records the rest of
// the program reads, and the two desktop documents embedded beside it are valid JSON.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "embed/embedded.h"
#include "json/json.h"
#include "pack/load_model_pack.h"

namespace {

using qz::ModelPack;
using qz::ProcedureRecord;

// An upper bound, not an exact count: the procedures test compares with EXPECT_LE, so a document
// of fewer procedures still passes and one of 95 fails.
constexpr size_t kFinishedProcedures = 94;

// The document is loaded on the first call and kept in a function-local static, so the tests share
// one result and the references handed out stay valid until the program ends. A missing document
// and a failed load both come back as an error string, which lets SetUp print the reason.
const qz::Result<ModelPack, std::string>& loaded() {
  static const auto result = []() -> qz::Result<ModelPack, std::string> {
    auto text = qz::embedded("model/industrial_engineering.json");
    if (!text) return std::string("the model document is not embedded");
    return qz::load_model_pack(*text);
  }();
  return result;
}

// The fatal assertion in SetUp keeps a test's body from running when the load failed, which is why
// pack() may call value() without checking. The streamed error() is evaluated only when the
// assertion fails, so it is not asked of a good result.
class ModelDocument : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(loaded().is_ok()) << loaded().error(); }
  static const ModelPack& pack() { return loaded().value(); }
};

TEST_F(ModelDocument, LoadsWithTheModelIdentityAndVocabulary) {
  const ModelPack& p = pack();
  EXPECT_EQ(p.model, "industrial_engineering");
  EXPECT_EQ(p.distribution, "industrial-engineering-vornik");
  EXPECT_EQ(p.version, "1.0.0");
  EXPECT_TRUE(p.relations.empty());
  EXPECT_EQ(p.native_hook, nullptr);
  EXPECT_EQ(p.kinds.size(), 51u);
  EXPECT_EQ(p.labels.size(), 317u);
  ASSERT_TRUE(p.terms.is_object());
  EXPECT_EQ(p.terms.size(), 7u);
  // Together with the size of 7 above, finding these seven names proves that the vocabulary holds
  // exactly these tables: an added table fails the count and a renamed one fails here.
  for (const char* table : {"context", "implied", "kind_tags", "refine", "role_default_tags", "sign",
                            "unsupported"})
    EXPECT_NE(p.terms.find(table), nullptr) << table;
  EXPECT_EQ(p.terms.find("context")->size(), 442u);
  EXPECT_EQ(p.terms.find("implied")->size(), 20u);
}

TEST_F(ModelDocument, KindsCarryTheirDimensions) {
  const ModelPack& p = pack();
  const auto& accel = p.kinds.at("acceleration");
  EXPECT_EQ(accel.unit, "m/s^2");
  // Each dimension is an exponent held as numerator and denominator, so m/s^2 is length 1/1 and
  // time -2/1, with mass 0/1. The extra parentheses keep the macro from splitting the braces at
  // their comma.
  EXPECT_EQ(accel.dim.c[qz::kDimLength], (qz::Rational64{1, 1}));
  EXPECT_EQ(accel.dim.c[qz::kDimTime], (qz::Rational64{-2, 1}));
  EXPECT_EQ(accel.dim.c[qz::kDimMass], (qz::Rational64{0, 1}));
  EXPECT_FALSE(accel.difference);
  const auto& dt = p.kinds.at("temperature_difference");
  EXPECT_TRUE(dt.difference);
  EXPECT_EQ(dt.dim.c[qz::kDimTemperature], (qz::Rational64{1, 1}));
  int differences = 0;
  // The flag adds 0 or 1 for each kind. As temperature_difference was just seen to carry it, a
  // total of 1 means that no other kind does.
  for (const auto& [name, kind] : p.kinds) differences += kind.difference;
  EXPECT_EQ(differences, 1);
  // The procedures' inputs and outputs below all state the kind "number", yet the table has no
  // such entry, so looking their kind up here finds nothing.
  EXPECT_EQ(p.kinds.count("number"), 0u);
}

TEST_F(ModelDocument, LabelsPairAKindWithARole) {
  const ModelPack& p = pack();
  using Pair = std::pair<std::string, std::string>;
  EXPECT_EQ(p.labels.at("acceleration due to gravity"), Pair("acceleration", "gravity"));
  EXPECT_EQ(p.labels.at("angle of the incline"), Pair("angle", "incline"));
  EXPECT_EQ(p.labels.at("how far"), Pair("length", "distance"));
  EXPECT_EQ(p.labels.at("how long"), Pair("time", "plain"));
  // A label may only name a kind that the table defines. The role is not checked against a list;
  // it is compared only for the four phrases above.
  for (const auto& [phrase, pair] : p.labels) EXPECT_EQ(p.kinds.count(pair.first), 1u) << phrase;
}

TEST_F(ModelDocument, ProceduresAreNativeAndSortedByKey) {
  const auto& procs = pack().procedures;
  ASSERT_FALSE(procs.empty());
  EXPECT_LE(procs.size(), kFinishedProcedures);
  // Sorted by plain string comparison of the keys. The test of the first procedure relies on this
  // order when it takes front().
  EXPECT_TRUE(std::is_sorted(procs.begin(), procs.end(),
                             [](const ProcedureRecord& a, const ProcedureRecord& b) { return a.key < b.key; }));
  for (const auto& proc : procs) {
    SCOPED_TRACE(proc.key);
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // that the key begins with "ie_"; otherwise the result is npos.
    EXPECT_EQ(proc.key.rfind("ie_", 0), 0u);
    EXPECT_TRUE(proc.native);
    EXPECT_TRUE(proc.conditions.empty());
    EXPECT_TRUE(proc.equations.empty());
    // These two assertions are fatal because the comparison after them indexes element 0 of both
    // lists. The single template must repeat the procedure's first question word for word.
    ASSERT_FALSE(proc.questions.empty());
    ASSERT_EQ(proc.templates.size(), 1u);
    EXPECT_EQ(proc.templates[0], proc.questions[0]);
    // The primary symbol has to be one of the declared outputs. The flag gathers over the whole
    // list, so a procedure without outputs fails as well.
    bool primary_found = false;
    for (const auto& out : proc.outputs) {
      EXPECT_EQ(out.kind, "number");
      EXPECT_FALSE(out.expr.has_value());
      primary_found |= out.symbol == proc.primary;
    }
    EXPECT_TRUE(primary_found);
    for (const auto& in : proc.inputs) {
      EXPECT_EQ(in.kind, "number");
      EXPECT_FALSE(in.min || in.max || in.min_length || in.max_length);
    }
  }
}

TEST_F(ModelDocument, FirstProcedureMemberByMember) {
  // Being first depends on the sort order: a new procedure whose key sorts before
  // "ie_abc_classification" would take this place, and the expectations below would have to follow
  // it.
  const ProcedureRecord& abc = pack().procedures.front();
  EXPECT_EQ(abc.key, "ie_abc_classification");
  EXPECT_EQ(abc.name, "ABC inventory classification");
  EXPECT_EQ(abc.method, "rank by value; cumulative share before each item decides its class");
  EXPECT_EQ(abc.primary, "share_a");
  ASSERT_EQ(abc.inputs.size(), 3u);
  EXPECT_EQ(abc.inputs[0].symbol, "annual_values");
  EXPECT_EQ(abc.inputs[0].type, "vector");
  EXPECT_TRUE(abc.inputs[0].required);
  EXPECT_EQ(abc.inputs[1].symbol, "a_share");
  EXPECT_EQ(abc.inputs[2].symbol, "b_share");
  // Both shares are optional, and their defaults are checked through the wording that ends each
  // meaning, so changing a default's text in the document means changing it here too.
  for (int i : {1, 2}) {
    EXPECT_EQ(abc.inputs[i].type, "number");
    EXPECT_FALSE(abc.inputs[i].required);
  }
  EXPECT_TRUE(abc.inputs[1].meaning.ends_with("(default 80%)"));
  EXPECT_TRUE(abc.inputs[2].meaning.ends_with("(default 95%)"));
  std::vector<std::string> outputs;
  for (const auto& o : abc.outputs) outputs.push_back(o.symbol);
  EXPECT_EQ(outputs, (std::vector<std::string>{"classes", "count_a", "count_b", "count_c", "share_a",
                                               "share_b"}));
  EXPECT_EQ(abc.assumptions.size(), 3u);
  EXPECT_EQ(abc.structured_example,
            "solve('ie_abc_classification', annual_values=[90000, 15000, 4000, 60000, 2500, 12000, "
            "1500, 800, 30000, 6000])");
  EXPECT_EQ(abc.topic, "inventory / classification");
  EXPECT_EQ(abc.keywords, (std::vector<std::string>{"abc classification", "abc analysis", "abc inventory"}));
  EXPECT_EQ(abc.questions.size(), 4u);
}

TEST_F(ModelDocument, FindProcedureIsExact) {
  const auto& procs = pack().procedures;
  const ProcedureRecord* eoq = qz::find_procedure(procs, "ie_eoq");
  ASSERT_NE(eoq, nullptr);
  EXPECT_EQ(eoq->name, "Economic order quantity (EOQ)");
  // The lookup distinguishes case, and an empty key yields null instead of the first procedure.
  EXPECT_EQ(qz::find_procedure(procs, "IE_EOQ"), nullptr);
  EXPECT_EQ(qz::find_procedure(procs, ""), nullptr);
}

// The documented questions follow the procedures, repeating each one's questions in order.
TEST_F(ModelDocument, DocumentedQuestionsFollowTheProcedures) {
  const ModelPack& p = pack();
  // One position runs through all the forms and is not reset between procedures. The first
  // procedure has 4 questions, so forms 0 to 3 are its own and the second procedure starts at form
  // 4. A missing or swapped form therefore shows up as a text mismatch at the place where the
  // order breaks.
  size_t at = 0;
  for (const auto& proc : p.procedures) {
    for (const auto& question : proc.questions) {
      ASSERT_LT(at, p.forms.size());
      const auto& form = p.forms[at++];
      ASSERT_TRUE(form.is_object());
      const auto* q = form.find("q");
      ASSERT_TRUE(q && q->is_string());
      EXPECT_EQ(q->text(), question);
      const auto* outcome = form.find("outcome");
      ASSERT_TRUE(outcome && outcome->is_string());
      // A question with another outcome needs only its text and outcome, so the key, inputs and
      // checks are not asked of it. The position has already moved on, which keeps the following
      // forms aligned.
      if (outcome->text() != "SOLVED") continue;
      const auto* key = form.find("key");
      ASSERT_TRUE(key && key->is_string());
      EXPECT_EQ(key->text(), proc.key);
      const auto* inputs = form.find("inputs");
      ASSERT_TRUE(inputs && inputs->is_object());
      // The inputs a form states must be among those the procedure declares. The reverse is not
      // required, so a form may leave declared inputs out.
      std::set<std::string> declared;
      for (const auto& in : proc.inputs) declared.insert(in.symbol);
      for (const auto& member : inputs->members()) EXPECT_EQ(declared.count(member.key), 1u) << member.key;
      ASSERT_TRUE(form.find("checks") && form.find("checks")->is_array());
    }
  }
  // Catches forms left over after the last procedure's questions, which the loop itself would not
  // notice.
  EXPECT_EQ(at, p.forms.size());

  // The first documented question states its list as text and varies each item in a check.
  const auto& first = p.forms.front();
  EXPECT_EQ(first.find("q")->text(),
            "ABC classification with values = [90000, 15000, 4000, 60000, 2500, 12000, 1500, 800, 30000, "
            "6000].");
  EXPECT_EQ(first.find("inputs")->find("annual_values")->text(),
            "[90000, 15000, 4000, 60000, 2500, 12000, 1500, 800, 30000, 6000]");
  EXPECT_EQ(first.find("checks")->size(), 10u);
}

// Number inputs of documented questions keep their decimal point ("1200.0"), as the reader needs.
TEST_F(ModelDocument, DocumentedNumbersAreWrittenAsFloats) {
  const qz::ProcedureRecord* eoq = qz::find_procedure(pack().procedures, "ie_eoq");
  ASSERT_NE(eoq, nullptr);
  for (const auto& form : pack().forms) {
    const auto* key = form.find("key");
    // A form may lack a key, so the pointer is tested before its text is read.
    if (!key || key->text() != "ie_eoq") continue;
    const auto* demand = form.find("inputs")->find("demand");
    ASSERT_TRUE(demand && demand->is_number());
    // The text as written is compared, not the value: "1200" would be the same number but would
    // fail here.
    EXPECT_EQ(demand->text(), "1200.0");
    // The first form of ie_eoq decides the test. Running out of forms reaches FAIL below, so the
    // test cannot pass without having looked at a number.
    return;
  }
  FAIL() << "no solved question of ie_eoq";
}

TEST_F(ModelDocument, DesktopDocumentsAreEmbeddedAsJson) {
  for (const char* name : {"model/capabilities.json", "model/index.json"}) {
    SCOPED_TRACE(name);
    auto text = qz::embedded(name);
    ASSERT_TRUE(text.has_value());
    auto parsed = qz::json::parse(*text);
    // Fatal, so that the unchecked value() calls after the loop are reached only when both
    // documents have parsed.
    ASSERT_TRUE(parsed.is_ok());
  }
  auto caps = qz::json::parse(*qz::embedded("model/capabilities.json")).value();
  EXPECT_EQ(caps.find("id")->text(), "industrial_engineering");
  // Ties the desktop document to the model: a procedure added to one and not to the other changes
  // one of the two counts.
  EXPECT_EQ(caps.find("caps")->size(), pack().procedures.size());
  auto index = qz::json::parse(*qz::embedded("model/index.json")).value();
  ASSERT_EQ(index.size(), 1u);
  EXPECT_EQ(index.items()[0].find("topics")->size(), 11u);
}

}  // namespace
