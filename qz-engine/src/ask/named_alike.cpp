// Why a value its words name was left unplaced: the inputs or the values its words do not tell apart.
#include "ask/named_alike.h"

#include <algorithm>
#include <cmath>

#include "lib/excerpt.h"

namespace qz::ask {

namespace {

void add_reason(ReadingState& s, std::string reason) {
  std::vector<std::string>& reasons = s.reading.unplaced_reasons;
  if (std::find(reasons.begin(), reasons.end(), reason) == reasons.end()) reasons.push_back(std::move(reason));
}

}  // namespace

void name_values_named_alike(ReadingState& s, const ScoreTable& table, const std::vector<std::string>& symbols,
                             const std::vector<std::pair<size_t, size_t>>& spans, const std::vector<size_t>& rows, float margin) {
  auto written = [&](size_t r) {
    const size_t begin = s.tokens[spans[r].first].begin, end = s.tokens[spans[r].second].end;
    return "'" + message_excerpt(std::string(s.text.substr(begin, end - begin))) + "'";
  };
  auto score = [&](size_t r, size_t c) { return std::isnan(table[r][c]) ? 0.0f : table[r][c]; };
  for (size_t r : rows) {
    // The input its words name most, and the nearest rival among the inputs.
    size_t best = symbols.size();
    for (size_t c = 0; c < symbols.size(); ++c)
      if (score(r, c) > 0.0f && (best == symbols.size() || score(r, c) > score(r, best))) best = c;
    if (best == symbols.size()) continue;
    size_t rival = symbols.size();
    for (size_t c = 0; c < symbols.size(); ++c)
      if (c != best && score(r, c) * margin > score(r, best) && (rival == symbols.size() || score(r, c) > score(r, rival))) rival = c;
    if (rival != symbols.size()) {
      add_reason(s, written(r) + " is named by the words of " + symbols[best] + " and of " + symbols[rival] + " alike");
      continue;
    }
    // Another value left whose words name that input as much.
    for (size_t o : rows)
      if (o != r && score(o, best) * margin > score(r, best)) {
        add_reason(s, written(std::min(r, o)) + " and " + written(std::max(r, o)) + " are both named by the words of " + symbols[best]);
        break;
      }
  }
}

}  // namespace qz::ask
