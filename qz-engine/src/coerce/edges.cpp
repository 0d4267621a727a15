// Edges written as text, "A-B 4, B–C 2; C D 1", read with the runtime's regular expressions.
#include "coerce/coerce.h"
#include "lib/excerpt.h"
#include "lib/unicode.h"
#include "py/text.h"
#include "pyre/re.h"

namespace qz {

namespace {

constexpr std::string_view kSeparator = R"([;,]\s*)";
constexpr std::string_view kDashed =
    "\\s*([^\\s\\-\u2013]+)\\s*[-\u2013]\\s*([^\\s\\-\u2013]+)"
    "(?:\\s+([-+\u2212]?[\\d.]+(?:[eE][-+]?\\d+)?))?\\s*";
constexpr std::string_view kSpaced =
    "\\s*(\\S+)\\s+(\\S+)(?:\\s+([-+\u2212]?[\\d.]+(?:[eE][-+]?\\d+)?))?\\s*";

using EdgeRows = std::vector<std::vector<InputValue>>;

// The texts of the groups that took part in a match, or nothing when the pattern does not match
// the whole piece.
PyResultOf<std::optional<std::vector<InputValue>>> match_row(const PyValue& pattern,
                                                              const PyValue& piece) {
  PyValue m = TRY(re_pattern_match(re_pattern_of(pattern), "fullmatch", piece, 0));
  if (m.is_none()) return std::optional<std::vector<InputValue>>();
  PyValue groups = TRY(re_match_method(re_match_of(m), "groups", {}));
  if (!groups.is(Kind::Tuple)) return PyError::other("re.error: groups is not a tuple");
  std::vector<InputValue> row;
  for (const PyValue& g : groups.tuple().items) {
    if (g.is(Kind::Str)) row.push_back(InputValue::of_text(g.str()));
  }
  return std::optional<std::vector<InputValue>>(std::move(row));
}

}  // namespace

Result<EdgeRows, CoerceRefusal> edge_rows_from_text(const ProcedureInput& in, std::string_view text) {
  // Any failure of the pattern machinery is a refusal without a message.
  auto machinery = [](auto&& r) { return r.is_err(); };
  PyResult sep = re_compile(kSeparator, 0);
  PyResult dashed = re_compile(kDashed, 0);
  PyResult spaced = re_compile(kSpaced, 0);
  if (machinery(sep) || machinery(dashed) || machinery(spaced)) return CoerceRefusal{};
  PyResult pieces = re_split(re_pattern_of(sep.value()), py_str_new(trim_unicode_space(text)), 0);
  if (pieces.is_err() || !pieces.value().is(Kind::List)) return CoerceRefusal{};
  EdgeRows rows;
  for (const PyValue& piece : pieces.value().list().items) {
    if (!piece.is(Kind::Str)) return CoerceRefusal{};
    std::string_view trimmed = trim_unicode_space(piece.str());
    if (trimmed.empty()) continue;
    PyResultOf<std::optional<std::vector<InputValue>>> row = match_row(dashed.value(), piece);
    if (row.is_err()) return CoerceRefusal{};
    if (!row.value()) {
      row = match_row(spaced.value(), piece);
      if (row.is_err()) return CoerceRefusal{};
    }
    if (!row.value()) {
      return CoerceRefusal{in.symbol + ": cannot read the edge " + py_quote_str(message_excerpt(trimmed)) +
                           "; write 'A-B 4' or 'A B 4'"};
    }
    rows.push_back(std::move(*row.value()));
  }
  return rows;
}

}  // namespace qz
