#pragma once
// Each thread's last SOLVED answer, kept by the JSON solve entry so that the figure entry that
// follows on the same thread can reuse it instead of solving again.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/answer.h"
#include "json/json.h"

namespace qz {

struct CachedAnswer {
  Answer answer;     // a complete copy of the SOLVED answer
  std::string key;   // figure_cache_key of the request that produced it
  uint64_t work = 0; // work units the solve used
};

// The compact JSON text of [key, inputs, target] of a request (null for an absent member or a
// request that is not an object).
std::string figure_cache_key(const json::Value& request);

Answer answer_clone(const Answer& a);

// After each solve of a JSON request: a SOLVED answer replaces the cell's content, any other
// outcome empties it.
void last_answer_store(const json::Value& request, const Answer& answer, uint64_t work);
// The same, taking the answer (and the request) over rather than copying them.
void last_answer_store(const json::Value& request, Answer&& answer, uint64_t work);
void last_answer_store(json::Value&& request, Answer&& answer, uint64_t work);
void last_answer_store(std::shared_ptr<const json::Value> request, Answer&& answer, uint64_t work);

// The same, remembering the request's text: a figure request of that very text then finds the
// answer and the parsed request without reading the text again or writing its key.
void last_answer_store(std::shared_ptr<const json::Value> request, Answer&& answer, uint64_t work,
                       std::string_view text);

// The cell's answer and work when its key equals the figure request's; the cell is unchanged.
std::optional<std::pair<Answer, uint64_t>> last_answer_find(const json::Value& request);

// The cell's parsed request, answer and work when its answer was stored with exactly this text.
struct SolvedText {
  std::shared_ptr<const json::Value> request;
  Answer answer;
  uint64_t work = 0;
};
std::optional<SolvedText> last_answer_of_text(std::string_view text);

// Empties the calling thread's cell.
void last_answer_clear();

}  // namespace qz
