// No figure title or axis title is cut inside a word: where a text is shortened with "...", what
// stands before it ends with a word the capability's own texts use, and what follows starts with
// one. Every figure of every worked example, of realistic requests and of the same requests with
// their first number at each end of the doubles, whose titles can change with the values.
#include <gtest/gtest.h>

#include <cctype>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "figure_sweeps.h"
#include "figures/svg_text.h"
#include "json/json.h"
#include "lib/model.h"
#include "drawn_figure.h"
#include "app/app.h"

using namespace vornik;

namespace {

// The runs of letters, digits and underscores of a text, lower-cased (a title capitalises its first).
std::vector<std::string> tokens(const std::string& text) {
  std::vector<std::string> out;
  std::string run;
  for (char c : text) {
    if (std::isalnum(static_cast<unsigned char>(c)) || c == '_' || (c & 0x80)) {
      run += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    } else if (!run.empty()) {
      out.push_back(std::move(run));
      run.clear();
    }
  }
  if (!run.empty()) out.push_back(std::move(run));
  return out;
}

void add_words(std::set<std::string>& words, const std::string& text) {
  for (std::string& t : tokens(text)) words.insert(std::move(t));
}

// The words a capability's figures may name: its own texts, its request and answer, and every
// text of its figures that was not cut.
std::set<std::string> vocabulary(const std::string& key, const std::string& request, const std::string& answer,
                                 const std::vector<std::string>& texts) {
  std::set<std::string> words;
  if (const CapData* data = find_capability(key)) {
    add_words(words, data->name);
    add_words(words, data->purpose);
    add_words(words, data->question);
    for (const Output& o : data->outputs) add_words(words, o.symbol + " " + o.meaning + " " + o.unit);
  }
  if (std::optional<CapabilityForm> form = build_form(key))
    for (const FormRow& row : form->rows) add_words(words, row.symbol + " " + row.meaning + " " + row.declared_unit);
  add_words(words, request);
  add_words(words, answer);
  for (const std::string& t : texts)
    if (t.find("...") == std::string::npos) add_words(words, t);
  return words;
}

// The titles of one figure: its own and its axes' ("qzp-l" texts), unescaped.
std::vector<std::string> titles_of(const qz::json::Value& figure) {
  std::vector<std::string> out{figure.find("title")->text()};
  static const std::regex label(R"(<text class="qzp-l"[^>]*>([^<]*)</text>)");
  const std::string svg = figure.find("svg")->text();
  qz::testing::each_match_starting(svg, "<text class=\"qzp-l\"", label,
                                   [&](const std::smatch& m) { out.push_back(qz::testing::svg_unescape(m[1])); });
  return out;
}

// Each place where `text` is cut whose neighbouring word is not a word of `words`.
std::vector<std::string> cuts_inside_words(const std::string& text, const std::set<std::string>& words) {
  std::vector<std::string> faults;
  for (size_t at = text.find("..."); at != std::string::npos; at = text.find("...", at + 3)) {
    const std::vector<std::string> before = tokens(text.substr(0, at));
    // A word runs into the cut only when no white space or mark stands between them.
    if (at > 0 && !before.empty() && (std::isalnum(static_cast<unsigned char>(text[at - 1])) || (text[at - 1] & 0x80)) &&
        !words.count(before.back()))
      faults.push_back("\"" + before.back() + "...\"");
    const size_t after_at = at + 3;
    const std::vector<std::string> after = tokens(text.substr(after_at));
    if (after_at < text.size() && !after.empty() &&
        (std::isalnum(static_cast<unsigned char>(text[after_at])) || (text[after_at] & 0x80)) && !words.count(after.front()))
      faults.push_back("\"..." + after.front() + "\"");
  }
  return faults;
}

}  // namespace

TEST(WholeWords, NoFigureTitleOrAxisTitleIsCutInsideAWord) {
  size_t titles = 0, cut = 0, inside = 0;
  for (const Request& r : titled_requests()) {
    const std::string& answer = laid_out(r.text).answer;
    auto list = qz::json::parse(laid_out(r.text).figures);
    ASSERT_TRUE(!list.is_err() && list.value().is_array()) << r.key << " (" << r.variant << ")";
    std::vector<std::string> texts;
    for (const qz::json::Value& f : list.value().items())
      for (const std::string& t : titles_of(f)) texts.push_back(t);
    const std::set<std::string> words = vocabulary(r.key, r.text, answer, texts);
    for (const std::string& t : texts) {
      ++titles;
      if (t.find("...") == std::string::npos) continue;
      ++cut;
      for (const std::string& fault : cuts_inside_words(t, words)) {
        ++inside;
        ADD_FAILURE() << r.key << " (" << r.variant << "): \"" << t << "\" cuts a word at " << fault;
      }
    }
  }
  std::printf("%zu titles, %zu of them cut\n", titles, cut);
  EXPECT_GT(titles, 500u);
  EXPECT_EQ(inside, 0u) << "of " << cut << " cut titles";
}

namespace {

// The symbols of a capability's formulas: the runs of letters, digits and underscores of its
// equation, as written (a subscript run stands apart from the symbol it marks), that are a single
// letter or hold a digit or an underscore; the words of the equation ("if", "order") are not.
std::set<std::string> formula_symbols(const std::string& key) {
  std::set<std::string> out;
  const CapData* data = find_capability(key);
  if (!data) return out;
  std::string text;
  for (const EqRun& run : data->eq) text += run.text + " ";
  std::string word;
  for (char c : text + " ") {
    if (std::isalnum(static_cast<unsigned char>(c)) || c == '_') {
      word += c;
    } else if (!word.empty()) {
      if (word.size() == 1 || word.find_first_of("0123456789_") != std::string::npos) out.insert(word);
      word.clear();
    }
  }
  return out;
}

}  // namespace

// A title starts with a capital letter, except where its first word is a symbol of the formula
// ("b", "a + b (n + h)", "d L (1 + alpha) / C"): capitalised, it would name another symbol or none
// ("B", "A + b (n + h)").
TEST(WholeWords, NoTitleCapitalisesASymbolOfItsFormula) {
  size_t titles = 0, symbols = 0, capitalised = 0;
  for (const Request& r : titled_requests()) {
    const std::set<std::string> formula = formula_symbols(r.key);
    auto list = qz::json::parse(laid_out(r.text).figures);
    ASSERT_TRUE(!list.is_err() && list.value().is_array()) << r.key << " (" << r.variant << ")";
    for (const qz::json::Value& f : list.value().items())
      for (const std::string& t : titles_of(f)) {
        ++titles;
        size_t end = 0;
        while (end < t.size() && (std::isalnum(static_cast<unsigned char>(t[end])) || t[end] == '_')) ++end;
        const std::string first = t.substr(0, end);
        // "X-bar chart" is the chart's own name, capitalised by custom.
        if (first.empty() || (end < t.size() && t[end] == '-')) continue;
        std::string lowered = first;
        lowered[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(lowered[0])));
        if (formula.count(lowered)) ++symbols;
        if (lowered == first || !formula.count(lowered) || formula.count(first)) continue;
        ++capitalised;
        ADD_FAILURE() << r.key << " (" << r.variant << "): \"" << t << "\" writes the symbol " << lowered << " as "
                      << first;
      }
  }
  std::printf("%zu titles, %zu starting with a symbol of the formula, %zu of them capitalised\n", titles, symbols,
              capitalised);
  EXPECT_GT(symbols, 20u);
}
