// Reading the JSON form of expression trees. The first key present among n, k, q, c, s, +, *, ^,
// f decides a node's kind; other keys are ignored.
#include "expr/read_expr.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

#include "json/json.h"
#include "lib/finite_number.h"

namespace qz {

namespace {

using ReadResult = Result<ExprNode, std::string>;

// A JSON number whose text reads as a finite double.

// Entry i of an array as a finite number, else the default.
double entry_or(const json::Value& arr, size_t i, double dflt) {
  // A missing entry and one that is not a finite number both take the default, so neither is
  // reported as an error.
  if (i >= arr.items().size()) return dflt;
  return finite_number(arr.items()[i]).value_or(dflt);
}

ExprNode leaf_node(ExprNode::Kind k, double a, double b = 0.0) {
  ExprNode n;
  n.kind = k;
  n.a = a;
  n.b = b;
  return n;
}

// Takes the list by value and moves it in, so callers that hand over a temporary or a moved list
// do not copy whole subtrees.
ExprNode with_args(ExprNode::Kind k, std::vector<ExprNode> args) {
  ExprNode n;
  n.kind = k;
  n.args = std::move(args);
  return n;
}

// The match is case-sensitive ("Abs", not "abs"). LambertW is absent because read_function has to
// choose between two kinds by its branch.
std::optional<ExprFn> function_by_name(std::string_view name) {
  static constexpr std::pair<std::string_view, ExprFn> kNames[] = {
      {"sin", ExprFn::Sin},     {"cos", ExprFn::Cos},     {"tan", ExprFn::Tan},
      {"asin", ExprFn::Asin},   {"acos", ExprFn::Acos},   {"atan", ExprFn::Atan},
      {"exp", ExprFn::Exp},     {"expm1", ExprFn::Expm1}, {"log", ExprFn::Log},
      {"log1p", ExprFn::Log1p}, {"Abs", ExprFn::Abs},     {"sinh", ExprFn::Sinh},
      {"cosh", ExprFn::Cosh},   {"tanh", ExprFn::Tanh},
  };
  for (const auto& [n, fn] : kNames)
    if (n == name) return fn;
  return std::nullopt;
}

// Positional shortest round-trip digits, a whole number without a fraction part ("1", "0.5").
std::string plain_decimal(double x) {
  // The longest fixed forms, those of the smallest doubles, need fewer than 330 characters, so the
  // buffer cannot run out and r.ec is not checked.
  char buf[400];
  auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed);
  return std::string(buf, r.ptr);
}

ReadResult read_function(const json::Value& f, const json::Value& a) {
  // A name that is not a string becomes empty, matches no table entry and ends as an unsupported
  // function.
  std::string name = f.is_string() ? f.text() : std::string();
  ExprFn fn;
  if (name == "LambertW") {
    if (!a.is_array() || a.items().empty() || a.items().size() > 2) {
      return std::string("bad LambertW arguments");
    }
    fn = ExprFn::LambertW;
    if (a.items().size() == 2) {
      // The branch must be a literal {"n": ...} node, since it picks the function kind while
      // reading; a symbol or a sum there is refused even if it would evaluate to 0 or -1.
      const json::Value* b = a.items()[1].is_object() ? a.items()[1].find("n") : nullptr;
      std::optional<double> branch = b ? b->as_double() : std::nullopt;
      if (!b || !b->is_number() || !branch) return std::string("bad LambertW branch");
      if (*branch == 0.0) {
        fn = ExprFn::LambertW;
      } else if (*branch == -1.0) {
        fn = ExprFn::LambertWLower;
      } else {
        return "unsupported LambertW branch " + plain_decimal(*branch);
      }
    }
  } else {
    std::optional<ExprFn> known = function_by_name(name);
    if (!known) return "unsupported function " + name;
    fn = *known;
  }
  // The list is read whole, so a LambertW branch stays in the node as args[1] although fn already
  // carries it. Branch errors are reported before errors inside the arguments.
  std::vector<ExprNode> args = TRY(read_expr_list(a));
  // The evaluators read the first argument: a function of nothing is refused here, once.
  if (args.empty()) return std::string("bad function arguments");
  ExprNode n = with_args(ExprNode::Kind::Function, std::move(args));
  n.fn = fn;
  return n;
}

}  // namespace

