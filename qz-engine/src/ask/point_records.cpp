// Points with their loads, one clause each: the pairs in brackets bound the clauses.
#include "ask/point_records.h"

#include <optional>
#include <vector>

#include "ask/stated.h"

namespace qz::ask {

namespace {

constexpr size_t kMinRecords = 3;

bool free_vector_input(const ReadingState& s, std::string_view symbol) {
  for (const ProcedureInput& in : s.capability.inputs)
    if (in.symbol == symbol && in.type == "vector" && !s.is_placed(in.symbol)) return true;
  return false;
}

// The list input other than the coordinates, still unplaced, where it is the only one.
const ProcedureInput* load_input(const ReadingState& s) {
  const ProcedureInput* found = nullptr;
  for (const ProcedureInput& in : s.capability.inputs) {
    if (in.type != "vector" || in.symbol == "x" || in.symbol == "y" || s.is_placed(in.symbol)) continue;
    if (found) return nullptr;
    found = &in;
  }
  return found;
}

std::optional<json::Value> point_at(const ReadingState& s, size_t p) {
  const Tokens& t = s.tokens;
  if (!t[p].is_group() || t[p].text.empty() || t[p].text[0] != '(' || s.consumed[p]) return std::nullopt;
  std::optional<json::Value> pair = read_bracket_list(t[p].text);
  if (!pair || pair->items().size() != 2 || !pair->items()[0].is_number() || !pair->items()[1].is_number())
    return std::nullopt;
  return pair;
}

bool ends_sentence(const QuestionToken& w) {
  return w.is_symbol() && (w.text == "." || w.text == "?" || w.text == "!");
}

// A number that names the point after it ("shop 2 at (8, 1)", "store 3 is at"): no load.
bool names_point(const ReadingState& s, size_t k, const std::vector<size_t>& points) {
  const Tokens& t = s.tokens;
  if (k == 0 || !t[k - 1].is_word() || k + 1 >= t.size()) return false;
  size_t next = k + 1;
  if (t[next].lower == "is") ++next;
  if (next < t.size() && t[next].lower == "at") return true;
  for (size_t p : points)
    if (p == next) return true;
  return false;
}

// The one load number in tokens [first, last), none where there are none or several.
std::optional<size_t> one_load(const ReadingState& s, size_t first, size_t last, const std::vector<size_t>& points) {
  std::optional<size_t> found;
  for (size_t k = first; k < last; ++k) {
    const QuestionToken& w = s.tokens[k];
    if (!w.is_number() || s.consumed[k] || names_point(s, k, points)) continue;
    if (w.is_unread_number() || found) return std::nullopt;
    found = k;
  }
  return found;
}

// The loads one to a point, reading each point's clause from `from` to `to` tokens; none where a
// clause holds no number or several.
std::optional<std::vector<size_t>> loads_by_clause(const ReadingState& s, const std::vector<size_t>& points,
                                                   bool after) {
  const Tokens& t = s.tokens;
  std::vector<size_t> loads;
  for (size_t i = 0; i < points.size(); ++i) {
    size_t first = 0, last = 0;
    if (after) {
      first = points[i] + 1;
      last = i + 1 < points.size() ? points[i + 1] : t.size();
      for (size_t k = first; k < last; ++k)
        if (ends_sentence(t[k])) last = k;
    } else {
      last = points[i];
      first = i > 0 ? points[i - 1] + 1 : 0;
      for (size_t k = last; k > first; --k)
        if (ends_sentence(t[k - 1])) first = k;
    }
    std::optional<size_t> load = one_load(s, first, last, points);
    if (!load) return std::nullopt;
    loads.push_back(*load);
  }
  return loads;
}

}  // namespace

void place_point_records(ReadingState& s) {
  if (!free_vector_input(s, "x") || !free_vector_input(s, "y")) return;
  const ProcedureInput* loads_in = load_input(s);
  if (!loads_in) return;
  std::vector<size_t> points;
  json::Value xs = json::Value::array(), ys = json::Value::array();
  for (size_t p = 0; p < s.tokens.size(); ++p) {
    std::optional<json::Value> pair = point_at(s, p);
    if (!pair) continue;
    points.push_back(p);
    xs.push_back(pair->items()[0]);
    ys.push_back(pair->items()[1]);
  }
  if (points.size() < kMinRecords) return;
  const std::optional<std::vector<size_t>> after = loads_by_clause(s, points, true);
  const std::optional<std::vector<size_t>> before = loads_by_clause(s, points, false);
  if (after.has_value() == before.has_value()) return;
  const std::vector<size_t>& loads = after ? *after : *before;
  json::Value weights = json::Value::array();
  for (size_t k : loads) {
    weights.push_back(json::Value::number(s.tokens[k].value));
    s.consumed[k] = true;
  }
  for (size_t p : points) s.consumed[p] = true;
  s.place("x", InputValue::of_json(std::move(xs)));
  s.place("y", InputValue::of_json(std::move(ys)));
  s.place(loads_in->symbol, InputValue::of_json(std::move(weights)));
}

}  // namespace qz::ask
