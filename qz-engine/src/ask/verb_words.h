#pragma once
// Inputs known by the verbs that say what happens to their quantity: stock is used, sold or gone
// through (a demand), made or turned out (a production rate or an output), charged (a price), paid
// (a purchase cost), inspected (a sample), delivered (a lead time). A verb of a value counts as a
// word of its input's name; one that fits two inputs of a capability tells neither.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "ask/tokens.h"
#include "ask/words.h"
#include "pack/model_pack.h"

namespace qz::ask {

// The adverbs and prepositions that make a phrasal verb with the verb before them ("go through",
// "turn out", "use up", "go for", "come in"): a closed class of English.
bool is_particle(std::string_view w);

// The input's verbs as words of its vocabulary: a verb in its base form ("sell"), a verb with the
// word that goes with it as one word ("go through", "turn out").
void add_verb_words(WordSet& set, const ProcedureInput& input);

// Whether the word, plain or marked as a verb, is one of the verbs `add_verb_words` put into the set.
bool is_verb_of(const WordSet& set, std::string_view word);

// What a verb of an input weighs beside its value: as much as the most telling word of the input's
// own vocabulary (at least 1), since it says which input the value is as the name does.
float name_weight(const WordSet& set, const std::unordered_map<std::string, float>& weights);

// Whether tokens[i] is a gerund with its object or its particle after it ("keeping a filter in
// stock", "holding one case", "setting up an order"): an -ing form WordNet knows first as a noun (the
// act of keeping) is still the verb when an article or a determiner opens the noun phrase it
// governs, or a particle completes it; a noun would take "of" before its object ("the keeping of").
bool gerund_with_object(const Tokens& tokens, size_t i);

// The words the verb written at tokens[i] adds beside its own form, each marked as a verb so that it
// matches only an input's verbs: its base forms ("sold" -> "sell") and each of them, or the word
// itself, joined to the particle after it ("turned out" -> "turn out").
std::vector<std::string> verb_context_words(const Tokens& tokens, size_t i, std::string_view form);

// Whether tokens[i] opens an infinitive, "to" before a verb ("sell to earn a profit of $30,000"): read
// back from the value, a verb before it governs another object than the value.
bool opens_infinitive(const Tokens& tokens, size_t i);

// Whether the word is a verb first, no noun ("sell", "earn"; not "cost" or "time").
bool verb_first(std::string_view lower);

// The verb of purpose after a value, the verb at tokens[i] after "to" ("costs $28 to build", "takes 4
// days to deliver"): what the money or the time is spent on, marked for each base form of the verb
// both as the input's verb ("verb:deliver") and as one written with its "to" ("verb:to build", which
// is read after a value only). Empty where no "to" is before the word.
std::vector<std::string> purpose_verb_words(const Tokens& tokens, size_t i);

// The past participle at tokens[i] that closes the value's own phrase, right after the value or after
// the one noun it counts ("420 parts produced", "45 defects found", "1,800 forms audited"): a reduced
// relative clause whose verb tells the value as the verb before it would ("we produced 420 parts").
// Marked for each base form of the verb; empty where tokens[i] is no such participle.
std::vector<std::string> participle_verb_words(const Tokens& tokens, size_t value, size_t i);

// The event that bounds a time written before it, at tokens[i]: the verb of a clause opened by
// "before", "until" or "till" with its subject ("runs 900 hours before it fails", "lasts 2 years until
// the pump breaks down", "before failing"), marked for each base form and joined to the particle after
// it, or the plural noun of the events after "between" ("900 hours between breakdowns"), as its word.
// The time is the time until that event, so the event tells the value as a verb before it would.
// Empty for any other word.
std::vector<std::string> event_verb_words(const Tokens& tokens, size_t i);

}  // namespace qz::ask