ReadResult read_expr_node(const json::Value& v) {
  if (!v.is_object()) return std::string("an expression node must be an object");
  // The order of these lookups decides between keys. A bad "n", "c", "s" or "+" ends in an error,
  // but a "k" that is not a string or a "q" that is not an array falls through to the later keys:
  // {"k": 5, "s": "x"} reads as the symbol x.
  if (const json::Value* n = v.find("n")) {
    std::optional<double> d = finite_number(*n);
    if (!d) return std::string("bad number");
    return leaf_node(ExprNode::Kind::Number, *d);
  }
  if (const json::Value* k = v.find("k"); k && k->is_string()) {
    // Constants become plain numbers here, so the evaluators need no case for them and a tree
    // compares equal to one with the same digits written out.
    if (k->text() == "e") return leaf_node(ExprNode::Kind::Number, 2.718281828459045);
    if (k->text() == "pi") return leaf_node(ExprNode::Kind::Number, 3.141592653589793);
    return "unknown constant " + k->text();
  }
  if (const json::Value* q = v.find("q"); q && q->is_array()) {
    // The denominator defaults to 1: {"q": [3]} reads as 3 / 1 and {"q": []} as 0 / 1.
    return leaf_node(ExprNode::Kind::Rational, entry_or(*q, 0, 0.0), entry_or(*q, 1, 1.0));
  }
  if (const json::Value* c = v.find("c")) {
    if (!c->is_array()) return std::string("bad complex");
    return leaf_node(ExprNode::Kind::Complex, entry_or(*c, 0, 0.0), entry_or(*c, 1, 0.0));
  }
  if (const json::Value* s = v.find("s")) {
    if (!s->is_string()) return std::string("bad symbol");
    ExprNode n;
    n.kind = ExprNode::Kind::Symbol;
    n.name = s->text();
    return n;
  }
  if (const json::Value* sum = v.find("+")) {
    if (!sum->is_array()) return std::string("bad list");
    // An empty list is accepted and gives a Sum without terms; the same goes for products, unlike
    // functions.
    return with_args(ExprNode::Kind::Sum, TRY(read_expr_nodes(sum->items())));
  }
  if (const json::Value* prod = v.find("*")) {
    return with_args(ExprNode::Kind::Product, TRY(read_expr_list(*prod)));
  }
  if (const json::Value* pw = v.find("^")) {
    std::vector<ExprNode> parts = TRY(read_expr_list(*pw));
    if (parts.size() < 2) return std::string("bad power");
    std::vector<ExprNode> two;
    // A Pow node holds exactly two arguments, which node_sign and node_decade_known index without
    // checking. Of a longer list the last two count: entries a, b, c give b^c, though an error in
    // a still fails the read.
    two.push_back(std::move(parts[parts.size() - 2]));
    two.push_back(std::move(parts[parts.size() - 1]));
    return with_args(ExprNode::Kind::Pow, std::move(two));
  }
  const json::Value* f = v.find("f");
  const json::Value* a = v.find("a");
  if (!f || !a) return std::string("unknown expression node");
  return read_function(*f, *a);
}

Result<std::vector<ExprNode>, std::string> read_expr_list(const json::Value& v) {
  if (!v.is_array()) return std::string("bad list");
  return read_expr_nodes(v.items());
}

Result<std::vector<ExprNode>, std::string> read_expr_nodes(std::span<const json::Value> items) {
  std::vector<ExprNode> out;
  out.reserve(items.size());
  // Calls back into read_expr_node, which comes here again for nested lists, so the recursion ends
  // at leaves and empty lists. On an error the nodes read so far are dropped with `out`.
  for (const json::Value& item : items) out.push_back(TRY(read_expr_node(item)));
  return out;
}

}  // namespace qz
