// Units after numbers, bracket lists and the agreement of values.
#include "ask/stated.h"

#include <algorithm>
#include <cmath>

#include "lib/finite_number.h"
#include "lib/written_number.h"
#include "lib/unicode.h"
#include "num/parse_float.h"

namespace qz::ask {

namespace {

constexpr size_t kMaxUnitTokens = 7;
constexpr size_t kMaxListItems = 2000;
constexpr size_t kMaxListLevels = 3;

// Right after the number only a percent or degree sign may open a unit, so the slash of "5 / 3"
// and the minus of "5 - 3" start none. Once a unit has begun, the wider set joins its pieces.
bool unit_symbol(std::string_view t, bool first) {
  if (first) return t == "%" || t == "°";
  return t == "/" || t == "^" || t == "*" || t == "(" || t == ")" || t == "°" || t == "%" || t == "-";
}

// Numbers and lists only; lists at most three levels, at most 2000 items each.
bool accepted_shape(const json::Value& v, size_t level) {
  // The level is that of the list v itself, counted from 1, so a list at level 4 is refused before
  // its items are looked at. An empty list passes.
  if (!v.is_array() || level > kMaxListLevels || v.items().size() > kMaxListItems) return false;
  for (const json::Value& item : v.items()) {
    if (item.is_number()) continue;
    if (!item.is_array() || !accepted_shape(item, level + 1)) return false;
  }
  return true;
}


// A number item as JSON: the literal itself when JSON writes it so ("12", "1200" for "1,200"),
// else its value.
json::Value json_item(const WrittenNumber& n) {
  // JSON has no form for ".5" or "1,200", so such a literal fails to parse and the item is built
  // from the value already read.
  Result<json::Value, json::ParseError> literal = json::parse(n.text, 1);
  if (literal.is_ok() && literal.value().is_number()) return std::move(literal).value();
  return json::Value::number(n.value);
}

// "[...]" at s: numbers by the grammar of written numbers, or lists of lists, at most three levels.
std::optional<json::Value> read_list_at(std::u32string_view s, size_t depth) {
  s = trim_unicode_space(s);
  // The size is tested before front() and back(), which an empty view does not have.
  if (depth > kMaxListLevels || s.size() < 2 || s.front() != '[' || s.back() != ']') return std::nullopt;
  std::u32string_view body = trim_unicode_space(s.substr(1, s.size() - 2));
  // One comma may close the list, as it may in Python: "[1, 2,]".
  if (!body.empty() && body.back() == ',') body = trim_unicode_space(body.substr(0, body.size() - 1));
  json::Value list = json::Value::array();
  if (body.find('[') == std::u32string_view::npos) {
    std::optional<std::vector<WrittenNumber>> items = read_number_list(body);
    if (!items || items->size() > kMaxListItems) return std::nullopt;
    for (const WrittenNumber& n : *items) {
      if (!std::isfinite(n.value)) return std::nullopt;
      list.push_back(json_item(n));
    }
    return list;
  }
  // A list of lists: the items lie between the commas outside brackets.
  size_t from = 0, level = 0;
  // The index runs one past the end, so that the end closes the last item as a comma closes the
  // others: "[1], [2]" is cut at its comma, index 3, and at its end, index 8.
  for (size_t i = 0; i <= body.size(); ++i) {
    if (i < body.size() && body[i] == '[') ++level;
    if (i < body.size() && body[i] == ']') {
      // A closing bracket with none open refuses the text, and keeps the unsigned level from
      // wrapping below zero.
      if (level == 0) return std::nullopt;
      --level;
    }
    if (i < body.size() && !(body[i] == ',' && level == 0)) continue;
    std::u32string_view item = trim_unicode_space(body.substr(from, i - from));
    from = i + 1;
    if (!item.empty() && item.front() == '[') {
      std::optional<json::Value> inner = read_list_at(item, depth + 1);
      if (!inner) return std::nullopt;
      list.push_back(std::move(*inner));
    } else {
      // An item with no bracket of its own must be exactly one finite number. Numbers and lists
      // may stand side by side, as in "[1, [2, 3]]".
      std::optional<std::vector<WrittenNumber>> one = read_number_list(item);
      if (!one || one->size() != 1 || !std::isfinite(one->front().value)) return std::nullopt;
      list.push_back(json_item(one->front()));
    }
    if (list.items().size() > kMaxListItems) return std::nullopt;
  }
  if (level != 0) return std::nullopt;
  return list;
}

// A documented text read as a list: itself, or wrapped in brackets.
std::optional<json::Value> text_as_list(std::string_view text) {
  // The text as it stands comes first, so "[1, 2]" gains no extra level. "[1], [2]" fails there,
  // because its first and last brackets are no pair, and then reads as the list of two lists
  // "[[1], [2]]".
  if (std::optional<json::Value> l = read_bracket_list(text)) return l;
  return read_bracket_list("[" + std::string(text) + "]");
}

}  // namespace

std::optional<UnitReading> read_unit_after(const Tokens& tokens, size_t i) {
  std::optional<UnitReading> best;
  std::string buffer;
  for (size_t k = 1; k <= kMaxUnitTokens; ++k) {
    const size_t j = i + k;
    if (j >= tokens.size()) break;
    const QuestionToken& t = tokens[j];
    // A space may part the number from its unit, as in "5 kg", but a space inside the run ends the
    // unit.
    if (k >= 2 && t.spaced) break;
    if (t.is_group()) break;
    if (t.is_symbol() && !unit_symbol(t.text, k == 1)) break;
    // A number cannot open a unit, yet it may follow later as an exponent, as the 2 of "m^2".
    if (t.is_number() && k == 1) break;
    buffer += t.text;
    const char last = buffer.back();
    // Text ending in one of these signs is carried on without being tried. For the tokens m, /, s
    // the texts tried are "m" and "m/s"; if nothing readable follows the slash, "m" stays the
    // answer with a count of 1.
    if (last == '(' || last == ')' || last == '-' || last == '/' || last == '^') continue;
    Result<ParsedUnit, std::string> unit = parse_quantity(buffer);
    // A later success replaces an earlier one and a failure leaves it, which makes the longest
    // readable run win.
    if (unit.is_ok()) best = UnitReading{buffer, k, unit.value()};
  }
  return best;
}

std::optional<json::Value> read_bracket_list(std::string_view text) {
  // The decoded text is kept in a string of its own, since the outer round brackets are rewritten
  // in place and the list reader works on views into it. Only the outer pair is changed: "(1, 2)"
  // is read as "[1, 2]".
  std::u32string t(trim_unicode_space(utf8_decode(text)));
  if (t.size() >= 2 && t.front() == '(' && t.back() == ')') {
    t.front() = '[';
    t.back() = ']';
  }
  std::optional<json::Value> list = read_list_at(t, 1);
  if (!list || !accepted_shape(*list, 1)) return std::nullopt;
  return list;
}

// Only first items are followed: [[1, 2], [3]] gives 2, while [1, [2]] and an empty list give 1.
size_t list_depth(const json::Value& list) {
  size_t depth = 1;
  const json::Value* v = &list;
  while (v->is_array() && !v->items().empty() && v->items()[0].is_array()) {
    v = &v->items()[0];
    ++depth;
  }
  return depth;
}

bool numbers_agree(double a, double b, double rel) {
  if (!std::isfinite(a) || !std::isfinite(b)) return false;
  // The tolerance grows with the larger value: at rel 1e-6, 100 and 100.00005 agree, being 0.00005
  // apart with about 0.0001 allowed. Zero therefore agrees with practically nothing but zero.
  return std::fabs(a - b) <= std::max({std::fabs(a), std::fabs(b), 1e-300}) * rel;
}

bool lists_agree(const json::Value& a, const json::Value& b) {
  if (a.is_number() && b.is_number()) {
    std::optional<double> x = finite_number(a), y = finite_number(b);
    return x && y && numbers_agree(*x, *y, 1e-9);
  }
  if (a.is_array() && b.is_array()) {
    if (a.items().size() != b.items().size()) return false;
    // Items are compared by position, so the same numbers in another order do not agree.
    for (size_t k = 0; k < a.items().size(); ++k)
      if (!lists_agree(a.items()[k], b.items()[k])) return false;
    return true;
  }
  return false;
}

bool values_agree(const json::Value& a, const json::Value& b, bool formula) {
  if (formula) {
    const json::Value* sa = a.is_object() ? a.find("si") : nullptr;
    const json::Value* sb = b.is_object() ? b.find("si") : nullptr;
    // Under the formula flag nothing but the "si" members counts, and a value without one agrees
    // with nothing.
    if (!sa || !sb) return false;
    std::optional<double> x = finite_number(*sa), y = finite_number(*sb);
    return x && y && numbers_agree(*x, *y, 1e-6);
  }
  if (a.is_number() && b.is_number()) {
    std::optional<double> x = finite_number(a), y = finite_number(b);
    return x && y && numbers_agree(*x, *y, 1e-6);
  }
  if (a.is_string() && b.is_string()) {
    std::optional<json::Value> la = text_as_list(a.text()), lb = text_as_list(b.text());
    // Two texts that both read as lists are compared by their items, so "1, 2" agrees with "[1,
    // 2]", and the spelling of a number does not matter.
    if (la && lb) return values_agree(*la, *lb, false);
    Tokens ta = tokenize_question(a.text()), tb = tokenize_question(b.text());
    if (ta.size() != tb.size()) return false;
    for (size_t k = 0; k < ta.size(); ++k) {
      if (ta[k].is_number() && tb[k].is_number()) {
        // Numbers inside running text are held to 1e-9, tighter than the 1e-6 for values standing
        // alone; the other tokens must match letter for letter.
        if (!numbers_agree(ta[k].value, tb[k].value, 1e-9)) return false;
      } else if (ta[k].text != tb[k].text) {
        return false;
      }
    }
    return true;
  }
  if (a.is_string() && b.is_array()) {
    std::optional<json::Value> la = text_as_list(a.text());
    return la && values_agree(*la, b, false);
  }
  if (a.is_array() && b.is_string()) {
    std::optional<json::Value> lb = text_as_list(b.text());
    return lb && values_agree(a, *lb, false);
  }
  if (a.is_array() && b.is_array()) {
    if (a.items().size() != b.items().size()) return false;
    for (size_t k = 0; k < a.items().size(); ++k)
      if (!values_agree(a.items()[k], b.items()[k], false)) return false;
    return true;
  }
  // What is left, such as a number beside a text, is compared by plain JSON equality, with no
  // tolerance and no reading of the text.
  return a == b;
}

}  // namespace qz::ask
