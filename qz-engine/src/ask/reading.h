#pragma once
// One reading of a question as one capability, its completeness, and the reading order.
#include <optional>
#include <string>
#include <vector>

#include "lib/input_value.h"
#include "pack/model_pack.h"

namespace qz::ask {

struct Reading {
  std::string key;
  InputList inputs;                  // placed values, in declaration order
  std::vector<std::string> needs;    // required inputs without a value
  std::vector<std::string> doubts;   // wording the reading does not take into account
  std::optional<std::string> target; // the output asked for
  uint64_t unread = 0;               // stated values that found no input
  std::vector<std::string> unread_texts;  // those values as the question writes them, each once
  bool asks_nothing = false;         // the question names no quantity to compute
  float score = 0.0f;                // candidate score + asked_fit
  float asked_fit = 0.0f;            // the reading's own part of the score

  // Everything read, every value placed and a result asked for: the reading may be answered.
  bool complete() const { return needs.empty() && doubts.empty() && unread == 0 && !asks_nothing; }
};

// By score descending, equal scores by key (byte order); stable.
void sort_readings(std::vector<Reading>& readings);

// Keeps, in order, the readings of these formula capabilities.
void keep_readings_of(std::vector<Reading>& readings, const std::vector<RelationRecord>& capabilities);

}  // namespace qz::ask
