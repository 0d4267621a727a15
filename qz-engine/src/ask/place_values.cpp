// Placing the values a question states into one capability's inputs: explicit assignments, then
// lists, then numbers by the words around them, then written choices.
#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <limits>
#include <unordered_map>

#include "ask/count_of_listed_items.h"
#include "ask/numbered_rows.h"
#include "ask/count_at_any_time.h"
#include "ask/cycle_every.h"
#include "ask/model_tokens.h"
#include "ask/next_period.h"
#include "ask/named_alike.h"
#include "ask/stock_out_chance.h"
#include "ask/stated_bounds.h"
#include "ask/named_in_passing.h"
#include "ask/able_amount.h"
#include "ask/size_counted_over.h"
#include "ask/inspection_unit.h"
#include "ask/restated_clause.h"
#include "ask/leftover_values.h"
#include "ask/costs_by_period.h"
#include "ask/rate_left.h"
#include "ask/things_per_time_left.h"
#include "ask/rate_as_cycle_left.h"
#include "ask/list_runs.h"
#include "ask/time_staffed.h"
#include "ask/time_unit_list_name.h"
#include "ask/ordered_last_list.h"
#include "ask/labelled_items.h"
#include "ask/labelled_lists.h"
#include "ask/label_first_series.h"
#include "ask/point_records.h"
#include "ask/month_series.h"
#include "ask/year_series.h"
#include "ask/bracket_values.h"
#include "ask/driver_value.h"
#include "ask/first_run_count.h"
#include "ask/forecast_and_actual.h"
#include "ask/said_and_happened.h"
#include "ask/period_labels.h"
#include "ask/any_of_count.h"
#include "ask/asked_output.h"
#include "ask/bounds.h"
#include "ask/bound_confidence.h"
#include "ask/acceptance_limit.h"
#include "ask/value_own_word.h"
#include "ask/share_named_after.h"
#include "ask/units_time_each.h"
#include "ask/maximum_count.h"
#include "ask/mission_time.h"
#include "ask/service_goal.h"
#include "ask/list_unit.h"
#include "ask/greek_initials.h"
#include "ask/notation.h"
#include "ask/numbered_items.h"
#include "ask/numbered_order.h"
#include "ask/context.h"
#include "ask/each_count.h"
#include "ask/initials.h"
#include "ask/its_values.h"
#include "ask/limit_in_its_unit.h"
#include "ask/index_numbers.h"
#include "ask/job_items.h"
#include "ask/price_share.h"
#include "ask/unit_price_share.h"
#include "ask/count_words.h"
#include "ask/count_per_unit.h"
#include "ask/least_required_level.h"
#include "ask/amount_per_thing.h"
#include "ask/counts_within.h"
#include "ask/averaged_window.h"
#include "ask/compact_forms.h"
#include "ask/constant_series.h"
#include "ask/calendar.h"
#include "ask/choice_alternatives.h"
#include "ask/choice_gloss.h"
#include "ask/choice_shares.h"
#include "ask/class_limits.h"
#include "ask/lexicon.h"
#include "ask/money_words.h"
#include "ask/one_time_unit.h"
#include "ask/one_observation.h"
#include "ask/ordinal_unit_times.h"
#include "ask/output_names.h"
#include "ask/own_nouns.h"
#include "ask/pair_header.h"
#include "ask/period_words.h"
#include "ask/precedence_words.h"
#include "ask/price_breaks.h"
#include "ask/quantity_per_order.h"
#include "ask/qualifiers.h"
#include "ask/point_of_use.h"
#include "ask/ranges.h"
#include "ask/required_band.h"
#include "ask/shift_time.h"
#include "ask/shifts_a_day.h"
#include "ask/clock_window.h"
#include "ask/duty_time.h"
#include "ask/no_calendar_period.h"
#include "ask/rate_per_count.h"
#include "ask/read_capability.h"
#include "ask/regressed_on.h"
#include "ask/count_before_noun.h"
#include "ask/count_of_clause_period.h"
#include "ask/letter_of_each.h"
#include "ask/each_of_count.h"
#include "ask/sample_per_lot.h"
#include "ask/size_of_each_sample.h"
#include "ask/sample_period.h"
#include "ask/series_head.h"
#include "ask/stated.h"
#include "ask/stated_parameters.h"
#include "ask/sum_parts.h"
#include "ask/table_rows.h"
#include "ask/time_order.h"
#include "ask/unmatched_periods.h"
#include "ask/value_chances.h"
#include "ask/value_phrase.h"
#include "ask/value_reading.h"
#include "ask/verb_words.h"
#include "ask/numbered_head.h"
#include "ask/numbered_thing.h"
#include "ask/step_order.h"
#include "ask/whole_or_part_share.h"
#include "ask/words.h"
#include "lib/excerpt.h"
#include "lib/unicode.h"
#include "lib/written_number.h"

