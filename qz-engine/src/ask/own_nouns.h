#pragma once
// The question's own noun for the thing a capability counts by. An input of one such thing ("mean
// service rate mu of one server", "defect opportunities per unit") whose value the question writes
// beside "each", "every" or "per" and a noun of its own ("each clerk serves 10 an hour", "each
// invoice has 5 opportunities") tells that the question calls the servers clerks and the units
// invoices: "a clerk costs $18 an hour" is then the cost of one server, "1,200 invoices" the units.
// An input of the first such thing ("time of the first unit") learns it likewise from "first" and a
// noun ("the first hull took 9,000 hours": "the first 6 hulls" are 6 units).
#include <optional>
#include <string>
#include <vector>

#include "ask/read_capability.h"
#include "ask/value_reading.h"
#include "ask/words.h"

namespace qz::ask {

struct OwnNoun {
  std::string thing;  // the capability's noun, as a word form ("server", "unit")
  std::string word;   // the question's noun for it, as a word form ("clerk", "invoice")
};

// The question's nouns for the capability's things: each noun read for one thing alone, and known
// by no input's words already.
std::vector<OwnNoun> own_nouns(const ReadingState& s);

// The question's noun for a thing written right after the value and alone ("1,200 invoices"),
// which the value's qualifiers read as a word they cannot apply: the value counts those things.
std::optional<std::string> own_noun_after(const Tokens& t, const ValueReading& v, const std::vector<OwnNoun>& nouns);

// Adds to an input's word set the question's noun for each thing the input counts ("number of units
// inspected") or is the value of one of ("cost of one server"); an input per such thing ("defect
// opportunities per unit") is named by the words of its own value, not by the things.
void add_own_nouns(WordSet& set, const ProcedureInput& input, const std::vector<OwnNoun>& nouns);

}  // namespace qz::ask
