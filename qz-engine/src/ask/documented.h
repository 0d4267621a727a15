#pragma once
// Documented questions: the model's questions whose reading is known in advance, kept as entries
// that say which token of the question states which input, and the matching of a user's question
// worded the same way with its own numbers.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ask/tokens.h"
#include "lib/input_value.h"
#include "json/json.h"
#include "pack/model_pack.h"

namespace qz::ask {

struct ReaderIndex;

// How a stated token gives an input value (the order is also the variants' number).
enum class SlotHow : uint8_t { Plain, Percent, TextWithUnit, Converted, ListElement, List, ListText };

struct SlotReading {
  SlotHow how = SlotHow::Plain;
  bool integer = false;    // Plain, ListElement
  std::string unit_text;   // TextWithUnit, Converted
  bool negated = false;    // TextWithUnit
  size_t element = 0;      // ListElement
  bool bracketed = false;  // ListText
  bool operator==(const SlotReading&) const = default;
};

struct DocumentedSlot {
  std::string input;
  bool stated = false;
  json::Value fixed;   // the documented value, when not stated
  SlotReading how;     // when stated
  size_t position = 0; // the stating token, when stated
};

struct DocumentedEntry {
  Tokens tokens;             // the core of the question
  std::vector<bool> exact;   // unit tokens after a stated quantity must match as written
  std::string outcome;
  std::string key;           // SOLVED entries only
  std::vector<DocumentedSlot> slots;
  std::optional<std::string> target;
};

// The core bounds (start, end): leading request phrases and trailing ".", "?", "!" removed.
std::pair<size_t, size_t> trim_request(const Tokens& tokens);
Tokens core_tokens(const Tokens& tokens);

// The entry of one documented question, or none when the item cannot be used.
// `index`: the reader's index (its words), with which the question's values are read.
std::optional<DocumentedEntry> build_documented_entry(const json::Value& form, const ModelPack& model,
                                                     const ReaderIndex& index);

// The entry's inputs with the question's values, or none when the question does not fit.
std::optional<InputList> match_documented_question(const DocumentedEntry& entry, const Tokens& question);

// The question without the words after its values that leave each value as written ("= 1200
// still", "= 0.9 find"): a documented question so written is that documented question.
Tokens without_words_after_values(const Tokens& question);

// The JSON form of an input value: JSON unchanged, a text as a string, an integer in decimal,
// a finite float in its shortest form, null otherwise.
json::Value input_value_to_json(const InputValue& v);

// A word that must be written as documented: short, or with a capital after its first letter.
bool is_symbol_word(const QuestionToken& t);

// The text without its White_Space characters.
std::string strip_whitespace(std::string_view text);

}  // namespace qz::ask
