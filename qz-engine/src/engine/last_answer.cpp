// The per-thread last solved answer. Only its own thread touches the cell, so it needs no lock.
#include "engine/last_answer.h"

namespace qz {

namespace {

// The answer, and the request it answered until its key is first asked for: most solves are
// never followed by a figure request, so the key text is written only when one comes.
struct Cell {
  CachedAnswer cached;
  std::shared_ptr<const json::Value> request;  // shared with the solve's inputs
  // The request's text and its parsed value when the entry gave them: a long request is then
  // neither read nor keyed a second time by the figure request that follows it.
  std::string text;
  std::shared_ptr<const json::Value> parsed;
};

thread_local std::optional<Cell> LAST_ANSWER;

const std::string& cell_key(Cell& cell) {
  if (cell.request) {
    cell.cached.key = figure_cache_key(*cell.request);
    cell.request.reset();
  }
  return cell.cached.key;
}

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
    LAST_ANSWER = Cell{CachedAnswer{std::move(answer), figure_cache_key(request), work}, nullptr, {}, nullptr};
  } else {
    LAST_ANSWER.reset();
  }
}

void last_answer_store(json::Value&& request, Answer&& answer, uint64_t work) {
  if (answer.outcome != outcome::kSolved) {
    LAST_ANSWER.reset();
    return;
  }
  last_answer_store(std::make_shared<const json::Value>(std::move(request)), std::move(answer), work);
}

void last_answer_store(std::shared_ptr<const json::Value> request, Answer&& answer, uint64_t work) {
  if (answer.outcome == outcome::kSolved) {
    // Runs after every solve: a full cell takes the new answer and request member by member,
    // each moved once, rather than through a whole new cell moved in after them.
    if (LAST_ANSWER) {
      Cell& cell = *LAST_ANSWER;
      cell.cached.answer = std::move(answer);
      cell.cached.key.clear();
      cell.cached.work = work;
      cell.request = std::move(request);
      cell.text.clear();
      cell.parsed.reset();
    } else {
      LAST_ANSWER = Cell{CachedAnswer{std::move(answer), "", work}, std::move(request), {}, nullptr};
    }
  } else {
    LAST_ANSWER.reset();
  }
}

void last_answer_store(std::shared_ptr<const json::Value> request, Answer&& answer, uint64_t work,
                       std::string_view text) {
  std::shared_ptr<const json::Value> parsed = request;
  last_answer_store(std::move(request), std::move(answer), work);
  if (!LAST_ANSWER) return;
  LAST_ANSWER->text.assign(text);
  LAST_ANSWER->parsed = std::move(parsed);
}

std::optional<SolvedText> last_answer_of_text(std::string_view text) {
  if (!LAST_ANSWER || !LAST_ANSWER->parsed || LAST_ANSWER->text != text) return std::nullopt;
  return SolvedText{LAST_ANSWER->parsed, answer_clone(LAST_ANSWER->cached.answer), LAST_ANSWER->cached.work};
}

std::optional<std::pair<Answer, uint64_t>> last_answer_find(const json::Value& request) {
  if (!LAST_ANSWER || cell_key(*LAST_ANSWER) != figure_cache_key(request)) return std::nullopt;
  return std::pair{answer_clone(LAST_ANSWER->cached.answer), LAST_ANSWER->cached.work};
}

void last_answer_clear() { LAST_ANSWER.reset(); }

}  // namespace qz
