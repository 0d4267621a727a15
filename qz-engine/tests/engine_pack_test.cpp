// The model pack loader: defaults of a lenient reading, and its errors in the order met.
#include <gtest/gtest.h>

#include <string>

#include "engine/finish.h"
#include "engine_test_util.h"
#include "pack/load_model_pack.h"

using namespace qz;
using namespace qz::test;

namespace {

// Turns the outcome into one string, so a case can be compared with an exact message. A document
// that loads by mistake yields "<loaded>", which matches no expected error, and tests that leave
// the wording open compare against "<loaded>" instead.
std::string load_error(const std::string& doc) {
  Result<ModelPack, std::string> r = load_model_pack(doc);
  if (r.is_ok()) return "<loaded>";
  return r.error();
}

// Reports a failed load with ADD_FAILURE, which does not leave the test, because the fatal
// assertions cannot be used in a function that returns a value. The caller then goes on with an
// empty pack, so tests check sizes with ASSERT_EQ before they index.
ModelPack load(const std::string& doc) {
  Result<ModelPack, std::string> r = load_model_pack(doc);
  if (r.is_err()) {
    ADD_FAILURE() << r.error();
    return ModelPack();
  }
  return std::move(r).value();
}

// A relation object whose members can be overridden one at a time.
std::string relation(std::string symbols = R"({"x": {"kind": "length"}})",
                     std::string forms = R"({"x": [{"form": {"s": "x"}, "terms": [], "bounded_terms": []}]})",
                     std::string rest = R"("residual_terms": [], "residual_bounded": [])") {
  // The arguments are pasted in as raw JSON, so each must be valid JSON text, and rest must hold
  // at least one member because a comma precedes it. The order stays ["x"], which is why passing
  // symbols without x is enough to provoke "no symbol x".
  return R"({"key": "rel", "order": ["x"], "symbols": )" + symbols + R"(, "forms": )" + forms +
         ", " + rest + "}";
}

std::string doc_with_relation(const std::string& rel) {
  return R"({"kinds": {}, "relations": [)" + rel + "]}";
}

// The text lands inside the array brackets, so a caller may pass several items separated by
// commas, as ProcedureRecords does with a record, a number and a second record.
std::string doc_with_procedure(const std::string& proc) {
  return R"({"kinds": {}, "relations": [], "procedures": [)" + proc + "]}";
}

// Expected fractions are written in lowest terms with the sign on the numerator, so "2/-4" is
// matched by R(-1, 2).
Rational64 R(int64_t n, int64_t d = 1) { return Rational64{n, d}; }

}  // namespace

TEST(EnginePack, MinimalDocumentLoadsWithDefaults) {
  // An empty kinds object and an empty relations list are enough to load; leaving out either one
  // is an error in the next test.
  ModelPack p = load(R"({"kinds": {}, "relations": []})");
  EXPECT_TRUE(p.procedures.empty());
  EXPECT_TRUE(p.relations.empty());
  EXPECT_TRUE(p.labels.empty());
  EXPECT_TRUE(p.kinds.empty());
  EXPECT_EQ(p.model, "");
  EXPECT_EQ(p.distribution, "");
  EXPECT_EQ(p.version, "");
  // An absent "terms" stays a JSON null rather than becoming an empty object, so a reader of the
  // pack can tell the two apart.
  EXPECT_TRUE(p.terms.is_null());
  EXPECT_TRUE(p.forms.empty());
  EXPECT_EQ(p.native_hook, nullptr);
  EXPECT_EQ(find_procedure(p.procedures, "ie_eoq"), nullptr);
}

