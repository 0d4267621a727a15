#pragma once
// A list written in a sentence, not in brackets: numbers with "," between them, the last closed by
// "and" or "or" ("4, 7, 9 and 12", "20, 30 or 40"), each item with its own percent sign ("95%, 92%
// and 99%"), currency ("$450, $1,200 and $900") or unit of time ("5,000 h, 8,000 h and 20,000 h")
// where the first carries one.
#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "ask/context.h"
#include "ask/tokens.h"
#include "json/json.h"
#include "lib/number_words.h"
#include "pack/model_pack.h"

namespace qz::ask {

// "1 to 5" written as one text the reader does not take for a number: its two whole numbers of
// plain digits.
std::optional<std::pair<double, double>> written_range(std::string_view text);

// Whether the word joins the two ends of a range of whole numbers: "1 to 5", "2019 through 2023".
bool joins_range(const QuestionToken& x);

// Whether a bar in the question stands beside a word: the bars then part the headings of a table's
// columns ("design cap | effective cap | actual output = ..."), not the items of one list.
bool bars_part_headings(const Tokens& t);

struct WrittenRun {
  std::vector<size_t> numbers;  // the items' number tokens, in order
  size_t last = 0;              // the last token of the run: its last number, or the sign after it
  bool closed = false;          // the last item came after "and" or "or"
  bool percent_items = false;   // every item carries its own "%"
  bool unit_items = false;      // every item carries the same unit of time ("5,000 h, 8,000 h and 20,000 h")
};

// The run of numbers that starts at the number token p, at most `max` items; numbers already
// consumed, or that no reader reads, end it. After "and" or "or" the run ends with that item, unless
// a "," and another number follow it ("2, 4, 6 and 8, 10"): then it ends before the "and".
// With the normalised text, a list with plain spaces alone between three items or more is one run
// too ("18 22 19 25").
WrittenRun written_run(const Tokens& t, const std::vector<bool>& consumed, size_t p, size_t max,
                       std::string_view text = {});

// Each item of a list of numbers times an exact factor (a percent written on every item), from the
// digits each item writes, rounded to a double once: 95% is 0.95, not 95 * 0.01.
std::optional<json::Value> list_times(const json::Value& list, const WordFactor& factor);

// The noun a list written at p goes by: the word right before it, past the words that link a name
// to its value ("yields of", "the weights are", "mix:"); of an amount per a thing ("hours per unit:"),
// the amount.
std::optional<size_t> list_noun(const Tokens& t, size_t p);
// Whether that noun is a word of the input.
bool names_input(const Tokens& t, size_t p, const ProcedureInput& in);
// Whether that noun names only a factor of what the input multiplies, as its meaning writes in
// brackets ("annual usage value (annual demand x unit cost)"): demands alone, or unit costs alone,
// are no value of it; so does the thing its items count, written after its `last` item ("1,200, 300
// and 650 units"). A currency sign before the list's first item is passed over.
bool names_one_factor(const Tokens& t, size_t p, size_t last, const ProcedureInput& in);
// Whether that noun names mean times between or to failures ("MTBFs of 2000, 4000 and 5000 hours"):
// each is one over a failure rate.
bool names_times_to_failure(const Tokens& t, size_t p);
// Each item of a list of positive numbers turned into one over it, from its digits, rounded to a
// double once; none when an item is no positive number.
std::optional<json::Value> list_inverse(const json::Value& list);

// Whether the word right after a list's last item, at `last` or after it, is the adjective of a
// noun of the input, "-able" of "-ability" ("99%, 97% and 95% reliable": reliabilities).
bool adjective_names_input(const Tokens& t, size_t last, const ProcedureInput& in);

struct ReadingState;
// The numbers before the list at p, of `items` items, that name its items or count them, not a value:
// a range of as many whole numbers ("tasks 1 to 5 take 30, 20, ...", "from 2019 to 2024 were ...",
// "tasks 1-6 take ...") or their count before a noun that names no input of one number ("these 8
// items by annual usage: ..."), with at most six words or a colon between them and the list.
std::vector<size_t> item_names_before(const ReadingState& s, size_t p, size_t items);
// Whether the words around the number at p name one of the capability's list inputs still unplaced
// above every input of one number still unplaced.
bool words_name_a_list(const ReadingState& s, size_t p);

// The numbers that label lists one after another, each a noun and its number before a colon or
// "=" ("machine 1: 6, 8, 5; machine 2: 2, 3, 1"), numbered 1, 2, 3, ... in order under one noun:
// they name the lists, not values. `lists` holds each list's first token.
std::vector<size_t> list_labels(const Tokens& t, const std::vector<bool>& consumed, const std::vector<size_t>& lists);

// The one input among `inputs` that takes a duration, where `fits` says which take the list's
// shape: a unit of time written for a list's items ("took 50, 41, 33 and 27 hours") names it
// beside inputs that count or weigh things. None when two or none take one.
std::optional<size_t> one_duration_input(const std::vector<const ProcedureInput*>& inputs, const std::vector<bool>& fits);

// Lists told apart one by one over the scores of their words against the list inputs (a row a list,
// a column an input, 0 where the list's shape does not fit): a list whose words score for one input
// left alone takes it, and that input leaves the choice of the others ("are due on days 6, 9, ..."
// takes the due dates; "jobs take 2, 5, ..." then the processing times), until every list has one.
// Empty when a list is left with none or with several, or when two lists have the same one alone.
std::vector<std::pair<size_t, size_t>> pairs_one_by_one(const ScoreTable& table);

}  // namespace qz::ask
