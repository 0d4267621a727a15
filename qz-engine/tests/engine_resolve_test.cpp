// Which symbol of a relation a given name means.
#include <gtest/gtest.h>

#include "engine/resolve_symbol.h"

using namespace qz;

namespace {

RelationSymbol sym(std::string name, std::string kind, std::string role, std::string desc = "") {
  RelationSymbol s;
  s.name = std::move(name);
  s.kind = std::move(kind);
  s.role = std::move(role);
  s.desc = std::move(desc);
  return s;
}

TEST(ResolveSymbolName, Rules) {
  ModelPack pack;
  pack.labels["launch speed"] = {"speed", "initial"};
  pack.labels["cruise speed"] = {"speed", "cruise"};
  pack.labels["heat"] = {"energy", "stored"};
  const std::vector<RelationSymbol> symbols = {
      sym("v0", "speed", "initial", "speed at the start"),
      sym("v1", "speed", "final"),
      sym("E", "energy", "plain", "Energy Stored"),
      sym("speed", "length", "plain"),  // a symbol named like another's kind
      sym("a", "mass", "plain", "part mass"),
      sym("b", "mass", "plain", "part mass"),
      sym("w", "work_done", "plain", "x/y"),
  };
  struct Case {
    const char* given;
    const char* expected;  // "" for nothing
  } cases[] = {
      {"speed", "speed"},  // the exact name wins over the kind of v0 and v1
      {"E", "E"},
      {"speed/initial", "v0"},
      {"speed/", ""},
      {"speed/plain", ""},
      {"energy/", "E"},
      {"Energy/", ""},  // kind and role are not normalised
      {"x/y", ""},      // a name with "/" that fits no kind and role is not read as a description
      {"Work_Done", "w"},
      {"  work done ", "w"},
      {"energy", "E"},
      {"Launch Speed", "v0"},
      {"launch_speed", "v0"},
      {"cruise speed", ""},  // the label's role fits none, and its kind fits two
      {"heat", "E"},         // the label's role fits none, and its kind fits one
      {"energy stored", "E"},
      {"SPEED AT THE START", "v0"},
      {"part mass", ""},  // the description of two symbols
      {"mass", ""},
      {"", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(resolve_symbol_name(symbols, pack, c.given).value_or(""), c.expected) << c.given;
  }
}

TEST(ResolveSymbolName, LabelsDecideOnceTheyKnowThePhrase) {
  ModelPack pack;
  pack.labels["distance"] = {"length", "plain"};
  // The phrase is a label: the description rule is not tried even though it would fit.
  EXPECT_EQ(resolve_symbol_name({sym("t", "time", "plain", "distance")}, pack, "distance"), std::nullopt);
  EXPECT_EQ(resolve_symbol_name({}, pack, "distance"), std::nullopt);
  // Without labels the description decides.
  EXPECT_EQ(resolve_symbol_name({sym("t", "time", "plain", "distance")}, ModelPack{}, "Distance"), "t");
}

}  // namespace