// The order is pinned by documents with two faults, where the expected message names the one met
// first. For example, a default without a value together with forms "[]" gives "rel: bad default",
// while the same forms after a good symbol give "no forms". Likewise a bad "alt" is reported
// although "terms" is missing too. Reordering the loader's steps changes these messages even if it
// still rejects every document.
TEST(EnginePack, ErrorsComeInTheLoadersOrder) {
  // Required members, each reported only once everything read before it is well formed.
  const std::pair<std::string, std::string> cases[] = {
      {R"({"kinds": [], "relations": []})", "no kinds"},
      {R"({"relations": []})", "no kinds"},
      {R"({"kinds": {"a": {"dim": ["x"]}}})", "bad dimension of a"},
      {R"({"kinds": {"a": {"dim": ["1"]}}})", "no relations"},
      {R"({"kinds": {}, "relations": {}})", "no relations"},
      {R"({"kinds": {}, "relations": [{}]})", "no symbols"},
      {R"({"kinds": {}, "relations": [5]})", "no symbols"},
      {doc_with_relation(relation(R"({"x": {"default": {"value": " "}}})")),
       "cannot parse float from empty string"},
      {doc_with_relation(relation(R"({"x": {"default": {"value": "abc"}}})")), "invalid float literal"},
      {doc_with_relation(relation(R"({"x": {"default": {"value": true}}})")), "rel: bad default"},
      {doc_with_relation(relation(R"({"x": {"default": {"value": null}}})")), "rel: bad default"},
      {doc_with_relation(relation(R"({"x": {"default": {}}})", "[]")), "rel: bad default"},
      {doc_with_relation(relation(R"({"x": {}})", "[]")), "no forms"},
      {doc_with_relation(relation(R"({"x": {}})", R"({"x": {}})")), "bad forms"},
      {doc_with_relation(relation(R"({"x": {}})", R"({"x": [{}]})")), "an expression node must be an object"},
      {doc_with_relation(relation(R"({"x": {}})", R"({"x": [{"form": {"n": "2"}}]})")), "bad number"},
      {doc_with_relation(relation(R"({"x": {}})", R"({"x": [{"form": {"n": 2}}]})")), "expected a list"},
      {doc_with_relation(relation(R"({"x": {}})", R"({"x": [{"form": {"n": 2}, "terms": [], "bounded_terms": 3}]})")),
       "expected a list"},
      {doc_with_relation(relation(R"({"x": {}})", R"({"x": [{"alt": {"k": "tau"}, "form": {"n": 2}}]})")),
       "unknown constant tau"},
      {doc_with_relation(relation(R"({"x": {}})", R"({"x": [{"variants": [{"c": 5}], "form": {"n": 2}}]})")),
       "bad complex"},
      {doc_with_relation(relation(R"({"x": {}})", R"({})", R"("residual_bounded": [])")), "expected a list"},
      {doc_with_relation(relation(R"({"x": {}})", R"({})", R"("residual_terms": [{"s": 1}], "residual_bounded": 1)")),
       "bad symbol"},
      {doc_with_relation(relation(R"({"x": {}})", R"({})", R"("residual_terms": [])")), "expected a list"},
      {doc_with_relation(relation(R"({"y": {}})", R"({})")), "no symbol x"},
      // Procedures: inputs, outputs, conditions and equations before the other members.
      {doc_with_procedure(R"({"outputs": [{"expr": "x"}]})"), "an expression node must be an object"},
      {doc_with_procedure(R"({"conditions": [{"op": ">"}]})"), "an expression node must be an object"},
      {doc_with_procedure(R"({"equations": [{"rhs": {"n": 1}}]})"), "an expression node must be an object"},
      {doc_with_procedure(R"({"equations": [{"lhs": {"n": 1}, "rhs": {"^": [{"n": 1}]}}]})"), "bad power"},
      {doc_with_procedure(R"({"outputs": [{"expr": {"f": "sqrt", "a": []}}], "conditions": [{}]})"),
       "unsupported function sqrt"},
  };
  for (const auto& [doc, error] : cases) EXPECT_EQ(load_error(doc), error) << doc;
  // A bad kind is reported before the missing relations, and "no kinds" before anything else.
  EXPECT_EQ(load_error(R"({"kinds": {"k": {"dim": ["1e3"]}}, "procedures": [{"outputs": [{"expr": 1}]}]})"),
            "bad dimension of k");
  EXPECT_EQ(load_error(R"({"kinds": 1, "relations": 2})"), "no kinds");
}

TEST(EnginePack, NotJsonGivesTheReadersMessage) {
  std::string e = load_error("{\"kinds\": {},\n  \"relations\": [}");
  EXPECT_NE(e.find("line 2"), std::string::npos) << e;
  // Empty text and text left over after a complete value must both fail; the message itself is not
  // pinned.
  EXPECT_NE(load_error(""), "<loaded>");
  EXPECT_NE(load_error("{} x"), "<loaded>");
}

