/*
 * Turns a filled form into a request for the solver, and the solver's JSON answer into the rows,
 * method line, assumptions and explanation to display. answer_json runs the whole path:
 * solve_request builds the request text along with typed copies of the inputs, solve_json answers
 * it, and answer_view reads the answer and fills the explanation from those copies. Members of the
 * answer are looked up through helpers that tolerate a missing or wrongly typed one, so a
 * malformed answer ends as an INTERNAL_ERROR view or as blank fields.
 */
#include "compute/answer_view.h"

#include <algorithm>
#include <chrono>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <locale.h>

#include "data/trim.h"
#include "explain/explain.h"
#include "figures/entries.h"

namespace vornik {

namespace {

// Folds only `a` to lower case, so `b` must already be lower case, as the literals passed here
// are.
bool ascii_iequals(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// The whole text read as a double in the C locale, or nothing.
std::optional<double> read_double(const std::string& s) {
  // Made once and kept for the life of the process. With it "1.5" reads the same even where the
  // user's locale writes a decimal comma.
  static locale_t c_locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
  char* end = nullptr;
  const double d = strtod_l(s.c_str(), &end, c_locale);
  // Trailing characters refuse the whole text. An empty string would pass as 0, so callers must
  // rule it out first.
  if (end != s.c_str() + s.size()) return std::nullopt;
  return d;
}

// Null for a non-object as well as for a missing key, so callers may look into any value, even the
// null left by a failed parse.
const qz::json::Value* member(const qz::json::Value& v, std::string_view key) {
  return v.is_object() ? v.find(key) : nullptr;
}

std::string string_member(const qz::json::Value& v, std::string_view key) {
  const qz::json::Value* m = member(v, key);
  return m && m->is_string() ? m->text() : std::string();
}

// What an answer row's value is. A row is an output of the capability, and an output may share its
// symbol with an input while meaning another quantity (the facility's x beside the demand points'
// x): its own declared meaning labels it. Only the input the form solves for is that input itself;
// a row the capability declares no output for keeps the meaning of the input it names, if any.
std::string row_label(const std::string& symbol, const CapabilityForm& form, const CapData* data) {
  auto input = std::find_if(form.rows.begin(), form.rows.end(), [&](const FormRow& f) { return f.symbol == symbol; });
  const bool solved_for = form.target && *form.target == symbol;
  // An output declared with an empty meaning is passed over, and the label falls back to the
  // input's.
  if (data && !solved_for)
    for (const Output& o : data->outputs)
      if (o.symbol == symbol && !o.meaning.empty()) return o.meaning;
  return input != form.rows.end() ? input->meaning : std::string();
}

}  // namespace

// Tries boolean, integer, decimal and then plain string. Only the boolean step looks at the
// declared type: "5" becomes a number under any type, and "yes" under boolean stays a string.
qz::json::Value typed_value(std::string_view type, std::string_view v) {
  if (type == "boolean" && (ascii_iequals(v, "true") || ascii_iequals(v, "false")))
    return qz::json::Value::boolean(ascii_iequals(v, "true"));

  const bool signed_ = !v.empty() && (v[0] == '+' || v[0] == '-');
  const std::string_view body = v.substr(signed_ ? 1 : 0);
  // Integers are handed on as digits and never pass through a double here, so a long one loses no
  // precision in this step.
  if (!body.empty() && body.find_first_not_of("0123456789") == std::string_view::npos) {
    // Leading zeros and a plus sign are dropped: "-007" gives "-7", "+12" gives "12", and "000"
    // keeps a single "0".
    size_t nz = body.find_first_not_of('0');
    std::string digits(nz == std::string_view::npos ? std::string_view("0") : body.substr(nz));
    return qz::json::Value::number_text(v[0] == '-' ? "-" + digits : digits);
  }

  // The character set keeps out forms that strtod would accept, such as "inf", "nan" and "0x10";
  // these remain strings.
  if (!body.empty() && body.find_first_not_of("0123456789+-.Ee") == std::string_view::npos &&
      (is_digit(body[0]) || body[0] == '.')) {
    // "1.5e3" becomes 1500, while "1e999" overflows to infinity, which JSON cannot hold, and so
    // stays a string, as does "1.2.3".
    if (auto d = read_double(std::string(v)); d && std::isfinite(*d)) return qz::json::Value::number(*d);
  }
  return qz::json::Value::string(std::string(v));
}

std::string shown_value(const qz::json::Value& value) {
  if (value.is_null()) return "none";
  if (value.is_bool()) return value.as_bool() ? "true" : "false";
  if (auto text = qz::format_value(value)) return *text;
  return qz::json::write(value);
}

// The value without display formatting: a number's own text, a string without quotes, anything
// else as JSON.
std::string exact_value(const qz::json::Value& value) {
  return value.is_number() || value.is_string() ? value.text() : qz::json::write(value);
}

// Builds two parallel views of the inputs. A value "5" with unit "m" is sent as the string "5 m",
// while the explanation gets the number 5 and the unit "m" apart.
SolveRequest solve_request(const CapabilityForm& form) {
  qz::json::Value inputs = qz::json::Value::object();
  qz::json::Value explanation_inputs = qz::json::Value::object();
  for (const FormRow& row : form.rows) {
    // The unknown is named under "target" instead; text left in its row must not be sent as a
    // given.
    if (form.target && row.symbol == *form.target) continue;
    const std::string_view v = trim_unicode(row.value);
    if (v.empty()) continue;
    // Unit text typed beside a dimensionless input is ignored, in the request and in the
    // explanation alike.
    const bool dimensionless = row.declared_unit.empty() || row.declared_unit == "1";
    const std::string_view u = dimensionless ? std::string_view() : trim_unicode(row.unit_text);
    std::string sent(v);
    if (!u.empty()) sent += " " + std::string(u);
    inputs.set(row.symbol, qz::json::Value::string(std::move(sent)));
    qz::json::Value entry = qz::json::Value::object();
    entry.append("value", typed_value(row.type, v));
    entry.append("unit", qz::json::Value::string(std::string(u)));
    explanation_inputs.set(row.symbol, std::move(entry));
  }
  qz::json::Value request = qz::json::Value::object();
  request.append("key", qz::json::Value::string(form.key));
  request.append("inputs", std::move(inputs));
  request.append("target", form.target ? qz::json::Value::string(*form.target) : qz::json::Value::null());
  return {qz::json::write(request), std::move(explanation_inputs)};
}

AnswerView answer_view(std::string_view answer_text, const CapabilityForm& form, const CapabilityDocument* doc,
                       const qz::json::Value& explanation_inputs, double elapsed_ms) {
  auto parsed = qz::json::parse(answer_text);
  // Unparsable text becomes null, which has no outcome and therefore shows as INTERNAL_ERROR
  // below.
  const qz::json::Value answer = parsed.is_ok() ? std::move(parsed).value() : qz::json::Value::null();

  AnswerView view;
  const qz::json::Value* outcome = member(answer, "outcome");
  view.outcome = outcome && outcome->is_string() ? outcome->text() : "INTERNAL_ERROR";
  view.solved = view.outcome == "SOLVED";
  view.message = string_member(answer, "message");
  view.elapsed_ms = elapsed_ms;
  // An unsolved view carries just the outcome, message and time; its rows, method line and
  // explanation stay empty.
  if (!view.solved) return view;

  struct RawRow {
    std::string symbol;
    qz::json::Value value;
    std::string unit;
  };
  std::vector<RawRow> raw;
  const qz::json::Value* values = member(answer, "values");
  const qz::json::Value* value = member(answer, "value");
  // A non-empty "values" array wins over the single "value"; an empty one falls through to it.
  if (values && values->is_array() && values->size() > 0) {
    for (const qz::json::Value& e : values->items()) {
      RawRow r;
      // Each element is read as [symbol, value, unit]. A shorter or differently shaped one still
      // yields a row, with the parts it lacks left at their defaults.
      if (e.is_array()) {
        const auto& it = e.items();
        if (!it.empty() && it[0].is_string()) r.symbol = it[0].text();
        if (it.size() >= 2) r.value = it[1];
        if (it.size() >= 3 && it[2].is_string()) r.unit = it[2].text();
      }
      raw.push_back(std::move(r));
    }
  } else if (value && !value->is_null()) {
    const qz::json::Value* target = member(answer, "target");
    RawRow r;
    // The answer's own target names the row, then the form's, then the literal "value".
    r.symbol = target && target->is_string() ? target->text() : form.target ? *form.target : "value";
    r.value = *value;
    r.unit = string_member(answer, "unit");
    raw.push_back(std::move(r));
  }

  // Without a document the labels come from the form alone and no explanation is filled.
  const CapData* data = doc ? find_capability(*doc, form.key) : nullptr;
  for (const RawRow& r : raw) {
    AnswerRow row;
    row.symbol = r.symbol;
    row.asked = form.asked && *form.asked == r.symbol;
    row.label = row_label(r.symbol, form, data);
    row.shown = shown_value(r.value);
    row.exact = exact_value(r.value);
    // A unit of "1" is hidden in the row, but `raw` keeps it for the explanation's outputs.
    row.unit = r.unit == "1" ? std::string() : r.unit;
    view.rows.push_back(std::move(row));
  }
  // The result asked for leads; the others follow in the capability's order.
  std::stable_partition(view.rows.begin(), view.rows.end(), [](const AnswerRow& row) { return row.asked; });

  const std::string name = string_member(answer, "name");
  const std::string equation = string_member(answer, "equation");
  // An equation that is empty or merely repeats the name is left out, so the name stands alone.
  view.method_line = !equation.empty() && equation != name ? name + ": " + equation : name;

  if (const qz::json::Value* a = member(answer, "assumptions"); a && a->is_array())
    for (const qz::json::Value& item : a->items())
      if (item.is_string()) view.assumptions.push_back(item.text());

  if (const Explain* templates = doc ? find_explain(*doc, form.key) : nullptr) {
    qz::json::Value outputs = qz::json::Value::object();
    for (const RawRow& r : raw) {
      qz::json::Value entry = qz::json::Value::object();
      entry.append("value", r.value);
      entry.append("unit", qz::json::Value::string(r.unit));
      outputs.set(r.symbol, std::move(entry));
    }
    qz::json::Value context = qz::json::Value::object();
    context.append("inputs", explanation_inputs);
    context.append("outputs", std::move(outputs));
    // The standard template comes first; the short one is used when the standard is absent, empty
    // or cannot be filled from this context.
    for (const auto* t : {&templates->standard, &templates->short_}) {
      if (!*t || (*t)->empty()) continue;
      if (auto filled = qz::fill_explanation(**t, context)) {
        view.explanation = std::move(filled);
        break;
      }
    }
  }
  return view;
}

// Returns the request text beside the view, so the caller has exactly what was sent to the solver.
std::pair<AnswerView, std::string> answer_json(const ModelEntry& entry, const CapabilityForm& form) {
  const qz::ModelPack& model = entry.model();
  SolveRequest request = solve_request(form);
  // The clock spans solve_json alone, leaving out building the request and reading the answer.
  const auto t0 = std::chrono::steady_clock::now();
  const std::string answer = qz::solve_json(model, request.text);
  const auto t1 = std::chrono::steady_clock::now();
  const double ms = t1 >= t0 ? std::chrono::duration<double, std::milli>(t1 - t0).count() : 0.0;

  const std::optional<size_t> index = find_model(entry.id);
  // An entry id that find_model does not know gives a null document, which answer_view accepts.
  const CapabilityDocument* doc = index ? &capability_document(*index) : nullptr;
  AnswerView view = answer_view(answer, form, doc, request.explanation_inputs, ms);
  return {std::move(view), std::move(request.text)};
}

}  // namespace vornik
