// The other end of a result's scale, asked.
#include "ask/opposite_scale_end.h"

#include <algorithm>

#include "ask/lexicon_words.h"
#include "ask/words.h"

namespace qz::ask {

namespace {

// The ends of a scale an output's meaning and everyday names write: -1 low, +1 high, 0 neither or both.
int end_of_output(const ProcedureOutput& o) {
  bool low = false, high = false;
  auto note = [&](std::string_view text) {
    for (const std::string& w : kept_content_words(text)) {
      const int end = scale_end_word(w);
      low = low || end < 0;
      high = high || end > 0;
    }
  };
  note(o.meaning);
  for (const std::string& c : o.called) note(c);
  return low == high ? 0 : low ? -1 : 1;
}

}  // namespace

std::optional<std::string> opposite_scale_end(const ProcedureRecord& cap, const ProcedureOutput& result, const Tokens& t) {
  const int own = end_of_output(result);
  if (own == 0) return std::nullopt;
  // Another result at the asked end is the one asked for, not the other extreme of this one.
  if (std::any_of(cap.outputs.begin(), cap.outputs.end(), [&](const ProcedureOutput& o) { return end_of_output(o) == -own; }))
    return std::nullopt;
  const auto [from, to] = request_clause(t);
  for (size_t k = from; k < to && k < t.size(); ++k)
    if (t[k].is_word() && scale_end_word(t[k].lower) == -own) return t[k].lower;
  return std::nullopt;
}

}  // namespace qz::ask
