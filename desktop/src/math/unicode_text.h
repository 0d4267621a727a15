#pragma once
// The few Unicode questions the typesetter asks of a text, over UTF-8.
#include <cstdint>
#include <string_view>

namespace vornik {

// The Unicode scalar values of a UTF-8 text, in order; an ill-formed sequence reads as U+FFFD.
class Utf8Chars {
 public:
  explicit Utf8Chars(std::string_view s) : s_(s) {}
  bool next(char32_t& c);

 private:
  std::string_view s_;
  size_t i_ = 0;
};

size_t scalar_count(std::string_view s);
bool contains_any(std::string_view text, std::u32string_view set);
bool is_uppercase(char32_t c);
bool is_alphabetic(char32_t c);

}  // namespace vornik
