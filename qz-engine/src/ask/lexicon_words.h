#pragma once
// The reader's fixed word tables, kept with its other tables in the lexicon (lexicon_words.cpp):
// membership is exact, byte for byte.
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace qz::ask {

bool is_stop_word(std::string_view w);       // 110 stop words
bool is_connector_word(std::string_view w);  // 55 words that end a noun phrase
bool is_opening_word(std::string_view w);    // 50 words that open a question asking nothing
bool is_request_word(std::string_view w);    // 14 words that open what a question asks for
bool is_list_word(std::string_view w);       // 26 words naming a list or a generic value
bool is_operation_word(std::string_view w);  // 30 words naming an arithmetic operation
// The symbol of the operation a word writes ("plus": "+", "minus": "-"); empty for any other word.
std::string_view operation_symbol(std::string_view w);
bool is_negation_word(std::string_view w);   // 27 words whose meaning the reader cannot take in
// 9 words that say a thing is worth nothing or is disposed of for nothing ("worthless", "nothing",
// "thrown", "scrapped"): written of what an input is the value of, with no number, its value is 0.
bool says_worth_nothing(std::string_view w);
// 2 prepositions that open a value's own phrase ("reliability at 6,000 h", "within 4 points"):
// the words before them name what is asked at or within the value, not the value.
bool opens_value_phrase_word(std::string_view w);
// 2 forms of the noun for the band a measure may lie in ("tolerance", "tolerances"): a range told
// as one reaches from the lower limit to the upper.
bool names_tolerance(std::string_view w);
// 12 words of a modal or an auxiliary and 4 subject pronouns: the word after them stands as a
// verb ("should we stock", "we order").
bool is_modal_word(std::string_view w);
bool is_subject_pronoun(std::string_view w);
// 6 object pronouns ("give us", "cost them"): a person spoken of, never a quantity's symbol.
bool is_object_pronoun(std::string_view w);
// Which end of a scale a word names: -1 for 7 words of the low end ("lowest", "least", "minimum"),
// +1 for 8 of the high end ("highest", "maximum", "largest"), 0 for any other.
int scale_end_word(std::string_view w);

// The phrases that open a request and are read past before its words ("please", "can you", "what
// is", "tell me"), each a sequence of lower-case words.
const std::vector<std::vector<std::string_view>>& request_lead_phrases();
// The phrases said in passing that change no value ("on hand", "as a whole", "either way").
const std::vector<std::vector<std::string_view>>& phrases_changing_nothing();

// Whether a lower-case word names a month ("march").
bool month_name(std::string_view lower);
// The month a month's name writes, 0 for January; none for any other word.
std::optional<size_t> month_number(std::string_view lower);
// The place of a month or a day of the week in its cycle a lower-case word names, whole or cut to
// three letters or more ("march", "mar", "tue", "thurs"): the cycle's length (12, 7) and the place,
// 0 for January and Monday; none for any other word.
std::optional<std::pair<size_t, size_t>> calendar_place(std::string_view lower);
// Whether a lower-case word names a day of the week or a month as the calendar names it, whole or
// cut to three letters, or the days in the plural ("saturday", "sundays", "mon", "jan", "sept").
bool calendar_name(std::string_view lower);
// Whether a lower-case word is one of the field's abbreviations for a thing it is about, written in
// capitals ("sku" a stock-keeping unit, "dc" a distribution centre, "qc" a quality-control bench,
// "po" a purchase order), singular or plural: a thing, no quantity a value could be.
bool field_thing_abbreviation(std::string_view lower);
// Whether a lower-case word is one of the field's words for the things a process makes, moves or
// handles that WordNet knows first as something else ("part": a portion, "lot": a large amount,
// "job": a piece of work), singular or plural: in the field each names a thing counted or pointed
// at ("a part", "every lot", "jobs arrive").
bool field_thing_word(std::string_view lower);
// Whether a lower-case word is one of 10 units of measure practitioners join to a number with no
// space ("25.10mm", "40kg", "25pcs"): lengths, weights, volumes and pieces, each reading one way
// there. "m" (minutes, metres or a million) and "pc" (pieces or per cent) are none of them.
bool joined_measure_unit(std::string_view lower);
// Whether a lower-case word before a whole number names that period of a series ("week 8").
bool period_label_word(std::string_view lower);
// 5 words that point at one period ("next year", "last month", "this week"): the period is named
// by them, so a number after it is no label of it.
bool points_to_a_period(std::string_view lower);

}  // namespace qz::ask
