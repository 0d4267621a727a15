// Runs of number words read as the one number they write, their value read by ICU's English
// spell-out rules and checked against the grammar below.
#include "ask/spelled_numbers.h"

#include <unicode/locid.h>
#include <unicode/parsepos.h>
#include <unicode/rbnf.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <limits>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "ask/lexicon.h"
#include "ask/lexicon_spelled_numbers.h"
#include "ask/money_words.h"
#include "ask/qualifiers.h"

namespace qz::ask {

namespace {

// A digit after "point": "oh" is zero there ("one point oh five").
std::optional<double> point_digit(const Tokens& t, size_t i) {
  if (i >= t.size() || !t[i].is_word()) return std::nullopt;
  if (t[i].lower == "oh") return 0.0;
  return spelled_digit(t[i].lower);
}

// The digits after a point from i, and the token after them.
std::pair<std::string, size_t> point_digits(const Tokens& t, size_t i) {
  std::string digits;
  for (; point_digit(t, i); ++i) digits += static_cast<char>('0' + static_cast<int>(*point_digit(t, i)));
  return {digits, i};
}

bool spelled_scale(const Tokens& t, size_t i) {
  if (!t[i].is_word()) return false;
  const auto w = spelled_word(t[i].lower);
  return w && (w->kind == SpelledKind::Hundred || w->kind == SpelledKind::Scale);
}

bool spelled_scale_at(const Tokens& t, size_t i) { return i < t.size() && spelled_scale(t, i); }

bool spelled_at(const Tokens& t, size_t i) { return i < t.size() && t[i].is_word() && spelled_word(t[i].lower); }

// The number below a hundred that starts at i ("seven", "fourteen", "forty five", "forty-five"),
// and the token after it.
std::optional<std::pair<double, size_t>> below_hundred(const Tokens& t, size_t i) {
  if (!spelled_at(t, i)) return std::nullopt;
  const SpelledWord w = *spelled_word(t[i].lower);
  if (w.kind == SpelledKind::Tens && spelled_at(t, i + 1)) {
    const SpelledWord d = *spelled_word(t[i + 1].lower);
    if (d.kind == SpelledKind::Digit && d.value >= 1) return std::make_pair(w.value + d.value, i + 2);
  }
  if (w.kind == SpelledKind::Hundred || w.kind == SpelledKind::Scale) return std::nullopt;
  return std::make_pair(w.value, i + 1);
}

// A cardinal run: its value, where it ends, and whether it holds more than one word below a
// hundred standing alone ("one" alone is a pronoun as often as a count).
struct Cardinal {
  double value = 0;
  size_t end = 0;
  bool several_words = false;
  bool broken = false;  // number words in an order no number is written in ("two hundred hundred")
};

// The longest cardinal written from i by the grammar of English cardinals: groups below a thousand
// ("six hundred and fifty", "twelve hundred", "twenty-five hundred") joined by falling scales
// ("three thousand five hundred"), "a" for one before a scale word, and "and" only after a scale
// word before the number under a hundred that ends its group. It ends at the first word that does
// not continue it; whether that word is a number word is for the caller to judge.
std::optional<Cardinal> read_cardinal(const Tokens& t, size_t i) {
  Cardinal c;
  size_t p = i;
  double total = 0, group = 0;
  double last_scale = 1e18;
  bool any = false;
  if (p < t.size() && t[p].is_word() && (t[p].lower == "a" || t[p].lower == "an") && p + 1 < t.size() &&
      spelled_scale(t, p + 1)) {
    group = 1, any = true, ++p;
  }
  while (p < t.size()) {
    if (!any || group == 0) {
      const auto n = below_hundred(t, p);
      if (!n) break;
      // "zero" writes no group of a larger number.
      if (any && n->first == 0) break;
      group = n->first, p = n->second, any = true;
      if (n->first == 0) break;
      continue;
    }
    if (word_is(t, p, "hundred")) {
      if (group >= 100) return Cardinal{0, p + 1, true, true};  // "two hundred hundred"
      group *= 100, ++p;
      // "six hundred and fifty", "three hundred sixty", "a hundred and twenty thousand"; not "two
      // hundred and three hundred", two numbers.
      const auto n = below_hundred(t, word_is(t, p, "and") ? p + 1 : p);
      if (n && n->first > 0 && !word_is(t, n->second, "hundred")) group += n->first, p = n->second;
      continue;
    }
    if (spelled_at(t, p) && spelled_word(t[p].lower)->kind == SpelledKind::Scale) {
      const double scale = spelled_word(t[p].lower)->value;
      if (scale >= last_scale || group >= 1000) return Cardinal{0, p + 1, true, true};
      total += group * scale, group = 0, last_scale = scale, ++p;
      // Without "and" the next group is read as a group of its own ("three thousand five hundred").
      if (!word_is(t, p, "and")) continue;
      const auto n = below_hundred(t, p + 1);
      if (!n || n->first == 0) break;
      // "two thousand and five"
      if (!spelled_at(t, n->second) || !spelled_scale(t, n->second)) {
        group = n->first, p = n->second;
        continue;
      }
      // "one thousand and two thousand" are two numbers; "two thousand and five hundred" is 2500
      // as often as 2000 and 500: no number.
      const std::optional<Cardinal> rest = read_cardinal(t, p + 1);
      if (rest && !rest->broken && rest->value < scale) return Cardinal{0, rest->end, true, true};
      break;
    }
    break;
  }
  if (!any) return std::nullopt;
  c.value = total + group;
  c.end = p;
  c.several_words = p - i > 1;
  return c;
}

std::string spoken_text_of_digit(char d) { return std::string(digit_name(d - '0')); }

// The text ICU's spell-out rules read for the tokens [a, b): "a" and "an" as "one".
std::string spoken_text(const Tokens& t, size_t a, size_t b) {
  std::string s;
  for (size_t k = a; k < b; ++k) {
    if (!s.empty()) s += ' ';
    s += (t[k].lower == "a" || t[k].lower == "an") ? std::string("one") : t[k].lower;
  }
  return s;
}

// The value ICU's English spell-out rules read for the whole text, none where they do not read it
// all. Lenient parsing, without which "forty five" reads as 4005.
std::optional<double> icu_spelled_value(const std::string& text) {
  thread_local std::unique_ptr<icu::RuleBasedNumberFormat> format = [] {
    UErrorCode status = U_ZERO_ERROR;
    auto f = std::make_unique<icu::RuleBasedNumberFormat>(icu::URBNF_SPELLOUT, icu::Locale::getEnglish(), status);
    if (U_FAILURE(status)) return std::unique_ptr<icu::RuleBasedNumberFormat>();
    f->setLenient(true);
    return f;
  }();
  if (!format) return std::nullopt;
  const icu::UnicodeString u = icu::UnicodeString::fromUTF8(text);
  icu::Formattable result;
  icu::ParsePosition position(0);
  format->parse(u, result, position);
  if (position.getIndex() != u.length()) return std::nullopt;
  UErrorCode status = U_ZERO_ERROR;
  const double v = result.getDouble(status);
  if (U_FAILURE(status)) return std::nullopt;
  return v;
}

std::string spelled_decimal_text(double v) {
  char buffer[64];
  const auto r = std::to_chars(buffer, buffer + sizeof buffer, v);
  return std::string(buffer, r.ptr);
}

// The tokens [a, b) made one number token of value v (NaN: a number left unread).
void merge_spelled(Tokens& t, size_t a, size_t b, double v) {
  QuestionToken& n = t[a];
  n.kind = TokenKind::Number;
  n.end = t[b - 1].end;
  if (v == v) {
    n.text = spelled_decimal_text(v);
    n.lower = n.text;
    n.value = v;
  } else {
    for (size_t k = a + 1; k < b; ++k) n.text += " " + t[k].text;
    n.lower = lower_text(n.text);
    n.value = std::numeric_limits<double>::quiet_NaN();
    n.joined = true;
    n.run_begin = n.begin;
    n.run_end = n.end;
  }
  t.erase(t.begin() + static_cast<std::ptrdiff_t>(a) + 1, t.begin() + static_cast<std::ptrdiff_t>(b));
}

constexpr double kUnread = std::numeric_limits<double>::quiet_NaN();

bool time_word_at(const Tokens& t, size_t i) {
  return i < t.size() && t[i].is_word() && t[i].lower.size() > 2 && time_unit_word(t[i].lower).has_value();
}

// A percent or a currency after a number word: an amount, not a count of things.
bool value_word_at(const Tokens& t, size_t i) {
  if (i >= t.size()) return false;
  // A currency sign written against the number after it is that number's ("plant two $60k").
  if (t[i].is_symbol())
    return t[i].text == "%" ||
           (is_currency_sign(t[i].text) && !(i + 1 < t.size() && t[i + 1].is_number() && t[i + 1].begin == t[i].end));
  if (!t[i].is_word()) return false;
  return reader_value_word(t[i].lower) == ValueWord::Share || is_currency_word(t[i].lower) ||
         (word_is(t, i, "per") && word_is(t, i + 1, "cent"));
}

// A fraction written after a number: "and a half", "and a quarter", "and three quarters"; its value
// and the token after it.
std::optional<std::pair<double, size_t>> and_a_fraction(const Tokens& t, size_t i) {
  if (!word_is(t, i, "and")) return std::nullopt;
  if (word_is(t, i + 1, "a") && word_is(t, i + 2, "half")) return std::make_pair(0.5, i + 3);
  if (word_is(t, i + 1, "a") && word_is(t, i + 2, "quarter")) return std::make_pair(0.25, i + 3);
  if (word_is(t, i + 1, "three") && word_is(t, i + 2, "quarters")) return std::make_pair(0.75, i + 3);
  return std::nullopt;
}

// A share of a unit of time written as words before it: "half an hour", "half a day", "a quarter of
// an hour", "a quarter hour"; its value and the token of the unit.
std::optional<std::pair<double, size_t>> share_of_a_time(const Tokens& t, size_t i) {
  if (word_is(t, i, "half") && (word_is(t, i + 1, "a") || word_is(t, i + 1, "an")) && time_word_at(t, i + 2))
    return std::make_pair(0.5, i + 2);
  // "a half hour"
  if (word_is(t, i, "a") && word_is(t, i + 1, "half") && time_word_at(t, i + 2)) return std::make_pair(0.5, i + 2);
  // "three quarters of an hour", "three-quarters of an hour"
  const size_t three = word_is(t, i, "three") && word_is(t, i + 1, "quarters") ? i + 2
                       : word_is(t, i, "three-quarters")                     ? i + 1
                                                                             : 0;
  if (three && word_is(t, three, "of") && (word_is(t, three + 1, "an") || word_is(t, three + 1, "a")) &&
      time_word_at(t, three + 2))
    return std::make_pair(0.75, three + 2);
  size_t q = i;
  if (word_is(t, q, "a")) ++q;
  if (!word_is(t, q, "quarter")) return std::nullopt;
  if (word_is(t, q + 1, "of") && (word_is(t, q + 2, "an") || word_is(t, q + 2, "a")) && time_word_at(t, q + 3))
    return std::make_pair(0.25, q + 3);
  if (q > i && time_word_at(t, q + 1)) return std::make_pair(0.25, q + 1);
  return std::nullopt;
}


// A word of number words joined by hyphens around a hundred or a scale ("one-hundred",
// "two-thousand", "one-hundred-twenty") split into its words, each over its own part of the text.
void split_hyphened_numbers(Tokens& t) {
  for (size_t i = 0; i < t.size(); ++i) {
    if (!t[i].is_word() || t[i].lower.find('-') == std::string::npos || spelled_word(t[i].lower)) continue;
    if (t[i].text.size() != t[i].lower.size()) continue;
    std::vector<std::string> parts;
    bool numbers = true, scaled = false;
    for (size_t a = 0; a <= t[i].lower.size();) {
      const size_t b = std::min(t[i].lower.find('-', a), t[i].lower.size());
      const std::string part = t[i].lower.substr(a, b - a);
      const auto w = spelled_word(part);
      numbers = numbers && w.has_value();
      scaled = scaled || (w && (w->kind == SpelledKind::Hundred || w->kind == SpelledKind::Scale));
      parts.push_back(part);
      a = b + 1;
    }
    if (!numbers || !scaled || parts.size() < 2) continue;
    const QuestionToken whole = t[i];
    std::vector<QuestionToken> words;
    uint32_t at = whole.begin;
    for (size_t k = 0; k < parts.size(); ++k) {
      QuestionToken w = whole;
      const size_t offset = at - whole.begin;
      w.text = whole.text.substr(offset, parts[k].size());
      w.lower = parts[k];
      w.begin = at;
      w.end = at + static_cast<uint32_t>(parts[k].size());
      w.spaced = k == 0 ? whole.spaced : false;
      at = w.end + 1;
      words.push_back(std::move(w));
    }
    t.erase(t.begin() + static_cast<std::ptrdiff_t>(i));
    t.insert(t.begin() + static_cast<std::ptrdiff_t>(i), words.begin(), words.end());
    i += words.size() - 1;
  }
}

// The largest power of a thousand a whole number is a multiple of (1 for none).
double thousands_unit(double v) {
  double unit = 1;
  while (unit < 1e15 && v >= unit * 1000 && std::fmod(v, unit * 1000) == 0) unit *= 1000;
  return unit;
}

// A number written partly in digits and partly in words after one stated with its magnitude: "4
// thousand 2 hundred", "3 million 5 hundred thousand". The rest, a whole number of digits with
// "hundred" or a scale after it, is added where it stays below the magnitude of the first.
void join_digits_with_scales(Tokens& t) {
  for (size_t i = 0; i + 2 < t.size(); ++i) {
    const QuestionToken& a = t[i];
    const QuestionToken& b = t[i + 1];
    if (!a.is_number() || a.joined || a.is_unread_number() || a.value < 1000 || std::fmod(a.value, 1) != 0) continue;
    if (!b.is_number() || b.joined || b.is_unread_number() || !b.spaced || b.value < 1 || std::fmod(b.value, 1) != 0)
      continue;
    double rest = b.value;
    size_t e = i + 2;
    if (word_is(t, e, "hundred")) rest *= 100, ++e;
    if (e < t.size() && t[e].is_word() && spelled_word(t[e].lower) && spelled_word(t[e].lower)->kind == SpelledKind::Scale)
      rest *= spelled_word(t[e].lower)->value, ++e;
    if (e == i + 2 || rest >= thousands_unit(a.value)) continue;
    merge_spelled(t, i, e, a.value + rest);
  }
}

// A count of a unit of time with a fraction after the unit: "an hour and a half", "two hours and a
// quarter". The number takes the fraction; the unit stays after it. Not where another unit of time
// follows the fraction ("an hour and a half hour").
bool read_fraction_after_unit(Tokens& t, size_t i) {
  double v = 0;
  size_t end = 0;
  if ((word_is(t, i, "a") || word_is(t, i, "an")) && !spelled_scale_at(t, i + 1)) {
    v = 1, end = i + 1;
  } else if (t[i].is_number() && !t[i].joined && !t[i].is_unread_number()) {
    v = t[i].value, end = i + 1;
  } else {
    const std::optional<Cardinal> c = read_cardinal(t, i);
    if (!c || c->broken) return false;
    const std::optional<double> read = icu_spelled_value(spoken_text(t, i, c->end));
    if (!read || std::fabs(*read - c->value) > 1e-9 * std::max(1.0, c->value)) return false;
    v = c->value, end = c->end;
  }
  if (!time_word_at(t, end)) return false;
  const auto f = and_a_fraction(t, end + 1);
  if (!f || time_word_at(t, f->second) || spelled_at(t, f->second)) return false;
  t.erase(t.begin() + static_cast<std::ptrdiff_t>(end) + 1, t.begin() + static_cast<std::ptrdiff_t>(f->second));
  merge_spelled(t, i, end, v + f->first);
  return true;
}

// A choice between two small counts written in words, "two or three tellers": each read as its
// digits, so that the pair is read as "2 or 3" is, a count left open. "two or three hundred" is
// no number.
bool read_choice_of_counts(Tokens& t, size_t i) {
  auto small = [&](size_t k) {
    if (!spelled_at(t, k)) return false;
    const SpelledWord w = *spelled_word(t[k].lower);
    return (w.kind == SpelledKind::Digit || w.kind == SpelledKind::Teen) && w.value >= 1 && w.value <= 12;
  };
  if (!small(i) || !word_is(t, i + 1, "or") || !small(i + 2)) return false;
  if (word_is(t, i - 1, "or") || word_is(t, i - 1, "and")) return false;
  if (spelled_at(t, i + 3)) {
    size_t e = i + 3;
    while (spelled_at(t, e)) ++e;
    merge_spelled(t, i, e, kUnread);
    return true;
  }
  const double first = spelled_word(t[i].lower)->value, second = spelled_word(t[i + 2].lower)->value;
  merge_spelled(t, i, i + 1, first);
  merge_spelled(t, i + 2, i + 3, second);
  return true;
}

// A small count before a plural unit of time that states a span ("takes seven minutes", "three
// hours"): not one said with a period after its unit ("three hours a day", "five minutes per
// order", "two hours each shift"), nor one after words that pick periods out or count them ("the
// last six hours", "every two hours", "for four hours", "over three hours").
bool states_a_span(const Tokens& t, size_t i) {
  // Spans of work are told in seconds, minutes and hours; "two years", "four weeks", "two shifts"
  // count the periods of a series as often.
  const std::optional<TimeUnit> unit = time_word_at(t, i + 1) ? time_unit_at(t, i + 1) : std::nullopt;
  if (!unit || (*unit != TimeUnit::Second && *unit != TimeUnit::Minute && *unit != TimeUnit::Hour) ||
      t[i + 1].lower.back() != 's')
    return false;
  static constexpr std::string_view kPicksPeriods[] = {"the", "last", "past", "next", "first", "every", "each",
                                                       "these", "those", "previous", "coming", "following", "for", "over",
                                                       "across", "during", "within"};
  for (std::string_view w : kPicksPeriods)
    if (word_is(t, i - 1, w)) return false;
  static constexpr std::string_view kPeriodAfter[] = {"a", "an", "per", "each", "every", "of", "in", "out"};
  for (std::string_view w : kPeriodAfter)
    if (word_is(t, i + 2, w)) return false;
  return !(i + 2 < t.size() && t[i + 2].is_symbol() && t[i + 2].text == "/");
}
}  // namespace

void read_spelled_numbers(Tokens& t) {
  split_hyphened_numbers(t);
  join_digits_with_scales(t);
  for (size_t i = 0; i < t.size(); ++i) {
    if (read_fraction_after_unit(t, i)) continue;
    if (!t[i].is_word()) continue;
    if (read_choice_of_counts(t, i)) continue;
    if (const auto share = share_of_a_time(t, i)) {
      merge_spelled(t, i, share->second, share->first);
      continue;
    }
    // "alpha is point three": a decimal spoken without the zero before its point, read after a word
    // or sign that states a value; after "a", "the" and their like "point" is a noun ("a point of
    // use", "the point two lines meet"), and elsewhere the words are read as no number.
    if (word_is(t, i, "point") && point_digit(t, i + 1)) {
      const auto [digits, q] = point_digits(t, i + 1);
      if (spelled_at(t, q)) {
        size_t e = q;
        while (spelled_at(t, e)) ++e;
        merge_spelled(t, i, e, kUnread);
        continue;
      }
      static constexpr std::string_view kNamesAPoint[] = {"a", "an", "the", "this", "that", "each", "every", "one",
                                                          "no", "which", "what", "any", "some", "another", "per"};
      static constexpr std::string_view kStatesAValue[] = {"is", "of", "was", "be", "equals", "about", "around",
                                                           "roughly", "approximately", "alpha", "beta", "gamma"};
      bool names = false, states = i > 0 && t[i - 1].is_symbol() && (t[i - 1].text == "=" || t[i - 1].text == ":");
      for (std::string_view w : kNamesAPoint) names = names || word_is(t, i - 1, w);
      for (std::string_view w : kStatesAValue) states = states || word_is(t, i - 1, w);
      if (names) continue;
      const double own = std::strtod(("0." + digits).c_str(), nullptr);
      std::string spoken = "zero point";
      for (char d : digits) spoken += " " + spoken_text_of_digit(d);
      const std::optional<double> read = icu_spelled_value(spoken);
      const bool agree = read && std::fabs(*read - own) <= 1e-12;
      merge_spelled(t, i, q, states && agree ? own : kUnread);
      continue;
    }
    // "half a million"
    if (word_is(t, i, "half") && word_is(t, i + 1, "a") && i + 2 < t.size() && t[i + 2].is_word() &&
        spelled_word(t[i + 2].lower) && spelled_word(t[i + 2].lower)->kind == SpelledKind::Scale) {
      const double v = 0.5 * spelled_word(t[i + 2].lower)->value;
      merge_spelled(t, i, i + 3, v);
      continue;
    }
    const std::optional<Cardinal> c = read_cardinal(t, i);
    if (!c) continue;
    if (c->broken) {
      // "two hundred hundred", "three million two billion": words of a number that is none.
      size_t e = c->end;
      while (spelled_at(t, e)) ++e;
      merge_spelled(t, i, e, kUnread);
      continue;
    }
    size_t end = c->end;
    std::string spoken = spoken_text(t, i, end);
    std::string digits;  // after a point
    // "one point twenty five": 1.25, or 1.2 and 5.
    if (word_is(t, end, "point") && spelled_at(t, end + 1) && !spelled_digit(t[end + 1].lower)) {
      size_t e = end + 1;
      while (spelled_at(t, e)) ++e;
      merge_spelled(t, i, e, kUnread);
      continue;
    }
    // "one point two five": a point and single digits.
    if (word_is(t, end, "point") && point_digit(t, end + 1)) {
      size_t q = 0;
      std::tie(digits, q) = point_digits(t, end + 1);
      if (spelled_at(t, q)) {
        merge_spelled(t, i, q + 1, kUnread);  // "one point twenty five"
        continue;
      }
      spoken = spoken_text(t, i, end) + " point";
      for (char d : digits) spoken += " " + spoken_text_of_digit(d);
      end = q;
    }
    const bool decimal = !digits.empty();
    // Another number word right after the run writes a second number beside it, or a number of
    // other parts ("one twenty", "nine fifteen", "twenty sixteen"): read neither.
    if (spelled_at(t, end)) {
      // "twenty-four seven" says all the time, not a number.
      if (end == i + 1 && t[i].lower == "twenty-four" && t[end].lower == "seven" && !spelled_at(t, end + 1)) {
        ++i;
        continue;
      }
      size_t e = end;
      while (e < t.size() && spelled_at(t, e)) ++e;
      merge_spelled(t, i, e, kUnread);
      continue;
    }
    double fraction = 0;
    size_t after = end;
    if (!decimal) {
      if (const auto f = and_a_fraction(t, end)) fraction = f->first, after = f->second;
    }
    // A small count alone ("two", "one", "twelve") stays a word unless a point, a fraction or a
    // value word after it shows it is an amount.
    const bool alone = !c->several_words && !decimal && fraction == 0;
    if (alone) {
      const SpelledWord w = *spelled_word(t[i].lower);
      const bool small = (w.kind == SpelledKind::Digit || w.kind == SpelledKind::Teen) && w.value <= 12;
      if (small && !value_word_at(t, end) && !(w.value >= 2 && states_a_span(t, i))) continue;
    }
    // The value as its digits would write it, which ICU's reading of the words must agree with.
    const double own = decimal ? std::strtod((spelled_decimal_text(c->value) + "." + digits).c_str(), nullptr) : c->value;
    const std::optional<double> read = icu_spelled_value(spoken);
    if (!read || std::fabs(*read - own) > 1e-9 * std::max(1.0, std::fabs(own))) {
      merge_spelled(t, i, after, kUnread);
      continue;
    }
    merge_spelled(t, i, after, own + fraction);
  }
}

}  // namespace qz::ask
