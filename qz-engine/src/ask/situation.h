#pragma once
// Situation terms: the model's reading aids for formula capabilities (situation phrases, labels
// naming asked quantities, values that wording implies), read once from a question, and the
// reading of the question as each well-ranked formula capability.
#include <optional>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "ask/context.h"
#include "ask/ranking.h"
#include "ask/reader_index.h"
#include "ask/reading.h"
#include "ask/tokens.h"
#include "ask/value_reading.h"
#include "units/dimension.h"

namespace qz::ask {

struct StatedValue {
  std::string text;  // the number, or the number, a space and its unit
  std::vector<ContextWord> nearby_words;
  DimensionVector dimension;
};

struct AskedLabel {
  std::string kind;
  std::string role;
  WordList words;
};

struct Situation {
  WordList words;
  std::vector<std::string> notes;
  std::unordered_set<std::string> context_tags;
  std::vector<StatedValue> stated_values;
  std::optional<AskedLabel> asked_label;
  WordSet asked_word_set;
  WordList extra_asked_words;
};

// Whether the phrase's words stand as consecutive words of the list.
bool phrase_occurs(const WordList& phrase, const WordList& words);

// `values`: the question's stated values (read_values), from which the situation takes its numbers
// and their units.
Situation read_situation(const ModelPack& model, const Tokens& tokens, const ValueReadings& values);

// The readings of the well-ranked formula capabilities and the notes on the wording.
std::pair<std::vector<Reading>, std::vector<std::string>> apply_situation_terms(
    const ModelPack& model, const ReaderIndex& index, const Tokens& tokens, const ValueReadings& values,
    const std::vector<RankedCandidate>& candidates);

std::optional<Reading> read_formula_capability(const ModelPack& model, const Situation& situation,
                                               const RelationRecord& relation, float score,
                                               const ReaderIndex& index);

}  // namespace qz::ask
