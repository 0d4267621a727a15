#pragma once
// The short texts of figures: cut and capitalised labels, value labels of outputs, axis titles,
// and the texts of input values. All plain text: the SVG writer escapes them.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "figures/types.h"

namespace qz::fig {

// Lengths count Unicode scalar values. A text longer than max becomes its first max - 3
// characters without trailing white space, less a number the cut ends in (unless it is all that
// is left), then "..." (max >= 3).
std::string truncate_text(std::string_view text, size_t max);
// A text longer than max becomes ".." and its last max - 2 characters (max >= 2).
std::string tail_label(std::string_view text, size_t max);
// The first character by its full Unicode upper-case mapping (may become several).
std::string capitalize_first(std::string_view text);
// A model's name of a quantity at the start of a title, capitalised as capitalize_first does,
// except where it starts with a symbol, whose case is part of what it says: a single letter other
// than the article ("b", "z of the critical ratio", "d L (1 + alpha) / C"), the letter "a" alone,
// before a separator or an operator ("a + b (n + h)"), or a word with a digit, "_", "^" or an
// operator ("t1 / n1^b", "N/lambda", "sqrt(u-bar / n)").
std::string capitalize_name(std::string_view text);
// "Reorder point" -> "reorder point"; "EOQ cost", "A", "Demand, annual" and "pH value" unchanged.
std::string lower_initial_word(std::string_view text);
// A text longer than max keeps its start and its end with "..." between them (max >= 3), so that
// what tells two texts apart at their ends (", entry 3", "[2,1]") stays readable.
std::string truncate_middle(std::string_view text, size_t max);
// The same, except that a text cut already ("head...tail") is cut once: the new cut takes in the
// old one rather than making a second.
std::string truncate_middle_once(std::string_view text, size_t max);
// Titles cut where words end, so that no word is shown in part. A text longer than max becomes its
// longest start of whole words that fits with "..." after it (white space and a separating mark at
// the cut dropped); a first word alone too long is cut as truncate_text cuts.
std::string cut_at_word_end(std::string_view text, size_t max);
// The same keeping whole words of the start and of the end, "..." between them (half the room
// each, the rest to the side with more; all to the start when its first word needs it); a first
// word longer than the whole room (a long symbol) is cut as truncate_middle cuts.
std::string cut_between_words(std::string_view text, size_t max);
// The same, except that a text cut already ("head...tail") is cut once: the new cut takes in the
// old one rather than making a second (truncate_middle_once where its first word is too long).
std::string cut_between_words_once(std::string_view text, size_t max);
// Names cut to at most max characters each by truncate_text, or to the shortest common length
// beyond, up to most, at which names that differ stay different: "xbar_ucl" and "xbar_lcl" never
// both become "xba...". Where names differ only at their ends a middle cut (truncate_middle) serves
// when it is at least 3 characters shorter. Names that still read alike at most characters are cut
// to most in their middle. Equal names stay equal.
std::vector<std::string> distinct_cuts(const std::vector<std::string>& names, size_t max, size_t most);
// "Holding cost (per unit)" -> "Holding cost". A formula keeps its parenthesis: "F / (p - v)",
// "a + b (n + h)" and "sum t / (N C)" stay whole, as does a text whose brackets would be left open.
std::string strip_trailing_parenthetical(std::string_view text);
// "Average completion time (waiting + processing) of each job (jobs numbered 1, 2, ...)" ->
// "Average completion time (waiting + processing) of each job": the remarks in brackets (a bracket
// of two words or more that is not an operand of a formula) left out whole, with the space before
// them. A text with an operator word of its own ("a + b (n + h)") is a formula and stays whole, and
// so does a bracket of one word ("(k)", "(flow)"), which names a symbol or a kind.
std::string without_bracketed_remarks(std::string_view text);

// A finite double from a JSON number's text; nothing for any other value.
std::optional<double> json_finite(const json::Value& v);
// Every value a JSON number reading as a finite double: their values; otherwise nothing.
std::optional<std::vector<double>> json_numbers(const std::vector<json::Value>& values);
// A JSON number (x, 0) or an object with numbers "re" and "im", both finite.
std::optional<std::pair<double, double>> json_complex(const json::Value& v);
// "3", "3 + 4i", "1 - 0.5i", with 4 significant digits or the given count.
std::string complex_text(double re, double im, int digits = 4);

// true -> "yes", false -> "no", a string of at most 48 characters as itself.
std::optional<std::string> json_scalar_label(const json::Value& v);
// The same, except that the empty string gives nothing (a category needs a name).
std::optional<std::string> value_category(const json::Value& v);

// "{symbol} = {value}{unit}" for a number, a complex value, a short list or a scalar label, its
// numbers with 4 significant digits or the given count.
std::optional<std::string> output_label(const AnswerOutput& out, int digits = 4);
// The numbers that output_label writes.
std::vector<double> output_label_numbers(const AnswerOutput& out);
// " ({unit})" after the name of a quantity; nothing for no unit or the unit "1".
std::string bracketed_unit(std::string_view unit);
// The axis title of an output: capitalised meaning (or symbol), entry and unit, uncut.
std::string output_axis_label(const Outputs& outputs, const SeriesRef& series);
// What a title calls an output: its axis label without a trailing bracket (the unit, a remark
// such as "(0 = none)", which goes also after a formula), or its name ("unreliability", "q[2]") where that bracket was an operand
// of the formula its meaning writes ("Product (1 - R_i)", "Sum w_i (|x - x_i| + |y - y_i|)").
std::string output_subject(const Outputs& outputs, const SeriesRef& series);
// The meaning of the first output of that name when not empty, else the name.
std::string output_display_name(const Outputs& outputs, std::string_view name);
// The symbol of a whole series; "{symbol}[{index + 1}]" for an entry.
std::string series_label(const SeriesRef& series);
// Capitalised meaning (or symbol) cut to 48, ", entry {}" for an entry, " ({unit})".
std::string answer_value_label(const Outputs& outputs, const SeriesRef& ref);
// "The safety stock, as computed" or "The computed total annual cost".
std::string computed_title(std::string_view label);

// A user's input value as text: a text, an integer, a float's shortest form, a JSON boolean or
// string; nothing for JSON null, numbers held as JSON, arrays and objects.
std::optional<std::string> input_value_text(const InputValue& v);

// "{name}: {value}" (4 significant digits) or "{name}: no answer", for names[from..to).
std::vector<std::string> point_labels(const std::vector<std::string>& names,
                                      const std::vector<std::optional<double>>& values, size_t from,
                                      size_t to);

std::string join(const std::vector<std::string>& parts, std::string_view sep);

}  // namespace qz::fig
