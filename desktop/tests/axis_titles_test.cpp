// Axis titles as a person reads them: each one within the length of its axis, measured with the
// glyphs the renderer draws, and a shortened one cut once, after whole words of its start, with only
// what says what its numbers are after the cut (an entry, a unit, the log scale). Every figure of
// every worked example, of realistic requests and of the worked examples with their first number
// at each end of the doubles.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "common/sanitizers.h"
#include "drawn_figure.h"
#include "figure_glyphs.h"
#include "figure_sweeps.h"
#include "data/capability_form.h"
#include "figures/axes.h"
#include "json/json.h"
#include "lcg.h"
#include "lib/model.h"
#include "tally.h"
#include "test_seed.h"

namespace vornik {
namespace axis_titles_test {
namespace {

// The plot area runs from x 96 to 504: the x title, centred under it, stays within that length. The
// y title, rotated and centred at y 161 beside a plot 234 px high, has the column left of the plot
// to itself and may run past the plot's ends as far as 11 px from the canvas's top (300 px): held to
// the plot's height, one title in six would lose its last words ("Least possible number of late
// jobs"). The titles are set in 15 px bold.
constexpr double kXAxisLength = 504 - 96, kYTitleLength = 2 * (161 - 11);
constexpr double kTitlePx = 15;

struct AxisTitle {
  bool vertical = false;
  std::string text;
};

// The two axis titles draw_axes writes: the x title under the plot, the rotated y title left of it.
std::vector<AxisTitle> axis_titles(const std::string& svg) {
  std::vector<AxisTitle> out;
  static const std::regex x(R"re(<text class="qzp-l" x="300.0" y="326" text-anchor="middle">([^<]*)</text>)re");
  static const std::regex y(
      R"re(<text class="qzp-l" transform="translate\(16,161.0\) rotate\(-90\)" text-anchor="middle">([^<]*)</text>)re");
  std::smatch m;
  if (std::regex_search(svg, m, x)) out.push_back({false, qz::testing::svg_unescape(m[1])});
  if (std::regex_search(svg, m, y)) out.push_back({true, qz::testing::svg_unescape(m[1])});
  return out;
}

// The ink's length along the line of the text.
double ink_length(const std::string& text) {
  return testing::figure_text_extents(text, false, true, kTitlePx).width;
}

// What a shortened title may keep after its cut: the entry, the unit (one level of brackets inside
// it) and the log-scale note, each whole.
bool only_kept_end(const std::string& after) {
  static const std::regex kept(
      R"(^(, entry \d+|, row \d+ column \d+)?( \((?:[^()]|\([^()]*\))*\))?( \(log scale\))?$)");
  return std::regex_match(after, kept);
}

// Where a title is cut: its "..." that follows a word; npos for none. An ellipsis standing as a
// word of its own ("periods 1, ..., n + 1") is the title's own text.
size_t cut_at(const std::string& text) {
  for (size_t at = text.find("..."); at != std::string::npos; at = text.find("...", at + 3))
    if (at > 0 && text[at - 1] != ' ') return at;
  return std::string::npos;
}

// Each fault of one axis title, one line each.
std::vector<std::string> title_faults(const AxisTitle& t) {
  std::vector<std::string> faults;
  const double length = ink_length(t.text), room = t.vertical ? kYTitleLength : kXAxisLength;
  char buf[96];
  if (length > room) {
    std::snprintf(buf, sizeof buf, " is %.0f px long in a room of %.0f px", length, room);
    faults.push_back(std::string(t.vertical ? "y" : "x") + " title \"" + t.text + "\"" + buf);
  }
  const size_t cut = cut_at(t.text);
  if (cut == std::string::npos) return faults;
  if (!only_kept_end(t.text.substr(cut + 3)))
    faults.push_back("cut mid-way: \"" + t.text + "\" keeps \"" + t.text.substr(cut + 3) + "\" after its cut");
  const char last = t.text[cut - 1];
  if (!std::isalnum(static_cast<unsigned char>(last)) && last != '_' && last != ')')
    faults.push_back("cut after a mark: \"" + t.text + "\"");
  return faults;
}

TEST(AxisTitles, EveryTitleFitsItsAxisAndIsCutOnlyAtItsEnd) {
  size_t titles = 0, cut = 0, failing = 0;
  std::map<std::string, size_t> by_rule;
  for_each_titled_figure([&](const Request& r, const qz::json::Value& f) {
    for (const AxisTitle& t : axis_titles(f.find("svg")->text())) {
      ++titles;
      cut += cut_at(t.text) != std::string::npos;
      const std::vector<std::string> faults = title_faults(t);
      failing += !faults.empty();
      for (const std::string& fault : faults) {
        ++by_rule[fault.substr(0, fault.find_first_of(":\""))];
        ADD_FAILURE() << r.key << " / " << f.find("slug")->text() << " (" << r.variant << "): " << fault;
      }
    }
  });
  std::printf("%zu axis titles, %zu of them cut, %zu with faults\n", titles, cut, failing);
  for (auto [rule, n] : by_rule) std::printf("  %s: %zu\n", rule.c_str(), n);
  EXPECT_GT(titles, qz::kBuiltWithSanitizers ? 150u : 500u);
}

// ---- Generated titles ---------------------------------------------------------------------------
// Titles built of the model's own words, wide and narrow made-up ones, remarks and formula operands
// in brackets, an entry and a unit, drawn on linear and log axes and measured as drawn.

// The runs of letters, digits and underscores of a text.
std::vector<std::string> words_of(const std::string& text) {
  std::vector<std::string> out;
  std::string run;
  for (char c : text + " ") {
    if (std::isalnum(static_cast<unsigned char>(c)) || c == '_') {
      run += c;
    } else if (!run.empty()) {
      out.push_back(run);
      run.clear();
    }
  }
  return out;
}

// Every word of the model's inputs' and outputs' meanings, once.
std::vector<std::string> model_words() {
  std::set<std::string> words;
  for (const qz::ProcedureRecord& rec : ie::ie_model().procedures) {
    for (const qz::ProcedureOutput& o : rec.outputs)
      for (const std::string& w : words_of(o.meaning)) words.insert(w);
    if (std::optional<CapabilityForm> form = build_form(rec.key))
      for (const FormRow& row : form->rows)
        for (const std::string& w : words_of(row.meaning)) words.insert(w);
  }
  return {words.begin(), words.end()};
}

struct GeneratedTitle {
  std::string title;  // as the figure is given it
  std::string end;    // the entry and the unit it ends with ("" for none)
};

GeneratedTitle generated_title(qz::testing::Lcg& rng, const std::vector<std::string>& words) {
  auto pick = [&](size_t n) { return static_cast<size_t>(rng.next() * static_cast<double>(n)); };
  auto word = [&]() -> std::string {
    switch (pick(8)) {
      case 0: return std::string(1 + pick(9), 'W');  // the widest letters
      case 1: return std::string(1 + pick(12), 'i');  // the narrowest
      default: return words[pick(words.size())];
    }
  };
  auto phrase = [&](size_t n) {
    std::string out;
    for (size_t i = 0; i < n; ++i) out += (i ? " " : "") + word();
    return out;
  };
  std::string head = phrase(1 + pick(12));
  head[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(head[0])));
  // A bracket inside: a remark of some words, or a formula's operand, before more words.
  switch (pick(4)) {
    case 0: head += " (" + phrase(2 + pick(3)) + ")" + (pick(2) ? " " + phrase(1 + pick(4)) : ""); break;
    case 1: head += " (" + word() + " - " + word() + ")"; break;
    default: break;
  }
  std::string end;
  switch (pick(3)) {
    case 0: end += ", entry " + std::to_string(1 + pick(12)); break;
    case 1: end += ", row " + std::to_string(1 + pick(9)) + " column " + std::to_string(1 + pick(9)); break;
    default: break;
  }
  switch (pick(4)) {
    case 0: end += " (" + word() + ")"; break;
    case 1: end += " (per " + word() + ")"; break;
    default: break;
  }
  return {head + end, end};
}

// Whether the words of `part` are the first words of `whole`, save those of brackets left out
// whole: each word of the part found in order among the whole's, the first ones first.
bool words_kept_in_order(const std::string& part, const std::string& whole) {
  const std::vector<std::string> kept = words_of(part), all = words_of(whole);
  size_t at = 0;
  for (const std::string& w : kept) {
    while (at < all.size() && all[at] != w) ++at;
    if (at == all.size()) return false;
    ++at;
  }
  return kept.empty() || all.empty() || kept.front() == all.front();
}

// Each fault of a drawn title against the title it was given.
std::vector<std::string> generated_title_faults(const GeneratedTitle& given, const std::string& drawn, bool vertical,
                                                bool log) {
  std::vector<std::string> faults = title_faults({vertical, drawn});
  const std::string note = " (log scale)";
  std::string shown = drawn;
  if (log != shown.ends_with(note)) faults.push_back(std::string("log scale ") + (log ? "not said" : "said"));
  if (log && shown.ends_with(note)) shown.resize(shown.size() - note.size());
  const double room = vertical ? kYTitleLength : kXAxisLength;
  const double whole = testing::figure_text_extents(given.title + (log ? note : ""), false, true, kTitlePx).x_advance;
  if (whole <= room && shown != given.title) faults.push_back("cut though " + std::to_string(whole) + " px fit");
  if (shown == given.title) return faults;
  const size_t cut = cut_at(shown);
  const std::string head = shown.substr(0, cut == std::string::npos ? shown.size() : cut);
  if (!words_kept_in_order(head, given.title)) faults.push_back("words not the title's own, in its order");
  // A word cut off at its end: the last word kept must stand whole in the title.
  const std::vector<std::string> head_words = words_of(head), all = words_of(given.title);
  if (!head_words.empty() && std::find(all.begin(), all.end(), head_words.back()) == all.end())
    faults.push_back("a word cut: \"" + head_words.back() + "\"");
  if (cut != std::string::npos) {
    const std::string after = shown.substr(cut + 3);
    if (!after.empty() && !given.end.ends_with(after) && given.end.find(after) != 0)
      faults.push_back("\"" + after + "\" after the cut is not the title's entry or unit");
    static const std::set<std::string> joiners = {"a", "an", "and", "at", "by", "for", "in", "of", "on", "or", "per", "the", "to", "with"};
    // Two words of which the second joins are kept where dropping it would leave a single word.
    if (head_words.size() >= 3 && joiners.count(head_words.back())) faults.push_back("a joining word before the cut");
  }
  if (std::count(shown.begin(), shown.end(), '(') != std::count(shown.begin(), shown.end(), ')'))
    faults.push_back("a bracket cut open");
  return faults;
}

TEST(AxisTitles, GeneratedTitlesFitTheirAxesAndKeepWholeWordsEntryUnitAndScale) {
  const std::vector<std::string> words = model_words();
  ASSERT_GT(words.size(), 300u);
  qz::testing::Lcg rng{qz::testing::test_seed("QZ_AXIS_TITLES_SEED", 56)};
  qz::testing::Tally tally(20);
  size_t cut = 0;
  for (int i = 0; i < 600; ++i) {
    const GeneratedTitle x = generated_title(rng, words), y = generated_title(rng, words);
    const bool log = rng.next() < 0.3;
    std::string svg;
    qz::fig::draw_axes(svg, qz::fig::x_axis(1, 100, log), qz::fig::y_axis(1, 1e4, log), x.title, y.title, "");
    const qz::testing::DrawnFigure drawn = qz::testing::read_drawn_figure(svg);
    for (const auto& [given, shown, vertical] : {std::tuple{x, drawn.x.title, false}, std::tuple{y, drawn.y.title, true}}) {
      cut += cut_at(shown) != std::string::npos;
      const std::vector<std::string> faults = generated_title_faults(given, shown, vertical, log);
      std::string what = std::string(vertical ? "y" : "x") + " title \"" + given.title + "\" drawn as \"" + shown + "\":";
      for (const std::string& f : faults) what += " " + f + ";";
      tally(faults.empty(), what);
    }
  }
  std::printf("%zu titles cut\n", cut);
  tally.report("generated axis titles");
}

}  // namespace
}  // namespace axis_titles_test
}  // namespace vornik
