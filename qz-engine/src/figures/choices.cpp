// Figures the set assembles itself: bars for every choice of a choice input, the heat map of a
// matrix output, letter shifts between a text input and a text output, and the answer over
// growing prefixes of word-like text inputs.
#include <algorithm>
#include <cmath>

#include "figures/builders.h"
#include "figures/context.h"
#include "figures/labels.h"
#include "figures/plots.h"
#include "figures/svg_text.h"
#include "lib/unicode.h"

namespace qz::fig {

namespace {

// Builds figures from the answer held in the context and, for choices and text prefixes, from
// further solves paid out of the shared FigureBudget. The solving builders change only the input
// under study and read every result through the first series, so the new values compare directly
// with the user's own. Input symbols are matched to their declarations first, and a symbol without
// one gives null and is passed over. A builder returns nullopt when nothing suits its figure,
// otherwise a body, title and caption together.
const InputDescriptor* context_descriptor(const FigureContext& ctx, std::string_view symbol) {
  for (const InputDescriptor& d : ctx.inputs)
    if (d.symbol == symbol) return &d;
  return nullptr;
}

// The spread is compared with 1e-12 of the larger magnitude, so 1 and 1 + 1e-13 count as equal
// while 1 and 1.001 do not. The test is negated so that a NaN spread also counts as equal. The
// vector must not be empty, because the iterators are dereferenced at once; both callers check the
// size first.
bool all_equal(const std::vector<double>& xs) {
  double mn = *std::min_element(xs.begin(), xs.end()), mx = *std::max_element(xs.begin(), xs.end());
  return !(mx - mn > 1e-12 * std::max(std::fabs(mx), std::fabs(mn)));
}

// Here m counts code points, not bytes, so a cut cannot split a multi-byte character. An m beyond
// the end gives the whole text.
std::string prefix_of(const std::u32string& text, size_t m) { return utf8_encode(text.substr(0, m)); }

}  // namespace

// Takes the user's inputs in their order and draws the first choice or boolean input that yields a
// useful chart. An input that fails after its solves is left for the next one, but the solves it
// used stay spent.
std::optional<FigureParts> choice_bars(FigureBudget& budget, const FigureContext& ctx) {
  if (ctx.user_inputs.empty() || ctx.inputs.empty() || ctx.series.empty()) return std::nullopt;
  const SeriesRef& first = ctx.series[0];
  std::string axis = output_axis_label(ctx.outputs, first);
  for (const auto& [symbol, value] : ctx.user_inputs) {
    const InputDescriptor* d = context_descriptor(ctx, symbol);
    if (!d || (d->type != "choice" && d->type != "boolean")) continue;
    size_t n = d->choices.size();
    // One solve is reserved for each choice but the user's own, so five choices need four solves
    // left. The n < 2 test must come first: with no choices, n - 1 would wrap round to a huge
    // number.
    if (n < 2 || n > 12 || solves_left(budget) < n - 1) continue;
    std::string user = unicode_lower(trim_unicode_space(input_value_text(value).value_or("")));
    std::vector<std::optional<double>> values;
    std::vector<size_t> highlighted;
    for (size_t i = 0; i < n; ++i) {
      const std::string& choice = d->choices[i];
      // The user's own choice, compared without regard to case, reads the answer in hand, which
      // saves a solve and makes its bar agree with the headline's source.
      if (unicode_lower(choice) == user) {
        values.push_back(output_number(ctx.outputs, first));
        highlighted.push_back(i);
        continue;
      }
      // A failed solve still pushes an empty value, because values, d->choices and the highlighted
      // indices must stay aligned by position.
      std::optional<Answer> a = solve_within_budget(budget, inputs_with_text(ctx.user_inputs, symbol, choice));
      values.push_back(a ? output_number(answer_output_rows(*budget.model, budget.key, *a), first) : std::nullopt);
    }
    std::vector<double> present;
    for (const auto& v : values)
      if (v) present.push_back(*v);
    // The size test also protects all_equal from an empty vector. Fewer than two values, or bars
    // of one height, would compare nothing, so the next input is tried.
    if (present.size() < 2 || all_equal(present)) continue;
    std::string meaning = d->meaning.empty() ? d->symbol : d->meaning;
    FigureParts parts;
    const std::vector<BarSeries> bars{BarSeries{"", values}};
    // The chart's own y ticks go to headline_beside, which raises the headline's digits until its
    // numbers read consistently beside them. Both calls must therefore get the same bars.
    parts.body = bar_chart(d->choices, bars, highlighted, x_title_with_unit(capitalize_name(meaning), ""), axis,
                           headline_beside(ctx, bar_chart_y_ticks(bars)));
    std::string bare = strip_trailing_parenthetical(axis);
    parts.title = cut_at_word_end(bare, 60) + " for each choice of " + lower_initial_word(cut_at_word_end(meaning, 50));
    parts.caption = capitalize_name(bare) + " for every choice of " + symbol +
                    ", every other input as you entered it (highlighted: your choice). " +
                    join(point_labels(d->choices, values, 0, n), "; ") + ".";
    return parts;
  }
  return std::nullopt;
}

// Accepts only an array of 1 to 40 rows, each an array of numbers, all with the same 1 to 40
// columns. So [[1,2,3],[4,5,6]] gives two rows of three, while [[1,2],[3]] gives nullopt; callers
// can index any row by the width of the first.
std::optional<std::vector<std::vector<double>>> numeric_matrix(const json::Value& v) {
  if (!v.is_array() || v.items().empty() || v.items().size() > 40) return std::nullopt;
  std::vector<std::vector<double>> rows;
  for (const json::Value& item : v.items()) {
    if (!item.is_array()) return std::nullopt;
    auto xs = json_numbers(item.items());
    if (!xs) return std::nullopt;
    rows.push_back(std::move(*xs));
  }
  size_t c = rows[0].size();
  if (c < 1 || c > 40) return std::nullopt;
  for (const auto& r : rows)
    if (r.size() != c) return std::nullopt;
  return rows;
}

// Needs no solve and no budget: the first output that reads as a numeric matrix is drawn.
std::optional<FigureParts> matrix_heat_map(const FigureContext& ctx) {
  for (const AnswerOutput& o : ctx.outputs) {
    // The match is on any part of the symbol, so an output with "edge" anywhere in its name is
    // passed over even when its value is a valid matrix.
    if (o.symbol.find("edge") != std::string::npos) continue;
    auto m = numeric_matrix(o.value);
    // A single cell has nothing to compare with, but one row of two entries is enough.
    if (!m || m->size() * (*m)[0].size() <= 1) continue;
    std::vector<std::string> rl, cl;
    for (size_t i = 1; i <= m->size(); ++i) rl.push_back(std::to_string(i));
    for (size_t j = 1; j <= (*m)[0].size(); ++j) cl.push_back(std::to_string(j));
    FigureParts parts;
    heat_map(parts.body, *m, rl, cl, ctx.headline);
    parts.title = cut_at_word_end(computed_title(o.meaning.empty() ? o.symbol : o.meaning), 60) + " (" +
                  std::to_string(m->size()) + " x " + std::to_string((*m)[0].size()) + ")";
    parts.caption = "Each cell is one entry of " + o.symbol + " for your inputs (row by row; shade by size and sign).";
    return parts;
  }
  return std::nullopt;
}

// Pairs a text input with the first string output that has equally many letters, then plots the
// shift at each position. No solve is needed.
std::optional<FigureParts> letter_shift_bars(const FigureContext& ctx) {
  if (ctx.user_inputs.empty() || ctx.inputs.empty()) return std::nullopt;
  // Keeps ASCII letters alone, so "Hi, Bob" becomes "HiBob" and positions count letters, not
  // characters. Bytes of multi-byte characters fall outside both ranges and are dropped.
  auto letters = [](std::string_view s) {
    std::string out;
    for (char c : s)
      if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) out += c;
    return out;
  };
  auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; };
  for (const auto& [symbol, value] : ctx.user_inputs) {
    const InputDescriptor* d = context_descriptor(ctx, symbol);
    if (!d || d->type != "text") continue;
    std::optional<std::string> text = input_value_text(value);
    if (!text) return std::nullopt;
    std::string in = letters(*text);
    for (const AnswerOutput& o : ctx.outputs) {
      if (!o.value.is_string()) continue;
      std::string out = letters(o.value.text());
      // Equal lengths are what allow in[i] and out[i] to be read with one index below. A mismatch
      // moves on to the next output, and after the last output to the next text input.
      if (out.size() != in.size() || in.size() < 2 || in.size() > 400) continue;
      std::vector<std::string> labels;
      std::vector<std::optional<double>> shifts;
      for (size_t i = 0; i < in.size() && i < 40; ++i) {
        labels.push_back(std::string{in[i], out[i]});
        // The remainder in C++ keeps the sign of the dividend, hence the added 26 and second
        // remainder. X to A is 65 - 88 = -23, then 3, then 3; B to A is -1, then 25. The result
        // lies in 0 to 25, so a backward move shows as a forward one.
        shifts.push_back(static_cast<double>(((upper(out[i]) - upper(in[i])) % 26 + 26) % 26));
      }
      FigureParts parts;
      const std::vector<BarSeries> bars{BarSeries{"", shifts}};
      parts.body = bar_chart(labels, bars, {}, "Letter (in, out)", "Shift in the alphabet",
                             headline_beside(ctx, bar_chart_y_ticks(bars)));
      parts.title = "How far each letter of " + symbol + " moves";
      parts.caption = "For each letter of " + symbol + " and the same position of " + o.symbol +
                      ": how many places along the alphabet (A to Z, wrapping round) it moved" +
                      (in.size() > 40 ? " (first 40 letters)" : "") + ".";
      return parts;
    }
  }
  return std::nullopt;
}

