#pragma once
// The cursor through which an Answer's JSON text is written: each piece is one memcpy into a
// buffer, where a std::string append would check its room and call out of line, and an Answer is
// some seventy pieces. Every piece first asks for its room at its longest; the buffer starts with
// the room it is given (on the stack when that is small) and grows when a piece would not fit, so
// a short count costs a copy, never an overrun.
#include <cmath>
#include <cstddef>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "json/json.h"

namespace qz {

class AnswerText {
 public:
  explicit AnswerText(size_t room = 0) {
    if (room > sizeof local_) reallocate(room, 0);
  }
  AnswerText(const AnswerText&) = delete;
  AnswerText& operator=(const AnswerText&) = delete;

  // A literal, without its terminating NUL.
  template <size_t N>
  void fixed(const char (&s)[N]) {
    std::memcpy(room_for(N - 1), s, N - 1);
    at_ += N - 1;
  }
  void raw(std::string_view s) {
    if (s.empty()) return;
    std::memcpy(room_for(s.size()), s.data(), s.size());
    at_ += s.size();
  }
  // The JSON escape of s, without quotation marks.
  void chars(std::string_view s) {
    if (s.empty()) return;  // the message and most units: no call
    at_ = json::write_string_chars(room_for(json::kEscapeRoom * s.size()), s);
  }
  void number_or_null(double x) {
    if (std::isfinite(x)) {
      at_ = json::write_double_text(room_for(json::kDoubleTextRoom), x);
    } else {
      fixed("null");
    }
  }

  std::string text() const { return std::string(begin_, at_); }
  size_t size() const { return static_cast<size_t>(at_ - begin_); }
  size_t capacity() const { return static_cast<size_t>(end_ - begin_); }

 private:
  // The cursor, with at least n bytes of room after it.
  char* room_for(size_t n) {
    if (n > static_cast<size_t>(end_ - at_)) [[unlikely]]
      grow(n);
    return at_;
  }
  void grow(size_t n);
  void reallocate(size_t capacity, size_t used);

  char local_[8192];
  std::unique_ptr<char[]> heap_;
  char* begin_ = local_;
  char* at_ = local_;
  char* end_ = local_ + sizeof local_;
};

}  // namespace qz
