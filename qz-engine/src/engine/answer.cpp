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
    out += json::double_text(x);
  } else {
    out += "null";
  }
}

void write_key(std::string& out, std::string_view key) {
  out += ',';
  json::write_string(out, key);
  out += ':';
}

}  // namespace

std::string answer_to_json(const Answer& a) {
  std::string out = "{\"outcome\":";
  json::write_string(out, a.outcome);
  write_key(out, "message");
  json::write_string(out, a.message);
  write_key(out, "value");
  if (a.value) {
    write_number_or_null(out, *a.value);
  } else {
    out += "null";
  }
  write_key(out, "unit");
  if (a.unit) {
    json::write_string(out, *a.unit);
  } else {
    out += "null";
  }
  if (a.solved_for) {
    write_key(out, "solved_for");
    json::write_string(out, *a.solved_for);
  }
  if (!a.si.empty()) {
    write_key(out, "si");
    out += '[';
    for (size_t i = 0; i < a.si.size(); ++i) {
      if (i) out += ',';
      out += '[';
      json::write_string(out, a.si[i].name);
      out += ',';
      write_number_or_null(out, a.si[i].value);
      out += ']';
    }
    out += ']';
  }
  if (!a.values.empty()) {
    write_key(out, "values");
    out += '[';
    for (size_t i = 0; i < a.values.size(); ++i) {
      if (i) out += ',';
      out += '[';
      json::write_string(out, a.values[i].name);
      out += ',';
      json::write_to(out, a.values[i].value);
      out += ',';
      json::write_string(out, a.values[i].unit);
      out += ']';
    }
    out += ']';
  }
  if (a.target) {
    write_key(out, "target");
    json::write_string(out, *a.target);
  }
  if (!a.phrase.empty()) {
    write_key(out, "phrase");
    json::write_string(out, a.phrase);
  }
  if (!a.assumptions.empty()) {
    write_key(out, "assumptions");
    out += '[';
    for (size_t i = 0; i < a.assumptions.size(); ++i) {
      if (i) out += ',';
      json::write_string(out, a.assumptions[i]);
    }
    out += ']';
  }
  if (!a.name.empty()) {
    write_key(out, "name");
    json::write_string(out, a.name);
  }
  if (!a.equation.empty()) {
    write_key(out, "equation");
    json::write_string(out, a.equation);
  }
  out += '}';
  return out;
}

}  // namespace qz
