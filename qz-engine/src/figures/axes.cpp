#include "figures/axes.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

#include "figures/labels.h"
#include "figures/svg_text.h"
#include "figures/text_boxes.h"
#include "lib/unicode.h"

namespace qz::fig {

namespace {

// No axis has more ticks than this (a logarithmic one labels at most 6 decades anyway).
constexpr size_t kMaxTicks = 12;

// A decade exponent held to +-400; NaN gives 0.
double decade_exponent(double e) {
  if (std::isnan(e)) return 0.0;
  return std::clamp(e, -400.0, 400.0);
}

}  // namespace

double Axis::pos(double v) const {
  double t;
  if (log) t = (std::log10(v) - std::log10(min)) / (std::log10(max) - std::log10(min));
  else if (std::isfinite(max - min)) t = (v - min) / (max - min);
  else t = (v / 2 - min / 2) / (max / 2 - min / 2);  // a span past the largest double, halved
  return pix0 + t * (pix1 - pix0);
}

namespace {

// Nice steps of 1, 2 or 5 times a power of ten from min to max, at least 1 on a whole axis.
std::vector<double> linear_ticks(double min, double max, bool whole) {
  std::vector<double> ticks;
  // The span of a range across most of the doubles overflows; a fifth of it is taken halved.
  double span = max - min;
  double raw = std::isfinite(span) ? span / 5.0 : (max / 2 - min / 2) / 2.5;
  double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
  double ratio = raw / magnitude;
  double factor = ratio < 1.5 ? 1.0 : ratio < 3.0 ? 2.0 : ratio < 7.0 ? 5.0 : 10.0;
  double step = magnitude * factor;
  // Between two whole numbers there is no value of a count to mark.
  if (whole && step < 1.0) step = 1.0;
  // An empty, reversed or NaN range, or one so narrow that its fifth underflows, has one tick.
  if (!(span > 0.0) || !(step > 0.0) || !std::isfinite(step)) {
    ticks.push_back(whole ? std::round(min) : min);
    return ticks;
  }
  double t = std::ceil(min / step) * step;
  double tolerance = step * 1e-9;
  double bound = max + tolerance;
  // A step below the spacing of the doubles there would add nothing: each tick must move on.
  while (t <= bound && std::isfinite(t) && ticks.size() < kMaxTicks && (ticks.empty() || t > ticks.back())) {
    // A residue of the repeated additions near zero is written as 0 (also where the tolerance of
    // a subnormal step underflows to 0, so that no tick reads "-0").
    ticks.push_back(std::fabs(t) < tolerance || t == 0.0 ? 0.0 : t);
    t = t + step;
  }
  return ticks;
}

// The multiples m 10^e (m from the given list) within the axis, for the decades it touches.
std::vector<double> decade_multiples(const Axis& axis, std::initializer_list<double> multiples) {
  std::vector<double> ticks;
  double lowest = decade_exponent(std::floor(std::log10(axis.min)));
  double highest = decade_exponent(std::floor(std::log10(axis.max)));
  for (double e = lowest; e <= highest && ticks.size() < kMaxTicks; ++e)
    for (double m : multiples) {
      // m 10^e written from its digits, so that 0.2 is the double nearest 0.2 (as labels read it).
      double t = e < 0 ? m / std::pow(10.0, -e) : m * std::pow(10.0, e);
      if (t >= axis.min * (1 - 1e-12) && t <= axis.max * (1 + 1e-12) && std::isfinite(t) && t > 0 &&
          (!axis.whole || t == std::floor(t)) && ticks.size() < kMaxTicks)
        ticks.push_back(t);
    }
  return ticks;
}

}  // namespace

std::vector<double> axis_ticks(const Axis& axis) {
  if (!axis.log) return linear_ticks(axis.min, axis.max, axis.whole);
  // The decade exponents of positive finite doubles lie within -324..308; holding them to
  // +-400 bounds the count (a bound that is not a positive number gives one of these ends).
  std::vector<double> ticks;
  double lowest = decade_exponent(std::ceil(std::log10(axis.min)));
  double highest = decade_exponent(std::floor(std::log10(axis.max)));
  // At most six decades are labelled.
  double step = std::max(std::ceil((highest - lowest + 1) / 6.0), 1.0);
  for (double e = lowest; e <= highest && ticks.size() < kMaxTicks; e += step) {
    double t = std::pow(10.0, e);
    if (t > 0 && std::isfinite(t) && (!axis.whole || t >= 1)) ticks.push_back(t);
  }
  // Two marks or fewer do not show that the scale is logarithmic, nor let a value be read off:
  // finer multiples of the decades, else the linear steps, which a log axis places as well.
  if (ticks.size() >= 3) return ticks;
  if (!(axis.min > 0) || !(axis.max > axis.min) || !std::isfinite(axis.max)) {
    // Bounds no log axis has: one tick between them, as ever.
    if (ticks.empty()) ticks.push_back(std::sqrt(axis.max / axis.min) * axis.min);
    return ticks;
  }
  for (std::initializer_list<double> multiples :
       {std::initializer_list<double>{1, 2, 5}, std::initializer_list<double>{1, 2, 3, 4, 5, 6, 7, 8, 9}}) {
    std::vector<double> finer = decade_multiples(axis, multiples);
    if (finer.size() >= 3) return finer;
  }
  std::vector<double> linear = linear_ticks(axis.min, axis.max, axis.whole);
  return linear.size() > ticks.size() ? linear : ticks;
}

namespace {

// The length of the entry a title names at `at` (", entry 3", ", row 2 column 1"); 0 for none.
size_t entry_length(std::u32string_view title, size_t at) {
  std::u32string_view rest = title.substr(at);
  auto digits_from = [&](size_t i) {
    size_t j = i;
    while (j < rest.size() && rest[j] >= U'0' && rest[j] <= U'9') ++j;
    return j > i ? j : 0;
  };
  if (rest.starts_with(U", entry ")) return digits_from(8);
  if (!rest.starts_with(U", row ")) return 0;
  size_t row = digits_from(6);
  if (row == 0 || !rest.substr(row).starts_with(U" column ")) return 0;
  return digits_from(row + 8);
}

// A bracket that ends a title names its unit when it is one word ("(USD)", "(decimal)") or a rate
// ("(per time unit)", "(units per year)"); a longer bracket there ("(same units as demand)") is a
// remark of the title's own.
bool names_a_unit(std::u32string_view group) {
  return group.find(U' ') == std::u32string_view::npos || group.starts_with(U"per ") ||
         group.find(U" per ") != std::u32string_view::npos;
}

// Where the part of a title starts that says what its numbers are: a trailing bracketed unit
// and an entry before it; the title's length when there is neither.
size_t kept_end_start(std::u32string_view title) {
  size_t start = title.size();
  if (!title.empty() && title.back() == U')') {
    int depth = 0;
    for (size_t i = title.size(); i-- > 0;) {
      if (title[i] == U')') ++depth;
      if (title[i] == U'(' && --depth == 0) {
        if (i > 0 && title[i - 1] == U' ' && names_a_unit(title.substr(i + 1, title.size() - i - 2))) start = i - 1;
        break;
      }
    }
  }
  // An entry ends right where the unit starts, opened by the last ", " before it.
  if (start >= 2) {
    size_t comma = title.substr(0, start).rfind(U", ");
    if (comma != std::u32string_view::npos && entry_length(title, comma) == start - comma) start = comma;
  }
  return start;
}

// The words that join others: none reads well right before a cut.
constexpr std::array<std::string_view, 14> kJoiners = {"a", "an", "and", "at", "by", "for", "in", "of", "on", "or", "per", "the", "to", "with"};

// A cut text ending in words that join ("...of each site, in...", "...tardiness by for...") without
// them, where two words or more stay before them.
std::string without_trailing_joiner(std::string cut) {
  if (!cut.ends_with("...")) return cut;
  std::string_view kept = std::string_view(cut).substr(0, cut.size() - 3);
  bool dropped = false;
  for (;;) {
    const size_t space = kept.rfind(' ');
    if (space == std::string_view::npos) break;
    const std::string_view last = kept.substr(space + 1);
    std::string_view rest = kept.substr(0, space);
    while (!rest.empty() && std::string_view(" ,;:").find(rest.back()) != std::string_view::npos) rest.remove_suffix(1);
    if (rest.find(' ') == std::string_view::npos) break;
    if (std::find(kJoiners.begin(), kJoiners.end(), last) == kJoiners.end()) break;
    kept = rest;
    dropped = true;
  }
  return dropped ? std::string(kept) + "..." : cut;
}

// Whether a cut of `source` reads before an entry and unit: two words or more, the last of them
// whole (a first word too long for the room is cut inside, and a number beside the cut goes with
// its word) and not one that joins ("Processing time of...").
bool reads_as_words(std::string_view cut, std::string_view source) {
  if (cut.find(' ') == std::string_view::npos) return false;
  if (!cut.ends_with("...")) return true;
  std::string_view kept = cut.substr(0, cut.size() - 3);
  if (!source.starts_with(kept) || kept.size() >= source.size()) return false;
  const auto next = static_cast<unsigned char>(source[kept.size()]);
  if (std::isalnum(next) || next >= 0x80 || next == '_') return false;
  const std::string_view last = kept.substr(kept.rfind(' ') + 1);
  return std::find(kJoiners.begin(), kJoiners.end(), last) == kJoiners.end();
}

// The text cut at a word end within max characters, never inside a bracket: where the cut would
// leave one open, the bracket goes whole.
std::string cut_outside_brackets(const std::string& text, size_t max) {
  // A text cut already ("periods 1, ..., n") is cut before its first cut: one "..." in all.
  if (size_t at = text.find("..."); at != std::string::npos && utf8_length(text) > max) {
    std::string before = text.substr(0, at);
    while (!before.empty() && (before.back() == ' ' || before.back() == ',')) before.pop_back();
    // A number beside the cut goes with its word: "periods 1..." reads as a cut "periods 12".
    if (!before.empty() && before.back() >= '0' && before.back() <= '9' && before.find(' ') != std::string::npos) {
      before.resize(before.rfind(' '));
      while (!before.empty() && (before.back() == ' ' || before.back() == ',')) before.pop_back();
    }
    if (before.find(' ') != std::string::npos) {
      if (utf8_length(before) + 3 <= max) return without_trailing_joiner(before + "...");
      return cut_outside_brackets(before, max);
    }
  }
  std::string cut = cut_at_word_end(text, max);
  if (cut.size() == text.size()) return cut;
  size_t open = std::string::npos;
  int depth = 0;
  for (size_t i = 0; i < cut.size(); ++i) {
    if (cut[i] == '(' && depth++ == 0) open = i;
    if (cut[i] == ')' && depth > 0) --depth;
  }
  if (depth == 0 || open == std::string::npos) return without_trailing_joiner(cut);
  while (open > 0 && (text[open - 1] == ' ' || text[open - 1] == ',')) --open;
  if (open == 0) return cut;
  return without_trailing_joiner(cut_at_word_end(text.substr(0, open), max));
}

}  // namespace

std::string axis_title_within(std::string_view title, double room, bool log) {
  const double note = log ? bold_text_width(kLogScaleNote, kAxisTitlePx) : 0.0;
  // No character is narrower than the apostrophe (627 of 2048 units per em): a longer start
  // cannot fit, and the search for the longest cut that does begins there.
  const double narrowest = 627.0 * kAxisTitlePx / 2048.0;
  const double chars = std::max(room - note, 0.0) / narrowest + 1;
  size_t max = std::min(utf8_length(title), chars < 4096 ? static_cast<size_t>(chars) : size_t{4096});
  std::string fitted(title);
  for (; max >= 4; --max) {
    fitted = fit_axis_title(title, max);
    if (bold_text_width(fitted, kAxisTitlePx) + note <= room) break;
  }
  return log ? fitted + std::string(kLogScaleNote) : fitted;
}

std::string fit_axis_title(std::string_view title, size_t max) {
  std::u32string cps = utf8_decode(title);
  if (cps.size() <= max) return std::string(title);
  // One long word (a symbol) has no word end to cut at: its middle goes.
  if (title.find(' ') == std::string_view::npos) return cut_between_words_once(title, max);
  // The start ends where its words do: no separating mark or space before a dropped part.
  auto trimmed = [](std::u32string_view head) {
    while (!head.empty() && (head.back() == U' ' || head.back() == U',' || head.back() == U';')) head.remove_suffix(1);
    return head;
  };
  const size_t start = kept_end_start(cps);
  // Remarks in brackets go whole before any word of the rest does.
  const std::string head_text = utf8_encode(std::u32string_view(cps).substr(0, start));
  if (std::string plain = without_bracketed_remarks(head_text); plain != head_text)
    return fit_axis_title(plain + utf8_encode(std::u32string_view(cps).substr(start)), max);
  // The entry and unit stay where two words or more of the start stand before them; a single word
  // and "..." before them ("Moving..., (last period + 1)") does not read. Else the unit goes whole
  // and the entry stays if it can; else both go.
  std::vector<std::pair<size_t, size_t>> kept_parts{{start, cps.size()}};
  if (size_t entry = entry_length(cps, start); entry > 0 && start + entry < cps.size())
    kept_parts.push_back({start, start + entry});
  for (auto [from, to] : kept_parts) {
    std::u32string_view head = trimmed(std::u32string_view(cps).substr(0, from));
    const size_t end_length = to - from;
    if (head.empty() || end_length == 0 || end_length + 3 >= max) continue;
    const std::string source = utf8_encode(head);
    std::string cut = cut_outside_brackets(source, max - end_length);
    if (reads_as_words(cut, source) && utf8_length(cut) + end_length <= max)
      return cut + utf8_encode(std::u32string_view(cps).substr(from, end_length));
  }
  std::u32string_view head = trimmed(std::u32string_view(cps).substr(0, start));
  if (head.empty()) return cut_outside_brackets(std::string(title), max);
  return cut_outside_brackets(utf8_encode(head), max);
}

void draw_axes(std::string& out, const std::optional<Axis>& x, const std::optional<Axis>& y,
               std::string_view x_title, std::string_view y_title, std::string_view note) {
  if (x) {
    for (const TickLabel& t : labelled_ticks(*x, true, false)) {
      out += "<line class=\"qzp-g\" x1=\"";
      put1(out, t.pos);
      out += "\" y1=\"44\" x2=\"";
      put1(out, t.pos);
      out += "\" y2=\"278\"/>";
      if (t.text.empty()) continue;
      out += "<text class=\"qzp-t\" x=\"";
      put1(out, t.at);
      out += "\" y=\"298\" text-anchor=\"middle\">";
      xml_escape_to(out, t.text);
      out += "</text>";
    }
  }
  if (y) {
    for (const TickLabel& t : labelled_ticks(*y, false, !y_title.empty())) {
      out += "<line class=\"qzp-g\" x1=\"96\" y1=\"";
      put1(out, t.pos);
      out += "\" x2=\"504\" y2=\"";
      put1(out, t.pos);
      out += "\"/>";
      if (t.text.empty()) continue;
      out += "<text class=\"qzp-t\" x=\"90\" y=\"";
      put1(out, t.pos + 5);
      out += "\" text-anchor=\"end\">";
      xml_escape_to(out, t.text);
      out += "</text>";
    }
  }
  out += "<rect class=\"qzp-f\" x=\"96\" y=\"44\" width=\"408\" height=\"234\"/>";
  if (!x_title.empty()) {
    out += "<text class=\"qzp-l\" x=\"300.0\" y=\"326\" text-anchor=\"middle\">";
    xml_escape_to(out, axis_title_within(x_title, kXTitleRoom, x && x->log));
    out += "</text>";
  }
  if (!y_title.empty()) {
    out += "<text class=\"qzp-l\" transform=\"translate(16,161.0) rotate(-90)\" text-anchor=\"middle\">";
    xml_escape_to(out, axis_title_within(y_title, kYTitleRoom, y && y->log));
    out += "</text>";
  }
  note_line(out, note);
}

std::string x_title_with_unit(std::string_view label, std::string_view unit) {
  return std::string(label) + bracketed_unit(unit);
}

namespace {

// A character of the legend's 13 px text is at most about 8.3 px wide (a digit of the Sans face);
// the row runs from the y title's right (x 24) to 504.
constexpr double kLegendCharWidth = 8.3;
constexpr double kLegendLeft = 24.0, kLegendRight = 504.0;

}  // namespace

void draw_legend(std::string& out, const std::vector<LegendItem>& items) {
  std::vector<const LegendItem*> shown;  // the last four named items, last first
  for (size_t k = items.size(); k-- > 0 && shown.size() < 4;)
    if (!items[k].name.empty()) shown.push_back(&items[k]);
  if (shown.empty()) return;
  // Each name cut in its middle (an entry's "[3]" stays) so that the whole row fits.
  double room = (kLegendRight - kLegendLeft) / static_cast<double>(shown.size()) - 22.0;
  size_t chars = std::clamp<size_t>(static_cast<size_t>(room / kLegendCharWidth), 3, 22);
  double x = kLegendRight;
  for (const LegendItem* item : shown) {
    std::string text = truncate_middle(item->name, chars);
    x -= kLegendCharWidth * static_cast<double>(utf8_length(text)) + 22.0;
    out += "<rect class=\"";
    out += item->cls;
    out += "\" x=\"";
    put1(out, x);
    out += "\" y=\"28\" width=\"12\" height=\"10\"/><text class=\"qzp-lt\" x=\"";
    put1(out, x + 16);
    out += "\" y=\"37\">";
    xml_escape_to(out, text);
    out += "</text>";
  }
}

const char* curve_class(size_t i) {
  static const char* const k[4] = {"qzp-c", "qzp-c2", "qzp-c3", "qzp-c4"};
  return k[i % 4];
}
const char* dot_class(size_t i) {
  static const char* const k[4] = {"qzp-d", "qzp-d2", "qzp-d3", "qzp-d4"};
  return k[i % 4];
}
const char* bar_class(size_t i) {
  static const char* const k[4] = {"qzp-b", "qzp-b2", "qzp-b3", "qzp-b4"};
  return k[i % 4];
}
const char* band_class(size_t i) {
  static const char* const k[4] = {"qzp-s", "qzp-s2", "qzp-s3", "qzp-s4"};
  return k[i % 4];
}

}  // namespace qz::fig
