#pragma once
// The capability a question names by its own name: the name as its document writes it ("Economic
// order quantity"), that name without its bracketed remark ("M/D/1 queue"), the abbreviation it
// gives in brackets ("EOQ"), or the queueing model its name opens with ("M/M/1"; "M/M/2" for an
// "M/M/c"). Word counts cannot tell "EOQ" from "EOQ with planned backorders"; an exact name can.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ask/tokens.h"

namespace qz::ask {

struct ReaderIndex;

// One piece of a name or a question as names are compared: a word in its word form (hyphenated
// words in pieces, apostrophes removed), a number as written, or a whole queueing model ("m/m/1").
struct NameUnit {
  std::string text;
  bool model = false;
  size_t token = 0;  // the token it starts at, and one past the token it ends at
  size_t token_end = 0;
};
using NameForm = std::vector<NameUnit>;

NameForm name_units(const Tokens& tokens);

// The forms by which a capability's name may be written, each at least one unit, distinct: the
// name as written, and where a bracketed remark gives its abbreviation ("Economic order quantity
// (EOQ)"), the name without it and the abbreviation alone; a name that opens with a queueing model
// is also written without its remark and as that model alone ("M/D/1 queue", "M/D/1"); a name whose
// remark names its author ("Cumulative-average learning curve (Wright)") is also written without it.
// Any other remark ("Reorder point (constant demand)") is part of the name: "reorder point" alone
// names several capabilities' results.
std::vector<NameForm> name_forms(std::string_view name);

// The queueing models a text names in Kendall's notation ("M/M/1", "M/G/1", "M/M/1/K", "M/M/c"):
// at least three parts joined by "/" without white space, the first a letter, each as written.
std::vector<std::string> model_names(const Tokens& t);

// Whether a model written in a question is the capability's model: part by part, equal letters, or a
// count written where the capability writes its letter ("M/M/3" is an "M/M/c").
bool same_model(std::string_view asked, std::string_view own);

// The count a question's model writes where the capability's model writes a letter ("M/M/2" of an
// "M/M/c": 2), when the two are the same model.
std::optional<int64_t> model_count(std::string_view asked, std::string_view own);

struct NamedCapability {
  size_t entry = 0;  // the capability's position among the names given
  size_t begin = 0;  // the tokens that write its name
  size_t end = 0;
};

// The one capability whose name the question writes. A name found inside a longer name that the
// question also writes does not count ("EOQ" inside "EOQ with planned backorders"), nor one matched
// by a count where another name matches letter for letter ("M/M/1" is the M/M/1 queue, not an
// M/M/c with one server), nor one held by the longer name of a capability whose own words the
// question writes as well ("EOQ with backorders" may mean the EOQ with planned backorders). None
// when no name is written or when names of two capabilities are.
std::optional<NamedCapability> named_capability(const ReaderIndex& index, const Tokens& question);

}  // namespace qz::ask
