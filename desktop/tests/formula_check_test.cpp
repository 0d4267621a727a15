/*
 * Runs formula trees written as JSON text through check_formula_node and compares the outcome as a
 * string. Both tests go through one helper that parses the text and folds success and failure into
 * a single value, so a table row needs only a tree and its expected text. The first test covers
 * shapes that must pass, the second the exact message for each rejected one. No fonts or layout
 * are involved.
 */
#include <gtest/gtest.h>

#include "fake_measurer.h"
#include "math/formula_node.h"

namespace formula_check_test {

using namespace vornik;
using vornik::testing::J;

namespace {

// Success becomes "ok" and a failure its message, so an expected error can never be written as
// "ok".
std::string check(std::string_view tree) {
  auto r = check_formula_node(J(tree));
  return r.is_ok() ? "ok" : r.error();
}

}  // namespace

// Surplus arguments are tolerated in places: the 7 after "x" and the "extra" after the root's
// degree are not nodes, yet both trees pass.
TEST(FormulaCheck, AcceptsWellFormedTrees) {
  for (const char* tree : {
           R"J(["g", []])J", R"J(["i", "x", 7])J", R"J(["f", ["n", "1"], ["n", "2"], 0])J",
           R"J(["f", ["n", "1"], ["n", "2"], 2])J", R"J(["L", "∑", null, null])J", R"J(["s", 1.0])J",
           R"J(["m", [[["n", "1"]]], "(", ")"])J", R"J(["q", ["i", "x"], ["n", "3"], "extra"])J",
           R"J(["^_", ["i", "a"], ["n", "1"], ["n", "2"]])J", R"J(["d", "(", ")", ["g", []]])J",
           R"J(["a", "bar", ["i", "x"]])J", R"J(["m", [[], [["n","1"], ["n","2"]]], "", "", "rl"])J",
       })
    EXPECT_EQ(check(tree), "ok") << tree;
}

// The count in an unknown-node message leaves out the tag, so ["f", ["n", "1"]] reports 1. Where a
// tree has several faults, the row pins which is reported: in the last one the inner ["g", 1] wins
// over the later ["x"].
TEST(FormulaCheck, MessagesAreExact) {
  struct Row { const char* tree; const char* message; };
  const Row rows[] = {
      {R"J(["g"])J", "g: row"},
      {R"J(["g", "x"])J", "g: row"},
      {R"J(["i"])J", "i: text"},
      {R"J(["i", 5])J", "i: text"},
      {R"J(["t", null])J", "t: text"},
      {R"J(["x"])J", "unknown node x with 0 arguments"},
      {R"J(["f", ["n", "1"]])J", "unknown node f with 1 arguments"},
      {R"J(["^_", ["i", "a"], ["n", "1"]])J", "unknown node ^_ with 2 arguments"},
      {R"J(["ab", 1])J", "unknown node ab with 1 arguments"},
      {R"J([""])J", "unknown node  with 0 arguments"},
      {R"J(["q"])J", "unknown node q with 0 arguments"},
      {R"J(["^", ["i", "x"]])J", "unknown node ^ with 1 arguments"},
      {R"J(["L", "∑", null])J", "unknown node L with 2 arguments"},
      {R"J(["L", 5, null, null])J", "L: text"},
      {R"J(["L", "∑", 5, null])J", "not a node: 5"},
      {R"J(["d", "(", 1, ["i", "x"]])J", "d: text"},
      {R"J(["d", "(", ")"])J", "unknown node d with 2 arguments"},
      {R"J(["a", 1, ["i", "x"]])J", "a: text"},
      {R"J(["s", "1"])J", "s: em"},
      {R"J(["s", 1e999])J", "s: em"},
      {R"J(["s"])J", "s: em"},
      {R"J(["m", 5, "(", ")"])J", "m: rows"},
      {R"J(["m", [5], "(", ")"])J", "m: row"},
      {R"J(["m", [], 1, ")"])J", "m: text"},
      {R"J(["m", [[5]], 1, ")"])J", "not a node: 5"},  // cells before the fences
      {R"J(["m", [], "("])J", "unknown node m with 2 arguments"},
      {R"J(["g", [["i", "x"], 5]])J", "not a node: 5"},
      {R"J("x")J", "not a node: \"x\""},
      {R"J([1, 2])J", "not a node: [1,2]"},
      {R"J([])J", "not a node: []"},
      {R"J(5)J", "not a node: 5"},
      {R"J(["g", [{"a": 1.50}]])J", "not a node: {\"a\":1.50}"},  // numbers as written
      {R"J(["g", [["f", ["i"], ["i", 5]]]])J", "i: text"},  // the first fault, depth first
      {R"J(["f", ["g", [["g", 1]]], ["x"]])J", "g: row"},
  };
  // check returns a std::string, so this compares characters and not pointers.
  for (const Row& r : rows) EXPECT_EQ(check(r.tree), r.message) << r.tree;
}

}  // namespace formula_check_test
