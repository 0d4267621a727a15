// Headers split by bars: one scan for a header closed by ":", then the row under it.
#include "ask/bar_headers.h"

#include <optional>
#include <string>
#include <vector>

namespace qz::ask {

namespace {

struct BarSpan {
  size_t first = 0, last = 0;  // tokens, both included
};

struct BarRow {
  std::vector<BarSpan> names, values;
  size_t mark = 0;  // the ":" between the header and its row
};

bool bar_at(const Tokens& t, size_t i) { return symbol_is(t, i, "|"); }

// A token that ends a header's first name or a row's last value: the end of a sentence or clause,
// or a dash spaced on both sides.
bool closes_bar_part(const Tokens& t, size_t i) {
  if (!t[i].is_symbol()) return false;
  const std::string& x = t[i].text;
  if (x == "." || x == "?" || x == "!" || x == ";" || x == ":" || x == "=" || x == ",") return true;
  return (x == "-" || x == "\u2013" || x == "\u2014") && t[i].spaced && i + 1 < t.size() && t[i + 1].spaced;
}

// The header's names: the spans between bars from the bar at `bar` back to the part's start and on
// to the ":" after it; none where a name is empty or writes a number.
std::optional<BarRow> bar_header_at(const Tokens& t, size_t bar) {
  size_t start = bar;
  while (start > 0 && !closes_bar_part(t, start - 1) && !bar_at(t, start - 1)) --start;
  if (start > 0 && bar_at(t, start - 1)) return std::nullopt;  // a later bar of a header already tried
  BarRow row;
  size_t first = start;
  // The names end at the colon; an "=" among them is no header.
  for (size_t i = start; i < t.size(); ++i) {
    if (t[i].is_number()) return std::nullopt;
    const bool bar = bar_at(t, i);
    // "a | b | c = 1 | 2 | 3" also reads as "c = 1": only a colon heads a row.
    const bool mark = symbol_is(t, i, ":");
    if (!bar && !mark && closes_bar_part(t, i)) return std::nullopt;
    if (!bar && !mark) continue;
    if (i == first) return std::nullopt;
    row.names.push_back({first, i - 1});
    first = i + 1;
    if (mark) {
      row.mark = i;
      return row.names.size() >= 2 ? std::optional<BarRow>(row) : std::nullopt;
    }
  }
  return std::nullopt;
}

// The row after the header's mark: spans between bars, each of one number, to the end of its part.
bool read_bar_row(const Tokens& t, BarRow& row) {
  size_t first = row.mark + 1, numbers = 0;
  for (size_t i = first; i <= t.size(); ++i) {
    const bool end = i == t.size() || (closes_bar_part(t, i) && !symbol_is(t, i, ","));
    if (i < t.size() && symbol_is(t, i, ",")) return false;
    if (!end && !bar_at(t, i)) {
      if (t[i].is_number()) ++numbers;
      continue;
    }
    if (i == first || numbers != 1) return false;
    row.values.push_back({first, i - 1});
    first = i + 1, numbers = 0;
    if (end) break;
  }
  return row.values.size() == row.names.size();
}

std::string bar_span_text(const TokenizedText& text, const BarSpan& s) {
  const Tokens& t = text.tokens;
  return text.normalised.substr(t[s.first].begin, t[s.last].end - t[s.first].begin);
}

// Whether the token at i ends a sentence, and so a run of parts set apart by bars.
bool ends_bar_run(const Tokens& t, size_t i) {
  return symbol_is(t, i, ".") || symbol_is(t, i, "?") || symbol_is(t, i, "!");
}

// Whether the part that starts at token i opens with a word or a bracket: a label or a clause, no
// cell of a row.
bool opens_with_words(const Tokens& t, size_t i) {
  return i < t.size() && (t[i].is_word() || t[i].is_group()) && !bar_at(t, i) && !ends_bar_run(t, i);
}

// The text with the bars of each sentence whose every part opens with words written as ";".
TokenizedText with_labelled_parts_apart(const TokenizedText& text) {
  const Tokens& t = text.tokens;
  std::vector<size_t> bars;
  size_t start = 0;
  for (size_t i = 0; i <= t.size(); ++i) {
    if (i < t.size() && !ends_bar_run(t, i)) continue;
    std::vector<size_t> run;
    bool words = true;
    for (size_t k = start; k < i; ++k)
      if (bar_at(t, k)) {
        run.push_back(k);
        words = words && opens_with_words(t, k + 1);
      }
    if (!run.empty() && words && opens_with_words(t, start)) bars.insert(bars.end(), run.begin(), run.end());
    start = i + 1;
  }
  if (bars.empty()) return text;
  std::string out = text.normalised;
  for (size_t k : bars) out[t[k].begin] = ';';
  return tokenize_question_text(out);
}

TokenizedText with_bar_headers_paired_alone(const TokenizedText& text) {
  const Tokens& t = text.tokens;
  std::vector<BarRow> rows;
  for (size_t i = 0; i < t.size(); ++i) {
    if (!bar_at(t, i)) continue;
    std::optional<BarRow> row = bar_header_at(t, i);
    if (!row || !read_bar_row(t, *row)) continue;
    i = row->values.back().last;
    rows.push_back(std::move(*row));
  }
  if (rows.empty()) return text;
  std::string out;
  size_t at = 0;  // bytes of the normalised text written so far
  for (const BarRow& row : rows) {
    const uint32_t begin = t[row.names.front().first].begin;
    out += text.normalised.substr(at, begin - at);
    const std::string mark = ": ";
    for (size_t k = 0; k < row.names.size(); ++k) {
      if (k > 0) out += "; ";
      out += bar_span_text(text, row.names[k]) + mark + bar_span_text(text, row.values[k]);
    }
    at = t[row.values.back().last].end;
  }
  out += text.normalised.substr(at);
  if (out.size() > kMaxTextChars) return text;
  return tokenize_question_text(out);
}

}  // namespace

TokenizedText with_bar_headers_paired(const TokenizedText& text) {
  return with_labelled_parts_apart(with_bar_headers_paired_alone(text));
}

}  // namespace qz::ask
