// Each stored form of the target gives at most one candidate: its most accurate finite expression,
// polished by a few Newton steps on the relation's residual. Forms that give nothing leave a flag
// saying why, and the flags decide the failure when no candidate survives.
#include "engine/solve_equation.h"

#include <cmath>
#include <limits>

#include "expr/predicates.h"
#include "lib/finite_complex.h"

namespace qz {

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kSmallestNormal = 0x1p-1022;

double modulus(Complex z) { return std::hypot(z.re, z.im); }

const ExprNode* first_variant(const RelationForm& f, auto fits) {
  for (const ExprNode& v : f.variants)
    if (fits(v)) return &v;
  return nullptr;
}

// What the forms that gave no accepted value left behind.
struct Flags {
  std::vector<double> inadmissible;
  std::optional<double> out_of_range;                       // last decade
  std::optional<std::pair<double, double>> impossible;      // last (sign, decade)
  bool unreliable = false;
};

class FormSolver {
 public:
  FormSolver(const RelationRecord& relation, const std::string& target, const SymbolValues& values,
             std::string_view sign)
      : relation_(relation), target_(target), values_(values),
        nonnegative_(sign == "nonnegative"), positive_(sign == "positive") {}

  void solve(const RelationForm& f);

  SolveResult decision() const;

 private:
  bool breaks_sign(double v) const { return (nonnegative_ && v < 0) || (positive_ && v <= 0); }
  bool decade_known(const ExprNode& n) const { return node_decade_known(n, values_); }
  const ExprNode* decade_node(const RelationForm& f) const {
    if (decade_known(f.form)) return &f.form;
    return first_variant(f, [&](const ExprNode& v) { return decade_known(v); });
  }
  std::optional<Complex> finite_value(const ExprNode& n) const {
    Result<Complex, std::string> r = eval_complex(n, values_);
    if (r.is_err() || !finite(r.value())) return std::nullopt;
    return r.value();
  }
  void magnitude_only(const RelationForm& f);
  std::pair<double, double> polish(double x) const;
  std::optional<std::pair<double, double>> residual_at(double t) const {
    return eval_terms_at(relation_.residual_terms, values_, target_, t);
  }
  bool passes_residual(double t) const {
    SymbolValues at = values_;
    at[target_] = t;
    std::optional<ResidualCheck> check = relation_residual(relation_, at);
    return check && residual_passes(*check);
  }

