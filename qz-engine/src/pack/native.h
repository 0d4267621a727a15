#pragma once
// The contract between solve and a model's native procedures, whose hook the model pack holds:
// the coerced arguments handed to the hook, and what the hook gives back.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/coerced_input.h"
#include "pack/value_row.h"
#include "pack/arg_map.h"
#include "json/json.h"

namespace qz {

struct NativeOutcome {
  enum class Kind : uint8_t { Solved, Refused, NotHandled };

  Kind kind = Kind::NotHandled;
  // Solved: the outputs in the procedure's order, as the Answer's rows (units left to the
  // engine), and the self-check measure (possibly NaN).
  std::vector<ValueRow> outputs;
  double residual = 0.0;
  // Refused: the refusal for the user, without a final full stop.
  std::string message;

  static NativeOutcome solved(std::vector<ValueRow> outputs, double residual) {
    NativeOutcome o;
    o.kind = Kind::Solved;
    o.outputs = std::move(outputs);
    o.residual = residual;
    return o;
  }
  static NativeOutcome refused(std::string message) {
    NativeOutcome o;
    o.kind = Kind::Refused;
    o.message = std::move(message);
    return o;
  }
  static NativeOutcome not_handled() { return NativeOutcome(); }
};

// The model's native-procedure entry: the capability key and the arguments, read-only. It runs on
// the caller's thread, keeps nothing of the map, and may be called from several threads at once.
using NativeFn = NativeOutcome (*)(std::string_view key, const ArgMap& args);

}  // namespace qz