TEST(EnginePack, KindDimensions) {
  ModelPack p = load(R"({"kinds": {
      "half": {"dim": ["1/2"], "unit": "kg^0.5"},
      "half_dec": {"dim": ["0.50"]},
      "half_frac": {"dim": ["2/4"]},
      "mixed": {"dim": ["1", 2, "-1"]},
      "ten": {"dim": ["1","2","3","4","5","6","7","8","9","10"]},
      "forms": {"dim": [" 3 / 4 ", "2/-4", "0.25", "-0.5", "5.", "+2"]},
      "diff": {"dim": ["0","0","0","0","1"], "unit": "K", "difference": true},
      "odd": 5,
      "flag": {"difference": "yes", "unit": 3}
    }, "relations": []})");
  // The count includes "odd", whose value is the number 5: a kind that is not an object still gets
  // an entry. It is asserted first because at() throws on a missing key.
  ASSERT_EQ(p.kinds.size(), 9u);
  EXPECT_EQ(p.kinds.at("half").dim.c[kDimMass], R(1, 2));
  EXPECT_EQ(p.kinds.at("half").unit, "kg^0.5");
  EXPECT_EQ(p.kinds.at("half").name, "half");
  // A list shorter than the vector leaves the remaining exponents at zero.
  for (int i = 1; i < kDimensionCount; ++i) EXPECT_EQ(p.kinds.at("half").dim.c[i], R(0));
  EXPECT_EQ(p.kinds.at("half_dec").dim, p.kinds.at("half").dim);
  EXPECT_EQ(p.kinds.at("half_frac").dim, p.kinds.at("half").dim);
  // The number 2 is not a string, so it is passed over without using up a position: "-1" moves up
  // into the length slot and time keeps its zero.
  const DimensionVector& mixed = p.kinds.at("mixed").dim;
  EXPECT_EQ(mixed.c[kDimMass], R(1));
  EXPECT_EQ(mixed.c[kDimLength], R(-1));
  EXPECT_EQ(mixed.c[kDimTime], R(0));
  // Entries fill the slots in order, so the eighth one, "8", lands on the angle; a list of ten
  // entries still loads.
  EXPECT_EQ(p.kinds.at("ten").dim.c[kDimAngle], R(8));
  // Spaces around the slash, a negative denominator, a bare trailing point and a plus sign are all
  // accepted. Decimals become exact fractions, so "0.25" is 1/4 and "-0.5" is -1/2.
  const DimensionVector& f = p.kinds.at("forms").dim;
  EXPECT_EQ(f.c[0], R(3, 4));
  EXPECT_EQ(f.c[1], R(-1, 2));
  EXPECT_EQ(f.c[2], R(1, 4));
  EXPECT_EQ(f.c[3], R(-1, 2));
  EXPECT_EQ(f.c[4], R(5));
  EXPECT_EQ(f.c[5], R(2));
  EXPECT_TRUE(p.kinds.at("diff").difference);
  EXPECT_EQ(p.kinds.at("odd").dim, DimensionVector{});
  EXPECT_EQ(p.kinds.at("odd").unit, "");
  // Members of the wrong type fall back to their defaults without an error: the string "yes" does
  // not count as true, and the number 3 does not become a unit.
  EXPECT_FALSE(p.kinds.at("flag").difference);
  EXPECT_EQ(p.kinds.at("flag").unit, "");
  // Exponent notation, a zero denominator, empty text, a lone point and letters are refused. The
  // bad entry follows a good "0", so this also shows that entries after the first are checked, and
  // that the message names the kind and not the position.
  for (const char* bad : {"1e3", "1/0", "", ".", "x"}) {
    EXPECT_EQ(load_error(std::string(R"({"kinds": {"k_1": {"dim": ["0", ")") + bad + R"("]}}, "relations": []})"),
              "bad dimension of k_1")
        << bad;
  }
}

