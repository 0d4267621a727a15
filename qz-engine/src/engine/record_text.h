#pragma once
// A text of an Answer (or a list of texts) that most answers take unchanged from the capability's
// record: the name, the method or equation, the phrase of the first output, the assumptions.
// The model pack that holds the records lives as long as the process, so an Answer refers to the
// record's own text instead of copying it for every solve; a text made for one answer (a formula
// whose defaults add assumptions, a test's own text) is held by the Answer itself.
//
// Either way it reads as a const T& (`*name`, `name->size()`), compares by content, and copying
// an Answer copies only the texts it holds itself. The one rule: a pack whose texts an Answer
// refers to must outlive that Answer, as the process's model does.
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace qz {

template <class T>
class RecordText {
 public:
  RecordText() = default;
  // A text of the answer's own.
  RecordText(T own) : own_(std::move(own)) {}  // NOLINT: implicit by design
  RecordText(const char* own)                  // NOLINT: implicit by design
    requires std::is_same_v<T, std::string>
      : own_(own) {}
  RecordText(const RecordText&) = default;
  RecordText(RecordText&&) noexcept = default;
  RecordText& operator=(const RecordText&) = default;
  // A text that refers to its record takes a pointer copy, with no text of its own to move: every
  // answer's texts are assigned this way a few times on their way out.
  RecordText& operator=(RecordText&& o) noexcept {
    if (o.record_) {
      if (!own_.empty()) own_.clear();
    } else {
      own_ = std::move(o.own_);
    }
    record_ = o.record_;
    json_ = o.json_;
    return *this;
  }

  // The record's text, referred to rather than copied; with the same text already escaped for a
  // JSON string when the record keeps one (which then lives as long as the text).
  static RecordText of_record(const T& text, const T* json = nullptr) {
    RecordText r;
    r.record_ = &text;
    r.json_ = json;
    return r;
  }

  const T& operator*() const { return record_ ? *record_ : own_; }
  const T* operator->() const { return &**this; }
  // The record's escaped text given to of_record, or null: the Answer writer copies it as it is
  // instead of escaping the text again for every answer.
  const T* json() const { return json_; }
  // The text to change: the answer's own from here on (a copy of the record's, made once).
  T& edit() {
    if (record_) {
      own_ = *record_;
      record_ = nullptr;
      json_ = nullptr;
    }
    return own_;
  }

  bool operator==(const RecordText& o) const { return **this == *o; }
  bool operator==(const T& o) const { return **this == o; }

 private:
  T own_{};
  const T* record_ = nullptr;
  const T* json_ = nullptr;
};

using RecordString = RecordText<std::string>;
using RecordStrings = RecordText<std::vector<std::string>>;

}  // namespace qz
