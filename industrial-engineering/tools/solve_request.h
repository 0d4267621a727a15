#pragma once
// A solve request as JSON text to the Answer as JSON text, through the engine's JSON solve entry
// on the industrial-engineering model record (which also keeps the thread's last answer).
#include <string>
#include <string_view>

#include "figures/entries.h"
#include "lib/model.h"

namespace ie::tools {

// {"key": ..., "inputs": {symbol: value, ...} or [[symbol, value], ...], "target": ...} to the
// Answer's JSON text; a text that is not JSON gives
// {"outcome":"UNRECOGNIZED_FORMAT","message":"not a JSON request: ..."}.
inline std::string solve_request_text(std::string_view request) { return qz::solve_json(ie_model(), request); }

// The figures of a request as JSON text, solved on this thread first as the desktop does, so
// that the figures reuse the answer.
inline std::string figures_request_text(std::string_view request) {
  qz::solve_json(ie_model(), request);
  return qz::figures_json(ie_model(), request);
}

}  // namespace ie::tools
