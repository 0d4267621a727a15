#include "json/value_count.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "lib/unicode.h"
#include "lib/written_number.h"

namespace qz::json {

namespace {

// The first three levels of nesting are all the count needs to know of: the request object, its
// "inputs", and a [name, value] pair of them.
struct Level {
  bool object = false;
  std::string_view key;         // an object's latest key
  std::string_view first_text;  // an array's first item when it is a string
  size_t items = 0;             // values and containers begun in it
};

// The bytes that end a number or a literal: a table, one test a byte.
constexpr auto kEndsScalar = [] {
  std::array<bool, 256> ends{};
  for (unsigned char c : std::string_view(",]}:\"[{ \t\n\r")) ends[c] = true;
  return ends;
}();

// What each open container is, at every depth: whether its next string is a key.
enum Open : uint8_t { kArray, kObjectWantsKey, kObjectWantsValue };

class Counter {
 public:
  Counter(std::string_view text, bool count_strings) : s_(text), count_strings_(count_strings) {}

  ValueCount run() {
    while (pos_ < s_.size()) {
      const char c = s_[pos_];
      switch (c) {
        case ' ': case '\t': case '\n': case '\r': case ':': ++pos_; break;
        case ',':
          if (!open_.empty() && open_.back() == kObjectWantsValue) open_.back() = kObjectWantsKey;
          ++pos_;
          break;
        case '{': case '[': open(c == '{'); break;
        case '}': case ']': close(); break;
        case '"': string(); break;
        default: scalar(); break;
      }
    }
    return out_;
  }

 private:
  size_t depth() const { return open_.size(); }
  Level* innermost() { return depth() >= 1 && depth() <= levels_.size() ? &levels_[depth() - 1] : nullptr; }

  // A value (scalar or container) begins; `text` is a string's, null otherwise. An input of the
  // request begins with it when it is a member of an "inputs" object (the input's value) or an
  // item of an "inputs" array (a [name, value] pair, whose name is not counted).
  void value_begins(std::string_view text, bool container) {
    if (!open_.empty() && open_.back() == kObjectWantsValue) open_.back() = kObjectWantsKey;
    if (Level* l = innermost()) {
      if (l->items == 0 && !l->object) l->first_text = text;
      ++l->items;
    }
    if (depth() == 2 && levels_[0].object && levels_[0].key == "inputs") {
      input_start_ = out_.total;
      input_is_pair_ = !levels_[1].object && container;
      input_name_ = levels_[1].object ? levels_[1].key : std::string_view();
      in_input_ = true;
    }
  }

  // The input that began at depth 2 ends, as depth returns to 2.
  void input_ends() {
    size_t values = out_.total - input_start_;
    std::string_view name = input_name_;
    if (input_is_pair_ && levels_[2].first_text.data() != nullptr) {
      name = levels_[2].first_text;
      --values;
    }
    if (values > out_.largest_input_values) {
      out_.largest_input_values = values;
      out_.largest_input = name;
    }
    in_input_ = false;
  }

  void open(bool object) {
    value_begins({}, true);
    open_.push_back(object ? kObjectWantsKey : kArray);
    if (Level* l = innermost()) *l = Level{object, {}, {}, 0};
    ++pos_;
  }

  void close() {
    ++pos_;
    if (open_.empty()) return;
    open_.pop_back();
    if (in_input_ && depth() == 2) input_ends();
  }

  // A value read: one, or a string's numbers when it writes more than one.
  void counted(std::string_view text, size_t values = 1) {
    if (depth() == 1 && levels_[0].object && levels_[0].key == "key" && text.data() && !out_.key.data())
      out_.key = text;
    value_begins(text, false);
    out_.total += values;
    if (in_input_ && depth() == 2) input_ends();
  }

