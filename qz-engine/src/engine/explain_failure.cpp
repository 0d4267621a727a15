/*
 * Turns a solver's failure into one message for the person who gave the inputs. explain_failure
 * finds the failed symbol by name, words its phrase, unit and required sign once through the small
 * helpers, then picks the sentence by the kind of failure. Values a double can hold are shown with
 * their unit, and magnitudes known only by their decade as a power of ten. Nothing is kept between
 * calls, and an empty result means there is no sentence to show.
 */
#include "engine/explain_failure.h"

#include <cmath>

#include "num/float_text.h"

namespace qz {

namespace {

// Shared ending of the three cases where the inputs contradict each other: an inadmissible value,
// no real value and an impossible magnitude.
constexpr std::string_view kCannotAllHold =
    "These inputs cannot all hold at once: check each value and its unit.";

// The words complete "must be ...", so a sign other than these two still has to give a word that
// fits there.
std::string sign_word(std::string_view sign) {
  if (sign == "nonnegative") return "zero or more";
  if (sign == "positive") return "greater than zero";
  return "valid";
}

// The space belongs to the suffix, so a value without a unit ends with no trailing blank.
std::string unit_suffix(std::string_view unit) {
  return unit.empty() ? std::string() : " " + std::string(unit);
}

// The exponent after "1e": floor of the decade with no digits after the point.
// Adding zero turns a floor of -0 into 0.
std::string decade_text(double decade) { return format_sig_digits(std::floor(decade) + 0.0, 400); }

}  // namespace

std::string value_with_unit(double v, std::string_view unit) {
  return format_sig_digits(v, 4) + unit_suffix(unit);
}

std::string symbol_phrase(const RelationSymbol& symbol) {
  if (!symbol.desc.empty()) return symbol.desc;
  std::string out = symbol.kind;
  for (char& c : out)
    if (c == '_') c = ' ';
  return out;
}

// The unit "1" marks a plain ratio; printed, it would turn 0.5 into "0.5 1".
std::string shown_unit(const ModelPack& pack, std::string_view kind) {
  auto it = pack.kinds.find(std::string(kind));
  if (it == pack.kinds.end() || it->second.unit == "1") return "";
  return it->second.unit;
}

std::string explain_failure(const std::vector<RelationSymbol>& symbols, const ModelPack& pack,
                            const SolveFailure& failure, const GivenTexts& given_texts) {
  const RelationSymbol* symbol = nullptr;
  for (const RelationSymbol& s : symbols) {
    if (s.name == failure.name) {
      symbol = &s;
      break;
    }
  }
  if (!symbol) return "";
  const std::string phrase = symbol_phrase(*symbol);
  const std::string& name = symbol->name;
  const std::string quantity = phrase + " (" + name + ")";
  const std::string unit = shown_unit(pack, symbol->kind);
  const std::string must_be = sign_word(symbol->sign);

  using Kind = SolveFailure::Kind;
  switch (failure.kind) {
    case Kind::SignViolated: {
      auto given = given_texts.find(name);
      // Quotes the input's own text rather than a converted number, so the reader recognises what
      // was entered.
      std::string shown = given == given_texts.end() ? std::string() : given->second;
      return quantity + " must be " + must_be + ", but it was given as " + shown +
             ". Check this input.";
    }
    case Kind::Inadmissible:
      // front() on an empty vector is undefined, so this check must come first.
      if (failure.values.empty()) return "";
      return "with these inputs, " + quantity + " would come out as " +
             value_with_unit(failure.values.front(), unit) + ", which is impossible: it must be " +
             must_be + ". " + std::string(kCannotAllHold);
    case Kind::NoRealValue:
      return "with these inputs, no real value of " + quantity +
             " satisfies the formula (it would need, for example, the square root or logarithm of "
             "a negative number, or a division by zero). " +
             std::string(kCannotAllHold);
    case Kind::Ambiguous: {
      if (failure.values.empty()) return "";
      std::string listed;
      for (double v : failure.values) {
        if (!listed.empty()) listed += ", ";
        listed += value_with_unit(v, unit);
      }
      return "these inputs allow " + std::to_string(failure.values.size()) + " values of " +
             quantity + ": " + listed +
             ". The formula alone cannot choose between them; use a capability or a condition "
             "that tells them apart.";
    }
    case Kind::OutOfRange:
      // The decade is a base-ten exponent, whose sign tells too small from too large. A decade of
      // -310.4 is floored to -311 and shown as 1e-311.
      if (failure.decade < 0) {
        return "with these inputs, " + quantity + " comes out at about 1e" +
               decade_text(failure.decade) + unit_suffix(unit) +
               ", smaller than the smallest number this program can represent (about 1e-308): it "
               "is effectively zero.";
      }
      return "with these inputs, " + quantity + " comes out at about 1e" +
             decade_text(failure.decade) + unit_suffix(unit) +
             ", larger than the largest number this program can represent (about 1e308).";
    case Kind::Unreliable:
      return "with these inputs " + quantity +
             " cannot be computed reliably: nearly equal quantities cancel in the formula and no "
             "digit of the result survives in double precision. Check each value and its unit.";
    // A decade cannot carry the value's sign, so that comes separately: sign -1 with decade 400.7
    // reads "-1e400".
    case Kind::ImpossibleMagnitude:
      return "with these inputs, " + quantity + " would come out at about " +
             (failure.sign < 0 ? "-" : "") + "1e" + decade_text(failure.decade) +
             unit_suffix(unit) + ", which is impossible: it must be " + must_be + ". " +
             std::string(kCannotAllHold);
  }
  // Every case above returns, so only a kind without a case gets here.
  return "";
}

}  // namespace qz