namespace qz::ask {

namespace {

constexpr size_t kMaxRunNumbers = 2000;

bool is_list_type(const std::string& t) { return t == "vector" || t == "matrix" || t == "edges"; }
bool takes_shape(const ProcedureInput& in, size_t depth) { return in.type == "vector" ? depth == 1 : depth == 2; }

bool unit_dimensionless(const UnitReading& u) { return u.quantity.dim == DimensionVector{}; }

const DimensionVector* kind_dimension(const ModelPack& model, const ProcedureInput& in) {
  auto it = model.kinds.find(in.kind);
  return it == model.kinds.end() ? nullptr : &it->second.dim;
}

int64_t saturating_int(double x) {
  if (std::isnan(x)) return 0;
  if (x >= 9223372036854775807.0) return std::numeric_limits<int64_t>::max();
  if (x <= -9223372036854775808.0) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(x);
}

// A number joined to its neighbours is a piece of a number this reader does not read whole: it is
// never placed, and the reading says which text it left unread, once per run.
void leave_joined_number(ReadingState& s, size_t p) {
  const QuestionToken& t = s.tokens[p];
  const std::string_view written = s.text.substr(t.run_begin, t.run_end - t.run_begin);
  std::string doubt = "'" + message_excerpt(written) + "' is not read as a number" + (reads_two_ways(written) ? ": it reads two ways" : "");
  if (std::find(s.reading.doubts.begin(), s.reading.doubts.end(), doubt) == s.reading.doubts.end())
    s.doubt(std::move(doubt));
}

WordSet output_word_set(const ProcedureOutput& o) {
  const KeptWords words = kept_content_words(o.meaning);
  WordSet set(words.begin(), words.end());
  std::string lower = lower_text(o.symbol);
  size_t from = 0;
  for (;;) {
    size_t at = lower.find('_', from);
    std::string piece = lower.substr(from, at == std::string::npos ? std::string::npos : at - from);
    if (!piece.empty()) set.insert(word_form(piece));
    if (at == std::string::npos) break;
    from = at + 1;
  }
  return set;
}

constexpr size_t kMaxSymbolWords = 5;

// The input whose symbol the words ending at `last` write, one word ("demand") or several read as
// one with "_" ("order cost", "processing times"); the longest such name wins.
const ProcedureInput* input_named_by_symbol(const ReadingState& s, size_t last) {
  const Tokens& t = s.tokens;
  std::string name;
  const ProcedureInput* found = nullptr;
  for (size_t n = 0; n < kMaxSymbolWords && n <= last && t[last - n].is_word(); ++n) {
    name = n == 0 ? t[last].lower : t[last - n].lower + "_" + name;
    for (const ProcedureInput& in : s.capability.inputs)
      if (lower_text(in.symbol) == name) found = &in;
  }
  return found;
}

// Whether the word at i is a name by itself: what stands before it is no word, or a word that opens
// the values of a question ("with h = 6"), not one that joins the words of a longer name ("mean time
// between failures = 500", "price per unit = 25").
bool name_of_one_word(const Tokens& t, size_t i) {
  if (i == 0 || !t[i - 1].is_word()) return true;
  const std::string& w = t[i - 1].lower;
  return w == "and" || opens_values(w);
}

// Whether the token at p ends a name before "=" as a piece of it: a number after a word ("forecast
// for period 1 = 140", "machine 2 = [...]") or a bracket joined to a word ("E[S] = 1.5"). Before a
// colon a number is a value ("actual output of 200: utilization?").
bool ends_name(const Tokens& t, size_t p) {
  if (p == 0 || !t[p - 1].is_word() || p + 1 >= t.size() || t[p + 1].text != "=") return false;
  return t[p].is_number() || (t[p].is_group() && !t[p].spaced);
}

// The input a name written before "=" or ":" names by all its words ("lower specification limit",
// "time of each job on machine 2"): the one input whose words hold every content word of the name,
// and whose meaning writes every number of the name. None when no input, or more than one, does.
// The name runs back to a value, a separator, another "=", or a word that opens the values.
// `holders` counts the inputs that hold the whole name; `foreign` tells whether a word of the name
// is no word of any input; with `symbol_settles`, of several inputs that hold the name the one whose
// symbol it writes whole is named; with `documented` (set with `symbol_settles` too), a name the
// capability's own documents give one input names it.
// With `counts`, a number that counts the thing named before it inside the name ("machine 2
// times") is a piece of the name as one that ends it is, and its position is added to `counts`.
const ProcedureInput* input_named_by_words(const ReadingState& s, size_t last, size_t* holders = nullptr,
                                           bool* foreign = nullptr, bool symbol_settles = false,
                                           bool documented = false, std::vector<size_t>* counts = nullptr) {
  const Tokens& t = s.tokens;
  WordSet name;
  WordList written;  // the name's words as written, in their order ("total components")
  std::vector<std::string> numbers;
  size_t p = last;
  const bool ends_with_number = ends_name(t, p);
  if (ends_with_number) {
    if (t[p].is_number()) numbers.push_back(t[p].text);
    --p;
  }
  for (size_t n = 0; n < 8 && (t[p].is_word() || (counts && n > 0 && p > 0 && counts_inside_name(t, p))); ++n) {
    if (!t[p].is_word()) {
      numbers.push_back(t[p].text);
      written.insert(written.begin(), t[p].lower);
      counts->push_back(p);
      --p;
      continue;
    }
    const bool a_value = p > 0 && t[p - 1].is_symbol() && t[p - 1].text == "=";  // "rule = fcfs due dates ="
    if (n > 0 && (name_of_one_word(t, p + 1) || a_value)) break;
    for (const std::string& piece : split_normalised(t[p].lower, '-'))
      if (!piece.empty()) {
        written.insert(written.begin(), piece);
        if (!is_stop_word(piece) && !is_list_word(piece)) name.insert(piece);
      }
    if (p == 0) break;
    --p;
  }
  if (name.empty()) return nullptr;
  // An item of a list of values may be named as the capability's own documents name one input
  // ("lot size 300" of the order quantity).
  const ProcedureInput* doc =
      symbol_settles || documented ? input_documented_as(s.index.documented_names, s.capability, written) : nullptr;
  if (doc && !ends_with_number) {
    if (holders) *holders = 1;
    if (foreign) *foreign = false;
    return doc;
  }
  if (foreign)
    *foreign = std::any_of(name.begin(), name.end(), [&](const std::string& w) {
      return std::none_of(s.capability.inputs.begin(), s.capability.inputs.end(),
                          [&](const ProcedureInput& in) { return input_vocabulary(in).count(w) > 0; });
    });
  std::vector<const ProcedureInput*> found;
  for (const ProcedureInput& in : s.capability.inputs) {
    if (count_common_words(name, input_vocabulary(in)) != name.size()) continue;
    const Tokens& meaning = model_text_tokens(in.meaning);
    const bool numbers_written = std::all_of(numbers.begin(), numbers.end(), [&](const std::string& x) {
      return std::any_of(meaning.begin(), meaning.end(), [&](const QuestionToken& m) { return m.is_number() && m.text == x; });
    });
    if (numbers_written) found.push_back(&in);
  }
  if (holders) *holders = found.size();
  if (found.size() == 1) return found.front();
  if (!symbol_settles) return nullptr;
  // Several inputs hold the name ("number of servers": the servers, and the service rate per
  // server): the one whose own symbol the name writes whole.
  std::erase_if(found, [&](const ProcedureInput* in) {
    const WordList& pieces = model_text_forms(in->symbol, '_');
    return !std::all_of(pieces.begin(), pieces.end(), [&](const std::string& w) { return w.empty() || name.count(w) > 0; });
  });
  return found.size() == 1 ? found.front() : nullptr;
}

// Whether the value is a plain length of time: a number and its unit of time alone ("45 minutes",
// "30 s"), no period, scale or percent, every word of it one the reader applies.
bool plain_length_of_time(const ValueReading& v) {
  const QualifiedValue& q = v.qualified;
  return q.duration && !q.period && q.understood && q.scale.is_one() && q.percent.is_one() && !v.percent_sign &&
         q.period_count == 1.0 && q.times == 1.0 && !q.working_period && !q.period_of_clause && q.kind_words.empty() &&
         q.formed.empty() && v.end == q.last;
}

// Where the name of the value at `at`, ending with the word at `last` right before it, begins, when
// the two stand as one item of a list of values: the separator or the word that opens the values
// before the name (the name's first token when it opens the question), and the value with its unit
// ends at a separator. A value followed by another number ("500, 1200, 800") heads a list and is no
// item.
std::optional<size_t> item_of_values(const ReadingState& s, size_t last, size_t at) {
  const Tokens& t = s.tokens;
  const ValueReading* reading = s.values.find(at);
  // A plain number, or a plain length of time ("downtime 45 minutes"), whose unit the question's
  // one unit of time takes up once every value is placed: a percent, a scale, a period or any other
  // unit after it is read with the numbers placed by their words.
  if (!reading || t[at].joined) return std::nullopt;
  const bool plain = !reading->unit_written && !reading->percent_sign && reading->end == at;
  if (!plain && !plain_length_of_time(*reading)) return std::nullopt;
  const size_t after = reading->end + 1;
  const auto separator = [&](size_t k) {
    return t[k].lower == "and" || t[k].text == "," || t[k].text == ";" || t[k].text == "." || t[k].text == "?";
  };
  if (after < t.size()) {
    if (!separator(after)) return std::nullopt;
    if (after + 1 < t.size() && (t[after + 1].is_number() || t[after + 1].is_group() || number_of_value(t, after + 1) != after + 1))
      return std::nullopt;
  }
  size_t p = last;
  for (size_t n = 0; n < 8 && p > 0 && t[p].is_word() && t[p].lower != "and" && !opens_values(t[p].lower); ++n) --p;
  if (p == 0 && t[0].is_word() && t[0].lower != "and" && !opens_values(t[0].lower)) return 0;
  if (t[p].is_word()) {
    if (p < last && (t[p].lower == "and" || opens_values(t[p].lower))) return p;
    return std::nullopt;  // a name of more than eight words
  }
  if (t[p].text == "," || t[p].text == ";" || t[p].text == ":" || t[p].text == ".") return p;
  return std::nullopt;
}

// Whether the value at p stands in a sentence that asks ("Cost of unit 50?", "what is the time of
// unit 8"): a number there says what is asked about, never a stated input. After a word that opens
// the values ("What is the reliability with component reliability 0.95, ...?") it is stated.
bool in_asking_sentence(const Tokens& t, size_t p) {
  for (size_t k = p; k > 0 && !is_sentence_end(t[k - 1]); --k) {
    if (t[k - 1].is_word() && opens_values(t[k - 1].lower)) return false;
    if (t[k - 1].is_word() && is_request_word(t[k - 1].lower)) break;
  }
  size_t end = p;
  while (end < t.size() && !is_sentence_end(t[end])) ++end;
  if (end < t.size() && t[end].text == "?") return true;
  for (size_t k = p; k > 0 && !is_sentence_end(t[k - 1]); --k)
    if (t[k - 1].is_word() && is_request_word(t[k - 1].lower)) return true;
  return false;
}

// A form of "be" that joins a name to its value.
bool be_form(const QuestionToken& t) {
  return t.is_word() && (t.lower == "is" || t.lower == "are" || t.lower == "was" || t.lower == "were");
}

struct NamedItem {
  size_t value;
  const ProcedureInput* input;
};

// The values of a list written as "name value" items without "=" (", level smoothing constant 0.3,
// trend smoothing constant 0.2, initial level 115, ..."), by the last word of each name: each item
// named by the one input whose words hold every word of its name, and whose value it fits as
// written. All or none: where one item's name is held by several inputs, or picks an input another
// item or an earlier step already filled, the items are left to the numbers read by their words, so
// that no item is taken out of the rivalry of the others ("average number in system 300, average
// time in system 2.5": both names are words of both inputs), or where a word of a name is no word of
// any input (the capability may not take that value: "mean range 2.0" beside an S chart's inputs). A
// name whose words are all inputs' words, but not one input's, leaves its value to the numbers read
// by their words. A symbol before its value is read as a symbol.
std::unordered_map<size_t, NamedItem> items_named_by_words(const ReadingState& s) {
  const Tokens& t = s.tokens;
  std::unordered_map<size_t, NamedItem> items;
  std::vector<const ProcedureInput*> used;
  for (size_t k = 0; k + 1 < t.size(); ++k) {
    // "lot size is 300" is the item "lot size 300": a form of "be" between the name and its value
    // joins them as "=" would and is no word of the name.
    const size_t i = k > 0 && be_form(t[k]) && t[k - 1].is_word() && !be_form(t[k - 1]) ? k - 1 : k;
    if (!t[i].is_word() || s.consumed[i] || !t[k + 1].spaced || s.values.named_at(i) || s.values.named_at(k)) continue;
    if (i != k && s.consumed[k]) continue;
    const size_t at = number_of_value(t, k + 1);
    if (!t[at].is_number() || s.consumed[at] || in_asking_sentence(t, at)) continue;
    const std::optional<size_t> start = item_of_values(s, i, at);
    if (!start) continue;
    // After "and" a name is an item's only where the value before "and" is one: in "demand has mean
    // 300 and standard deviation 45" both are the demand's.
    if (t[*start].lower == "and" &&
        std::none_of(items.begin(), items.end(), [&](const auto& item) { return s.values.find(item.second.value)->end + 1 == *start; }))
      continue;
    if (name_of_one_word(t, i) && !inputs_written_by(s.capability, t[i]).empty()) continue;
    // "weekly demand is normal with mean 500 and standard deviation 80": the parameters after "with"
    // are the weekly demand's, read with the quantity and its period, not items of a list.
    bool parameter = false;
    for (size_t k = *start; k <= i && !parameter; ++k) parameter = names_parameter_of_quantity(t, k);
    if (parameter) continue;
    size_t holders = 0;
    bool foreign = false;
    const ProcedureInput* input = input_named_by_words(s, i, &holders, &foreign, true);
    const ValueReading* reading = s.values.find(at);
    // A length of time with its unit is an item only where its name settles one length of time of
    // the capability's ("mean 10 days" names no mean demand, though its input counts days); any
    // other is left to the numbers read by their words, as it was before it was an item at all, and
    // takes no plain item out of the others'.
    const bool timed = reading->unit_written || reading->end != at;
    if (timed && (foreign || !input || s.is_placed(input->symbol) || std::find(used.begin(), used.end(), input) != used.end() ||
                  !is_scalar_type(input->type) || !input_timing(*input).is_time || !fit_stated_value(reading->qualified, *input)))
      continue;
    if (foreign) return {};
    if (holders == 0) continue;  // each word an input's, the name no one input's ("annual demand")
    if (!input || s.is_placed(input->symbol) || std::find(used.begin(), used.end(), input) != used.end() ||
        !is_scalar_type(input->type) || input_dimensional(s.model, *input) || !fit_stated_value(reading->qualified, *input))
      return {};
    used.push_back(input);
    items[i] = NamedItem{at, input};
  }
  return items;
}

// Numbers written into a model's name, as the 1 of "M/G/1" or of "M/M/1/K": a number joined by "/"
// to the word or the name before it. They name a model and are never a value.
void leave_model_names(ReadingState& s) {
  const Tokens& t = s.tokens;
  for (size_t p = 2; p < t.size(); ++p)
    if (t[p].is_number() && !t[p].spaced && t[p - 1].text == "/" && !t[p - 1].spaced && t[p - 2].is_word())
      s.consumed[p] = true;
}

// Numbers that are no value of an input: those inside another value's qualifiers ("per 2
// years"), a number that names a period ("forecast for week 8") or a thing ("sku 4471"), and a number the question
// denies ("not 0.95 but 0.99"). A named period or a denied number without its replacement is left
// unread, so the question is not answered as if it were not written. The number of the line or the
// machine heading a ticket's values ("Line 3 - planned 7.5 h") names which one, and is no value.
void leave_numbers_that_are_no_values(ReadingState& s) {
  for (const ValueReading& v : s.values.values)
    for (size_t k : v.qualified.inner_numbers) s.consumed[k] = true;
  for (const ValueReading& v : s.values.values)
    if (numbers_the_head(s.tokens, v.position())) s.consumed[v.position()] = true;  // "Line 3 - planned ..."
  for (const ValueReading& v : s.values.values) {
    const size_t p = v.position();
    // A thing's number ("sku 4471") says which thing, and is read.
    if (v.names_thing) s.consumed[p] = true;
    if (s.consumed[p] || (!v.names_period && !v.denied)) continue;
    s.consumed[p] = true;
    if (v.names_period || !v.replaced) s.leave_unread(p - 1, p);
  }
}

// Numbers written between bars, "design cap | effective cap | actual output = 1,000 | 850 | 765", are
// the cells of a row whose columns are named by the headings above them, which this reader does not
// match up: the name before "=" is the last heading's, not the first cell's. They are left unread.
// Bars between numbers alone, with no heading set apart by them, part the items of one list.
void leave_cells_between_bars(ReadingState& s) {
  const Tokens& t = s.tokens;
  auto bar = [&](size_t k) { return k < t.size() && t[k].text == "|"; };
  if (!bars_part_headings(t)) return;
  for (size_t p = 0; p < t.size(); ++p) {
    if (!t[p].is_number() || s.consumed[p]) continue;
    if (!(p > 0 && bar(p - 1)) && !bar(p + 1)) continue;
    s.consumed[p] = true;
    s.leave_unread(p, p);
  }
}

struct FoundList {
  size_t position;
  size_t last;  // its last token, the unit written once for its items included
  json::Value list;
  ListUnit unit;  // the unit of time written once for every item: in the list's name or after it
  WordFactor percent;  // a percent written on every item ("95%, 92% and 99%")
  // Its unit is left unread for nothing but a scale in brackets ("Spend ($k): 3, 5, 4").
  bool bracket_scale_only = false;
};

// The bracket list at p as the question's value reading read it, its unit's words marked.
FoundList bracket_list(ReadingState& s, size_t p, json::Value list) {
  FoundList found{p, p, std::move(list), {}, {}};
  if (const ListReading* r = s.values.find_list(p)) {
    found.last = r->last;
    found.unit = r->unit;
    for (auto [first, last] : r->unit_words) s.mark_unit_words(first, last);
  }
  return found;
}

// A list goes into its input in the unit written once for it ("4, 7, 2, 5 days", "[2, 3] weeks"),
// as a number would: converted where the input states its own unit, noted for the question's one
// unit where it takes any. A list whose unit the input cannot take is named and not placed. True
// when the input had a value already.
bool place_list(ReadingState& s, const ProcedureInput& in, FoundList& found) {
  if (names_one_factor(s.tokens, found.position, found.last, in)) {
    s.leave_unread(found.position, found.last);
    s.withheld.push_back(in.symbol);
    return false;
  }
  if (weights_order_open(s.tokens, in, found.position, found.last, found.list)) {
    s.doubt("the weights are written heaviest first, and no words say which period bears which");
    s.leave_unread(found.position, found.last);
    s.withheld.push_back(in.symbol);
    return false;
  }
  keep_input_order(s.tokens, in, found.position, found.last, found.list);
  // The period in the name of a series of observations ("tickets opened per day: 34, 41, ...") is
  // the step from one observation to the next, no rate to convert: the series is forecast per it.
  if (observation_series(in) && found.unit.period && !found.unit.duration && found.unit.period_count == 1.0)
    found.unit.period.reset();
  // Mean times between failures for an input of failure rates: each rate is one over its time, per
  // the time's unit ("MTBFs of 2000, 4000 and 5000 hours": 0.0005, 0.00025, 0.0002 per hour).
  if (found.unit.duration && !found.unit.period && input_timing(in).is_rate && names_times_to_failure(s.tokens, found.position))
    if (std::optional<json::Value> rates = list_inverse(found.list)) {
      std::string items;
      for (const json::Value& x : found.list.items()) {
        const double v = x.as_double().value_or(0.0);
        const bool whole = v == std::floor(v) && std::fabs(v) < 1e15;
        items += (items.empty() ? "" : ", ") + (whole ? std::to_string(static_cast<long long>(v)) : json::write(x));
      }
      s.reading.formed.push_back(in.symbol + " = 1 / each of " + items + " " + time_unit_name(*found.unit.duration) + "s");
      found.list = std::move(*rates);
      found.unit.period = found.unit.duration;
      found.unit.duration.reset();
    }
  QualifiedValue each;  // the unit of every item, read as the unit of the number 1
  each.position = found.position;
  each.last = found.last;
  each.number = 1.0;
  each.number_text = "1";
  each.duration = found.unit.duration;
  each.period = found.unit.period;
  each.period_count = found.unit.period_count;
  each.understood = found.unit.understood;
  if (each.duration && !each.period) each.sense = ValueSense::Time;
  if (each.period && !each.duration) each.sense = ValueSense::Rate;
  each.percent = found.percent;
  const std::optional<ValueFit> fit = fit_stated_value(each, in);
  std::optional<InputValue> value;
  if (found.percent.is_one() || (fit && fit->value == 1.0)) {
    value = InputValue::of_json(std::move(found.list));
    if (fit && fit->value != 1.0) value = scaled_value(*value, fit->value);
  } else if (fit && !each.duration && !each.period &&
             (names_input(s.tokens, found.position, in) || adjective_names_input(s.tokens, found.last, in))) {
    // A share in percent, each item from its own digits, where the list's own noun names the input:
    // "defect rates 2%, 5% and 1%" are no yields, though they go into that input by their order.
    if (std::optional<json::Value> shares = list_times(found.list, found.percent)) value = InputValue::of_json(std::move(*shares));
  }
  if (!fit || !value || !takes_time_unit(s, in, *fit, &each, found.position, found.last)) {
    s.leave_unread(found.position, found.last);
    s.withheld.push_back(in.symbol);
    return false;
  }
  return s.place(in.symbol, std::move(*value));
}

bool same_input_value(const InputValue& a, const InputValue& b) {
  if (a.is_float() && b.is_float()) return a.as_float() == b.as_float();
  if (a.is_int() && b.is_int()) return a.as_int() == b.as_int();
  if (a.is_text() && b.is_text()) return a.as_text() == b.as_text();
  if (a.is_json() && b.is_json()) return a.as_json() == b.as_json();
  return false;
}

// Where each input's value was named, first to last token.
using AssignedSpans = std::unordered_map<std::string, std::pair<size_t, size_t>>;

// Whether the unit written right after the value is its one qualifier: no scale, percent, time or
// period, and no word after the unit that the qualifiers took.
bool unit_alone(const ValueReading& v) {
  const QualifiedValue& q = v.qualified;
  return v.unit && q.scale.is_one() && q.percent.is_one() && !q.duration && !q.period && q.inner_numbers.empty() &&
         q.last <= v.number_last + v.unit->count;
}

// An input is named once. Named again with another value (its name and a synonym, "carrying cost
// = 6 ... holding cost = 100") neither value is placed and both are named; with the same value it
// stays placed, and the reading says it is given twice.
void place_assigned(ReadingState& s, AssignedSpans& spans, const std::string& symbol, InputValue value, size_t first,
                    size_t last) {
  auto it = s.placed.find(symbol);
  auto span = spans.find(symbol);
  if (it == s.placed.end() || span == spans.end()) {
    if (s.place(symbol, std::move(value))) s.doubt(symbol + " is given twice");
    spans[symbol] = {first, last};
    return;
  }
  if (same_input_value(it->second, value)) {
    s.doubt(symbol + " is given twice");
    return;
  }
  s.placed.erase(it);
  s.withheld.push_back(symbol);
  s.leave_unread(span->second.first, span->second.second);
  s.leave_unread(first, last);
}

// Whether the capital letter at i labels one of several items written by letters in a run ("A 4
// min, B 3 min, C 6 min, D 2 min"): it and two or more letters next to it in the alphabet each stand
// right before a value or its "=" or ":", and a letter of the run is no symbol of the capability.
// Such a letter is no symbol, though the field writes it for an input (C for a cycle time).
bool letter_of_a_run(const ReadingState& s, size_t i) {
  const Tokens& t = s.tokens;
  auto capital = [&](size_t k) -> int {
    if (!t[k].is_word() || t[k].text.size() != 1 || t[k].text[0] < 'A' || t[k].text[0] > 'Z') return -1;
    return t[k].text[0] - 'A';
  };
  auto before_value = [&](size_t k) {
    size_t j = k + 1;
    if (j < t.size() && (t[j].text == "=" || t[j].text == ":")) ++j;
    if (j < t.size() && t[j].is_symbol() && is_currency_sign(t[j].text)) ++j;
    return j < t.size() && t[j].is_number();
  };
  const int own = capital(i);
  if (own < 0) return false;
  std::array<std::optional<size_t>, 26> at{};
  for (size_t k = 0; k < t.size(); ++k)
    if (const int c = capital(k); c >= 0 && !at[c] && before_value(k)) at[c] = k;
  if (!at[own]) return false;
  int low = own, high = own;
  while (low > 0 && at[low - 1]) --low;
  while (high < 25 && at[high + 1]) ++high;
  if (high - low < 2) return false;
  for (int c = low; c <= high; ++c)
    if (inputs_written_by(s.capability, t[*at[c]]).empty()) return true;
  return false;
}

// A. Explicit assignments: an input's symbol, "=" or ":", and a value.
void explicit_assignments(ReadingState& s, AssignedSpans& spans) {
  const Tokens& t = s.tokens;
  if (t.size() <= 2) return;
  const Calendar calendar = read_calendar(s);
  const std::unordered_map<size_t, NamedItem> items = items_named_by_words(s);
  for (size_t i = 0; i + 2 < t.size(); ++i) {
    const ValueReadings::NamedValue* named = s.values.named_at(i);
    // An input's symbol directly before its value ("D 2400", "LSL 9.95") names it as "=" would, and
    // so does a form of "be" between them ("lambda is 12", "W is 0.5").
    std::optional<ValueReadings::NamedValue> written;
    const size_t after = i + 2 < t.size() && be_form(t[i + 1]) && !s.consumed[i + 1] ? i + 2 : i + 1;
    if (!named && t[i].is_word() && !s.consumed[i] && t[after].spaced && name_of_one_word(t, i) &&
        !inputs_written_by(s.capability, t[i]).empty() && !letter_of_a_run(s, i)) {
      if (const size_t at = number_of_value(t, after); t[at].is_number()) {
        written = ValueReadings::NamedValue{i, false, at};
        named = &*written;
      }
    }
    // A name and its value as one item of a list of values, named by all the words of the name.
    const NamedItem* item = nullptr;
    if (!named && !s.consumed[i])
      if (auto found = items.find(i); found != items.end() && !s.consumed[found->second.value]) {
        item = &found->second;
        written = ValueReadings::NamedValue{i, false, item->value};
        named = &*written;
      }
    const bool by_words_only = item != nullptr;
    if (!named) continue;
    // A number or bracket that ends a name ("forecast for period 1 = 140", "E[S] = 1.5") is a piece
    // of the name, never a value.
    // A unit in brackets between a name and its "=" ("lead time (in weeks) = 2") is the value's:
    // the name ends before it.
    const size_t n = named->name_last;
    const bool numbered_name = !named->unit_bracket && ends_name(t, i);
    if (numbered_name) s.consumed[i] = true;
    if (!t[n].is_word() && !numbered_name) continue;
    // A currency after "=" is the value's as it is anywhere ("fixed costs = $10,000"), and so are the
    // words of a bound ("demand = at least 1200", which is then named and not placed).
    const size_t at = named->value;
    if (s.consumed[at]) continue;
    // The whole name read by its words first: "required fraction answered within the target time"
    // names the required fraction, though it ends with the words of the symbol target_time.
    // A symbol of the field standing alone as the name ("S = $75", "R-bar = 1.4").
    const ProcedureInput* input = nullptr;
    if (by_words_only) {
      if (s.is_placed(item->input->symbol)) continue;
      input = item->input;
    } else if (!numbered_name && (name_of_one_word(t, n) || letter_said_of_each(t, n)) && !letter_of_a_run(s, n)) {
      std::vector<const ProcedureInput*> by_symbol =
          inputs_written_by(s.capability, t[n], value_beside_letter(t, n, named->value));
      if (by_symbol.empty())
        if (const ProcedureInput* g = input_of_greek_initial(s.capability, t, n)) by_symbol.push_back(g);
      if (by_symbol.size() > 1) {
        s.doubt(shared_symbol_doubt(t[n], by_symbol));
        s.consumed[at] = true;
        s.leave_unread(at, at);
        continue;
      }
      if (!by_symbol.empty()) input = by_symbol.front();
    }
    // A name as the capability's own documents write it ("lot size = 300") is theirs in any order,
    // where the value writes no unit of its own (one is read against the name's: "lead time in days
    // (min) = 4" is not placed).
    const ValueReading* named_reading = s.values.find(at);
    const bool bare = !named->unit_bracket && !(named_reading && named_reading->unit);
    // A name that counts its thing ("machine 2 times") is read with its number first, and without
    // it where no input is named so; its number is no value.
    if (!input && !numbered_name) {
      std::vector<size_t> counts;
      input = input_named_by_words(s, n, nullptr, nullptr, false, bare, &counts);
      if (input)
        for (size_t k : counts) s.consumed[k] = true;
    }
    if (!input) input = input_named_by_words(s, n, nullptr, nullptr, false, bare);
    if (!input && !numbered_name) input = input_named_by_symbol(s, n);
    const QuestionToken& v = t[at];
    const ValueReading* reading = s.values.find(at);
    // A name that ends in a unit of time with another unit in brackets after it ("lead time in days
    // (min) = 4") writes two units for one value: it is read as neither.
    if (!input && named->unit_bracket && t[n].is_word() && time_unit_word(t[n].lower)) {
      s.consumed[at] = true;
      s.leave_unread(at, at);
      continue;
    }
    if (!input) {
      // The symbol of another capability's input, standing alone as the name ("h = 6"): its value
      // belongs to none of this capability's inputs. A longer name ("lot size n = 2000") is read
      // by its words.
      // The first item of a list after the name ("demand: 230, 245, 238") is no value of it alone.
      const bool opens_list = v.is_number() && written_run(t, s.consumed, at, kMaxRunNumbers, s.text).numbers.size() >= 3;
      if (s.index.input_symbols.count(t[n].lower) && name_of_one_word(t, n) && (v.is_number() || v.is_group()) && !opens_list) {
        s.consumed[at] = true;
        s.leave_unread(at, at);
      }
      continue;
    }
    // The run's last number: its groups follow one another after a comma ("121,914") or a space
    // ("1 200 000").
    size_t run_last = at;
    for (bool more = v.joined; more;) {
      more = false;
      for (size_t step : {size_t{1}, size_t{2}})
        if (run_last + step < t.size() && t[run_last + step].is_number() && t[run_last + step].joined &&
            t[run_last + step].run_begin == v.run_begin) {
          run_last += step;
          more = true;
          break;
        }
    }
    // A run in whole groups of three with words that qualify it ("121,914 k") is read as any
    // stated number is, with its qualifiers.
    const QualifiedValue* qualified_run = v.joined && reading ? &reading->qualified : nullptr;
    if (qualified_run && (qualified_run->last == run_last || input_dimensional(s.model, *input))) qualified_run = nullptr;
    if (v.is_number() && v.joined && is_scalar_type(input->type) && !qualified_run) {
      // "demand = 121,914": an input of one number reads a run in whole groups of three as one
      // number, as its form field does; a pure number only, with nothing written after the run.
      const size_t last = run_last;
      const bool after_ok = last + 1 >= t.size() || t[last + 1].is_symbol() || t[last + 1].is_word();
      const bool one = v.begin == v.run_begin && !std::isnan(v.run_value) && t[last].end == v.run_end &&
                       !input_dimensional(s.model, *input) && after_ok && reading && !reading->unit &&
                       !reading->percent_sign;
      if (one) {
        const bool whole = v.run_value == std::floor(v.run_value);
        if (input->type != "integer" || whole) {
          InputValue value = input->type == "integer" ? InputValue::of_int(saturating_int(v.run_value))
                                                      : InputValue::of_float(v.run_value);
          place_assigned(s, spans, input->symbol, std::move(value), at, last);
          for (size_t k = i; k <= last; ++k) s.consumed[k] = true;
          continue;
        }
      }
      leave_joined_number(s, at);
      for (size_t k = i; k <= at; ++k) s.consumed[k] = true;
      s.withheld.push_back(input->symbol);
      continue;
    }
    // A run read with its qualifiers ("121,914 k") is taken by them alone.
    const UnitReading* unit = reading && reading->unit && !v.joined ? &*reading->unit : nullptr;
    std::optional<InputValue> value;
    if (v.is_number() && is_scalar_type(input->type)) {
      if (input_dimensional(s.model, *input)) {
        if (unit && unit->quantity.dim == *kind_dimension(s.model, *input)) {
          value = InputValue::of_text(v.text + " " + unit->unit_text);
          for (size_t k = 1; k <= unit->count; ++k) s.consumed[at + k] = true;
        } else {
          s.doubt(input->symbol + " needs a unit of its kind");
        }
      } else if (const QualifiedValue* stated = reading ? &reading->qualified : nullptr) {
        // The number with every word that qualifies it. A unit of another dimension leaves the
        // number to the numbers read by their words; any other qualifier the named input cannot
        // take leaves it unread here, so that no other input takes it by its qualifier's words.
        std::optional<ValueFit> fit = fit_stated_value(*stated, *input);
        if (!fit && unit && unit_alone(*reading) && one_unit_of_measure(s) == lower_text(unit->unit_text)) {
          QualifiedValue pure = *stated;
          pure.understood = true;
          fit = fit_stated_value(pure, *input);
        }
        // A conversion across a day, a week or a month takes the question's calendar, where one is
        // written, as the values read by their words do; one it gives no count for is not made.
        std::string calendar_note, calendar_reason;
        if ((fit && fit->converted && calendar_factor(calendar, fit->converted->first, fit->converted->second)) ||
            (!fit && calendar.any()))
          fit = fit_by_calendar(calendar, *stated, *input, calendar_note, &calendar_reason);
        if (!calendar_note.empty() && fit) {
          s.reading.formed.push_back(calendar_note);
          s.calendar_used = true;
        }
        if (!fit && !calendar_reason.empty()) {
          const std::string written(s.text.substr(t[at].begin, t[stated->last].end - t[at].begin));
          std::string reason = "'" + message_excerpt(written) + "' is not converted: " + calendar_reason;
          std::vector<std::string>& reasons = s.reading.unplaced_reasons;
          if (std::find(reasons.begin(), reasons.end(), reason) == reasons.end()) reasons.push_back(std::move(reason));
        }
        if (!fit && unit && !unit_dimensionless(*unit)) {
          s.doubt(input->symbol + " is a pure number, but a unit is written after it");
        } else if (fit && takes_time_unit(s, *input, *fit, stated, at, stated->last)) {
          value = InputValue::of_float(fit->value);
          for (size_t k = at + 1; k <= stated->last; ++k) s.consumed[k] = true;
        } else {
          for (size_t k = i; k <= stated->last; ++k) s.consumed[k] = true;
          s.leave_unread(at, stated->last);
          s.withheld.push_back(input->symbol);
        }
      }
    } else if (v.is_group() && input->type != "integer" && input->type != "number") {
      if (std::optional<json::Value> list = read_bracket_list(v.text)) {
        FoundList found = bracket_list(s, at, std::move(*list));
        if (place_list(s, *input, found)) s.doubt(input->symbol + " is given twice");
        for (size_t k = i; k <= found.last; ++k) s.consumed[k] = true;
        continue;
      }
    } else if (v.is_word() && (input->type == "choice" || input->type == "text")) {
      const bool ends = at + 1 >= t.size() || t[at + 1].text == "," || t[at + 1].text == "." ||
                        t[at + 1].text == ";" || t[at + 1].text == "?" || t[at + 1].text == "!" ||
                        t[at + 1].lower == "and" || names_next_value(t, at + 1);
      if (ends) value = InputValue::of_text(v.text);
      else s.doubt(input->symbol + " is written as an expression this reader does not read");
    }
    if (!value) continue;
    // A value named by the words of a list item is no value named with "=": another value whose
    // words name the same input does not undo it.
    AssignedSpans unnamed;
    place_assigned(s, by_words_only ? unnamed : spans, input->symbol, std::move(*value), at, reading ? reading->end : at);
    for (size_t k = i; k <= at; ++k) s.consumed[k] = true;
  }
}


// Whether the capability takes an input of this symbol and type that has no value yet.
bool unplaced_input(const ReadingState& s, std::string_view symbol, std::string_view type) {
  return std::any_of(s.capability.inputs.begin(), s.capability.inputs.end(), [&](const ProcedureInput& in) {
    return in.symbol == symbol && in.type == type && !s.is_placed(in.symbol);
  });
}

// B. Bracket groups and written runs of at least three numbers.
// Points written as pairs, "(0,0), (4,0), (2,5)" or "(1,7), (4,3) and (9,2)": the first numbers are
// the x coordinates and the second the y coordinates, where the capability takes both as lists
// named x and y. Any other use of pairs is left to the lists below, with the doubt that names them.
// Pairs under a header of names ("(actual, forecast): (120, 118), ...") go place by place into the
// inputs the names write, whatever the capability's other inputs.
void place_points(ReadingState& s) {
  const Tokens& t = s.tokens;
  const bool points = unplaced_input(s, "x", "vector") && unplaced_input(s, "y", "vector");
  auto pair_at = [&](size_t p) -> std::optional<json::Value> {
    if (p >= t.size() || !t[p].is_group() || t[p].text.empty() || t[p].text[0] != '(' || s.consumed[p]) return std::nullopt;
    std::optional<json::Value> list = read_bracket_list(t[p].text);
    if (!list || list->items().size() != 2 || !list->items()[0].is_number() || !list->items()[1].is_number()) return std::nullopt;
    return list;
  };
  for (size_t p = 0; p < t.size(); ++p) {
    std::vector<size_t> run;
    std::vector<json::Value> pairs;
    for (size_t q = p; std::optional<json::Value> pair = pair_at(q);) {
      run.push_back(q);
      pairs.push_back(std::move(*pair));
      size_t next = q + 1;
      if (next < t.size() && t[next].text == ",") ++next;
      if (next < t.size() && t[next].lower == "and") ++next;
      if (next == q + 1) break;
      q = next;
    }
    if (run.size() < 2) continue;
    const std::optional<PairHeader> header = pair_header_before(s, run.front());
    if (!header && !points) continue;
    json::Value xs = json::Value::array(), ys = json::Value::array();
    for (const json::Value& pair : pairs) {
      xs.push_back(pair.items()[0]);
      ys.push_back(pair.items()[1]);
    }
    for (size_t k = header ? header->first : run.front(); k <= run.back(); ++k) s.consumed[k] = true;
    s.place(header ? header->first_place->symbol : "x", InputValue::of_json(std::move(xs)));
    s.place(header ? header->second_place->symbol : "y", InputValue::of_json(std::move(ys)));
    return;
  }
}

// "2 out of 3", "2-out-of-3": the components needed and the components installed, where the
// capability takes both as whole counts named k and n, as the field writes a k-out-of-n system.
void place_k_out_of_n(ReadingState& s) {
  const Tokens& t = s.tokens;
  if (!unplaced_input(s, "k", "integer") || !unplaced_input(s, "n", "integer")) return;
  auto hyphen = [&](size_t j) { return j < t.size() && t[j].is_symbol() && t[j].text == "-" && !t[j].spaced; };
  auto count = [&](size_t j) {
    return j < t.size() && t[j].is_number() && !t[j].joined && !s.consumed[j] && t[j].value == std::floor(t[j].value);
  };
  for (size_t p = 0; p < t.size(); ++p) {
    if (!count(p) || t[p].value < 0) continue;
    size_t j = p + 1;
    if (hyphen(j)) ++j;
    if (j < t.size() && t[j].lower == "out-of") ++j;
    else if (j + 1 < t.size() && t[j].lower == "out" && t[j + 1].lower == "of") j += 2;
    else continue;
    if (hyphen(j)) ++j;
    // "-3" read as a signed number is the hyphen and the 3 when nothing stands between them.
    if (!count(j) || (t[j].value < 0 && t[j].spaced)) continue;
    for (size_t k = p; k <= j; ++k) s.consumed[k] = true;
    s.place("k", InputValue::of_int(saturating_int(t[p].value)));
    s.place("n", InputValue::of_int(saturating_int(std::fabs(t[j].value))));
    return;
  }
}

// The numbers that name or count a list's items are no values.
void leave_item_names(ReadingState& s, const FoundList& found) {
  if (!found.list.is_array()) return;
  for (size_t k : item_names_before(s, found.position, found.list.items().size())) s.consumed[k] = true;
}

std::vector<FoundList> find_lists(ReadingState& s) {
  const Tokens& t = s.tokens;
  const bool list_inputs = std::any_of(s.capability.inputs.begin(), s.capability.inputs.end(),
                                       [](const ProcedureInput& in) { return is_list_type(in.type); });
  const size_t paren_groups = std::count_if(t.begin(), t.end(), [](const QuestionToken& x) {
    return x.is_group() && !x.text.empty() && x.text[0] == '(';
  });
  std::vector<FoundList> lists;
  for (size_t p = 0; p < t.size(); ++p) {
    if (s.consumed[p]) continue;
    if (t[p].is_group()) {
      std::optional<json::Value> list = read_bracket_list(t[p].text);
      const size_t items = list && list->is_array() ? list->items().size() : 0;
      if (t[p].text[0] == '(' && paren_groups >= 2)
        s.doubt(items == 3 ? "points written as triples are read only by a documented form"
                           : "points written as pairs are read only by a documented form");
      // One of several pairs in brackets that no reading of pairs took ("A (4, 10), B (2, 6)"): a
      // pair is one item's two values, never the list of one input. So is a triple among three or
      // more ("(x, y, load): (2, 5, 300); (7, 1, 200); (4, 8, 500)"): a point and its weight.
      if (list && t[p].text[0] == '(' && (items == 2 ? paren_groups >= 2 : items == 3 && paren_groups >= 3)) {
        s.leave_unread(p, p);
        s.consumed[p] = true;
        continue;
      }
      if (list) {
        FoundList found = bracket_list(s, p, std::move(*list));
        for (size_t k = p; k <= found.last; ++k) s.consumed[k] = true;
        p = found.last;
        leave_item_names(s, found);
        lists.push_back(std::move(found));
        continue;
      }
      s.doubt("'" + message_excerpt(t[p].text) + "' is not read as a list of numbers");
      s.consumed[p] = true;
      continue;
    }
    if (!t[p].is_number() || t[p].is_unread_number() || !list_inputs) continue;
    const WrittenRun written = written_run(t, s.consumed, p, kMaxRunNumbers, s.text);
    const std::vector<size_t>& run = written.numbers;
    // Two numbers are a list when one text writes them with commas alone ("1,000,2,000"): the
    // grammar read it as a list, where "1000, 2000" may be two values said one after the other.
    // Only where the text shows thousands groups: "0,3" may be a decimal comma.
    auto grouped = [&](size_t k) { return s.text.substr(t[k].begin, t[k].end - t[k].begin).find(',') != std::string_view::npos; };
    const bool one_text = run.size() == 2 && t[run[0]].joined && t[run[1]].joined &&
                          t[run[0]].run_begin == t[run[1]].run_begin && (grouped(run[0]) || grouped(run[1]));
    // Two items closed by "and" or "or" are a list where its words name a list input above every
    // other ("reliabilities 0.97 and 0.9"); else they may be two values said one after the other.
    const ValueReading* first_item = s.values.find(p);
    const bool plain_first = first_item && first_item->qualified.last == (written.percent_items ? p + 1 : p);
    const bool two_named = run.size() == 2 && written.closed && plain_first && words_name_a_list(s, p);
    // A series written one end first and the rest after "then" ("weights 0.1 on the oldest week, then
    // 0.2, 0.3 and 0.4"): the value before "then" is its first item.
    const std::optional<size_t> before_then = series_head(t, s.consumed, p);
    const size_t head = before_then.value_or(p);
    const ValueReading* head_item = before_then ? s.values.find(head) : nullptr;
    const bool headed = head_item && !written.percent_items && !written.unit_items && head_item->qualified.last == head &&
                        head_item->qualified.percent.is_one() && head_item->qualified.scale.is_one();
    if (run.size() + (headed ? 1 : 0) < 3 && !one_text && !two_named) continue;
    // A word after the last number may qualify that number or the whole list ("8, 12, 5, 10
    // thousand"): the list is read as neither, and named. A percent written on every item is each
    // item's own ("95%, 92% and 99%").
    if (const ValueReading* last = s.values.find(run.back())) {
      // A unit is the list's own ("4, 7, 2, 5 days", "1,500, 2,500 and 1,000 tons"): its items are in it.
      const QualifiedValue& q = last->qualified;
      if (!q.scale.is_one() || (!q.percent.is_one() && !written.percent_items)) {
        for (size_t k = p; k <= q.last; ++k) s.consumed[k] = true;
        s.leave_unread(p, q.last);
        p = q.last;
        continue;
      }
    }
    json::Value list = json::Value::array();
    if (headed) {
      list.push_back(json::Value::number(t[head].value));
      s.consumed[head] = true;
    }
    for (size_t k : run) {
      list.push_back(json::Value::number(t[k].value));
      s.consumed[k] = true;
      if (written.percent_items || written.unit_items) s.consumed[k + 1] = true;
    }
    // A unit written once, after the list or in its name, is every item's ("failure rates 0.0001,
    // 0.0002 and 0.00005 per hour"); items that write units of their own must agree with it.
    // A period word before the list's name ("quarterly sales were 410, 425, ...") says what the
    // series counts, not a unit of its items. Other words the reader does not apply ("1,500, 2,500
    // and 1,000 tons") are the list's own, as they are for a number.
    FoundList found{p, written.last, std::move(list), {}, {}};
    if (const ValueReading* first = s.values.find(p)) {
      found.unit.take(first->qualified.name_duration, first->qualified.name_period);
      if (written.percent_items) found.percent = first->qualified.percent;
    }
    for (size_t k : run) {
      const ValueReading* reading = s.values.find(k);
      const QualifiedValue* item = reading ? &reading->qualified : nullptr;
      if (!item) continue;
      // A scale in brackets after the last item or in the list's name is no item's own alone.
      if (item->scale_in_brackets) found.bracket_scale_only = true;
      if (k == p && item->last == k) continue;
      found.unit.take(item->duration, item->period, item->period_count);
      found.last = std::max(found.last, item->last);
    }
    // A period word after the last item that the reader cannot tell ("1, 2 and 0.5 biweekly").
    if (const ValueReading* last = s.values.find(run.back()); last && last->unclear_period_after) found.unit.understood = false;
    if (found.bracket_scale_only) {
      found.bracket_scale_only = found.unit.understood;
      found.unit.understood = false;
    }
    if (headed) found.position = head;
    leave_item_names(s, found);
    lists.push_back(std::move(found));
    p = written.last;
  }
  std::vector<size_t> positions;
  for (const FoundList& found : lists) positions.push_back(found.position);
  for (size_t k : list_labels(t, s.consumed, positions)) s.consumed[k] = true;
  return lists;
}

std::vector<const ProcedureInput*> unplaced_list_inputs(const ReadingState& s) {
  std::vector<const ProcedureInput*> out;
  for (const ProcedureInput& in : s.capability.inputs)
    if (is_list_type(in.type) && !s.is_placed(in.symbol)) out.push_back(&in);
  return out;
}

// The one list that the words left unassigned goes into the one list input left that takes its
// shape, when every other list went by its words and its own words name that input, and no input
// taken more than that one ("demand 20, 30 or 40 with probabilities 0.2, 0.5 and 0.3": "demand" is
// a word of both inputs, but the probabilities are named).
void take_last_list(const ScoreTable& table, const std::vector<FoundList>& lists,
                    const std::vector<const ProcedureInput*>& inputs, Assignment& a) {
  if (lists.size() < 2 || a.rows_left.size() != 1 || a.pairs.size() + 1 != lists.size()) return;
  const size_t r = a.rows_left[0];
  const size_t depth = list_depth(lists[r].list);
  std::vector<size_t> fitting;
  for (size_t c : a.columns_left)
    if (takes_shape(*inputs[c], depth)) fitting.push_back(c);
  if (fitting.size() != 1) return;
  float taken = 0.0f;
  for (auto [row, c] : a.pairs) taken = std::max(taken, table[r][c]);
  if (table[r][fitting[0]] <= 0.0f || table[r][fitting[0]] * 1.25f < taken) return;
  a.pairs.emplace_back(r, fitting[0]);
  a.rows_left.clear();
  std::erase(a.columns_left, fitting[0]);
}

// C and D. Lists into list inputs: each list whose own words name an input goes there, one list to
// one input ("weights 0.2, 0.3, 0.5" is the weights even when the data are not read); the others go
// in order.
// A list right after the name its input goes by ("units 1, 3, 5 ... times 25, 19.8", "due dates 5,
// 14"): the noun before it is a piece of the symbol of one list input alone, of the list's shape,
// and the noun of no other list. It goes there whatever its other words share with other inputs
// ("assembly times for units 1, 3, 5"); the lists left go on by their words and their order.
std::vector<FoundList> place_lists_by_symbol(ReadingState& s, std::vector<FoundList> lists) {
  const std::vector<const ProcedureInput*> inputs = unplaced_list_inputs(s);
  std::vector<const ProcedureInput*> named(lists.size(), nullptr);
  for (size_t r = 0; r < lists.size(); ++r) {
    const std::optional<size_t> noun = list_noun(s.tokens, lists[r].position);
    if (!noun) continue;
    const std::string form = word_form(s.tokens[*noun].lower);
    size_t found = 0;
    for (const ProcedureInput* in : inputs) {
      const WordList& pieces = model_text_forms(in->symbol, '_');
      if (!takes_shape(*in, list_depth(lists[r].list)) || std::find(pieces.begin(), pieces.end(), form) == pieces.end()) continue;
      named[r] = in;
      ++found;
    }
    if (found != 1) named[r] = nullptr;
  }
  std::vector<FoundList> left;
  for (size_t r = 0; r < lists.size(); ++r) {
    const bool alone = named[r] && std::count(named.begin(), named.end(), named[r]) == 1;
    if (alone) place_list(s, *named[r], lists[r]);
    else left.push_back(std::move(lists[r]));
  }
  return left;
}

// "Regress Y on X": a list labelled by Y's words goes into the dependent variable, one labelled by
// X's words into the driver, whatever order they are written in ("Units sold: 120, 150 ... Price:
// 9, 7.5 ... Regress units sold on price"). Only where one list alone is labelled by each.
std::vector<FoundList> place_lists_by_regressed_words(ReadingState& s, std::vector<FoundList> lists) {
  const std::optional<RegressedWords> words = regressed_on(s.tokens);
  if (!words) return lists;
  const ProcedureInput* dependent = nullptr;
  const ProcedureInput* driver = nullptr;
  for (const ProcedureInput* in : unplaced_list_inputs(s)) {
    if (in->type != "vector") continue;
    const std::string m = lower_text(in->meaning);
    if (m.find("(dependent variable)") != std::string::npos) dependent = in;
    else if (m.find("(independent variable)") != std::string::npos) driver = in;
  }
  if (!dependent || !driver) return lists;
  std::optional<size_t> y, x;
  size_t named_y = 0, named_x = 0;
  for (size_t r = 0; r < lists.size(); ++r) {
    if (list_depth(lists[r].list) != 1) continue;
    const WordList label = list_label_words(s.tokens, lists[r].position);
    const bool names_y = label_names(label, words->dependent), names_x = label_names(label, words->driver);
    named_y += names_y;
    named_x += names_x;
    if (names_y && !names_x) y = r;
    if (names_x && !names_y) x = r;
  }
  if (named_y != 1 || named_x != 1 || !y || !x) return lists;
  // A series written in a scale named in brackets is fitted as written: the line is then in the
  // units the question writes its series in.
  for (size_t r : {*y, *x})
    if (lists[r].bracket_scale_only) lists[r].unit.understood = true;
  place_list(s, *dependent, lists[*y]);
  place_list(s, *driver, lists[*x]);
  std::vector<FoundList> left;
  for (size_t r = 0; r < lists.size(); ++r)
    if (r != *y && r != *x) left.push_back(std::move(lists[r]));
  return left;
}

// A list right after a name that counts its thing ("machine 2 times [4, 7, 3]", "Machine 1 times:
// 6, 2, 8", "machine 2 times of 5, 3") goes into the one list input of its shape whose words hold
// the name's and whose meaning writes its number, wherever the list stands among the others; the
// number is a piece of the name, never a value. So does a list right after a name the capability's
// own documents give one list input ("probs [0.2, 0.5, 0.3]"). Two lists that name one input place
// neither here.
// With `counted`, the lists after names that count their thing; else those after documented names.
std::vector<FoundList> place_lists_by_counted_names(ReadingState& s, std::vector<FoundList> lists, bool counted) {
  const Tokens& t = s.tokens;
  std::vector<const ProcedureInput*> named(lists.size(), nullptr);
  std::vector<std::vector<size_t>> counts(lists.size());
  for (size_t r = 0; r < lists.size(); ++r) {
    size_t k = lists[r].position;
    if (k < 3) continue;
    --k;
    if (t[k].text == ":" || t[k].lower == "of") --k;
    if (!t[k].is_word()) continue;
    const ProcedureInput* in = nullptr;
    if (counts_inside_name(t, k - 1)) {
      if (!counted) continue;
      in = input_named_by_words(s, k, nullptr, nullptr, false, false, &counts[r]);
      if (counts[r].empty()) in = nullptr;
    } else if (!counted) {
      // A name as the capability's own documents write it ("probs [0.2, 0.5, 0.3]").
      WordList written;
      for (size_t p = k, n = 0; n < 8 && t[p].is_word() && t[p].lower != "and" && !opens_values(t[p].lower); --p, ++n) {
        const WordList pieces = split_normalised(t[p].lower, '-');
        written.insert(written.begin(), pieces.begin(), pieces.end());
        if (p == 0) break;
      }
      std::erase(written, std::string());
      in = input_documented_as(s.index.documented_names, s.capability, written);
    }
    if (in && is_list_type(in->type) && !s.is_placed(in->symbol) && takes_shape(*in, list_depth(lists[r].list)))
      named[r] = in;
  }
  std::vector<FoundList> left;
  for (size_t r = 0; r < lists.size(); ++r) {
    const bool alone = named[r] && std::count(named.begin(), named.end(), named[r]) == 1;
    if (!alone) {
      left.push_back(std::move(lists[r]));
      continue;
    }
    for (size_t k : counts[r]) s.consumed[k] = true;
    place_list(s, *named[r], lists[r]);
  }
  return left;
}

// Two lists of times beside two inputs alike but for their number ("machine1_times",
// "machine2_times"), each list named by its own step: the step the question puts first
// (step_order.h) fills the first input, whatever order the lists are written in.
std::vector<FoundList> place_lists_in_step_order(ReadingState& s, std::vector<FoundList> lists) {
  const std::vector<const ProcedureInput*> inputs = unplaced_list_inputs(s);
  if (lists.size() != 2 || inputs.size() != 2) return lists;
  auto without_digits = [](std::string symbol) {
    std::erase_if(symbol, [](char c) { return c >= '0' && c <= '9'; });
    return symbol;
  };
  const std::string& one = inputs[0]->symbol;
  const std::string& two = inputs[1]->symbol;
  if (without_digits(one) != without_digits(two) || one.find('1') == std::string::npos || two.find('2') == std::string::npos)
    return lists;
  for (const FoundList& found : lists)
    if (list_depth(found.list) != 1 || !takes_shape(*inputs[0], 1)) return lists;
  const std::optional<size_t> first = list_of_first_step(s.tokens, lists[0].position, lists[1].position);
  if (!first) return lists;
  place_list(s, *inputs[0], lists[*first]);
  place_list(s, *inputs[1], lists[1 - *first]);
  return {};
}

void place_found_lists(ReadingState& s, std::vector<FoundList> lists) {
  // A list after a documented name is placed as one after "=" is; one after a name that counts its
  // thing is a list named by its input, beside which an unnamed list is told only by order.
  lists = place_lists_by_counted_names(s, std::move(lists), false);
  const size_t written = lists.size();
  lists = place_lists_by_counted_names(s, std::move(lists), true);
  lists = place_lists_in_step_order(s, std::move(lists));
  // Words that give a list its order in time ("from oldest to newest") tell the series of periods
  // from the list that weighs them: the unnamed list beside a named one is then no guess.
  const bool ordered = std::any_of(lists.begin(), lists.end(), [&](const FoundList& f) {
    return stated_time_order(s.tokens, f.position, f.last).has_value();
  });
  lists = place_lists_by_symbol(s, std::move(lists));
  lists = place_lists_by_regressed_words(s, std::move(lists));
  // Beside a list named by its input, a list whose words name no input at all is told from it only
  // by order, as when no list is named ("forecast for 12, 15, 14 using weights of 0.6, 0.3, 0.1").
  const bool beside_named = lists.size() < written && !lists.empty();
  std::vector<const ProcedureInput*> inputs = unplaced_list_inputs(s);
  ScoreTable table(lists.size(), std::vector<float>(inputs.size(), 0.0f));
  bool positive = false;
  // A list whose own words name only an input of another shape ("Austin scores 7, 8, 6", a row of the
  // scores) is a piece of that input: it goes into no other input by its order.
  std::vector<bool> names_other_shape(lists.size(), false);
  for (size_t r = 0; r < lists.size(); ++r) {
    std::vector<ContextWord> ctx = context_words(s.tokens, lists[r].position, 0);
    const size_t depth = list_depth(lists[r].list);
    bool own_shape = false, other_shape = false;
    for (size_t c = 0; c < inputs.size(); ++c) {
      const float score = context_score(ctx, input_vocabulary(*inputs[c]), s.index.idf);
      if (!takes_shape(*inputs[c], depth)) {
        other_shape = other_shape || score > 0.0f;
        continue;
      }
      table[r][c] = score;
      own_shape = own_shape || score > 0.0f;
      positive = positive || table[r][c] > 0.0f;
    }
    names_other_shape[r] = other_shape && !own_shape;
    // A list whose words name nothing but whose unit of time names the one duration input left;
    // so does a unit of time the list goes by ("hours 50, 41, 33").
    if (!own_shape && ((lists[r].unit.duration && lists[r].unit.understood) || named_by_time_unit(s.tokens, lists[r].position))) {
      std::vector<bool> fits(inputs.size());
      for (size_t c = 0; c < inputs.size(); ++c) fits[c] = takes_shape(*inputs[c], depth);
      if (const std::optional<size_t> c = one_duration_input(inputs, fits)) {
        table[r][*c] = 1.0f;
        positive = true;
      }
    }
  }
  const bool unnamed_beside_named =
      beside_named && !ordered && std::any_of(table.begin(), table.end(), [](const std::vector<float>& row) {
        return std::all_of(row.begin(), row.end(), [](float x) { return x <= 0.0f; });
      });
  // Lists each after words of what was foreseen ("we predicted") or of what happened ("actually
  // sold"), no two alike, beside an input of forecasts and one of actual values: each goes into its
  // own, whatever order they are written in.
  {
    std::vector<ListSaid> said;
    for (const FoundList& found : lists) said.push_back(list_said_as(s.tokens, found.position));
    if (const std::optional<std::vector<size_t>> own = inputs_said_for(said, inputs))
      for (size_t r = 0; r < lists.size(); ++r) {
        if (!takes_shape(*inputs[(*own)[r]], list_depth(lists[r].list))) continue;
        for (size_t c = 0; c < inputs.size(); ++c)
          if (input_said_as(inputs[c]->meaning) != ListSaid::Neither) table[r][c] = 0.0f;
        table[r][(*own)[r]] = 1.0f;
        positive = true;
      }
  }
  Assignment a = assign_values(table, 1.25f);
  take_last_list(table, lists, inputs, a);
  if (ordered && a.rows_left.size() == 1) {
    std::vector<bool> fits(inputs.size());
    for (size_t c = 0; c < inputs.size(); ++c) fits[c] = takes_shape(*inputs[c], list_depth(lists[a.rows_left[0]].list));
    take_ordered_last_list(lists.size(), fits, a);
  }
  const bool several = lists.size() >= 2 && inputs.size() >= 2;
  if (several && (!a.rows_left.empty() || a.pairs.size() != lists.size()))
    if (std::vector<std::pair<size_t, size_t>> pairs = pairs_one_by_one(table); !pairs.empty()) {
      a.pairs = std::move(pairs);
      a.rows_left.clear();
    }
  if (several && a.rows_left.empty() && a.pairs.size() == lists.size()) {
    for (auto [r, c] : a.pairs) place_list(s, *inputs[c], lists[r]);
    return;
  }
  // Which list is which is unclear where the words leave lists unpaired, unless every list they
  // leave is a row of the table its heading names (told at the end).
  const bool unclear = (several && positive) || unnamed_beside_named;
  std::vector<bool> taken(inputs.size(), false), by_words(lists.size(), false);
  for (auto [r, c] : a.pairs) {
    place_list(s, *inputs[c], lists[r]);
    taken[c] = by_words[r] = true;
  }
  const std::vector<bool> paired = by_words;
  std::vector<bool> heading_row(lists.size(), false);
  // A list whose own words name one list input above all others ("Austin scores 7, 8, 6") is that
  // input's, whatever its shape: it is never taken in order by another ("weights"). An input that
  // holds already a list of as many items is no rival: a list beside it is what each of its items
  // carries ("customers at (0,0), (10,0) and (5,8) with demands of 3, 2 and 4", where "demand" is
  // a word of the points' coordinates).
  auto parallel_to = [&](const FoundList& found, const ProcedureInput& other) {
    auto it = s.placed.find(other.symbol);
    if (it == s.placed.end() || !it->second.is_json() || !found.list.is_array()) return false;
    const json::Value& held = it->second.as_json();
    return held.is_array() && list_depth(held) == 1 && held.items().size() == found.list.items().size();
  };
  // A list under a heading that names another list input ("Scores out of 10: Northgate 7, 9, 6;
  // Riverside 8, 6, 8") is a row of that input, whatever its own words leave unsaid: it goes into
  // no input the heading does not name by its order.
  auto named_other = [&](size_t r, const ProcedureInput& in) {
    auto names_other = [&](const std::vector<ContextWord>& words) {
      const float own = context_score(words, input_vocabulary(in), s.index.idf);
      return std::any_of(s.capability.inputs.begin(), s.capability.inputs.end(), [&](const ProcedureInput& other) {
        return &other != &in && is_list_type(other.type) && !parallel_to(lists[r], other) &&
               context_score(words, input_vocabulary(other), s.index.idf) > own;
      });
    };
    const std::vector<ContextWord> ctx = context_words(s.tokens, lists[r].position, 0);
    if (names_other(ctx)) return true;
    return context_score(ctx, input_vocabulary(in), s.index.idf) <= 0.0f && names_other(heading_words(s.tokens, lists[r].position));
  };
  // An input named by the words of another list still to place, and not by this list's words, is
  // that list's to take or to leave: a list named by nothing goes on past it in order ("probs =
  // [0.2, ...], demand values = [20, ...]", where "demand values" names the demands).
  auto named_by_other_list = [&](size_t r, size_t c) {
    if (table[r][c] > 0.0f) return false;
    for (size_t o = 0; o < lists.size(); ++o)
      if (o != r && !by_words[o] && table[o][c] > 0.0f) return true;
    return false;
  };
  // Two lists whose words name no input, the second written right after the first with only "and"
  // or a comma between them ("two series: 3, 5, 7 and 20, 28, 35", "for 50, 55, 60 and 52, 54,
  // 63"), beside two inputs either could fill: nothing but their order tells them apart, and the
  // order says nothing of which is which unless words give the lists an order in time. Neither is
  // placed; the inputs they would fill are stated all the same, held back for want of words.
  if (!ordered) {
    auto unnamed = [&](size_t r) {
      return !by_words[r] && !names_other_shape[r] &&
             std::all_of(table[r].begin(), table[r].end(), [](float x) { return x <= 0.0f; });
    };
    auto numbered_inputs = [&](size_t depth) {
      for (size_t c = 0; c < inputs.size(); ++c)
        if (!taken[c] && takes_shape(*inputs[c], depth) &&
            std::any_of(inputs[c]->symbol.begin(), inputs[c]->symbol.end(), [](char x) { return x >= '0' && x <= '9'; }))
          return true;
      return false;
    };
    auto joined = [&](const FoundList& a, const FoundList& b) {
      const size_t between = b.position > a.last ? b.position - a.last - 1 : 0;
      if (between == 0 || between > 4) return false;
      const QuestionToken& sep = s.tokens[a.last + 1];
      if (between == 1) return sep.lower == "and" || sep.text == "," || sep.text == ";" || sep.text == "&";
      // "we expected 300, 320 and 310 calls and got 290, 335 and 305": a few words between the two
      // lists in one sentence, none of them naming an input, give them no names either. Inputs
      // numbered in order (the first machine's times, the second's) take lists in the order they
      // are written, each after the word for its stage; so does a list of times of one stage closed
      // by its unit ("4, 7 and 3 hours, then sanding 7, 4 and 9").
      if (numbered_inputs(list_depth(a.list))) return false;
      if (time_unit_at(s.tokens, a.last) || time_unit_at(s.tokens, b.last)) return false;
      for (size_t k = a.last + 1; k < b.position; ++k)
        if (is_sentence_end(s.tokens[k]) || s.tokens[k].is_number() || time_unit_at(s.tokens, k)) return false;
      return true;
    };
    for (size_t r = 0; r + 1 < lists.size(); ++r) {
      const size_t o = r + 1;
      const size_t depth = list_depth(lists[r].list);
      if (!unnamed(r) || !unnamed(o) || list_depth(lists[o].list) != depth || !joined(lists[r], lists[o])) continue;
      size_t open = 0;
      for (size_t c = 0; c < inputs.size(); ++c) open += !taken[c] && takes_shape(*inputs[c], depth);
      if (open < 2) continue;
      const std::string why = "which list is which is not clear from the words before them";
      if (std::find(s.reading.doubts.begin(), s.reading.doubts.end(), why) == s.reading.doubts.end()) s.doubt(why);
      for (size_t l : {r, o}) {
        s.leave_unread(lists[l].position, lists[l].last);
        by_words[l] = true;
      }
      for (size_t c = 0, held = 0; c < inputs.size() && held < 2; ++c)
        if (!taken[c] && takes_shape(*inputs[c], depth) && !s.is_withheld(inputs[c]->symbol)) {
          s.withheld.push_back(inputs[c]->symbol);
          taken[c] = true;
          ++held;
        }
    }
  }
  // Lists of as many items, each after a name of its own written with a capital and joined by "and"
  // or a comma ("Reno 8, 6, 7 and Boise 7, 9, 5"), are rows of a table, one per thing named, where an
  // input of rows is open: none of them is a list of another input by its order.
  auto capital_label = [&](size_t k) {
    const QuestionToken& w = s.tokens[k];
    return w.is_word() && !w.text.empty() && w.text[0] >= 'A' && w.text[0] <= 'Z' && !is_stop_word(w.lower) && k > 0 &&
           !is_sentence_end(s.tokens[k - 1]) && !s.tokens[k - 1].is_number();
  };
  auto labelled_rows = [&](size_t a, size_t b) {
    const FoundList& x = lists[a];
    const FoundList& y = lists[b];
    if (!x.list.is_array() || !y.list.is_array() || list_depth(x.list) != 1 || list_depth(y.list) != 1 ||
        x.list.items().size() != y.list.items().size() || y.position != x.last + 3 || x.position == 0)
      return false;
    const QuestionToken& sep = s.tokens[x.last + 1];
    return (sep.lower == "and" || sep.text == "," || sep.text == ";") && capital_label(x.position - 1) &&
           capital_label(y.position - 1);
  };
  const bool rows_open = std::any_of(inputs.begin(), inputs.end(), [&](const ProcedureInput* in) {
    return in->type == "matrix" && !s.is_placed(in->symbol) && !s.is_withheld(in->symbol);
  });
  std::vector<bool> a_row(lists.size(), false);
  if (rows_open)
    for (size_t r = 0; r + 1 < lists.size(); ++r)
      if (labelled_rows(r, r + 1)) a_row[r] = a_row[r + 1] = true;
  // Lists of as many items under a heading that names an input of rows ("Scores out of 10:
  // Northgate 7, 9, 6; Riverside 8, 6, 8; Elm Park 6, 8, 9"), each after its name, are its rows.
  auto rows_under_heading = [&](size_t r) {
    const std::vector<ContextWord> heading = heading_words(s.tokens, lists[r].position);
    if (heading.empty() || list_depth(lists[r].list) != 1) return false;
    std::optional<size_t> table_input;
    float best = 0.0f, other = 0.0f;
    for (size_t c = 0; c < inputs.size(); ++c) {
      const float score = context_score(heading, input_vocabulary(*inputs[c]), s.index.idf);
      if (inputs[c]->type == "matrix" && !taken[c] && score > best) {
        best = score;
        table_input = c;
      } else if (inputs[c]->type != "matrix") {
        other = std::max(other, score);
      }
    }
    if (!table_input || other >= best || s.is_placed(inputs[*table_input]->symbol)) return false;
    const size_t items = lists[r].list.items().size();
    size_t last = r;
    for (size_t j = r + 1; j < lists.size() && !by_words[j]; ++j) {
      if (list_depth(lists[j].list) != 1 || lists[j].list.items().size() != items) break;
      // A row's name may close with a colon, as the first's does ("Dayton: 6, 8, 7; Toledo: 9, 5, 6").
      bool named = false, apart = true;
      for (size_t k = lists[j - 1].last + 1; k < lists[j].position; ++k) {
        const QuestionToken& w = s.tokens[k];
        const bool name_colon = k + 1 == lists[j].position && w.is_symbol() && w.text == ":" && named;
        if (w.is_word() && w.lower != "and") named = true;
        else if (!(w.is_word() || name_colon || (w.is_symbol() && (w.text == ";" || w.text == ",")))) apart = false;
      }
      if (!named || !apart) break;
      last = j;
    }
    if (last == r) return false;
    json::Value rows = json::Value::array();
    for (size_t j = r; j <= last; ++j) rows.push_back(lists[j].list);
    FoundList table{lists[r].position, lists[last].last, std::move(rows), {}, {}};
    for (size_t j = r; j <= last; ++j) by_words[j] = heading_row[j] = true;
    place_list(s, *inputs[*table_input], table);
    taken[*table_input] = true;
    return true;
  };
  size_t cursor = 0;
  for (size_t r = 0; r < lists.size(); ++r) {
    if (by_words[r]) continue;
    if (rows_under_heading(r)) continue;
    FoundList& found = lists[r];
    if (names_other_shape[r] || a_row[r]) {
      s.leave_unread(found.position, found.last);
      continue;
    }
    const size_t depth = list_depth(found.list);
    size_t k = cursor;
    bool placed = false;
    for (; k < inputs.size(); ++k) {
      if (taken[k]) continue;
      if (takes_shape(*inputs[k], depth) && named_other(r, *inputs[k])) break;
      if (takes_shape(*inputs[k], depth) && named_by_other_list(r, k)) continue;
      if (takes_shape(*inputs[k], depth)) {
        place_list(s, *inputs[k], found);
        cursor = k + 1;
        placed = true;
        break;
      }
      if (inputs[k]->required) break;
    }
    if (!placed) {
      s.leave_unread(found.position, found.last);
      cursor = k;
    }
    by_words[r] = true;  // placed or left: it claims no input any more
  }
  bool rows_alone = true;
  for (size_t r = 0; r < lists.size(); ++r) rows_alone = rows_alone && (paired[r] || heading_row[r]);
  const std::string why = "which list is which is not clear from the words before them";
  if (unclear && !rows_alone && std::find(s.reading.doubts.begin(), s.reading.doubts.end(), why) == s.reading.doubts.end())
    s.doubt(why);
}

// The name two list inputs share once their numbers are taken out ("machine1_times", "machine2_times"
// -> "machine_times"); empty for a name that writes no number.
std::string name_without_number(const std::string& symbol) {
  std::string out;
  for (char c : symbol)
    if (c < '0' || c > '9') out += c;
  return out.size() == symbol.size() ? std::string() : out;
}

// Rows numbered alike ("machine 1 times", "machine 2 times") give each job one value apiece: where
// one is shorter than another, which job lacks its value is left open. The shorter row goes into no
// input and the reading says so; the longest stays.
void leave_short_numbered_rows(ReadingState& s, const std::vector<FoundList>& written) {
  auto items_of = [&](const ProcedureInput& in) -> size_t {
    auto it = s.placed.find(in.symbol);
    if (it == s.placed.end() || !it->second.is_json() || !it->second.as_json().is_array()) return 0;
    return it->second.as_json().items().size();
  };
  for (const ProcedureInput& in : s.capability.inputs) {
    const std::string shared = name_without_number(in.symbol);
    const size_t n = items_of(in);
    if (shared.empty() || in.type != "vector" || n == 0) continue;
    const ProcedureInput* longest = nullptr;
    for (const ProcedureInput& other : s.capability.inputs)
      if (&other != &in && other.type == "vector" && name_without_number(other.symbol) == shared && items_of(other) > n &&
          (!longest || items_of(other) > items_of(*longest)))
        longest = &other;
    if (!longest) continue;
    const json::Value row = s.placed.find(in.symbol)->second.as_json();
    for (const FoundList& f : written)
      if (f.list == row) s.leave_unread(f.position, f.last);
    s.placed.erase(in.symbol);
    s.withheld.push_back(in.symbol);
    std::vector<std::string>& reasons = s.reading.unplaced_reasons;
    const std::string reason = std::to_string(items_of(*longest)) + " values of " + longest->symbol + " beside " +
                               std::to_string(n) + " of " + in.symbol + ": which job lacks one is left open";
    if (std::find(reasons.begin(), reasons.end(), reason) == reasons.end()) reasons.push_back(reason);
  }
}

void place_lists(ReadingState& s, std::vector<FoundList> lists) {
  const std::vector<FoundList> written = lists;
  place_found_lists(s, std::move(lists));
  leave_short_numbered_rows(s, written);
}

// A value left over whose words name, above every other input, one that a name with "=" already
// gave a value ("lower spec 9.4 ... lsl = 10.4"): the input is named twice, and neither value is
// placed.
void name_again(ReadingState& s, const AssignedSpans& spans, const std::vector<ContextWord>& words) {
  const ProcedureInput* best = nullptr;
  float top = 0.0f, rival = 0.0f;
  for (const ProcedureInput& in : s.capability.inputs) {
    if (!is_scalar_type(in.type)) continue;
    const float score = context_score(words, input_vocabulary(in), s.index.idf);
    if (score > top) rival = top, top = score, best = &in;
    else rival = std::max(rival, score);
  }
  if (!best || rival * 1.5f > top) return;
  auto span = spans.find(best->symbol);
  auto placed = s.placed.find(best->symbol);
  if (span == spans.end() || placed == s.placed.end()) return;
  s.placed.erase(placed);
  s.withheld.push_back(best->symbol);
  s.leave_unread(span->second.first, span->second.second);
}

// Whether the value is written for each of several things ("tested for 500 hours each").
bool for_each_item(const Tokens& t, const ValueReading& v) {
  for (size_t k = v.number_last + 1; k <= v.end && k < t.size(); ++k)
    if (t[k].is_word() && t[k].lower == "each") return true;
  return false;
}

// Whether the value is a share of a period ("the plant runs 0.9 of the year", "half of each day"):
// no count of time in any unit, whatever the input counts time in.
bool share_of_period(const Tokens& t, const ValueReading& v) {
  size_t k = v.number_last + 1;
  if (k >= t.size() || !t[k].is_word() || t[k].lower != "of") return false;
  ++k;
  if (k < t.size() && t[k].is_word() &&
      (t[k].lower == "the" || t[k].lower == "a" || t[k].lower == "an" || t[k].lower == "each" || t[k].lower == "every"))
    ++k;
  return k < t.size() && t[k].is_word() && (time_unit_word(t[k].lower) || period_word(t[k].lower));
}

// Whether the value is a share of another input's value, written by its symbol ("accuracy 5% of p"):
// no value of its own for any input but one whose own meaning counts it as a share of that one
// ("accuracy as a fraction of the mean": "within 5% of the mean").
bool share_of_input(const ReadingState& s, const ValueReading& v, const ProcedureInput& in) {
  const Tokens& t = s.tokens;
  size_t k = v.end + 1;
  if (k >= t.size() || !t[k].is_word() || t[k].lower != "of") return false;
  ++k;
  if (k < t.size() && t[k].is_word() && t[k].lower == "the") ++k;
  if (k >= t.size() || !t[k].is_word()) return false;
  // A length of time of the input's own name ("25 minutes of downtime") is that input's value.
  if (v.qualified.duration && v.qualified.percent.is_one() && !v.percent_sign && lower_text(in.symbol) == t[k].lower) return false;
  const bool another = !inputs_written_by(s.capability, t[k]).empty() ||
                       std::any_of(s.capability.inputs.begin(), s.capability.inputs.end(),
                                   [&](const ProcedureInput& other) { return lower_text(other.symbol) == t[k].lower; });
  if (!another) return false;
  const std::string meaning = lower_text(in.meaning);
  return meaning.find("fraction of the " + t[k].lower) == std::string::npos &&
         meaning.find("share of the " + t[k].lower) == std::string::npos;
}

// Whether the value is the half-width of a band written alone, a plus-or-minus with no nominal before
// it ("within ±3%", "+/- 0.04"): what an input whose meaning writes "+/-" takes.
bool half_width_alone(const Tokens& t, const ValueReading& v) {
  const size_t p = v.position();
  auto symbol = [&](size_t k, std::string_view text) { return k < t.size() && t[k].is_symbol() && t[k].text == text; };
  size_t sign = 0;
  if (p >= 1 && symbol(p - 1, "\u00b1")) sign = p - 1;
  else if (p >= 3 && symbol(p - 3, "+") && symbol(p - 2, "/") && symbol(p - 1, "-")) sign = p - 3;
  else return false;
  return sign == 0 || !t[sign - 1].is_number();
}

// Whether the clause before a sum of money opens with "each" or "every" and the thing it costs ("each
// stool costs us $14", "every poster takes $5 of paper", "each one costs us $4.50 in clay"): the
// sum is the cost of one thing. A sum of its own period ("each site costs $200k a year") is none.
bool money_of_each_thing_before(const Tokens& t, const ValueReading& v) {
  const size_t p = v.position();
  if (v.qualified.period || v.qualified.duration || p < 4) return false;
  for (size_t k = p - 1, n = 0; k-- > 0 && n < 6; ++n) {
    if (t[k].is_number() || is_sentence_end(t[k]) || t[k].is_symbol()) return false;
    if (!word_is(t, k, "each") && !word_is(t, k, "every")) continue;
    if (k > 0 && t[k - 1].is_word() && !is_connector_word(t[k - 1].lower)) return false;  // "we sell each at"
    const QuestionToken& n1 = t[k + 1];
    if (!n1.is_word() || time_unit_word(n1.lower) || period_word(n1.lower) || k + 2 >= p) return false;
    const EnglishWord e = english_word(n1.lower);
    // The verb after the thing: the sum is what one of them costs or takes.
    const QuestionToken& verb = t[k + 2];
    const bool costs = verb.is_word() && (verb.lower == "costs" || verb.lower == "takes" || verb.lower == "uses" ||
                                          verb.lower == "needs" || verb.lower == "eats");
    return costs && (n1.lower == "one" || word_form(n1.lower) == "unit" || e.thing || e.person || e.noun_first);
  }
  return false;
}

}  // namespace

// Whether a money value is the cost of one of the things sold: "per", "a" or "an" and the noun of a
// thing, or of one the question names elsewhere, after it in its clause ("$15 in wood and screws per
// birdhouse", "$6 a pot", "$24 per unit"), or the same thing with "each" before it ("each stool
// costs us $14"). Such an amount is none of a period, whatever it is spent on.
bool money_per_thing(const Tokens& t, const ValueReading& v) {
  const size_t p = v.position();
  if (p == 0 || !(is_currency_sign(t[p - 1].text) || (t[p - 1].is_word() && is_currency_word(t[p - 1].lower)))) return false;
  if (money_of_each_thing_before(t, v)) return true;
  for (size_t k = v.number_last + 1; k + 1 < t.size() && k <= v.number_last + 8; ++k) {
    if (t[k].is_number() || is_sentence_end(t[k]) || (t[k].is_symbol() && t[k].text == ",")) return false;
    if (!word_is(t, k, "per") && !word_is(t, k, "a") && !word_is(t, k, "an")) continue;
    const QuestionToken& n = t[k + 1];
    if (!n.is_word() || time_unit_word(n.lower) || period_word(n.lower)) return false;
    const EnglishWord e = english_word(n.lower);
    if (word_form(n.lower) == "unit" || e.thing || e.person) return true;
    // A noun the question sells by elsewhere ("Pots sell at $28 ... $6 a pot").
    const std::string form = word_form(n.lower);
    return e.noun_first && std::any_of(t.begin(), t.end(), [&](const QuestionToken& o) {
             return &o != &n && o.is_word() && word_form(o.lower) == form;
           });
  }
  return false;
}

// Whether the value is written as a sum of money: a currency sign or name before it ("$40 each",
// "USD 12") or a currency's name after it ("40 dollars"). Money is no share of anything.
bool written_as_money(const Tokens& t, const ValueReading& v) {
  const size_t p = v.position();
  if (p > 0 && (is_currency_sign(t[p - 1].text) || (t[p - 1].is_word() && is_currency_word(t[p - 1].lower)))) return true;
  const size_t after = v.number_last + 1;
  return after < t.size() && t[after].is_word() && is_currency_word(t[after].lower);
}

namespace {


// The words of the clause before the value at p, back to a separator or another number, "and"
// passed over: its subject, whole.
std::vector<ContextWord> clause_words_before(const Tokens& t, size_t p) {
  std::vector<ContextWord> out;
  for (size_t k : clause_word_positions_before(t, p))
    if (!is_stop_word(t[k].lower)) out.push_back({word_form(t[k].lower), 0.8f});
  return out;
}

// Whether an input is a total of money, not an amount per unit or a share of one: its meaning writes
// a cost, revenue or sales and nothing per unit ("annual cost of goods sold", "average inventory
// value (at cost)").
bool money_total(const ProcedureInput& in) {
  const std::string m = lower_text(in.meaning);
  auto has = [&](std::string_view w) { return m.find(w) != std::string::npos; };
  return (has("cost") || has("revenue") || has("sales")) && !has("per ") && !has("unit") && !has("each") &&
         !has("rate") && !has("fraction") && !has("share") && !has("percent") && !has("/");
}

// The value written with a currency and a scale ("$450k", "$2.5M") beside which the value, bare and
// under a thousand, is a total in a scale the question does not say ("goods costing 3.6"); none
// where the value writes a scale, a currency, a percent, a unit or a period, or no such value stands.
const ValueReading* scaled_money_beside(const ReadingState& s, const ValueReading& v) {
  const QualifiedValue& q = v.qualified;
  if (!q.scale.is_one() || !q.percent.is_one() || v.percent_sign || q.duration || q.period || v.unit ||
      written_as_money(s.tokens, v) || !(std::fabs(q.number) < 1000.0))
    return nullptr;
  // A scale word after the number ("$2.5 million") or a letter joined to it ("$450k", "$2.5M").
  auto scaled = [&](const ValueReading& w) {
    const QuestionToken& last = s.tokens[w.number_last];
    return !w.qualified.scale.is_one() ||
           (last.end > last.begin && std::isalpha(static_cast<unsigned char>(s.text[last.end - 1])) != 0);
  };
  for (const ValueReading& w : s.values.values)
    if (&w != &v && scaled(w) && written_as_money(s.tokens, w)) return &w;
  return nullptr;
}

// A total of money written bare beside one with a scale ("$450k of stock ... goods costing 3.6"),
// by whichever step it was placed: it is taken back, named, and the reading says why.
void leave_unscaled_money_totals(ReadingState& s) {
  const Tokens& t = s.tokens;
  for (const ProcedureInput& in : s.capability.inputs) {
    if (!is_scalar_type(in.type) || !money_total(in)) continue;
    auto it = s.placed.find(in.symbol);
    if (it == s.placed.end() || !it->second.is_float()) continue;
    for (const ValueReading& v : s.values.values) {
      if (v.qualified.number != it->second.as_float()) continue;
      const ValueReading* scaled = scaled_money_beside(s, v);
      if (!scaled) continue;
      s.placed.erase(it);
      s.withheld.push_back(in.symbol);
      s.leave_unread(v.position(), v.end);
      const size_t at = scaled->position();
      const size_t from = at > 0 && is_currency_sign(t[at - 1].text) ? t[at - 1].begin : t[at].begin, to = t[scaled->end].end;
      const std::string reason = "'" + message_excerpt(v.written) + "' writes no scale, beside '" +
                                 message_excerpt(std::string(s.text.substr(from, to - from))) + "'";
      std::vector<std::string>& reasons = s.reading.unplaced_reasons;
      if (std::find(reasons.begin(), reasons.end(), reason) == reasons.end()) reasons.push_back(reason);
      break;
    }
  }
}

// Whether every other value of the question that states a unit of time states the period of `v`.
bool alone_in_its_period(const std::vector<const ValueReading*>& values, const ValueReading& v) {
  return std::all_of(values.begin(), values.end(), [&](const ValueReading* w) {
    if (w == &v) return true;
    const QualifiedValue& q = w->qualified;
    return !q.duration && (!q.period || (*q.period == *v.qualified.period && q.period_count == 1.0 && q.times == 1.0));
  });
}

// Whether an input's meaning makes it an actual amount, one that was made ("actual output").
bool names_actual(const ProcedureInput& in) {
  const KeptWords words = kept_content_words(in.meaning);
  return std::find(words.begin(), words.end(), "actual") != words.end();
}

// Whether an input's meaning makes it a total over several things ("total accumulated test time").
bool a_total(const ProcedureInput& in) {
  const KeptWords words = kept_content_words(in.meaning);
  return std::find(words.begin(), words.end(), "total") != words.end();
}

// Whether the question states a length of time for each of several things ("ran 250 hours each"):
// a total of such times is their product, not any one time it states.
bool time_for_each_item(const Tokens& t, const std::vector<const ValueReading*>& values) {
  return std::any_of(values.begin(), values.end(), [&](const ValueReading* v) {
    return v->qualified.duration && for_each_item(t, *v);
  });
}

// The noun a length of time is written for, right after it or after "of" ("two 15-minute breaks",
// "30 minutes of breaks"), where no input of the capability is named by it: the time is that
// thing's, not an input's. A noun an input's words hold ("an 8-hour shift", "7.5 hours of
// production time") names what the time is.
bool time_of_another_thing(const ReadingState& s, const ValueReading& v, const std::vector<WordSet>& vocab) {
  const Tokens& t = s.tokens;
  if (!v.qualified.duration) return false;
  size_t k = v.end + 1;
  // After "of" or after a time joined to its unit as an adjective ("15-minute") a word is a noun.
  bool noun_slot = false;
  for (size_t j = v.position() + 1; j < v.end && j < t.size(); ++j) noun_slot = noun_slot || (t[j].text == "-" && !t[j].spaced);
  if (k < t.size() && t[k].is_word() && t[k].lower == "of") ++k, noun_slot = true;
  if (k >= t.size() || !t[k].is_word()) return false;
  // In that noun's slot a word that is no noun qualifies the noun after it ("a 40-minute planned
  // lunch"): the time is the lunch's.
  if (noun_slot && k + 1 < t.size() && t[k + 1].is_word() && english_word(t[k].lower).known &&
      !english_word(t[k].lower).noun_first && !is_stop_word(t[k].lower) && english_word(t[k + 1].lower).known &&
      !is_stop_word(t[k + 1].lower))
    ++k;
  const std::string& w = t[k].lower;
  if (is_stop_word(w) || time_unit_word(w) || period_word(w)) return false;
  const EnglishWord e = english_word(w);
  if (!e.known || (!noun_slot && !e.noun_first)) return false;
  // A word that is an adverb as well, closing the clause ("each spends 12 minutes inside."), says
  // where or how the time is spent.
  const bool closes = k + 1 >= t.size() || t[k + 1].is_symbol() || (t[k + 1].is_word() && t[k + 1].lower == "and");
  if (!noun_slot && e.adverb && closes) return false;
  const std::string form = word_form(w);
  return std::none_of(vocab.begin(), vocab.end(), [&](const WordSet& words) { return words.count(form) != 0; });
}

// E to H. The remaining numbers into the scalar inputs by the words around them.
// Whether the value's own words write the input's name ("service level 95").
bool named_by_own_name(const ValueReading& v, const ProcedureInput& in) {
  WordSet name;
  for (const std::string& w : split_normalised(lower_text(in.symbol), '_')) name.insert(w);
  for (const std::string& n : in.notation) name.insert(lower_text(n));
  return std::any_of(v.words.begin(), v.words.end(), [&](const ContextWord& w) { return name.count(w.word) != 0; });
}

void place_numbers(ReadingState& s, const AssignedSpans& spans) {
  const Tokens& t = s.tokens;
  // The working calendar the question states converts a demand per day or week into one per year;
  // its own counts are no values.
  s.calendar = read_calendar(s);
  const Calendar& calendar = s.calendar;
  for (auto [first, last] : calendar.spans)
    for (size_t k = first; k <= last; ++k) s.consumed[k] = true;
  std::vector<std::vector<std::string>> calendar_notes;
  // Each stated number left: a number, or a run the grammar reads as one number in whole groups of
  // three ("121,914"), which is that number for an input of one. The pieces of any other run are
  // no value.
  std::vector<const ValueReading*> values;
  for (size_t p = 0; p < t.size(); ++p) {
    if (!t[p].is_number() || s.consumed[p] || (p > 0 && t[p - 1].text == "^")) continue;
    const ValueReading* v = s.values.find(p);
    if (!v) {
      // A range numbering the items in their written order ("in order 1 to 3") states no value.
      if (t[p].joined && !numbers_the_listed_order(s, p)) leave_joined_number(s, p);
      continue;
    }
    for (size_t k = p + 1; k <= v->number_last; ++k) s.consumed[k] = true;
    values.push_back(v);
    p = v->number_last;
  }
  // Where a result is also an input (Little's law gives whichever of three is not stated), the one the
  // question asks for is not stated: it is no rival for a stated value ("average time in system 0.25
  // hours ... how many are in the system?").
  const std::optional<std::string>& asked = s.asked_result();
  std::vector<const ProcedureInput*> inputs;
  for (const ProcedureInput& in : s.capability.inputs)
    if (is_scalar_type(in.type) && !s.is_placed(in.symbol) && !s.is_withheld(in.symbol) && in.symbol != asked)
      inputs.push_back(&in);

  // An input names its things by the question's own noun for them as well ("1,200 invoices" where
  // "each invoice has 5 opportunities").
  const std::vector<OwnNoun> nouns = own_nouns(s);
  std::vector<WordSet> vocab;
  for (const ProcedureInput* in : inputs) add_own_nouns(vocab.emplace_back(input_vocabulary(*in)), *in, nouns);
  // A word an input's meaning writes only to point at another input ("stop time within the planned
  // time") names that other input, not this one.
  // A value written as a part of that other input ("45 minutes of the planned time") is named by
  // them as the pointing input's meaning is.
  std::vector<WordSet> pointing(inputs.size()), whole_vocab = vocab;
  for (size_t c = 0; c < inputs.size(); ++c) {
    pointing[c] = words_naming_another_input(s.capability, *inputs[c]);
    for (const std::string& w : pointing[c]) vocab[c].erase(w);
  }
  std::vector<WordSet> every_vocab;
  for (const ProcedureInput& in : s.capability.inputs) add_own_nouns(every_vocab.emplace_back(input_vocabulary(in)), in, nouns);
  const bool times_each = time_for_each_item(t, values);
  const bool makes_at_a_rate =
      std::any_of(s.capability.inputs.begin(), s.capability.inputs.end(), [](const ProcedureInput& in) { return rate_of_making(in); });
  const std::optional<std::string> measure = one_unit_of_measure(s);
  ScoreTable table(values.size(), std::vector<float>(inputs.size(), 0.0f));
  // What each input takes from each value, by the value's qualifiers.
  std::vector<std::vector<std::optional<ValueFit>>> fits(values.size(), std::vector<std::optional<ValueFit>>(inputs.size()));
  calendar_notes.assign(values.size(), std::vector<std::string>(inputs.size()));
  // Why the calendar converts a value into no input's unit, where it bears on one.
  std::vector<std::string> calendar_reasons(values.size());
  // A value that is no share, for an input that takes one.
  std::vector<std::vector<char>> no_share(values.size(), std::vector<char>(inputs.size(), 0));
  for (size_t r = 0; r < values.size(); ++r) {
    const ValueReading& v = *values[r];
    // The value's words each list input holds: a value whose words name an input of one number
    // only by words a list input holds too, where that list holds more of them, is an item of the
    // list ("variable costs 5 and 7" beside a fixed cost: "cost" is both's, "variable" the list's
    // alone), read or not.
    std::vector<WordSet> by_list;
    for (size_t k = 0; k < s.capability.inputs.size(); ++k)
      if (is_list_type(s.capability.inputs[k].type)) {
        WordSet& held = by_list.emplace_back();
        for (const ContextWord& w : v.words)
          if (every_vocab[k].count(w.word)) held.insert(w.word);
      }
    auto item_of_a_list = [&](const WordSet& vocabulary) {
      WordSet own;
      for (const ContextWord& w : v.words)
        if (vocabulary.count(w.word)) own.insert(w.word);
      return !own.empty() && std::any_of(by_list.begin(), by_list.end(), [&](const WordSet& held) {
        return held.size() > own.size() &&
               std::all_of(own.begin(), own.end(), [&](const std::string& w) { return held.count(w) != 0; });
      });
    };
    const bool per_thing_beside_period =
        money_per_thing(t, v) && std::any_of(inputs.begin(), inputs.end(), [](const ProcedureInput* in) {
          return lower_text(in->meaning).find("per period") != std::string::npos;
        });
    std::vector<bool> compatible_with(inputs.size(), false);
    for (size_t c = 0; c < inputs.size(); ++c) {
      const ProcedureInput& in = *inputs[c];
      bool compatible;
      if (input_dimensional(s.model, in)) {
        compatible = v.unit && v.unit->quantity.dim == *kind_dimension(s.model, in);
      } else {
        // The words around a value decide where it goes, its qualifiers whether it is placed there:
        // a value its qualifiers keep out of its input still holds that input, so that no other
        // value takes it in its stead.
        fits[r][c] = fit_stated_value(v.qualified, in);
        if (!fits[r][c] && measure && unit_alone(v) && lower_text(v.unit->unit_text) == *measure) {
          QualifiedValue pure = v.qualified;
          pure.understood = true;
          fits[r][c] = fit_stated_value(pure, in);
        }
        // The question's own noun for the things the input counts ("1,200 invoices") says what the
        // value counts, as "units" would.
        if (!fits[r][c] && !v.qualified.understood)
          if (const std::optional<std::string> noun = own_noun_after(t, v, nouns); noun && vocab[c].count(*noun)) {
            QualifiedValue counted = v.qualified;
            counted.understood = true;
            fits[r][c] = fit_stated_value(counted, in);
          }
        if (!fits[r][c]) fits[r][c] = fit_without_clause_period(s, v.qualified, in);
        // A conversion across a day, a week or a month takes the question's calendar, where one is
        // written, not the standard one.
        if (fits[r][c] && fits[r][c]->converted &&
            calendar_factor(calendar, fits[r][c]->converted->first, fits[r][c]->converted->second))
          fits[r][c] = fit_by_calendar(calendar, v.qualified, in, calendar_notes[r][c], &calendar_reasons[r]);
        else if (!fits[r][c] && calendar.any())
          fits[r][c] = fit_by_calendar(calendar, v.qualified, in, calendar_notes[r][c], &calendar_reasons[r]);
        // A value for each of several things is none of their total: it holds the input unfilled.
        if (fits[r][c] && a_total(in) && (for_each_item(t, v) || (times_each && v.qualified.duration))) fits[r][c].reset();
        // A time of another thing ("two 15-minute breaks") is no time an input takes.
        // The time of the input's own act ("3,000 hours of operation") or the one span a reliability
        // question asks the thing to go through ("through a 400-hour campaign") is none: that span's
        // noun says what the time is of, and changes no number.
        bool span_asked = false;
        if (input_timing(in).is_time)
          if (const std::optional<AskedOver> over = time_asked_over(s, v, in)) span_asked = over->span;
        if (!fits[r][c] && span_asked) {
          QualifiedValue spanned = v.qualified;
          spanned.understood = true;
          fits[r][c] = fit_stated_value(spanned, in);
        }
        if (fits[r][c] && input_timing(in).is_time && time_of_another_thing(s, v, every_vocab) && !time_of_own_act(t, v, in) &&
            !span_asked)
          fits[r][c].reset();
        // A share of a period is a number only for an input that takes a share.
        if (fits[r][c] && !input_timing(in).takes_share && share_of_period(t, v)) fits[r][c].reset();
        if (fits[r][c] && share_of_input(s, v, in)) fits[r][c].reset();
        // A sum of money ("$40 each", "$3 per unit per year") is no share, ratio or probability.
        if (fits[r][c] && input_timing(in).takes_share && written_as_money(t, v)) fits[r][c].reset();
        // How often a thing happens ("once in 20 cycles") is no share of 20; nor is any number above
        // one written without a percent a probability, unless the input's own name stands by it
        // ("service level 95").
        // It still holds the input its words name, so that no other value takes it there, and is left
        // unread where it would be placed.
        no_share[r][c] = takes_share_of_one(in) &&
                         (once_in_count(t, v.position()) || (v.qualified.number > 1 && !v.percent_sign &&
                                                             v.qualified.percent.is_one() && !named_by_own_name(v, in)));
        compatible = fits[r][c].has_value() || !v.unit || unit_dimensionless(*v.unit);
        // A count of things ("700 parts") is no length of time.
        if (!fits[r][c] && v.qualified.counts_things && input_timing(in).is_time) compatible = false;
        // Nor a share or a fraction ("7,500 units" beside a holding rate as a fraction of the price).
        if (v.qualified.counts_things && input_timing(in).takes_share && !input_timing(in).is_time && v.qualified.percent.is_one() &&
            !v.percent_sign)
          compatible = false, fits[r][c].reset();
        // Nor is a length of time ("every 3 weeks") a share or a probability, whatever its words name.
        if (!fits[r][c] && v.qualified.duration && !v.qualified.period && input_timing(in).takes_share &&
            !input_timing(in).is_time)
          compatible = false;
        // Nor a stock held ("delivered 4 days after we order" beside the stock on hand and on order).
        const std::string held = lower_text(in.meaning);
        if (!fits[r][c] && v.qualified.duration && !v.qualified.period && !input_timing(in).is_time &&
            (held.find("on hand") != std::string::npos || held.find("safety stock") != std::string::npos))
          compatible = false;
        // An ordinal ("the 5th failure") counts things: it goes into a count, never into an amount.
        if (written_ordinal(t, v.number_last) && in.type != "integer") compatible = false;
        if (compatible && in.type == "integer") {
          const double x = fits[r][c] ? fits[r][c]->value : v.qualified.number;
          compatible = x == std::floor(x) && !v.percent_sign && v.qualified.percent.is_one();
        }
      }
      // The cost of one thing sold is no amount of a period ("fixed cost per period").
      if (compatible && money_per_thing(t, v) && lower_text(in.meaning).find("per period") != std::string::npos) compatible = false, fits[r][c].reset();
      // The size of the stretch counted over ("scratches per 10 square metres") is no amount per unit.
      if (compatible && size_counted_over(t, v.position()) && lower_text(in.meaning).find("per unit") != std::string::npos)
        compatible = false, fits[r][c].reset();
      // A count of things ("20 subgroups") is no amount per one of them ("observations per subgroup").
      if (compatible && counts_things_of_another_input(t, v, s.capability, in, vocab[c])) compatible = false, fits[r][c].reset();
      if (compatible)
        table[r][c] = context_score(fits[r][c] ? v.words : v.named_words,
                                    written_as_part_of(t, v.end, pointing[c]) ? whole_vocab[c] : vocab[c], s.index.idf);
      if (compatible && fits[r][c] && item_of_a_list(vocab[c])) table[r][c] = 0.0f, fits[r][c].reset();
      // Beside a cost of a period, the cost of one thing sold is named by its whole clause, things
      // joined by "and" included ("materials and labour come to $15 a lamp").
      if (compatible && fits[r][c] && per_thing_beside_period)
        table[r][c] = std::max(table[r][c], context_score(clause_words_before(t, v.position()), vocab[c], s.index.idf));
      // What a thing can do ("can turn out 500 a day", "was built to fill 3,000") is no actual amount.
      if (compatible && names_actual(in) && written_as_able(t, v.position()))
        table[r][c] = 0.0f, fits[r][c].reset();
      // Beside a rate of making, what a thing can do is that rate, whatever verb of making it is
      // written with ("the line could pack 150,000 a year", "a foundry able to pour 72,000"): it
      // names that rate as its verbs would, and no other input known by its own verbs (an amount
      // used or sold is what happens, not what can).
      if (compatible && fits[r][c] && makes_at_a_rate && written_as_able(t, v.position())) {
        if (rate_of_making(in)) table[r][c] += name_weight(vocab[c], s.index.idf);
        else if (!in.verbs.empty()) table[r][c] = 0.0f, fits[r][c].reset();
      }
      // A plus-or-minus names the input that takes one as its name would.
      if (compatible && fits[r][c] && half_width_alone(t, v) && lower_text(in.meaning).find("+/-") != std::string::npos)
        table[r][c] += name_weight(vocab[c], s.index.idf);
      compatible_with[c] = compatible;
    }
    // A value whose own words name no input, standing alone after the clause it restates ("Cars arrive
    // at random, 12 per hour"), is named by that clause.
    if (std::all_of(table[r].begin(), table[r].end(), [](float x) { return x == 0.0f; }))
      if (const std::optional<size_t> end = restated_clause_end(t, v.position())) {
        const std::vector<ContextWord> restated = restated_clause_words(t, *end);
        for (size_t c = 0; c < inputs.size(); ++c)
          if (compatible_with[c] && fits[r][c]) table[r][c] = context_score(restated, vocab[c], s.index.idf);
      }
    // Of the inputs its words name alike, those whose stated bounds keep it out do not take it.
    keep_to_stated_bounds(s.capability, inputs, v.qualified, fits[r], table[r], 1.5f);
  }

  Assignment a = assign_values(table, 1.5f);
  tell_whole_from_unit(s, values, inputs, table, fits, a);
  std::vector<std::pair<size_t, size_t>> pairs = a.pairs;
  size_t left = a.rows_left.size();
  if (a.rows_left.size() == 1) {
    size_t required = 0, column = 0, optional_times = 0, optional_time = 0;
    for (size_t c : a.columns_left) {
      if (inputs[c]->required) ++required, column = c;
      else if (input_timing(*inputs[c]).is_time) ++optional_times, optional_time = c;
    }
    // With no required input left, the one optional length of time left takes a length of time
    // left over as a required one would ("System MTBF and reliability at 5,000 hours?" of a series
    // system, whose mission time is optional); a time in brackets restates what stands before it
    // ("two 8-hour shifts (960 minutes)") and is none. No other value goes into an optional input.
    const size_t left_at = values[a.rows_left[0]]->qualified.position;
    const bool in_brackets = left_at > 0 && t[left_at - 1].is_symbol() && t[left_at - 1].text == "(";
    const bool optional_time_only = required == 0 && optional_times == 1 && !in_brackets;
    if (optional_time_only) column = optional_time;
    const size_t r = a.rows_left[0];
    if (required == 1 || optional_time_only) {
      const ProcedureInput& in = *inputs[column];
      const double x = values[r]->qualified.number;
      const std::optional<ValueFit>& fit = fits[r][column];
      // A length of time left over goes into the one length of time left to fill ("Weibull
      // reliability with shape 2, scale 1000 hours, at 500 hours"), unless its words name another
      // input more than that one ("time" names a failure-free time too, which is optional); any
      // other value only where its words name no input and the input's meaning nothing in particular.
      // A value given a name of its own ("T1 = 36 min") is that name's, known or not.
      const QualifiedValue& q = values[r]->qualified;
      const bool own_name = q.position > 0 && (t[q.position - 1].text == "=" || t[q.position - 1].text == ":");
      // The words after a time left over say what it is: "two 15-minute breaks" or "30 minutes of
      // breaks" are no available time. (The words after a value weigh 1.5 and 0.5, those before it
      // 1.0 and 0.8.)
      const WordSet& vocabulary = vocab[column];
      const bool own_words = std::all_of(values[r]->words.begin(), values[r]->words.end(), [&](const ContextWord& w) {
        return (w.weight != 1.5f && w.weight != 0.5f) || vocabulary.count(w.word) != 0 || time_unit_word(w.word);
      });
      // A time the asked sentence asks over ("R at 4,000 hours?", "through 800 hours without failing")
      // is the time the result is asked at, whatever words stand around it: the result's words there
      // name what is asked, not the time.
      // Only the inputs that take the time are its rivals there.
      const bool asked_over = !optional_time_only && time_asked_over(s, *values[r], in).has_value();
      float rival = 0.0f;
      for (size_t c = 0; c < inputs.size(); ++c)
        if (!asked_over || fits[r][c]) rival = std::max(rival, table[r][c]);
      const bool time_into_time = q.duration && q.sense == ValueSense::Time && !own_name && input_timing(in).is_time &&
                                  (own_words || asked_over) && table[r][column] == rival;
      const bool named_by_none =
          !optional_time_only && std::all_of(table[r].begin(), table[r].end(), [](float v) { return v == 0.0f; });
      // A percent whose words name no input, written as a share of something ("drivers were waiting
      // in 18% of our looks", "a 25% delay share"), goes into the one input left where that input
      // takes a share, whatever the input's meaning names. A percent said of a property ("80%
      // efficient") or standing alone ("runs at 85%") may be a share of another quantity.
      const bool share_of_something =
          q.last + 1 < t.size() && t[q.last + 1].is_word() &&
          (t[q.last + 1].lower == "of" || english_word(t[q.last + 1].lower).noun_first);
      const bool share_into_share = named_by_none && !q.percent.is_one() && share_of_something && input_timing(in).takes_share;
      bool ok = (time_into_time || named_by_none) && !input_dimensional(s.model, in) && fit.has_value() &&
                (in.type != "integer" || (x == std::floor(x) && !values[r]->percent_sign));
      if (ok && !time_into_time && !share_into_share)
        for (const std::string& w : kept_content_words(in.meaning))
          if (!is_list_word(w) && utf8_length(w) > 1) ok = false;
      if (ok)
        for (const ProcedureOutput& o : s.capability.outputs) {
          const KeptWords words = kept_content_words(o.meaning);
          // Words a result shares with the time's input ("time" of "time by which 10 % have failed")
          // name that input as much.
          const float own = time_into_time ? table[r][column] : 0.0f;
          if (!(asked_over && time_into_time) && context_score(values[r]->words, WordSet(words.begin(), words.end()), s.index.idf) > own) ok = false;
        }
      if (ok) {
        pairs.emplace_back(r, column);
        left = 0;
      }
    }
  }
  if (left != 0) {
    for (size_t r : a.rows_left) s.leave_unread(values[r]->position(), values[r]->end);
    for (size_t r : a.rows_left) name_again(s, spans, values[r]->named_words);
    std::vector<std::string> symbols;
    for (const ProcedureInput* in : inputs) symbols.push_back(in->symbol);
    std::vector<std::pair<size_t, size_t>> value_spans;
    for (const ValueReading* v : values) value_spans.emplace_back(v->position(), v->end);
    name_values_named_alike(s, table, symbols, value_spans, a.rows_left, 1.5f);
  }

  // The capability's own name written before a value ("EOQ with annual demand 5000") names the
  // capability, not the value: its words do not describe a result there.
  // Nor do the words that ask for the result ("How many kanbans are needed with demand 400").
  WordSet name_words;
  if (s.named)
    for (size_t k = s.named->begin; k < s.named->end && k < t.size(); ++k)
      if (t[k].is_word())
        for (const std::string& w : split_normalised(t[k].lower, '-')) name_words.insert(w);
  // They include the clause on the asked words ("the probability it survives").
  if (const std::optional<std::pair<size_t, size_t>> span = asked_span(t)) {
    const NounPhrase asked = noun_phrase(t, span->first, span->second);
    for (const WordList* part : {&asked.head, &asked.qualifiers})
      for (const std::string& w : *part)
        for (const std::string& piece : split_normalised(w, '-')) name_words.insert(piece);
    // And the words the head is written with ("total" of "the total labour for 16 units").
    const auto [from, to] = written_head_span(t, *span, asked.head);
    for (size_t k = from; k < to; ++k)
      if (t[k].is_word())
        for (const std::string& piece : split_normalised(t[k].lower, '-')) name_words.insert(piece);
  }
  // A count of periods ahead ("forecast 2 weeks ahead") is told by its own words, not by the
  // forecast asked before it, where the input counts the periods past the data.
  const std::vector<bool> step = forecast_step_words(t);
  auto counts_ahead = [](const ProcedureInput& in) {
    const KeptWords words = kept_content_words(in.meaning);
    return std::find(words.begin(), words.end(), "ahead") != words.end() ||
           std::find(words.begin(), words.end(), "beyond") != words.end();
  };
  // A count of periods written ahead of now ("2 months ahead", "3 weeks out") is how far a forecast
  // looks: never the number of periods a method averages or any other input that does not count ahead.
  auto a_period = [&](size_t j) { return t[j].is_word() && (time_unit_word(t[j].lower) || word_form(t[j].lower) == "period"); };
  auto written_ahead = [&](const ValueReading& v) {
    size_t j = v.end + 1;
    if (!a_period(v.end) && j < t.size() && a_period(j)) ++j;
    return (a_period(v.end) || j > v.end + 1) && j < t.size() && t[j].is_word() && (t[j].lower == "ahead" || t[j].lower == "out");
  };
  bool calendar_used = false;
  for (auto [r, c] : pairs) {
    const ValueReading& v = *values[r];
    const ProcedureInput& in = *inputs[c];
    if (written_ahead(v) && !counts_ahead(in)) {
      s.leave_unread(v.position(), v.end);
      continue;
    }
    if (no_share[r][c]) {
      s.leave_unread(v.position(), v.end);
      continue;
    }
    // The doubt names the words before the value, so it weighs those alone: words after it often
    // name the next value ("demand 2400, ordering cost 75").
    std::vector<ContextWord> described = v.words_before;
    std::erase_if(described, [&](const ContextWord& w) { return name_words.count(w.word) != 0; });
    if (asked_at_value(t, v) || (step[v.position()] && counts_ahead(in))) described.clear();
    const float own = context_score(described, vocab[c], s.index.idf);
    for (const ProcedureOutput& o : s.capability.outputs)
      if (const WordSet result_words = output_word_set(o);
          context_score(described, result_words, s.index.idf) > own &&
          !value_names_its_input(s.model, t, v, vocab[c], result_words, o) && !share_named_after(t, v, vocab[c], result_words)) {
        s.doubt(message_excerpt(v.written) + " was placed in " + in.symbol + ", though the words before it are closer to the result " +
                o.symbol);
        break;
      }
    InputValue value = InputValue::of_float(v.qualified.number);
    if (input_dimensional(s.model, in)) {
      value = InputValue::of_text(v.written + " " + (v.unit ? v.unit->unit_text : std::string()));
    } else {
      if (!fits[r][c] || !takes_time_unit(s, in, *fits[r][c], &v.qualified, v.position(), v.end)) {
        s.leave_unread(v.position(), v.end);
        s.withheld.push_back(in.symbol);
        continue;
      }
      // The amount of the one day, week or shift its clause names goes only beside values of that same
      // period: into any other unit, how many working days make it is not said.
      if (v.qualified.period_of_clause && !alone_in_its_period(values, v) && !fit_without_clause_period(s, v.qualified, in)) {
        s.leave_unread(v.position(), v.end);
        s.withheld.push_back(in.symbol);
        std::vector<std::string>& reasons = s.reading.unplaced_reasons;
        const std::string reason = "'" + message_excerpt(v.written) + "' is an amount of one " +
                                   time_unit_name(*v.qualified.period) +
                                   ", beside values of another unit of time, and how many working days make it is not said";
        if (std::find(reasons.begin(), reasons.end(), reason) == reasons.end()) reasons.push_back(reason);
        continue;
      }
      const ValueFit& fit = *fits[r][c];
      value = in.type == "integer" ? InputValue::of_int(saturating_int(fit.value)) : InputValue::of_float(fit.value);
      if (!calendar_notes[r][c].empty()) s.reading.formed.push_back(calendar_notes[r][c]), calendar_used = true;
      if (!v.qualified.formed.empty()) s.reading.formed.push_back(in.symbol + " = " + v.qualified.formed);
    }
    s.place(in.symbol, std::move(value));
  }
  if (calendar_used) s.calendar_used = true;
  // A value the calendar converted into no input is named with the reason.
  std::vector<bool> paired(values.size(), false);
  for (auto [r, c] : pairs) paired[r] = fits[r][c].has_value() && !no_share[r][c];
  // So is how often a thing happens, where a share was wanted.
  for (size_t r = 0; r < values.size(); ++r)
    if (!paired[r] && once_in_count(t, values[r]->position())) {
      std::vector<std::string>& reasons = s.reading.unplaced_reasons;
      const std::string reason = "'once in " + message_excerpt(values[r]->written) + "' says how often, one time in " +
                                 message_excerpt(values[r]->written) + ", which is no share of " +
                                 message_excerpt(values[r]->written);
      if (std::find(reasons.begin(), reasons.end(), reason) == reasons.end()) reasons.push_back(reason);
    }
  for (size_t r = 0; r < values.size(); ++r)
    if (!paired[r] && !calendar_reasons[r].empty()) {
      std::vector<std::string>& reasons = s.reading.unplaced_reasons;
      const std::string reason = "'" + message_excerpt(values[r]->written) + "' is not converted: " + calendar_reasons[r];
      if (std::find(reasons.begin(), reasons.end(), reason) == reasons.end()) reasons.push_back(reason);
    }
}

// Whether the word at j is written as the input's value: right after the input's symbol, its symbol
// and one more word, or either with "=" or a form of "be" ("test type failure", "test is time",
// "test type = failure"), and ending its clause (no value or "=" after it, which would make it a
// name: "test time = 5000").
bool written_as_value_of(const Tokens& t, size_t j, const std::string& symbol) {
  if (!t[j].is_word()) return false;
  if (j + 1 < t.size() && !(t[j + 1].is_symbol() && (t[j + 1].text == "," || t[j + 1].text == "." ||
                                                     t[j + 1].text == ";" || t[j + 1].text == "?")))
    return false;
  size_t k = j;
  if (k > 0 && (be_form(t[k - 1]) || (t[k - 1].is_symbol() && t[k - 1].text == "="))) --k;
  return (k >= 1 && t[k - 1].is_word() && t[k - 1].lower == symbol) ||
         (k >= 2 && t[k - 2].is_word() && t[k - 2].lower == symbol && t[k - 1].is_word());
}

// The one choice written as the input's value; none when no choice, or more than one, stands so.
const std::string* choice_after_name(const ReadingState& s, const ProcedureInput& in) {
  const Tokens& t = s.tokens;
  const std::string symbol = lower_text(in.symbol);
  const std::string* found = nullptr;
  for (const std::string& choice : in.choices)
    for (size_t j = 1; j < t.size(); ++j) {
      if (!t[j].is_word() || word_form(t[j].lower) != word_form(lower_text(choice))) continue;
      if (!written_as_value_of(t, j, symbol)) continue;
      if (found && found != &choice) return nullptr;
      found = &choice;
    }
  return found;
}

// A word given the input with "=" that is none of its choices ("test type = loser"), as written;
// empty when none is.
std::string unknown_choice_assigned(const ReadingState& s, const ProcedureInput& in) {
  const Tokens& t = s.tokens;
  const std::string symbol = lower_text(in.symbol);
  for (size_t j = 2; j < t.size(); ++j) {
    if (!(t[j - 1].is_symbol() && t[j - 1].text == "=") || !written_as_value_of(t, j, symbol)) continue;
    const std::string form = word_form(t[j].lower);
    if (std::none_of(in.choices.begin(), in.choices.end(),
                     [&](const std::string& c) { return word_form(lower_text(c)) == form; }))
      return t[j].text;
  }
  return {};
}

// I. Choices whose words stand in the question, or the phrase a choice abbreviates ("critical
// ratio" for cr) as the capability's keywords, terms or the input's meaning write it, or the words
// the input's meaning glosses a choice with ("the longest job first" for lpt), or what a stated
// share is of, as the input's meaning says for a choice.
void place_choices(ReadingState& s) {
  const WordList words = question_words(s.tokens);
  for (const ProcedureInput& in : s.capability.inputs) {
    if (in.type != "choice" || s.is_placed(in.symbol)) continue;
    // A value written for the input that it cannot take is named, and no choice is guessed for it.
    if (const std::string unknown = unknown_choice_assigned(s, in); !unknown.empty()) {
      s.doubt("'" + unknown + "' is written as " + in.symbol + ", which is none of its choices");
      continue;
    }
    std::vector<WordList> phrases = {term_words(in.meaning)};
    for (const std::string& k : s.capability.keywords) phrases.push_back(term_words(k));
    for (const std::string& t : s.capability.everyday_terms) phrases.push_back(term_words(t));
    const std::string* match = nullptr;
    size_t matches = 0;
    for (const std::string& choice : in.choices) {
      WordList tw = term_words(choice);
      if (tw.empty() || tw.size() > words.size()) continue;
      bool occurs = false;
      for (size_t i = 0; i + tw.size() <= words.size() && !occurs; ++i)
        occurs = std::equal(tw.begin(), tw.end(), words.begin() + static_cast<ptrdiff_t>(i));
      occurs = occurs || spelled_out(choice, words, phrases) || says_choice_gloss(in, choice, words);
      if (occurs) ++matches, match = &choice;
    }
    // Else a choice written as what a stated share is of ("12% of normal time").
    if (matches == 0 && (match = choice_by_share(in, s.tokens))) matches = 1;
    // Of several choices written, the one written as the input's value ("test type failure").
    const std::string* named = matches > 1 ? choice_after_name(s, in) : nullptr;
    if (named) matches = 1, match = named;
    // One way written beside another by "or" is no choice made.
    if (matches == 1 && !named)
      if (const std::optional<std::string> both = choice_beside_another(*match, words, phrases)) {
        s.doubt("'" + *both + "' names two ways joined by 'or': which " + in.symbol + " is meant is not said");
        s.withheld.push_back(in.symbol);
        continue;
      }
    if (matches == 1) s.place(in.symbol, InputValue::of_text(*match));
    else if (matches > 1) s.doubt("several values of " + in.symbol + " are written");
  }
}

// Items numbered one by one with their values ("task 1 = 4, task 2 = 3, ..."): each list goes into
// the input its words name, in the unit its items write.
void place_numbered_items(ReadingState& s) {
  for (NumberedList& n : numbered_lists(s)) {
    FoundList found{n.first, n.last, std::move(n.list), n.unit, n.percent};
    place_list(s, *n.input, found);
  }
}

}  // namespace

void place_stated_values(ReadingState& s) {
  take_round_the_clock(s);
  leave_model_names(s);
  // A share of a stated price after a cost's notation goes first: "H = 20% of the $16 unit price"
  // is no percent assigned to the cost, and its price no value of another input.
  place_noted_price_shares(s);
  // So does a share of the one price of a single thing stated in a clause of its own ("the unit cost
  // is $12 ... we carry inventory at 25% per annum"): that price names no cost of holding.
  place_unit_price_shares(s);
  place_job_items(s);
  place_ranges(s);
  place_required_bound(s);
  place_point_of_use(s);
  // A goal's time is bounded ("no more than 2 minutes") and is still its value.
  place_service_goal(s);
  place_stock_out_chance(s);
  leave_numbers_that_are_no_values(s);
  leave_numbers_naming_things(s);
  leave_cells_between_bars(s);
  // Rows go first: a row's label is no name of a value ("year 1 = 45, 60, 75, 40").
  place_table_rows(s);
  place_month_series(s);
  place_year_series(s);
  place_label_first_series(s);
  place_forecast_and_actual(s);
  place_labelled_items(s);
  place_labelled_lists(s);
  place_numbered_items(s);
  place_values_with_chances(s);
  place_bracket_values(s);
  place_values_with_shares(s);
  place_values_of_its(s);
  // A bound on the defectives a lot is accepted or rejected with is its acceptance number, also
  // where the bound follows its symbol ("c = 2 or fewer are bad").
  place_acceptance_limit(s);
  // So does a bound in the unit a limit is counted in ("beyond 4 MADs").
  place_limit_in_its_unit(s);
  // A count drawn from each lot is the sample's size, also where its letter names it ("n = 60 per
  // batch"), which no assignment reads as a count per batch.
  place_sample_per_lot(s);
  AssignedSpans spans;
  explicit_assignments(s, spans);
  place_shift_time(s);
  place_duty_time(s);
  place_time_staffed(s);
  place_time_of_shifts_a_day(s);
  read_clock_window(s);
  place_cycle_every(s);
  place_count_at_any_time(s);
  // "ten units ran 1,000 hours each": the units share one total time.
  place_units_time_each(s);
  place_points(s);
  place_point_records(s);
  place_k_out_of_n(s);
  place_any_of_count(s);
  place_ordinal_unit_times(s);
  place_index_numbers(s);
  place_count_of_the_first_run(s);
  place_price_shares(s);
  place_price_breaks(s);
  place_quantity_per_order(s);
  place_class_limits(s);
  place_normal_notation(s);
  place_sizes_of(s);
  place_size_of_each_sample(s);
  place_stated_parameters(s);
  place_room_plus_one_in_service(s);
  place_waiting_room(s);
  place_maximum_count(s);
  place_period_counts(s);
  place_averaged_window(s);
  place_unit_times(s);
  place_unit_time_lists(s);
  place_precedence_words(s);
  place_lists(s, find_lists(s));
  // With the lists of "regress Y on X" placed, a lone value of X is the value forecast at.
  place_driver_value(s);
  place_constant_series(s);
  place_one_observation(s);
  place_period_labels(s);
  place_count_of_each(s);
  place_value_of_each_counted(s);
  // A count averaged over one stated size is the count per that inspection unit.
  place_inspection_unit(s);
  place_counts_per_unit(s);
  place_bound_confidence(s);
  place_times_as_rates(s);
  place_spare_counts(s);
  place_leftover_values(s);
  name_counts_of_listed_things(s);
  name_counts_restating_lists(s);
  name_numbers_of_rows(s);
  place_counts_within(s);
  place_counted_things(s);
  place_samples_per_period(s);
  place_numbers(s, spans);
  place_counts_before_their_noun(s);
  // A share to reach "at least" is the required level no name took.
  place_least_required_level(s);
  // Sums of money no input's words took, told by what they are per.
  place_costs_by_what_they_are_per(s);
  place_rate_left(s);
  place_things_per_time_left(s);
  place_rate_as_cycle_left(s);
  place_duties_left(s);
  place_count_words(s);
  place_count_of_the_first_ones(s);
  settle_service_goal(s);
  agree_on_one_time_unit(s);
  leave_parts_of_a_sum(s);
  leave_unscaled_money_totals(s);
  leave_times_beside_rate_per_count(s);
  settle_calendar(s);
  place_choices(s);
  leave_values_of_unmatched_periods(s);
  name_periods_of_no_calendar_unit(s);
}

}  // namespace qz::ask
