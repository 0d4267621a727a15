// The formula path of solve: given values read in their units and converted to SI, defaults filled
// in with their assumptions, the quantity to compute chosen, the equation solver run, and its
// value checked once more on the relation before it is answered.
#include "engine/solve_formula.h"

#include <cmath>

#include "engine/explain_failure.h"
#include "engine/finish.h"
#include "engine/read_input.h"
#include "engine/resolve_symbol.h"
#include "engine/solve_equation.h"
#include "lib/excerpt.h"
#include "lib/unicode.h"
#include "num/float_text.h"
#include "py/text.h"
#include "units/units.h"

namespace qz {

namespace {

std::string spaced(std::string text) {
  for (char& c : text)
    if (c == '_') c = ' ';
  return text;
}

std::string comma_joined(const std::vector<std::string>& texts, std::string_view sep = ", ") {
  std::string out;
  for (const std::string& t : texts) {
    if (!out.empty()) out += sep;
    out += t;
  }
  return out;
}

const RelationSymbol* find_symbol(const RelationRecord& relation, std::string_view name) {
  for (const RelationSymbol& s : relation.symbols)
    if (s.name == name) return &s;
  return nullptr;
}

const QuantityKind* find_kind(const ModelPack& pack, const std::string& kind) {
  auto it = pack.kinds.find(kind);
  return it == pack.kinds.end() ? nullptr : &it->second;
}

// A kind's unit text as the model gives it; empty when the kind is unknown.
std::string unit_of_kind(const ModelPack& pack, const std::string& kind) {
  const QuantityKind* k = find_kind(pack, kind);
  return k ? k->unit : std::string();
}

bool names_contain(const std::vector<std::string>& names, std::string_view name) {
  for (const std::string& n : names)
    if (n == name) return true;
  return false;
}

std::vector<std::string> names_except(const std::vector<std::string>& names,
                                      const std::optional<std::string>& left_out) {
  std::vector<std::string> out;
  for (const std::string& n : names)
    if (!left_out || n != *left_out) out.push_back(n);
  return out;
}

// "m (mass, kg), v (velocity/final, m/s)": what "It takes:" and "It has:" list.
std::string symbol_descriptions(const ModelPack& pack, const RelationRecord& relation) {
  std::vector<std::string> out;
  for (const RelationSymbol& s : relation.symbols) {
    std::string role = s.role == "plain" ? std::string() : "/" + s.role;
    out.push_back(s.name + " (" + spaced(s.kind) + role + ", " + unit_of_kind(pack, s.kind) + ")");
  }
  return comma_joined(out);
}

// Each name must be a symbol of the relation, since the lookup is dereferenced unchecked; the
// caller passes names taken from the relation's own symbols.
std::string needed_inputs(const ModelPack& pack, const RelationRecord& relation,
                          const std::vector<std::string>& names) {
  std::vector<std::string> out;
  for (const std::string& name : names) {
    const RelationSymbol& s = *find_symbol(relation, name);
    out.push_back(name + " (" + (s.desc.empty() ? s.kind : s.desc) + ", " +
                  unit_of_kind(pack, s.kind) + ")");
  }
  return comma_joined(out);
}

// Only the shown target is left out, so the example is a complete call that also repeats inputs
// the request already gave.
std::string example_assignments(const ModelPack& pack, const RelationRecord& relation,
                                std::string_view shown_target) {
  std::vector<std::string> out;
  for (const RelationSymbol& s : relation.symbols) {
    if (s.name == shown_target) continue;
    out.push_back(s.name + "='... " + unit_of_kind(pack, s.kind) + "'");
  }
  return comma_joined(out);
}

// The requests's working state: values in SI with the texts shown for them, in order of first
// mention.
struct Known {
  // The three members hold the same names; set() is the one place that adds to them, which is why
  // si() can use at() without a check.
  SymbolValues values;
  GivenTexts texts;
  std::vector<std::string> order;