TEST(EnginePack, ProcedureRecords) {
  // The raw string needs its own delimiter P because the example text ends in a parenthesis
  // followed by a quote, which would close a plain raw string early.
  ModelPack p = load(doc_with_procedure(R"P({
      "key": "ie_x", "name": "X", "method": "m", "primary": "q",
      "inputs": [
        {"symbol": "a", "kind": "number", "meaning": "A", "type": "number"},
        {"symbol": "b", "required": false, "type": "integer", "min": 0, "max": 2.50,
         "min_length": 3, "max_length": 18446744073709551615},
        {"symbol": "c", "required": "no", "min": 0.0, "max": "5", "min_length": 3.0, "max_length": -1},
        {"symbol": "d", "min": 1e400, "max": 1e3, "min_length": 18446744073709551616, "choices": ["x", 1, "y"]},
        {"symbol": "e", "min": -0, "max": -7}
      ],
      "outputs": [{"symbol": "q", "kind": "number", "meaning": "Q", "expr": null},
                  {"symbol": "r", "expr": {"+": [{"s": "a"}, {"n": 1}]}}],
      "conditions": [{"text": "a > 0", "diff": {"s": "a"}, "op": ">"}],
      "equations": [{"lhs": {"s": "q"}, "rhs": {"s": "a"}}],
      "assumptions": ["one", 2, "two"], "structured_example": "solve('ie_x', a=1)",
      "native": true, "topic": "t / s", "keywords": ["k"], "templates": ["tq"], "questions": ["q1", "q2"]
    }, 7, {"key": "ie_x", "name": "second"})P"));
  ASSERT_EQ(p.procedures.size(), 3u);
  const ProcedureRecord& r = p.procedures[0];
  EXPECT_EQ(r.key, "ie_x");
  EXPECT_EQ(r.name, "X");
  EXPECT_EQ(r.method, "m");
  EXPECT_EQ(r.primary, "q");
  // Items that are not strings are dropped from a list of texts, not converted; the 2 between
  // "one" and "two" leaves no gap.
  EXPECT_EQ(r.assumptions, (std::vector<std::string>{"one", "two"}));
  EXPECT_EQ(r.structured_example, "solve('ie_x', a=1)");
  EXPECT_TRUE(r.native);
  EXPECT_EQ(r.topic, "t / s");
  EXPECT_EQ(r.questions.size(), 2u);
  ASSERT_EQ(r.inputs.size(), 5u);
  const ProcedureInput& a = r.inputs[0];
  EXPECT_TRUE(a.required);
  EXPECT_EQ(a.meaning, "A");
  // These test whether the optionals are set, not their values, so a bound of 0 would fail here
  // too.
  EXPECT_FALSE(a.min || a.max || a.min_length || a.max_length);
  const ProcedureInput& b = r.inputs[1];
  EXPECT_FALSE(b.required);
  // A bound keeps its value and a text made anew from the number, in which integers and decimals
  // stay distinct: 0 gives "0", 0.0 gives "0.0", 2.50 gives "2.5" and 1e3 gives "1000.0".
  EXPECT_EQ(b.min, (InputBound{0.0, "0"}));
  EXPECT_EQ(b.max, (InputBound{2.5, "2.5"}));
  EXPECT_EQ(b.min_length, 3u);
  // This is the largest unsigned 64-bit value; input d asks for one more and ends up with no
  // length bound at all instead of a clamped or wrapped one.
  EXPECT_EQ(b.max_length, UINT64_MAX);
  const ProcedureInput& c = r.inputs[2];
  // Only a real boolean changes the flag, so the string "no" leaves the input required, as does
  // leaving the member out.
  EXPECT_TRUE(c.required);
  EXPECT_EQ(c.min, (InputBound{0.0, "0.0"}));
  // A bound must be a JSON number, so "5" in quotes is ignored. Lengths are stricter still: they
  // must be written as non-negative integers, which rules out both 3.0 and -1.
  EXPECT_FALSE(c.max.has_value());
  EXPECT_FALSE(c.min_length.has_value());
  EXPECT_FALSE(c.max_length.has_value());
  EXPECT_EQ(c.type, "");
  const ProcedureInput& d = r.inputs[3];
  // 1e400 is beyond the range of a double, and the bound is left out rather than stored as
  // infinity.
  EXPECT_FALSE(d.min.has_value());
  EXPECT_EQ(d.max, (InputBound{1000.0, "1000.0"}));
  EXPECT_FALSE(d.min_length.has_value());
  EXPECT_EQ(d.choices, (std::vector<std::string>{"x", "y"}));
  // Zero and minus zero compare equal as doubles, so it is the text "0" that shows the sign of the
  // integer -0 is gone.
  EXPECT_EQ(r.inputs[4].min, (InputBound{0.0, "0"}));
  EXPECT_EQ(r.inputs[4].max, (InputBound{-7.0, "-7"}));
  ASSERT_EQ(r.outputs.size(), 2u);
  // An explicit null counts as no expression, whereas another value that is not an object, such as
  // the string "x" in the error cases, stops the load.
  EXPECT_FALSE(r.outputs[0].expr.has_value());
  ASSERT_TRUE(r.outputs[1].expr.has_value());
  EXPECT_EQ(r.outputs[1].expr->kind, ExprNode::Kind::Sum);
  EXPECT_EQ(r.conditions.size(), 1u);
  EXPECT_EQ(r.conditions[0].op, ">");
  EXPECT_EQ(r.equations.size(), 1u);
  // A non-object item gives a record of defaults.
  EXPECT_EQ(p.procedures[1].key, "");
  EXPECT_FALSE(p.procedures[1].native);
  // Lookup: exact bytes, first of equal keys.
  EXPECT_EQ(find_procedure(p.procedures, "ie_x"), &p.procedures[0]);
  EXPECT_EQ(find_procedure(p.procedures, "IE_X"), nullptr);
  EXPECT_EQ(find_procedure(p.procedures, "ie_x "), nullptr);
  // The empty key finds the record made from the bare 7, since its key defaulted to "".
  EXPECT_EQ(find_procedure(p.procedures, ""), &p.procedures[1]);
}