  const RelationRecord& relation_;
  const std::string& target_;
  const SymbolValues& values_;
  bool nonnegative_, positive_;
  std::vector<std::pair<double, double>> accepted_;  // (value, error)
  Flags flags_;
};

// No expression of the form has a finite value: only its order of magnitude can be told.
void FormSolver::magnitude_only(const RelationForm& f) {
  const ExprNode* node = decade_node(f);
  if (!node) {
    if (node_contains_log1p(f.form)) flags_.unreliable = true;
    return;
  }
  std::optional<double> decade = node_log_evaluable(*node, values_);
  if (!decade || !(*decade > 307)) return;
  std::optional<double> sign = node_sign(*node, values_);
  if (!sign) {
    flags_.unreliable = true;
    return;
  }
  if (breaks_sign(*sign)) {
    flags_.impossible = {*sign, *decade};
  } else {
    flags_.out_of_range = *decade;
  }
}

// Newton steps on the summed residual terms with the target bound to t: the polished value and an
// estimate of its error (infinite when the polishing could not finish).
std::pair<double, double> FormSolver::polish(double x) const {
  std::optional<std::pair<double, double>> fx = residual_at(x);
  if (!fx) return {x, kInf};
  double t = x;
  auto [ft, et] = *fx;
  double d = kInf;
  for (int step = 0; step < 6; ++step) {
    double h = std::max(std::fabs(t), 1e-300) * 1e-7;
    std::optional<std::pair<double, double>> up = residual_at(t + h);
    std::optional<std::pair<double, double>> down = residual_at(t - h);
    if (!up || !down) return {x, kInf};
    d = (up->first - down->first) / (2 * h);
    if (ft == 0 || 2 * et >= std::fabs(ft) || d == 0 || !std::isfinite(d)) break;
    double next = t - ft / d;
    if (!std::isfinite(next) || std::fabs(next - t) > 1e-3 * std::max(std::fabs(t), 1e-300)) break;
    std::optional<std::pair<double, double>> fn = residual_at(next);
    if (!fn) return {x, kInf};
    if (std::fabs(fn->first) >= std::fabs(ft)) break;
    t = next;
    std::tie(ft, et) = *fn;
  }
  double delta = std::isfinite(d) && d != 0 ? (std::fabs(ft) + et) / std::fabs(d) : kInf;
  return {t, delta};
}

void FormSolver::solve(const RelationForm& f) {
  // First candidate: the form, else its alternative, else a variant with a finite value.
  Result<Complex, std::string> first = eval_complex(f.form, values_);
  if (first.is_err()) return;
  const ExprNode* cand = &f.form;
  Complex value = first.value();
  if (!finite(value)) {
    const ExprNode* variant = first_variant(f, [&](const ExprNode& v) { return finite_value(v).has_value(); });
    std::optional<Complex> alt = f.alt ? finite_value(*f.alt) : std::nullopt;
    if (alt) {
      cand = &*f.alt;
      value = *alt;
    } else if (variant) {
      cand = variant;
      value = *finite_value(*variant);
    } else {
      magnitude_only(f);
      return;
    }
  }

  // The most accurate expression: the smallest relative rounding bound, ties to the earlier.
  for (const ExprNode& v : f.variants) {
    BoundedComplex bc = eval_bounded(*cand, values_);
    BoundedComplex bv = eval_bounded(v, values_);
    if (bc.is_err() || bv.is_err()) continue;
    double mc = modulus(bc.value().v);
    double rel_cand = mc == 0 ? kInf : bc.value().err / mc;
    double mv = modulus(bv.value().v);
    if (!finite(bv.value().v) || !(mv > 0)) continue;
    if (rel_cand > bv.value().err / mv) {
      cand = &v;
      value = bv.value().v;
    }
  }

  // An expression whose decimal exponent is known is preferred to one whose is not.
  if (!decade_known(*cand)) {
    for (const ExprNode& v : f.variants) {
      if (!decade_known(v)) continue;
      std::optional<Complex> fv = finite_value(v);
      if (!fv) continue;
      cand = &v;
      value = *fv;
      break;
    }
  }

  // Values the double range cannot hold, exact zeros that may be underflow, complex values.
  if (value.im == 0 && std::isfinite(value.re) && value.re != 0 &&
      std::fabs(value.re) < kSmallestNormal) {
    flags_.out_of_range = std::log10(std::fabs(value.re));
    return;
  }
  if (value.re == 0 && value.im == 0) {
    if (!decade_known(*cand) && node_contains_log1p(*cand)) {
      const ExprNode* node = decade_node(f);
      if (!node) {
        flags_.unreliable = true;
        return;
      }
      if (positive_) {
        std::optional<double> decade = node_log_evaluable(*node, values_);
        if (decade && *decade < -307) {
          flags_.out_of_range = *decade;
        } else {
          flags_.unreliable = true;
        }
        return;
      }
    }
    std::optional<double> decade = node_log_evaluable(*cand, values_);
    if (positive_ && decade && *decade < -307) {
      flags_.out_of_range = *decade;
      return;
    }
  }
  if (std::fabs(value.im) > 1e-9 * std::max(std::fabs(value.re), 1.0)) return;

  // Polishing; a value within its own rounding bound is indistinguishable from zero.
  double x = value.re == 0 ? 0.0 : value.re;
  BoundedComplex bounded = eval_bounded(*cand, values_);
  double bound = bounded.is_ok() ? bounded.value().err : kInf;
  double t = x, delta = kInf;
  if (bounded.is_ok() && x != 0 && bounded.value().err >= std::fabs(x)) {
    t = 0.0;
  } else if (x != 0) {
    std::tie(t, delta) = polish(x);
  }

  if (breaks_sign(t)) {
    flags_.inadmissible.push_back(t);
    return;
  }
  if (!passes_residual(t)) return;
  for (const auto& [v, e] : accepted_) {
    if (std::fabs(t - v) <= 1e-6 * std::max(std::fabs(v), 1.0)) return;
  }
  accepted_.push_back({t, std::isnan(delta) ? bound : std::min(bound, delta)});
}

SolveResult FormSolver::decision() const {
  auto failure = [&](SolveFailure::Kind kind) {
    SolveFailure f;
    f.kind = kind;
    f.name = target_;
    return f;
  };
  if (accepted_.size() == 1) {
    auto [v, e] = accepted_[0];
    if (e < std::fabs(v) || !std::isfinite(e)) return Solution{v, e};
    if (positive_) {
      SolveFailure f = failure(SolveFailure::Kind::Inadmissible);
      f.values = {0.0};
      return f;
    }
    return Solution{0.0, e};
  }
  if (accepted_.size() > 1) {
    SolveFailure f = failure(SolveFailure::Kind::Ambiguous);
    for (const auto& [v, e] : accepted_) f.values.push_back(v);
    return f;
  }
  if (flags_.out_of_range) {
    SolveFailure f = failure(SolveFailure::Kind::OutOfRange);
    f.decade = *flags_.out_of_range;
    return f;
  }
  if (flags_.impossible) {
    SolveFailure f = failure(SolveFailure::Kind::ImpossibleMagnitude);
    std::tie(f.sign, f.decade) = *flags_.impossible;
    return f;
  }
  if (flags_.unreliable) return failure(SolveFailure::Kind::Unreliable);
  if (!flags_.inadmissible.empty()) {
    SolveFailure f = failure(SolveFailure::Kind::Inadmissible);
    f.values = flags_.inadmissible;
    return f;
  }
  return failure(SolveFailure::Kind::NoRealValue);
}

}  // namespace

SolveResult solve_equation(const RelationRecord& relation, const std::string& target,
                           const SymbolValues& values) {
  std::string_view target_sign = "any";
  for (const RelationSymbol& s : relation.symbols) {
    if (s.name == target) {
      target_sign = s.sign;
      break;
    }
  }
  // A known value that breaks its own sign decides before any form is tried.
  for (const RelationSymbol& s : relation.symbols) {
    auto it = values.find(s.name);
    if (it == values.end()) continue;
    double v = it->second;
    if ((s.sign == "nonnegative" && v < 0) || (s.sign == "positive" && v <= 0)) {
      SolveFailure f;
      f.kind = SolveFailure::Kind::SignViolated;
      f.value = v;
      f.name = s.name;
      return f;
    }
  }

  FormSolver solver(relation, target, values, target_sign);
  auto forms = relation.forms.find(target);
  if (forms != relation.forms.end()) {
    for (const RelationForm& f : forms->second) solver.solve(f);
  }
  return solver.decision();
}

}  // namespace qz
