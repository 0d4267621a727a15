// Values told as "its <name>": the thing of the clause before is what "its" points at.
#include "ask/its_values.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "ask/bounds.h"
#include "ask/context.h"
#include "ask/model_tokens.h"
#include "ask/tokens.h"
#include "ask/value_reading.h"
#include "ask/words.h"

namespace qz::ask {

namespace {

// "=" or a form of "be" between a name and its value.
bool joins_value(const QuestionToken& t) {
  return (t.is_symbol() && t.text == "=") || (t.is_word() && (t.lower == "is" || t.lower == "was"));
}

bool separates_clauses(const QuestionToken& t) {
  return (t.is_symbol() && (t.text == "," || t.text == ";")) || (t.is_word() && t.lower == "and");
}

bool values_clause_ends(const Tokens& t, size_t k) { return k >= t.size() || separates_clauses(t[k]) || is_sentence_end(t[k]); }

// The content words of the name written by the tokens from `from` up to `to`.
WordSet name_words(const Tokens& t, size_t from, size_t to) {
  WordSet name;
  for (size_t k = from; k < to; ++k)
    for (const std::string& piece : split_normalised(t[k].lower, '-'))
      if (!piece.empty()) add_content_word(name, piece);
  return name;
}

// Whether every word of the name is a word of the input.
bool holds(const WordSet& name, const ProcedureInput& in) {
  return !name.empty() && count_common_words(name, input_vocabulary(in)) == name.size();
}

// The noun the input's meaning points back at with "of that" ("time of that unit": unit); empty
// when it points back at none.
std::string pointed_back_noun(const ProcedureInput& in) {
  const Tokens& m = model_text_tokens(in.meaning);
  for (size_t k = 0; k + 2 < m.size(); ++k)
    if (m[k].is_word() && m[k].lower == "of" && m[k + 1].is_word() && m[k + 1].lower == "that" && m[k + 2].is_word())
      return word_form(m[k + 2].lower);
  return {};
}

// The name of the clause that ends with a number right before the separator at `separator`
// ("first unit number 1", "first unit number is 1"): its first token and one past its last.
std::optional<std::pair<size_t, size_t>> name_of_clause_before(const Tokens& t, size_t separator) {
  if (separator < 2 || !t[separator - 1].is_number() || t[separator - 1].joined) return std::nullopt;
  size_t end = separator - 1;
  if (end > 0 && joins_value(t[end - 1])) --end;
  size_t begin = end;
  while (begin > 0 && t[begin - 1].is_word() && t[begin - 1].lower != "and" && !opens_values(t[begin - 1].lower)) --begin;
  if (begin == end) return std::nullopt;
  return std::make_pair(begin, end);
}

}  // namespace

void place_values_of_its(ReadingState& s) {
  const Tokens& t = s.tokens;
  const std::vector<ProcedureInput>& inputs = s.capability.inputs;
  struct Pointed {
    const ProcedureInput* input;
    size_t first, value;
  };
  std::vector<Pointed> found;
  bool unsure = false;
  for (size_t j = 0; j < t.size() && !unsure; ++j) {
    if (!t[j].is_word() || t[j].lower != "its") continue;
    // Its name and its number, which closes the clause: "its time 100", "its time is 100".
    size_t k = j + 1;
    while (k < t.size() && t[k].is_word() && !joins_value(t[k])) ++k;
    const size_t name_end = k;
    if (k < t.size() && joins_value(t[k])) ++k;
    if (name_end == j + 1 || k >= t.size() || !t[k].is_number() || t[k].joined || !values_clause_ends(t, k + 1)) continue;
    // Each such "its" must point back at a clause that names one input, or none is read.
    unsure = true;
    const std::optional<std::pair<size_t, size_t>> before =
        j > 0 && separates_clauses(t[j - 1]) ? name_of_clause_before(t, j - 1) : std::nullopt;
    if (!before || s.consumed[k]) continue;
    // The one input the clause before names by all its words.
    const WordSet before_name = name_words(t, before->first, before->second);
    size_t holders = 0, at = 0;
    for (size_t i = 0; i < inputs.size(); ++i)
      if (holds(before_name, inputs[i])) ++holders, at = i;
    if (holders != 1 || at + 1 >= inputs.size()) continue;
    const ProcedureInput& pointed = inputs[at + 1];
    const std::string noun = pointed_back_noun(pointed);
    if (noun.empty() || !input_vocabulary(inputs[at]).count(noun) || !holds(name_words(t, j + 1, name_end), pointed)) continue;
    if (!is_scalar_type(pointed.type) || s.is_placed(pointed.symbol) || s.is_withheld(pointed.symbol)) continue;
    if (pointed.type == "integer" && t[k].value != std::floor(t[k].value)) continue;
    if (std::any_of(found.begin(), found.end(), [&](const Pointed& p) { return p.input == &pointed; })) continue;
    found.push_back({&pointed, j, k});
    unsure = false;
  }
  if (unsure) return;
  for (const Pointed& p : found) {
    // A number with a bound or a qualifier ("51.2 and above") is no one value: the other steps name it.
    const ValueReading* v = s.values.find(p.value);
    if (bound_or_range(t, p.value, p.value) || (v && v->qualified.last != p.value)) continue;
    const double x = t[p.value].value;
    s.place(p.input->symbol, p.input->type == "integer" ? InputValue::of_int(static_cast<int64_t>(x)) : InputValue::of_float(x));
    for (size_t c = p.first; c <= p.value; ++c) s.consumed[c] = true;
  }
}

}  // namespace qz::ask