  // Setting a name again replaces its value and text but keeps its first position, so when two
  // inputs resolve to one symbol, the later one counts.
  void set(const std::string& name, double si, std::string text) {
    if (!values.contains(name)) order.push_back(name);
    values[name] = si;
    texts[name] = std::move(text);
  }
  std::vector<SiEntry> si() const {
    std::vector<SiEntry> out;
    out.reserve(order.size());
    for (const std::string& n : order) out.push_back({n, values.at(n)});
    return out;
  }
};

}  // namespace

// Works in stages that depend on their order: inputs are read first, then the target is resolved,
// then defaults fill the gaps, and only what is still unknown decides whether the equation can be
// solved. Each stage that cannot go on returns its own Answer.
Answer solve_formula(const ModelPack& pack, const RelationRecord& relation, const InputList& inputs,
                     const std::optional<std::string>& target_given) {
  const std::string& key = relation.key;
  Known known;

  for (const auto& [given, value] : inputs) {
    std::optional<std::string> name = resolve_symbol_name(relation.symbols, pack, given);
    if (!name) {
      return answer_new(outcome::kInvalidInput, "'" + message_excerpt(given) + "' is not an input of " + key +
                                                    ". It takes: " +
                                                    symbol_descriptions(pack, relation) + ".");
    }
    // The resolver returns only names found in this same symbol list, so the lookup cannot be
    // null.
    const RelationSymbol& symbol = *find_symbol(relation, *name);
    // A symbol whose kind the model does not define is a defect of the model document.
    const QuantityKind* kind = find_kind(pack, symbol.kind);
    if (!kind) return answer_internal_error();
    Result<double, Answer> si = read_kind_value(given, value, *kind);
    if (si.is_err()) return std::move(si).error();
    // The reading succeeded, so the number and unit read again are the ones it used.
    std::pair<double, std::string> read = *read_value_with_unit(value, kind->unit);
    // Six significant digits are for display only; the calculation uses the unrounded SI value.
    // The trim below removes the space left behind when the unit text is empty.
    std::string shown = format_sig_digits(read.first, 6) + " " + read.second;
    known.set(*name, si.value(), std::string(trim_unicode_space(shown)));
  }

  std::optional<std::string> target;
  if (target_given) {
    // Resolved before the defaults are filled in, because the loop below must not give the target
    // its default value.
    target = resolve_symbol_name(relation.symbols, pack, *target_given);
    if (!target) {
      return answer_new(outcome::kInvalidInput, "target '" + *target_given +
                                                    "' is not a quantity of " + key +
                                                    ". It has: " +
                                                    symbol_descriptions(pack, relation) + ".");
    }
    if (known.values.contains(*target)) {
      return answer_new(outcome::kInvalidInput,
                        *target + " is given as an input and asked for as the target.");
    }
  }

  std::vector<std::string> assumptions = relation.assumptions;
  for (const RelationSymbol& s : relation.symbols) {
    // Without a named target, a symbol with a usable default is filled in here and so is not
    // chosen as the unknown; to compute such a symbol, the request has to name it.
    if (known.values.contains(s.name) || (target && *target == s.name) || !s.default_value) continue;
    const SymbolDefault& d = *s.default_value;
    Result<ParsedUnit, std::string> unit = parse_quantity(d.unit);
    // A default whose unit cannot be parsed is passed over, and its symbol stays among the
    // unknowns.
    if (unit.is_err()) continue;
    const QuantityKind* kind = find_kind(pack, s.kind);
    double si = d.value * unit.value().factor;
    // The offset belongs to absolute values only: with factor 1 and offset 273.15, a default of 20
    // becomes 293.15, but stays 20 for a kind that is a difference.
    if (!(kind && kind->difference)) si += unit.value().offset;
    known.set(s.name, si, "default: " + d.assumption.value_or(""));
    assumptions.push_back(d.assumption ? *d.assumption : "default " + s.name);
  }

  std::vector<std::string> unknowns;
  for (const RelationSymbol& s : relation.symbols)
    if (!known.values.contains(s.name)) unknowns.push_back(s.name);

  // A single unknown is the target. With several, the left-hand side may be picked, but others
  // then remain unknown, so this choice only shapes the request for more input: with E and v
  // unknown and E on the left, the message asks for v.
  if (!target) {
    if (unknowns.size() == 1) {
      target = unknowns.front();
    } else if (names_contain(unknowns, relation.lhs)) {
      target = relation.lhs;
    }
  }
  // Reached only when no target was named, since a named target is never among the known values.
  // It has to precede the next check, which would otherwise ask for an empty list of inputs.
  if (unknowns.empty()) {
    return answer_new(outcome::kInvalidInput,
                      "every quantity of " + key +
                          " is given; leave out the one to compute (or pass target=).");
  }
  // If no target could be chosen, nothing is left out here and every unknown is listed as needed.
  std::vector<std::string> others = names_except(unknowns, target);
  if (!target || !others.empty()) {
    const std::string& shown_target = target ? *target : relation.lhs;
    return answer_new(outcome::kNeedsInput,
                      key + " needs " + needed_inputs(pack, relation, others) +
                          ". Example: solve(" + py_quote_str(key) + ", " +
                          example_assignments(pack, relation, shown_target) + ").");
  }

  // Turns a solver failure into an Answer that still carries the target and the SI values used. It
  // dereferences the target, so it may be called only after the checks above have settled one.
  auto failed = [&](const SolveFailure& failure) {
    std::string_view code = failure.kind == SolveFailure::Kind::Ambiguous ? outcome::kAmbiguous
                            : failure.kind == SolveFailure::Kind::OutOfRange ||
                                      failure.kind == SolveFailure::Kind::Unreliable
                                ? outcome::kOutOfScope
                                : outcome::kInvalidInput;
    Answer a = answer_new(code, relation.name + ": " +
                                    explain_failure(relation.symbols, pack, failure, known.texts));
    a.solved_for = *target;
    a.si = known.si();
    return a;
  };

  // The solver needs every symbol but the target to have a value, which holds here because no
  // other unknowns remain.
  SolveResult solved = solve_equation(relation, *target, known.values);
  if (const SolveFailure* failure = std::get_if<SolveFailure>(&solved)) return failed(*failure);
  auto [v, e] = std::get<Solution>(solved);

  // The solver may return 0 in place of a candidate whose error is as large as its value, and that
  // zero has not itself been tested, so the returned value is put through the relation again. The
  // copy keeps the target out of the known values.
  SymbolValues at = known.values;
  at[*target] = v;
  std::optional<ResidualCheck> check = relation_residual(relation, at);
  if (!check) {
    SolveFailure none;
    none.kind = SolveFailure::Kind::NoRealValue;
    none.name = *target;
    return failed(none);
  }
  bool passed = residual_passes(*check);
  // A zero value has no relative error and counts as 0 here, which also avoids the division.
  double relative_error = v != 0 ? e / std::fabs(v) : 0.0;

  const RelationSymbol& symbol = *find_symbol(relation, *target);
  const std::string phrase = symbol_phrase(symbol);
  // A value that fails the residual check skips this branch and ends as an internal error below,
  // not as a loss of precision.
  if (passed && relation.dimensions_consistent && relative_error > 1e-5) {
    // A relative error of 3e-4 gives 3.52, so 3 digits are reported; 0.02 gives 1.69, so 1, which
    // is too few to show a value. An infinite error gives minus infinity, which the lower limit of
    // 0 catches before the conversion to int.
    double digits_real = std::max(std::floor(-std::log10(relative_error)), 0.0);
    int digits = static_cast<int>(digits_real);
    std::string unit = shown_unit(pack, symbol.kind);
    std::string message =
        digits >= 2
            ? relation.name + ": with these inputs only about " + std::to_string(digits) +
                  " significant digits of " + phrase + " (" + *target +
                  ") are certain (nearly equal quantities cancel in the formula): " + phrase +
                  " \u2248 " + format_sig_digits(v, digits) + (unit.empty() ? "" : " " + unit) +
                  ". Give the inputs with more significant digits, or check that they are not "
                  "almost equal by mistake."
            : relation.name + ": with these inputs " + phrase + " (" + *target +
                  ") cannot be computed reliably: nearly equal quantities cancel in the formula. "
                  "Give the inputs with more significant digits, or check that they are not "
                  "almost equal by mistake.";
    Answer a = answer_new(outcome::kOutOfScope, std::move(message));
    a.solved_for = *target;
    a.si = known.si();
    return a;
  }

  // The required situation is stated as an assumption, not tested against the inputs here.
  if (!relation.requires_.empty()) {
    std::vector<std::string> situation;
    for (const std::string& r : relation.requires_) situation.push_back(spaced(r));
    assumptions.push_back("the situation is: " + comma_joined(situation));
  }
  bool solved_ok = passed && relation.dimensions_consistent;
  // On an internal error the value stays unset, while the unit, target, equation and SI values are
  // still filled in.
  Answer a = answer_new(solved_ok ? outcome::kSolved : outcome::kInternalError, "");
  if (solved_ok) a.value = v;
  a.unit = unit_of_kind(pack, symbol.kind);
  a.solved_for = *target;
  a.target = *target;
  a.phrase = phrase;
  // The list is moved into the Answer as its own text because defaults may have extended it; the
  // name and equation below only point into the relation, which must therefore not be a temporary.
  a.assumptions = std::move(assumptions);
  a.name = RecordString::of_record(relation.name);
  a.equation = RecordString::of_record(relation.equation);
  a.si = known.si();
  return a;
}

}  // namespace qz
