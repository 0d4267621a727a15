// The capability form, the solve request it makes and the answer view of an Answer text.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "compute/answer_view.h"
#include "data/capability_form.h"
#include "data/model_entry.h"
#include "json/json.h"
#include "lib/reader.h"
#include "search/route_question.h"

namespace vornik {
namespace {

// Follows a capability form from its key to the request text it sends, and on to the view built
// from the answer text. The form builders make the rows, solve_request turns them into JSON and
// typed values for the explanation, answer_view reads an answer against the form, and answer_json
// runs the whole path on a built-in model. Small hand-made forms pin single rules; later tests
// edit rows of real forms and compare two answers by their exact texts. The last test needs
// ie::ask and route_question to give the same inputs in the same order, because it pairs them by
// index.
TEST(CapabilityForm, RowsFollowTheDeclaredInputsPrefilledFromTheExample) {
  auto form = build_form("ie_abc_classification");
  ASSERT_TRUE(form);
  ASSERT_EQ(form->rows.size(), 3u);
  EXPECT_EQ(form->rows[0].symbol, "annual_values");
  EXPECT_EQ(form->rows[0].type, "vector");
  EXPECT_TRUE(form->rows[0].required);
  EXPECT_EQ(form->rows[0].value, "90000, 15000, 4000, 60000, 2500, 12000, 1500, 800, 30000, 6000");
  EXPECT_EQ(form->rows[0].unit_text, "");
  EXPECT_EQ(form->rows[1].symbol, "a_share");
  EXPECT_EQ(form->rows[1].type, "number");
  EXPECT_FALSE(form->rows[1].required);
  // An optional input without an example value starts empty, so the user sees no assumed share.
  EXPECT_EQ(form->rows[1].value, "");
  EXPECT_EQ(form->rows[2].symbol, "b_share");
  EXPECT_FALSE(form->target || form->example_target || form->target_choice);
  EXPECT_EQ(form->model, "industrial_engineering");
  // The text to edit and the stored example start equal in every row, also where both are empty.
  for (const FormRow& r : form->rows) {
    EXPECT_EQ(r.value, r.example_value);
    EXPECT_EQ(r.unit_text, r.example_unit);
  }
}

TEST(CapabilityForm, OptionalRowsSayOptionalOnce) {
  // Some of the model's own meanings say "(optional)" or "(optional, default 0)"; the label never
  // repeats it, and every other label is the meaning, marked when the input is optional. An input
  // computed when left empty (Little's law's) has no default to fall back on and is not marked.
  size_t optional_rows = 0, marked_by_the_model = 0;
  for (const qz::ProcedureRecord& p : BUILTIN_MODELS[0].model().procedures) {
    auto form = build_form(p.key);
    ASSERT_TRUE(form) << p.key;
    for (const FormRow& row : form->rows) {
      const std::string label = row_meaning(row);
      size_t count = 0;
      // Searching for the open prefix finds both "(optional)" and "(optional, default 0)"; going
      // on from at + 1 counts each occurrence.
      for (size_t at = label.find("(optional"); at != std::string::npos; at = label.find("(optional", at + 1))
        ++count;
      const bool marked = !row.required && !row.computed_when_empty;
      EXPECT_EQ(count, marked ? 1u : 0u) << p.key << " " << row.symbol << ": " << label;
      // Nor says it twice in other words ("..., optional (optional)").
      size_t said = 0;
      // Without the bracket the search also finds the bracketed ones, so "..., optional
      // (optional)" counts 2 here but 1 above. The limit is at most one, not exactly one, because
      // an unmarked row need not say it at all.
      for (size_t at = label.find("optional"); at != std::string::npos; at = label.find("optional", at + 1)) ++said;
      EXPECT_LE(said, 1u) << p.key << " " << row.symbol << ": " << label;
      if (row.required || row.computed_when_empty) {
        EXPECT_EQ(label, row.meaning);
      } else if (row.meaning.find("(optional") != std::string::npos) {
        EXPECT_EQ(label, row.meaning);
        ++marked_by_the_model;
      } else {
        EXPECT_EQ(label, row.meaning + " (optional)");
      }
      // Adds 0 or 1. Rows computed when empty are counted here too, although their label carries
      // no added mark.
      optional_rows += !row.required;
    }
  }
  // Tied to the wording of the model: a meaning that gains or loses its own "(optional" changes
  // this number.
  EXPECT_EQ(marked_by_the_model, 14u);
  EXPECT_GT(optional_rows, marked_by_the_model);
}

TEST(CapabilityForm, ChoiceRowsAndUnknownKeys) {
  auto form = build_form("ie_standard_time");
  ASSERT_TRUE(form);
  auto basis = std::find_if(form->rows.begin(), form->rows.end(), [](const FormRow& r) { return r.symbol == "basis"; });
  // Stops the test before the end iterator could be dereferenced below.
  ASSERT_NE(basis, form->rows.end());
  // Vector equality also fixes the order of the choices.
  EXPECT_EQ(basis->choices, (std::vector<std::string>{"job", "shift"}));
  EXPECT_EQ(basis->value, "job");
  EXPECT_FALSE(build_form(""));
  // Keys must match exactly: one wrong letter or another letter case gives no form, not the
  // nearest one.
  EXPECT_FALSE(build_form("ie_eoR"));
  EXPECT_FALSE(build_form("IE_EOQ"));
}

TEST(CapabilityForm, FormulaCapabilitiesTakeTheirTargetAndSymbolRows) {
  qz::ModelPack model;
  qz::RelationRecord rel;
  rel.key = "f_ohm";
  rel.lhs = "V";
  // The second field decides whether the row is required: V has no default and is required, R has
  // one, though it is empty, and is optional.
  qz::RelationSymbol v{"V", std::nullopt, "plain", "any", "voltage", "the voltage"};
  // With an empty meaning the row falls back to the kind's name, its underscore turned into a
  // space: "electric_resistance" becomes "electric resistance".
  qz::RelationSymbol r{"R", qz::SymbolDefault{}, "plain", "any", "electric_resistance", ""};
  rel.symbols = {v, r};
  model.relations.push_back(rel);
  // The declared unit of V comes from this entry, found by the kind's name.
  model.kinds["voltage"] = qz::QuantityKind{"voltage", "V", {}, false};
  CapabilityDocument doc;
  CapData data;
  // A target that is no symbol of the relation is passed over, and the left-hand side "V" is
  // taken.
  data.target = "nonesuch";
  // The pair is the value's text, then its unit's text.
  data.example["R"] = {"5", ""};
  doc.caps["f_ohm"] = data;
  auto form = build_form_from(model, doc, "f_ohm");
  ASSERT_TRUE(form);
  EXPECT_EQ(form->target, std::optional<std::string>("V"));
  // The example's target is the resolved one, "V", not the "nonesuch" of the document.
  EXPECT_EQ(form->example_target, form->target);
  EXPECT_TRUE(form->target_choice);
  EXPECT_EQ(form->rows[0].declared_unit, "V");
  EXPECT_EQ(form->rows[0].unit_text, "V");  // no example entry: the declared unit
  EXPECT_TRUE(form->rows[0].required);
  EXPECT_EQ(form->rows[1].meaning, "electric resistance");
  EXPECT_FALSE(form->rows[1].required);
  EXPECT_EQ(form->rows[1].value, "5");
  // A target that does name a symbol wins over the left-hand side.
  doc.caps["f_ohm"].target = "R";
  EXPECT_EQ(build_form_from(model, doc, "f_ohm")->target, std::optional<std::string>("R"));
}

// Makes a form without any model lookup. The key is fixed to "k", so a test that wants labels or
// an explanation files its document records under "k".
CapabilityForm form_of(std::vector<FormRow> rows, std::optional<std::string> target = std::nullopt) {
  CapabilityForm f;
  f.key = "k";
  f.rows = std::move(rows);
  f.target = target;
  f.model = "industrial_engineering";
  return f;
}

// The units come after the value, the declared one first and then the typed one; swapped, they
// would change which units the request carries. The type is "number", so values go to the
// explanation as numbers where they can be read as such.
FormRow row(std::string symbol, std::string value, std::string declared = "", std::string unit = "") {
  FormRow r;
  r.symbol = std::move(symbol);
  // Reads r.symbol because the parameter was moved from on the line before.
  r.meaning = "meaning of " + r.symbol;
  r.value = std::move(value);
  r.declared_unit = std::move(declared);
  r.unit_text = std::move(unit);
  r.type = "number";
  return r;
}

TEST(SolveRequest, TrimsValuesAndSendsUnitsOnlyForDimensionedRows) {
  // One rule for each row: "a" is trimmed, blank "b" is left out, "c" has no declared unit and "d"
  // declares "1", so both lose their "km", "e" becomes "5 km", "f" has no unit typed, and "T" is
  // the target, so its 9 is not sent as an input.
  auto req = solve_request(form_of({row("a", " 1200 "), row("b", "   "), row("c", "5", "", "km"),
                                    row("d", "5", "1", "km"), row("e", "5", "m", " km "), row("f", "5", "m", ""),
                                    row("T", "9")},
                                   "T"));
  EXPECT_EQ(req.text, R"({"key":"k","inputs":{"a":"1200","c":"5","d":"5","e":"5 km","f":"5"},"target":"T"})");
  // The explanation gets the same five inputs, but as numbers, with the unit in a member of its
  // own instead of joined to the text.
  EXPECT_EQ(qz::json::write(req.explanation_inputs),
            R"({"a":{"value":1200,"unit":""},"c":{"value":5,"unit":""},"d":{"value":5,"unit":""},)"
            R"("e":{"value":5,"unit":"km"},"f":{"value":5,"unit":""}})");
  // A form without a target still writes the member, as null.
  EXPECT_EQ(solve_request(form_of({})).text, R"({"key":"k","inputs":{},"target":null})");
}

TEST(SolveRequest, TheWorkedExampleOfEoq) {
  // The text is compared whole, so the order of the inputs counts too.
  EXPECT_EQ(solve_request(*build_form("ie_eoq")).text,
            R"({"key":"ie_eoq","inputs":{"demand":"1200","order_cost":"100","holding_cost":"6"},"target":null})");
}

TEST(SolveRequest, TypedValuesForTheExplanation) {
  struct Case {
    const char* type;
    const char* text;
    const char* json;
  };
  // Only a boolean row reads true and false, in any letter case. Whole numbers lose leading zeros
  // and a plus sign, while "-0" keeps its minus; a point or an exponent gives a float, so "1e3" is
  // 1000.0. Text that is not one finite number stays a string: "1,5" has a comma, and "1e999" is
  // beyond the range of a double.
  const Case cases[] = {{"boolean", "TRUE", "true"}, {"boolean", "fAlse", "false"}, {"number", "true", "\"true\""},
                        {"number", "007", "7"},      {"number", "-0", "-0"},        {"number", "+000", "0"},
                        {"number", "1e3", "1000.0"}, {"number", ".5", "0.5"},       {"number", "1,5", "\"1,5\""},
                        {"number", "inf", "\"inf\""}, {"number", "1 2 3", "\"1 2 3\""}, {"number", "1e999", "\"1e999\""},
                        {"number", "+-1", "\"+-1\""}, {"number", "-.5e-1", "-0.05"}, {"number", "e5", "\"e5\""}};
  for (const Case& c : cases) EXPECT_EQ(qz::json::write(typed_value(c.type, c.text)), c.json) << c.text;
}

TEST(AnswerView, OutcomesOtherThanSolvedKeepOnlyOutcomeMessageAndTime) {
  const auto f = form_of({row("a", "1")});
  // The text carries a value on purpose: without the outcome SOLVED it must not become a row.
  auto v = answer_view(R"({"outcome":"NEEDS_INPUT","message":"give a","values":[["x",1,""]]})", f, nullptr,
                       qz::json::Value::object(), 2.5);
  EXPECT_EQ(v.outcome, "NEEDS_INPUT");
  EXPECT_EQ(v.message, "give a");
  EXPECT_FALSE(v.solved);
  EXPECT_TRUE(v.rows.empty());
  EXPECT_EQ(v.elapsed_ms, 2.5);
  // Text that cannot be parsed becomes an outcome of its own with an empty message, so the caller
  // needs no separate error path.
  auto broken = answer_view("not json", f, nullptr, qz::json::Value::object(), 0);
  EXPECT_EQ(broken.outcome, "INTERNAL_ERROR");
  EXPECT_EQ(broken.message, "");
  // An outcome that is not text counts as an internal error as well, but a readable message is
  // kept.
  auto no_outcome = answer_view(R"({"outcome":3,"message":"m"})", f, nullptr, qz::json::Value::object(), 0);
  EXPECT_EQ(no_outcome.outcome, "INTERNAL_ERROR");
  EXPECT_EQ(no_outcome.message, "m");
}

TEST(AnswerView, RowsFromValuesOrFromTheSingleValue) {
  CapabilityDocument doc;
  CapData data;
  // Only "y" has a meaning in the document; "a" is known to the form alone, so the two labels
  // below come from different places.
  data.outputs = {{"y", "meaning of y", ""}};
  doc.caps["k"] = data;
  const auto f = form_of({row("a", "1")}, "T");
  // Each entry of "values" tries another shape: a number with a trailing zero, null, a boolean
  // without a unit, text, a list under a symbol that is not text, and "odd", which is no list at
  // all.
  auto v = answer_view(
      R"({"outcome":"SOLVED","message":"","values":[["y",1.50,"1"],["a",null,"m"],["z",true],["w","text"],[3,[1,2.5]],"odd"],)"
      R"("name":"ABC inventory classification","equation":"rank by value; cumulative share before each item decides its class",)"
      R"("assumptions":["one",2,"three"]})",
      f, &doc, qz::json::Value::object(), 1.0);
  ASSERT_TRUE(v.solved);
  ASSERT_EQ(v.rows.size(), 6u);
  EXPECT_EQ(v.rows[0].label, "meaning of y");
  // The shown text is tidied for reading, 1.50 to 1.5, while the exact text keeps the digits as
  // received.
  EXPECT_EQ(v.rows[0].shown, "1.5");
  EXPECT_EQ(v.rows[0].exact, "1.50");
  // The unit "1" stands for no dimension and is shown as no unit.
  EXPECT_EQ(v.rows[0].unit, "");
  EXPECT_EQ(v.rows[1].label, "meaning of a");  // no output of that symbol: the input's meaning
  EXPECT_EQ(v.rows[1].shown, "none");
  EXPECT_EQ(v.rows[1].exact, "null");
  EXPECT_EQ(v.rows[1].unit, "m");
  EXPECT_EQ(v.rows[2].shown, "true");
  EXPECT_EQ(v.rows[3].exact, "text");
  EXPECT_EQ(v.rows[4].symbol, "");
  EXPECT_EQ(v.rows[4].shown, "[1, 2.5]");
  EXPECT_EQ(v.rows[4].exact, "[1,2.5]");
  // A malformed entry keeps its place as a row with a null value, which is why there are six rows.
  EXPECT_EQ(v.rows[5].exact, "null");
  EXPECT_EQ(v.method_line,
            "ABC inventory classification: rank by value; cumulative share before each item decides its class");
  // The 2 is dropped, since an assumption must be text.
  EXPECT_EQ(v.assumptions, (std::vector<std::string>{"one", "three"}));
  EXPECT_FALSE(v.explanation);

  // Without "values" the single "value" makes one row. Its symbol is the answer's target, else the
  // form's target, else the word "value"; the next checks take these in turn. An equation equal to
  // the name is not repeated, so the method line is "N" and not "N: N".
  auto single = answer_view(R"({"outcome":"SOLVED","value":5,"target":"Q","name":"N","equation":"N"})", f, nullptr,
                            qz::json::Value::object(), 0);
  ASSERT_EQ(single.rows.size(), 1u);
  EXPECT_EQ(single.rows[0].symbol, "Q");
  EXPECT_EQ(single.method_line, "N");
  EXPECT_EQ(answer_view(R"({"outcome":"SOLVED","value":5})", f, nullptr, qz::json::Value::object(), 0).rows[0].symbol,
            "T");
  EXPECT_EQ(answer_view(R"({"outcome":"SOLVED","value":5})", form_of({}), nullptr, qz::json::Value::object(), 0)
                .rows[0]
                .symbol,
            "value");
  // A null single value gives no row, unlike a null inside "values", which gives a row shown as
  // "none".
  EXPECT_TRUE(answer_view(R"({"outcome":"SOLVED","value":null})", f, nullptr, qz::json::Value::object(), 0).rows.empty());
}

TEST(AnswerView, ExplanationFromTheFirstTemplateThatFills) {
  CapabilityDocument doc;
  doc.caps["k"] = CapData{};
  // The first template asks for an input the request lacks, so it cannot be filled and the second
  // is used. There {out:y} takes 4 from the answer and {in:a} takes 2 from the request's typed
  // inputs.
  doc.explain["k"] = Explain{"uses {in:missing}", "y is {out:y} from {in:a}"};
  const auto f = form_of({row("a", "2")});
  auto req = solve_request(f);
  auto v = answer_view(R"({"outcome":"SOLVED","values":[["y",4,""]]})", f, &doc, req.explanation_inputs, 0);
  ASSERT_TRUE(v.explanation);
  EXPECT_EQ(*v.explanation, "y is 4 from 2");
}

TEST(AnswerJson, SolvesTheWorkedExampleOfEoq) {
  auto [view, request] = answer_json(BUILTIN_MODELS[0], *build_form("ie_eoq"));
  EXPECT_EQ(view.outcome, "SOLVED");
  EXPECT_TRUE(view.solved);
  ASSERT_FALSE(view.rows.empty());
  // The economic order quantity is sqrt(2 * 1200 * 100 / 6) = sqrt(40000) = 200.
  EXPECT_EQ(view.rows[0].shown, "200");
  EXPECT_FALSE(view.rows[0].label.empty());
  EXPECT_GE(view.elapsed_ms, 0.0);
  EXPECT_EQ(request, R"({"key":"ie_eoq","inputs":{"demand":"1200","order_cost":"100","holding_cost":"6"},"target":null})");
}

// The worked example's form with one row typed as `typed`, then as `meant`: the first is sent as
// typed, solves, and gives exactly the values of the second.
void expect_typed_as_meant(const char* key, const char* symbol, const char* typed, const char* meant) {
  // Names the key, symbol and typed text in each failure, since many calls share these checks.
  SCOPED_TRACE(std::string(key) + " " + symbol + "=" + typed);
  auto form = build_form(key);
  ASSERT_TRUE(form);
  auto row = std::find_if(form->rows.begin(), form->rows.end(), [&](const FormRow& r) { return r.symbol == symbol; });
  // A failed ASSERT leaves only this helper; the calling test goes on with its next case.
  ASSERT_NE(row, form->rows.end());
  row->value = typed;
  auto [as_typed, request] = answer_json(BUILTIN_MODELS[0], *form);
  EXPECT_EQ(as_typed.outcome, "SOLVED") << as_typed.message;
  // The quotes are part of the search, so a longer or altered value does not match. This holds
  // only for typed text without characters that JSON escapes.
  EXPECT_NE(request.find(std::string("\"") + typed + "\""), std::string::npos) << request;  // sent as typed
  row->value = meant;
  auto [as_meant, unused] = answer_json(BUILTIN_MODELS[0], *form);
  // Checked first because the loop below indexes both lists with one counter.
  ASSERT_EQ(as_typed.rows.size(), as_meant.rows.size());
  for (size_t k = 0; k < as_meant.rows.size(); ++k) EXPECT_EQ(as_typed.rows[k].exact, as_meant.rows[k].exact);
  // Two empty answers would agree in everything above; this rules them out.
  EXPECT_FALSE(as_meant.rows.empty());
}

// The refusals advise "write 95% or 0.95", and the form sends what is typed as text: a share
// typed as a percentage computes as the share.
TEST(AnswerJson, APercentTypedIntoANumberRowComputesAsItsShare) {
  expect_typed_as_meant("ie_safety_stock", "service_level", "95%", "0.95");
  // The space before the percent sign is part of the case.
  expect_typed_as_meant("ie_abc_classification", "a_share", "70 %", "0.7");
  expect_typed_as_meant("ie_mtbf_confidence", "confidence", "90%", "0.9");
  // A percentage above 100 is read by the same rule and gives 1.1; it is not cut to 1.
  expect_typed_as_meant("ie_standard_time", "rating", "110%", "1.1");
  expect_typed_as_meant("ie_kanban_count", "safety_factor", "10%", "0.1");
}

// A list typed with thousands separators computes as the values the user sees: the form sends
// the text as typed, and "1,200, 1,350, 1,500" is three values, never six pieces of them.
// Exponential smoothing with alpha 0.2, in exact fractions: 1200, 1200, 1230, 1284.
TEST(AnswerJson, AListTypedWithThousandsSeparatorsComputesAsItsValues) {
  // A comma between digits groups thousands here, and a comma followed by a space separates
  // values.
  expect_typed_as_meant("ie_exponential_smoothing", "data", "1,200, 1,350, 1,500", "1200, 1350, 1500");
  expect_typed_as_meant("ie_exponential_smoothing", "data", "[1,000, 2,000, 3,000]", "1000, 2000, 3000");
  // With no spaces at all, the groups of three digits decide: 1,000 then 2,000 then 3,000.
  expect_typed_as_meant("ie_exponential_smoothing", "data", "1,000,2,000,3,000", "1000, 2000, 3000");
  expect_typed_as_meant("ie_abc_classification", "annual_values", "90,000; 15,000; 4,000; 60,000; 2,500",
                        "90000, 15000, 4000, 60000, 2500");
  auto form = build_form("ie_exponential_smoothing");
  ASSERT_TRUE(form);
  for (FormRow& r : form->rows) {
    if (r.symbol == "data") r.value = "1,200, 1,350, 1,500";
    if (r.symbol == "alpha") r.value = "0.2";
    if (r.symbol == "initial_forecast") r.value = "";  // the first observation
  }
  auto [view, request] = answer_json(BUILTIN_MODELS[0], *form);
  ASSERT_FALSE(view.rows.empty());
  // From 1200: 0.2 * 1200 + 0.8 * 1200 = 1200, then 0.2 * 1350 + 0.8 * 1200 = 1230, then 0.2 *
  // 1500 + 0.8 * 1230 = 1284.
  EXPECT_EQ(view.rows[0].shown, "1284");
}

// The form's text of a reader's value as it was shown before numbers kept the question's spelling
// (1200.0 for "1200"): the reference the answers are compared with.
std::string reader_text(const qz::json::Value& v) {
  if (!v.is_array()) return v.is_string() ? v.text() : qz::json::write(v);
  std::string out;
  for (const qz::json::Value& e : v.items()) {
    // One nested list or object makes the whole value fall back to JSON text, since a flat list
    // could not show the nesting.
    if (e.is_array() || e.is_object()) return qz::json::write(v);
    if (!out.empty()) out += ", ";
    out += e.is_string() ? e.text() : qz::json::write(e);
  }
  return out;
}

// Every documented question of the model read into its capability's form: the form shows each
// number as the question spells it, and computes the answer the reader's own values compute.
TEST(AnswerJson, DocumentedQuestionsFillTheFormAsWrittenAndComputeTheSameAnswer) {
  size_t questions = 0, respelled = 0;
  for (const qz::ProcedureRecord& p : BUILTIN_MODELS[0].model().procedures) {
    std::vector<std::string> asked = p.questions;
    if (const CapData* data = find_capability(capability_document(0), p.key); data && !data->question.empty())
      asked.push_back(data->question);
    for (const std::string& q : asked) {
      SCOPED_TRACE(p.key + ": " + q);
      const qz::json::Value response = ie::ask(q);
      // Each step gives nullptr when the one before it found nothing, so a question without a
      // request is skipped below instead of failing.
      const qz::json::Value* request = response.is_object() ? response.find("request") : nullptr;
      const qz::json::Value* inputs = request && request->is_object() ? request->find("inputs") : nullptr;
      const Route route = route_question(q);
      // Leaves out questions that either path cannot read or that lead to another capability. The
      // count checked at the end keeps these skips from emptying the test.
      if (!inputs || !inputs->is_object() || !route.reading() || route.reading()->capability.key != p.key) continue;
      ++questions;
      // Both forms start from the same example, so a row the question does not mention holds the
      // same text in each and cannot cause a difference.
      CapabilityForm as_written = *build_form(p.key), as_read = as_written;
      // The loop pairs the two readings by index, so their lengths must agree first, and then the
      // symbols.
      ASSERT_EQ(route.reading()->inputs.size(), inputs->members().size());
      for (size_t i = 0; i < inputs->members().size(); ++i) {
        const RoutedInput& in = route.reading()->inputs[i];
        const qz::json::Member& m = inputs->members()[i];
        ASSERT_EQ(in.symbol, m.key);
        for (CapabilityForm* form : {&as_written, &as_read}) {
          for (FormRow& row : form->rows) {
            if (row.symbol != in.symbol) continue;
            // The reader's text of a value with a unit was already the question's own.
            row.value = form == &as_written ? in.value
                        : m.value.is_string() ? routed_input(m.key, m.value, "").value
                                              : reader_text(m.value);
            row.unit_text = in.unit;
          }
        }
        // A number shows ".0" only where the question writes it so.
        for (size_t start = 0; start <= in.value.size();) {
          const size_t end = std::min(in.value.find(", ", start), in.value.size());
          const std::string item = in.value.substr(start, end - start);
          if (item.ends_with(".0")) {
            EXPECT_NE(q.find(item), std::string::npos) << in.symbol << " = " << in.value;
          }
          start = end + 2;
        }
        respelled += in.value != reader_text(m.value);
      }
      auto [written, unused1] = answer_json(BUILTIN_MODELS[0], as_written);
      auto [read, unused2] = answer_json(BUILTIN_MODELS[0], as_read);
      // Refusals are compared as well: a question that does not solve must fail with the same
      // outcome and message in both spellings.
      EXPECT_EQ(written.outcome, read.outcome) << written.message;
      EXPECT_EQ(written.message, read.message);
      ASSERT_EQ(written.rows.size(), read.rows.size());
      for (size_t k = 0; k < read.rows.size(); ++k) {
        EXPECT_EQ(written.rows[k].symbol, read.rows[k].symbol);
        EXPECT_EQ(written.rows[k].exact, read.rows[k].exact) << read.rows[k].symbol;
      }
    }
  }
  EXPECT_GT(questions, 300u);  // 358 when written
  EXPECT_GT(respelled, 400u);  // 561 when written  // most documented values are whole numbers, read as floats
}

}  // namespace
}  // namespace vornik
