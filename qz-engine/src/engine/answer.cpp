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

// A record's text as the characters of a JSON string: its escaped form from the record when there
// is one (the record's texts are the same for every answer), else escaped here.
void record_chars(AnswerText& out, const RecordString& text) {
  if (const std::string* escaped = text.json()) out.raw(*escaped);
  else out.chars(*text);
}

}  // namespace

std::string answer_to_json(const Answer& a) {
  // The member names need no escapes, so each is written as literal text together with the
  // punctuation around it and the quotation marks of the string values. The cursor's buffer on
  // the stack holds nearly every Answer, and each piece asks for its own room: the rare longer
  // Answer grows it a few times, which costs less than counting every Answer's length first.
  AnswerText out;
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
      // A number keeps its own text (the usual value); anything else is written apart.
      const json::Value& v = a.values[i].value;
      if (v.is_number()) out.raw(v.text());
      else out.raw(json::write(v));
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
    record_chars(out, a.phrase);
    out.fixed("\"");
  }
  if (!a.assumptions->empty()) {
    out.fixed(",\"assumptions\":[\"");
    const std::vector<std::string>& assumptions = *a.assumptions;
    const std::vector<std::string>* escaped = a.assumptions.json();
    if (escaped && escaped->size() != assumptions.size()) escaped = nullptr;  // never read past it
    for (size_t i = 0; i < assumptions.size(); ++i) {
      if (i) out.fixed("\",\"");
      if (escaped) out.raw((*escaped)[i]);
      else out.chars(assumptions[i]);
    }
    out.fixed("\"]");
  }
  if (!a.name->empty()) {
    out.fixed(",\"name\":\"");
    record_chars(out, a.name);
    out.fixed("\"");
  }
  if (!a.equation->empty()) {
    out.fixed(",\"equation\":\"");
    record_chars(out, a.equation);
    out.fixed("\"");
  }
  out.fixed("}");
  return out.text();
}

}  // namespace qz
