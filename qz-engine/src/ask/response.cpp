// Writing the reader's response.
#include "ask/response.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "ask/documented.h"
#include "ask/model_tokens.h"
#include "ask/words.h"
#include "common/join.h"
#include "engine/answer.h"
#include "engine/solve.h"
#include "lib/excerpt.h"
#include "pack/load_model_pack.h"

namespace qz::ask {

namespace {

json::Value str(std::string_view s) { return json::Value::string(std::string(s)); }

// The stated values no input took, as the question writes them.
std::string unread_note(const Reading& reading) {
  if (reading.unread_texts.empty() || reading.unread_texts.size() > reading.unread)
    return std::to_string(reading.unread) + " stated value(s) could not be placed";
  std::string values;
  const size_t n = reading.unread_texts.size();
  for (size_t i = 0; i < n; ++i) {
    if (i) values += i + 1 == n ? " and " : ", ";
    values += "'" + message_excerpt(reading.unread_texts[i]) + "'";
  }
  return (n == 1 ? "the stated value " : "the stated values ") + values + (n == 1 ? " was" : " were") +
         " placed in no input";
}

// " Units converted by 1 week = 7 days, 1 day = 24 hours.", or nothing when none was converted; an
// answer names the conversion of its result into the unit asked for as well.
std::string conversions_note(const Reading& reading, bool answered = false) {
  std::vector<std::string> named = reading.conversions;
  if (answered && reading.answer_unit && !reading.answer_unit->conversion.empty() &&
      std::find(named.begin(), named.end(), reading.answer_unit->conversion) == named.end())
    named.push_back(reading.answer_unit->conversion);
  if (named.empty()) return "";
  return " " + std::string(kConversionsNote) + join(named, ", ") + ".";
}

// A number as the answers print it: 12 significant digits.
std::string printed(double x, int digits = 12) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.*g", digits, x);
  return buf;
}

// "1 minute", "30 minutes": a count of a unit named in the plural.
std::string counted(const std::string& number, const std::string& plural) {
  return number + " " + (number == "1" && !plural.empty() && plural.back() == 's' ? plural.substr(0, plural.size() - 1) : plural);
}

// The asked result brought into the unit the question asks it in: its row of the answer (and the
// answer's value where it is that result) in that unit, and the sentence that says so (" W = 30
// minutes (0.5 hours)."); nothing where the answer holds no such number.
std::string in_answer_unit(Answer& answer, const std::string& symbol, const Reading::AnswerUnit& unit) {
  // A factor below one is the inverse of a whole number: divide by that number.
  const double divisor = unit.factor < 1.0 ? std::round(1.0 / unit.factor) : 1.0;
  auto convert = [&](double x) { return unit.factor < 1.0 ? x / divisor : x * unit.factor; };
  for (ValueRow& row : answer.values) {
    if (row.name != symbol) continue;
    const std::optional<double> x = row.value.is_number() ? row.value.as_double() : std::nullopt;
    if (!x) return "";
    // The result's 12 printed digits times a factor carry 11 of them: a converted value is printed
    // to 11 (0.166666666667 years is 2 months, not 2.000000000004).
    const double y = std::strtod(printed(convert(*x), unit.factor == 1.0 ? 12 : 11).c_str(), nullptr);
    row.value = json::Value::number(y);
    row.unit = unit.name;
    if (answer.solved_for == symbol && answer.value) {
      answer.value = y;
      answer.unit = unit.name;
    }
    return " " + symbol + " = " + counted(printed(y), unit.name) +
           (unit.own == unit.name ? "" : " (" + counted(printed(*x), unit.own) + ")") + ".";
  }
  return "";
}

// The answer leads with the result the question asks for: its value, unit and symbol are the
// answer's own, where the capability gives it as a number; every result stays listed.
void lead_with_asked(Answer& answer, const std::string& symbol) {
  if (answer.solved_for == symbol) return;
  for (const ValueRow& row : answer.values) {
    if (row.name != symbol) continue;
    const std::optional<double> x = row.value.is_number() ? row.value.as_double() : std::nullopt;
    if (!x || !std::isfinite(*x)) return;
    answer.value = x;
    answer.unit = row.unit;
    answer.solved_for = symbol;
    answer.target = symbol;
    return;
  }
}

// " Values formed from the question: lsl = 25 - 0.05 = 24.95.", or nothing.
std::string formed_note(const Reading& reading) {
  if (reading.formed.empty()) return "";
  return " " + std::string(kFormedNote) + join(reading.formed, ", ") + ".";
}

// " Stated and not needed by this capability: 25 samples.", or nothing.
std::string unneeded_note(const Reading& reading) {
  if (reading.unneeded.empty()) return "";
  return " " + std::string(kUnneededNote) + join(reading.unneeded, ", ") + ".";
}

// " Counted per inspection unit of 50 m of rope.", or nothing.
std::string inspection_unit_note(const Reading& reading) {
  if (!reading.inspection_unit) return "";
  return " Counted per inspection unit of " + *reading.inspection_unit + ".";
}

}  // namespace

