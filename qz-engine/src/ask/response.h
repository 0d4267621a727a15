#pragma once
// The reader's response (a JSON object whose keys keep the order in which they were first
// written), the refusal form, a reading's answer with its one solve, and the alternatives.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ask/reading.h"
#include "ask/tokens.h"
#include "ask/words.h"
#include "json/json.h"
#include "pack/model_pack.h"

namespace qz::ask {

// The outcome of a question read in full that names no result to compute: its values fill the
// form, and nothing is solved.
inline constexpr std::string_view kReadOutcome = "READ";

// The sentence that ends an answered reading's message when values stated in several units of
// time were brought into one, the first stated ("..., the minute."): the answer is in that unit.
inline constexpr std::string_view kConvertedUnitsNote =
    "Values in other units of time were converted into the first one stated, the ";

// The sentence that names every conversion between units of time a reading made, with its factor
// ("Units converted by 1 week = 7 days."), in an answer's message and in a reading's that is not
// answered.
inline constexpr std::string_view kConversionsNote = "Units converted by ";

// The sentence that names every value the reading formed from several stated numbers, with the
// numbers ("Values formed from the question: lsl = 12 - 0.5 = 11.5."): a value no question states.
inline constexpr std::string_view kFormedNote = "Values formed from the question: ";
inline constexpr std::string_view kUnneededNote = "Stated and not needed by this capability: ";

// {"outcome", "capability": null, "inputs": {}, "target": null, "message"}.
json::Value fail_response(std::string_view outcome, std::string message);

// The reading's response: what it lacks, or the engine's answer of one solve when complete.
json::Value assemble_answer(const ModelPack& model, const Reading& reading, std::string_view source,
                            std::vector<json::Value> alternatives);

// {"capability": key, "name": display name or ""} per key, in order.
std::vector<json::Value> alternatives_list(const ModelPack& model, const std::vector<std::string>& keys);
json::Value alternatives_array(std::vector<json::Value> alternatives);

// The display name and kind ("formula" or "procedure") of a key; empty texts when none.
std::pair<std::string, std::string> capability_name_kind(const ModelPack& model, std::string_view key);

const ProcedureRecord* find_procedure(const ModelPack& model, std::string_view key);

// The normalised head words of the meaning of the output a reading asks for, or none.
std::optional<WordList> target_meaning_words(const ModelPack& model, const Reading& reading);

// Whether r comes close to the best reading b: 1.2 times its score reaches b's, or it asks for
// the same quantity and twice its score does.
bool close_reading(const ModelPack& model, const Reading& r, const Reading& b);

}  // namespace qz::ask
