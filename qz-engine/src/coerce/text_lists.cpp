// Lists, matrices and whole numbers written as text, and the items of JSON lists.
#include <algorithm>
#include <cmath>
#include <limits>

#include "coerce/coerce.h"
#include "lib/decimal.h"
#include "lib/written_number.h"
#include "lib/unicode.h"

namespace qz {

InputValue json_list_item(const json::Value& item) {
  if (item.is_number()) {
    if (std::optional<int64_t> i = decimal_to_i64(item.text())) return InputValue::of_int(*i);
    if (decimal_range(item.text()) != DecimalRange::inside) return InputValue::of_json(item);
    std::optional<double> d = decimal_to_double(item.text());
    return InputValue::of_float(d && std::isfinite(*d) ? *d : std::numeric_limits<double>::quiet_NaN());
  }
  if (item.is_string()) return InputValue::of_text(item.text());
  return InputValue::of_json(item);
}

std::optional<std::vector<InputValue>> coerce_list_items(const InputValue& value) {
  if (!value.is_json()) return std::nullopt;
  const json::Value& v = value.as_json();
  std::vector<InputValue> out;
  if (v.is_array()) {
    out.reserve(v.items().size());
    for (const json::Value& item : v.items()) out.push_back(json_list_item(item));
    return out;
  }
  // An object is no list: its names are not the values, and its values have no order the user
  // gave as a list's.
  return std::nullopt;
}

std::optional<std::vector<std::vector<InputValue>>> list_rows(const std::vector<InputValue>& items) {
  std::vector<std::vector<InputValue>> rows;
  rows.reserve(items.size());
  for (const InputValue& item : items) {
    const std::string* text = item.is_text() ? &item.as_text()
                              : item.is_json() && item.as_json().is_string() ? &item.as_json().text()
                                                                              : nullptr;
    if (text) {
      // A text is the list of its characters.
      std::vector<InputValue> row;
      for (char32_t c : utf8_decode(*text)) {
        std::string one;
        utf8_append(one, c);
        row.push_back(InputValue::of_text(std::move(one)));
      }
      rows.push_back(std::move(row));
      continue;
    }
    std::optional<std::vector<InputValue>> row = coerce_list_items(item);
    if (!row) return std::nullopt;
    rows.push_back(std::move(*row));
  }
  return rows;
}

std::optional<std::vector<std::string>> list_text_items(std::string_view text) {
  // One comma may close a bracketed list, as it may in Python: "[1, 2,]".
  std::optional<std::vector<WrittenNumber>> numbers = read_list_text(text);
  if (!numbers) return std::nullopt;
  std::vector<std::string> items;
  items.reserve(numbers->size());
  for (WrittenNumber& n : *numbers) items.push_back(std::move(n.text));
  return items;
}

namespace {

// Where the white space from text[i] on ends, a character at a time.
size_t utf8_spaces_end(std::string_view text, size_t i) {
  while (i < text.size()) {
    size_t next = i;
    if (!is_unicode_space(utf8_decode_at(text, next))) break;
    i = next;
  }
  return i;
}

}  // namespace

std::vector<std::string> matrix_text_rows(std::string_view text) {
  // The text is cut where it stands: every place it is cut at is an ASCII character ('[', ']',
  // ',', ';'), whose byte is never part of a longer character's, and each row is a piece of it.
  const std::string_view s = trim_unicode_space(text);
  std::vector<std::string_view> rows;
  if (s.size() >= 2 && s[0] == '[' && s[1] == '[') {
    std::string_view body = s;
    while (!body.empty() && (body.front() == '[' || body.front() == ']')) body.remove_prefix(1);
    while (!body.empty() && (body.back() == '[' || body.back() == ']')) body.remove_suffix(1);
    // Cut at "]", optional blanks, at most one ",", optional blanks, "[".
    size_t row_start = 0, i = 0;
    while (i < body.size()) {
      if (body[i] == ']') {
        size_t j = utf8_spaces_end(body, i + 1);
        if (j < body.size() && body[j] == ',') ++j;
        j = utf8_spaces_end(body, j);
        if (j < body.size() && body[j] == '[') {
          rows.push_back(body.substr(row_start, i - row_start));
          row_start = i = j + 1;
          continue;
        }
      }
      ++i;
    }
    rows.push_back(body.substr(row_start));
  } else {
    size_t row_start = 0;
    for (size_t i = 0; i <= s.size(); ++i) {
      if (i == s.size() || s[i] == ';') {
        rows.push_back(s.substr(row_start, i - row_start));
        row_start = i + 1;
      }
    }
  }
  std::vector<std::string> out;
  out.reserve(rows.size());
  for (std::string_view r : rows) {
    if (!trim_unicode_space(r).empty()) out.emplace_back(r);
  }
  return out;
}

}  // namespace qz
