// Coercion of given input values to their declared types.
#include "coerce/coerce.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "coerce/literal.h"
#include "lib/decimal.h"
#include "lib/unicode.h"
#include "lib/written_number.h"
#include "num/float_text.h"
#include "py/text.h"

namespace qz {

namespace {

using CoerceResult = Result<CoercedInput, CoerceRefusal>;

CoerceRefusal refuse(std::string message) { return CoerceRefusal{std::move(message)}; }
CoerceRefusal refuse_silently() { return CoerceRefusal{std::nullopt}; }

std::string head(const ProcedureInput& in) { return in.symbol + ": "; }

// The length bounds shared by text, vector and edges inputs.
std::optional<std::string> check_count(const ProcedureInput& in, uint64_t count) {
  const auto entries = [](uint64_t n) { return std::to_string(n) + (n == 1 ? " entry" : " entries"); };
  if (in.min_length && count < *in.min_length) {
    return head(in) + "needs at least " + entries(*in.min_length) + ", got " + std::to_string(count);
  }
  if (in.max_length && count > *in.max_length) {
    return head(in) + "allows at most " + entries(*in.max_length) + ", got " + std::to_string(count);
  }
  return std::nullopt;
}

std::string lowered_plain_text(const InputValue& v) {
  return unicode_lower(trim_unicode_space(input_plain_text(v)));
}

CoerceResult coerce_text(const ProcedureInput& in, const InputValue& v) {
  if (v.is_text()) {
    if (std::optional<std::string> m = check_count(in, utf8_length(v.as_text()))) return refuse(*m);
    return CoercedInput::text(v.as_text());
  }
  if (v.is_json() && v.as_json().is_string()) return CoercedInput::text(v.as_json().text());
  return refuse(head(in) + "expected text, got " + input_literal(v));
}

// Whether a text is too long to be any of the choices in any letter case: lowering a character
// shortens its UTF-8 at most threefold (the Kelvin sign's three bytes become "k"), so a text more
// than three times as long as every lowered choice lowers to none of them.
bool longer_than_every_choice(const ProcedureInput& in, const InputValue& v) {
  if (!v.is_text()) return false;
  size_t longest = 0;
  for (const std::string& choice : in.choices) longest = std::max(longest, unicode_lower(choice).size());
  return trim_unicode_space(v.as_text()).size() > 3 * longest;
}

CoerceResult coerce_choice(const ProcedureInput& in, const InputValue& v) {
  if (!longer_than_every_choice(in, v)) {
    const std::string given = lowered_plain_text(v);
    for (const std::string& choice : in.choices) {
      if (unicode_lower(choice) == given) return CoercedInput::text(choice);
    }
  }
  std::string joined;
  for (size_t i = 0; i < in.choices.size(); ++i) {
    if (i) joined += ", ";
    joined += in.choices[i];
  }
  return refuse(head(in) + "one of " + joined + "; got " + input_literal(v));
}

CoerceResult coerce_boolean(const ProcedureInput& in, const InputValue& v) {
  if (v.is_json() && v.as_json().is_bool()) return CoercedInput::boolean(v.as_json().as_bool());
  // No word of a truth value is longer than five letters, which lower to at least a third of that.
  const bool too_long = v.is_text() && trim_unicode_space(v.as_text()).size() > 3 * 5;
  const std::string t = too_long ? std::string() : lowered_plain_text(v);
  if (t == "1" || t == "yes" || t == "true") return CoercedInput::boolean(true);
  if (t == "0" || t == "no" || t == "false") return CoercedInput::boolean(false);
  return refuse(head(in) + "expected true or false, got " + input_literal(v));
}

// A whole number written exactly that no 64-bit count holds, named as written with the range.
std::string past_64_bits(const ProcedureInput& in, std::string_view written) {
  return head(in) + std::string(written) +
         " is past the whole numbers this program counts with (from -9223372036854775808 to 9223372036854775807)";
}

// A number as written, read exactly as a whole number: its value, or the refusal that says why it
// is none (not whole, past the doubles, past the 64-bit counts). Nothing when the decimal text
// is not a literal, for the caller to read as a number.
std::optional<Result<int64_t, std::string>> written_whole(const ProcedureInput& in, const InputValue& v,
                                                          std::string_view written, std::string_view decimal) {
  std::optional<DecimalWhole> w = decimal_whole(decimal);
  if (!w) return std::nullopt;
  switch (w->kind) {
    case WholeKind::whole:
      return Result<int64_t, std::string>(w->value);
    case WholeKind::not_whole:
      if (std::optional<std::string> m = written_number_beyond_range(in.symbol, written, decimal)) return *m;
      return head(in) + input_literal(v) + " is not a whole number";
    case WholeKind::past_64_bits:
      if (std::optional<std::string> m = written_number_beyond_range(in.symbol, written, decimal)) return *m;
      return past_64_bits(in, input_literal(v));
  }
  return std::nullopt;
}

CoerceResult coerce_integer(const ProcedureInput& in, const InputValue& v) {
  std::optional<int64_t> value;
  if (v.is_json() && v.as_json().is_bool()) return refuse(head(in) + input_literal(v) + " is not a whole number");
  // A number written as text or as a JSON number is read exactly ("2.0", "1e3", digits beyond a
  // double's precision); a double is taken as the double it is.
  std::optional<Result<int64_t, std::string>> written;
  if (v.is_int()) {
    value = v.as_int();
  } else if (v.is_json() && v.as_json().is_number()) {
    written = written_whole(in, v, v.as_json().text(), v.as_json().text());
  } else if (v.is_text() || (v.is_json() && v.as_json().is_string())) {
    const std::string& text = v.is_text() ? v.as_text() : v.as_json().text();
    std::optional<WrittenQuantity> q = read_written_number(text);
    if (q && !q->percent) written = written_whole(in, v, text, q->number.text);
  }
  if (written) {
    if (written->is_err()) return refuse(std::move(*written).error());
    value = written->value();
  }
  if (!value) {
    Result<double, std::string> d = coerce_number_as(in.symbol, v, "a whole number");
    if (d.is_err()) return refuse(std::move(d).error());
    double x = d.value();
    if (x != std::trunc(x)) return refuse(head(in) + input_literal(v) + " is not a whole number");
    if (std::fabs(x) > 9007199254740992.0)
      return refuse(head(in) + input_literal(v) +
                    " is past 9007199254740992, beyond which a number with a point or an exponent is not read "
                    "as a whole number: write its digits in full");
    value = static_cast<int64_t>(x);
  }
  double as_double = static_cast<double>(*value);
  if (in.min && in.min->value > as_double) {
    return refuse(head(in) + "must be at least " + in.min->text + ", got " +
                  format_sig_digits(as_double, 6));
  }
  if (in.max && as_double > in.max->value) {
    return refuse(head(in) + "must be at most " + in.max->text + ", got " +
                  format_sig_digits(as_double, 6));
  }
  return CoercedInput::integer(*value);
}

// A list or matrix text with an item that does not read as one number: the whole text is named,
// never a piece, with the kind of value the input takes.
std::string not_a_list(const ProcedureInput& in, const InputValue& v) {
  return head(in) + input_literal(v) + " is not a list of numbers";
}
std::string not_a_matrix(const ProcedureInput& in, const InputValue& v) {
  return head(in) + input_literal(v) + " is not a matrix of numbers";
}

// The numbers of a list written as text, each as the grammar of written numbers read it (items
// are plain numbers, never a percent); an item beyond the double range is named as
// coerce_number names it. Nothing when the text is not read whole as a list.
std::optional<Result<std::vector<double>, std::string>> list_text_numbers(std::string_view symbol,
                                                                         std::string_view text) {
  std::optional<std::vector<WrittenNumber>> numbers = read_list_text(text);
  if (!numbers) return std::nullopt;
  std::vector<double> xs;
  xs.reserve(numbers->size());
  for (WrittenNumber& n : *numbers) {
    if (!std::isfinite(n.value)) {
      return std::string(symbol) + ": " + input_literal(InputValue::of_text(std::move(n.text))) +
             " is not a finite number";
    }
    xs.push_back(n.value);
  }
  return xs;
}

CoerceResult coerce_vector(const ProcedureInput& in, const InputValue& v) {
  if (v.is_json() && v.as_json().is_array()) {
    // Each item converted as it is read: no list of the items is built first.
    std::vector<double> xs;
    xs.reserve(v.as_json().items().size());
    for (const json::Value& item : v.as_json().items()) {
      Result<double, std::string> d = coerce_number(in.symbol, json_list_item(item));
      if (d.is_err()) return refuse(std::move(d).error());
      xs.push_back(d.value());
    }
    if (std::optional<std::string> m = check_count(in, xs.size())) return refuse(*m);
    return CoercedInput::vector(std::move(xs));
  }
  if (v.is_text()) {
    std::optional<Result<std::vector<double>, std::string>> xs = list_text_numbers(in.symbol, v.as_text());
    if (!xs) return refuse(not_a_list(in, v));
    if (xs->is_err()) return refuse(std::move(*xs).error());
    if (std::optional<std::string> m = check_count(in, xs->value().size())) return refuse(*m);
    return CoercedInput::vector(std::move(*xs).value());
  }
  std::optional<std::vector<InputValue>> got = coerce_list_items(v);
  if (!got) return refuse_silently();
  std::vector<InputValue> items = std::move(*got);
  std::vector<double> xs;
  xs.reserve(items.size());
  for (const InputValue& item : items) {
    Result<double, std::string> d = coerce_number(in.symbol, item);
    if (d.is_err()) return refuse(std::move(d).error());
    xs.push_back(d.value());
  }
  if (std::optional<std::string> m = check_count(in, xs.size())) return refuse(*m);
  return CoercedInput::vector(std::move(xs));
}

CoerceResult rectangular_matrix(const ProcedureInput& in, const InputValue& v, CoercedInput::Matrix m) {
  // An empty list ("[]", [], "[[]]") is a matrix with no rows: a line whose tasks have no
  // precedence gives no pairs. The procedure decides whether it can work without rows.
  const bool blank = v.is_text() && trim_unicode_space(v.as_text()).empty();
  if (!blank && m.size() <= 1 && (m.empty() || m.front().empty())) return CoercedInput::matrix({});
  bool rectangular = !m.empty() && !m.front().empty();
  for (const std::vector<double>& row : m) rectangular = rectangular && row.size() == m.front().size();
  if (!rectangular) return refuse(head(in) + "expected a rectangular matrix (rows of equal length)");
  return CoercedInput::matrix(std::move(m));
}

// A JSON array of JSON arrays, the usual form of a matrix: converted row by row as read, where the
// general path would first copy every row and hold each item as an InputValue.
std::optional<CoerceResult> coerce_json_rows(const ProcedureInput& in, const InputValue& v) {
  if (!v.is_json() || !v.as_json().is_array()) return std::nullopt;
  const std::vector<json::Value>& rows = v.as_json().items();
  for (const json::Value& row : rows)
    if (!row.is_array()) return std::nullopt;
  CoercedInput::Matrix m;
  m.reserve(rows.size());
  for (const json::Value& row : rows) {
    std::vector<double> xs;
    xs.reserve(row.items().size());
    for (const json::Value& item : row.items()) {
      Result<double, std::string> d = coerce_number(in.symbol, json_list_item(item));
      if (d.is_err()) return refuse(std::move(d).error());
      xs.push_back(d.value());
    }
    m.push_back(std::move(xs));
  }
  return rectangular_matrix(in, v, std::move(m));
}

CoerceResult coerce_matrix(const ProcedureInput& in, const InputValue& v) {
  if (std::optional<CoerceResult> fast = coerce_json_rows(in, v)) return std::move(*fast);
  if (v.is_text()) {
    // Every row is read before any number is looked at: a row that does not read is the refusal.
    std::vector<Result<std::vector<double>, std::string>> read;
    for (const std::string& row_text : matrix_text_rows(v.as_text())) {
      std::optional<Result<std::vector<double>, std::string>> xs = list_text_numbers(in.symbol, row_text);
      if (!xs) return refuse(not_a_matrix(in, v));
      read.push_back(std::move(*xs));
    }
    CoercedInput::Matrix m;
    m.reserve(read.size());
    for (Result<std::vector<double>, std::string>& row : read) {
      if (row.is_err()) return refuse(std::move(row).error());
      m.push_back(std::move(row).value());
    }
    return rectangular_matrix(in, v, std::move(m));
  }
  // Any other list: each row a list of numbers, or a text read as a row of a matrix written as
  // text ("12 5" is the row 12, 5, never the characters 1, 2, ' ', 5).
  std::optional<std::vector<InputValue>> items = coerce_list_items(v);
  if (!items) return refuse_silently();
  CoercedInput::Matrix m;
  m.reserve(items->size());
  for (const InputValue& item : *items) {
    const std::string* text = item.is_text() ? &item.as_text()
                              : item.is_json() && item.as_json().is_string() ? &item.as_json().text()
                                                                              : nullptr;
    if (text) {
      std::optional<Result<std::vector<double>, std::string>> xs = list_text_numbers(in.symbol, *text);
      if (!xs) return refuse(not_a_matrix(in, v));
      if (xs->is_err()) return refuse(std::move(*xs).error());
      m.push_back(std::move(*xs).value());
      continue;
    }
    std::optional<std::vector<InputValue>> row = coerce_list_items(item);
    if (!row) return refuse_silently();
    std::vector<double> xs;
    xs.reserve(row->size());
    for (const InputValue& x : *row) {
      Result<double, std::string> d = coerce_number(in.symbol, x);
      if (d.is_err()) return refuse(std::move(d).error());
      xs.push_back(d.value());
    }
    m.push_back(std::move(xs));
  }
  return rectangular_matrix(in, v, std::move(m));
}

}  // namespace

// Declared in coerce/edges.cpp.
Result<std::vector<std::vector<InputValue>>, CoerceRefusal> edge_rows_from_text(
    const ProcedureInput& in, std::string_view text);

namespace {

CoerceResult coerce_edges(const ProcedureInput& in, const InputValue& v) {
  std::vector<std::vector<InputValue>> rows;
  if (v.is_text()) {
    Result<std::vector<std::vector<InputValue>>, CoerceRefusal> got = edge_rows_from_text(in, v.as_text());
    if (got.is_err()) return std::move(got).error();
    rows = std::move(got).value();
  } else {
    std::optional<std::vector<InputValue>> items = coerce_list_items(v);
    if (!items) return refuse_silently();
    std::optional<std::vector<std::vector<InputValue>>> got = list_rows(*items);
    if (!got) return refuse_silently();
    rows = std::move(*got);
  }
  CoercedInput::Edges edges;
  edges.reserve(rows.size());
  size_t weighted = 0;
  for (const std::vector<InputValue>& row : rows) {
    if (row.size() < 2 || row.size() > 3) {
      return refuse(head(in) + "each edge is (u, v) or (u, v, weight); got " + row_literal(row));
    }
    CoercedEdge e;
    e.u = std::string(trim_unicode_space(input_plain_text(row[0])));
    e.v = std::string(trim_unicode_space(input_plain_text(row[1])));
    if (e.u.empty() || e.v.empty()) {
      return refuse(head(in) + "an edge needs two node names; got " + row_literal(row));
    }
    if (row.size() == 3) {
      Result<double, std::string> w = coerce_number(in.symbol, row[2]);
      if (w.is_err()) return refuse(std::move(w).error());
      e.weight = w.value();
      ++weighted;
    }
    edges.push_back(std::move(e));
  }
  if (weighted != 0 && weighted != edges.size()) {
    return refuse(head(in) + "give a weight for every edge or for none");
  }
  if (std::optional<std::string> m = check_count(in, edges.size())) return refuse(*m);
  return CoercedInput::edges(std::move(edges));
}

}  // namespace

Result<double, std::string> coerce_number(std::string_view symbol, const InputValue& value) {
  return coerce_number_as(symbol, value, "a number");
}

Result<double, std::string> coerce_number_as(std::string_view symbol, const InputValue& value, std::string_view kind) {
  // Every item of a list passes here: the symbol becomes text only for a refusal.
  const auto sym = [symbol] { return std::string(symbol); };
  double x = 0.0;
  switch (value.kind()) {
    case InputValue::Kind::Int:
      return static_cast<double>(value.as_int());
    case InputValue::Kind::Float:
      x = value.as_float();
      break;
    case InputValue::Kind::Text: {
      std::optional<WrittenQuantity> q = read_written_number(value.as_text());
      if (!q || q->percent) return sym() + ": " + input_literal(value) + " is not " + std::string(kind);
      x = q->number.value;
      if (x == 0.0 || std::isinf(x)) {
        if (std::optional<std::string> m = written_number_beyond_range(symbol, value.as_text(), q->number.text))
          return std::move(*m);
      }
      break;
    }
    case InputValue::Kind::Json: {
      const json::Value& j = value.as_json();
      if (j.is_bool()) return sym() + ": " + input_literal(value) + " is not " + std::string(kind);
      if (j.is_number()) {
        std::optional<double> d = decimal_to_double(j.text());
        if (d && (*d == 0.0 || std::isinf(*d))) {
          if (std::optional<std::string> m = written_number_beyond_range(symbol, j.text(), j.text()))
            return std::move(*m);
        }
        if (!d || std::isinf(*d)) return sym() + ": " + input_literal(value) + " is not " + std::string(kind);
        x = *d;
      } else if (j.is_string()) {
        return coerce_number_as(symbol, InputValue::of_text(j.text()), kind);
      } else {
        return sym() + ": " + input_literal(value) + " is not " + std::string(kind);
      }
      break;
    }
  }
  if (!std::isfinite(x)) return sym() + ": " + input_literal(value) + " is not a finite number";
  return x;
}

Result<CoercedInput, CoerceRefusal> coerce_input(const ProcedureInput& input, const InputValue& value) {
  const std::string& t = input.type;
  if (t == "text") return coerce_text(input, value);
  if (t == "choice") return coerce_choice(input, value);
  if (t == "boolean") return coerce_boolean(input, value);
  if (t == "integer") return coerce_integer(input, value);
  if (t == "vector") return coerce_vector(input, value);
  if (t == "matrix") return coerce_matrix(input, value);
  if (t == "edges") return coerce_edges(input, value);
  return refuse(head(input) + "unknown input type " + py_quote_str(t));
}

}  // namespace qz
