#pragma once
// The driver's entries: a request line as JSON text to its answer as JSON text, through the
// engine's JSON entries on the industrial-engineering model record (which also keep the thread's
// last answer, as the desktop's compute thread does).
#include <cstdio>
#include <exception>
#include <string>
#include <string_view>

#include "engine/answer.h"
#include "engine/thread_edge.h"
#include "figures/entries.h"
#include "json/json.h"
#include "lib/model.h"

namespace ie::tools {

// {"key": ..., "inputs": {symbol: value, ...} or [[symbol, value], ...], "target": ...} to the
// Answer's JSON text; a text that is not JSON gives
// {"outcome":"UNRECOGNIZED_FORMAT","message":"not a JSON request: ..."}.
inline std::string solve_request_text(const qz::ModelPack& pack, std::string_view request) {
  return qz::solve_json(pack, request);
}
inline std::string solve_request_text(std::string_view request) {
  return solve_request_text(ie_model(), request);
}

// The figures of a request as JSON text, solved on this thread first as the desktop does, so
// that the figures reuse the answer.
inline std::string figures_request_text(std::string_view request) {
  return qz::solved_figures_json(ie_model(), request);
}

// One line of the driver's loop, at the edge of its thread: a line whose computation panics is
// answered with the stopped Answer, its message on the standard error stream, and the loop goes
// on with the next line.
template <class Entry>
std::string answer_line_at_edge(Entry&& entry, std::string_view line) {
  return qz::run_at_thread_edge([&] { return entry(line); },
                                [](const std::exception& panic) {
                                  std::fprintf(stderr, "qz-cli: the computation panicked: %s\n",
                                               panic.what());
                                  return qz::answer_to_json(qz::answer_stopped());
                                });
}

// A solve request line of the driver's loop on a given model.
inline std::string answer_request_line(const qz::ModelPack& pack, std::string_view request) {
  return answer_line_at_edge([&](std::string_view r) { return solve_request_text(pack, r); },
                             request);
}

}  // namespace ie::tools
