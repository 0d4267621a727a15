// The reader's own word tables, kept in one place: units of time, the periods of a rate, money,
// months, and the fixed tables of words that link, open, ask for, list or negate (each declared
// beside the code that applies it: words.h, qualifiers.h, period_words.h, money_words.h).
#include <algorithm>
#include <array>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "ask/lexicon_words.h"
#include "ask/money_words.h"
#include "ask/period_words.h"
#include "ask/qualifiers.h"
#include "ask/words.h"

namespace qz::ask {

// ---- The fixed tables of the question's words ------------------------------------------------

namespace {

using Table = std::unordered_set<std::string_view>;

// Each table here is a set built at its first use and then kept for the life of the program; the
// views in it point at string literals, so they never dangle. The predicates further down look one
// word up in one table. A lookup compares the whole word exactly, with no folding of case and no
// stemming, so a caller passes a lower-case word and each inflection that should match needs its
// own entry.
const Table& stop_words() {
  static const Table t = {
      "a", "an", "the", "of", "in", "on", "at", "to", "for", "and", "or", "is", "are", "was",
      "were", "be", "been", "by", "with", "from", "as", "that", "this", "these", "those", "it",
      "its", "what", "which", "who", "whom", "find", "compute", "calculate", "determine", "given",
      "give", "using", "use", "how", "does", "do", "if", "when", "where", "there", "then", "than",
      "into", "per", "has", "have", "had", "will", "would", "can", "could", "should", "must", "we",
      "you", "your", "our", "i", "me", "my", "they", "their", "he", "she", "his", "her", "them",
      "so", "such", "each", "any", "all", "some", "about", "after", "before", "over", "under",
      "between", "through", "during", "out", "up", "down", "off", "not", "no", "only", "also",
      "very", "just", "please", "pls", "plz", "thx", "evaluate", "obtain", "get", "whats", "what's", "let", "suppose",
      "assume", "consider", "value", "result", "answer"};
  return t;
}

// Overlaps the stop words widely but is a separate set: "whose", "while" and "versus" are here and
// are no stop words, while "the" and "find" are stop words and do not connect. A word added to one
// table is not added to the other.
const Table& connector_words() {
  static const Table t = {
      "given", "with", "when", "if", "where", "using", "that", "which", "whose", "assuming", "for",
      "from", "of", "in", "at", "to", "by", "on", "after", "before", "under", "between", "while",
      "as", "than", "and", "or", "is", "are", "was", "were", "be", "will", "does", "do", "would",
      "should", "can", "could", "must", "has", "have", "had", "about", "around", "over", "across",
      "among", "within", "per", "versus", "vs", "against", "into", "onto", "through",
      // A subject pronoun opens a clause: it ends the noun phrase before it.
      "it", "they", "we", "you", "he", "she"};
  return t;
}

// Holds the words as they stand singly, so an opening of several words is known here only by its
// first: "let us" by "let", "tell me" by "tell".
const Table& opening_words() {
  static const Table t = {
      "verify", "check", "show", "prove", "decide", "test", "confirm", "is", "are", "does", "do",
      "can", "will", "would", "should", "could", "if", "given", "suppose", "assume", "consider",
      "let", "use", "using", "with", "for", "in", "a", "an", "there", "we", "i", "you", "they",
      "it", "here", "this", "that", "these", "those", "imagine", "assess", "tell", "say", "on",
      "at", "after", "when", "two", "three"};
  return t;
}

// Base forms only: "estimate" asks for a result, but "estimated" and "estimates" are not found, so
// a word describing a given number is not taken for a request.
const Table& request_words() {
  static const Table t = {"how", "what", "find", "give", "which", "state", "obtain", "compute",
                          "express", "predict", "estimate", "evaluate", "calculate", "determine"};
  return t;
}

// The count nouns stand in the singular: "score" and "point" match, "scores" and "points" do not.
// A caller holding a plural has to reduce it before asking.
const Table& list_words() {
  static const Table t = {"set", "data", "list", "item", "value", "given", "score", "point",
                          "these", "those", "above", "below", "entry", "group", "sample",
                          "number", "series", "result", "figure", "record", "dataset", "reading",
                          "following", "collection", "observation", "measurement"};
  return t;
}

// Wider than the four words operation_symbol can write as a sign: it also holds results ("ratio",
// "total"), shares ("percent", "fraction") and factors ("twice", "half"). Forms are listed one by
// one, so "add" and "adding" match but "added" does not.
const Table& operation_words() {
  static const Table t = {"divided", "divide", "ratio", "times", "plus", "minus", "multiplied",
                          "multiply", "product", "squared", "square", "root", "twice", "double",
                          "triple", "half", "adding", "add", "subtract", "subtracting",
                          "difference", "quotient", "reciprocal", "inverse", "percent",
                          "percentage", "fraction", "proportion", "total", "combined"};
  return t;
}

// The contractions stand without their apostrophe: "dont" is found, "don't" is not, so the
// apostrophe has to be gone before the lookup. The words for a direction of turning count as
// negations here too.
const Table& negation_words() {
  static const Table t = {"no", "not", "nor", "cant", "dont", "isnt", "wont", "omit", "never",
                          "arent", "except", "ignore", "rather", "cannot", "doesnt", "without",
                          "neither", "instead", "neglect", "ignoring", "shouldnt", "omitting",
                          "excluding", "clockwise", "neglecting", "anticlockwise",
                          "counterclockwise"};
  return t;
}

// Both the plain words for no value and the participles of throwing a thing away count, so
// "scrapped" answers as "worthless" does. The base verbs, such as "scrap" and "dump", do not.
const Table& worth_nothing_words() {
  static const Table t = {"nothing", "worthless", "valueless", "zero", "thrown",
                          "discarded", "scrapped", "dumped", "binned"};
  return t;
}

}  // namespace

// These predicates are independent, and one word may satisfy several: "given" is a stop word, a
// connector, an opening word and a list word at once. A caller that wants a single role for a word
// has to choose the order in which it asks.
bool is_stop_word(std::string_view w) { return stop_words().count(w) != 0; }
bool is_connector_word(std::string_view w) { return connector_words().count(w) != 0; }
bool is_opening_word(std::string_view w) { return opening_words().count(w) != 0; }
bool is_request_word(std::string_view w) { return request_words().count(w) != 0; }
bool is_list_word(std::string_view w) { return list_words().count(w) != 0; }
bool is_operation_word(std::string_view w) { return operation_words().count(w) != 0; }
bool is_negation_word(std::string_view w) { return negation_words().count(w) != 0; }
bool says_worth_nothing(std::string_view w) { return worth_nothing_words().count(w) != 0; }

// Gives a sign only to the four words that stand between two operands as the sign would. Other
// operation words, "multiplied" and "ratio" among them, give an empty view, so a word that passes
// is_operation_word may still have no symbol and the result must be tested for emptiness.
std::string_view operation_symbol(std::string_view w) {
  if (w == "plus") return "+";
  if (w == "minus") return "-";
  if (w == "times") return "*";
  if (w == "divided") return "/";
  return {};
}

// Both words are connectors as well, so a caller that treats connectors as the end of a phrase has
// to ask this first to tell them apart.
bool opens_value_phrase_word(std::string_view w) { return w == "at" || w == "within"; }

bool names_tolerance(std::string_view w) { return w == "tolerance" || w == "tolerances"; }

// The forms of "do" are counted with the modals, since they too stand before the subject in a
// question ("should we", "does it").
bool is_modal_word(std::string_view w) {
  static const Table t = {"should", "shall", "can", "could", "would", "will", "must", "may", "might", "do", "does", "did"};
  return t.count(w) != 0;
}

bool is_subject_pronoun(std::string_view w) {
  static const Table t = {"we", "i", "you", "they"};
  return t.count(w) != 0;
}

// "you" is in this table and in the subject pronouns, because English writes both cases alike; the
// word by itself cannot settle which it is.
bool is_object_pronoun(std::string_view w) {
  static const Table t = {"me", "us", "him", "her", "them", "you"};
  return t.count(w) != 0;
}

// Returns -1 for the low end of a scale, 1 for the high end and 0 for a word that names neither,
// so 0 means no match and not a middle. "min" is the low end here but a minute in time_unit_word:
// the caller has to know from the context which to ask.
int scale_end_word(std::string_view w) {
  static const Table low = {"low", "lower", "lowest", "minimum", "min", "least", "smallest"};
  static const Table high = {"high", "higher", "highest", "upper", "maximum", "max", "greatest", "largest"};
  return low.count(w) ? -1 : high.count(w) ? 1 : 0;
}

// Each phrase is a list of single words, to be compared word by word with a question already
// split. "me" and "the" are phrases of their own, so "give me the" is made up of three entries and
// needs none for the whole.
const std::vector<std::vector<std::string_view>>& request_lead_phrases() {
  static const std::vector<std::vector<std::string_view>> kPhrases = {
      {"please"}, {"can", "you"}, {"could", "you"}, {"what", "is"}, {"what", "are"}, {"what's"},
      {"whats"}, {"find"}, {"compute"}, {"calculate"}, {"determine"}, {"evaluate"}, {"give"},
      {"get"}, {"obtain"}, {"tell", "me"}, {"work", "out"}, {"me"}, {"the"}};
  return kPhrases;
}

// Phrases said in passing that change no value: where stock is kept ("keep on hand"), the whole
// of what was named ("as a whole", "at any one time"), and a remark ("either way").
const std::vector<std::vector<std::string_view>>& phrases_changing_nothing() {
  static const std::vector<std::vector<std::string_view>> kPhrases = {
      {"on", "hand"}, {"as", "a", "whole"}, {"at", "any", "one", "time"}, {"either", "way"}};
  return kPhrases;
}

// ---- Units of time and months -----------------------------------------------------------------

std::optional<TimeUnit> time_unit_word(std::string_view w) {
  // Several words share a unit: "night" is a day and "annum" a year. A fortnight has a unit of its
  // own here, while "fortnightly" in the period table is two weeks, so code comparing the two has
  // to convert. "second" is also an ordinal in ordinal_word and "min" a low end in scale_end_word;
  // this table always reads them as time.
  static const std::unordered_map<std::string_view, TimeUnit> kWords = {
      {"s", TimeUnit::Second},      {"sec", TimeUnit::Second},    {"secs", TimeUnit::Second},
      {"second", TimeUnit::Second}, {"seconds", TimeUnit::Second}, {"min", TimeUnit::Minute},
      {"mins", TimeUnit::Minute},   {"minute", TimeUnit::Minute}, {"minutes", TimeUnit::Minute},
      {"h", TimeUnit::Hour},        {"hr", TimeUnit::Hour},       {"hrs", TimeUnit::Hour},
      {"hour", TimeUnit::Hour},     {"hours", TimeUnit::Hour},    {"d", TimeUnit::Day},
      {"day", TimeUnit::Day},       {"days", TimeUnit::Day},      {"wk", TimeUnit::Week},
      {"wks", TimeUnit::Week},      {"week", TimeUnit::Week},     {"weeks", TimeUnit::Week},
      {"mo", TimeUnit::Month},      {"mos", TimeUnit::Month},     {"mth", TimeUnit::Month},
      {"mths", TimeUnit::Month},    {"month", TimeUnit::Month},   {"months", TimeUnit::Month},
      {"qtr", TimeUnit::Quarter},   {"qtrs", TimeUnit::Quarter},  {"quarter", TimeUnit::Quarter},
      {"quarters", TimeUnit::Quarter}, {"yr", TimeUnit::Year},    {"yrs", TimeUnit::Year},
      {"year", TimeUnit::Year},     {"years", TimeUnit::Year},    {"annum", TimeUnit::Year},
      {"night", TimeUnit::Day},     {"nights", TimeUnit::Day},
      {"fortnight", TimeUnit::Fortnight}, {"fortnights", TimeUnit::Fortnight},
      {"shift", TimeUnit::Shift},   {"shifts", TimeUnit::Shift}};
  auto it = kWords.find(w);
  if (it == kWords.end()) return std::nullopt;
  return it->second;
}

// The number counts from zero: "january" is 0 and "december" 11. As 0 is a valid month, test
// whether the optional holds a value, not whether the number is nonzero. Only full names match;
// calendar_place also takes shortened ones.
std::optional<size_t> month_number(std::string_view w) {
  static constexpr std::array<std::string_view, 12> kMonths = {"january", "february", "march",     "april",
                                                                "may",     "june",     "july",      "august",
                                                                "september", "october", "november", "december"};
  const auto it = std::find(kMonths.begin(), kMonths.end(), w);
  if (it == kMonths.end()) return std::nullopt;
  return static_cast<size_t>(it - kMonths.begin());
}

bool month_name(std::string_view w) { return month_number(w).has_value(); }

// Returns the length of the cycle and the place in it, counted from zero: "march" gives 12 and 2,
// "wed" gives 7 and 2. The length tells months from weekdays, as the place alone cannot.
std::optional<std::pair<size_t, size_t>> calendar_place(std::string_view w) {
  static constexpr std::array<std::string_view, 12> kMonths = {"january", "february", "march",     "april",
                                                                "may",     "june",     "july",      "august",
                                                                "september", "october", "november", "december"};
  static constexpr std::array<std::string_view, 7> kDays = {"monday", "tuesday",  "wednesday", "thursday",
                                                             "friday", "saturday", "sunday"};
  // Accepts any beginning of a name from three letters up, such as "sept" or "thurs". Three is the
  // least that is unambiguous: "ma" would begin both March and May, and "ju" both June and July. A
  // plural like "mondays" is longer than the name and so does not match.
  auto names = [&](std::string_view full) { return w.size() >= 3 && full.starts_with(w); };
  for (size_t k = 0; k < kMonths.size(); ++k)
    if (names(kMonths[k])) return std::pair{kMonths.size(), k};
  for (size_t k = 0; k < kDays.size(); ++k)
    if (names(kDays[k])) return std::pair{kDays.size(), k};
  return std::nullopt;
}

// Unlike calendar_place, this takes a fixed list of short forms and the plural weekdays: "mondays"
// passes here and has no place there, while "febr" has a place and does not pass here. Full month
// names come from month_name, so "may" is a calendar name although it is a modal word too.
bool calendar_name(std::string_view w) {
  static const Table t = {"monday",   "tuesday",  "wednesday", "thursday", "friday",  "saturday", "sunday",
                          "mondays",  "tuesdays", "wednesdays", "thursdays", "fridays", "saturdays", "sundays",
                          "mon",      "tue",      "tues",      "wed",      "thu",     "thur",     "thurs",
                          "fri",      "sat",      "sun",       "jan",      "feb",     "mar",      "apr",
                          "jun",      "jul",      "aug",       "sep",      "sept",    "oct",      "nov",
                          "dec"};
  return t.count(w) != 0 || month_name(w);
}

// Holds no unit of time; those are found through time_unit_word, so a caller that accepts either
// has to ask both.
bool joined_measure_unit(std::string_view w) {
  static const Table t = {"mm", "cm", "km", "kg", "lb", "lbs", "oz", "ft", "gal", "pcs"};
  return t.count(w) != 0;
}

bool field_thing_abbreviation(std::string_view w) {
  static const Table t = {"sku", "skus", "dc", "dcs", "qc", "po", "pos"};
  return t.count(w) != 0;
}

bool field_thing_word(std::string_view w) {
  static const Table t = {"part", "parts", "lot", "lots", "job", "jobs"};
  return t.count(w) != 0;
}

// Only the singular labels a period: "week" passes and "weeks" does not, which keeps "week 14"
// apart from a length such as "14 weeks".
bool period_label_word(std::string_view w) {
  // "wk" is how tickets and chats write a week's label ("wk 14").
  return w == "week" || w == "month" || w == "day" || w == "period" || w == "quarter" || w == "year" || w == "wk";
}

bool points_to_a_period(std::string_view w) {
  static const Table t = {"last", "past", "previous", "this", "next"};
  return t.count(w) != 0;
}

// ---- Period words ------------------------------------------------------------------------------

namespace {

// The length of a period as a count of units, not how often it occurs: "semiweekly" is half a
// week, so a smaller count means a more frequent event.
struct ExactPeriod {
  TimeUnit unit;
  double count;
};

// Words with one meaning as a period. WordNet 3.0 glosses each so: "semiannual, half-yearly:
// occurring or payable twice each year", "fortnightly: occurring every two weeks", "semimonthly:
// occurring twice a month", "biennial: occurring every second year".
const std::unordered_map<std::string_view, ExactPeriod>& exact_periods() {
  // A word belongs here only if its length is certain, because period_word trusts this table
  // before its other rules. A word of two readings, such as "biweekly" (twice a week or every two
  // weeks), stays out and is caught by its ending as a period of unknown length.
  static const std::unordered_map<std::string_view, ExactPeriod> kWords = {
      {"hourly", {TimeUnit::Hour, 1}},          {"daily", {TimeUnit::Day, 1}},
      {"nightly", {TimeUnit::Day, 1}},          {"day-to-day", {TimeUnit::Day, 1}},
      {"day-by-day", {TimeUnit::Day, 1}},       {"day-after-day", {TimeUnit::Day, 1}},
      {"weekly", {TimeUnit::Week, 1}},          {"hebdomadal", {TimeUnit::Week, 1}},
      {"hebdomadary", {TimeUnit::Week, 1}},     {"fortnightly", {TimeUnit::Week, 2}},
      {"semiweekly", {TimeUnit::Week, 0.5}},    {"semi-weekly", {TimeUnit::Week, 0.5}},
      {"monthly", {TimeUnit::Month, 1}},        {"semimonthly", {TimeUnit::Month, 0.5}},
      {"semi-monthly", {TimeUnit::Month, 0.5}}, {"quarterly", {TimeUnit::Quarter, 1}},
      {"semiannual", {TimeUnit::Month, 6}},     {"semi-annual", {TimeUnit::Month, 6}},
      {"semiannually", {TimeUnit::Month, 6}},   {"semi-annually", {TimeUnit::Month, 6}},
      {"half-yearly", {TimeUnit::Month, 6}},    {"halfyearly", {TimeUnit::Month, 6}},
      {"annual", {TimeUnit::Year, 1}},          {"annually", {TimeUnit::Year, 1}},
      {"yearly", {TimeUnit::Year, 1}},          {"annualized", {TimeUnit::Year, 1}},
      {"annualised", {TimeUnit::Year, 1}},      {"biennial", {TimeUnit::Year, 2}},
      {"biennially", {TimeUnit::Year, 2}},      {"triennial", {TimeUnit::Year, 3}},
      {"triennially", {TimeUnit::Year, 3}}};
  return kWords;
}

// The endings of period words: a word that ends so and is not in the table above writes a period
// the reader does not know ("biweekly", "bi-monthly", "tri-annual", "twice-daily", "quadrennial",
// "bimestrial").
constexpr std::array<std::string_view, 18> kPeriodEndings = {
    "hourly", "daily",     "nightly",  "weekly",     "monthly",    "quarterly", "yearly",   "annual",  "annually",
    "ennial", "ennially",  "fortnightly", "annualized", "annualised", "mestrial", "mestral", "mestrially", "diurnal"};

// The size test has to come first: for a word shorter than the ending the unsigned subtraction
// would wrap round and substr would throw. A word equal to the ending also passes.
bool ends_with(std::string_view w, std::string_view end) {
  return w.size() >= end.size() && w.substr(w.size() - end.size()) == end;
}

}  // namespace

// "other" counts as 2, as in "every other week", and "half" as 0.5, so the result need not be
// whole. Counts above twelve are not read.
std::optional<double> count_word(std::string_view w) {
  static const std::unordered_map<std::string_view, double> kWords = {
      {"one", 1},   {"two", 2},   {"three", 3}, {"four", 4},     {"five", 5},     {"six", 6},    {"seven", 7},
      {"eight", 8}, {"nine", 9},  {"ten", 10},  {"eleven", 11},  {"twelve", 12},  {"other", 2}, {"half", 0.5}};
  auto it = kWords.find(w);
  if (it == kWords.end()) return std::nullopt;
  return it->second;
}

// WordNet 3.0 glosses each as a count of times: "once: on one occasion; one time", "twice: two
// times", "thrice: three times".
std::optional<double> times_word(std::string_view w) {
  if (w == "once") return 1;
  if (w == "twice") return 2;
  if (w == "thrice") return 3;
  return std::nullopt;
}

// Starts at "second" and ends at "sixth"; "first" gives no value. "second" is a unit of time in
// time_unit_word as well, so the order in which a caller asks decides its reading.
std::optional<double> ordinal_word(std::string_view w) {
  static const std::unordered_map<std::string_view, double> kWords = {
      {"second", 2}, {"third", 3}, {"fourth", 4}, {"fifth", 5}, {"sixth", 6}};
  auto it = kWords.find(w);
  if (it == kWords.end()) return std::nullopt;
  return it->second;
}

// Tries three rules from the surest to the loosest: the exact table, a count joined to an exact
// word, then a known ending. The first field of the result says whether the length is known; when
// it is false, the word writes a period but its unit and count must not be used. No result means
// the word is no period word at all.
std::optional<PeriodWord> period_word(std::string_view w) {
  const auto& exact = exact_periods();
  // Has to come before the hyphen and the endings: "weekly" also ends in a known ending and would
  // otherwise lose its length, and "half-yearly" is given as six months here, not as half a year.
  if (auto it = exact.find(w); it != exact.end()) return PeriodWord{true, it->second.unit, it->second.count};
  // A count joined to a period word of one period: "six-monthly" is every six months, "two-weekly"
  // every two weeks.
  if (const size_t dash = w.find('-'); dash != std::string_view::npos) {
    // Splits at the first hyphen only, so the count must be a single word: "twelve-hourly" is 12
    // hours, but "twenty-four-hourly" has "twenty" before the hyphen, which is no count word, and
    // falls through to the endings.
    const std::optional<double> n = count_word(w.substr(0, dash));
    auto it = exact.find(w.substr(dash + 1));
    // Requires a base of exactly one unit, because a count joined to a multiple or a part is
    // unclear: "two-fortnightly" is not worked out as four weeks but falls through and is reported
    // as a period of unknown length.
    if (n && it != exact.end() && it->second.count == 1)
      return PeriodWord{true, it->second.unit, *n * it->second.count};
  }
  // Last, since nearly every exact word would match here too. The declared size of the list must
  // equal its entries: a spare slot would hold an empty ending, which every word ends with, and
  // every word would become a period.
  for (std::string_view end : kPeriodEndings)
    if (ends_with(w, end)) return PeriodWord{false};
  return std::nullopt;
}

bool working_calendar_word(std::string_view w) {
  return w == "working" || w == "work" || w == "business" || w == "operating" || w == "production";
}

// Contains everything working_calendar_word accepts, which adds "business" and "production" to the
// verbs and nouns listed here. A word added there is therefore accepted here as well, but not the
// other way round.
bool working_time_word(std::string_view w) {
  static const std::array<std::string_view, 16> kWords = {"work",    "works",   "worked", "working",   "run",   "runs",
                                                          "running", "operate", "operates", "operated", "operating",
                                                          "open",    "opens",   "operation", "operations", "staffed"};
  return working_calendar_word(w) || std::find(kWords.begin(), kWords.end(), w) != kWords.end();
}

// ---- Money -------------------------------------------------------------------------------------

bool is_money_subunit(std::string_view w) {
  // The names outside ASCII are compared byte by byte, so the word must be in the same encoding
  // and composed form as this source. The array size must match the number of names: a spare slot
  // would be an empty view, and an empty word would then pass as money.
  static const std::array<std::string_view, 29> kWords = {
      "cent",    "cents",    "ct",      "cts",      "penny",   "pence",   "pennies", "paise",   "paisa",   "kopek",
      "kopeks",  "kopeck",   "kopecks", "centime",  "centimes", "rappen", "groschen", "pfennig", "pfennigs", "centavo",
      "centavos", "centesimo", "centesimi", "satang", "sen",     "öre",     "øre",     "halala",  "¢"};
  return std::find(kWords.begin(), kWords.end(), w) != kWords.end();
}

// Parts of a currency are not included: "cents" is false here and true in is_money_subunit, so an
// amount in cents can be told from one in whole units. The array size must match the names here
// too.
bool is_currency_word(std::string_view w) {
  static const std::array<std::string_view, 26> kWords = {
      "dollar", "dollars", "usd", "eur", "euro", "euros", "gbp", "inr", "rupee", "rupees", "rs", "yen", "jpy",
      "chf",    "franc",   "francs", "cad", "aud", "cny", "yuan", "rmb", "sek", "nok", "dkk", "bucks", "eurs"};
  return std::find(kWords.begin(), kWords.end(), w) != kWords.end();
}

// Takes the whole sign as text and not as one character, since the signs other than "$" are
// several bytes long in UTF-8. "¢" is a subunit and is not among them.
bool is_currency_sign(std::string_view t) { return t == "$" || t == "€" || t == "£" || t == "¥" || t == "₹"; }

}  // namespace qz::ask
