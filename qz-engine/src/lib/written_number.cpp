// The grammar of written numbers: one pass over decoded characters, no pattern engine.
#include "lib/written_number.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "lib/ascii.h"
#include "lib/decimal.h"
#include "lib/narrow_text.h"
#include "lib/number_words.h"
#include "lib/unicode.h"
#include "num/float_text.h"
#include "num/parse_float.h"

namespace qz {

namespace {

bool sign(char32_t c) { return c == U'+' || c == U'-' || c == 0x2212; }
bool currency(char32_t c) { return c == U'$' || c == 0x20AC || c == 0x00A3 || c == 0x00A5; }

// A character that joins a number to a word: letters, digits of any script, the underscore.
bool joins(char32_t c) {
  if (c < 0x80) return is_ascii_digit(c) || c == U'_' || (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
  return is_unicode_alphabetic(c) || is_unicode_numeric(c);
}

template <class S>
size_t digits_end(S s, size_t i) {
  while (i < s.size() && is_ascii_digit(s[i])) ++i;
  return i;
}

template <class S>
bool same_word(S a, std::u32string_view lower_word) {
  if (a.size() != lower_word.size()) return false;
  for (size_t k = 0; k < a.size(); ++k)
    if (ascii_lower(a[k]) != lower_word[k]) return false;
  return true;
}

// The word in lower case, when it is ASCII letters only.
template <class S>
std::optional<std::string> ascii_word(S w) {
  std::string out;
  for (char32_t c : w) {
    if (!((c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z'))) return std::nullopt;
    out.push_back(static_cast<char>(ascii_lower(c)));
  }
  return out;
}

// The power of ten a magnitude writes: a joined suffix (letters exactly as written) or a word of
// the scale words that running text takes in (in any letter case); nothing for any other text.
template <class S>
std::optional<int> magnitude(S written, bool joined) {
  // No magnitude is longer than its longest word: a longer text is none, whatever its length.
  if (written.size() > 16) return std::nullopt;
  const std::u32string suffix(written.begin(), written.end());
  if (joined) {
    if (suffix == U"k" || suffix == U"K") return 3;
    if (suffix == U"M" || suffix == U"mn") return 6;
    if (suffix == U"bn") return 9;
  }
  const std::optional<std::string> w = ascii_word(suffix);
  if (!w || !scale_word_in_running_text(*w)) return std::nullopt;
  return scale_word(*w)->power;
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
std::optional<WrittenNumber> scaled(const std::string& sign, std::string mantissa, long exponent, bool has_exponent,
                                    int power) {
  WrittenNumber n;
  const long shift = exponent + power;
  if ((has_exponent || power != 0) && shift >= 0 && shift <= 30) {
    n.text = sign + point_moved(mantissa, shift);
  } else {
    n.text = std::move(mantissa);
    n.text.insert(0, sign);
    if (has_exponent || power != 0) n.text += "e" + std::to_string(shift);
  }
  // The text is a plain decimal literal of any length: its reading keeps a bounded number of digits.
  std::optional<double> v = decimal_to_double(n.text);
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

// A number read already, times an exact factor of scale or percent words: a dozen multiplies its
// digits, a power of ten moves its point, so the text stays the exact decimal the words mean and
// its value is that decimal rounded once ("2.5 dozen" is 30, "2.3 lakh" is 230000, "95 %" 0.95).
std::optional<WrittenNumber> times_factor(WrittenNumber n, const WordFactor& f) {
  for (int k = 0; k < f.dozens; ++k) {
    const bool negative = !n.text.empty() && n.text[0] == '-';
    std::string digits = n.text.substr(negative ? 1 : 0);
    const size_t e = digits.find('e');
    long exponent = e == std::string::npos ? 0 : std::stol(digits.substr(e + 1));
    digits = digits.substr(0, e);
    if (const size_t point = digits.find('.'); point != std::string::npos) {
      exponent -= static_cast<long>(digits.size() - point - 1);
      digits.erase(point, 1);
    }
    std::string mantissa = mpz_class(mpz_class(digits, 10) * 12).get_str();
    if (exponent < 0) {
      // The point back in its place, so that the text stays positional: "2.5 dozen" is "30.0".
      const size_t places = static_cast<size_t>(-exponent);
      if (mantissa.size() <= places) mantissa.insert(0, places - mantissa.size() + 1, '0');
      mantissa.insert(mantissa.size() - places, ".");
      exponent = 0;
    }
    n.text = (negative ? "-" : "") + mantissa + (exponent > 0 ? "e" + std::to_string(exponent) : "");
  }
  if (f.dozens == 0 && f.power == 0) return n;
  return rescaled(n, f.power);
}

// A lead of one to three digits not led by 0 (an optional sign before it), digits only.
template <class S>
bool group_lead(S c) {
  const size_t from = !c.empty() && sign(c[0]) ? 1 : 0;
  const size_t end = digits_end(c, from);
  return end == c.size() && end - from >= 1 && end - from <= 3 && c[from] != U'0';
}

template <class S>
size_t lead_digits(S c) {
  const size_t from = !c.empty() && sign(c[0]) ? 1 : 0;
  return digits_end(c, from) - from;
}

// Whether two pieces between commas, one after the other, show thousands separators: the second
// of two or more digits led by 0, or one of three digits after one of one or two.
template <class S>
bool shows_thousands_at(S prev, S c) {
  if (c[0] == '0' && digits_end(c, 0) >= 2) return true;
  return group_lead(prev) && lead_digits(prev) <= 2 && digits_end(c, 0) == 3;
}


// A decimal without exponent: an optional sign, digits with an optional point, one digit at least.
struct SimpleDecimal {
  double value = 0.0;
  bool whole = false;     // digits only, no sign, no point
};
template <class S>
std::optional<SimpleDecimal> simple_decimal(S t) {
  size_t i = !t.empty() && sign(t[0]) ? 1 : 0;
  const size_t int_end = digits_end(t, i);
  size_t digits = int_end - i, end = int_end;
  const bool point = end < t.size() && t[end] == '.';
  if (point) {
    const size_t frac_end = digits_end(t, end + 1);
    digits += frac_end - end - 1;
    end = frac_end;
  }
  if (digits == 0 || end != t.size()) return std::nullopt;
  std::string text;
  for (char32_t c : t) text.push_back(c == 0x2212 ? '-' : static_cast<char>(c));
  std::optional<double> v = parse_float_text(text);
  if (!v) return std::nullopt;
  return SimpleDecimal{*v, i == 0 && !point};
}

// ASCII characters of a text of any width appended to a narrow text: a text held a byte a
// character (ASCII in place, or narrowed) gives its bytes at once.
template <class S>
void append_ascii(std::string& out, S ascii) {
  if constexpr (std::is_same_v<typename S::value_type, char>) {
    out.append(std::string_view(ascii));
  } else {
    out.append(ascii.begin(), ascii.end());
  }
}

// read_plain_item over a text of any character width.
template <class S>
std::optional<WrittenNumber> read_plain(S item) {
  size_t i = 0;
  std::string sign_text;
  if (i < item.size() && sign(item[i])) {
    if (item[i] != '+') sign_text = "-";
    ++i;
  }
  std::string mantissa;
  const size_t int_end = digits_end(item, i);
  mantissa.reserve(digits_end(item, int_end + 1) - i);
  append_ascii(mantissa, item.substr(i, int_end - i));
  size_t digits = int_end - i;
  i = int_end;
  if (i < item.size() && item[i] == '.') {
    mantissa.push_back('.');
    const size_t frac_end = digits_end(item, i + 1);
    append_ascii(mantissa, item.substr(i + 1, frac_end - i - 1));
    digits += frac_end - i - 1;
    i = frac_end;
  }
  if (digits == 0) return std::nullopt;
  long exponent = 0;
  bool has_exponent = false;
  if (i < item.size() && (item[i] == 'e' || item[i] == 'E') && i + 1 < item.size() &&
      (is_ascii_digit(item[i + 1]) || (sign(item[i + 1]) && i + 2 < item.size() && is_ascii_digit(item[i + 2])))) {
    size_t k = i + 1;
    const bool negative = sign(item[k]) && item[k] != '+';
    if (sign(item[k])) ++k;
    const size_t end = digits_end(item, k);
    for (; k < end; ++k) exponent = std::min(exponent * 10 + static_cast<long>(item[k] - '0'), 100000L);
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
  return scaled(sign_text, std::move(mantissa), exponent, has_exponent, power);
}

// Whole numbers below 2^53 are doubles exactly, so one division of two of them is the double
// nearest the fraction (IEEE 754-2019, 5.4.1: division is correctly rounded).
constexpr double kExactWhole = 9007199254740992.0;

// A fraction: "p/q" or "p / q" of two decimals, or a whole number, white space and a proper
// fraction of whole numbers ("1 1/2", "-2 3/4"). Its text is the shortest decimal of its value.
template <class S>
std::optional<WrittenNumber> read_fraction(S t) {
  const size_t slash = t.find('/');
  if (slash == S::npos || t.find('/', slash + 1) != S::npos) return std::nullopt;
  S numerator = trim_unicode_space(t.substr(0, slash));
  S whole_part;
  const size_t gap = std::find_if(numerator.rbegin(), numerator.rend(), [](char32_t c) { return is_unicode_space(c); }) - numerator.rbegin();
  if (gap < numerator.size()) {
    const size_t at = numerator.size() - gap - 1;
    whole_part = trim_unicode_space(numerator.substr(0, at));
    numerator = numerator.substr(at + 1);
  }
  std::optional<SimpleDecimal> p = simple_decimal(numerator);
  std::optional<SimpleDecimal> q = simple_decimal(trim_unicode_space(t.substr(slash + 1)));
  if (!p || !q || q->value == 0.0) return std::nullopt;
  double value = p->value / q->value;
  if (!whole_part.empty()) {
    // A mixed number: a whole number and a proper fraction of whole numbers.
    const bool negative = sign(whole_part[0]) && whole_part[0] != '+';
    std::optional<SimpleDecimal> w = simple_decimal(whole_part.substr(sign(whole_part[0]) ? 1 : 0));
    if (!w || !w->whole || !p->whole || !q->whole || !(p->value < q->value)) return std::nullopt;
    const double top = w->value * q->value + p->value;  // exact while below 2^53
    value = top < kExactWhole ? top / q->value : w->value + value;
    if (negative) value = -value;
  }
  if (!std::isfinite(value)) return std::nullopt;
  return WrittenNumber{value, float_repr(value)};
}

// One item that holds no comma: a plain number or a fraction.
template <class S>
std::optional<WrittenNumber> read_single(S item) {
  if (item.find('/') != S::npos) return read_fraction(item);
  return read_plain(item);
}

// A text that is one number in whole groups of three: a lead of one to three digits not led by 0
// (a sign before it), then groups ",ddd" (`by_space`: groups " ddd", one white-space character
// before each, as SI and many countries write thousands); the last group may carry a fraction,
// exponent and magnitude after commas ("121,914", "-1,234.5", "12,345,678k") and a fraction alone
// after spaces ("12 000", "1 200 000.5"). Read in one pass.
template <class S>
std::optional<WrittenNumber> read_grouped(S t, bool by_space = false) {
  const size_t from = !t.empty() && sign(t[0]) ? 1 : 0;
  size_t i = digits_end(t, from);
  if (i - from < 1 || i - from > 3 || t[from] == '0') return std::nullopt;
  std::basic_string<typename S::value_type> joined;
  joined.reserve(t.size());
  joined.append(t.substr(0, i));
  bool grouped = false;
  while (i < t.size() && (by_space ? is_unicode_space(t[i]) : t[i] == ',')) {
    if (digits_end(t, i + 1) != i + 4) return std::nullopt;
    joined.append(t.substr(i + 1, 3));
    i += 4;
    grouped = true;
  }
  if (!grouped) return std::nullopt;
  S rest = t.substr(i);
  if (by_space ? !rest.empty() && (rest[0] != '.' || rest.size() < 2 || digits_end(rest, 1) != rest.size())
               : rest.find(',') != S::npos)
    return std::nullopt;
  joined.append(rest);
  return read_plain(S(joined));
}

// The pieces of a text between its commas, one after the other, without a list of them.
template <class S>
struct CommaPieces {
  S text;
  size_t from = 0;
  bool done = false;
  // The next piece; false after the last.
  bool next(S& piece) {
    if (done) return false;
    const size_t comma = text.find(',', from);
    piece = text.substr(from, (comma == S::npos ? text.size() : comma) - from);
    if (comma == S::npos) done = true;
    else from = comma + 1;
    return true;
  }
};

// How text written with commas alone splits when it shows thousands separators: into numbers
// that are each a lead and one or more groups, or a three-digit number of its own. Counted in one
// pass from the end over a byte of each piece's class, each count kept at most 2 (two ways are as
// many as matter): the numbers a lead begins end after one of the pure groups that follow it, or
// after the group with a tail that ends their run, and the counts of these are carried back piece
// by piece.
struct CommaSplit {
  bool one_way = false;
  std::vector<size_t> ends;  // one way: where each number ends (a piece index past its last)
};

enum PieceClass : uint8_t {
  kPure = 1,  // three digits
  kTail = 2,  // three digits, then more
  kLone = 4,  // three digits not led by 0, a number of its own
  kLead = 8,  // one to three digits not led by 0, a sign before them: a number's first group
};

template <class S>
uint8_t piece_class(S c) {
  const size_t lead = digits_end(c, 0);
  uint8_t out = group_lead(c) ? kLead : 0;
  if (lead == 3) {
    out |= c.size() == 3 ? kPure : kTail;
    if (c[0] != '0') out |= kLone;
  }
  return out;
}

template <class S>
CommaSplit split_grouped(S text) {
  std::vector<uint8_t> cls;
  cls.reserve(static_cast<size_t>(std::count(text.begin(), text.end(), ',')) + 1);
  CommaPieces<S> pieces{text};
  for (S c; pieces.next(c);) cls.push_back(piece_class(c));
  const size_t m = cls.size();
  auto capped = [](size_t w) { return static_cast<uint8_t>(std::min<size_t>(w, 2)); };
  std::vector<uint8_t> ways(m + 1, 0);
  ways[m] = 1;
  // For the piece after k: the ways after each pure group of the run that starts there, summed,
  // and the ways after the group with a tail that ends the run (0 when none does).
  size_t run_ways = 0, tail_ways = 0;
  for (size_t k = m; k-- > 0;) {
    size_t w = (cls[k] & kLone) ? ways[k + 1] : 0;
    if ((cls[k] & kLead) && k + 1 < m) w += run_ways + tail_ways;
    ways[k] = capped(w);
    if (cls[k] & kPure) {
      run_ways = capped(run_ways + ways[k + 1]);
    } else {
      run_ways = 0;
      tail_ways = (cls[k] & kTail) ? ways[k + 1] : 0;
    }
  }
  CommaSplit out;
  if (ways[0] != 1) return out;
  for (size_t k = 0; k < m;) {
    size_t end = k + 1;
    if (!((cls[k] & kLone) && ways[k + 1] == 1)) {
      // The first end after a pure group of the run that has ways on; else the group with a tail.
      end = k + 2;
      while (end <= m && (cls[end - 1] & kPure) && ways[end] == 0) ++end;
      end = std::min(end, m);
    }
    out.ends.push_back(end);
    k = end;
  }
  out.one_way = true;
  return out;
}

// Text written with commas alone, as the header says; offsets are relative to `base`.
template <class S>
std::optional<std::vector<NumberPiece>> read_comma_chunks(S text, size_t base) {
  bool shows = false;
  {
    CommaPieces<S> pieces{text};
    S prev, c;
    for (bool first = true; pieces.next(c); first = false) {
      if (c.empty()) return std::nullopt;  // an empty piece: "1,,0", ",1"
      shows = shows || (!first && shows_thousands_at(prev, c));
      prev = c;
    }
  }
  auto offset = [&](S c) { return base + static_cast<size_t>(c.data() - text.data()); };
  std::vector<NumberPiece> out;
  CommaPieces<S> pieces{text};
  if (!shows) {
    for (S c; pieces.next(c);) {
      std::optional<WrittenNumber> n = read_single(c);
      if (!n) return std::nullopt;
      out.push_back({offset(c), offset(c) + c.size(), std::move(*n)});
    }
    return out;
  }
  const CommaSplit split = split_grouped(text);
  if (!split.one_way) return std::nullopt;
  size_t start = 0;
  for (size_t end : split.ends) {
    std::basic_string<typename S::value_type> joined;
    S first, last;
    for (size_t k = start; k < end; ++k) {
      pieces.next(last);
      if (k == start) first = last;
      joined += last;
    }
    std::optional<WrittenNumber> n = read_plain(S(joined));
    if (!n) return std::nullopt;
    out.push_back({offset(first), offset(last) + last.size(), std::move(*n)});
    start = end;
  }
  return out;
}

// Where a number written in groups with white space ends in a text that goes on after it: past
// each white-space character followed by three digits that end there, at white space, or at a
// fraction; `end` where the first group ends otherwise.
template <class S>
size_t space_grouped_end(S t, size_t end) {
  const size_t from = !t.empty() && sign(t[0]) ? 1 : 0;
  if (end - from < 1 || end - from > 3 || digits_end(t, from) != end || t[from] == '0') return end;
  size_t i = end;
  while (i + 4 <= t.size() && is_unicode_space(t[i]) && digits_end(t, i + 1) == i + 4 && (i + 4 == t.size() || is_unicode_space(t[i + 4]) || t[i + 4] == '.')) {
    i += 4;
    if (i < t.size() && t[i] == '.') return digits_end(t, i + 1);
  }
  return i;
}

// One item of a list: a number, in whole groups of three when it holds commas or white space, or
// a fraction, and a currency sign before it.
template <class S>
std::optional<WrittenNumber> read_item(S item) {
  if (!item.empty() && currency(item[0])) item.remove_prefix(1);
  if (item.empty()) return std::nullopt;
  if (item.find('/') != S::npos) return read_fraction(item);
  if (std::any_of(item.begin(), item.end(), [](char32_t c) { return is_unicode_space(c); })) return read_grouped(item, true);
  if (item.find(',') == S::npos) return read_plain(item);
  return read_grouped(item);
}

// The text without the characters that show nothing.
template <class S>
std::basic_string<typename S::value_type> visible(S s) {
  std::basic_string<typename S::value_type> out;
  out.reserve(s.size());
  for (char32_t c : s)
    if (!shows_nothing(c)) out.push_back(static_cast<typename S::value_type>(c));
  return out;
}

bool all_ascii(std::string_view text) { return ascii_run_end(text) == text.size(); }

template <class S>
std::vector<S> split(S s, bool (*at)(char32_t)) {
  std::vector<S> out;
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

std::optional<WrittenNumber> read_plain_item(std::u32string_view item) { return read_plain(item); }

bool reads_two_ways(std::string_view text) {
  const size_t from = !text.empty() && (text[0] == '+' || text[0] == '-') ? 1 : 0;
  const size_t lead = digits_end(text, from);
  if (lead == from || lead >= text.size() || (text[lead] != '.' && text[lead] != ',')) return false;
  const size_t tail = digits_end(text, lead + 1);
  if (tail != text.size() || tail == lead + 1) return false;
  if (text[lead] == '.') return lead - from <= 3 && text[from] != '0' && tail - lead == 4 && text.back() == '0';
  return tail - lead != 4;
}

bool shows_nothing(char32_t c) {
  return c == 0x00AD || (c >= 0x200B && c <= 0x200F) || (c >= 0x202A && c <= 0x202E) ||
         (c >= 0x2060 && c <= 0x2064) || (c >= 0x2066 && c <= 0x206F) || c == 0xFEFF;
}

namespace {

// The separator a list writes, decided once for its whole text.
enum class ListSeparator { Semicolons, SpacedCommas, CommasAlone, Spaces };

template <class S>
bool spaced_comma_at(S body, size_t i) {
  return body[i] == U',' && ((i > 0 && is_unicode_space(body[i - 1])) || (i + 1 < body.size() && is_unicode_space(body[i + 1])));
}

template <class S>
ListSeparator separator_of(S body) {
  if (body.find(';') != S::npos) return ListSeparator::Semicolons;
  bool inner_space = false;
  for (size_t i = 0; i < body.size(); ++i) {
    if (spaced_comma_at(body, i)) return ListSeparator::SpacedCommas;
    inner_space = inner_space || is_unicode_space(body[i]);
  }
  return inner_space ? ListSeparator::Spaces : ListSeparator::CommasAlone;
}

// The items of a list whose separator is not commas alone; white space around them kept.
template <class S>
std::vector<S> separated_items(S body, ListSeparator sep) {
  if (sep == ListSeparator::Semicolons) return split(body, [](char32_t c) { return c == U';'; });
  std::vector<S> items;
  if (sep == ListSeparator::SpacedCommas) {
    size_t from = 0;
    for (size_t i = 0; i <= body.size(); ++i) {
      if (i == body.size() || spaced_comma_at(body, i)) {
        items.push_back(body.substr(from, i - from));
        from = i + 1;
      }
    }
    return items;
  }
  for (S item : split(body, [](char32_t c) { return is_unicode_space(c); }))
    if (!item.empty()) items.push_back(item);
  return items;
}

template <class S>
std::optional<std::vector<WrittenNumber>> read_visible_list(S body) {
  body = trim_unicode_space(body);
  std::vector<WrittenNumber> out;
  if (body.empty()) return out;
  const ListSeparator sep = separator_of(body);
  if (sep == ListSeparator::CommasAlone) {
    // Commas alone (or one number, "$1,200" with its currency sign).
    S text = body;
    if (currency(text[0])) text.remove_prefix(1);
    std::optional<std::vector<NumberPiece>> pieces = read_comma_chunks(text, 0);
    if (!pieces) return std::nullopt;
    for (NumberPiece& p : *pieces) out.push_back(std::move(p.number));
    return out;
  }
  const std::vector<S> items = separated_items(body, sep);
  out.reserve(items.size());
  for (size_t k = 0; k < items.size(); ++k) {
    S item = trim_unicode_space(items[k]);
    // "1 1/2": one mixed number, or a whole number and a fraction; the list does not say which.
    if (sep == ListSeparator::Spaces && k > 0 && item.find('/') != S::npos &&
        std::none_of(items[k - 1].begin(), items[k - 1].end(),
                     [](char32_t c) { return c == U'/' || c == U'.' || c == U'e' || c == U'E'; }))
      return std::nullopt;
    const bool mixed = sep != ListSeparator::Spaces && item.find('/') != S::npos;
    if (!mixed && std::any_of(item.begin(), item.end(), [](char32_t c) { return is_unicode_space(c); }) &&
        !read_grouped(item, true))
      return std::nullopt;
    std::optional<WrittenNumber> n = read_item(item);
    if (!n) return std::nullopt;
    out.push_back(std::move(*n));
  }
  return out;
}

// The pieces of an item between white space, brackets and parentheses, and dashes that join two
// names or numbers ("A-B", "1-2"; not a sign, after a slash, a currency sign or an exponent's
// "e"): at least the values any reader of rows or edges written as text takes from it.
template <class S>
size_t pieces_between_separators(S t) {
  size_t pieces = 0;
  bool inside = false;
  for (size_t i = 0; i < t.size(); ++i) {
    const char32_t c = t[i];
    bool separates = is_unicode_space(c) || c == U'[' || c == U']' || c == U'(' || c == U')' || c == U';';
    if ((c == U'-' || c == 0x2013) && inside) {
      const char32_t before = t[i - 1];
      separates = before != U'e' && before != U'E' && before != U'/' && !currency(before);
    }
    if (separates) {
      inside = false;
    } else if (!inside) {
      inside = true;
      ++pieces;
    }
  }
  return pieces;
}

// The values of one piece of a text between semicolons, by the list's own separator decision.
template <class S>
size_t values_in_piece(S body) {
  body = trim_unicode_space(body);
  if (body.empty()) return 0;
  const ListSeparator sep = separator_of(body);
  if (sep == ListSeparator::CommasAlone) {
    S text = currency(body[0]) ? body.substr(1) : body;
    // One pass over the pieces between commas, none of them kept: how many, whether one is empty,
    // whether two show thousands separators. Only such a text is split into grouped numbers.
    size_t pieces = 0;
    bool empty_piece = false, shows = false;
    S prev;
    for (size_t from = 0;;) {
      const size_t comma = text.find(',', from);
      const S c = text.substr(from, (comma == S::npos ? text.size() : comma) - from);
      empty_piece = empty_piece || c.empty();
      if (pieces > 0 && !c.empty() && !prev.empty() && !shows) shows = shows_thousands_at(prev, c);
      prev = c;
      ++pieces;
      if (comma == S::npos) break;
      from = comma + 1;
    }
    if (!empty_piece && shows) {
      const CommaSplit split = split_grouped(text);
      if (split.one_way) return split.ends.size();
    }
    return std::max(pieces, pieces_between_separators(text));
  }
  // White space separates: every piece between separators is an item.
  if (sep == ListSeparator::Spaces) return pieces_between_separators(body);
  // Commas with white space beside them separate the items, counted as they pass.
  size_t values = 0, from = 0;
  for (size_t i = 0; i <= body.size(); ++i) {
    if (i < body.size() && !spaced_comma_at(body, i)) continue;
    values += std::max<size_t>(1, pieces_between_separators(body.substr(from, i - from)));
    from = i + 1;
  }
  return values;
}

}  // namespace

std::optional<std::vector<WrittenNumber>> read_number_list(std::u32string_view body) {
  if (std::none_of(body.begin(), body.end(), shows_nothing)) return read_visible_list(body);
  const std::u32string shown = visible(std::u32string_view(body));
  return read_visible_list(std::u32string_view(shown));
}

namespace {

template <class S>
S list_body_of(S text) {
  S body = trim_unicode_space(text);
  if (body.size() >= 2 && body.front() == '[' && body.back() == ']') {
    body = trim_unicode_space(body.substr(1, body.size() - 2));
    if (!body.empty() && body.back() == ',') body.remove_suffix(1);
  }
  return body;
}

template <class S>
size_t values_in_visible(S text) {
  const S body = list_body_of(text);
  if (body.find(';') == S::npos) return values_in_piece(body);
  size_t values = 0;
  for (S piece : split(body, [](char32_t c) { return c == U';'; })) values += values_in_piece(piece);
  return values;
}

}  // namespace

std::u32string_view list_body(std::u32string_view text) { return list_body_of(text); }

std::optional<std::vector<WrittenNumber>> read_list_text(std::string_view text) {
  // ASCII, as long texts are, is read in place: no character of it is one that shows nothing. Any
  // other text is read one byte a character (narrow_text).
  if (all_ascii(text)) return read_visible_list(list_body_of(text));
  const std::string shown = narrow_text(text);
  return read_visible_list(list_body_of(NarrowText(shown)));
}

size_t values_in_text(std::u32string_view text) {
  if (std::none_of(text.begin(), text.end(), shows_nothing)) return values_in_visible(text);
  const std::u32string shown = visible(std::u32string_view(text));
  return values_in_visible(std::u32string_view(shown));
}

size_t values_in_text(std::string_view utf8) {
  // ASCII, as long request texts are, is counted in place; any other text one byte a character
  // (narrow_text).
  if (all_ascii(utf8)) return values_in_visible(utf8);
  const std::string shown = narrow_text(utf8);
  return values_in_visible(NarrowText(shown));
}

namespace {

// The words after the number of a text of one number, in lower case: a scale word (a money letter
// after a currency sign), then a percent word or two ("per cent", "basis points"), each at most
// once; a point may close a word written short ("2.5 Mio."). What they multiply the number by, and
// the share's factor when a percent is among them; nothing when any word is no such word.
struct NumberWords {
  WordFactor scale;
  std::optional<WordFactor> share;
};
// No such word is longer than this, and no more than three of them follow a number.
constexpr size_t kLongestNumberWord = 16;
constexpr size_t kMostNumberWords = 3;

template <class S>
std::optional<NumberWords> read_number_words(S rest, bool money, bool scaled_already) {
  std::vector<std::string> words;
  for (size_t from = 0; from < rest.size();) {
    if (is_unicode_space(rest[from])) {
      ++from;
      continue;
    }
    size_t end = from;
    while (end < rest.size() && !is_unicode_space(rest[end])) ++end;
    S piece = rest.substr(from, end - from);
    from = end;
    if (piece.size() > 1 && piece.back() == '.') piece.remove_suffix(1);
    if (piece.size() > kLongestNumberWord || words.size() == kMostNumberWords) return std::nullopt;
    std::optional<std::string> w = ascii_word(piece);
    if (!w) return std::nullopt;
    words.push_back(std::move(*w));
  }
  NumberWords out;
  size_t i = 0;
  if (i < words.size() && !scaled_already) {
    std::optional<WordFactor> f = scale_word(words[i]);
    if (!f && money) f = money_scale_letter(words[i]);
    if (f) out.scale = *f, ++i;
  }
  if (i < words.size()) {
    if (std::optional<WordFactor> p = percent_word(words[i])) {
      out.share = *p, ++i;
    } else if (i + 1 < words.size()) {
      if (std::optional<WordFactor> two = percent_words(words[i], words[i + 1])) out.share = *two, i += 2;
    }
  }
  if (i != words.size()) return std::nullopt;
  return out;
}

// read_written_number over the text's visible characters, of any width.
template <class S>
std::optional<WrittenQuantity> read_quantity(S s) {
  s = trim_unicode_space(s);
  WrittenQuantity q;
  std::optional<WordFactor> share_sign;
  if (const char32_t last = s.empty() ? U'\0' : s.back(); last == U'%' || last == 0x2030) {
    share_sign = percent_word(last == U'%' ? "%" : "\u2030");
    s = trim_unicode_space(s.substr(0, s.size() - 1));
  }
  size_t i = 0;
  if (i < s.size() && currency(s[i])) ++i;
  const size_t sign_at = i < s.size() && sign(s[i]) ? i++ : S::npos;
  if (i < s.size() && currency(s[i]) && (i == 0 || !currency(s[0]))) ++i;
  const bool money = i > 0 && (currency(s[0]) || currency(s[i - 1]));
  S rest = s.substr(i);
  // The sign and the digits, where they stand in the text; joined apart only when a currency sign
  // stands between them ("-$5").
  std::basic_string<typename S::value_type> joined;
  auto number_of = [&](size_t length) {
    if (sign_at == S::npos || sign_at + 1 == i) {
      const size_t from = sign_at == S::npos ? i : sign_at;
      return s.substr(from, i - from + length);
    }
    joined.assign(s.substr(sign_at, 1));
    joined.append(rest.substr(0, length));
    return S(joined);
  };
  if (rest.find('/') != S::npos) {
    // A fraction takes no percent and no scale word: "3/4%" is no share.
    if (share_sign) return std::nullopt;
    std::optional<WrittenNumber> n = read_fraction(number_of(rest.size()));
    if (!n) return std::nullopt;
    q.number = std::move(*n);
    return q;
  }
  const size_t gap = space_grouped_end(
      rest, std::find_if(rest.begin(), rest.end(), [](char32_t c) { return is_unicode_space(c); }) - rest.begin());
  const S number = number_of(gap);
  std::optional<WrittenNumber> n = read_item(number);
  if (!n) return std::nullopt;
  // A magnitude joined to the digits ("2k") is the number's one scale: a word after it ("2k
  // thousand") is one too many.
  const bool scaled_already = !number.empty() && !is_ascii_digit(number.back()) && number.back() != '.';
  std::optional<NumberWords> words = read_number_words(rest.substr(gap), money, scaled_already);
  if (!words || (words->share && share_sign)) return std::nullopt;
  n = times_factor(std::move(*n), words->scale);
  if (!n) return std::nullopt;
  q.number = std::move(*n);
  if (!share_sign) share_sign = words->share;
  if (share_sign) {
    std::optional<WrittenNumber> share = times_factor(q.number, *share_sign);
    if (!share) return std::nullopt;
    q.percent = true;
    q.share = std::move(*share);
  }
  return q;
}

}  // namespace

std::optional<WrittenQuantity> read_written_number(std::string_view text) {
  // ASCII, as long texts are, is read in place: no character of it is one that shows nothing. Any
  // other text is read one byte a character (narrow_text).
  if (all_ascii(text)) return read_quantity(text);
  const std::string shown = narrow_text(text);
  return read_quantity(NarrowText(shown));
}

std::optional<WrittenQuantity> read_written_number(std::u32string_view text) {
  if (std::none_of(text.begin(), text.end(), shows_nothing)) return read_quantity(text);
  const std::u32string shown = visible(text);
  return read_quantity(std::u32string_view(shown));
}

bool number_run_starts(std::u32string_view s, size_t i, bool signed_ok) {
  auto at = [&](size_t k) { return k < s.size() ? s[k] : U'\0'; };
  auto unsigned_start = [&](size_t k) {
    return is_ascii_digit(at(k)) || (at(k) == U'.' && is_ascii_digit(at(k + 1))) || (at(k) >= 0x80 && is_unicode_numeric(at(k)));
  };
  return unsigned_start(i) || (signed_ok && sign(at(i)) && unsigned_start(i + 1));
}

namespace {

size_t spaces_end(std::u32string_view s, size_t k) {
  while (k < s.size() && is_unicode_space(s[k])) ++k;
  return k;
}

// Where a whole number's denominator ends when "/" (white space beside it allowed) and digits
// follow s[k]; 0 when they do not.
size_t denominator_end(std::u32string_view s, size_t k) {
  k = spaces_end(s, k);
  if (k >= s.size() || s[k] != U'/') return 0;
  k = spaces_end(s, k + 1);
  const size_t end = digits_end(s, k);
  if (end == k) return 0;
  if (end + 1 < s.size() && s[end] == U'.' && is_ascii_digit(s[end + 1])) return digits_end(s, end + 1);
  return end;
}

// Whether a "/" set off by spaces on both sides and a number's digits follow s[k] (" / 98").
bool spaced_slash_then_digits(std::u32string_view s, size_t k) {
  if (k + 3 >= s.size() || !is_unicode_space(s[k]) || s[k + 1] != U'/' || !is_unicode_space(s[k + 2])) return false;
  return is_ascii_digit(s[k + 3]);
}

// Whether a "/" with no space on either side and a number's digits follow s[k] ("/98").
bool bare_slash_then_digits(std::u32string_view s, size_t k) {
  return k + 1 < s.size() && s[k] == U'/' && is_ascii_digit(s[k + 1]);
}

// The whole numbers of the run of them, each two with a "/" between, that holds the number from
// `begin` to `end`: all the slashes set off by spaces, or none.
std::vector<std::u32string_view> slashed_items(std::u32string_view s, size_t begin, size_t end, bool spaced) {
  const size_t gap = spaced ? 3 : 1;
  size_t first = begin;
  while (first >= gap + 1 && (spaced ? spaced_slash_then_digits(s, first - gap) : s[first - 1] == U'/') &&
         is_ascii_digit(s[first - gap - 1])) {
    size_t k = first - gap;
    while (k > 0 && is_ascii_digit(s[k - 1])) --k;
    first = k;
  }
  std::vector<std::u32string_view> items;
  for (size_t k = first;;) {
    const size_t e = k == begin ? end : digits_end(s, k);
    items.push_back(s.substr(k, e - k));
    if (!(spaced ? spaced_slash_then_digits(s, e) : bare_slash_then_digits(s, e))) break;
    k = e + gap;
  }
  return items;
}

// Whether three whole numbers joined by "/" can write a date: a month and a day in either order,
// or a year of four digits before its month.
bool date_triple(const std::vector<std::u32string_view>& items) {
  auto value = [](std::u32string_view d) {
    unsigned v = 0;
    for (char32_t c : d) v = v * 10 + static_cast<unsigned>(c - U'0');
    return d.size() > 4 ? 10000u : v;
  };
  const unsigned a = value(items[0]), b = value(items[1]);
  return (a >= 1 && a <= 12 && b >= 1 && b <= 31) || (a >= 1 && a <= 31 && b >= 1 && b <= 12) ||
         (items[0].size() == 4 && b >= 1 && b <= 12);
}

// Whether the number of whole digits from `begin` to `end` is an item of a list written with "/"
// between its items, which no fraction writes: three numbers or more with the slashes set off by
// spaces ("104 / 98 / 110"), or with no spaces four or more ("140/152/149/161") or three no date
// writes ("240/255/262"; "10/12/24" and "3/15/2024" may be dates). A run joined to a letter, a
// point or a digit at either end ("M/1/2/3", "1/2/3.5") is none.
bool item_of_slashed_list(std::u32string_view s, size_t begin, size_t end) {
  for (bool spaced : {true, false}) {
    const std::vector<std::u32string_view> items = slashed_items(s, begin, end, spaced);
    if (items.size() < 3) continue;
    if (spaced) return true;
    const size_t first = static_cast<size_t>(items.front().data() - s.data());
    const size_t last = static_cast<size_t>(items.back().data() - s.data()) + items.back().size();
    const bool bare_before = first == 0 || !(joins(s[first - 1]) || s[first - 1] == U'.' || s[first - 1] == U'/');
    const bool bare_after = last >= s.size() || !(joins(s[last]) || s[last] == U'/' ||
                                                  (s[last] == U'.' && last + 1 < s.size() && is_ascii_digit(s[last + 1])));
    if (!bare_before || !bare_after) return false;
    return items.size() >= 4 || !date_triple(items);
  }
  return false;
}

// A run of whole digits (a sign before them) that a fraction continues: "1/2", "3 / 4", "1 1/2".
// The fraction ends where the denominator does; joined to a letter, a point or another "/" ("1/2x",
// "3/15/2024") the whole text is unread.
std::optional<NumberRun> fraction_run(std::u32string_view s, const NumberRun& run) {
  const size_t from = sign(s[run.begin]) ? run.begin + 1 : run.begin;
  if (digits_end(s, from) != run.end) return std::nullopt;
  if (item_of_slashed_list(s, run.begin, run.end)) return std::nullopt;
  size_t end = denominator_end(s, run.end);
  if (end == 0) {
    // A mixed number: white space, then a fraction of whole digits joined by "/".
    const size_t k = spaces_end(s, run.end);
    const size_t top = digits_end(s, k);
    if (k == run.end || top == k || top >= s.size() || s[top] != U'/') return std::nullopt;
    end = digits_end(s, top + 1);
    if (end == top + 1) return std::nullopt;
  }
  NumberRun out;
  out.begin = run.begin;
  out.end = end;
  const char32_t after = end < s.size() ? s[end] : U'\0';
  const bool joined = joins(after) || after == U'/' || ((after == U'.' || after == U',') && end + 1 < s.size() && joins(s[end + 1]));
  if (joined) {
    while (out.end < s.size() && (joins(s[out.end]) || s[out.end] == U'/' || s[out.end] == U'.')) ++out.end;
    return out;
  }
  std::u32string text(s.substr(run.begin, end - run.begin));
  if (std::optional<WrittenNumber> n = read_fraction(std::u32string_view(text))) {
    out.reading = RunReading::Number;
    out.pieces.push_back({out.begin, out.end, std::move(*n)});
  }
  return out;
}

// Where a magnitude word after white space at s[k] ends ("1.2 million"), when one stands there.
std::optional<size_t> magnitude_word_end(std::u32string_view s, size_t k) {
  const size_t from = spaces_end(s, k);
  if (from == k) return std::nullopt;
  size_t w = from;
  while (w < s.size() && joins(s[w])) ++w;
  if (!magnitude(s.substr(from, w - from), false)) return std::nullopt;
  return w;
}

int magnitude_power(std::u32string_view s, size_t k, size_t end) {
  const size_t from = spaces_end(s, k);
  return *magnitude(s.substr(from, end - from), false);
}

// "5 to 10": a range, not a number; the run becomes unread up to the end of its second number.
bool ends_in_range(std::u32string_view s, NumberRun& run) {
  const size_t k = spaces_end(s, run.end);
  if (k == run.end || k + 2 >= s.size() || !same_word(s.substr(k, 2), U"to") || !is_unicode_space(s[k + 2])) return false;
  const size_t next = spaces_end(s, k + 2);
  if (!number_run_starts(s, next, true)) return false;
  run.end = scan_number_run(s, next, false).end;
  run.reading = RunReading::Unread;
  run.pieces.clear();
  // Nor is its first number, in groups of three, the run read as one ("10,000 to 20,000").
  run.as_one.reset();
  return true;
}

}  // namespace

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
    } else if ((c == U'\'' || c == 0x2019) && j > i && is_ascii_digit(s[j - 1]) && is_ascii_digit(after)) {
      // "1'200": a separator of thousands in some countries, none in this grammar.
      ++j;
    } else if (sign(c) && (s[j - 1] == U'e' || s[j - 1] == U'E') && is_ascii_digit(after) && j >= 2 &&
               (is_ascii_digit(s[j - 2]) || s[j - 2] == U'.')) {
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
    run.as_one = read_grouped(text);
    std::optional<std::vector<NumberPiece>> pieces = read_comma_chunks(text, i);
    if (!pieces && !run.as_one) return run;
    if (pieces) {
      run.reading = pieces->size() == 1 ? RunReading::Number : RunReading::Pieces;
      run.pieces = std::move(*pieces);
    }
  } else {
    std::optional<WrittenNumber> n = read_plain_item(text);
    if (!n) return run;
    run.reading = RunReading::Number;
    run.pieces.push_back({i, run.end, std::move(*n)});
  }
  if (run.reading == RunReading::Unread && run.as_one) {
    // "1,234,567 thousand": a text of one number only where it takes one; its magnitude word is its
    // own, and the run takes it in. A run read as a list leaves the word to the whole list.
    if (std::optional<size_t> w = magnitude_word_end(s, run.end); w && magnitude_word) {
      run.as_one = rescaled(*run.as_one, magnitude_power(s, run.end, *w));
      run.end = *w;
    }
    return run;
  }
  // A magnitude word after a run read as a list is the whole list's ("8,12,5,10 thousand"), never
  // taken into the run; where one number is read, the run is that number and the word its scale.
  if (run.reading != RunReading::Number) return run;
  if (std::optional<NumberRun> fraction = fraction_run(s, run)) return *fraction;
  if (ends_in_range(s, run)) return run;
  if (!magnitude_word) return run;

  // "1.2 million": a magnitude word after white space, when the digits carry no magnitude.
  WrittenNumber& n = run.pieces.front().number;
  const bool has_magnitude = run.end > i && !is_ascii_digit(s[run.end - 1]) && s[run.end - 1] != U'.';
  size_t k = run.end;
  while (k < s.size() && is_unicode_space(s[k])) ++k;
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
