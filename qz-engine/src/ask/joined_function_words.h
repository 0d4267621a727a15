#pragma once
// Function words written as one word: a pronoun and a verb ("we've", "they're", "you'll", "we'd"),
// and a determiner and the noun of an indefinite pronoun ("anything", "everything", "someone").
// They say nothing of what a value beside them means. A negation written short or joined ("don't",
// "nothing") is none of these: it negates.
#include <string_view>

namespace qz::ask {

// Whether a lower-case word is a stop word joined by an apostrophe to the short form of "have",
// "are", "will" or "would"/"had", or "any", "every" or "some" joined to "thing", "one", "body" or
// "where".
bool joined_function_words(std::string_view lower);

}  // namespace qz::ask
