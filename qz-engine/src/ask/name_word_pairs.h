#pragma once
// The pairs of consecutive words that the capabilities' names and keys write ("three machines" of
// "Johnson's rule extended to three machines", "two machine" of "ie_johnson_two_machine"): read
// once a model, as its reader index is made, and looked up for every count a question writes.
#include <set>
#include <string>
#include <string_view>
#include <utility>

namespace qz::ask {

// Each pair as written: the first word lower-cased, the second in word form.
using NameWordPairs = std::set<std::pair<std::string, std::string>, std::less<>>;

// Adds the pairs of a name, and of a key with its underscores read as spaces.
void add_name_word_pairs(NameWordPairs& pairs, std::string_view name, std::string_view key);

}  // namespace qz::ask