// Returns ascending lengths counted from 1, at most k of them. With k >= n every length is listed,
// and with k below 2 only n itself; n = 0 gives an empty list.
std::vector<size_t> spread_indices(size_t n, size_t k) {
  std::vector<size_t> out;
  if (k >= n) {
    for (size_t i = 1; i <= n; ++i) out.push_back(i);
  } else if (k >= 2) {
    for (size_t i = 0; i < k; ++i) {
      // Multiplying before the integer division makes the last step land exactly on n, so the full
      // text is included. For n = 8 and k = 4 the results are 1, 3, 5 and 8.
      size_t v = i * (n - 1) / (k - 1) + 1;
      if (out.empty() || out.back() != v) out.push_back(v);
    }
  } else {
    out.push_back(n);
  }
  return out;
}

// Prefixes of one text share their beginning, so each label is taken from the end of its prefix,
// where they differ.
std::vector<std::string> prefix_labels(const std::vector<size_t>& lengths, const std::u32string& text) {
  std::vector<std::string> out;
  for (size_t m : lengths) out.push_back(tail_label(prefix_of(text, m), 6));
  return out;
}

// Collects up to limit text inputs made of letters and spaces, in the user's order, with 3 to 400
// characters. "hello world" qualifies; "ab" is too short and "abc1" holds a digit.
std::vector<std::pair<std::string, std::string>> word_text_inputs(const FigureContext& ctx, size_t limit) {
  std::vector<std::pair<std::string, std::string>> out;
  for (const auto& [symbol, value] : ctx.user_inputs) {
    if (out.size() >= limit) break;
    const InputDescriptor* d = context_descriptor(ctx, symbol);
    if (!d || d->type != "text") continue;
    std::optional<std::string> text = input_value_text(value);
    if (!text) continue;
    // Decoded first so that the limits count code points, the same unit in which the prefixes are
    // later cut.
    std::u32string cps = utf8_decode(*text);
    if (cps.size() < 3 || cps.size() > 400) continue;
    if (!std::all_of(cps.begin(), cps.end(), [](char32_t c) { return c == U' ' || is_unicode_alphabetic(c); })) continue;
    out.emplace_back(symbol, *text);
  }
  return out;
}

