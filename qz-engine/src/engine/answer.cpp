// The Answer record and its JSON form.
#include "engine/answer.h"

#include "engine/answer_text.h"
#include "engine/thread_edge.h"

namespace qz {

Answer answer_new(std::string_view outcome, std::string message) {
  Answer a;
  a.outcome = std::string(outcome);
  a.message = std::move(message);
  return a;
}

Answer answer_stopped() { return answer_new(outcome::kInternalError, std::string(kStoppedMessage)); }

namespace {

// The JSON text of a row's value: a number's own text (the usual case), or its text written apart
// into `written` (made on first need, one per row).
std::string_view value_text(const Answer& a, size_t i, std::vector<std::string>& written) {
  const json::Value& v = a.values[i].value;
  if (v.is_number()) return v.text();
  if (written.empty()) written.resize(a.values.size());
  if (written[i].empty()) written[i] = json::write(v);
  return written[i];
}

// Room for the JSON text of an Answer at its longest: each text escaped throughout, each number at
// its longest, each row's value at its own text's length, and the member names and punctuation:
// 256 bytes outside the lists (well above their sum), and per list entry what its separator,
// brackets and quotation marks take. The cursor grows should this count ever fall short.
size_t worst_case_room(const Answer& a, std::vector<std::string>& written) {
  auto text = [](std::string_view s) { return json::kEscapeRoom * s.size(); };
  size_t n = 256 + text(a.outcome) + text(a.message) + json::kDoubleTextRoom + text(*a.phrase) +
             text(*a.name) + text(*a.equation);
  if (a.unit) n += text(*a.unit);
  if (a.solved_for) n += text(*a.solved_for);
  if (a.target) n += text(*a.target);
  for (const SiEntry& e : a.si) n += text(e.name) + json::kDoubleTextRoom + 6;  // ,["  ",  ]
  for (size_t i = 0; i < a.values.size(); ++i) {  // ,["  ",  ,"  "]
    n += text(a.values[i].name) + value_text(a, i, written).size() + text(a.values[i].unit) + 9;
  }
  for (const std::string& s : *a.assumptions) n += text(s) + 3;  // ","
  return n;
}

}  // namespace

std::string answer_to_json(const Answer& a) {
  std::vector<std::string> written;  // the rows' values that are not numbers, as JSON text
  // The member names need no escapes, so each is written as literal text together with the
  // punctuation around it and the quotation marks of the string values.
  AnswerText out(worst_case_room(a, written));
  out.fixed("{\"outcome\":\"");
  out.chars(a.outcome);
  out.fixed("\",\"message\":\"");
  out.chars(a.message);
  out.fixed("\",\"value\":");
  if (a.value) {
    out.number_or_null(*a.value);
  } else {
    out.fixed("null");
  }
  if (a.unit) {
    out.fixed(",\"unit\":\"");
    out.chars(*a.unit);
    out.fixed("\"");
  } else {
    out.fixed(",\"unit\":null");
  }
  if (a.solved_for) {
    out.fixed(",\"solved_for\":\"");
    out.chars(*a.solved_for);
    out.fixed("\"");
  }
  if (!a.si.empty()) {
    out.fixed(",\"si\":[");
    for (size_t i = 0; i < a.si.size(); ++i) {
      if (i) out.fixed(",");
      out.fixed("[\"");
      out.chars(a.si[i].name);
      out.fixed("\",");
      out.number_or_null(a.si[i].value);
      out.fixed("]");
    }
    out.fixed("]");
  }
  if (!a.values.empty()) {
    out.fixed(",\"values\":[");
    for (size_t i = 0; i < a.values.size(); ++i) {
      if (i) out.fixed(",");
      out.fixed("[\"");
      out.chars(a.values[i].name);
      out.fixed("\",");
      out.raw(value_text(a, i, written));
      out.fixed(",\"");
      out.chars(a.values[i].unit);
      out.fixed("\"]");
    }
    out.fixed("]");
  }
  if (a.target) {
    out.fixed(",\"target\":\"");
    out.chars(*a.target);
    out.fixed("\"");
  }
  if (!a.phrase->empty()) {
    out.fixed(",\"phrase\":\"");
    out.chars(*a.phrase);
    out.fixed("\"");
  }
  if (!a.assumptions->empty()) {
    out.fixed(",\"assumptions\":[\"");
    const std::vector<std::string>& assumptions = *a.assumptions;
    for (size_t i = 0; i < assumptions.size(); ++i) {
      if (i) out.fixed("\",\"");
      out.chars(assumptions[i]);
    }
    out.fixed("\"]");
  }
  if (!a.name->empty()) {
    out.fixed(",\"name\":\"");
    out.chars(*a.name);
    out.fixed("\"");
  }
  if (!a.equation->empty()) {
    out.fixed(",\"equation\":\"");
    out.chars(*a.equation);
    out.fixed("\"");
  }
  out.fixed("}");
  return out.text();
}

}  // namespace qz
