// The genotype bars (each genotype of each gene of the last genotype input) and the genotype grid
// (the first genes of the first two genotype inputs against each other).
#include "figures/genotype.h"

#include <cmath>

#include "figures/builders.h"
#include "figures/context.h"
#include "figures/described_inputs.h"
#include "figures/labels.h"
#include "figures/plane.h"
#include "figures/plots.h"
#include "figures/svg_text.h"
#include "lib/ascii.h"
#include "lib/unicode.h"

namespace qz::fig {

namespace {

char ascii_upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

std::string pair_text(std::pair<char, char> g) { return std::string{g.first, g.second}; }

// This order is the order of the bars within a gene and of the grid's rows and columns.
std::vector<std::string> classes_in_order(std::pair<char, char> gene) {
  GeneClasses c = gene_classes(gene.first, gene.second);
  return {c.dominant, c.mixed, c.recessive};
}

}  // namespace

// Reads two letters per gene, so "AaBb" gives (A, a) and (B, b). An empty text, an odd length,
// more than eight genes, or a pair of different letters such as "Ab" gives nothing.
std::optional<std::vector<std::pair<char, char>>> genotype_genes(std::string_view text) {
  if (text.size() < 2 || text.size() > 16 || text.size() % 2 != 0) return std::nullopt;
  std::vector<std::pair<char, char>> genes;
  for (size_t i = 0; i < text.size(); i += 2) {
    char a = text[i], b = text[i + 1];
    if (!is_ascii_letter(a) || !is_ascii_letter(b) || ascii_lower(a) != ascii_lower(b)) return std::nullopt;
    genes.emplace_back(a, b);
  }
  return genes;
}

// Keeps the order in which the user's inputs stand, which decides the inputs the bars and the grid
// use. The text is trimmed before it is read, since a surrounding space would count towards its
// length.
std::vector<GenotypeInput> genotype_inputs(const FigureContext& ctx) {
  std::vector<GenotypeInput> out;
  for (const auto& [symbol, value] : ctx.user_inputs) {
    const InputDescriptor* d = find_descriptor(ctx, symbol);
    if (!d || d->type != "text") continue;
    std::optional<std::string> text = input_value_text(value);
    if (!text) continue;
    std::string trimmed(trim_unicode_space(*text));
    auto genes = genotype_genes(trimmed);
    if (!genes) continue;
    out.push_back({symbol, std::move(trimmed), std::move(*genes)});
  }
  return out;
}

std::string lower_letters(const std::vector<std::pair<char, char>>& genes) {
  std::string out;
  for (const auto& g : genes) out += ascii_lower(g.first);
  return out;
}

// A mixed pair keeps the order it was written in: "aA" gives AA, aA, aa. So exactly one of the
// three classes equals the user's own pair, which the callers rely on to find it by comparing
// text.
GeneClasses gene_classes(char first, char second) {
  char up = ascii_upper(first), low = ascii_lower(first);
  std::string mixed = first == second ? std::string{up, low} : std::string{first, second};
  return {std::string{up, up}, std::move(mixed), std::string{low, low}};
}

// For "AaBb", index 1 and replacement "bb" the result is "Aabb".
std::string genotype_with_gene(const std::vector<std::pair<char, char>>& genes, size_t index,
                               std::string_view replacement) {
  std::string out;
  for (size_t i = 0; i < genes.size(); ++i) {
    if (i == index) out += replacement;
    else out += pair_text(genes[i]);
  }
  return out;
}

// Gives the bars, the grid, both or neither. The bars come first and spend from the same budget,
// so the grid is drawn only from what they leave.
std::vector<FigureParts> genotype_figures(const FigureContext& ctx, FigureBudget& budget) {
  std::vector<FigureParts> figures;
  if (ctx.series.empty()) return figures;
  std::vector<GenotypeInput> gs = genotype_inputs(ctx);
  if (gs.size() < 2) return figures;
  std::string letters = lower_letters(gs[0].genes);
  // The genes must match letter for letter and in order: "AaBb" beside "BBAa" gives "ab" and "ba",
  // and no figure is drawn.
  for (const GenotypeInput& g : gs)
    if (lower_letters(g.genes) != letters) return figures;
  size_t n = gs[0].genes.size();

  const SeriesRef& first = ctx.series[0];
  std::optional<double> own = output_number(ctx.outputs, first);
  std::string label = series_label(first);
  std::string value_text = own ? sig4(*own) : "";
  std::string axis = output_axis_label(ctx.outputs, first);
  std::string short_label = strip_trailing_parenthetical(axis);
  // Solves once with changed inputs and reads the first series' number. The number is taken before
  // the rows are moved away to give back their lists; a solve that yields no answer leaves the
  // value absent.
  auto resolve = [&](const InputList& in) -> std::optional<double> {
    std::optional<Answer> a = solve_within_budget(budget, in);
    if (!a) return std::nullopt;
    Outputs rows = answer_output_rows(*budget.model, budget.key, std::move(*a));
    const std::optional<double> value = output_number(rows, first);
    give_back_lists(std::move(rows));
    return value;
  };

  // Bars of the last genotype input.
  const GenotypeInput& g = gs.back();
  // Each gene has three classes and one is the user's own, whose value is known, so a gene costs
  // two solves: two genes need four.
  if (solves_left(budget) >= 2 * n) {
    std::vector<std::string> labels;
    BarSeries series{"", {}};
    std::vector<size_t> highlighted;
    size_t valued = 0;
    for (size_t gene = 0; gene < n; ++gene) {
      for (const std::string& genotype : classes_in_order(g.genes[gene])) {
        std::optional<double> v;
        if (genotype == pair_text(g.genes[gene])) {
          v = own;
          // Taken before the label is appended, so the size is the index of this bar.
          highlighted.push_back(labels.size());
        } else {
          v = resolve(inputs_with_text(ctx.user_inputs, g.symbol, genotype_with_gene(g.genes, gene, genotype)));
        }
        valued += v.has_value();
        labels.push_back(genotype);
        series.values.push_back(v);
      }
    }
    // The user's own value counts here too, so one further value is enough for a chart.
    if (valued >= 2) {
      FigureParts parts;
      parts.body = bar_chart(labels, {series}, highlighted, "Genotype of one gene of " + g.symbol, axis,
                             headline_beside(ctx, bar_chart_y_ticks({series})));
      parts.title = cut_at_word_end(capitalize_name(short_label), 50) + " for each genotype of each gene of " + g.symbol;
      parts.caption = "Each bar: " + lower_initial_word(short_label) + " with one gene of " + g.symbol +
                      " changed to the genotype under it, every other gene and input as you entered them. "
                      "Highlighted: your " + g.symbol + " = " + g.text + ", which gives " + label + " = " +
                      value_text + ".";
      figures.push_back(std::move(parts));
    }
  }

  // Grid of the first genes of the first two genotype inputs.
  const GenotypeInput& p = gs[0];
  const GenotypeInput& q = gs[1];
  // Nine cells less the user's own leave eight solves. This is checked after the bars have spent
  // theirs, and the bars are still returned when too few are left.
  if (solves_left(budget) < 8) return figures;
  std::vector<std::string> rows_g = classes_in_order(p.genes[0]);
  std::vector<std::string> cols_g = classes_in_order(q.genes[0]);
  // NAN stands for a cell whose solve gave no value.
  std::vector<std::vector<double>> cells(3, std::vector<double>(3, NAN));
  size_t finite = 0;
  for (size_t i = 0; i < 3; ++i)
    for (size_t j = 0; j < 3; ++j) {
      std::optional<double> v;
      if (rows_g[i] == pair_text(p.genes[0]) && cols_g[j] == pair_text(q.genes[0])) {
        v = own;
      } else {
        // The second change is made to the result of the first, so both inputs differ at once.
        // Only gene 0 is replaced: with "AaBb" and the row "aa" the input becomes "aaBb".
        InputList in = inputs_with_text(ctx.user_inputs, p.symbol, genotype_with_gene(p.genes, 0, rows_g[i]));
        in = inputs_with_text(in, q.symbol, genotype_with_gene(q.genes, 0, cols_g[j]));
        v = resolve(in);
      }
      if (v) {
        cells[i][j] = *v;
        ++finite;
      }
    }
  // Fewer than four of the nine values make no grid; bars drawn before are kept.
  if (finite < 4) return figures;
  std::vector<std::string> row_labels, col_labels;
  for (const std::string& r : rows_g) row_labels.push_back(p.symbol + " " + r);
  for (const std::string& c : cols_g) col_labels.push_back(q.symbol + " " + c);
  FigureParts parts;
  heat_map(parts.body, cells, row_labels, col_labels, ctx.headline);
  parts.title = cut_at_word_end(capitalize_name(short_label), 40) + " for every genotype of the first gene of " +
                p.symbol + " and " + q.symbol;
  parts.caption = "Each cell: " + lower_initial_word(short_label) + " with the first gene of " + p.symbol +
                  " (row) and of " + q.symbol + " (column) as labelled, every other gene and input as you entered "
                  "them (your " + p.symbol + " = " + p.text + ", " + q.symbol + " = " + q.text + "; " + label +
                  " = " + value_text + ").";
  figures.push_back(std::move(parts));
  return figures;
}

}  // namespace qz::fig
