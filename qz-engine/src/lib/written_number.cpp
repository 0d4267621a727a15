// The grammar of written numbers: one pass over decoded characters, no pattern engine.
#include "lib/written_number.h"

#include <algorithm>
#include <cmath>

#include "lib/unicode.h"
#include "num/parse_float.h"

namespace qz {

namespace {

bool digit(char32_t c) { return c >= U'0' && c <= U'9'; }
bool sign(char32_t c) { return c == U'+' || c == U'-' || c == 0x2212; }
bool currency(char32_t c) { return c == U'$' || c == 0x20AC || c == 0x00A3 || c == 0x00A5; }
bool space(char32_t c) { return is_unicode_space(c); }

// A character that joins a number to a word: letters, digits of any script, the underscore.
bool joins(char32_t c) {
  if (c < 0x80) return digit(c) || c == U'_' || (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
  return is_unicode_alphabetic(c) || is_unicode_numeric(c);
}

size_t digits_end(std::u32string_view s, size_t i) {
  while (i < s.size() && digit(s[i])) ++i;
  return i;
}

char32_t ascii_lower(char32_t c) { return c >= U'A' && c <= U'Z' ? c - U'A' + U'a' : c; }

bool same_word(std::u32string_view a, std::u32string_view lower_word) {
  if (a.size() != lower_word.size()) return false;
  for (size_t k = 0; k < a.size(); ++k)
    if (ascii_lower(a[k]) != lower_word[k]) return false;
  return true;
}

// The power of ten a magnitude writes: a joined suffix (letters exactly as written) or a word (in
// any letter case); nothing for any other text.
std::optional<int> magnitude(std::u32string_view suffix, bool joined) {
  if (joined) {
    if (suffix == U"k" || suffix == U"K") return 3;
    if (suffix == U"M" || suffix == U"mn") return 6;
    if (suffix == U"bn") return 9;
  }
  if (same_word(suffix, U"thousand")) return 3;
  if (same_word(suffix, U"million")) return 6;
  if (same_word(suffix, U"billion")) return 9;
  return std::nullopt;
}

// The mantissa's digits with the point moved `shift` places to the right (0 to 30): "1.2", 6 ->
// "1200000"; "150", 3 -> "150000"; ".5", 3 -> "500".
std::string point_moved(const std::string& mantissa, long shift) {
  const size_t point = std::min(mantissa.find('.'), mantissa.size());
  std::string whole = mantissa.substr(0, point);
  std::string fraction = point < mantissa.size() ? mantissa.substr(point + 1) : "";
  if (static_cast<long>(fraction.size()) < shift) fraction.append(static_cast<size_t>(shift) - fraction.size(), '0');
  whole += fraction.substr(0, static_cast<size_t>(shift));
  fraction.erase(0, static_cast<size_t>(shift));
  const size_t lead = whole.find_first_not_of('0');
  whole = lead == std::string::npos ? "0" : whole.substr(lead);
  return fraction.empty() ? whole : whole + "." + fraction;
}

// The number with its decimal exponent raised by `power`: the digits stay as written, so the value
// is the double nearest the number the text means ("1.2M" is float("1200000"), not 1.2 * 1e6). The
// text is positional while the exponent is small and not negative ("1.2M" -> "1200000").
std::optional<WrittenNumber> scaled(const std::string& sign, const std::string& mantissa, long exponent, bool has_exponent,
                                    int power) {
  WrittenNumber n;
  const long shift = exponent + power;
  if ((has_exponent || power != 0) && shift >= 0 && shift <= 30) {
    n.text = sign + point_moved(mantissa, shift);
  } else {
    n.text = sign + mantissa;
    if (has_exponent || power != 0) n.text += "e" + std::to_string(shift);
  }
  std::optional<double> v = parse_float_text(n.text);
  if (!v) return std::nullopt;
  n.value = *v;
  return n;
}

// A number read already, scaled by a magnitude word written after it.
std::optional<WrittenNumber> rescaled(const WrittenNumber& n, int power) {
  const bool negative = !n.text.empty() && n.text[0] == '-';
  const std::string unsigned_text = n.text.substr(negative ? 1 : 0);
  const size_t e = unsigned_text.find('e');
  const long exponent = e == std::string::npos ? 0 : std::stol(unsigned_text.substr(e + 1));
  return scaled(negative ? "-" : "", unsigned_text.substr(0, e), exponent, true, power);
}

// A lead of one to three digits not led by 0 (an optional sign before it), digits only.
bool group_lead(std::u32string_view c) {
  const size_t from = !c.empty() && sign(c[0]) ? 1 : 0;
  const size_t end = digits_end(c, from);
  return end == c.size() && end - from >= 1 && end - from <= 3 && c[from] != U'0';
}

// A group of three digits; the last group of a number may carry its fraction, exponent and magnitude.
bool thousands_group(std::u32string_view c, bool last) {
  return digits_end(c, 0) == 3 && (c.size() == 3 || last);
}

size_t lead_digits(std::u32string_view c) {
  const size_t from = !c.empty() && sign(c[0]) ? 1 : 0;
  return digits_end(c, from) - from;
}

struct Chunk {
  std::u32string_view text;
  size_t begin;  // offset of the chunk in the scanned text
};

// Whether the pieces between commas show thousands separators: a piece after a comma of two or more
// digits led by 0, or a piece of one or two digits followed by one of three.
bool shows_thousands(const std::vector<Chunk>& chunks) {
  for (size_t k = 1; k < chunks.size(); ++k) {
    std::u32string_view c = chunks[k].text, prev = chunks[k - 1].text;
    if (c[0] == U'0' && digits_end(c, 0) >= 2) return true;
    const bool short_prev = group_lead(prev) && lead_digits(prev) <= 2;
    if (short_prev && digits_end(c, 0) == 3) return true;
  }
  return false;
}

// Text written with commas alone, as the header says; offsets are relative to `base`.
std::optional<std::vector<NumberPiece>> read_comma_chunks(std::u32string_view text, size_t base) {
  std::vector<Chunk> chunks;
  size_t from = 0;
  for (;;) {
    const size_t comma = text.find(U',', from);
    const size_t end = comma == std::u32string_view::npos ? text.size() : comma;
    if (end == from) return std::nullopt;  // an empty piece: "1,,0", ",1"
    chunks.push_back({text.substr(from, end - from), base + from});
    if (comma == std::u32string_view::npos) break;
    from = comma + 1;
  }
  std::vector<NumberPiece> pieces;
  if (!shows_thousands(chunks)) {
    for (const Chunk& c : chunks) {
      std::optional<WrittenNumber> n = read_plain_item(c.text);
      if (!n) return std::nullopt;
      pieces.push_back({c.begin, c.begin + c.text.size(), std::move(*n)});
    }
    return pieces;
  }
  // Grouped numbers: count the ways the pieces split into a lead and one or more groups each (two
  // ways are as many as matter), keeping where the one way ends each number.
  const size_t m = chunks.size();
  std::vector<int> ways(m + 1, 0);
  std::vector<size_t> next(m + 1, m);
  ways[m] = 1;
  for (size_t start = m; start-- > 0;) {
    if (!group_lead(chunks[start].text)) continue;
    for (size_t end = start + 2; end <= m; ++end) {
      if (!thousands_group(chunks[end - 1].text, true)) break;
      if (ways[end] > 0) {
        ways[start] = std::min(2, ways[start] + ways[end]);
        next[start] = end;
      }
      if (!thousands_group(chunks[end - 1].text, false)) break;
    }
  }
  if (ways[0] != 1) return std::nullopt;
  for (size_t start = 0; start < m; start = next[start]) {
    std::u32string joined;
    for (size_t k = start; k < next[start]; ++k) joined += chunks[k].text;
    std::optional<WrittenNumber> n = read_plain_item(joined);
    if (!n) return std::nullopt;
    const Chunk& last = chunks[next[start] - 1];
    pieces.push_back({chunks[start].begin, last.begin + last.text.size(), std::move(*n)});
  }
  return pieces;
}

// One item of a list: a number, with thousands separators when it is one grouped number, and a
// currency sign before it.
std::optional<WrittenNumber> read_item(std::u32string_view item) {
  if (!item.empty() && currency(item[0])) item.remove_prefix(1);
  if (item.empty()) return std::nullopt;
  if (item.find(U',') == std::u32string_view::npos) return read_plain_item(item);
  std::optional<std::vector<NumberPiece>> pieces = read_comma_chunks(item, 0);
  if (!pieces || pieces->size() != 1) return std::nullopt;
  return std::move(pieces->front().number);
}

std::vector<std::u32string_view> split(std::u32string_view s, bool (*at)(char32_t)) {
  std::vector<std::u32string_view> out;
  size_t from = 0;
  for (size_t i = 0; i <= s.size(); ++i) {
    if (i == s.size() || at(s[i])) {
      out.push_back(s.substr(from, i - from));
      from = i + 1;
    }
  }
  return out;
}

}  // namespace

std::optional<WrittenNumber> read_plain_item(std::u32string_view item) {
  size_t i = 0;
  std::string sign_text;
  if (i < item.size() && sign(item[i])) {
    if (item[i] != U'+') sign_text = "-";
    ++i;
  }
  std::string mantissa;
  const size_t int_end = digits_end(item, i);
  for (size_t k = i; k < int_end; ++k) mantissa.push_back(static_cast<char>(item[k]));
  size_t digits = int_end - i;
  i = int_end;
  if (i < item.size() && item[i] == U'.') {
    mantissa.push_back('.');
    const size_t frac_end = digits_end(item, i + 1);
    for (size_t k = i + 1; k < frac_end; ++k) mantissa.push_back(static_cast<char>(item[k]));
    digits += frac_end - i - 1;
    i = frac_end;
  }
  if (digits == 0) return std::nullopt;
  long exponent = 0;
  bool has_exponent = false;
  if (i < item.size() && (item[i] == U'e' || item[i] == U'E') && i + 1 < item.size() &&
      (digit(item[i + 1]) || (sign(item[i + 1]) && i + 2 < item.size() && digit(item[i + 2])))) {
    size_t k = i + 1;
    const bool negative = item[k] == U'-' || item[k] == 0x2212;
    if (sign(item[k])) ++k;
    const size_t end = digits_end(item, k);
    for (; k < end; ++k) exponent = std::min(exponent * 10 + static_cast<long>(item[k] - U'0'), 100000L);
    if (negative) exponent = -exponent;
    has_exponent = true;
    i = end;
  }
  int power = 0;
  if (i < item.size()) {
    std::optional<int> p = magnitude(item.substr(i), true);
    if (!p) return std::nullopt;
    power = *p;
  }
  return scaled(sign_text, mantissa, exponent, has_exponent, power);
}

std::optional<std::vector<WrittenNumber>> read_number_list(std::u32string_view body) {
  body = trim_unicode_space(body);
  std::vector<WrittenNumber> out;
  if (body.empty()) return out;
  std::vector<std::u32string_view> items;
  // A comma with white space beside it.
  auto spaced_comma_at = [&](size_t i) {
    return body[i] == U',' && ((i > 0 && space(body[i - 1])) || (i + 1 < body.size() && space(body[i + 1])));
  };
  bool spaced_comma = false, inner_space = false;
  for (size_t i = 0; i < body.size(); ++i) {
    spaced_comma = spaced_comma || spaced_comma_at(i);
    inner_space = inner_space || space(body[i]);
  }
  if (body.find(U';') != std::u32string_view::npos) {
    items = split(body, [](char32_t c) { return c == U';'; });
  } else if (spaced_comma) {
    // The commas with white space beside them separate; the others stand inside items.
    size_t from = 0;
    for (size_t i = 0; i <= body.size(); ++i) {
      if (i == body.size() || spaced_comma_at(i)) {
        items.push_back(body.substr(from, i - from));
        from = i + 1;
      }
    }
  } else if (inner_space) {
    for (std::u32string_view item : split(body, [](char32_t c) { return is_unicode_space(c); }))
      if (!item.empty()) items.push_back(item);
  } else {
    // Commas alone (or one number, "$1,200" with its currency sign).
    std::u32string_view text = body;
    if (currency(text[0])) text.remove_prefix(1);
    std::optional<std::vector<NumberPiece>> pieces = read_comma_chunks(text, 0);
    if (!pieces) return std::nullopt;
    for (NumberPiece& p : *pieces) out.push_back(std::move(p.number));
    return out;
  }
  for (std::u32string_view item : items) {
    item = trim_unicode_space(item);
    if (std::any_of(item.begin(), item.end(), [](char32_t c) { return is_unicode_space(c); })) return std::nullopt;
    std::optional<WrittenNumber> n = read_item(item);
    if (!n) return std::nullopt;
    out.push_back(std::move(*n));
  }
  return out;
}

std::optional<WrittenQuantity> read_written_number(std::string_view text) {
  const std::u32string decoded = utf8_decode(text);
  std::u32string_view s = trim_unicode_space(std::u32string_view(decoded));
  WrittenQuantity q;
  if (!s.empty() && s.back() == U'%') {
    q.percent = true;
    s = trim_unicode_space(s.substr(0, s.size() - 1));
  }
  std::u32string number;
  size_t i = 0;
  if (i < s.size() && currency(s[i])) ++i;
  if (i < s.size() && sign(s[i])) number.push_back(s[i++]);
  if (i < s.size() && currency(s[i]) && (i == 0 || !currency(s[0]))) ++i;
  std::u32string_view rest = s.substr(i);
  int power = 0;
  const size_t gap = std::find_if(rest.begin(), rest.end(), [](char32_t c) { return is_unicode_space(c); }) - rest.begin();
  if (gap < rest.size()) {
    std::optional<int> p = magnitude(trim_unicode_space(rest.substr(gap)), false);
    if (!p) return std::nullopt;
    power = *p;
    rest = rest.substr(0, gap);
  }
  number += rest;
  std::optional<WrittenNumber> n = read_item(number);
  if (!n) return std::nullopt;
  if (power != 0) {
    // A magnitude word after a joined one ("2k thousand") is one too many.
    if (!digit(number.back()) && number.back() != U'.') return std::nullopt;
    n = rescaled(*n, power);
    if (!n) return std::nullopt;
  }
  q.number = std::move(*n);
  return q;
}

bool number_run_starts(std::u32string_view s, size_t i, bool signed_ok) {
  auto at = [&](size_t k) { return k < s.size() ? s[k] : U'\0'; };
  auto unsigned_start = [&](size_t k) {
    return digit(at(k)) || (at(k) == U'.' && digit(at(k + 1))) || (at(k) >= 0x80 && is_unicode_numeric(at(k)));
  };
  return unsigned_start(i) || (signed_ok && sign(at(i)) && unsigned_start(i + 1));
}

NumberRun scan_number_run(std::u32string_view s, size_t i, bool magnitude_word) {
  NumberRun run;
  run.begin = i;
  size_t j = i;
  if (j < s.size() && sign(s[j])) ++j;
  while (j < s.size()) {
    const char32_t c = s[j];
    const char32_t after = j + 1 < s.size() ? s[j + 1] : U'\0';
    if (joins(c)) {
      ++j;
    } else if ((c == U'.' || c == U',') && (joins(after) || after == U'.' || after == U',')) {
      ++j;
    } else if (sign(c) && (s[j - 1] == U'e' || s[j - 1] == U'E') && digit(after) && j >= 2 &&
               (digit(s[j - 2]) || s[j - 2] == U'.')) {
      ++j;
    } else {
      break;
    }
  }
  while (j > i + 1 && (s[j - 1] == U',' || s[j - 1] == U'.')) --j;
  run.end = j;
  std::u32string_view text = s.substr(i, j - i);

  // "4th", "2nd": an ordinal is its number, the ending a word of its own.
  const size_t lead = digits_end(text, 0);
  if (lead > 0 && text.size() == lead + 2) {
    std::u32string_view ending = text.substr(lead);
    if (same_word(ending, U"st") || same_word(ending, U"nd") || same_word(ending, U"rd") || same_word(ending, U"th")) {
      text = text.substr(0, lead);
      run.end = i + lead;
    }
  }

  if (std::any_of(text.begin(), text.end(), [](char32_t c) { return c >= 0x80 && c != 0x2212; })) return run;
  if (text.find(U',') != std::u32string_view::npos) {
    std::optional<std::vector<NumberPiece>> pieces = read_comma_chunks(text, i);
    if (!pieces) return run;
    run.reading = pieces->size() == 1 ? RunReading::Number : RunReading::Pieces;
    run.pieces = std::move(*pieces);
  } else {
    std::optional<WrittenNumber> n = read_plain_item(text);
    if (!n) return run;
    run.reading = RunReading::Number;
    run.pieces.push_back({i, run.end, std::move(*n)});
  }
  if (run.reading != RunReading::Number || !magnitude_word) return run;

  // "1.2 million": a magnitude word after white space, when the digits carry no magnitude.
  WrittenNumber& n = run.pieces.front().number;
  const bool has_magnitude = run.end > i && !digit(s[run.end - 1]) && s[run.end - 1] != U'.';
  size_t k = run.end;
  while (k < s.size() && space(s[k])) ++k;
  if (has_magnitude || k == run.end) return run;
  size_t w = k;
  while (w < s.size() && joins(s[w])) ++w;
  std::optional<int> p = magnitude(s.substr(k, w - k), false);
  if (!p) return run;
  std::optional<WrittenNumber> m = rescaled(n, *p);
  if (!m) return run;
  n = std::move(*m);
  run.end = w;
  run.pieces.front().end = w;
  return run;
}

}  // namespace qz