// The texts every Answer of a procedure carries are escaped once, on loading, exactly as the
// Answer writer would escape them; the Answer of a loaded record and of the same record built by
// hand (nothing escaped ahead) are the same text.
TEST(EnginePack, AnswerTextsAreEscapedOnLoading) {
  ModelPack p = load(doc_with_procedure(R"P({
      "key": "ie_x", "name": "Say \"hi\"", "method": "a\\b\tc", "primary": "q",
      "outputs": [{"symbol": "q", "kind": "number", "meaning": "line\nbreak \u0001"}],
      "assumptions": ["plain", "quote \" here", ""]
    }, {"key": "ie_y"})P"));
  ASSERT_EQ(p.procedures.size(), 2u);
  const AnswerJsonTexts& j = p.procedures[0].answer_json;
  EXPECT_TRUE(j.made);
  // The stored texts are escaped but carry no surrounding quotes; the backslashes in these raw
  // strings are literal characters.
  EXPECT_EQ(j.name, R"(Say \"hi\")");
  EXPECT_EQ(j.method, R"(a\\b\tc)");
  // The phrase comes from the meaning of the output whose symbol is the primary, here q.
  EXPECT_EQ(j.phrase, R"(line\nbreak \u0001)");
  EXPECT_EQ(j.assumptions, (std::vector<std::string>{"plain", R"(quote \" here)", ""}));
  // With no outputs the phrase is empty, yet the flag is set, so empty text from a finished escape
  // differs from texts never prepared.
  EXPECT_TRUE(p.procedures[1].answer_json.made);
  EXPECT_EQ(p.procedures[1].answer_json.phrase, "");

  ProcedureRecord by_hand = p.procedures[0];
  by_hand.answer_json = AnswerJsonTexts();
  // Both records go through with the same pack and the same empty arguments, so a difference in
  // the output can come only from the prepared texts.
  auto answer_text = [&](const ProcedureRecord& rec) {
    return answer_to_json(finish_answer(p, rec, {}, 0.0, {}));
  };
  const std::string loaded = answer_text(p.procedures[0]);
  EXPECT_EQ(loaded, answer_text(by_hand));
  // Equality alone would miss a mistake shared by both routes, so the literal text is pinned as
  // well, including the member order and the method appearing under "equation".
  EXPECT_NE(loaded.find(R"("phrase":"line\nbreak \u0001","assumptions":["plain","quote \" here",""],)"
                        R"("name":"Say \"hi\"","equation":"a\\b\tc"})"),
            std::string::npos)
      << loaded;
}

