// The model pack loader: one pass over the document, in a fixed order of members, so that the
// first error met is always the same one. Only kinds and relations are required; every other
// member takes its default when absent or of another type.
#include "pack/load_model_pack.h"

#include <cmath>
#include <limits>

#include "expr/read_expr.h"
#include "lib/decimal.h"
#include "lib/unicode.h"
#include "num/float_text.h"
#include "pack/member_readers.h"
#include "units/rational.h"

namespace qz {

using namespace pack_detail;

namespace {

using Error = std::string;

// Entries go straight into the caller's pack, so a bad dimension leaves the earlier kinds stored;
// load_model_pack then returns the error and its local pack is dropped.
Status<Error> read_kinds(const json::Value& root, ModelPack& pack) {
  const json::Value* kinds = member(root, "kinds");
  if (!kinds || !kinds->is_object()) return Error("no kinds");
  for (const json::Member& m : kinds->members()) {
    QuantityKind k;
    k.name = m.key;
    std::vector<std::string> dim = json_text_list(m.value, "dim");
    // Texts past kDimensionCount are ignored, and a shorter list leaves the remaining components
    // as the new QuantityKind had them. Neither case is an error; only a text that does not parse
    // is.
    for (size_t i = 0; i < kDimensionCount && i < dim.size(); ++i) {
      std::optional<Rational64> r = parse_rational_text(dim[i]);
      if (!r) return "bad dimension of " + m.key;
      k.dim.c[i] = *r;
    }
    k.unit = json_text(m.value, "unit");
    k.difference = json_flag(m.value, "difference", false);
    pack.kinds[m.key] = std::move(k);
  }
  return {};
}

// Has three outcomes: an empty optional when the symbol has no default object, which is a success;
// a filled one; or an error that stops the load. The relation is passed only to name it in the
// error text.
Result<std::optional<SymbolDefault>, Error> read_default(const json::Value& sym,
                                                         const json::Value& relation) {
  const json::Value* d = member(sym, "default");
  if (!d || !d->is_object()) return std::optional<SymbolDefault>();
  SymbolDefault out;
  const json::Value* value = d->find("value");
  if (value && value->is_number()) {
    std::optional<double> x = decimal_to_double(value->text());
    // A JSON number that does not convert, or converts to an infinity, becomes 0.0 and the load
    // goes on, whereas a text that cannot be read is an error below.
    out.value = x && std::isfinite(*x) ? *x : 0.0;
  } else if (value && value->is_string()) {
    std::string_view t = trim_unicode_space(value->text());
    if (t.empty()) return Error("cannot parse float from empty string");
    std::optional<double> x = read_decimal(t);
    if (!x) return Error("invalid float literal");
    out.value = *x;
  } else {
    // The key is taken from the JSON because read_relation fills r.key only after its symbols are
    // read. This branch also covers a default object with no value at all.
    return json_text(relation, "key") + ": bad default";
  }
  out.unit = json_text(*d, "unit");
  // Assigned only when a text is present, so an absent assumption stays distinct from an empty
  // one.
  if (const json::Value* a = d->find("assumption"); a && a->is_string()) out.assumption = a->text();
  out.unless = json_text_list(*d, "unless");
  return std::optional<SymbolDefault>(std::move(out));
}

// The order of reading decides which error is reported when several members are bad. An alt or
// variants of the wrong type is skipped, but once the type fits, a bad expression inside it fails
// the form.
Result<RelationForm, Error> read_form(const json::Value& item) {
  RelationForm f;
  if (const json::Value* alt = member(item, "alt"); alt && alt->is_object()) {
    f.alt = TRY(read_expr_node(*alt));
  }
  if (const json::Value* vs = member(item, "variants"); vs && vs->is_array()) {
    f.variants = TRY(read_expr_nodes(vs->items()));
  }
  // An absent form is handed on as JSON null, so the expression reader decides the outcome. The
  // two lists after it must be arrays, if only empty ones, or the load stops with "expected a
  // list".
  f.form = TRY(read_expr_node(member_or_null(item, "form")));
  f.terms = TRY(json_expr_list(item, "terms"));
  f.bounded_terms = TRY(json_expr_list(item, "bounded_terms"));
  return f;
}

Result<RelationRecord, Error> read_relation(const json::Value& item) {
  RelationRecord r;
  const json::Value* symbols = member(item, "symbols");
  if (!symbols || !symbols->is_object()) return Error("no symbols");
  // The order list drives the loop, not the symbols object. With order ["b", "a"] and symbols a, b
  // and c, the record gets b then a, and c is never read. An absent order gives a relation without
  // symbols, not an error.
  for (const std::string& name : json_text_list(item, "order")) {
    const json::Value* sym = symbols->find(name);
    // A name that the symbols lack is a defect of the document; the load stops on it.
    if (!sym) return "no symbol " + name;
    RelationSymbol s;
    s.name = name;
    s.default_value = TRY(read_default(*sym, item));
    s.role = json_text(*sym, "role");
    // Testing the text rather than the member's presence gives an absent role, one of another type
    // and an explicit "" the same fallback; sign works likewise.
    if (s.role.empty()) s.role = "plain";
    s.sign = json_text(*sym, "sign");
    if (s.sign.empty()) s.sign = "any";
    s.kind = json_text(*sym, "kind");
    s.desc = json_text(*sym, "desc");
    r.symbols.push_back(std::move(s));
  }
  const json::Value* forms = member(item, "forms");
  if (!forms || !forms->is_object()) return Error("no forms");
  for (const json::Member& m : forms->members()) {
    // Stricter than the lenient readers: one value that is not an array fails the load, while an
    // empty array is stored as an empty list under its key.
    if (!m.value.is_array()) return Error("bad forms");
    std::vector<RelationForm> list;
    for (const json::Value& f : m.value.items()) list.push_back(TRY(read_form(f)));
    r.forms[m.key] = std::move(list);
  }
  r.key = json_text(item, "key");
  r.name = json_text(item, "name");
  r.equation = json_text(item, "equation");
  r.lhs = json_text(item, "lhs");
  r.assumptions = json_text_list(item, "assumptions");
  r.requires_ = json_text_list(item, "requires");
  r.excludes = json_text_list(item, "excludes");
  r.dimensions_consistent = json_flag(item, "dimensions_consistent", false);
  // Unlike the text members around them, both residual lists must be present as arrays; leaving
  // one out fails the whole document.
  r.residual_terms = TRY(json_expr_list(item, "residual_terms"));
  r.residual_bounded = TRY(json_expr_list(item, "residual_bounded"));
  r.family = json_text(item, "family");
  r.examples = json_text_list(item, "examples");
  return r;
}

// A bound's value and the text that messages show: an integer as its decimal digits, any other
// finite number as its float repr.
std::optional<InputBound> read_bound(const json::Value& input, std::string_view name) {
  const json::Value* m = member(input, name);
  if (!m || !m->is_number()) return std::nullopt;
  // The integer reading comes first so that the message text keeps each digit even where the
  // double cannot. For 9007199254740993 the value rounds to 9007199254740992, but the text still
  // ends in 3.
  if (std::optional<int64_t> i = decimal_to_i64(m->text())) {
    return InputBound{static_cast<double>(*i), std::to_string(*i)};
  }
  std::optional<double> d = decimal_to_double(m->text());
  // A number outside the finite doubles counts as no bound, so the input is left unlimited on that
  // side.
  if (!d || !std::isfinite(*d)) return std::nullopt;
  return InputBound{*d, float_repr(*d)};
}

// An unsigned count written with digits only, after at most one "+".
std::optional<uint64_t> read_count(const json::Value& input, std::string_view name) {
  const json::Value* m = member(input, name);
  if (!m || !m->is_number()) return std::nullopt;
  std::string_view t = m->text();
  if (!t.empty() && t.front() == '+') t.remove_prefix(1);
  if (t.empty()) return std::nullopt;
  uint64_t v = 0;
  // Works on the number's source text, so "-1", "1.0" and "1e3" give no count although they are
  // valid JSON numbers.
  for (char c : t) {
    if (c < '0' || c > '9') return std::nullopt;
    // Overflow gives no count instead of a wrapped one. For 18446744073709551616, the step to
    // 18446744073709551610 still fits in 64 bits, and adding the last 6 does not.
    if (__builtin_mul_overflow(v, uint64_t{10}, &v) || __builtin_add_overflow(v, uint64_t(c - '0'), &v)) {
      return std::nullopt;
    }
  }
  return v;
}

// Cannot fail, hence the plain return type: a member that is absent or malformed costs only its
// own value. An input is required unless the document says false.
ProcedureInput read_input(const json::Value& item) {
  ProcedureInput in;
  in.symbol = json_text(item, "symbol");
  in.kind = json_text(item, "kind");
  in.meaning = json_text(item, "meaning");
  in.required = json_flag(item, "required", true);
  in.type = json_text(item, "type");
  in.choices = json_text_list(item, "choices");
  in.notation = json_text_list(item, "notation");
  in.verbs = json_text_list(item, "verbs");
  in.min = read_bound(item, "min");
  in.max = read_bound(item, "max");
  in.min_length = read_count(item, "min_length");
  in.max_length = read_count(item, "max_length");
  return in;
}

Result<ProcedureRecord, Error> read_procedure(const json::Value& item) {
  ProcedureRecord p;
  if (const json::Value* inputs = member(item, "inputs"); inputs && inputs->is_array()) {
    for (const json::Value& in : inputs->items()) p.inputs.push_back(read_input(in));
  }
  if (const json::Value* outputs = member(item, "outputs"); outputs && outputs->is_array()) {
    for (const json::Value& o : outputs->items()) {
      ProcedureOutput out;
      // An absent expr and an explicit null both leave the optional empty; any other value has to
      // read as an expression, or the procedure fails.
      if (const json::Value* e = member(o, "expr"); e && !e->is_null()) out.expr = TRY(read_expr_node(*e));
      out.symbol = json_text(o, "symbol");
      out.kind = json_text(o, "kind");
      out.meaning = json_text(o, "meaning");
      out.called = json_text_list(o, "called");
      p.outputs.push_back(std::move(out));
    }
  }
  if (const json::Value* conds = member(item, "conditions"); conds && conds->is_array()) {
    for (const json::Value& c : conds->items()) {
      ProcedureCondition cond;
      cond.text = json_text(c, "text");
      cond.diff = TRY(read_expr_node(member_or_null(c, "diff")));
      cond.op = json_text(c, "op");
      p.conditions.push_back(std::move(cond));
    }
  }
  if (const json::Value* eqs = member(item, "equations"); eqs && eqs->is_array()) {
    for (const json::Value& e : eqs->items()) {
      ProcedureEquation eq;
      eq.lhs = TRY(read_expr_node(member_or_null(e, "lhs")));
      eq.rhs = TRY(read_expr_node(member_or_null(e, "rhs")));
      p.equations.push_back(std::move(eq));
    }
  }
  p.key = json_text(item, "key");
  p.name = json_text(item, "name");
  p.method = json_text(item, "method");
  p.primary = json_text(item, "primary");
  p.assumptions = json_text_list(item, "assumptions");
  p.structured_example = json_text(item, "structured_example");
  p.native = json_flag(item, "native", false);
  p.topic = json_text(item, "topic");
  p.keywords = json_text_list(item, "keywords");
  p.everyday_terms = json_text_list(item, "everyday_terms");
  p.templates = json_text_list(item, "templates");
  p.questions = json_text_list(item, "questions");
  // Must stay after the name, method, outputs and assumptions are filled, since it copies their
  // escaped texts; run earlier, it would store empty ones and still mark them as made.
  make_answer_json_texts(p);
  return p;
}

}  // namespace

Result<ModelPack, std::string> load_model_pack(std::string_view document) {
  Result<json::Value, json::ParseError> parsed = json::parse(document);
  if (parsed.is_err()) return parsed.error().to_string();
  // The reference points into parsed, which therefore has to live until the last member has been
  // read or moved out.
  const json::Value& root = parsed.value();
  ModelPack pack;
  TRY(read_kinds(root, pack));
  const json::Value* relations = member(root, "relations");
  if (!relations || !relations->is_array()) return Error("no relations");
  for (const json::Value& item : relations->items()) pack.relations.push_back(TRY(read_relation(item)));
  if (const json::Value* procs = member(root, "procedures"); procs && procs->is_array()) {
    for (const json::Value& item : procs->items()) pack.procedures.push_back(TRY(read_procedure(item)));
  }
  if (const json::Value* labels = member(root, "labels"); labels && labels->is_object()) {
    for (const json::Member& m : labels->members()) {
      // An entry that is not an array of exactly two items is skipped without an error. In a pair,
      // an item that is not a text becomes "", so ["length", 3] is stored as ("length", "").
      if (!m.value.is_array() || m.value.items().size() != 2) continue;
      const json::Value& k = m.value.items()[0];
      const json::Value& r = m.value.items()[1];
      pack.labels[m.key] = {k.is_string() ? k.text() : std::string(),
                            r.is_string() ? r.text() : std::string()};
    }
  }
  pack.model = json_text(root, "model");
  pack.distribution = json_text(root, "distribution");
  pack.version = json_text(root, "version");
  // The parsed document is this function's own: its terms and forms are moved out, not copied.
  json::Value& document_root = parsed.value();
  if (json::Value* terms = document_root.is_object() ? document_root.find("terms") : nullptr) {
    pack.terms = std::move(*terms);
  }
  if (json::Value* forms = document_root.is_object() ? document_root.find("forms") : nullptr; forms && forms->is_array()) {
    pack.forms = std::move(forms->items());
  }
  pack.native_hook = nullptr;
  // Building the result from the local pack draws a new identity serial, so a serial read from
  // pack inside this function would not match the one the caller gets.
  return pack;
}

// The texts are a snapshot: after a change to one of the source fields, call this again. Repeated
// calls are fine, because each text is overwritten and the assumptions are cleared before being
// refilled.
void make_answer_json_texts(ProcedureRecord& rec) {
  auto escaped = [](const std::string& text) {
    std::string out;
    json::write_string_chars(out, text);
    return out;
  };
  AnswerJsonTexts& j = rec.answer_json;
  j.name = escaped(rec.name);
  j.method = escaped(rec.method);
  j.phrase = rec.outputs.empty() ? std::string() : escaped(rec.outputs.front().meaning);
  j.assumptions.clear();
  for (const std::string& a : rec.assumptions) j.assumptions.push_back(escaped(a));
  j.made = true;
}

// Scans linearly, so with duplicate keys the earliest record wins. The pointer refers into the
// caller's vector and is valid only while that vector keeps its elements in place; the same holds
// for find_relation.
const ProcedureRecord* find_procedure(const std::vector<ProcedureRecord>& procedures,
                                      std::string_view key) {
  for (const ProcedureRecord& p : procedures) {
    if (p.key.size() == key.size() && p.key == key) return &p;
  }
  return nullptr;
}

const RelationRecord* find_relation(const std::vector<RelationRecord>& relations, std::string_view key) {
  for (const RelationRecord& r : relations)
    if (r.key == key) return &r;
  return nullptr;
}

}  // namespace qz
