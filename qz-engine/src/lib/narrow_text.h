#pragma once
// A text beyond ASCII held one byte a character for the grammar of written numbers: ASCII as
// itself, each character beyond it that the grammar tells apart from the others (a currency sign,
// the minus sign, the en dash, the per mille sign, a white space) as a byte of its own from 0x80
// on, and every other character as one byte that stands for U+FFFD. The grammar reads nothing of
// such a character but that it is one character of no kind it knows, so the text reads as its
// decoding would, at half the memory of two bytes a character and with no second pass to decode.
// NarrowText is a view of such bytes that gives the characters (code points) they stand for, with
// the members of a std::basic_string_view that the grammar's readers use; its positions count
// characters.
#include <array>
#include <compare>
#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>

namespace qz {

// The characters beyond ASCII that a byte from 0x80 on stands for, in the order of the bytes:
// U+FFFD for any character the grammar does not tell apart; the currency signs euro, pound and yen;
// the minus sign, the en dash and the per mille sign; and every White_Space character beyond ASCII
// (Unicode PropList.txt: U+0085, U+00A0, U+1680, U+2000..U+200A, U+2028, U+2029, U+202F, U+205F,
// U+3000).
inline constexpr std::array<char32_t, 26> kNarrowedChars = {
    0xFFFD, 0x20AC, 0x00A3, 0x00A5, 0x2212, 0x2013, 0x2030, 0x0085, 0x00A0, 0x1680, 0x2000, 0x2001, 0x2002,
    0x2003, 0x2004, 0x2005, 0x2006, 0x2007, 0x2008, 0x2009, 0x200A, 0x2028, 0x2029, 0x202F, 0x205F, 0x3000};

// The character a byte of a narrowed text stands for.
inline char32_t narrowed_char(char b) {
  const auto u = static_cast<unsigned char>(b);
  return u < 0x80 ? u : kNarrowedChars[u - 0x80];
}

// The characters of a UTF-8 text, one byte each as above, without the characters that show
// nothing (shows_nothing), which the grammar reads as if they were not there. A byte that does
// not begin a valid sequence is a character of no kind, as its decoding (U+FFFD) is.
std::string narrow_text(std::string_view utf8);

// The end of the run of ASCII bytes of a text that starts at `from` (the text's size when the run
// reaches its end).
size_t ascii_run_end(std::string_view text, size_t from = 0);

// Random access to the characters of narrowed bytes.
class NarrowIterator {
 public:
  using iterator_category = std::random_access_iterator_tag;
  using value_type = char32_t;
  using difference_type = std::ptrdiff_t;
  using pointer = void;
  using reference = char32_t;

  NarrowIterator() = default;
  explicit NarrowIterator(const char* at) : at_(at) {}
  char32_t operator*() const { return narrowed_char(*at_); }
  char32_t operator[](difference_type n) const { return narrowed_char(at_[n]); }
  NarrowIterator& operator++() { return ++at_, *this; }
  NarrowIterator& operator--() { return --at_, *this; }
  NarrowIterator operator++(int) { return NarrowIterator(at_++); }
  NarrowIterator operator--(int) { return NarrowIterator(at_--); }
  NarrowIterator& operator+=(difference_type n) { return at_ += n, *this; }
  NarrowIterator& operator-=(difference_type n) { return at_ -= n, *this; }
  friend NarrowIterator operator+(NarrowIterator i, difference_type n) { return i += n; }
  friend NarrowIterator operator+(difference_type n, NarrowIterator i) { return i += n; }
  friend NarrowIterator operator-(NarrowIterator i, difference_type n) { return i -= n; }
  friend difference_type operator-(NarrowIterator a, NarrowIterator b) { return a.at_ - b.at_; }
  friend bool operator==(NarrowIterator a, NarrowIterator b) { return a.at_ == b.at_; }
  friend auto operator<=>(NarrowIterator a, NarrowIterator b) { return a.at_ <=> b.at_; }

 private:
  const char* at_ = nullptr;
};

class NarrowText {
 public:
  // The bytes a text built from pieces of the view is held in (a joined number's digits).
  using value_type = char;
  static constexpr size_t npos = std::string_view::npos;

  NarrowText() = default;
  explicit NarrowText(std::string_view bytes) : bytes_(bytes) {}
  explicit NarrowText(const std::string& bytes) : bytes_(bytes) {}

  size_t size() const { return bytes_.size(); }
  bool empty() const { return bytes_.empty(); }
  const char* data() const { return bytes_.data(); }
  char32_t operator[](size_t i) const { return narrowed_char(bytes_[i]); }
  char32_t front() const { return narrowed_char(bytes_.front()); }
  char32_t back() const { return narrowed_char(bytes_.back()); }
  NarrowText substr(size_t from, size_t n = npos) const { return NarrowText(bytes_.substr(from, n)); }
  // An ASCII character's place: its byte is the character itself.
  size_t find(char c, size_t from = 0) const { return bytes_.find(c, from); }
  void remove_prefix(size_t n) { bytes_.remove_prefix(n); }
  void remove_suffix(size_t n) { bytes_.remove_suffix(n); }

  NarrowIterator begin() const { return NarrowIterator(bytes_.data()); }
  NarrowIterator end() const { return NarrowIterator(bytes_.data() + bytes_.size()); }
  std::reverse_iterator<NarrowIterator> rbegin() const { return std::reverse_iterator(end()); }
  std::reverse_iterator<NarrowIterator> rend() const { return std::reverse_iterator(begin()); }

  // The bytes, to be joined into a text that is viewed again.
  operator std::string_view() const { return bytes_; }

 private:
  std::string_view bytes_;
};

// The text without White_Space characters at either end.
NarrowText trim_unicode_space(NarrowText text);

}  // namespace qz
