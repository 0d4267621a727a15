// The tokeniser: one pass over the normalised characters, no pattern engine.
#include "ask/tokens.h"

#include <algorithm>
#include <cmath>

#include "ask/count_word_rates.h"
#include "ask/dollars_and_cents.h"
#include "ask/joined_unit.h"
#include "ask/spelled_numbers.h"
#include "ask/trade_short_words.h"
#include "lib/ascii.h"
#include "lib/unicode.h"
#include "lib/written_number.h"
#include "num/parse_float.h"

namespace qz::ask {

namespace {

// Bracket scans stop after this many characters; no normalised question is longer.
constexpr size_t kScanLimit = 4000;

bool space(char32_t c) {
  if (c < 0x80) return c == ' ' || (c >= 0x09 && c <= 0x0D);
  return is_unicode_space(c);
}
bool letter(char32_t c) { return c < 0x80 ? is_ascii_letter(c) : is_unicode_alphabetic(c); }
// Whether the text inside square brackets is words alone, a unit or a note ("days", "min/day"):
// letters, with spaces, slashes, dots and hyphens between them, and no digit.
bool words_only(std::u32string_view inside) {
  bool any = false;
  for (char32_t c : inside) {
    if (letter(c)) any = true;
    else if (!space(c) && c != '/' && c != '.' && c != '-') return false;
  }
  return any;
}
bool word_char(char32_t c) {
  if (c < 0x80) return is_ascii_name_char(c);
  return is_unicode_alphabetic(c) || is_unicode_numeric(c);
}

// The normalised characters with the byte offset of each in the normalised UTF-8 text.
struct Normalised {
  std::u32string chars;
  std::vector<uint32_t> offsets;  // one per character, then the total length
  std::string utf8;
};

Normalised normalise(std::string_view text) {
  Normalised n;
  std::u32string in = utf8_decode(text);
  if (in.size() > kMaxTextChars) in.resize(kMaxTextChars);
  n.chars.reserve(in.size() + 8);
  n.utf8.reserve(std::min<size_t>(text.size(), 4000));
  auto put = [&](char32_t c) {
    n.chars.push_back(c);
    n.offsets.push_back(static_cast<uint32_t>(n.utf8.size()));
    utf8_append(n.utf8, c);
  };
  for (char32_t c : in) {
    // A zero-width space or joiner, a soft hyphen or a direction mark shows nothing: "12\u200B00"
    // reads as the 1200 the user sees.
    if (shows_nothing(c)) continue;
    switch (c) {
      case 0x00A0: put(' '); break;
      case 0x00B7: case 0x00D7: case 0x22C5: put('*'); break;
      case 0x2013: case 0x2014: case 0x2212: put('-'); break;
      case 0x2018: case 0x2019: put('\''); break;
      case 0x201C: case 0x201D: put('"'); break;
      case 0x2264: put('<'); put('='); break;
      case 0x2265: put('>'); put('='); break;
      default: put(c);
    }
  }
  n.offsets.push_back(static_cast<uint32_t>(n.utf8.size()));
  return n;
}

bool sign_context(char32_t before) {
  static constexpr std::u32string_view kOpeners = U"([{,=:;<>";
  return space(before) || kOpeners.find(before) != std::u32string_view::npos;
}

// The pieces of "(a, b, ...)" when they make a parenthesised group; empty otherwise.
std::vector<std::u32string_view> group_pieces(std::u32string_view inner) {
  std::vector<std::u32string_view> pieces;
  size_t from = 0;
  for (;;) {
    size_t comma = inner.find(U',', from);
    std::u32string_view piece = inner.substr(from, comma == std::u32string_view::npos ? std::u32string_view::npos : comma - from);
    pieces.push_back(trim_unicode_space(piece));
    if (pieces.size() > kMaxTextChars) return {};
    if (comma == std::u32string_view::npos) break;
    from = comma + 1;
  }
  if (pieces.size() < 2) return {};
  for (std::u32string_view p : pieces) {
    if (p.empty()) return {};
    bool digit = false;
    std::string ascii;
    for (char32_t c : p) {
      if (is_ascii_digit(c)) digit = true;
      else if (c != '+' && c != '-' && c != '.' && c != 'e' && c != 'E') return {};
      ascii.push_back(static_cast<char>(c));
    }
    if (!digit || !is_decimal_float_text(ascii)) return {};
  }
  return pieces;
}

// ASCII digits only, with an optional sign: "120", "-5".
bool plain_digits(std::string_view t, size_t min, size_t max) {
  const size_t from = !t.empty() && (t[0] == '+' || t[0] == '-') ? 1 : 0;
  const size_t n = t.size() - from;
  if (n < min || n > max) return false;
  return std::all_of(t.begin() + static_cast<ptrdiff_t>(from), t.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A number written in two groups with one white-space character between them, "12 000" or "3 200"
// (a lead of one to three digits not led by 0, then three digits, which may carry a fraction), is
// one number, as the grammar reads it in a field or a list. Only one group: "120 135 128" may be
// three numbers written one after the other, and stays a run this reader does not read.
void merge_space_groups(const Normalised& n, Tokens& tokens) {
  auto one_space = [&](const QuestionToken& a, const QuestionToken& b) {
    if (!b.spaced) return false;
    const std::u32string between = utf8_decode(std::string_view(n.utf8).substr(a.end, b.begin - a.end));
    return between.size() == 1 && is_unicode_space(between[0]);
  };
  auto group = [&](const QuestionToken& a, const QuestionToken& b, bool fraction_ok) {
    if (!b.is_number() || !one_space(a, b)) return false;
    const size_t point = b.text.find('.');
    const std::string_view digits = std::string_view(b.text).substr(0, point);
    if (!plain_digits(digits, 3, 3) || digits[0] == '+' || digits[0] == '-') return false;
    return point == std::string::npos || (fraction_ok && plain_digits(std::string_view(b.text).substr(point + 1), 1, kMaxTextChars));
  };
  for (size_t i = 0; i + 1 < tokens.size(); ++i) {
    QuestionToken& lead = tokens[i];
    const bool signed_lead = !lead.text.empty() && (lead.text[0] == '+' || lead.text[0] == '-');
    if (!lead.is_number() || !plain_digits(lead.text, 1, 3) || lead.text[signed_lead ? 1 : 0] == '0') continue;
    if (!group(lead, tokens[i + 1], true)) continue;
    if (i + 2 < tokens.size() && group(tokens[i + 1], tokens[i + 2], true)) continue;
    if (i > 0 && tokens[i - 1].is_number() && one_space(tokens[i - 1], lead)) continue;
    if (i + 2 < tokens.size() && tokens[i + 2].is_number() && one_space(tokens[i + 1], tokens[i + 2])) continue;
    const std::string text = lead.text + tokens[i + 1].text;
    const std::optional<WrittenNumber> number = read_plain_item(utf8_decode(text));
    if (!number) continue;
    lead.text = text;
    lead.lower = text;
    lead.value = number->value;
    lead.end = tokens[i + 1].end;
    tokens.erase(tokens.begin() + static_cast<ptrdiff_t>(i) + 1);
  }
}

// Marks the numbers joined to a neighbour: "0,3" (a comma with no white space either side) and
// "1 200" (a lead of one to three digits, not led by 0, then groups of three digits, each after
// exactly one white-space character; the last group may carry a fraction, "1 200.5").
void mark_joined_numbers(const Normalised& n, Tokens& tokens) {
  constexpr size_t kNone = static_cast<size_t>(-1);
  std::vector<size_t> next(tokens.size(), kNone);  // the number a number is joined to
  std::vector<bool> follows(tokens.size(), false);
  std::vector<bool> by_comma(tokens.size(), false);  // joined to the next number by a comma
  auto join = [&](size_t a, size_t b) {
    next[a] = b;
    follows[b] = true;
  };
  for (size_t i = 0; i + 2 < tokens.size(); ++i) {
    const QuestionToken &a = tokens[i], &comma = tokens[i + 1], &b = tokens[i + 2];
    if (a.is_number() && comma.text == "," && !comma.spaced && b.is_number() && !b.spaced) join(i, i + 2), by_comma[i] = true;
  }
  bool after_group = false;  // tokens[i] is a group of three digits that a lead began
  for (size_t i = 0; i + 1 < tokens.size(); ++i) {
    const QuestionToken &lead = tokens[i], &group = tokens[i + 1];
    const bool signed_lead = !lead.text.empty() && (lead.text[0] == '+' || lead.text[0] == '-');
    const bool starts = lead.is_number() && plain_digits(lead.text, 1, 3) && lead.text[signed_lead ? 1 : 0] != '0';
    const bool leads = starts || after_group;
    after_group = false;
    if (!leads || !group.is_number() || !group.spaced) continue;
    const std::u32string between = utf8_decode(std::string_view(n.utf8).substr(lead.end, group.begin - lead.end));
    if (between.size() != 1 || !is_unicode_space(between[0])) continue;
    const std::string_view digits = std::string_view(group.text).substr(0, group.text.find('.'));
    if (digits.size() != 3 || !plain_digits(digits, 3, 3)) continue;
    if (digits.size() < group.text.size() && !plain_digits(std::string_view(group.text).substr(4), 1, kMaxTextChars))
      continue;
    join(i, i + 1);
    after_group = digits.size() == group.text.size();
  }
  for (size_t i = 0; i < tokens.size(); ++i) {
    if (next[i] == kNone || follows[i]) continue;
    size_t last = i;
    while (next[last] != kNone) last = next[last];
    // Three or more groups with spaces alone between them are one number where the last group is
    // "000" ("1 200 000", "250 000 000"): no one writes "000" as a number of its own. "1 200 300"
    // or "120 135 128" may as well be several numbers, and is no one number.
    size_t groups = 1;
    bool spaced_only = true;
    for (size_t k = i; next[k] != kNone; k = next[k]) ++groups, spaced_only = spaced_only && !by_comma[k];
    std::string whole;
    for (size_t k = i; k != kNone; k = next[k]) whole += tokens[k].text;
    const std::optional<WrittenNumber> one = spaced_only && groups >= 3 && tokens[last].text == "000"
                                                 ? read_plain_item(utf8_decode(whole))
                                                 : std::nullopt;
    for (size_t k = i; k != kNone; k = next[k]) {
      tokens[k].joined = true;
      tokens[k].run_begin = tokens[i].begin;
      tokens[k].run_end = tokens[last].end;
      if (one && std::isnan(tokens[k].run_value)) tokens[k].run_value = one->value, tokens[k].run_text = whole;
    }
  }
}

}  // namespace

bool is_decimal_float_text(std::string_view t) {
  size_t i = 0, n = t.size();
  if (i < n && (t[i] == '+' || t[i] == '-')) ++i;
  size_t digits = 0;
  while (i < n && t[i] >= '0' && t[i] <= '9') ++i, ++digits;
  if (i < n && t[i] == '.') {
    ++i;
    while (i < n && t[i] >= '0' && t[i] <= '9') ++i, ++digits;
  }
  if (digits == 0) return false;
  if (i < n && (t[i] == 'e' || t[i] == 'E')) {
    ++i;
    if (i < n && (t[i] == '+' || t[i] == '-')) ++i;
    size_t exp = 0;
    while (i < n && t[i] >= '0' && t[i] <= '9') ++i, ++exp;
    if (exp == 0) return false;
  }
  return i == n;
}

std::string lower_text(std::string_view text) {
  bool ascii = std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  if (!ascii) return unicode_lower(text);
  std::string out(text);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

// "No. of servers" and "mean no. in system" write a number, not a "no": the word and its point
// are one word, "number", wherever "of" or a word in lower case follows them (after "no." ending
// a sentence the next word opens with a capital). So is the number sign before "of" ("# of bins").
static void read_number_abbreviation(Tokens& tokens) {
  for (size_t i = 0; i + 1 < tokens.size(); ++i)
    if (tokens[i].is_symbol() && tokens[i].text == "#" && tokens[i + 1].is_word() && tokens[i + 1].lower == "of") {
      tokens[i].kind = TokenKind::Word;
      tokens[i].lower = "number";
    }
  for (size_t i = 0; i + 2 < tokens.size(); ++i) {
    QuestionToken& t = tokens[i];
    if (!t.is_word() || (t.lower != "no" && t.lower != "nos")) continue;
    const QuestionToken& next = tokens[i + 2];
    const bool goes_on = next.is_word() && (next.lower == "of" || next.text == next.lower);
    if (tokens[i + 1].text != "." || tokens[i + 1].spaced || !goes_on) continue;
    t.lower = "number";
    t.end = tokens[i + 1].end;
    tokens.erase(tokens.begin() + static_cast<std::ptrdiff_t>(i) + 1);
  }
}

// The words users write short for a standard deviation ("sd", "SD", "s.d.", "std dev", "std. dev.",
// "stdev", "std") read as its two words, "standard" and "deviation", each over its own part of the
// written text, so that every reader of the words sees the phrase. A point right after a piece
// closes the abbreviation, not the sentence: "s.d. of 5", "std. dev. = 2". A word that runs on with
// no space into a symbol or a digit ("sd_demand", "sd2") is a name, and stays one.
static void read_deviation_abbreviation(Tokens& tokens) {
  auto word = [&](size_t i, std::string_view w) { return i < tokens.size() && tokens[i].is_word() && tokens[i].lower == w; };
  auto point = [&](size_t i) { return i < tokens.size() && tokens[i].is_symbol() && tokens[i].text == "." && !tokens[i].spaced; };
  auto joined_after = [&](size_t i) {
    return i + 1 < tokens.size() && !tokens[i + 1].spaced && !tokens[i + 1].is_symbol();
  };
  // The token at i takes the point after it into its own text.
  auto take_point = [&](size_t i) {
    tokens[i].end = tokens[i + 1].end;
    tokens[i].text += ".";
    tokens.erase(tokens.begin() + static_cast<std::ptrdiff_t>(i) + 1);
  };
  // The word at i split into "standard" over its first `cut` bytes and "deviation" over the rest.
  auto split = [&](size_t i, size_t cut) {
    QuestionToken second = tokens[i];
    tokens[i].end = tokens[i].begin + static_cast<uint32_t>(cut);
    tokens[i].text = tokens[i].text.substr(0, cut);
    tokens[i].lower = "standard";
    second.begin = tokens[i].end;
    second.text = second.text.substr(cut);
    second.lower = "deviation";
    second.spaced = false;
    tokens.insert(tokens.begin() + static_cast<std::ptrdiff_t>(i) + 1, std::move(second));
  };
  for (size_t i = 0; i < tokens.size(); ++i) {
    if (!tokens[i].is_word() || tokens[i].text.size() != tokens[i].lower.size()) continue;
    if (word(i, "s") && point(i + 1) && word(i + 2, "d") && !tokens[i + 2].spaced && point(i + 3)) {
      take_point(i);
      take_point(i + 1);
      tokens[i].lower = "standard";
      tokens[i + 1].lower = "deviation";
      ++i;
    } else if (word(i, "std") && (word(i + 1, "dev") || (point(i + 1) && word(i + 2, "dev")))) {
      if (point(i + 1)) take_point(i);
      tokens[i].lower = "standard";
      tokens[i + 1].lower = "deviation";
      if (point(i + 2)) take_point(i + 1);
      ++i;
    } else if ((word(i, "sd") || word(i, "stdev") || word(i, "std")) && !joined_after(i)) {
      if (word(i, "std") && point(i + 1)) take_point(i);
      split(i, tokens[i].lower == "sd" ? 1 : 2);
      ++i;
    }
  }
}

TokenizedText tokenize_question_text(std::string_view text) {
  Normalised n = normalise(text);
  const std::u32string& s = n.chars;
  const size_t len = s.size();
  TokenizedText out;
  Tokens& tokens = out.tokens;
  // A token is large and a text has about one for every four characters: room for them at once,
  // rather than moving every token as the vector doubles.
  tokens.reserve(len / 4 + 4);
  auto span_text = [&](size_t a, size_t b) {
    return std::string(n.utf8, n.offsets[a], n.offsets[b] - n.offsets[a]);
  };
  auto emit = [&](TokenKind kind, size_t a, size_t b, bool spaced) -> QuestionToken& {
    QuestionToken& t = tokens.emplace_back();
    t.kind = kind;
    t.text = span_text(a, b);
    t.spaced = spaced;
    t.begin = n.offsets[a];
    t.end = n.offsets[b];
    return t;
  };

  // A number not read whole: one token over all its text, with no value, that nobody places.
  auto emit_unread = [&](size_t a, size_t b, bool spaced) {
    QuestionToken& t = emit(TokenKind::Number, a, b, spaced);
    t.lower = lower_text(t.text);
    t.joined = true;
    t.run_begin = t.begin;
    t.run_end = t.end;
  };
  auto emit_piece = [&](const NumberPiece& p, bool spaced) -> QuestionToken& {
    QuestionToken& t = emit(TokenKind::Number, p.begin, p.end, spaced);
    // "10,000" and "1.2M" are stated as 10000 and 1200000: whoever reads the text again (a value
    // with a unit, the engine) reads the number the user meant. A plain literal stays as written.
    if (!is_decimal_float_text(t.text)) t.text = p.number.text;
    t.lower = lower_text(t.text);
    t.value = p.number.value;
    return t;
  };
  // The numbers of the run at `from`, and where scanning goes on. Runs separated by a comma or
  // semicolon with white space make one list: when any of them is not one whole number, the whole
  // list is unread ("12,5, 13,0" is not 12, 5, 13 and 0).
  size_t whole_list_end = 0;  // the end of a list already found whole: its runs need no look ahead
  auto emit_numbers = [&](size_t from, bool spaced) -> size_t {
    // "4d", "300hrs": the number, then its unit as a word of its own.
    if (const std::optional<JoinedUnit> u = number_with_joined_unit(s, from)) {
      if (const auto q = read_written_number(std::u32string_view(s).substr(from, u->number_end - from))) {
        emit_piece(NumberPiece{from, u->number_end, q->number}, spaced);
        QuestionToken& unit = emit(TokenKind::Word, u->number_end, u->unit_end, false);
        unit.lower = lower_text(unit.text);
        return u->unit_end;
      }
    }
    // After "8, 12, 5," a magnitude word is the unit of the whole list, not of its last item.
    const size_t m = tokens.size();
    const bool ends_list = m >= 2 && tokens[m - 2].is_number() && (tokens[m - 1].text == "," || tokens[m - 1].lower == "and");
    const NumberRun first = scan_number_run(s, from, !ends_list);
    bool whole = first.reading == RunReading::Number;
    size_t list_end = first.end, runs = 1;
    for (size_t k = first.end; from >= whole_list_end;) {
      while (k < len && space(s[k])) ++k;
      if (k >= len || (s[k] != ',' && s[k] != ';')) break;
      ++k;
      while (k < len && space(s[k])) ++k;
      if (!number_run_starts(s, k, true)) break;
      const NumberRun next = scan_number_run(s, k);
      whole = whole && next.reading == RunReading::Number;
      list_end = k = next.end;
      ++runs;
    }
    if (runs >= 2 && !whole) {
      emit_unread(from, list_end, spaced);
      return list_end;
    }
    if (runs >= 2) whole_list_end = list_end;
    auto as_one = [&](QuestionToken& t) {
      if (!first.as_one) return;
      t.run_value = first.as_one->value;
      t.run_text = first.as_one->text;
    };
    if (first.reading == RunReading::Unread) {
      emit_unread(from, first.end, spaced);
      as_one(tokens.back());
    } else if (first.reading == RunReading::Number && runs == 1 &&
               reads_two_ways(utf8_encode(std::u32string_view(s).substr(first.begin, first.end - first.begin)))) {
      // "1.200" may be 1.2 or 1200 with a point between thousands: the question does not say which.
      emit_unread(from, first.end, spaced);
    } else if (first.reading == RunReading::Number) {
      emit_piece(first.pieces.front(), spaced);
    } else {
      // A list written with commas alone: its items, each a piece of the whole text for a scalar.
      for (size_t k = 0; k < first.pieces.size() && tokens.size() + 2 <= kMaxTokens; ++k) {
        const NumberPiece& p = first.pieces[k];
        if (k) {
          QuestionToken& comma = emit(TokenKind::Symbol, p.begin - 1, p.begin, false);
          comma.lower = comma.text;
        }
        QuestionToken& t = emit_piece(p, k == 0 && spaced);
        t.joined = true;
        t.run_begin = n.offsets[first.begin];
        t.run_end = n.offsets[first.end];
        as_one(t);
      }
    }
    return first.end;
  };

  size_t pos = 0;
  size_t bracket_close = len;  // the ']' of words in square brackets, read as ')'
  while (tokens.size() < kMaxTokens && pos < len) {
    while (pos < len && space(s[pos])) ++pos;
    if (pos >= len) break;
    const bool spaced = pos == 0 || space(s[pos - 1]);
    const char32_t c = s[pos];

    if (c == '(') {
      size_t j = pos + 1;
      while (j < len && j - pos <= kScanLimit && s[j] != '(' && s[j] != ')') ++j;
      if (j < len && s[j] == ')') {
        std::vector<std::u32string_view> pieces =
            group_pieces(std::u32string_view(s).substr(pos + 1, j - pos - 1));
        if (!pieces.empty()) {
          QuestionToken& t = emit(TokenKind::Group, pos, j + 1, spaced);
          std::u32string rewritten = U"(";
          for (size_t k = 0; k < pieces.size(); ++k) {
            if (k) rewritten += U", ";
            rewritten += pieces[k];
          }
          rewritten += U")";
          t.text = utf8_encode(rewritten);
          t.lower = t.text;
          pos = j + 1;
          continue;
        }
      }
    }

    if (c == '[') {
      size_t depth = 0, j = pos;
      bool closed = false;
      for (; j < len && j - pos <= kScanLimit; ++j) {
        if (s[j] == '[') ++depth;
        else if (s[j] == ']' && --depth == 0) { closed = true; break; }
      }
      // Words in square brackets after a space hold no number: they are the unit or the note of the
      // value beside them ("lead time [days] 6", "available [min/day]"), read as in parentheses.
      // Brackets joined to a word are its notation ("E[S]").
      if (closed && depth == 0 && spaced && words_only(std::u32string_view(s).substr(pos + 1, j - pos - 1))) {
        QuestionToken& t = emit(TokenKind::Symbol, pos, pos + 1, spaced);
        t.text = t.lower = "(";
        bracket_close = j;
        ++pos;
        continue;
      }
      if (closed) {
        QuestionToken& t = emit(TokenKind::Group, pos, j + 1, spaced);
        t.lower = lower_text(t.text);
        pos = j + 1;
        continue;
      }
    }

    if (number_run_starts(s, pos, pos == 0 || sign_context(s[pos - 1]))) {
      pos = emit_numbers(pos, spaced);
      continue;
    }

    if (c == '_' || letter(c)) {
      size_t j = pos + 1;
      while (j < len) {
        if (word_char(s[j])) { ++j; continue; }
        if ((s[j] == '-' || s[j] == '\'') && j + 1 < len && letter(s[j + 1])) { ++j; continue; }
        break;
      }
      QuestionToken& t = emit(TokenKind::Word, pos, j, spaced);
      t.lower = lower_text(t.text);
      pos = j;
      continue;
    }

    QuestionToken& t = emit(TokenKind::Symbol, pos, pos + 1, spaced);
    t.lower = lower_text(t.text);
    if (pos == bracket_close) t.text = t.lower = ")";
    ++pos;
  }
  merge_space_groups(n, tokens);
  mark_joined_numbers(n, tokens);
  read_number_abbreviation(tokens);
  read_deviation_abbreviation(tokens);
  read_trade_short_words(tokens);
  read_spelled_numbers(tokens);
  read_dollars_and_cents(tokens);
  read_count_words_of_a_rate(tokens);
  read_count_words_of_a_time_later(tokens);
  out.normalised = std::move(n.utf8);
  return out;
}

Tokens tokenize_question(std::string_view text) { return tokenize_question_text(text).tokens; }

}  // namespace qz::ask