  void string() {
    const size_t start = ++pos_;
    while (pos_ < s_.size() && s_[pos_] != '"') pos_ += s_[pos_] == '\\' ? 2 : 1;
    std::string_view text = s_.substr(start, std::min(pos_, s_.size()) - start);
    ++pos_;
    if (!open_.empty() && open_.back() == kObjectWantsKey) {
      open_.back() = kObjectWantsValue;
      if (Level* l = innermost()) l->key = text;
      return;
    }
    if (!count_strings_) return counted(text);
    // A text without escapes, as nearly every one is, is counted where it stands.
    if (text.find('\\') == std::string_view::npos) return counted(text, std::max<size_t>(1, numbers_in_text(text)));
    decoded_.clear();
    decode_escapes(text, decoded_);
    counted(text, std::max<size_t>(1, numbers_in_text(decoded_)));
  }

  void scalar() {
    while (pos_ < s_.size() && !kEndsScalar[static_cast<unsigned char>(s_[pos_])]) ++pos_;
    counted({});
  }

  std::string_view s_;
  bool count_strings_ = true;
  std::string decoded_;  // a string's text with its escapes decoded, kept for the next one
  size_t pos_ = 0;
  std::vector<Open> open_;
  std::array<Level, 3> levels_{};
  bool in_input_ = false;
  bool input_is_pair_ = false;
  size_t input_start_ = 0;
  std::string_view input_name_;
  ValueCount out_;
};

unsigned hex_digit(char c) {
  if (c >= '0' && c <= '9') return static_cast<unsigned>(c - '0');
  if (c >= 'a' && c <= 'f') return static_cast<unsigned>(c - 'a' + 10);
  if (c >= 'A' && c <= 'F') return static_cast<unsigned>(c - 'A' + 10);
  return 16;
}

// The four hex digits of a \u escape at w[i], or nothing.
std::optional<char32_t> hex4(std::string_view w, size_t i) {
  if (i + 4 > w.size()) return std::nullopt;
  char32_t u = 0;
  for (size_t k = i; k < i + 4; ++k) {
    const unsigned d = hex_digit(w[k]);
    if (d == 16) return std::nullopt;
    u = u * 16 + d;
  }
  return u;
}

}  // namespace

void decode_escapes(std::string_view w, std::string& out) {
  out.reserve(out.size() + w.size());
  for (size_t i = 0; i < w.size();) {
    const size_t slash = w.find('\\', i);
    if (slash == std::string_view::npos) {
      out.append(w.substr(i));
      return;
    }
    out.append(w.substr(i, slash - i));
    i = slash;
    if (i + 1 >= w.size()) {
      out.push_back('\\');
      return;
    }
    const char e = w[i + 1];
    const char* simple = nullptr;
    switch (e) {
      case '"': simple = "\""; break;
      case '\\': simple = "\\"; break;
      case '/': simple = "/"; break;
      case 'b': simple = "\b"; break;
      case 'f': simple = "\f"; break;
      case 'n': simple = "\n"; break;
      case 'r': simple = "\r"; break;
      case 't': simple = "\t"; break;
      default: break;
    }
    if (simple) {
      out.append(simple);
      i += 2;
      continue;
    }
    std::optional<char32_t> u = e == 'u' ? hex4(w, i + 2) : std::nullopt;
    if (!u) {
      out.append(w.substr(i, 2));
      i += 2;
      continue;
    }
    i += 6;
    // A surrogate pair writes one character beyond the Basic Multilingual Plane.
    if (*u >= 0xD800 && *u < 0xDC00 && i + 1 < w.size() && w[i] == '\\' && w[i + 1] == 'u') {
      if (std::optional<char32_t> low = hex4(w, i + 2); low && *low >= 0xDC00 && *low < 0xE000) {
        *u = 0x10000 + ((*u - 0xD800) << 10) + (*low - 0xDC00);
        i += 6;
      }
    }
    utf8_append(out, *u);
  }
}

size_t numbers_in_text(std::string_view text) { return values_in_text(text); }

ValueCount count_values(std::string_view text) { return Counter(text, true).run(); }

std::string_view request_key(std::string_view text) { return Counter(text, false).run().key; }

}  // namespace qz::json
