#pragma once
// Genotypes written as text, one pair of letters per gene (AaBb): which text inputs hold one, the
// three classes of a gene, and a genotype with one gene replaced.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "figures/types.h"

namespace qz::fig {

struct GenotypeInput {
  std::string symbol;
  std::string text;  // trimmed
  std::vector<std::pair<char, char>> genes;  // 1 to 8, letters as written
};

// The genes of a trimmed text of 2 to 16 ASCII letters, each pair one letter in either case.
std::optional<std::vector<std::pair<char, char>>> genotype_genes(std::string_view text);

// The user's inputs declared "text" (first descriptor of the name) that hold a genotype, in order.
std::vector<GenotypeInput> genotype_inputs(const FigureContext& ctx);

// The first letter of every gene in lower case: AaBb and aAbB both give "ab".
std::string lower_letters(const std::vector<std::pair<char, char>>& genes);

struct GeneClasses {
  std::string dominant;
  std::string mixed;
  std::string recessive;
};
// (A, a) -> AA, Aa, aa; (a, A) -> AA, aA, aa; (b, b) -> BB, Bb, bb.
GeneClasses gene_classes(char first, char second);

// The genes written one after another, the gene at index written as the replacement.
std::string genotype_with_gene(const std::vector<std::pair<char, char>>& genes, size_t index,
                               std::string_view replacement);

}  // namespace qz::fig
