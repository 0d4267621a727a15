// The unit of time a capability whose results are ratios of times brings its lengths of time into.
#include "ask/ratio_of_times.h"

#include <algorithm>
#include <string>
#include <vector>

#include "ask/qualifiers.h"
#include "ask/tokens.h"

namespace qz::ask {

namespace {

constexpr std::string_view kBroughtInto = "brought into the unit of ";

// The symbol the capability's assumption names after "brought into the unit of"; empty where none.
std::string unit_giving_symbol(const ProcedureRecord& capability) {
  for (const std::string& assumed : capability.assumptions) {
    const std::string a = lower_text(assumed);
    const size_t at = a.find(kBroughtInto);
    if (at == std::string::npos) continue;
    std::string symbol = a.substr(at + kBroughtInto.size());
    const size_t end = symbol.find_first_of(" ,;.");
    if (end != std::string::npos) symbol.resize(end);
    return symbol;
  }
  return "";
}

// Whether the value at `first` is written as a rate (things per a period), not as a length of time.
bool written_as_rate(const ReadingState& s, size_t first) {
  return std::any_of(s.values.values.begin(), s.values.values.end(), [&](const ValueReading& r) {
    return r.position() == first && r.qualified.period && !r.qualified.duration;
  });
}

}  // namespace

bool results_are_ratios_of_times(const ProcedureRecord& capability) { return !unit_giving_symbol(capability).empty(); }

const ReadingState::FreeUnitValue* unit_giver_of_ratio_times(const ReadingState& s) {
  using Value = ReadingState::FreeUnitValue;
  const std::string symbol = unit_giving_symbol(s.capability);
  if (symbol.empty()) return nullptr;
  for (const ProcedureInput& in : s.capability.inputs) {
    const InputTiming& timing = input_timing(in);
    if (timing.any_unit && timing.is_time && !s.is_placed(in.symbol)) return nullptr;
  }
  const Value* giver = nullptr;
  std::vector<const Value*> lengths;
  for (const Value& v : s.free_unit_values) {
    if (!v.unit || !s.is_placed(v.symbol)) continue;
    if (v.form != Value::Form::Time) return nullptr;
    if (v.symbol == symbol) giver = &v;
    if (!written_as_rate(s, v.first)) lengths.push_back(&v);
  }
  auto times_written = [&](TimeUnit u) {
    return std::count_if(lengths.begin(), lengths.end(), [&](const Value* v) { return *v->unit == u; });
  };
  // The unit written most, where one is written more often than every other, is the user's own: the
  // lengths go into it, through the named input where that is in it.
  const Value* most = nullptr;
  bool tied = false;
  for (const Value* v : lengths) {
    if (most && *v->unit == *most->unit) continue;
    const auto n = times_written(*v->unit);
    if (!most || n > times_written(*most->unit)) most = v, tied = false;
    else if (n == times_written(*most->unit)) tied = true;
  }
  if (!most || times_written(*most->unit) == static_cast<std::ptrdiff_t>(lengths.size())) return nullptr;
  if (times_written(*most->unit) >= 2) return tied ? nullptr : giver && *giver->unit == *most->unit ? giver : most;
  return giver;
}

}  // namespace qz::ask