TEST(EnginePack, RelationsLabelsTermsAndForms) {
  ModelPack p = load(R"({"kinds": {}, "model": "m", "distribution": "d", "version": "1.0.0",
    "relations": [{"key": "rel", "name": "N", "order": ["v", "t"],
      "symbols": {"t": {"role": "", "kind": "time", "desc": "the time",
                        "default": {"value": "2.5", "unit": "s", "assumption": "a", "unless": ["u", 1]}},
                  "v": {"sign": "positive", "default": {"value": 1e400}},
                  "skipped": {}},
      "forms": {"v": [{"form": {"s": "t"}, "alt": 3, "variants": [{"n": 1}], "terms": [], "bounded_terms": []}]},
      "residual_terms": [{"s": "v"}], "residual_bounded": [], "requires": ["r"], "dimensions_consistent": true}],
    "labels": {"speed of it": ["speed", "plain"], "one": ["length"], "num": ["length", 3], "obj": {}},
    "terms": {"context": []}, "forms": [{"q": "?"}, 3], "skipped": [1]})");
  EXPECT_EQ(p.model, "m");
  EXPECT_EQ(p.distribution, "d");
  EXPECT_EQ(p.version, "1.0.0");
  ASSERT_EQ(p.relations.size(), 1u);
  const RelationRecord& r = p.relations[0];
  // Symbols follow "order", not the object: v comes first although t is written first, and
  // "skipped", which the order does not list, is left out.
  ASSERT_EQ(r.symbols.size(), 2u);
  EXPECT_EQ(r.symbols[0].name, "v");
  EXPECT_EQ(r.symbols[0].role, "plain");
  EXPECT_EQ(r.symbols[0].sign, "positive");
  ASSERT_TRUE(r.symbols[0].default_value.has_value());
  // The out-of-range 1e400 still gives a default, with the value 0.0, unlike an input bound, which
  // is dropped.
  EXPECT_EQ(r.symbols[0].default_value->value, 0.0);
  EXPECT_EQ(r.symbols[1].name, "t");
  EXPECT_EQ(r.symbols[1].sign, "any");
  // An empty role is treated like a missing one and becomes "plain"; a missing sign becomes "any".
  EXPECT_EQ(r.symbols[1].role, "plain");
  // A default may be given as numeric text, so the string "2.5" is parsed to 2.5.
  EXPECT_EQ(r.symbols[1].default_value->value, 2.5);
  EXPECT_EQ(r.symbols[1].default_value->assumption, "a");
  EXPECT_EQ(r.symbols[1].default_value->unless, (std::vector<std::string>{"u"}));
  EXPECT_EQ(r.symbols[1].desc, "the time");
  ASSERT_EQ(r.forms.count("v"), 1u);
  // An "alt" that is not an object is ignored, while an object that is no valid expression is an
  // error, as the unknown constant above shows.
  EXPECT_FALSE(r.forms.at("v")[0].alt.has_value());
  EXPECT_EQ(r.forms.at("v")[0].variants.size(), 1u);
  EXPECT_EQ(r.residual_terms.size(), 1u);
  // The trailing underscore is needed because requires is a keyword from C++20 on.
  EXPECT_EQ(r.requires_, (std::vector<std::string>{"r"}));
  EXPECT_TRUE(r.dimensions_consistent);
  // A label needs a list of two items, so "one" and "obj" are dropped without an error. "num"
  // stays, with an empty string in place of its 3.
  ASSERT_EQ(p.labels.size(), 2u);
  EXPECT_EQ(p.labels.at("speed of it"), (std::pair<std::string, std::string>{"speed", "plain"}));
  EXPECT_EQ(p.labels.at("num"), (std::pair<std::string, std::string>{"length", ""}));
  EXPECT_TRUE(p.terms.is_object());
  ASSERT_EQ(p.forms.size(), 2u);
  // Entries of "forms" are kept as raw JSON, so even the bare 3 survives loading.
  EXPECT_EQ(p.forms[1], J("3"));
  // forms given as an object: no documented questions and no error.
  EXPECT_TRUE(load(R"({"kinds": {}, "relations": [], "forms": {"a": 1}})").forms.empty());
}
