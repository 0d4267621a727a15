/*
 * Builds in memory a fixed ModelPack that tests read questions against, so they need no pack on
 * disk. The two helpers each turn a few strings into one input or output record with its kind set
 * to "number"; small_model() assembles those into procedure records and returns the pack by value,
 * so each caller owns its own copy.
 */
#pragma once
// A small model of procedures for the reader's tests.
#include <string>
#include <vector>

#include "pack/model_pack.h"

namespace qz::ask::test {

// The flag for an optional input comes last, so a caller that clears it must also spell out the
// type, as service_level does below.
inline ProcedureInput input(std::string symbol, std::string meaning, std::string type = "number", bool required = true) {
  ProcedureInput in;
  in.symbol = std::move(symbol);
  in.kind = "number";
  in.meaning = std::move(meaning);
  in.type = std::move(type);
  in.required = required;
  return in;
}

inline ProcedureOutput output(std::string symbol, std::string meaning) {
  ProcedureOutput o;
  o.symbol = std::move(symbol);
  o.kind = "number";
  o.meaning = std::move(meaning);
  return o;
}

// Three procedures: an order quantity, a safety stock and one named by stop words only.
inline ModelPack small_model() {
  ModelPack m;
  m.model = "test_model";
  m.version = "1.0.0";
  ProcedureRecord eoq;
  eoq.key = "t_eoq";
  eoq.name = "Economic order quantity";
  eoq.method = "Q = sqrt(2 D S / H)";
  eoq.primary = "Q";
  eoq.topic = "inventory / lot_sizing";
  eoq.keywords = {"eoq", "lot size"};
  eoq.templates = {"EOQ with annual demand = 1200, ordering cost = 100, holding cost = 6."};
  // A copy of the templates, so this must follow their assignment; placed before it, questions
  // would stay empty.
  eoq.questions = eoq.templates;
  eoq.inputs = {input("demand", "demand per year (units)"), input("order_cost", "fixed cost per order"),
                input("holding_cost", "holding cost per unit per year")};
  eoq.outputs = {output("Q", "economic order quantity Q*"), output("cycle_time", "time between orders Q*/D (years)")};
  ProcedureRecord stock;
  stock.key = "t_safety_stock";
  stock.name = "Safety stock";
  stock.method = "z sigma sqrt(L)";
  stock.primary = "safety_stock";
  stock.topic = "inventory / safety stock";
  stock.keywords = {"buffer stock"};
  stock.inputs = {input("sigma", "standard deviation of daily demand"), input("lead_time", "lead time in days"),
                  input("service_level", "cycle service level", "number", false)};
  stock.outputs = {output("safety_stock", "safety stock (units)"), output("reorder_point", "reorder point (units)")};
  ProcedureRecord other;
  other.key = "t_zz";
  other.name = "The of";
  other.method = "nothing";
  other.primary = "x";
  other.inputs = {input("x", "a value", "")};
  other.outputs = {output("x", "the value")};
  // The order is relied on: the Placing fixture takes procedures[0] as the order quantity.
  m.procedures = {eoq, stock, other};
  return m;
}

}  // namespace qz::ask::test
