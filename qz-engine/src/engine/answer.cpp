// The Answer record and its JSON form.
#include "engine/answer.h"

#include <cmath>

namespace qz {

Answer answer_new(std::string_view outcome, std::string message) {
  Answer a;
  a.outcome = std::string(outcome);
  a.message = std::move(message);
  return a;
}

namespace {

void write_number_or_null(std::string& out, double x) {
  if (std::isfinite(x)) {
    json::append_double_text(out, x);
  } else {
    out += "null";
  }
}

// A little above the length of the JSON text when nothing needs escaping, so that it is written
// into one allocation: the texts, and a bound for the numbers and punctuation of each row.
size_t json_size_estimate(const Answer& a) {
  size_t n = 256 + a.outcome.size() + a.message.size() + a.phrase.size() + a.name.size() +
             a.equation.size();
  if (a.unit) n += a.unit->size();
  if (a.solved_for) n += a.solved_for->size();
  if (a.target) n += a.target->size();
  for (const SiEntry& e : a.si) n += e.name.size() + 40;
  for (const ValueRow& r : a.values) n += r.name.size() + r.unit.size() + 48;
  for (const std::string& s : a.assumptions) n += s.size() + 3;
  return n;
}

}  // namespace

// The member names need no escapes, so each is written as literal text together with the
// punctuation around it, and the quotation marks of the string values with them: one append per
// piece of fixed text rather than one per character.
std::string answer_to_json(const Answer& a) {
  using json::write_string_chars;
  std::string out;
  out.reserve(json_size_estimate(a));
  out += "{\"outcome\":\"";
  write_string_chars(out, a.outcome);
  out += "\",\"message\":\"";
  write_string_chars(out, a.message);
  out += "\",\"value\":";
  if (a.value) {
    write_number_or_null(out, *a.value);
  } else {
    out += "null";
  }
  if (a.unit) {
    out += ",\"unit\":\"";
    write_string_chars(out, *a.unit);
    out += '"';
  } else {
    out += ",\"unit\":null";
  }
  if (a.solved_for) {
    out += ",\"solved_for\":\"";
    write_string_chars(out, *a.solved_for);
    out += '"';
  }
  if (!a.si.empty()) {
    out += ",\"si\":[";
    for (size_t i = 0; i < a.si.size(); ++i) {
      out += i ? ",[\"" : "[\"";
      write_string_chars(out, a.si[i].name);
      out += "\",";
      write_number_or_null(out, a.si[i].value);
      out += ']';
    }
    out += ']';
  }
  if (!a.values.empty()) {
    out += ",\"values\":[";
    for (size_t i = 0; i < a.values.size(); ++i) {
      out += i ? ",[\"" : "[\"";
      write_string_chars(out, a.values[i].name);
      out += "\",";
      json::write_to(out, a.values[i].value);
      out += ",\"";
      write_string_chars(out, a.values[i].unit);
      out += "\"]";
    }
    out += ']';
  }
  if (a.target) {
    out += ",\"target\":\"";
    write_string_chars(out, *a.target);
    out += '"';
  }
  if (!a.phrase.empty()) {
    out += ",\"phrase\":\"";
    write_string_chars(out, a.phrase);
    out += '"';
  }
  if (!a.assumptions.empty()) {
    out += ",\"assumptions\":[\"";
    for (size_t i = 0; i < a.assumptions.size(); ++i) {
      if (i) out += "\",\"";
      write_string_chars(out, a.assumptions[i]);
    }
    out += "\"]";
  }
  if (!a.name.empty()) {
    out += ",\"name\":\"";
    write_string_chars(out, a.name);
    out += '"';
  }
  if (!a.equation.empty()) {
    out += ",\"equation\":\"";
    write_string_chars(out, a.equation);
    out += '"';
  }
  out += '}';
  return out;
}

}  // namespace qz
