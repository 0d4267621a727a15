#include "figures/labels.h"

#include <unicode/uchar.h>
#include <unicode/ustring.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <optional>

#include "figures/none_value.h"
#include "figures/svg_text.h"
#include "lib/unicode.h"
#include "num/float_text.h"

namespace qz::fig {

namespace {

// The full case mapping of one code point ("ß" upper-cases to "SS").
std::string map_case(char32_t c, bool upper) {
  UChar src[2];
  int32_t n = 0;
  U16_APPEND_UNSAFE(src, n, static_cast<UChar32>(c));
  UChar dst[8];
  UErrorCode err = U_ZERO_ERROR;
  int32_t m = upper ? u_strToUpper(dst, 8, src, n, "", &err) : u_strToLower(dst, 8, src, n, "", &err);
  std::string out;
  if (U_FAILURE(err) || m > 8) {
    utf8_append(out, c);
    return out;
  }
  for (int32_t i = 0; i < m;) {
    UChar32 cp;
    U16_NEXT_UNSAFE(dst, i, cp);
    utf8_append(out, static_cast<char32_t>(cp));
  }
  return out;
}

// Byte length of the first code point of a UTF-8 text.
size_t first_char_bytes(std::string_view s) {
  size_t n = 1;
  while (n < s.size() && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80) ++n;
  return n;
}

std::string unit_suffix_unless_one(std::string_view unit) {
  if (unit.empty() || unit == "1") return "";
  return " " + std::string(unit);
}

}  // namespace

std::string truncate_text(std::string_view text, size_t max) {
  std::u32string cps = utf8_decode(text);
  if (cps.size() <= max) return std::string(text);
  const size_t room = max >= 3 ? max - 3 : 0;
  std::u32string head = cps.substr(0, room);
  auto in_number = [](char32_t c) { return (c >= '0' && c <= '9') || c == '.'; };
  auto trim = [&] {
    while (!head.empty() && is_unicode_space(head.back())) head.pop_back();
  };
  // A number the cut splits goes with it ("70 85 1..." could be a cut "70 85 120"), unless it is
  // all there is; a whole number left at the cut stands a space apart from the ellipsis, which
  // would otherwise read as cutting it.
  auto drop_number = [&] {
    size_t keep = head.size();
    while (keep > 0 && in_number(head[keep - 1])) --keep;
    if (keep > 0) head.resize(keep);
    return keep > 0;
  };
  if (!head.empty() && in_number(head.back()) && in_number(cps[room]) && !drop_number()) return utf8_encode(head) + "...";
  trim();
  while (!head.empty() && in_number(head.back())) {
    if (head.size() + 1 <= room) return utf8_encode(head) + " ...";
    if (!drop_number()) break;
    trim();
  }
  return utf8_encode(head) + "...";
}

std::string tail_label(std::string_view text, size_t max) {
  std::u32string cps = utf8_decode(text);
  if (cps.size() <= max) return std::string(text);
  size_t keep = max >= 2 ? max - 2 : 0;
  return ".." + utf8_encode(cps.substr(cps.size() - keep));
}

std::string capitalize_first(std::string_view text) {
  if (text.empty()) return "";
  std::u32string cps = utf8_decode(text.substr(0, first_char_bytes(text)));
  return map_case(cps[0], true) + std::string(text.substr(first_char_bytes(text)));
}

std::string capitalize_name(std::string_view text) {
  const size_t end = std::min(text.find_first_of(" ,;:"), text.size());
  const std::string_view first = text.substr(0, end);
  if (first.find_first_of("0123456789_^/*(+=") != std::string_view::npos) return std::string(text);
  if (first.size() == 1 && std::isalpha(static_cast<unsigned char>(first[0]))) {
    if (first != "a" && first != "A") return std::string(text);
    // "a" is the article before a word, a symbol before a separator, an operator or nothing.
    const std::string_view rest = text.substr(end);
    if (rest.empty() || rest[0] != ' ') return std::string(text);
    const size_t next = rest.find_first_not_of(' ');
    if (next == std::string_view::npos || std::string_view("+-*/^=<>").find(rest[next]) != std::string_view::npos)
      return std::string(text);
  }
  return capitalize_first(text);
}

std::string lower_initial_word(std::string_view text) {
  std::u32string cps = utf8_decode(text);
  if (cps.empty() || is_unicode_space(cps[0])) return std::string(text);
  size_t end = 0;
  while (end < cps.size() && !is_unicode_space(cps[end])) ++end;
  if (!u_isUUppercase(static_cast<UChar32>(cps[0])) || end < 2) return std::string(text);
  for (size_t i = 1; i < end; ++i)
    if (!u_isULowercase(static_cast<UChar32>(cps[i]))) return std::string(text);
  return map_case(cps[0], false) + std::string(text.substr(first_char_bytes(text)));
}

namespace {

// head + "..." + tail, without white space at the cut. A number next to the cut goes with it:
// "period 1..." could be a cut "period 12".
std::string joined_at_cut(std::u32string head, std::u32string tail) {
  auto in_number = [](char32_t c) { return (c >= '0' && c <= '9') || c == '.'; };
  auto trim = [&] {
    while (!head.empty() && is_unicode_space(head.back())) head.pop_back();
    while (!tail.empty() && is_unicode_space(tail.front())) tail.erase(0, 1);
  };
  trim();
  while (!head.empty() && in_number(head.back())) head.pop_back();
  while (!tail.empty() && in_number(tail.front())) tail.erase(0, 1);
  trim();
  return utf8_encode(head) + "..." + utf8_encode(tail);
}

}  // namespace

std::string truncate_middle(std::string_view text, size_t max) {
  std::u32string cps = utf8_decode(text);
  if (cps.size() <= max) return std::string(text);
  size_t kept = max >= 3 ? max - 3 : 0;
  return joined_at_cut(cps.substr(0, kept / 2), cps.substr(cps.size() - (kept - kept / 2)));
}

std::string truncate_middle_once(std::string_view text, size_t max) {
  std::u32string cps = utf8_decode(text);
  size_t at = cps.find(U"...");
  if (cps.size() <= max || at == std::u32string::npos) return truncate_middle(text, max);
  std::u32string head = cps.substr(0, at), tail = cps.substr(at + 3);
  size_t kept = max >= 3 ? max - 3 : 0;
  // Half the room each side, the rest to the side that has more.
  size_t t = std::min(tail.size(), kept - kept / 2);
  size_t h = std::min(head.size(), kept - t);
  t = std::min(tail.size(), kept - h);
  return joined_at_cut(head.substr(0, h), tail.substr(tail.size() - t));
}

namespace {

// White space, or a mark that ends the words before it and reads badly before "...".
bool trails_at_cut(char32_t c) { return is_unicode_space(c) || c == U',' || c == U';' || c == U':' || c == U'(' || c == U'['; }

bool in_number(char32_t c) { return (c >= U'0' && c <= U'9') || c == U'.'; }

// The longest start of `cps` that ends where a word ends, at most `max` characters, with no white
// space or separating mark at its end; empty when the first word alone is longer. A number beside
// the cut goes with its word: "period 1..." reads as a cut "period 12".
std::u32string words_head(const std::u32string& cps, size_t max) {
  if (cps.size() <= max) return cps;
  size_t end = max + 1, first_end = 0;
  do {
    --end;
    while (end > 0 && !is_unicode_space(cps[end])) --end;
    while (end > 0 && trails_at_cut(cps[end - 1])) --end;
    if (first_end == 0) first_end = end;
  } while (end > 0 && in_number(cps[end - 1]));
  // Where every word end within the room follows a number ("0 20 WWWWWWWWW"), the nearest of them
  // still beats a cut inside a word.
  return cps.substr(0, end > 0 ? end : first_end);
}

// The longest end of `cps` that starts where a word starts, at most `max` characters, with no
// white space at its start; empty when the last word alone is longer. A word that starts with a
// number does not stand right after the cut.
std::u32string words_tail(const std::u32string& cps, size_t max) {
  if (cps.size() <= max) return cps;
  size_t start = cps.size() - max - 1;
  do {
    ++start;
    while (start < cps.size() && !is_unicode_space(cps[start - 1])) ++start;
    while (start < cps.size() && is_unicode_space(cps[start])) ++start;
  } while (start < cps.size() && in_number(cps[start]));
  return cps.substr(start);
}

// head + "..." + tail, both of whole words, within max characters: half the room each, the rest to
// the side that has more to show; where the first word does not fit in half, the start alone as
// far as it goes. Empty when not even the first word fits in the whole room.
std::string words_middle(const std::u32string& head_side, const std::u32string& tail_side, size_t max) {
  const size_t kept = max >= 3 ? max - 3 : 0;
  std::u32string tail = words_tail(tail_side, kept - kept / 2);
  std::u32string head = words_head(head_side, kept - tail.size());
  if (head.empty()) {
    head = words_head(head_side, kept);
    if (head.empty()) return {};
  }
  tail = words_tail(tail_side, kept - head.size());
  return utf8_encode(head) + "..." + utf8_encode(tail);
}

}  // namespace

std::string cut_at_word_end(std::string_view text, size_t max) {
  std::u32string cps = utf8_decode(text);
  if (cps.size() <= max) return std::string(text);
  std::u32string head = words_head(cps, max >= 3 ? max - 3 : 0);
  if (head.empty()) return truncate_text(text, max);  // one word longer than the room: no word's end to cut at
  return utf8_encode(head) + "...";
}

std::string cut_between_words(std::string_view text, size_t max) {
  std::u32string cps = utf8_decode(text);
  if (cps.size() <= max) return std::string(text);
  std::string cut = words_middle(cps, cps, max);
  // A first word longer than the room (a long symbol) has no word's end to cut at.
  return cut.empty() ? truncate_middle(text, max) : cut;
}

std::string cut_between_words_once(std::string_view text, size_t max) {
  std::u32string cps = utf8_decode(text);
  size_t at = cps.find(U"...");
  if (cps.size() <= max || at == std::u32string::npos) return cut_between_words(text, max);
  std::string cut = words_middle(cps.substr(0, at), cps.substr(at + 3), max);
  return cut.empty() ? truncate_middle_once(text, max) : cut;
}

std::vector<std::string> distinct_cuts(const std::vector<std::string>& names, size_t max, size_t most) {
  size_t longest = 0;
  for (const std::string& n : names) longest = std::max(longest, utf8_length(n));
  most = std::max(most, max);
  // Two names read alike when their cuts are equal though the names are not.
  auto apart = [&](const std::vector<std::string>& cuts) {
    std::map<std::string_view, std::string_view> named;
    for (size_t i = 0; i < names.size(); ++i)
      if (named.emplace(cuts[i], names[i]).first->second != names[i]) return false;
    return true;
  };
  auto cut_all = [&](auto cut, size_t len) {
    std::vector<std::string> cuts(names.size());
    for (size_t i = 0; i < names.size(); ++i) cuts[i] = cut(names[i], len);
    return cuts;
  };
  // The shortest length from `from` to `most` at which a way of cutting keeps the names apart.
  using Cuts = std::pair<size_t, std::vector<std::string>>;
  auto shortest = [&](auto cut, size_t from) -> std::optional<Cuts> {
    for (size_t len = std::max(from, max); len <= most; ++len) {
      std::vector<std::string> cuts = cut_all(cut, len);
      if (apart(cuts)) return Cuts{len, std::move(cuts)};
      if (len >= longest) break;
    }
    return std::nullopt;
  };
  std::optional<Cuts> end = shortest(truncate_text, max);
  // A middle cut reads as its name only with three letters of its start (9 characters and up), and
  // is taken only where it is a good deal shorter: names that differ at their ends
  // ("throughput_rate_1", "throughput_rate_2").
  std::optional<Cuts> middle = shortest(truncate_middle, 9);
  if (middle && (!end || middle->first + 3 <= end->first)) return middle->second;
  if (end) return end->second;
  return cut_all(truncate_text, max);  // alike however they are cut within `most`
}

namespace {

// Brackets of every kind closed, in order.
bool brackets_balanced(std::string_view text) {
  std::string open;
  for (char c : text) {
    if (c == '(' || c == '[' || c == '{') open += c;
    if (c == ')' || c == ']' || c == '}') {
      char want = c == ')' ? '(' : c == ']' ? '[' : '{';
      if (open.empty() || open.back() != want) return false;
      open.pop_back();
    }
  }
  return open.empty();
}

// An operator written as a word of its own ("F / (p - v)", "a + b (n + h)", "Lq = ..."): the
// text is a formula, and a parenthesis at its end is one of its operands, not a remark.
bool has_operator_word(std::string_view text) {
  static constexpr std::string_view kOperators = "+-*/^=<>";
  for (size_t i = 0; i < text.size(); ++i) {
    if (kOperators.find(text[i]) == std::string_view::npos) continue;
    bool before = i == 0 || text[i - 1] == ' ';
    bool after = i + 1 == text.size() || text[i + 1] == ' ';
    if (before && after) return true;
  }
  return false;
}

}  // namespace

std::string strip_trailing_parenthetical(std::string_view text) {
  if (!text.ends_with(")")) return std::string(text);
  size_t at = text.rfind(" (");
  if (at == std::string_view::npos) return std::string(text);
  std::string_view left = text.substr(0, at), group = text.substr(at + 1);
  if (!brackets_balanced(left) || !brackets_balanced(group) || has_operator_word(left)) return std::string(text);
  return std::string(left);
}

std::string without_bracketed_remarks(std::string_view text) {
  // The words outside every bracket: a formula's brackets are its operands.
  std::string words;
  int level = 0;
  for (char c : text) {
    if (c == '(') ++level;
    if (level == 0) words += c;
    if (c == ')' && level > 0) --level;
  }
  if (has_operator_word(words)) return std::string(text);
  std::string out;
  size_t outside = 0;  // where the text after the last bracket left out starts
  for (size_t open = text.find(" ("); open != std::string_view::npos; open = text.find(" (", open + 1)) {
    // The bracket opened here, to its matching close; none that stays open.
    size_t close = open + 1;
    for (int depth = 0; close < text.size(); ++close) {
      if (text[close] == '(') ++depth;
      if (text[close] == ')' && --depth == 0) break;
    }
    if (close >= text.size()) break;
    const std::string_view group = text.substr(open + 2, close - open - 2);
    // A bracket right before another mark than a separator is part of what follows ("(R - mu)/sigma").
    const bool ends_words = close + 1 == text.size() || std::string_view(" ,;:.").find(text[close + 1]) != std::string_view::npos;
    if (group.find(' ') != std::string_view::npos && !has_operator_word(group) && ends_words) {
      out.append(text.substr(outside, open - outside));
      outside = close + 1;
    }
    open = close;  // a bracket inside goes with its group
  }
  if (outside == 0) return std::string(text);
  out.append(text.substr(outside));
  return out;
}

std::optional<double> json_finite(const json::Value& v) {
  if (!v.is_number()) return std::nullopt;
  std::optional<double> d = v.as_double();
  if (!d || !std::isfinite(*d)) return std::nullopt;
  return d;
}

std::optional<std::vector<double>> json_numbers(const std::vector<json::Value>& values) {
  std::vector<double> out;
  out.reserve(values.size());
  for (const json::Value& v : values) {
    std::optional<double> d = json_finite(v);
    if (!d) return std::nullopt;
    out.push_back(*d);
  }
  return out;
}

std::optional<std::pair<double, double>> json_complex(const json::Value& v) {
  if (std::optional<double> x = json_finite(v)) return std::pair{*x, 0.0};
  if (!v.is_object()) return std::nullopt;
  const json::Value* re = v.find("re");
  const json::Value* im = v.find("im");
  if (!re || !im) return std::nullopt;
  std::optional<double> a = json_finite(*re), b = json_finite(*im);
  if (!a || !b) return std::nullopt;
  return std::pair{*a, *b};
}

std::string complex_text(double re, double im, int digits) {
  if (im == 0.0) return format_sig_digits(re, digits);
  return format_sig_digits(re, digits) + (im < 0 ? " - " : " + ") + format_sig_digits(std::fabs(im), digits) + "i";
}

std::optional<std::string> json_scalar_label(const json::Value& v) {
  if (v.is_bool()) return std::string(v.as_bool() ? "yes" : "no");
  if (v.is_string() && utf8_length(v.text()) <= 48) return v.text();
  return std::nullopt;
}

std::optional<std::string> value_category(const json::Value& v) {
  if (v.is_string() && v.text().empty()) return std::nullopt;
  return json_scalar_label(v);
}

namespace {

// The entries of a short numeric list that a label shows (its first four).
std::optional<std::vector<double>> shown_entries(const json::Value& v) {
  if (!v.is_array() || v.items().empty() || v.items().size() > 400) return std::nullopt;
  std::optional<std::vector<double>> xs = json_numbers(v.items());
  if (xs && xs->size() > 4) xs->resize(4);
  return xs;
}

}  // namespace

std::optional<std::string> output_label(const AnswerOutput& out, int digits) {
  std::string unit = unit_suffix_unless_one(out.unit);
  if (std::optional<double> x = json_finite(out.value)) return out.symbol + " = " + format_sig_digits(*x, digits) + unit;
  if (auto c = json_complex(out.value)) return out.symbol + " = " + complex_text(c->first, c->second, digits);
  if (auto xs = shown_entries(out.value)) {
    std::vector<std::string> first;
    for (double x : *xs) first.push_back(format_sig_digits(x, digits));
    return out.symbol + " = [" + join(first, ", ") + (out.value.items().size() >= 5 ? ", ..." : "") + "]" + unit;
  }
  if (auto s = json_scalar_label(out.value)) return out.symbol + " = " + *s;
  return std::nullopt;
}

std::vector<double> output_label_numbers(const AnswerOutput& out) {
  if (std::optional<double> x = json_finite(out.value)) return {*x};
  if (auto c = json_complex(out.value)) return c->second == 0.0 ? std::vector{c->first} : std::vector{c->first, std::fabs(c->second)};
  return shown_entries(out.value).value_or(std::vector<double>{});
}

std::string bracketed_unit(std::string_view unit) {
  if (unit.empty() || unit == "1") return "";
  return " (" + std::string(unit) + ")";
}

std::string output_axis_label(const Outputs& outputs, const SeriesRef& series) {
  std::string entry = series.is_whole() ? "" : ", entry " + std::to_string(series.index + 1);
  std::string label = series.symbol, unit;
  for (const AnswerOutput& o : outputs) {
    if (o.symbol != series.symbol) continue;
    if (!o.meaning.empty()) label = o.meaning;
    unit = bracketed_unit(o.unit);
    break;
  }
  // Uncut: the one place that shows it cuts it to its own room, keeping the entry and the unit.
  return capitalize_name(label) + entry + unit;
}

std::string output_subject(const Outputs& outputs, const SeriesRef& series) {
  std::string label = output_axis_label(outputs, series);
  std::string bare = strip_trailing_parenthetical(label);
  if (bare.size() == label.size()) {
    // A bracket that names the value meaning none is a remark, also after a formula's operator
    // ("first period with |TS| > limit (0 = never)").
    size_t open = label.rfind(" (");
    if (open != std::string::npos && label.ends_with(")") && none_value(std::string_view(label).substr(open)))
      return label.substr(0, open);
    return bare;
  }
  // "product (1 - R_i)", "Sum w_i (|x - x_i| + |y - y_i|)": the bracket was an operand of the
  // formula the meaning writes, and what is left of it names another quantity (the product, the
  // sum of the weights); the output's own name says what is drawn.
  std::string_view group = std::string_view(label).substr(bare.size() + 2);
  group.remove_suffix(1);
  if (has_operator_word(group) && !none_value(std::string_view(label).substr(bare.size()))) return series_label(series);
  return bare;
}

std::string output_display_name(const Outputs& outputs, std::string_view name) {
  for (const AnswerOutput& o : outputs)
    if (o.symbol == name) return o.meaning.empty() ? o.symbol : o.meaning;
  return std::string(name);
}

std::string series_label(const SeriesRef& series) {
  if (series.is_whole()) return series.symbol;
  return series.symbol + "[" + std::to_string(series.index + 1) + "]";
}

std::string answer_value_label(const Outputs& outputs, const SeriesRef& ref) {
  const AnswerOutput* found = nullptr;
  for (const AnswerOutput& o : outputs)
    if (o.symbol == ref.symbol) { found = &o; break; }
  std::string base = found && !found->meaning.empty() ? found->meaning : ref.symbol;
  std::string label = truncate_text(capitalize_name(base), 48);
  if (!ref.is_whole()) label += ", entry " + std::to_string(ref.index + 1);
  if (found) label += bracketed_unit(found->unit);
  return label;
}

std::string computed_title(std::string_view label) {
  std::string m = truncate_text(label, 70);
  if (m.size() > 3 && unicode_lower(m).starts_with("the ")) return capitalize_first(m) + ", as computed";
  return "The computed " + lower_initial_word(m);
}

std::optional<std::string> input_value_text(const InputValue& v) {
  switch (v.kind()) {
    case InputValue::Kind::Text: return v.as_text();
    case InputValue::Kind::Int: return std::to_string(v.as_int());
    case InputValue::Kind::Float: return float_repr(v.as_float());
    case InputValue::Kind::Json: {
      const json::Value& j = v.as_json();
      if (j.is_bool()) return std::string(j.as_bool() ? "true" : "false");
      if (j.is_string()) return j.text();
      return std::nullopt;
    }
  }
  return std::nullopt;
}

std::vector<std::string> point_labels(const std::vector<std::string>& names,
                                      const std::vector<std::optional<double>>& values, size_t from,
                                      size_t to) {
  std::vector<double> present;
  for (size_t i = from; i < to && i < names.size() && i < values.size(); ++i)
    if (values[i]) present.push_back(*values[i]);
  const int digits = distinguishing_digits(present);
  std::vector<std::string> out;
  for (size_t i = from; i < to && i < names.size(); ++i) {
    bool has = i < values.size() && values[i].has_value();
    out.push_back(names[i] + ": " + (has ? format_sig_digits(*values[i], digits) : std::string("no answer")));
  }
  return out;
}

std::string join(const std::vector<std::string>& parts, std::string_view sep) {
  std::string out;
  for (size_t i = 0; i < parts.size(); ++i) {
    if (i) out += sep;
    out += parts[i];
  }
  return out;
}

}  // namespace qz::fig
