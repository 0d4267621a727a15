// The truth table of an answer over boolean variables held in text inputs: either a list of
// assignments (a = 1, b = 0) whose value words are rewritten row by row, or up to three boolean
// formulas whose variables are replaced by a literal for true or false. Up to four variables make
// a table, five or six a Karnaugh-ordered grid; the user's own row is ringed.
#include <algorithm>
#include <cmath>

#include "figures/builders.h"
#include "figures/labels.h"
#include "figures/plots.h"
#include "figures/svg_text.h"
#include "figures/text_readers.h"

namespace qz::fig {

namespace {

// The occurrences are byte spans into this very text, so the two must be kept together and the
// text left unedited.
struct FormulaInput {
  std::string symbol;
  std::string text;
  std::vector<VariableOccurrence> occurrences;
};

// A value of an output for the table: a boolean as 1 or 0, or a finite number.
std::optional<double> truth_value(const json::Value& v) {
  if (v.is_bool()) return v.as_bool() ? 1.0 : 0.0;
  return json_finite(v);
}

// The first output of that name decides: if its value is neither a boolean nor a finite number the
// result is nothing, and later ones are not looked at.
std::optional<double> first_value(const Outputs& outputs, std::string_view name) {
  for (const AnswerOutput& o : outputs)
    if (o.symbol == name) return truth_value(o.value);
  return std::nullopt;
}

// Keeps the order of the user's inputs, which decides later which text is tried first. An input
// without a descriptor, or whose descriptor is not of type "text", is left out.
std::vector<std::pair<std::string, std::string>> text_inputs(const FigureContext& ctx) {
  std::vector<std::pair<std::string, std::string>> out;
  for (const auto& [symbol, value] : ctx.user_inputs) {
    const InputDescriptor* d = nullptr;
    for (const InputDescriptor& x : ctx.inputs)
      if (x.symbol == symbol) { d = &x; break; }
    if (!d || d->type != "text") continue;
    if (auto t = input_value_text(value)) out.emplace_back(symbol, *t);
  }
  return out;
}

// The literal that replaces a value word: its form (1/0, t/f, true/false) and its case.
std::string literal_for(std::string_view word, bool bit) {
  // The lowered copy picks the form and the original word picks the case: "FALSE" with a true bit
  // becomes "TRUE", "False" becomes "True", and "F" becomes "T".
  std::string lower;
  for (char c : word) lower += (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c;
  std::string lit = (lower == "1" || lower == "0") ? (bit ? "1" : "0")
                    : (lower == "t" || lower == "f") ? (bit ? "t" : "f")
                                                      : (bit ? "true" : "false");
  bool all_caps = !word.empty() && std::all_of(word.begin(), word.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
  if (all_caps) {
    for (char& c : lit)
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
  } else if (!word.empty() && word[0] >= 'A' && word[0] <= 'Z') {
    lit = capitalize_first(lit);
  }
  return lit;
}

// Variable i of k, the first being the highest bit: row 5 of 3 variables reads 1, 0, 1. i must be
// below k, or the unsigned subtraction wraps.
uint64_t bit_of_row(size_t r, size_t k, size_t i) { return (r >> (k - 1 - i)) & 1; }

std::vector<std::string> assignment_pairs(const std::vector<std::string>& names, size_t row) {
  std::vector<std::string> out;
  for (size_t i = 0; i < names.size(); ++i) out.push_back(names[i] + " = " + std::to_string(bit_of_row(row, names.size(), i)));
  return out;
}

// Copies the text between occurrences unchanged and puts a literal in place of each name: "A and
// B" in row 2 of A, B becomes "1 and 0" with the literals 1 and 0. The spans must ascend without
// overlapping, since the length of each gap is an unsigned difference.
std::string substitute(const FormulaInput& f, const std::vector<std::string>& vars, size_t row, const std::string& t,
                       const std::string& fl) {
  std::string out;
  size_t at = 0;
  for (const VariableOccurrence& o : f.occurrences) {
    out += f.text.substr(at, o.start - at);
    // A name not among vars gives idx == vars.size() and is written as the false literal.
    size_t idx = std::find(vars.begin(), vars.end(), o.name) - vars.begin();
    bool bit = idx < vars.size() && bit_of_row(row, vars.size(), idx);
    out += bit ? t : fl;
    at = o.end;
  }
  return out + f.text.substr(at);
}

std::string draw(const std::vector<std::string>& vars, const std::vector<TruthColumn>& columns, bool ring, size_t ring_row,
                 const std::string& note) {
  std::string body;
  // A grid square holds one value, so with five or more variables the last column alone is drawn;
  // columns must not be empty.
  if (vars.size() <= 4) truth_table_svg(body, vars, columns, ring, ring_row, note);
  else karnaugh_svg(body, vars, columns.back().values, ring, ring_row, note);
  return body;
}

// Cells without a value are not counted.
size_t nonzero(const std::vector<std::optional<double>>& cells) {
  return std::count_if(cells.begin(), cells.end(), [](const auto& c) { return c && *c != 0; });
}

// Solves the answer again for the 2^k ways of filling in the value words of one text, leaving the
// other inputs as entered. Gives nothing when the budget is too small or fewer than two rows get a
// value.
std::optional<FigureParts> assignment_table(FigureBudget& budget, const FigureContext& ctx, const AnswerOutput& chosen,
                                            const std::string& symbol, const std::string& text,
                                            const std::vector<BoolAssignment>& pairs) {
  size_t k = pairs.size(), rows = size_t{1} << k;
  // The user's own row needs no solve, hence the + 1: three pairs make 8 rows and need 7 solves
  // left.
  if (solves_left(budget) + 1 < rows) return std::nullopt;
  std::vector<std::string> vars;
  size_t user_row = 0;
  for (const BoolAssignment& p : pairs) {
    vars.push_back(p.name);
    std::string w;
    for (char c : text.substr(p.start, p.end - p.start)) w += (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c;
    // Shifting in one bit per pair makes the first pair the highest bit, as bit_of_row reads it:
    // "a=1, b=0, c=1" gives row 5.
    user_row = (user_row << 1) | (w == "true" || w == "1" || w == "t");
  }
  TruthColumn column{chosen.symbol, {}};
  for (size_t r = 0; r < rows; ++r) {
    // This row's value comes from the outputs already at hand, so it agrees with the answer the
    // user sees.
    if (r == user_row) {
      column.values.push_back(first_value(ctx.outputs, chosen.symbol));
      continue;
    }
    std::string rewritten;
    size_t at = 0;
    for (size_t i = 0; i < k; ++i) {
      // Names, separators and spacing between the value words are carried over as typed; `at`
      // marks the end of the last word replaced.
      rewritten += text.substr(at, pairs[i].start - at);
      rewritten += literal_for(std::string_view(text).substr(pairs[i].start, pairs[i].end - pairs[i].start),
                               bit_of_row(r, k, i));
      at = pairs[i].end;
    }
    rewritten += text.substr(at);
    std::optional<Answer> a = solve_within_budget(budget, inputs_with_text(ctx.user_inputs, symbol, rewritten));
    std::optional<double> value;
    if (a) {
      Outputs outputs = answer_output_rows(*budget.model, budget.key, std::move(*a));
      // Read before the outputs are handed to give_back_lists, which takes them over.
      value = first_value(outputs, chosen.symbol);
      give_back_lists(std::move(outputs));
    }
    // A failed solve still adds an empty entry, because an entry's position is its row number.
    column.values.push_back(value);
  }
  size_t present = std::count_if(column.values.begin(), column.values.end(), [](const auto& c) { return c.has_value(); });
  if (present < 2) return std::nullopt;
  size_t n = nonzero(column.values);
  std::optional<double> own = column.values[user_row];
  FigureParts parts;
  parts.body = draw(vars, {column}, true, user_row, ctx.headline);
  parts.title = "Truth table: " + chosen.symbol + " for every value of " + cut_at_word_end(join(vars, ", "), 40);
  std::string display = output_display_name(ctx.outputs, chosen.symbol);
  parts.caption = capitalize_name(strip_trailing_parenthetical(display)) + " for each of the " + std::to_string(rows) +
                  " assignments of 0 and 1 to " + join(vars, ", ") + (k >= 5 ? " (cells ordered as a Karnaugh map)" : "") +
                  ", each computed with that assignment as " + symbol + " and your other inputs as entered; " +
                  std::to_string(n) + " of " + std::to_string(rows) + " give a nonzero value. " +
                  (k <= 4 ? "Ringed row" : "Ringed cell") + ": your " + symbol + " (" + truncate_text(text, 40) +
                  ") gives " + chosen.symbol + " = " + (own ? sig4(*own) : std::string()) + ".";
  return parts;
}

// Finds out by solving how the formulas act on a boolean output, then builds columns from further
// solves; the formulas are never evaluated here. The order of steps matters: the first probe
// settles the literals and the reference value c, which the later columns are compared with.
std::optional<FigureParts> formula_table(FigureBudget& budget, const FigureContext& ctx,
                                         const std::vector<std::pair<std::string, std::string>>& texts) {
  // 1. A boolean chosen output.
  const AnswerOutput* chosen = nullptr;
  // The primary output is taken if it is a boolean; otherwise the first boolean output stands in
  // for it.
  for (const AnswerOutput& o : ctx.outputs)
    if (o.symbol == ctx.primary) { chosen = o.value.is_bool() ? &o : nullptr; break; }
  if (!chosen)
    for (const AnswerOutput& o : ctx.outputs)
      if (o.value.is_bool()) { chosen = &o; break; }
  if (!chosen) return std::nullopt;
  // 2.-3. Formula inputs and their variables.
  std::vector<FormulaInput> formulas;
  for (const auto& [symbol, text] : texts) {
    // Text inputs after the third formula keep what the user typed in every solve.
    if (formulas.size() >= 3) break;
    if (auto f = formula_variables(text)) formulas.push_back({symbol, text, f->occurrences});
  }
  if (formulas.empty()) return std::nullopt;
  std::vector<std::string> vars;
  for (const FormulaInput& f : formulas)
    for (const VariableOccurrence& o : f.occurrences) vars.push_back(o.name);
  // std::unique drops adjacent repeats only, so the sort must come first. The sorted order also
  // fixes which bit of the row number belongs to which variable.
  std::sort(vars.begin(), vars.end());
  vars.erase(std::unique(vars.begin(), vars.end()), vars.end());
  size_t m = vars.size();
  // Formulas that are each small enough can pass the limit together: A to D in one and E to H in
  // another make 8 variables.
  if (m > 6) return std::nullopt;
  // The cheapest table takes one probe and one column, so 3 variables ask for at least 9 solves.
  size_t rows = size_t{1} << m;
  // 4. Budget.
  if (solves_left(budget) < rows + 1) return std::nullopt;
  // Puts the same text into every formula input and leaves the other inputs alone.
  auto with_all = [&](const InputList& in, const std::string& text) {
    InputList out = in;
    for (const FormulaInput& f : formulas) out = inputs_with_text(out, f.symbol, text);
    return out;
  };
  // Nothing comes back both when the solve fails and when the chosen output has no usable value.
  auto chosen_after = [&](const InputList& in) -> std::optional<double> {
    std::optional<Answer> a = solve_within_budget(budget, in);
    if (!a) return std::nullopt;
    Outputs outputs = answer_output_rows(*budget.model, budget.key, std::move(*a));
    const std::optional<double> value = first_value(outputs, chosen->symbol);
    give_back_lists(std::move(outputs));
    return value;
  };
  // 5. The literals, found by probing.
  std::string t = "1", fl = "0";
  std::optional<double> c = chosen_after(with_all(ctx.user_inputs, "1"));
  // The words are tried only when "1" brings no value at all; an answer of false is a value and
  // keeps 1 and 0.
  if (!c) {
    t = "true";
    fl = "false";
    c = chosen_after(with_all(ctx.user_inputs, "true"));
  }
  if (!c) return std::nullopt;
  // 6.-7. Which formulas matter.
  InputList all_true = with_all(ctx.user_inputs, t);
  std::vector<bool> matters;
  size_t mattering = 0;
  for (const FormulaInput& f : formulas) {
    uint64_t left = solves_left(budget);
    // One solve is set aside for the probe below.
    uint64_t avail = left > 0 ? left - 1 : 0;
    bool yes = false;
    // Room is needed for the columns already found, this formula's own and the answer's: with 8
    // rows and none found yet, 16 solves beyond the probe. A formula that does not fit is treated
    // as not mattering; it gets no column but is still replaced in the answer column.
    if (avail >= (mattering + 2) * rows) {
      std::optional<double> v = chosen_after(inputs_with_text(all_true, f.symbol, fl));
      yes = v && *v != *c;
    }
    matters.push_back(yes);
    mattering += yes;
  }
  // 8. One column per formula that matters.
  std::vector<TruthColumn> columns;
  for (size_t i = 0; i < formulas.size(); ++i) {
    if (!matters[i]) continue;
    TruthColumn col{formulas[i].symbol, {}};
    for (size_t r = 0; r < rows; ++r) {
      // The other formulas stay true, so the answer moves with this formula alone; a row answering
      // as c did is entered as 1, one answering otherwise as 0.
      std::optional<double> v = chosen_after(inputs_with_text(all_true, formulas[i].symbol, substitute(formulas[i], vars, r, t, fl)));
      col.values.push_back(v ? std::optional<double>(*v == *c ? 1.0 : 0.0) : std::nullopt);
    }
    columns.push_back(std::move(col));
  }
  // 9. The answer column.
  if (!(formulas.size() == 1 && matters[0])) {
    TruthColumn col{chosen->symbol, {}};
    for (size_t r = 0; r < rows; ++r) {
      InputList in = ctx.user_inputs;
      // Here the variables of all the formulas are replaced together, so the row shows the answer
      // with none of them held true.
      for (const FormulaInput& f : formulas) in = inputs_with_text(in, f.symbol, substitute(f, vars, r, t, fl));
      col.values.push_back(chosen_after(in));
    }
    columns.push_back(std::move(col));
  }
  // 10. Enough values.
  bool enough = std::any_of(columns.begin(), columns.end(), [](const TruthColumn& col) {
    // One column with two values is enough; the others may be emptier.
    return std::count_if(col.values.begin(), col.values.end(), [](const auto& v) { return v.has_value(); }) >= 2;
  });
  if (!enough) return std::nullopt;
  // 11. The ring: an output that names an assignment of the variables.
  std::optional<std::pair<std::string, size_t>> ring;
  for (const AnswerOutput& o : ctx.outputs) {
    const json::Value& v = o.value;
    // An object naming more keys than there are variables cannot be an assignment of them.
    if (!v.is_object() || v.members().empty() || v.members().size() > m) continue;
    size_t row = 0;
    bool ok = true;
    for (const json::Member& mem : v.members()) {
      size_t idx = std::find(vars.begin(), vars.end(), mem.key) - vars.begin();
      std::optional<double> x = mem.value.is_bool() ? std::optional<double>(mem.value.as_bool() ? 1.0 : 0.0)
                                                    : json_finite(mem.value);
      // idx == m means the key is no variable. One such key, or a value that is neither a boolean
      // nor a finite number, rules out the whole output, and the search goes on with the next.
      if (idx == m || !x) { ok = false; break; }
      // Variables the output does not name stay 0: over A, B, C, an output with A true and C = 1
      // gives 4 + 1 = row 5.
      if (*x != 0) row |= size_t{1} << (m - 1 - idx);
    }
    if (ok) { ring = std::pair{o.symbol, row}; break; }
  }
  // Counted in the last column, the same one the caption describes and a grid draws.
  size_t n = nonzero(columns.back().values);
  FigureParts parts;
  parts.body = draw(vars, columns, ring.has_value(), ring ? ring->second : 0, ctx.headline);
  std::vector<std::string> names;
  for (const FormulaInput& f : formulas) names.push_back(f.symbol);
  parts.title = "Truth table of " + cut_at_word_end(join(names, " and "), 30) + " over " + cut_at_word_end(join(vars, ", "), 30);
  std::string& cap = parts.caption;
  cap = "Every assignment of true (1) and false (0) to " + join(vars, ", ") + " (" + std::to_string(rows) + " " +
        (m >= 5 ? "cells, ordered as a Karnaugh map" : "rows") + "), each computed with the variables of " +
        join(names, " and ") + " replaced by those values. ";
  std::vector<std::string> others;
  for (const TruthColumn& col : columns)
    if (col.name != chosen->symbol) others.push_back(col.name);
  // True when the single formula's column is the only one; the count is then of rows where the
  // formula holds, not of an answer column.
  if (others.size() == 1 && columns.back().name != chosen->symbol) {
    cap += "Column " + others[0] + ": the formula's value in that row; " + std::to_string(n) + " of " +
           std::to_string(rows) + " rows make it true.";
  } else {
    // A grid shows no formula columns, so they are described only beside a table.
    if (m <= 4 && !others.empty()) cap += "Columns " + join(others, ", ") + ": each formula's value in that row; ";
    cap += "column " + chosen->symbol + " (" + lower_initial_word(output_display_name(ctx.outputs, chosen->symbol)) +
           "): the answer for that row's values alone; " + std::to_string(n) + " of " + std::to_string(rows) +
           " rows give true.";
  }
  if (ring) cap += " Ringed: " + ring->first + " (" + join(assignment_pairs(vars, ring->second), ", ") + ").";
  return parts;
}

}  // namespace

// Tries the texts as lists of assignments first and as formulas after that. Gives nothing when
// there is no text input, no output, or no output with a boolean or finite value.
std::optional<FigureParts> truth_table_figure(FigureBudget& budget, const FigureContext& ctx) {
  std::vector<std::pair<std::string, std::string>> texts = text_inputs(ctx);
  if (texts.empty() || ctx.outputs.empty()) return std::nullopt;
  const AnswerOutput* chosen = nullptr;
  // A primary output without a usable value gives way to the first output that has one. This
  // choice serves the assignment table; formula_table makes its own, among booleans.
  for (const AnswerOutput& o : ctx.outputs)
    if (o.symbol == ctx.primary) { chosen = truth_value(o.value) ? &o : nullptr; break; }
  if (!chosen)
    for (const AnswerOutput& o : ctx.outputs)
      if (truth_value(o.value)) { chosen = &o; break; }
  if (!chosen) return std::nullopt;
  // The first text that reads as a list of assignments settles the matter: if its table cannot be
  // made, the result is nothing and the formulas are not tried.
  for (const auto& [symbol, text] : texts)
    if (auto pairs = parse_bool_assignments(text)) return assignment_table(budget, ctx, *chosen, symbol, text, *pairs);
  return formula_table(budget, ctx, texts);
}

}  // namespace qz::fig
