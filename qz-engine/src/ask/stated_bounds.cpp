// Bounds of an input read from the conditions its capability states.
#include "ask/stated_bounds.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <string_view>
#include <vector>

#include "ask/whole_or_part_share.h"

namespace qz::ask {

namespace {

std::string_view without_spaces_around(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

std::optional<double> bound_number(std::string_view s) {
  s = without_spaces_around(s);
  double x = 0.0;
  const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), x);
  if (error != std::errc() || end != s.data() + s.size() || s.empty()) return std::nullopt;
  return x;
}

// The symbols of a part written as a list of names ("alpha, beta"); empty where any piece is no name.
std::vector<std::string> bound_symbols(std::string_view s) {
  std::vector<std::string> symbols;
  while (true) {
    const size_t comma = s.find(',');
    const std::string_view piece = without_spaces_around(s.substr(0, comma));
    const bool name = !piece.empty() && std::all_of(piece.begin(), piece.end(), [](char c) {
      return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
    }) && !std::isdigit(static_cast<unsigned char>(piece.front()));
    if (!name) return {};
    symbols.emplace_back(piece);
    if (comma == std::string_view::npos) return symbols;
    s.remove_prefix(comma + 1);
  }
}

// A condition cut at its comparisons: the parts between them and whether each comparison says
// "less than" ("<", "<=") or "greater than".
struct ComparisonChain {
  std::vector<std::string_view> parts;
  std::vector<bool> less;
};

ComparisonChain comparison_chain(std::string_view text) {
  ComparisonChain chain;
  size_t from = 0;
  for (size_t k = 0; k < text.size(); ++k) {
    if (text[k] != '<' && text[k] != '>') continue;
    chain.parts.push_back(text.substr(from, k - from));
    chain.less.push_back(text[k] == '<');
    from = k + 1 < text.size() && text[k + 1] == '=' ? k + 2 : k + 1;
  }
  chain.parts.push_back(text.substr(from));
  return chain;
}

}  // namespace

StatedBounds stated_bounds(const ProcedureRecord& capability, const std::string& symbol) {
  StatedBounds bounds;
  for (const std::string& condition : capability.assumptions) {
    const ComparisonChain chain = comparison_chain(condition);
    for (size_t k = 0; k < chain.less.size(); ++k) {
      const std::optional<double> left = bound_number(chain.parts[k]), right = bound_number(chain.parts[k + 1]);
      // A number beside a list of names bounds each name; the comparison says which side.
      const std::vector<std::string> names = left ? bound_symbols(chain.parts[k + 1]) : bound_symbols(chain.parts[k]);
      const std::optional<double> number = left ? left : right;
      if (!number || (left && right) || std::find(names.begin(), names.end(), symbol) == names.end()) continue;
      // "0 < x" and "x > 0" bound x below; "x < 1" and "1 > x" above.
      const bool below = chain.less[k] == left.has_value();
      std::optional<double>& bound = below ? bounds.low : bounds.high;
      bound = bound ? (below ? std::max(*bound, *number) : std::min(*bound, *number)) : *number;
    }
  }
  return bounds;
}

bool outside_stated_bounds(const ProcedureRecord& capability, const std::string& symbol, double x) {
  const StatedBounds b = stated_bounds(capability, symbol);
  return (b.low && x < *b.low) || (b.high && x > *b.high);
}

void keep_to_stated_bounds(const ProcedureRecord& capability, const std::vector<const ProcedureInput*>& inputs,
                           const QualifiedValue& value, const std::vector<std::optional<ValueFit>>& fits,
                           std::vector<float>& scores, float margin) {
  // The value each input would hold: as fitted to it, else as written with its scale and percent.
  const std::optional<mpq_class> written = exact_stated(value, true);
  std::vector<bool> outside(inputs.size(), false);
  float admitted = 0.0f, kept_out = 0.0f;
  for (size_t c = 0; c < inputs.size(); ++c) {
    // A number above one beside a fraction or a probability is left to the rule of such inputs.
    if (!(scores[c] > 0.0f) || takes_share_of_one(*inputs[c])) continue;
    const std::optional<double> x = fits[c] ? std::optional<double>(fits[c]->value)
                                  : written ? std::optional<double>(written->get_d()) : std::nullopt;
    outside[c] = x && outside_stated_bounds(capability, inputs[c]->symbol, *x);
    (outside[c] ? kept_out : admitted) = std::max(outside[c] ? kept_out : admitted, scores[c]);
  }
  if (admitted == 0.0f || kept_out > admitted * margin) return;
  for (size_t c = 0; c < inputs.size(); ++c)
    if (outside[c]) scores[c] = 0.0f;
}

}  // namespace qz::ask
