// The network graph: edges from an "edges" input or from outputs named for edges, nodes on an
// ellipse or at coordinates an input gives, and what the answer and the other inputs say of the
// nodes (filled, ringed, a value under each).
#include <algorithm>
#include <cmath>
#include <numbers>

#include "figures/builders.h"
#include "figures/described_inputs.h"
#include "figures/labels.h"
#include "figures/plane.h"
#include "figures/svg_text.h"
#include "json/json.h"
#include "lib/unicode.h"
#include "num/float_text.h"

namespace qz::fig {

namespace {

// Edges read from an output carry no weight, so weight text can appear only for edges of an input.
struct Edge {
  std::string from;
  std::string to;
  std::optional<double> weight;
};

// Exact, case-sensitive comparison. A linear search is enough here, as the graph is held to 32
// nodes.
bool has_name(const std::vector<std::string>& names, std::string_view name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// A JSON string's text, else the compact JSON text (the number 3 gives "3").
std::string node_text(const json::Value& v) { return v.is_string() ? v.text() : json::write(v); }

// A string's text, or the decimal text of a number that reads as a 64-bit integer.
std::optional<std::string> name_label(const json::Value& v) {
  if (v.is_string()) return v.text();
  if (v.is_number())
    if (std::optional<int64_t> i = v.as_i64()) return std::to_string(*i);
  return std::nullopt;
}

// "+3" and "3" select row 3; "-1" and "01a" select nothing.
std::optional<uint64_t> row_number(std::string_view name) {
  if (!name.empty() && name[0] == '+') name.remove_prefix(1);
  // Nineteen digits at most: 9999999999999999999 still fits in 64 bits, so the sum below cannot
  // overflow.
  if (name.empty() || name.size() > 19) return std::nullopt;
  uint64_t k = 0;
  for (char c : name) {
    if (c < '0' || c > '9') return std::nullopt;
    k = k * 10 + static_cast<uint64_t>(c - '0');
  }
  return k;
}

// Matches anywhere inside the name and in lower case only: "best_node" passes, "Best" does not.
bool names_contain_word(std::string_view name) {
  for (std::string_view w : {"best", "most", "node", "nearest", "farthest"})
    if (name.find(w) != std::string_view::npos) return true;
  return false;
}

}  // namespace

std::vector<std::string> name_pieces(std::string_view text) {
  std::vector<std::string> out;
  size_t start = 0;
  // The loop runs one step past the last character, so that the end of the text closes the last
  // piece as a separator would. "a, b;c" gives "a", "b" and "c"; the empty piece between the comma
  // and the space is dropped.
  for (size_t i = 0; i <= text.size(); ++i) {
    if (i < text.size() && text[i] != ',' && text[i] != ';' && text[i] != ' ') continue;
    std::string_view piece = trim_unicode_space(text.substr(start, i - start));
    if (!piece.empty()) out.emplace_back(piece);
    start = i + 1;
  }
  return out;
}

// Gives no figure without edges, with more than 60 edges or more than 32 nodes, or where an output
// taken for edges holds an item that is not a pair. The node list is settled before coordinates,
// values, fills and rings are looked for, because each of those is accepted only by matching it
// against the node names or their count.
std::optional<FigureParts> network_graph(const FigureContext& ctx) {
  // 1. Edges: the first input that reads as an edge list, else the outputs named for edges.
  std::vector<Edge> edges;
  std::string source;
  bool from_input = false;
  for (const auto& [symbol, value] : ctx.user_inputs) {
    const InputDescriptor* d = find_descriptor(ctx, symbol);
    if (!d || d->type != "edges" || !d->declaration) continue;
    std::optional<CoercedInput> co = coerce_described(*d, value);
    if (!co || co->tag() != CoercedInput::Tag::Edges) continue;
    source = symbol;
    from_input = true;
    for (const CoercedEdge& e : co->as_edges()) edges.push_back({e.u, e.v, e.weight});
    // The first input that coerces to edges ends the search, even with an empty list; the outputs
    // are then read instead.
    break;
  }
  if (edges.empty()) {
    for (const AnswerOutput& o : ctx.outputs) {
      if (o.symbol.find("edge") == std::string::npos || !o.value.is_array()) continue;
      const auto& items = o.value.items();
      for (size_t i = 0; i < items.size() && i < 60; ++i) {
        const json::Value& e = items[i];
        // One item that is not an array of two or more entries abandons the whole figure, since a
        // graph with some edges left out would mislead. Entries after the second are ignored.
        if (!e.is_array() || e.items().size() < 2) return std::nullopt;
        edges.push_back({node_text(e.items()[0]), node_text(e.items()[1]), std::nullopt});
      }
      source = o.symbol;
      // An input with an empty edge list may have set this to true above; the title depends on it.
      from_input = false;
    }
  }
  if (edges.empty() || edges.size() > 60) return std::nullopt;

  // 2. Nodes in order of first appearance.
  std::vector<std::string> nodes;
  // Edges a-b and c-a give the order a, b, c, which is also the order around the ellipse and the
  // order in which node values are matched. A node that no edge names is not drawn.
  for (const Edge& e : edges)
    for (const std::string* name : {&e.from, &e.to})
      if (!has_name(nodes, *name)) nodes.push_back(*name);
  if (nodes.size() > 32) return std::nullopt;
  const size_t n = nodes.size(), ne = edges.size();
  auto index_of = [&](const std::string& name) {
    // Each name asked for comes from an edge, so it is in the list and the result is a valid index
    // into the positions.
    return static_cast<size_t>(std::find(nodes.begin(), nodes.end(), name) - nodes.begin());
  };

  // 3. Coordinates: the last two-column matrix input whose rows every node name selects.
  std::optional<std::vector<std::pair<double, double>>> given;
  for (const auto& [symbol, value] : ctx.user_inputs) {
    const InputDescriptor* d = find_descriptor(ctx, symbol);
    if (!d || d->type != "matrix" || !d->declaration) continue;
    std::optional<CoercedInput> co = coerce_described(*d, value);
    if (!co || co->tag() != CoercedInput::Tag::Matrix) continue;
    const auto& rows = co->as_matrix();
    if (rows.empty() || !std::all_of(rows.begin(), rows.end(), [](const auto& r) { return r.size() == 2; })) continue;
    std::vector<std::pair<double, double>> at;
    for (const std::string& name : nodes) {
      std::optional<uint64_t> k = row_number(name);
      // Rows count from zero, so the name "0" selects the first row. A name without a row ends the
      // loop early, leaving fewer than n entries, and the size check after the loop then refuses
      // this matrix.
      if (!k || *k >= rows.size()) break;
      at.emplace_back(rows[*k][0], rows[*k][1]);
    }
    if (at.size() == n) given = std::move(at);
  }

  // 4. Positions.
  std::vector<std::pair<double, double>> pos;
  if (given) {
    std::vector<double> xs, ys;
    for (const auto& [x, y] : *given) {
      xs.push_back(x);
      ys.push_back(y);
    }
    PlaneFrame f = equal_scale_frame(xs, ys);
    for (const auto& [x, y] : *given) pos.emplace_back(f.x.pos(x), f.y.pos(y));
  } else {
    for (size_t i = 0; i < n; ++i) {
      // The quarter turn taken off puts node 0 at the top. SVG's y grows downwards, so the order
      // runs clockwise: with four nodes the first stands at (300, 56) and the second at (436.25,
      // 165).
      double a = 2 * std::numbers::pi * static_cast<double>(i) / static_cast<double>(n) - std::numbers::pi / 2;
      pos.emplace_back(300 + 136.25 * std::cos(a), 165 + 109 * std::sin(a));
    }
  }

  // 5. What the answer names: node values, or filled nodes.
  std::vector<std::string> filled;
  std::optional<std::pair<std::string, std::vector<std::string>>> node_values;
  for (const AnswerOutput& o : ctx.outputs) {
    const json::Value& v = o.value;
    if (v.is_array() && !v.items().empty() && v.items().size() <= 64) {
      const auto& items = v.items();
      std::vector<std::optional<std::string>> labels;
      for (const json::Value& e : items) labels.push_back(name_label(e));
      bool all_names = std::all_of(labels.begin(), labels.end(),
                                   [&](const auto& l) { return l && has_name(nodes, *l); });
      // A list with one number per node is taken as node values, unless every entry is itself a
      // node name. With nodes 0, 1 and 2, [0, 4, 7] is written under the nodes, while [2, 0, 1]
      // reads as an ordering and is neither written nor filled. The first list that fits is kept.
      if (!node_values && items.size() == n && !all_names &&
          std::all_of(items.begin(), items.end(), [](const json::Value& e) { return json_finite(e).has_value(); })) {
        std::vector<std::string> texts;
        for (const json::Value& e : items) texts.push_back(format_sig_digits(*json_finite(e), 3));
        node_values.emplace(o.symbol, std::move(texts));
        continue;
      }
      // A list as long as the node list or longer is left out: a path or a set is worth filling
      // only when it picks out some of the nodes.
      if (all_names && items.size() < n)
        for (const auto& l : labels)
          if (!has_name(filled, *l)) filled.push_back(*l);
    } else if (std::optional<std::string> l = name_label(v); l && !v.is_array()) {
      // A single number can equal a node's name by chance, as a count of 3 does where a node is
      // called "3", so the output's symbol must also suggest a node.
      if (has_name(nodes, *l) && names_contain_word(o.symbol)) filled.push_back(*l);
    }
  }

  // 6. What the other inputs name: rings.
  std::vector<std::string> ringed;
  for (const auto& [symbol, value] : ctx.user_inputs) {
    // The edge input names every node, so it has no say in the rings.
    if (symbol == source) continue;
    const InputDescriptor* d = find_descriptor(ctx, symbol);
    if (!d) continue;
    std::string text = input_value_text(value).value_or("");
    std::vector<std::string> names;
    if (d->type == "text" || d->type == "integer" || d->type == "vector") names = name_pieces(text);
    else if (d->type == "number") names.emplace_back(trim_unicode_space(text));
    else continue;
    // All or nothing: with nodes 0 to 4, the input "3, 7" rings nothing, because 7 is no node. An
    // input with no names passes and adds none.
    if (names.size() >= n || !std::all_of(names.begin(), names.end(), [&](const auto& s) { return has_name(nodes, s); }))
      continue;
    for (const std::string& s : names)
      if (!has_name(ringed, s)) ringed.push_back(s);
  }

  // 7. Body.
  FigureParts parts;
  std::string& out = parts.body;
  note_line(out, ctx.headline);
  bool weights_written = false;
  // SVG paints later elements over earlier ones, so the edges are written first and the nodes lie
  // on top of them.
  for (const Edge& e : edges) {
    auto [x1, y1] = pos[index_of(e.from)];
    auto [x2, y2] = pos[index_of(e.to)];
    out += "<line class=\"qzp-k\" x1=\"";
    put1(out, x1);
    out += "\" y1=\"";
    put1(out, y1);
    out += "\" x2=\"";
    put1(out, x2);
    out += "\" y2=\"";
    put1(out, y2);
    out += "\"/>";
    if (ne <= 30 && e.weight) {
      weights_written = true;
      out += "<text class=\"qzp-vt\" x=\"";
      // The weight stands at the middle of the edge, moved 4 px right and 4 px up: an edge from
      // (100, 100) to (200, 200) has it at (154, 146).
      put1(out, (x1 + x2) / 2 + 4);
      out += "\" y=\"";
      put1(out, (y1 + y2) / 2 - 4);
      out += "\" text-anchor=\"middle\">";
      xml_escape_to(out, sig4(*e.weight));
      out += "</text>";
    }
  }
  // Smaller circles from 17 nodes on, to fit the crowded ellipse. The ring and the value below are
  // placed relative to this radius.
  double r = n <= 16 ? 13 : 9;
  for (size_t i = 0; i < n; ++i) {
    auto [x, y] = pos[i];
    if (has_name(ringed, nodes[i])) {
      out += "<circle class=\"qzp-k\" cx=\"";
      put1(out, x);
      out += "\" cy=\"";
      put1(out, y);
      out += "\" r=\"";
      put1(out, r + 5);
      out += "\"/>";
    }
    out += has_name(filled, nodes[i]) ? "<circle class=\"qzp-d\" cx=\"" : "<circle class=\"qzp-d4\" cx=\"";
    put1(out, x);
    out += "\" cy=\"";
    put1(out, y);
    out += "\" r=\"";
    put0(out, r);
    out += "\"/><text class=\"qzp-bt\" x=\"";
    put1(out, x);
    out += "\" y=\"";
    // The y attribute is the text's baseline, so it is set below the centre for the name to look
    // centred in the circle.
    put1(out, y + 4.5);
    out += "\" text-anchor=\"middle\">";
    xml_escape_to(out, truncate_text(nodes[i], 4));
    out += "</text>";
    if (node_values && i < node_values->second.size()) {
      out += "<text class=\"qzp-vt\" x=\"";
      put1(out, x);
      out += "\" y=\"";
      // Measured from the circle's edge, which leaves the baseline 10 px below a ring, if there is
      // one.
      put1(out, y + r + 15);
      out += "\" text-anchor=\"middle\">";
      xml_escape_to(out, node_values->second[i]);
      out += "</text>";
    }
  }

  // 8. Title and caption.
  parts.title = from_input ? "The network of " + source + " (" + std::to_string(n) + " nodes, " +
                                 std::to_string(ne) + " edges)"
                           : "The computed " + source + " as a graph";
  parts.caption = "The " + std::to_string(ne) + " edges as given" + (weights_written ? " (weights written on them)" : "") +
                  ", drawn " + (given ? "at the given coordinates" : "with the nodes on a circle") + ".";
  // Each of these sentences is added only when its marks were found, so the caption explains no
  // mark that is absent.
  if (!filled.empty()) parts.caption += " Filled: nodes named by the answer (" + join(filled, ", ") + ").";
  if (!ringed.empty()) parts.caption += " Ringed: nodes named in the inputs (" + join(ringed, ", ") + ").";
  if (node_values) parts.caption += " Under each node: its " + node_values->first + ".";
  return parts;
}

}  // namespace qz::fig