const ProcedureRecord* find_procedure(const ModelPack& model, std::string_view key) {
  return find_procedure(model.procedures, key);
}

std::pair<std::string, std::string> capability_name_kind(const ModelPack& model, std::string_view key) {
  if (const RelationRecord* r = find_relation(model.relations, key)) return {r->name, "formula"};
  if (const ProcedureRecord* p = find_procedure(model, key)) return {p->name, "procedure"};
  return {"", ""};
}

json::Value fail_response(std::string_view outcome, std::string message) {
  json::Value r = json::Value::object();
  r.append("outcome", str(outcome));
  r.append("capability", json::Value::null());
  r.append("inputs", json::Value::object());
  r.append("target", json::Value::null());
  r.append("message", json::Value::string(std::move(message)));
  return r;
}

std::vector<json::Value> alternatives_list(const ModelPack& model, const std::vector<std::string>& keys) {
  std::vector<json::Value> out;
  for (const std::string& k : keys) {
    json::Value a = json::Value::object();
    a.append("capability", str(k));
    a.append("name", json::Value::string(capability_name_kind(model, k).first));
    out.push_back(std::move(a));
  }
  return out;
}

json::Value alternatives_array(std::vector<json::Value> alternatives) { return json::Value::array(std::move(alternatives)); }

