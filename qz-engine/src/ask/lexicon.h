#pragma once
// The reader's lexicon: which words beside a value can change what the value means. A unit, a
// period, a scale, an amount of money, a bound, a negation or a share can; a verb, a preposition or
// a common noun that names no quantity ("holds", "place", "supplier", "arrive") cannot, and is no
// reason to leave a question unanswered.
//
// The English words come from WordNet and the unit names from GNU units, extracted at build time
// (qz-engine/lexicon/make_lexicon.py) and embedded, so the reader needs neither at run time. The
// reader's own tables of units of time, period words, money, months and the fixed tables of the
// words that link, open, ask for, list or negate are kept in lexicon_words.cpp, each declared beside
// the code that applies it; the scale words are the number reader's (lib/number_words.h), read
// alike wherever numbers are. This module is the one place that asks all of them, and the English
// lexicons, about one word.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ask/lexicon_words.h"
#include "ask/reader_index.h"

namespace qz::ask {

// What WordNet and GNU units say of one lower-case word, found through WordNet's forms of words
// ("holds" -> "hold", "geese" -> "goose").
struct EnglishWord {
  bool known = false;             // WordNet has it, in any part of speech
  bool noun_first = false;        // its commonest part of speech is the noun
  bool names_quantity = false;    // one of its first three noun senses is a measure, quantity or amount
  bool any_quantity = false;      // any of its noun senses is
  bool period = false;            // one of its noun senses is a period of time ("season", "shift")
  bool period_adjective = false;  // an adjective or adverb of a period of time ("monthly", "nightly")
  bool unit = false;              // GNU units defines it as a unit
  bool length_of_time = false;    // one of its noun senses is a period, a unit or an interval of time ("wait")
  bool thing = false;             // a noun first, naming a thing counted or pointed at ("cakes",
                                  // "machine", "customers", "depot"), no quantity, period or unit
  bool person = false;            // a noun first, naming a person first ("customer", "clerk")
  bool verb = false;              // WordNet knows it, or the word it inflects, as a verb ("estimate", "runs")
  bool distribution = false;      // it names a statistical distribution ("poisson", "normal")
  bool dimension = false;         // a noun first, naming a physical dimension ("diameter", "temperature"), no period
  bool factor = false;            // the verb it writes first scales a quantity by a factor ("doubled", "halve")
  bool adverb = false;            // WordNet knows it as an adverb, in any of its senses ("inside", "overtime")
  bool material = false;          // a noun first, its first sense a made thing, a food or a substance
                                  // ("fabric", "wood", "kettle", "bag"), whatever its later senses
  bool group = false;             // a noun first, its first sense a group of people or things ("crew",
                                  // "team", "staff")
};
EnglishWord english_word(std::string_view lower);

// Whether GNU units defines the word as written, not only the word it inflects: "cutting" is no
// unit, though WordNet gives "cut" as its stem and "cut" is one (300 yards).
bool unit_as_written(std::string_view lower);

// Whether a word names a statistical distribution: `english_word(lower).distribution`, found without
// the word's other senses (a distribution is named by the word or its irregular base, never by an
// inflection), for the checks that ask it of every word of a question.
bool names_distribution(std::string_view lower);

// What a word beside a value does to it, by the reader's own tables.
enum class ValueWord {
  Unit,       // a unit of time or of measure
  Period,     // a period of a rate ("monthly", "season", "per annum")
  Scale,      // a magnitude ("k", "million", "dozen")
  Money,      // a currency or a part of one
  Bound,      // a bound or a range ("at least", "maximum", "up to")
  Negation,   // a negation ("not", "without", "except")
  Share,      // a percent or a share ("pct", "percent")
  Link,       // joins a name to its value or a clause to the next ("is", "of", "and", "with")
  Unknown,    // none of the reader's tables holds it
};

// The nouns WordNet derives from the verb a lower-case word writes ("replenishes" -> "replenishment",
// "sells" -> "selling"): the act, event or process it names. None for a word whose commonest part of
// speech is the noun ("rates", "orders"), which names its quantity by itself.
std::vector<std::string_view> nouns_of_verb(std::string_view lower);

// The base forms WordNet's irregular forms and detachment rules give for a lower-case word written
// as an inflected verb ("sold" -> "sell", "turned" -> "turn", "consumes" -> "consume"); none for a
// word that is no inflection of a known word.
std::vector<std::string> verb_bases(std::string_view lower);

// Whether a lower-case word writes a verb of dividing or spreading ("spread", "split", "distributed",
// "allocates"): WordNet puts one of its first two senses under dividing, separating, spreading or
// distributing. What such a verb is done "over" is what the whole is divided among ("tasks spread
// over 4 stations"), not a bound on a number.
bool divides_among(std::string_view lower);

// Whether a lower-case word writes an inflected verb of being equal to or amounting to a quantity
// ("equals", "totalled", "comes", "amounted"): WordNet gives its base one of the senses of being
// identical or equivalent to, or of adding up in number or quantity. Between a name and its value it
// says what "=" says. The base form itself ("equal", "total", "number") is no such verb: it is as
// often an adjective or a noun.
bool equates(std::string_view lower);

// What the reader's own tables make of a lower-case word: Unknown when none holds it.
ValueWord reader_value_word(std::string_view lower);

// Whether a lower-case word beside a value may change what the value means: a word the reader's
// tables apply, a word neither the model's texts nor WordNet know (it may be a unit), a noun whose
// commonest senses name a quantity, a unit of GNU units that WordNet knows as a quantity, an
// adjective of a period. The model's own words (`index`) name inputs and results, not qualifiers.
bool may_change_value(const ReaderIndex& index, std::string_view lower);

// Whether WordNet knows a lower-case word as a verb, an adjective or an adverb first, naming no
// quantity, no period and no unit and scaling nothing by a factor ("follow", "lightly", "charged"):
// it names nothing a value or a question is about.
bool names_nothing(std::string_view lower);

// Whether a lower-case word after a value leaves the value as written: a word that names nothing,
// or a word that links, opens or asks ("just", "also", "find") known as no noun first. A unit, a
// period, a scale, a bound, a negation, a share, an operation and a verb that scales by a factor
// ("doubled", "halved") are none.
bool changes_no_value(std::string_view lower);

// Whether a lower-case word counts one of a thing: the count word for 1, or WordNet's adjective of
// the same sense ("single": being a single entity, not two or more). One of anything scales no value
// by anything but one.
bool counts_one(std::string_view lower);

// Whether a lower-case word is the plural of a word WordNet knows as a noun in any of its senses
// ("moves", "loads", "boxes"), whatever its commonest part of speech: after a number it says what
// the number counts.
bool plural_noun(std::string_view lower);

// Whether a lower-case word names a thing one counts or points at ("cakes", "machine", "customers",
// "depot") and none of the reader's tables applies to it: it says what the question is about, never
// what a value measures.
bool names_a_thing(std::string_view lower);

// Whether a lower-case word is a noun first that names no measure: none of its noun senses is a
// quantity, a period, a unit, a length of time or a physical dimension, and none of the reader's
// tables holds it ("policy", "plan", "errors"). Pointed back at ("this policy") it names what the
// question has stated, not a quantity of its own.
bool names_no_measure(std::string_view lower);

// Whether a plural after a number says what the number counts though its first sense is no thing
// ("brackets", "invoices", "valves"): the plural of a word whose commonest part of speech is the
// noun, with no sense of a quantity, a period or a length of time, that GNU units defines no unit
// by and none of the reader's tables holds. A noun that can measure ("bags", "doses") is no such.
bool counted_noun(std::string_view lower);

// Whether a plural "how many" counts is a thing counted: a thing, a container the goods are
// counted in ("boxes", "crates", "pallets"), whose noun also names the quantity it holds (a boxful),
// or any other plural noun naming no quantity, period or unit ("papers", "copies", "crews").
// Neither a unit nor a period: "how many hours" asks for a time.
bool counted_by_how_many(std::string_view lower);

// Whether a noun after "per", "a" or "/" makes a period or a unit that the reader cannot apply:
// a period that is no calendar unit ("season", "cycle", "period", "batch") or any other noun that
// names a quantity. Count nouns ("unit", "order") and units of time are the reader's own.
bool unapplied_rate_noun(std::string_view lower);

// The period of a word joined by hyphens to a period adjective ("monthly-average": monthly), when
// every other piece names no quantity; none for any other word.
struct JoinedPeriod {
  std::string_view period;  // the piece that writes it
};
std::optional<JoinedPeriod> joined_period_word(std::string_view lower);

}  // namespace qz::ask