// With two word-like inputs the figure is a heat map over pairs of prefix lengths, with one it is
// a line over the lengths. The first series must be a whole output, not an entry of an array.
std::optional<FigureParts> text_prefix_figure(FigureBudget& budget, const FigureContext& ctx) {
  if (ctx.series.empty() || !ctx.series[0].is_whole()) return std::nullopt;
  auto words = word_text_inputs(ctx, 2);
  if (words.empty()) return std::nullopt;
  const SeriesRef& first = ctx.series[0];
  std::string axis = output_axis_label(ctx.outputs, first);
  std::string bare = strip_trailing_parenthetical(axis);
  std::optional<double> own = output_number(ctx.outputs, first);
  // The first series for the texts cut to these prefixes (full lengths read the answer itself).
  auto value_for = [&](const std::vector<std::pair<std::string, std::u32string>>& texts,
                       const std::vector<size_t>& lengths) -> std::optional<double> {
    // Every text must be at full length to skip the solve: for texts of 5 and 3 letters, lengths 5
    // and 3 read the answer in hand, while 5 and 2 are solved.
    bool full = true;
    for (size_t i = 0; i < texts.size(); ++i) full &= lengths[i] == texts[i].second.size();
    if (full) return own;
    InputList in = ctx.user_inputs;
    // Each replacement builds on the previous list, so both cuts reach the same solve and the
    // other inputs keep the user's values.
    for (size_t i = 0; i < texts.size(); ++i) in = inputs_with_text(in, texts[i].first, prefix_of(texts[i].second, lengths[i]));
    std::optional<Answer> a = solve_within_budget(budget, in);
    if (!a) return std::nullopt;
    return output_number(answer_output_rows(*budget.model, budget.key, *a), first);
  };
  if (words.size() >= 2) {
    // A grid of k by k cells must fit the solves left, so k is the root rounded down: 30 solves
    // give k = 5, and at most 24 are used since the corner cell is the answer itself. Below 9
    // solves no figure is drawn.
    uint64_t k = static_cast<uint64_t>(std::floor(std::sqrt(static_cast<double>(solves_left(budget)))));
    if (k < 3) return std::nullopt;
    std::u32string a = utf8_decode(words[0].second), b = utf8_decode(words[1].second);
    std::vector<size_t> la = spread_indices(a.size(), std::min<uint64_t>(k, 10));
    std::vector<size_t> lb = spread_indices(b.size(), std::min<uint64_t>(k, 10));
    std::vector<std::pair<std::string, std::u32string>> texts{{words[0].first, a}, {words[1].first, b}};
    std::vector<std::vector<double>> rows;
    size_t finite = 0;
    for (size_t i : la) {
      std::vector<double> row;
      for (size_t j : lb) {
        std::optional<double> v = value_for(texts, {i, j});
        // A cell without a value becomes NaN to keep the rows equally long, and it does not count
        // towards the four cells required below.
        row.push_back(v.value_or(NAN));
        finite += v.has_value();
      }
      rows.push_back(std::move(row));
    }
    if (finite < 4) return std::nullopt;
    FigureParts parts;
    heat_map(parts.body, rows, prefix_labels(la, a), prefix_labels(lb, b), ctx.headline);
    parts.title = cut_at_word_end(bare, 50) + " for the prefixes of " + words[0].first + " and " + words[1].first;
    parts.caption = "Each cell: " + lower_initial_word(bare) + " for the first letters of " + words[0].first +
                    " (row, its last letters shown) and of " + words[1].first +
                    " (column); the bottom-right cell is your full input.";
    return parts;
  }
  // One word-like input. Fewer than two solves cannot spread prefixes over the text.
  uint64_t k = std::min<uint64_t>(solves_left(budget), 40);
  // The user's own number is also the marked end point and appears in the caption, so it must
  // exist before any solve is spent.
  if (k < 2 || !own) return std::nullopt;
  std::u32string text = utf8_decode(words[0].second);
  std::vector<std::pair<std::string, std::u32string>> texts{{words[0].first, text}};
  PlotSeries ps{first.symbol, {}};
  std::vector<double> ys;
  for (size_t m : spread_indices(text.size(), k)) {
    std::optional<double> v = value_for(texts, {m});
    // A prefix that cannot be solved only loses its point; the rest of the line is still drawn.
    if (!v) continue;
    ps.points.push_back({true, static_cast<double>(m), *v});
    ys.push_back(*v);
  }
  // The size test comes first because all_equal needs at least one value.
  if (ys.size() < 3 || all_equal(ys)) return std::nullopt;
  FigureParts parts;
  double n = static_cast<double>(text.size());
  line_plot(parts.body, {ps}, {}, 1.0, n, "Length of the prefix of " + words[0].first, axis, std::pair{n, *own},
            "your full input", headline_beside(ctx, line_plot_y_ticks({ps}, std::pair{n, *own}, true)), true, false);
  parts.title = cut_at_word_end(bare, 50) + " for growing prefixes of " + words[0].first;
  parts.caption = capitalize_name(bare) + " for the first 1, 2, ... letters of " + words[0].first +
                  "; the last point is your full input (" + first.symbol + " = " + sig4(*own) + ").";
  return parts;
}

}  // namespace qz::fig
