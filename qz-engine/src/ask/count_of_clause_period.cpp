// A count in the one period its clause names, placed as the count where no input takes time.
#include "ask/count_of_clause_period.h"

#include <algorithm>

#include "ask/clause_period.h"

namespace qz::ask {

namespace {

// A single input that is a rate, a time or tied to a unit of time makes this false; a capability
// with no inputs passes.
bool takes_no_time(const ProcedureRecord& capability) {
  return std::none_of(capability.inputs.begin(), capability.inputs.end(), [](const ProcedureInput& in) {
    const InputTiming& timing = input_timing(in);
    return timing.is_rate || timing.is_time || timing.any_unit || timing.unit || timing.time_per_period;
  });
}

}  // namespace

std::optional<ValueFit> fit_without_clause_period(const ReadingState& s, const QualifiedValue& v, const ProcedureInput& in) {
  const std::optional<ClausePeriod> opening = period_opening_clause(s.tokens, v.position);
  // Either the value already carries the mark, or the clause opens with one period, not "each", in
  // the value's own unit.
  const bool of_clause = v.period_of_clause || (opening && opening->one && !opening->each && opening->unit == v.period);
  if (!of_clause || !v.period || v.duration || v.period_count != 1.0 || v.times != 1.0 || v.working_period ||
      !takes_no_time(s.capability))
    return std::nullopt;
  // Only this copy loses its period: the caller's value keeps it, and the other qualifiers still
  // go into the fit.
  QualifiedValue counted = v;
  counted.period.reset();
  counted.period_of_clause = false;
  return fit_stated_value(counted, in);
}

}  // namespace qz::ask
