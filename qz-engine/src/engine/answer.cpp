// The Answer record and its JSON form.
#include "engine/answer.h"

#include <cassert>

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

using answer_piece::Chars;
using answer_piece::Number;
using answer_piece::Raw;

// Whether `escaped` is the JSON escape of `text`: a record's escaped texts are made once, when
// it is loaded, and a loaded record must not change after; builds with assertions check it.
[[maybe_unused]] bool escape_of(const std::string& text, const std::string& escaped) {
  std::string e;
  json::write_string_chars(e, text);
  return e == escaped;
}

// A string member holding a record's text (head is its name with the punctuation before and
// the opening quotation mark): the record's escaped form when there is one (the record's texts
// are the same for every answer), else escaped here.
template <size_t N>
void record_member(AnswerText& out, const char (&head)[N], const RecordString& text) {
  if (const std::string* escaped = text.json()) {
    assert(escape_of(*text, *escaped));
    out.put(head, Raw{*escaped}, "\"");
  } else {
    out.put(head, Chars{*text}, "\"");
  }
}

}  // namespace

std::string answer_to_json(const Answer& a) {
  // The member names need no escapes, so each is written as literal text together with the
  // punctuation around it and the quotation marks of the string values. The cursor's buffer on
  // the stack holds nearly every Answer, and each run of pieces asks for its own room: the rare
  // longer Answer grows it a few times, which costs less than counting every Answer's length
  // first.
  AnswerText out;
  out.put("{\"outcome\":\"", Chars{a.outcome}, "\",\"message\":\"", Chars{a.message},
          "\",\"value\":");
  if (a.value) {
    out.put(Number{*a.value});
  } else {
    out.put("null");
  }
  if (a.unit) {
    out.put(",\"unit\":\"", Chars{*a.unit}, "\"");
  } else {
    out.put(",\"unit\":null");
  }
  if (a.solved_for) out.put(",\"solved_for\":\"", Chars{*a.solved_for}, "\"");
  if (!a.si.empty()) {
    out.put(",\"si\":[");
    for (size_t i = 0; i < a.si.size(); ++i) {
      if (i) out.put(",");
      out.put("[\"", Chars{a.si[i].name}, "\",", Number{a.si[i].value}, "]");
    }
    out.put("]");
  }
  if (!a.values.empty()) {
    out.put(",\"values\":[");
    for (size_t i = 0; i < a.values.size(); ++i) {
      const ValueRow& row = a.values[i];
      if (i) out.put(",");
      // A number keeps its own text (the usual value); anything else is written apart.
      if (row.value.is_number()) {
        out.put("[\"", Chars{row.name}, "\",", Raw{row.value.text()}, ",\"", Chars{row.unit},
                "\"]");
      } else {
        out.put("[\"", Chars{row.name}, "\",", Raw{json::write(row.value)}, ",\"",
                Chars{row.unit}, "\"]");
      }
    }
    out.put("]");
  }
  if (a.target) out.put(",\"target\":\"", Chars{*a.target}, "\"");
  if (!a.phrase->empty()) record_member(out, ",\"phrase\":\"", a.phrase);
  if (!a.assumptions->empty()) {
    out.put(",\"assumptions\":[\"");
    const std::vector<std::string>& assumptions = *a.assumptions;
    const std::vector<std::string>* escaped = a.assumptions.json();
    if (escaped && escaped->size() != assumptions.size()) escaped = nullptr;  // never read past it
    for (size_t i = 0; i < assumptions.size(); ++i) {
      if (i) out.put("\",\"");
      if (escaped) {
        assert(escape_of(assumptions[i], (*escaped)[i]));
        out.put(Raw{(*escaped)[i]});
      } else {
        out.put(Chars{assumptions[i]});
      }
    }
    out.put("\"]");
  }
  if (!a.name->empty()) record_member(out, ",\"name\":\"", a.name);
  if (!a.equation->empty()) record_member(out, ",\"equation\":\"", a.equation);
  out.put("}");
  return out.text();
}

}  // namespace qz
