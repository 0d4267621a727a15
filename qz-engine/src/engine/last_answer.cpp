// The per-thread last solved answer. Only its own thread touches the cell, so it needs no lock.
#include "engine/last_answer.h"

namespace qz {

namespace {

thread_local std::optional<CachedAnswer> LAST_ANSWER;

}  // namespace

std::string figure_cache_key(const json::Value& request) {
  // The text of the array [key, inputs, target], written from the members in place.
  std::string out = "[";
  const char* separator = "";
  for (std::string_view name : {"key", "inputs", "target"}) {
    out += separator;
    separator = ",";
    const json::Value* m = request.is_object() ? request.find(name) : nullptr;
    if (m) json::write_to(out, *m);
    else out += "null";
  }
  out += ']';
  return out;
}

Answer answer_clone(const Answer& a) { return a; }

void last_answer_store(const json::Value& request, const Answer& answer, uint64_t work) {
  last_answer_store(request, answer_clone(answer), work);
}

void last_answer_store(const json::Value& request, Answer&& answer, uint64_t work) {
  if (answer.outcome == outcome::kSolved) {
    LAST_ANSWER = CachedAnswer{std::move(answer), figure_cache_key(request), work};
  } else {
    LAST_ANSWER.reset();
  }
}

std::optional<std::pair<Answer, uint64_t>> last_answer_find(const json::Value& request) {
  if (!LAST_ANSWER || LAST_ANSWER->key != figure_cache_key(request)) return std::nullopt;
  return std::pair{answer_clone(LAST_ANSWER->answer), LAST_ANSWER->work};
}

void last_answer_clear() { LAST_ANSWER.reset(); }

}  // namespace qz
