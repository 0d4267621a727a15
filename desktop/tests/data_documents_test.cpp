// The embedded capability and index documents read strictly, and the reading rules on small
// documents.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <thread>

#include "data/capability_document.h"
#include "data/model_entry.h"
#include "data/model_index.h"
#include "embed/embedded.h"
#include "lib/model.h"

namespace vornik {
namespace {

// Checks the embedded capability document and model index as loaded, then the rules of their two
// readers on short texts. Each reader gives either the whole document or an error with a message,
// and find_capability and find_explain look up records by exact key in a document already read.
// The embedded tests hold the capability document, the index and the model's procedures against
// one another, so a capability added to one must be added to all three, and the counts of 94 must
// change with it.
TEST(EmbeddedDocuments, CapabilityDocumentReadsWithAll94Records) {
  auto doc = read_capability_document(BUILTIN_MODELS[0].capability_document);
  ASSERT_TRUE(doc.is_ok()) << doc.error().to_string();
  EXPECT_EQ(doc.value().caps.size(), 94u);
  EXPECT_EQ(doc.value().id, "industrial_engineering");
  EXPECT_EQ(doc.value().display, "Industrial Engineering and Supply Chain");
  EXPECT_EQ(capability_document(0).caps.size(), 94u);

  const CapData* be = find_capability(capability_document(0), "ie_break_even");
  ASSERT_NE(be, nullptr);
  EXPECT_EQ(be->name, "Break-even point");
  EXPECT_EQ(be->kind, "procedure");
  ASSERT_EQ(be->eq.size(), 6u);
  EXPECT_EQ(be->eq[1].text, "BE");
  // Each piece of an equation is a text with a style number.
  EXPECT_EQ(be->eq[1].style, 2);
  EXPECT_TRUE(be->math.has_value());
  EXPECT_EQ(be->conditions.size(), 2u);
  ASSERT_EQ(be->outputs.size(), 5u);
  EXPECT_EQ(be->outputs[0].symbol, "break_even_units");
  EXPECT_EQ(be->question,
            "Break-even point with fixed costs = 10000, selling price = 25, variable cost per unit = 15.");
  ASSERT_TRUE(be->example.count("fixed_cost"));
  // The example keeps its value as text, with the unit beside it as the second of the pair.
  EXPECT_EQ(be->example.at("fixed_cost"), (std::pair<std::string, std::string>{"10000", ""}));
  EXPECT_FALSE(be->target.has_value());
  EXPECT_EQ(find_capability(capability_document(0), "IE_BREAK_EVEN"), nullptr);
  // Explanations are kept apart from the capability records, so a key can have a record and still
  // no explanation.
  EXPECT_EQ(find_explain(capability_document(0), "ie_break_even"), nullptr);
}

TEST(EmbeddedDocuments, IndexReadsOneModelOf94CapabilitiesMatchingTheOtherDocuments) {
  const ModelIndex& index = model_index();
  ASSERT_EQ(index.size(), 1u);
  const IndexModel& m = index[0];
  EXPECT_EQ(m.id, "industrial_engineering");
  EXPECT_EQ(m.version, "1.0.0");
  ASSERT_EQ(m.topics.size(), 11u);
  EXPECT_EQ(m.topics[0].name, "Break-even analysis");
  EXPECT_EQ(m.topics[0].caps[0].key, "ie_break_even");
  EXPECT_EQ(m.topics[0].caps[0].title, "Break-even point");
  EXPECT_EQ(m.topics[0].caps[0].kind, "procedure");

  std::set<std::string> index_keys;
  for (const IndexTopic& t : m.topics)
    for (const IndexCapability& c : t.caps) {
      // The second member of insert's result is false when the key was already in the set.
      EXPECT_TRUE(index_keys.insert(c.key).second) << c.key << " listed twice";
      const CapData* data = find_capability(capability_document(0), c.key);
      // A null pointer ends the whole test here, before the name is read through it.
      ASSERT_NE(data, nullptr) << c.key;
      EXPECT_EQ(data->name, c.title);
    }
  EXPECT_EQ(index_keys.size(), 94u);
  std::set<std::string> model_keys;
  for (const auto& p : ie::ie_model().procedures) model_keys.insert(p.key);
  // The index has 94 different keys, each found in a document of 94 records, so this last
  // comparison makes all three sets of keys the same.
  EXPECT_EQ(model_keys, index_keys);
  EXPECT_EQ(window_title(), "VORNIK Industrial Engineering and Supply Chain");
  // The id with its underscore turned into a hyphen, after "vornik-".
  EXPECT_EQ(app_id(), "vornik-industrial-engineering");
}

TEST(CapabilityDocument, RecordWithOnlyANameTakesEveryDefault) {
  // The id, display, caps and a record's name are the members that must be present; the error
  // cases below leave out each in turn.
  auto doc = read_capability_document(R"({"id":"m","display":"M","caps":{"k":{"name":"N"}}})");
  ASSERT_TRUE(doc.is_ok()) << doc.error().to_string();
  const CapData& c = doc.value().caps.at("k");
  EXPECT_EQ(c.name, "N");
  EXPECT_TRUE(c.kind.empty() && c.purpose.empty() && c.question.empty());
  EXPECT_TRUE(c.eq.empty() && c.conditions.empty() && c.cond_math.empty() && c.outputs.empty() && c.example.empty());
  EXPECT_FALSE(c.math || c.target);
  EXPECT_TRUE(doc.value().dist.empty() && doc.value().version.empty() && doc.value().explain.empty());
}

TEST(CapabilityDocument, PositionalRecordsNullsRepeatedKeysAndUnknownMembers) {
  // A record may be a list with its fields by position: name, kind, purpose, eq, math, conditions,
  // cond_math, outputs, question, target, example. Members the reader does not know, here "field"
  // and "topics", are passed over however deep they nest.
  auto doc = read_capability_document(
      R"({"field":"x","topics":[{"deep":[[[1]]]}],"id":"m","display":"M","caps":{)"
      R"("k":["First"],"k":["N","procedure","p",[["Q",0],["*",1]],null,["a",{"x":1}],[null,["n","1"]],)"
      R"([["s","meaning","u"],{"symbol":"t"}],"q?",null,{"a":["1",""],"a":["2","m"]}]},)"
      R"("explain":{"k":[null,"short {out:s}"]}} )");
  ASSERT_TRUE(doc.is_ok()) << doc.error().to_string();
  const CapData& c = doc.value().caps.at("k");
  EXPECT_EQ(c.name, "N");  // the later record of a repeated key
  EXPECT_EQ(c.eq.size(), 2u);
  EXPECT_FALSE(c.math.has_value());
  ASSERT_EQ(c.conditions.size(), 2u);
  // A condition need not be text: the object is kept as the JSON value it was.
  EXPECT_EQ(qz::json::write(c.conditions[1]), R"({"x":1})");
  // The null keeps its place, so the second formula still lines up with the second condition.
  ASSERT_EQ(c.cond_math.size(), 2u);
  EXPECT_FALSE(c.cond_math[0].has_value());
  EXPECT_TRUE(c.cond_math[1].has_value());
  // The list form and the object form of a record can stand side by side in one list.
  EXPECT_EQ(c.outputs[0].unit, "u");
  EXPECT_EQ(c.outputs[1].symbol, "t");
  // A repeated symbol keeps its last entry, the same rule as for a repeated key of "caps".
  EXPECT_EQ(c.example.at("a").first, "2");
  const Explain* e = find_explain(doc.value(), "k");
  ASSERT_NE(e, nullptr);
  // A null standard text is absent rather than empty, and the short text is still read.
  EXPECT_FALSE(e->standard.has_value());
  EXPECT_EQ(e->short_.value(), "short {out:s}");
}

TEST(CapabilityDocument, ReadingErrorsGiveTheEmptyDocument) {
  struct Case {
    const char* doc;
    const char* message;  // the start of the error
  };
  // The cases mark the limits of each rule. A repeated field of a record is an error, although a
  // repeated key of a map is not. A style must fit 0 to 255, so 256 and -1 both fail. A record
  // given as a list needs 1 to 11 elements, so 0 and 12 fail. An example value must be text, so a
  // bare 10000 is refused.
  const Case cases[] = {
      {R"({"id":"m","display":"M","caps":{"k":{"kind":"x"}}})", "missing field `name`"},
      {R"({"id":"m","display":"M"})", "missing field `caps`"},
      {R"({"display":"M","caps":{}})", "missing field `id`"},
      {R"({"id":"m","caps":{}})", "missing field `display`"},
      {R"({"id":"m","display":"M","caps":{"k":{"name":"a","name":"b"}}})", "duplicate field `name`"},
      {R"({"id":"m","display":"M","caps":{"k":{"name":"a","example":{"x":[10000,""]}}}})",
       "invalid type: integer `10000`, expected a string"},
      {R"({"id":"m","display":"M","caps":{"k":{"name":"a","eq":[["Q",256]]}}})", "invalid value: integer `256`"},
      {R"({"id":"m","display":"M","caps":{"k":{"name":"a","eq":[["Q",-1]]}}})", "invalid value: integer `-1`"},
      {R"({"id":"m","display":"M","caps":{"k":{"name":"a","eq":[["Q",0,1]]}}})", "invalid length 3"},
      {R"({"id":"m","display":"M","caps":{"k":[]}})", "invalid length 0, expected struct CapData with 11 elements"},
      {R"({"id":"m","display":"M","caps":{"k":["n","","",[],null,[],[],[],"",null,{},1]}})", "invalid length 12"},
      {R"({"id":"m","display":"M","caps":{"k":{"name":null}}})", "invalid type: null, expected a string"},
      {R"({"id":"m","display":"M","caps":[]})", "invalid type: sequence, expected a map"},
      {R"({"id":"m","display":"M","caps":{}}x)", "trailing characters"},
      {R"({"id":"m","display":"M","caps":{}},)", "trailing characters"},
      {R"({"id":"m","display":"M","caps":{)", "EOF"},
  };
  for (const Case& c : cases) {
    auto doc = read_capability_document(c.doc);
    ASSERT_TRUE(doc.is_err()) << c.doc;
    // rfind with position 0 can match only at the start, so this tests a prefix without searching
    // the rest of the message.
    EXPECT_EQ(doc.error().message.rfind(c.message, 0), 0u) << c.doc << " gave " << doc.error().message;
  }
  // Whitespace after the document is allowed.
  EXPECT_TRUE(read_capability_document("{\"id\":\"m\",\"display\":\"M\",\"caps\":{}} \t\r\n").is_ok());
}

// The document, "caps" and the record take three levels, so a depth of 127 puts 124 lists into
// "math". The depth must be at least 3, because depth - 3 is unsigned and would wrap round to a
// huge length.
std::string nested(size_t depth) {
  // The document's object counts as the first level, "math" holds the rest.
  std::string inner(depth - 3, '[');
  inner += std::string(depth - 3, ']');
  return R"({"id":"m","display":"M","caps":{"k":{"name":"a","math":)" + inner + "}}}";
}

TEST(CapabilityDocument, NestingStopsAt127Levels) {
  EXPECT_TRUE(read_capability_document(nested(127)).is_ok());
  auto deep = read_capability_document(nested(128));
  ASSERT_TRUE(deep.is_err());
  EXPECT_EQ(deep.error().message, "recursion limit exceeded");
}

TEST(CapabilityDocument, LoadedOnceForConcurrentCallers) {
  const CapabilityDocument* seen[4] = {};
  std::thread threads[4];
  // The index is captured by value because the loop goes on changing it. Each thread writes only
  // its own slot, and the slots are read after the joins, so they need no lock.
  for (int i = 0; i < 4; ++i) threads[i] = std::thread([&, i] { seen[i] = &capability_document(0); });
  for (auto& t : threads) t.join();
  // Compares addresses, not contents: two equal copies would fail.
  for (const auto* d : seen) EXPECT_EQ(d, seen[0]);
}

TEST(ModelIndexReading, KeepsOnlyTheModelsEntriesInOrder) {
  const std::string other = R"({"id":"other","display":"O","field":"f","summary":"s","version":"1","topics":[]})";
  const std::string mine1 = R"(["industrial_engineering","First","f","s","1",[["T",[["k","K","procedure"]]]]])";
  const std::string mine2 = R"({"id":"industrial_engineering","display":"Second","field":"f","summary":"s","version":"2","topics":[],"extra":[1]})";
  // Two entries share the wanted id, one written as a list and one as an object with an unknown
  // member; both are kept, in document order.
  auto index = read_model_index("[" + other + "," + mine1 + "," + mine2 + "]", "industrial_engineering");
  ASSERT_TRUE(index.is_ok()) << index.error().to_string();
  ASSERT_EQ(index.value().size(), 2u);
  EXPECT_EQ(index.value()[0].topics[0].caps[0].title, "K");
  // The title comes from the first entry kept, not from "Second".
  EXPECT_EQ(window_title_of(index.value()), "VORNIK First");

  auto none = read_model_index("[" + other + "]", "industrial_engineering");
  ASSERT_TRUE(none.is_ok());
  EXPECT_TRUE(none.value().empty());
  // With no entry there is no display name to add, and the title is the bare program name.
  EXPECT_EQ(window_title_of(none.value()), "VORNIK");
}

TEST(ModelIndexReading, AnyBadEntryIsAnErrorWithItsPlace) {
  // The faulty entry belongs to another model, yet it still fails the reading: entries are checked
  // before those of other models are left out.
  auto missing = read_model_index("[\n {\"id\":\"other\",\"display\":\"O\",\"field\":\"f\",\"version\":\"1\",\"topics\":[]}]",
                                  "industrial_engineering");
  ASSERT_TRUE(missing.is_err());
  // Column 67 of the second line is the record's closing brace, the point where the field is known
  // to be missing.
  EXPECT_EQ(missing.error().to_string(), "missing field `summary` at line 2 column 67");
  // A capability of the index is a list of exactly three texts, so one too few and one too many
  // must both fail.
  for (const char* triple : {R"(["k","K"])", R"(["k","K","procedure","x"])"}) {
    auto bad = read_model_index(std::string(R"([["x","d","f","s","v",[["T",[)") + triple + "]]]]]",
                                "industrial_engineering");
    ASSERT_TRUE(bad.is_err()) << triple;
    EXPECT_NE(bad.error().message.find("expected a tuple of size 3"), std::string::npos) << bad.error().message;
  }
}

TEST(ModelEntryTable, FindsTheOneModelById) {
  EXPECT_EQ(find_model("industrial_engineering"), std::optional<size_t>(0));
  // The id is compared with its letter case, and the empty id finds nothing rather than a default
  // model.
  EXPECT_FALSE(find_model("Industrial_engineering"));
  EXPECT_FALSE(find_model(""));
  EXPECT_EQ(BUILTIN_MODELS[0].capability_document, qz::embedded("model/capabilities.json").value());
}

}  // namespace
}  // namespace vornik
