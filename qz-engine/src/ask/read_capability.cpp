// The frame of one reading: placing the values, the final pass over the inputs, the wording checks.
#include "ask/read_capability.h"

#include <algorithm>
#include <cmath>

#include "ask/absent_limit.h"
#include "ask/answer_unit.h"
#include "ask/asked_output.h"
#include "ask/calendar.h"
#include "ask/choice_alternatives.h"
#include "ask/documented.h"
#include "ask/clause_words.h"
#include "ask/listed_count.h"
#include "ask/model_tokens.h"
#include "ask/named_capability.h"
#include "ask/period_words.h"
#include "ask/words.h"
#include "ask/unread_value_text.h"
#include "ask/zero_words.h"
#include "lib/unicode.h"

namespace qz::ask {

bool ReadingState::place(const std::string& symbol, InputValue value) {
  auto [it, fresh] = placed.insert_or_assign(symbol, std::move(value));
  (void)it;
  return !fresh;
}

void ReadingState::leave_unread(size_t first, size_t last) {
  ++reading.unread;
  // The value is named as written, without the verb its clause goes on with ("'1' of "machine 1 takes").
  last = value_text_last(tokens, first, last);
  const size_t begin = tokens[first].begin, end = tokens[last].end;
  std::string written(text.substr(begin, end > begin ? end - begin : 0));
  if (std::find(reading.unread_texts.begin(), reading.unread_texts.end(), written) == reading.unread_texts.end())
    reading.unread_texts.push_back(std::move(written));
}

const std::optional<std::string>& ReadingState::asked_result() {
  if (!asked_result_read) asked_result_read = asked_output(capability, tokens);
  return *asked_result_read;
}

bool is_scalar_type(const std::string& t) { return t.empty() || t == "number" || t == "integer"; }

bool input_dimensional(const ModelPack& model, const ProcedureInput& input) {
  auto it = model.kinds.find(input.kind);
  return it != model.kinds.end() && !(it->second.dim == DimensionVector{});
}

std::optional<std::string> one_unit_of_measure(const ReadingState& s) {
  std::optional<std::string> unit;
  size_t values = 0;
  for (const ValueReading& v : s.values.values) {
    if (!v.unit || v.unit->quantity.dim == DimensionVector{} || v.qualified.duration) continue;
    const std::string text = lower_text(v.unit->unit_text);
    if (unit && *unit != text) return std::nullopt;
    unit = text;
    ++values;
  }
  if (values < 2) return std::nullopt;
  return unit;
}

namespace {

// A count written for the letter of the capability's own model ("M/M/2" of an "M/M/c") is the value
// of the integer input that letter stands for, the one whose meaning names it ("number of servers c").
void place_model_count(ReadingState& s) {
  const std::vector<std::string> own = model_names(model_text_tokens(s.capability.name));
  if (own.empty()) return;
  for (const std::string& asked : model_names(s.tokens)) {
    const std::optional<int64_t> count = model_count(asked, own.front());
    if (!count) continue;
    for (const ProcedureInput& in : s.capability.inputs) {
      if (in.type != "integer") continue;
      const Tokens& meaning = model_text_tokens(in.meaning);
      if (std::none_of(meaning.begin(), meaning.end(), [](const QuestionToken& t) { return t.is_word() && t.lower == "c"; }))
        continue;
      const InputValue value = InputValue::of_int(*count);
      if (auto it = s.placed.find(in.symbol); it != s.placed.end()) {
        if (!(input_value_to_json(it->second) == input_value_to_json(value)))
          s.doubt("the question names the " + asked + " model and states another " + in.symbol);
      } else {
        s.place(in.symbol, value);
      }
      return;
    }
  }
}

}  // namespace

Reading read_as_capability(const ModelPack& model, const ReaderIndex& index, const ProcedureRecord& capability,
                           const TokenizedText& text, const ValueReadings& values,
                           std::optional<NamedCapability> named, bool main_result_asked) {
  const Tokens& tokens = text.tokens;
  ReadingState s{model, index, capability, tokens, text.normalised, Reading{},
                 std::vector<bool>(tokens.size(), false), {}, 0.0f, named, values, {}, {}, {}, {}, {}, {}, {}, {}, false, false, main_result_asked};
  s.reading.key = capability.key;
  const float ratio = static_cast<float>(index.entries.size()) / 15.0f;
  s.threshold = std::log(1.0f + ratio);
  s.unit_words.assign(tokens.size(), false);
  for (const ValueReading& v : values.values)
    if (v.qualified.name_unit) s.mark_unit_words(v.qualified.name_unit->first, v.qualified.name_unit->second);

  place_stated_values(s);
  place_model_count(s);
  place_zeros_in_words(s);
  doubt_ways_joined_by_or(s);
  // The nouns right after a figure counting a placed list's items ("our 6 SKUs") name those items,
  // in whichever value's clause they stand.
  std::vector<std::string> items_named;
  for (const ValueReading& v : values.values) {
    if (!counts_a_placed_list(s, v.position())) continue;
    for (size_t k = v.position() + 1; k < tokens.size() && k <= v.position() + 3 && tokens[k].is_word() &&
                                      !is_stop_word(tokens[k].lower);
         ++k)
      items_named.push_back(unknown_clause_word_doubt(tokens[k]));
  }
  // A word of a value's clause the reader does not know is a doubt, whichever input the value went to.
  for (const ValueReading& v : values.values) {
    if (std::find(s.clauses_read.begin(), s.clauses_read.end(), v.position()) != s.clauses_read.end()) continue;
    for (const std::string& d : v.doubts)
      if (std::find(s.reading.doubts.begin(), s.reading.doubts.end(), d) == s.reading.doubts.end() &&
          std::find(items_named.begin(), items_named.end(), d) == items_named.end())
        s.doubt(d);
  }

  // Final pass over the inputs, in declaration order.
  WordSet question;
  for (const std::string& w : question_words(tokens)) question.insert(word_form(w));
  for (const ProcedureInput& in : capability.inputs) {
    if (auto it = s.placed.find(in.symbol); it != s.placed.end()) {
      s.reading.inputs.emplace_back(in.symbol, std::move(it->second));
      s.placed.erase(it);
    } else if (in.required) {
      s.reading.needs.push_back(in.symbol);
    } else if (in.type != "choice") {
      // A limit the question says there is none of ("no upper limit") is read: it is absent.
      const bool said_absent = absent_limit_negation(tokens, in).has_value();
      for (const std::string& w : kept_content_words(in.meaning)) {
        if (said_absent || is_list_word(w) || !question.count(w) || written_for_other(s, w)) continue;
        auto weight = index.idf.find(w);
        if (weight == index.idf.end() || !(weight->second >= s.threshold)) continue;
        s.doubt("the question mentions '" + written_word(in.meaning, w) + "' of the optional input " + in.symbol +
                ", which is not read");
        break;
      }
      // An optional count left at its default where the question writes a count in words that no
      // input took ("samples of five"): that count may be the one meant.
      if (in.type == "integer")
        for (size_t i = 0; i < tokens.size(); ++i) {
          if (!tokens[i].is_word() || s.consumed[i] || tokens[i].lower == "other") continue;
          const std::optional<double> n = count_word(tokens[i].lower);
          if (!n || *n < 2 || *n != std::floor(*n)) continue;
          s.doubt("the question writes the count '" + tokens[i].text + "', which no input takes, and " + in.symbol +
                  " is left at its default");
          break;
        }
    }
  }

  // A unit of time the result is asked in ("in minutes") says what the result is given in.
  const std::optional<AskedTimeUnit> asked_unit = asked_time_unit(tokens, values);
  if (asked_unit) s.mark_unit_words(asked_unit->first, asked_unit->last);
  check_wording(s);
  if (asked_unit) answer_in_asked_unit(s, *asked_unit);
  settle_calendar_of_result(s);
  s.reading.withheld = std::move(s.withheld);
  return std::move(s.reading);
}

}  // namespace qz::ask