json::Value assemble_answer(const ModelPack& model, const Reading& reading, std::string_view source,
                            std::vector<json::Value> alternatives) {
  auto [name, kind] = capability_name_kind(model, reading.key);
  const bool formula = kind == "formula";
  json::Value inputs = json::Value::object();
  for (const auto& [symbol, value] : reading.inputs) inputs.set(symbol, input_value_to_json(value));
  json::Value request = json::Value::object();
  request.append("key", str(reading.key));
  request.append("inputs", inputs);
  request.append("target", formula && reading.target ? str(*reading.target) : json::Value::null());

  json::Value r = json::Value::object();
  r.append("capability", str(reading.key));
  r.append("name", str(name));
  r.append("kind", str(kind));
  r.append("inputs", std::move(inputs));
  r.append("target", reading.target ? str(*reading.target) : json::Value::null());
  r.append("request", std::move(request));
  r.append("reading", str(source));
  if (!alternatives.empty()) r.append("alternatives", alternatives_array(std::move(alternatives)));

  if (!reading.complete()) {
    json::Value needs = json::Value::array();
    for (const std::string& n : reading.needs) needs.push_back(str(n));
    // Read in full, but asking for nothing: the form holds the question; nothing went wrong.
    if (reading.needs.empty() && reading.unread == 0 && reading.doubts.empty()) {
      r.append("outcome", str(kReadOutcome));
      r.append("needs", std::move(needs));
      r.append("message", json::Value::string("Read as " + name + ", with every value stated in the form. The question "
                                              "does not name a result to compute: solve it from the form."));
      return r;
    }
    std::vector<std::string> notes;
    if (!reading.needs.empty()) notes.push_back("it needs: " + join(reading.needs, ", "));
    if (reading.unread != 0) notes.push_back(unread_note(reading));
    notes.insert(notes.end(), reading.unplaced_reasons.begin(), reading.unplaced_reasons.end());
    notes.insert(notes.end(), reading.doubts.begin(), reading.doubts.end());
    r.append("outcome", str(outcome::kNeedsInput));
    r.append("needs", std::move(needs));
    r.append("message", json::Value::string("This looks like " + name + ", but the question could not be read completely (" +
                                            join(notes, "; ") + "). Check the inputs and solve it from the form." +
                                            conversions_note(reading) + formed_note(reading) + unneeded_note(reading)));
    return r;
  }

  std::optional<std::string> target = formula ? reading.target : std::nullopt;
  Answer answer = solve(model, reading.key, reading.inputs, target);
  // The result the reader found asked for is given only with a value the question does not state
  // (the units for a target profit, without the target): the answer would lead with another
  // result. A form is answered with what it computes.
  if (answer.outcome == outcome::kSolved && source == "reader" && reading.target &&
      std::none_of(answer.values.begin(), answer.values.end(), [&](const ValueRow& v) { return v.name == *reading.target; })) {
    r.append("outcome", str(outcome::kNeedsInput));
    r.append("needs", json::Value::array());
    r.append("message", json::Value::string("This looks like " + name + ", but the question could not be read completely (the asked " +
                                            *reading.target + " is given only with a value the question does not state). "
                                            "Check the inputs and solve it from the form."));
    return r;
  }
  if (answer.outcome == outcome::kSolved && !formula && reading.target) lead_with_asked(answer, *reading.target);
  r.append("outcome", str(answer.outcome));
  // The result asked in a unit of time is given in it.
  const std::string asked_unit_note = answer.outcome == outcome::kSolved && reading.answer_unit && reading.target
                                          ? in_answer_unit(answer, *reading.target, *reading.answer_unit)
                                          : std::string();
  // Values stated in several units of time were brought into one: the answer is in it.
  const std::string unit_note =
      (reading.converted_to ? " " + std::string(kConvertedUnitsNote) + *reading.converted_to + "." : "") +
      conversions_note(reading, !asked_unit_note.empty()) + formed_note(reading) + unneeded_note(reading) + inspection_unit_note(reading);
  r.append("message", json::Value::string(answer.outcome == outcome::kSolved ? name + "." + unit_note + asked_unit_note
                                                                            : answer.message));
  Result<json::Value, json::ParseError> parsed = json::parse(answer_to_json(answer));
  r.append("answer", parsed.is_ok() ? std::move(parsed).value() : json::Value::null());
  return r;
}

std::optional<WordList> target_meaning_words(const ModelPack& model, const Reading& reading) {
  const ProcedureRecord* p = find_procedure(model, reading.key);
  if (!p || p->outputs.empty() || !reading.target) return std::nullopt;
  for (const ProcedureOutput& o : p->outputs) {
    if (o.symbol != *reading.target) continue;
    const Tokens& t = model_text_tokens(o.meaning);
    NounPhrase phrase = noun_phrase(t, 0, t.size());
    if (phrase.head.empty()) return std::nullopt;
    WordList out;
    for (const std::string& w : phrase.head) out.push_back(word_form(w));
    return out;
  }
  return std::nullopt;
}

bool close_reading(const ModelPack& model, const Reading& r, const Reading& b) {
  if (1.2f * r.score >= b.score) return true;
  bool same = r.target && b.target && *r.target == *b.target;
  if (!same) {
    std::optional<WordList> rw = target_meaning_words(model, r);
    same = rw && rw == target_meaning_words(model, b);
  }
  return same && 2.0f * r.score >= b.score;
}

}  // namespace qz::ask
