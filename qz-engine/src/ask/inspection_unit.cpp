// The size a count is averaged over, read as the inspection unit of a count per unit.
#include "ask/inspection_unit.h"

#include <algorithm>
#include <string>
#include <vector>

#include "ask/period_words.h"
#include "ask/qualifiers.h"
#include "ask/size_counted_over.h"
#include "ask/value_reading.h"
#include "ask/verb_position.h"
#include "ask/words.h"
#include "lib/excerpt.h"

namespace qz::ask {

namespace {

// The most words a unit of size ("square metres") or the thing it is of ("coated sheet") takes.
constexpr size_t kMostSizeWords = 3;
constexpr size_t kMostThingWords = 4;

// The one input that is an average count per inspection unit of constant size, by its meaning.
const ProcedureInput* count_per_inspection_unit(const ReadingState& s) {
  const ProcedureInput* found = nullptr;
  for (const ProcedureInput& in : s.capability.inputs) {
    if (!is_scalar_type(in.type) || lower_text(in.meaning).find("inspection unit of constant size") == std::string::npos)
      continue;
    if (found) return nullptr;
    found = &in;
  }
  return found;
}

bool ends_a_sentence(const QuestionToken& k) {
  return k.is_symbol() && (k.text == "." || k.text == "?" || k.text == "!" || k.text == ";");
}

// The first and last tokens of the sentence that holds position p.
std::pair<size_t, size_t> sentence_of_the_size(const Tokens& t, size_t p) {
  size_t first = p, last = p;
  while (first > 0 && !ends_a_sentence(t[first - 1])) --first;
  while (last + 1 < t.size() && !ends_a_sentence(t[last + 1])) ++last;
  return {first, last};
}

// The word that measures a size, right after its number ("m" of "50 m", "square" of "8 square
// metres"), where one is written and it names no time or period: a size, not a rate.
std::optional<std::string> measure_word(const Tokens& t, const ValueReading& v) {
  const size_t k = v.number_last + 1;
  if (k >= t.size() || !t[k].is_word() || v.percent_sign || v.qualified.duration || v.qualified.period) return std::nullopt;
  if (time_unit_word(t[k].lower) || period_word(t[k].lower)) return std::nullopt;
  return word_form(t[k].lower);
}

// A verb that ends the name of the thing measured ("... of rope have averaged"): a form of "have"
// or "be", or a word a number follows ("of coated sheet average 3.8").
bool ends_thing(const Tokens& t, size_t k) {
  static const WordSet kAuxiliaries = {"have", "has", "had", "is", "are", "was", "were", "be"};
  if (!t[k].is_word() || kAuxiliaries.count(t[k].lower)) return true;
  return k + 1 < t.size() && t[k + 1].is_number();
}

// The last token of the size and the thing it is of ("50 m of rope", "20 square feet of panel").
size_t end_of_size(const Tokens& t, const ValueReading& v) {
  size_t last = v.number_last;
  for (size_t n = 0; last + 1 < t.size() && n < kMostSizeWords && t[last + 1].is_word() && t[last + 1].lower != "of" &&
                     !ends_thing(t, last + 1);
       ++n)
    ++last;
  if (last + 2 >= t.size() || t[last + 1].lower != "of") return last;
  size_t thing = last + 1;
  for (size_t n = 0; thing + 1 < t.size() && n < kMostThingWords && !ends_thing(t, thing + 1) &&
                     !stands_as_verb(t, thing + 1) && !verb_of_its_clause(t, thing + 1);
       ++n)
    ++thing;
  return thing > last + 1 ? thing : last;
}

// Whether a word is `head` or its form with an ending of a verb or a plural ("averaged", "averages").
bool form_of(std::string_view word, std::string_view head) {
  if (word == head || !word.starts_with(head)) return word == head;
  const std::string_view ending = word.substr(head.size());
  return ending == "d" || ending == "ed" || ending == "s" || ending == "es";
}

// Whether the sentence writes the first word of the input's meaning ("average", "averaged").
bool names_what_input_is(const Tokens& t, std::pair<size_t, size_t> sentence, const ProcedureInput& in) {
  const WordList words = term_words(in.meaning);
  if (words.empty()) return false;
  const std::string head = lower_text(words.front());
  for (size_t k = sentence.first; k <= sentence.second; ++k)
    if (t[k].is_word() && form_of(t[k].lower, head)) return true;
  return false;
}

}  // namespace

void place_inspection_unit(ReadingState& s) {
  const ProcedureInput* in = count_per_inspection_unit(s);
  if (!in) return;
  const Tokens& t = s.tokens;
  // The first size written after "per"; every other size the question names after "per" or in the
  // same measure ("10 square metres", "12 m lengths").
  const ValueReading* size = nullptr;
  for (const ValueReading& v : s.values.values)
    if (s.is_free(v) && size_counted_over(t, v.position()) && measure_word(t, v)) {
      size = &v;
      break;
    }
  if (!size) return;
  const std::string measure = *measure_word(t, *size);
  std::vector<const ValueReading*> other_sizes;
  for (const ValueReading& v : s.values.values)
    if (&v != size && s.is_free(v) && measure_word(t, v) && v.qualified.number != size->qualified.number &&
        (measure_word(t, v) == measure || size_counted_over(t, v.position())))
      other_sizes.push_back(&v);
  // The average stated with the size: the one other free number of its sentence, a plain number.
  const std::pair<size_t, size_t> sentence = sentence_of_the_size(t, size->position());
  const ValueReading* average = nullptr;
  size_t numbers = 0;
  for (const ValueReading& v : s.values.values) {
    if (&v == size || !s.is_free(v) || v.position() < sentence.first || v.position() > sentence.second) continue;
    if (std::find(other_sizes.begin(), other_sizes.end(), &v) != other_sizes.end()) continue;
    ++numbers;
    if (!v.unit && !v.percent_sign && v.qualified.percent.is_one() && !v.qualified.duration && !v.qualified.period) average = &v;
  }
  if (numbers != 1 || !average || !names_what_input_is(t, sentence, *in)) return;
  const size_t size_end = end_of_size(t, *size);
  const std::string written(s.text.substr(t[size->position()].begin, t[size_end].end - t[size->position()].begin));
  if (!other_sizes.empty()) {
    const ValueReading& other = *other_sizes.front();
    std::string reason = "'" + message_excerpt(std::string(s.text.substr(t[average->position()].begin,
                                                                          t[average->end].end - t[average->position()].begin))) +
                         "' is averaged per " + message_excerpt(written) + " and the question also names '" +
                         message_excerpt(std::string(s.text.substr(t[other.position()].begin,
                                                                   t[other.end].end - t[other.position()].begin))) +
                         "': it is the count of no one inspection unit";
    std::vector<std::string>& reasons = s.reading.unplaced_reasons;
    if (std::find(reasons.begin(), reasons.end(), reason) == reasons.end()) reasons.push_back(std::move(reason));
    std::vector<const ValueReading*> left = other_sizes;
    left.push_back(size);
    left.push_back(average);
    for (const ValueReading* v : left) {
      for (size_t k = v->position(); k <= v->end; ++k) s.consumed[k] = true;
      s.leave_unread(v->position(), v->end);
    }
    return;
  }
  if (s.is_placed(in->symbol) || s.is_withheld(in->symbol)) return;
  for (size_t k = size->position(); k <= size_end; ++k) s.consumed[k] = true;
  s.mark_unit_words(size->number_last + 1, size_end);
  s.clauses_read.push_back(size->position());
  s.clauses_read.push_back(average->position());
  for (size_t k = average->position(); k <= average->end; ++k) s.consumed[k] = true;
  s.place(in->symbol, InputValue::of_float(average->qualified.number));
  s.reading.inspection_unit = written;
}

}  // namespace qz::ask
