#pragma once
// The cursor through which an Answer's JSON text is written: each piece is one memcpy into a
// buffer, where a std::string append would check its room and call out of line, and an Answer is
// some seventy pieces. A run of pieces is written by one put: the room it asks for is the sum of
// its pieces' longest texts, each counted by the same piece type that writes it, so a count and
// its write cannot drift apart. The buffer starts with the room it is given (on the stack when
// that is small) and grows when a run would not fit, so a short count costs a copy, never an
// overrun.
#include <cmath>
#include <cstddef>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "json/json.h"

namespace qz {

// The pieces of a put besides literals (a string literal is written as it is, without its NUL).
namespace answer_piece {
struct Chars {  // the JSON escape of a text, without quotation marks
  std::string_view text;
};
struct Raw {  // a text as it is
  std::string_view text;
};
struct Number {  // the writer's text of a double, null when it is not finite
  double x;
};
}  // namespace answer_piece

class AnswerText {
 public:
  explicit AnswerText(size_t room = 0) {
    if (room > sizeof local_) reallocate(room, 0);
  }
  AnswerText(const AnswerText&) = delete;
  AnswerText& operator=(const AnswerText&) = delete;

  // The pieces in order, after one room check for all of them; the cursor stays in a register
  // meanwhile.
  template <class... Pieces>
  void put(const Pieces&... pieces) {
    char* o = room_for((room(pieces) + ...));
    ((o = write(o, pieces)), ...);
    at_ = o;
  }

  // One piece at a time.
  template <size_t N>
  void fixed(const char (&s)[N]) { put(s); }
  void raw(std::string_view s) { put(answer_piece::Raw{s}); }
  void chars(std::string_view s) { put(answer_piece::Chars{s}); }
  void number_or_null(double x) { put(answer_piece::Number{x}); }

  std::string text() const { return std::string(begin_, at_); }
  size_t size() const { return static_cast<size_t>(at_ - begin_); }
  size_t capacity() const { return static_cast<size_t>(end_ - begin_); }

 private:
  template <size_t N>
  static constexpr size_t room(const char (&)[N]) { return N - 1; }
  static size_t room(answer_piece::Chars c) { return json::kEscapeRoom * c.text.size(); }
  static size_t room(answer_piece::Raw r) { return r.text.size(); }
  static constexpr size_t room(answer_piece::Number) { return json::kDoubleTextRoom; }

  template <size_t N>
  static char* write(char* o, const char (&s)[N]) {
    std::memcpy(o, s, N - 1);
    return o + (N - 1);
  }
  static char* write(char* o, answer_piece::Chars c) {
    if (c.text.empty()) return o;  // the message and most units: no call
    return json::write_string_chars(o, c.text);
  }
  static char* write(char* o, answer_piece::Raw r) {
    if (!r.text.empty()) std::memcpy(o, r.text.data(), r.text.size());
    return o + r.text.size();
  }
  static char* write(char* o, answer_piece::Number n) {
    static_assert(json::kDoubleTextRoom >= 4, "room for null");
    if (std::isfinite(n.x)) return json::write_double_text(o, n.x);
    return write(o, "null");
  }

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
