#pragma once
// One reading of a question as one capability, its completeness, and the reading order.
#include <algorithm>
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
  // The unit of time that values stated in other units were converted into ("minute"), if any.
  std::optional<std::string> converted_to;
  // Each conversion between two units of time the reading made, named with its factor ("1 week =
  // 7 days"), each once.
  std::vector<std::string> conversions;
  // Why values were left unplaced for their units ("a standard deviation per day is not converted
  // into one per week ..."), each once.
  std::vector<std::string> unplaced_reasons;
  // Values formed from several stated numbers ("lsl = 25 - 0.05 = 24.95"), each as placed.
  std::vector<std::string> formed;
  // Stated counts of the data that no input takes ("25 samples" of "25 samples of 5"), as written,
  // each once.
  std::vector<std::string> unneeded;
  // The size one count is taken over ("50 m of rope"), where the reading took a count per
  // inspection unit as averaged over it: the answer names it.
  std::optional<std::string> inspection_unit;
  // Negation words the reading read as the bound of a value ("no" of "wait no more than 2
  // minutes"): they change no meaning it leaves unread.
  size_t negations_read = 0;

  // The unit of time the question asks its result in ("... in minutes?"), where the result is given
  // in it: the unit's name ("minutes"), the unit the result is computed in ("hours"), how many of
  // the asked unit one of that is (60), and the conversion as the answer names it ("1 hour = 60
  // minutes"; none for the same unit).
  struct AnswerUnit {
    std::string name;
    std::string own;
    double factor = 1.0;
    std::string conversion;
  };
  std::optional<AnswerUnit> answer_unit;

  // Inputs whose stated value its words give them but whose qualifier ("20 hrs" beside a rate of
  // no period, "40 cents") the reading could not apply: held for them, not placed.
  std::vector<std::string> withheld;

  // The token of each "no" that states an input as zero ("no safety stock"), or an optional limit as
  // absent ("no upper limit"): a negation it reads.
  std::vector<size_t> zero_negations;

  // The capabilities with the same inputs that the question's words were not found to tell this one
  // from, each with the doubt that would say so; the doubt of the first is the reading's.
  struct SameInputsRival {
    std::string key;
    std::string doubt;
  };
  std::vector<SameInputsRival> same_inputs_rivals;

  // Everything read, every value placed and a result asked for: the reading may be answered.
  bool complete() const { return needs.empty() && doubts.empty() && unread == 0 && !asks_nothing; }
  // Every stated value placed and every required input given; doubts may remain.
  bool takes_everything_stated() const { return needs.empty() && unread == 0 && withheld.empty() && !asks_nothing; }
  // Read in full but for the values withheld for their qualifiers: as sure a choice of capability
  // as a complete reading, though it is not answered.
  bool complete_but_withheld() const {
    if (complete() || withheld.empty() || !doubts.empty() || asks_nothing || unread > withheld.size()) return false;
    return std::all_of(needs.begin(), needs.end(), [&](const std::string& n) {
      return std::find(withheld.begin(), withheld.end(), n) != withheld.end();
    });
  }
};

// By score descending, equal scores by key (byte order); stable.
void sort_readings(std::vector<Reading>& readings);

// Keeps, in order, the readings of these formula capabilities.
void keep_readings_of(std::vector<Reading>& readings, const std::vector<RelationRecord>& capabilities);

}  // namespace qz::ask
