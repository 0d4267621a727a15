#pragma once
// The loaded, read-only form of a model document: identity, capabilities as typed records,
// quantity kinds and reader phrases as maps, the reader's raw material as JSON, and the hook
// through which solve calls the model's native procedures.
#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "expr/expr_node.h"
#include "json/json.h"
#include "pack/native.h"
#include "units/dimension.h"

namespace qz {

struct QuantityKind {
  std::string name;  // equal to its map key
  std::string unit;  // the unit a bare number is taken in
  DimensionVector dim;
  bool difference = false;  // measures differences: unit offsets are not applied
};

// A bound of an input: its value and the text messages show for it.
struct InputBound {
  double value = 0.0;
  std::string text;
  bool operator==(const InputBound&) const = default;
};

struct ProcedureInput {
  std::string symbol;
  std::string kind;  // "number" for a plain number
  std::string meaning;
  bool required = true;
  std::string type;  // the declared input type that coercion applies
  std::vector<std::string> choices;
  // The symbols and abbreviations the field writes for the input ("D", "λ", "R-bar", "COGS").
  std::vector<std::string> notation;
  // The verbs that say what happens to its quantity ("sell", "go through"), in base form.
  std::vector<std::string> verbs;
  std::optional<InputBound> min;
  std::optional<InputBound> max;
  std::optional<uint64_t> min_length;
  std::optional<uint64_t> max_length;
};

struct ProcedureOutput {
  std::string symbol;
  std::string kind;
  std::string meaning;
  std::vector<std::string> called;  // the everyday names a question asks the output by
  std::optional<ExprNode> expr;  // gives the output when the procedure is not native
};

struct ProcedureCondition {
  std::string text;
  ExprNode diff;
  std::string op;
};

struct ProcedureEquation {
  ExprNode lhs;
  ExprNode rhs;
};

// The texts of a procedure that every Answer of it carries, escaped for JSON strings (the
// characters between the quotation marks). The loader makes them once, since a loaded record does
// not change; a record built by hand has none (made is false), and the Answer writer escapes its
// texts itself.
struct AnswerJsonTexts {
  bool made = false;
  std::string name;
  std::string method;
  std::string phrase;  // the first output's meaning
  std::vector<std::string> assumptions;
};

struct ProcedureRecord {
  std::string key;
  std::string name;
  std::string method;
  std::string primary;
  std::vector<ProcedureInput> inputs;
  std::vector<ProcedureOutput> outputs;
  std::vector<ProcedureCondition> conditions;
  std::vector<ProcedureEquation> equations;
  std::vector<std::string> assumptions;
  std::string structured_example;
  std::string topic;
  std::vector<std::string> keywords;
  std::vector<std::string> everyday_terms;  // the words of its field that users write for it (search only)
  std::vector<std::string> templates;
  std::vector<std::string> questions;
  bool native = false;
  AnswerJsonTexts answer_json;  // made from the fields above by make_answer_json_texts
};

struct SymbolDefault {
  double value = 0.0;
  std::string unit;
  std::optional<std::string> assumption;
  std::vector<std::string> unless;
};

struct RelationSymbol {
  std::string name;
  std::optional<SymbolDefault> default_value;  // the document's "default"
  std::string role;  // "plain" when the document gives none
  std::string sign;  // "any" when the document gives none
  std::string kind;
  std::string desc;
};

struct RelationForm {
  std::optional<ExprNode> alt;
  std::vector<ExprNode> variants;
  ExprNode form;
  std::vector<ExprNode> terms;
  std::vector<ExprNode> bounded_terms;
};

struct RelationRecord {
  std::string key;
  std::string name;
  std::string equation;
  std::string lhs;
  std::vector<RelationSymbol> symbols;  // in the order of the document's "order"
  std::unordered_map<std::string, std::vector<RelationForm>> forms;
  std::vector<std::string> assumptions;
  std::vector<std::string> requires_;  // the document's "requires"
  std::vector<std::string> excludes;
  bool dimensions_consistent = false;
  std::vector<ExprNode> residual_terms;
  std::vector<ExprNode> residual_bounded;
  std::string family;
  std::vector<std::string> examples;
};

// An identity that no other model record of the process has had or will have: every construction,
// copy and assignment draws a fresh serial. A cache keyed by it cannot mistake a model built at a
// freed model's address for the freed one.
class ModelIdentity {
 public:
  ModelIdentity() : serial_(next()) {}
  ModelIdentity(const ModelIdentity&) : serial_(next()) {}
  ModelIdentity& operator=(const ModelIdentity&) {
    serial_ = next();
    return *this;
  }
  uint64_t serial() const { return serial_; }

 private:
  static uint64_t next() {
    static std::atomic<uint64_t> counter{0};
    return counter.fetch_add(1, std::memory_order_relaxed) + 1;
  }
  uint64_t serial_;
};

struct ModelPack {
  std::string model;
  std::string distribution;
  std::string version;
  std::vector<RelationRecord> relations;
  std::vector<ProcedureRecord> procedures;
  std::vector<json::Value> forms;  // documented questions, unchanged
  json::Value terms;               // situation terms, unchanged; null when absent
  std::unordered_map<std::string, QuantityKind> kinds;
  std::unordered_map<std::string, std::pair<std::string, std::string>> labels;  // (kind, role)
  NativeFn native_hook = nullptr;  // set by the model package after loading
  // The most values (numbers, texts, booleans, nulls) a request to this model may hold, its
  // largest admitted request's; 0 for no bound. Set by the model package: the JSON entries refuse
  // a larger request from a count of its text, before reading it.
  size_t most_request_values = 0;
  ModelIdentity identity;
};

}  // namespace qz
