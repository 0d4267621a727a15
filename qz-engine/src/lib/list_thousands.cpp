// Thousands separators in lists written as text: which commas separate thousands and which
// separate items.
#include "lib/list_thousands.h"

#include <vector>

#include "lib/unicode.h"

namespace qz {

namespace {

bool digit(char32_t c) { return c >= U'0' && c <= U'9'; }
bool sign(char32_t c) { return c == U'+' || c == U'-' || c == 0x2212; }

// Where the digits starting at i end.
size_t digits_end(std::u32string_view s, size_t i) {
  while (i < s.size() && digit(s[i])) ++i;
  return i;
}

// An optional sign and one to three digits not led by 0: the lead of a grouped number.
bool group_lead(std::u32string_view piece) {
  size_t i = !piece.empty() && sign(piece[0]) ? 1 : 0;
  const size_t end = digits_end(piece, i);
  return end == piece.size() && end - i >= 1 && end - i <= 3 && piece[i] != U'0';
}

// Three digits led by 0, with an optional fraction: a group nobody writes as a value of its own.
bool zero_led_group(std::u32string_view piece) {
  if (piece.size() < 3 || piece[0] != U'0' || digits_end(piece, 0) != 3) return false;
  return piece.size() == 3 || (piece[3] == U'.' && digits_end(piece, 4) == piece.size());
}

// A lead, one or more groups of a comma and three digits, then an optional fraction.
bool grouped_number(std::u32string_view item) {
  size_t i = !item.empty() && sign(item[0]) ? 1 : 0;
  size_t end = digits_end(item, i);
  if (!group_lead(item.substr(0, end))) return false;
  size_t groups = 0;
  while (end < item.size() && item[end] == U',' && digits_end(item, end + 1) == end + 4) {
    end += 4;
    ++groups;
  }
  if (groups == 0) return false;
  if (end < item.size() && item[end] == U'.') end = digits_end(item, end + 1);
  return end == item.size();
}

bool piece_end(char32_t c) { return c == U',' || c == U';' || is_unicode_space(c); }

// Within s[from, to), marks each comma that joins a zero-led group to the lead (or lead and
// groups) written just before it.
void mark_zero_led_groups(std::u32string_view s, size_t from, size_t to, std::vector<bool>& joins) {
  bool lead_before = false;  // the piece before the current one can take a group
  size_t start = from;
  while (start <= to) {
    size_t end = start;
    while (end < to && !piece_end(s[end])) ++end;
    std::u32string_view piece = s.substr(start, end - start);
    const bool after_comma = start > from && s[start - 1] == U',';
    if (after_comma && lead_before && zero_led_group(piece)) {
      joins[start - 1] = true;
      lead_before = piece.size() == 3;
    } else {
      lead_before = group_lead(piece);
    }
    start = end + 1;
  }
}

// White space with an item on each side and no comma beside it ("1,200 1,350") separates items
// as a semicolon does; white space at the list's ends or around a comma does not.
bool space_between_items(std::u32string_view s, size_t from, size_t to, size_t i) {
  if (!is_unicode_space(s[i])) return false;
  size_t before = i, after = i;
  while (before > from && is_unicode_space(s[before - 1])) --before;
  while (after < to && is_unicode_space(s[after])) ++after;
  return before > from && after < to && s[before - 1] != U',' && s[after] != U',';
}

// One list between brackets.
void mark_list(std::u32string_view s, size_t from, size_t to, std::vector<bool>& joins) {
  bool spaced = false;
  for (size_t i = from; i < to && !spaced; ++i)
    spaced = s[i] == U';' || (s[i] == U',' && i + 1 < to && is_unicode_space(s[i + 1])) ||
             space_between_items(s, from, to, i);
  if (!spaced) {
    mark_zero_led_groups(s, from, to, joins);
    return;
  }
  // The items lie between semicolons, white space and commas followed by white space.
  auto item_end = [&](size_t i) {
    return s[i] == U';' || is_unicode_space(s[i]) || (s[i] == U',' && i + 1 < to && is_unicode_space(s[i + 1]));
  };
  size_t start = from;
  while (start < to) {
    size_t end = start;
    while (end < to && !item_end(end)) ++end;
    if (grouped_number(s.substr(start, end - start))) {
      for (size_t i = start; i < end; ++i) joins[i] = s[i] == U',';
    } else {
      mark_zero_led_groups(s, start, end, joins);
    }
    start = end + 1;
  }
}

}  // namespace

std::string without_thousands_separators(std::string_view text) {
  const std::u32string s = utf8_decode(text);
  if (s.find(U',') == std::u32string::npos) return std::string(text);
  std::vector<bool> joins(s.size(), false);
  size_t from = 0;
  for (size_t i = 0; i <= s.size(); ++i) {
    if (i == s.size() || s[i] == U'[' || s[i] == U']') {
      mark_list(s, from, i, joins);
      from = i + 1;
    }
  }
  // The n-th comma of the characters is the n-th "," byte of the text (no other byte of UTF-8,
  // valid or not, is 0x2C), so the text is copied byte by byte and stays as it was written.
  std::vector<bool> comma_joins;
  for (size_t i = 0; i < s.size(); ++i)
    if (s[i] == U',') comma_joins.push_back(joins[i]);
  std::string out;
  out.reserve(text.size());
  size_t comma = 0;
  for (char c : text) {
    if (c == ',' && comma_joins[comma++]) continue;
    out.push_back(c);
  }
  return out;
}

}  // namespace qz
