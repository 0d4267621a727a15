/*
 * Turns the user's inputs into quantities a figure can vary, and turns a varied value back into
 * solver inputs. sweep_candidates builds the candidates, and each carries what it needs to be
 * rewritten later: the source text and digit range, or the full list of values with the entry's
 * index. sweep_values spreads samples over the limits from sweep_range, and inputs_with_value
 * writes one sample into a copy of the inputs in the form that input was given. Candidates leave
 * sweep_candidates with step_kind, decades and wide at their defaults, so until a caller sets
 * these their limits come from varied_range.
 */
#include "figures/candidates.h"

#include <algorithm>
#include <cmath>

#include "coerce/coerce.h"
#include "figures/axes.h"
#include "figures/labels.h"
#include "figures/text_readers.h"
#include "num/float_text.h"

namespace qz::fig {

int64_t round_to_i64(double x) {
  if (std::isnan(x)) return 0;
  double r = std::round(x);  // halves away from zero
  // INT64_MAX has no exact double, so this literal is 2^63. Comparing with >= catches that value
  // before the cast, which would be undefined for it.
  if (r >= 9223372036854775807.0) return INT64_MAX;
  if (r <= -9223372036854775808.0) return INT64_MIN;
  return static_cast<int64_t>(r);
}

namespace {

const InputDescriptor* descriptor_of(const std::vector<InputDescriptor>& ds, std::string_view symbol) {
  for (const InputDescriptor& d : ds)
    if (d.symbol == symbol) return &d;
  return nullptr;
}

std::string label_of(const InputDescriptor& d) { return d.meaning.empty() ? d.symbol : d.meaning; }

// The label of a number input, with its symbol added when another input has the same meaning
// (two inputs "time of that unit" give two figures that must not read alike).
std::string distinct_label(const std::vector<InputDescriptor>& ds, const InputDescriptor& d) {
  std::string label = label_of(d);
  for (const InputDescriptor& other : ds)
    if (&other != &d && label_of(other) == label) return label + " (" + d.symbol + ")";
  return label;
}

// Gives nothing both when the input has no declaration and when coercion fails, so callers skip
// the input in either case.
std::optional<CoercedInput> coerce_by(const InputDescriptor& d, const InputValue& v) {
  if (!d.declaration) return std::nullopt;
  auto r = coerce_input(*d.declaration, v);
  if (r.is_err()) return std::nullopt;
  return std::move(r).value();
}

// Runs of decimal digits inside a text that are whole numbers of at most 6 digits; at most 2.
void text_numbers(const std::string& symbol, const std::string& text, std::vector<SweepCandidate>& out) {
  size_t taken = 0, i = 0;
  while (i < text.size() && taken < 2) {
    if (text[i] < '0' || text[i] > '9') { ++i; continue; }
    size_t s = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
    // Both halves of a decimal are refused: in "3.14" the run "3" fails before_point and "14"
    // fails after_point. A sentence ending in "20." still gives 20, because no digit follows the
    // point.
    bool after_point = s > 0 && text[s - 1] == '.';
    bool before_point = i + 1 < text.size() && text[i] == '.' && text[i + 1] >= '0' && text[i + 1] <= '9';
    // Here i is already past the run, so the scan moves on. A refused run does not count towards
    // the two taken, and the six-digit limit keeps std::stoll from overflowing.
    if (after_point || before_point || i - s > 6) continue;
    SweepCandidate c;
    c.base = static_cast<double>(std::stoll(text.substr(s, i - s)));
    c.lower = 0.0;
    c.symbol = symbol;
    c.source_text = text;
    // Byte offsets into source_text, end exclusive, covering the digits alone; inputs_with_value
    // cuts the text at exactly these positions.
    c.number_range = {s, i};
    c.integer = true;
    c.label = "the number " + text.substr(s, i - s) + " in " + symbol + " (" + truncate_text(text, 24) + ")";
    out.push_back(std::move(c));
    ++taken;
  }
}

}  // namespace

std::vector<SweepCandidate> sweep_candidates(const InputList& inputs, const std::vector<InputDescriptor>& ds) {
  std::vector<SweepCandidate> first, second, third;
  for (const auto& [symbol, value] : inputs) {
    const InputDescriptor* d = descriptor_of(ds, symbol);
    if (!d) continue;
    std::optional<std::string> text = input_value_text(value);
    if (d->type == "number" || d->type == "integer") {
      if (!text) continue;
      auto nu = parse_number_unit(*text);
      if (!nu) continue;
      SweepCandidate c;
      c.base = nu->first;
      c.lower = d->lower;
      c.upper = d->upper;
      c.symbol = symbol;
      c.label = distinct_label(ds, *d);
      if (d->type == "number") {
        // typed_unit is written back with each sample, so it stays empty when the user typed none.
        // display_unit serves the labels and falls back to the declared unit.
        c.typed_unit = nu->second;
        c.display_unit = nu->second.empty() ? d->unit : nu->second;
      } else {
        // An integer input with a unit, a fraction or a size beyond 1e15 gives no candidate; up to
        // that size a double still holds every whole number exactly.
        if (!nu->second.empty() || nu->first != std::trunc(nu->first) || std::fabs(nu->first) > 1e15) continue;
        c.integer = true;
      }
      first.push_back(std::move(c));
    } else if (d->type == "text") {
      if (!text || text->size() > 400) continue;
      // A text that either reader recognises is left out whole, so digits inside it are not taken
      // as numbers to vary.
      if (parse_bool_assignments(*text) || formula_variables(*text)) continue;
      text_numbers(symbol, *text, second);
    } else if (d->type == "vector") {
      auto co = coerce_by(*d, value);
      if (!co || co->tag() != CoercedInput::Tag::Vector) continue;
      const std::vector<double>& xs = co->as_vector();
      if (xs.empty() || xs.size() > 64) continue;
      for (size_t i = 0; i < xs.size() && i < 6; ++i) {
        SweepCandidate c;
        c.kind = 1;
        c.entry_index = i;
        c.base = xs[i];
        // The whole list travels with each entry, because a sample rewrites the full input text
        // and not just the one entry.
        c.values = xs;
        c.symbol = symbol;
        c.display_unit = d->unit;
        c.label = label_of(*d) + ", entry " + std::to_string(i + 1);
        second.push_back(std::move(c));
      }
    } else if (d->type == "matrix") {
      auto co = coerce_by(*d, value);
      if (!co || co->tag() != CoercedInput::Tag::Matrix) continue;
      const auto& rows = co->as_matrix();
      if (rows.empty() || rows[0].empty() || rows.size() * rows[0].size() > 400) continue;
      std::vector<double> flat;
      // Cells are laid out row by row, with the first row's length as the width. Entry k is
      // therefore row k / cols, column k % cols; with 2 columns, k = 3 is row 2, column 2 in the
      // label.
      for (const auto& r : rows) flat.insert(flat.end(), r.begin(), r.end());
      size_t cols = rows[0].size();
      for (size_t k = 0; k < flat.size() && k < 4; ++k) {
        SweepCandidate c;
        c.kind = 1;
        c.entry_index = k;
        c.base = flat[k];
        c.matrix = true;
        c.row_length = cols;
        c.values = flat;
        c.symbol = symbol;
        c.display_unit = d->unit;
        c.label = label_of(*d) + ", row " + std::to_string(k / cols + 1) + " column " + std::to_string(k % cols + 1);
        third.push_back(std::move(c));
      }
    }
  }
  // Merging.
  std::vector<SweepCandidate> out = std::move(first);
  size_t n = out.size();
  if (n <= 9) {
    // Number inputs come first and the others fill up to ten, by at most eight: 3 numbers leave
    // room for 7 more, 9 leave room for 1, and none at all allows 8.
    size_t extra = std::min<size_t>(10 - n, 8);
    for (size_t i = 0; i < second.size() && i < extra; ++i) out.push_back(std::move(second[i]));
  }
  if (!out.empty()) {
    if (out.size() > 10) out.resize(10);
  } else {
    // Matrix cells are used only when there are neither number inputs nor entries or text numbers.
    out = std::move(third);
    if (out.size() > 10) out.resize(10);
  }
  // Node filter.
  std::vector<std::string> nodes;
  bool network = false;
  for (const auto& [symbol, value] : inputs) {
    const InputDescriptor* d = descriptor_of(ds, symbol);
    if (!d || d->type != "edges") continue;
    auto co = coerce_by(*d, value);
    if (!co || co->tag() != CoercedInput::Tag::Edges) continue;
    network = true;
    for (const CoercedEdge& e : co->as_edges())
      for (const std::string* name : {&e.u, &e.v})
        if (std::find(nodes.begin(), nodes.end(), *name) == nodes.end()) nodes.push_back(*name);
  }
  if (network)
    std::erase_if(out, [&](const SweepCandidate& c) { return !candidate_not_node(nodes, ds, c); });
  return out;
}

bool candidate_not_node(const std::vector<std::string>& nodes, const std::vector<InputDescriptor>& ds,
                        const SweepCandidate& c) {
  bool named = false;
  if (c.base == std::trunc(c.base) && std::isfinite(c.base)) {
    // The base is compared as whole-number text, so 3.0 matches a node named "3". A fractional or
    // non-finite base cannot match.
    std::string t = std::to_string(round_to_i64(c.base));
    named = std::find(nodes.begin(), nodes.end(), t) != nodes.end();
  }
  const InputDescriptor* d = descriptor_of(ds, c.symbol);
  if (!d) return true;
  // A match removes only inputs declared "number" or "vector"; candidates from other declared
  // types stay even when their value equals a node name.
  return !(named && (d->type == "number" || d->type == "vector"));
}

InputList inputs_with_value(const InputList& inputs, const SweepCandidate& c, double x) {
  std::string text;
  if (c.in_text()) {
    const std::string& s = *c.source_text;
    // Only the digits are exchanged: with "roll 20 dice", range {5, 7} and x = 25 the text becomes
    // "roll 25 dice".
    text = s.substr(0, c.number_range.first) + std::to_string(round_to_i64(x)) + s.substr(c.number_range.second);
  } else if (c.kind == 1) {
    std::vector<double> vals = c.values;
    if (c.entry_index < vals.size()) vals[c.entry_index] = x;
    if (c.matrix) {
      size_t width = c.row_length == 0 ? 1 : c.row_length;
      for (size_t i = 0; i < vals.size(); ++i) {
        // A new row starts at each multiple of the width: four values with width 2 are written as
        // two rows parted by "; ", with spaces inside each row.
        if (i > 0) text += i % width == 0 ? "; " : " ";
        float_repr_to(text, vals[i]);
      }
    } else {
      for (size_t i = 0; i < vals.size(); ++i) {
        if (i > 0) text += ", ";
        float_repr_to(text, vals[i]);
      }
    }
  } else if (c.integer) {
    text = std::to_string(round_to_i64(x));
  } else {
    text = float_repr(x);
    if (!c.typed_unit.empty()) text += " " + c.typed_unit;
  }
  return inputs_with_text(inputs, c.symbol, text);
}

std::string candidate_label(const SweepCandidate& c) {
  if (c.in_text()) return "the number in " + c.symbol;
  if (c.kind == 0) return c.symbol;
  if (c.matrix) {
    size_t cols = std::max<size_t>(c.row_length, 1);
    return c.symbol + "[" + std::to_string(c.entry_index / cols + 1) + "," + std::to_string(c.entry_index % cols + 1) + "]";
  }
  return c.symbol + "[" + std::to_string(c.entry_index + 1) + "]";
}

std::string candidate_axis_label(const SweepCandidate& c) {
  // The label that names the quantity in words (the input's meaning), as the titles use it.
  return x_title_with_unit(capitalize_name(c.label), c.display_unit);
}

// Limits by mode, tested in this order: fixed steps reach 8 steps each way, decades turn a base of
// 5 into 0.5 to 50, and wide turns 4 into -4 to 12 and 0 into -3 to 3. The declared bounds then
// trim these, while varied_range is handed the bounds and returns directly.
std::pair<double, double> sweep_range(const SweepCandidate& c) {
  double b = c.base, lo, hi;
  if (c.step_kind == 1) {
    lo = b - 8 * c.step_weight;
    hi = b + 8 * c.step_weight;
  } else if (c.decades && b > 0) {
    lo = b / 10;
    hi = 10 * b;
  } else if (c.wide) {
    double a = b == 0 ? 3.0 : 2 * std::fabs(b);
    lo = b - a;
    hi = b + a;
  } else {
    return varied_range(c.varied());
  }
  if (c.lower) lo = std::max(lo, *c.lower);
  if (c.upper) hi = std::min(hi, *c.upper);
  // Trimming can leave an empty range, for example when the base sits outside its bounds; it is
  // reopened upwards from lo.
  if (lo >= hi) hi = lo + (c.integer ? 4 : 1);
  return {lo, hi};
}

std::vector<double> sweep_values(const SweepCandidate& c, size_t count) {
  std::vector<double> out;
  if (c.sample_values) {
    for (double v : *c.sample_values)
      if (std::isfinite(v) && out.size() < 64) out.push_back(v);
  } else {
    auto [lo, hi] = sweep_range(c);
    if (c.step_kind == 1) {
      // The count sets the steps per side, at most 8: a count of 9 gives 4 each way, and 41 gives
      // 8 each way, or 17 values before the limits apply.
      int64_t h = std::clamp<int64_t>(static_cast<int64_t>(count / 2), 1, 8);
      for (int64_t k = -h; k <= h; ++k) {
        double v = c.base + static_cast<double>(k) * c.step_weight;
        if (v >= lo && v <= hi) out.push_back(v);
      }
    } else if (c.integer) {
      double m = std::floor(hi - lo) + 1;
      // The stride is the smallest whole step that keeps within count: 0 to 100 with count 41 has
      // 101 whole numbers, so the stride is 3 and the 34 samples run 0, 3, up to 99.
      double t = std::max(1.0, std::ceil(m / static_cast<double>(count)));
      double n = std::ceil(m / t);
      for (double k = 0; k < n && k < 100000; ++k) out.push_back(lo + k * t);
    } else if (c.decades && lo > 0) {
      for (size_t i = 0; i < count; ++i)
        out.push_back(lo * std::pow(hi / lo, static_cast<double>(i) / static_cast<double>(count - 1)));
    } else {
      for (size_t i = 0; i < count; ++i)
        out.push_back(lo + (static_cast<double>(i) * (hi - lo)) / static_cast<double>(count - 1));
    }
  }
  // The user's own value must be among the samples; when none is near it, it is added, so the
  // result can be one longer than count.
  bool has = std::any_of(out.begin(), out.end(), [&](double v) { return near_base(v, c.base); });
  if (!has) {
    out.push_back(c.base);
    sort_values(out);
  }
  return out;
}

}  // namespace qz::fig
