#pragma once
// The edge of a thread that computes: a Panic (a defect such as a borrow conflict, or a failure of
// a library the runtime relies on) stops the computation it was raised in, and is caught here, where
// the thread hands its result on, so that the thread still answers. The developer driver's loop, the
// compute worker and the self-test's run of one capability all go through this.
#include <exception>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/answer.h"

namespace qz {

// What a computation that stopped answers.
inline constexpr std::string_view kStoppedMessage =
    "This computation stopped unexpectedly. Try other inputs.";

// INTERNAL_ERROR with kStoppedMessage.
Answer answer_stopped();

// run() on this thread; when it panics, stopped(the panic) in its place. A Panic is a
// std::runtime_error, and every other exception the standard library throws (an allocation that
// fails, an index out of range) is as much a defect, so each is caught alike.
template <class Run, class Stopped>
std::invoke_result_t<Run> run_at_thread_edge(Run&& run, Stopped&& stopped) {
  try {
    return std::forward<Run>(run)();
  } catch (const std::exception& panic) {
    return std::forward<Stopped>(stopped)(panic);
  }
}

// The usual form: a computation that gives an Answer, and the stopped Answer when it panics.
template <class Run>
Answer answer_at_thread_edge(Run&& run) {
  return run_at_thread_edge(std::forward<Run>(run),
                            [](const std::exception&) { return answer_stopped(); });
}

}  // namespace qz
