// A list of asked results, item by item.
#include "ask/listed_results.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "ask/asked_output.h"
#include "ask/lexicon_words.h"
#include "ask/words.h"

namespace qz::ask {

namespace {

// Whether the token at i joins two items of a list: a comma, or "and" ("MTBF and reliability").
bool joins_listed_results(const Tokens& t, size_t i) {
  return (t[i].is_symbol() && t[i].text == ",") || (t[i].is_word() && (t[i].lower == "and" || t[i].lower == "&"));
}

}  // namespace

const ProcedureOutput* first_listed_result(const ProcedureRecord& procedure, const Tokens& t,
                                           std::pair<size_t, size_t> span) {
  // "find: MSE and bias": the colon after the request word opens the list.
  while (span.first < span.second && span.first < t.size() && t[span.first].is_symbol() && t[span.first].text == ":")
    ++span.first;
  std::vector<std::pair<size_t, size_t>> items;
  size_t from = span.first;
  for (size_t i = span.first; i <= span.second && i <= t.size(); ++i) {
    if (i < span.second && i < t.size() && !joins_listed_results(t, i)) continue;
    // "MSE, and bias": a comma and "and" together join one pair of items.
    if (i > from) items.emplace_back(from, i);
    from = i + 1;
  }
  if (items.size() < 2) return nullptr;
  std::vector<const ProcedureOutput*> named;
  for (auto [a, b] : items) {
    while (a < b && t[a].is_word() && is_stop_word(t[a].lower)) ++a;
    // An item is a few words naming a result; the last may close with the value it is asked at
    // ("reliability at 20,000 h"). A value or a sign elsewhere ("MTBF of a series system with
    // failure rates = [...]") makes it a statement, not a list of results asked.
    if (a >= b || !t[a].is_word()) return nullptr;
    size_t words_end = a;
    while (words_end < b && t[words_end].is_word() && t[words_end].lower != "at") ++words_end;
    if (words_end - a > 5) return nullptr;
    if (words_end < b) {
      const bool last = b == items.back().second;
      const bool at_value = t[words_end].lower == "at" && words_end + 1 < b && t[words_end + 1].is_number() &&
                            (words_end + 2 == b || (words_end + 3 == b && t[words_end + 2].is_word()));
      if (!last || !at_value) return nullptr;
    }
    const std::optional<std::string> symbol = asked_output_in(procedure, t, std::pair{a, b});
    if (!symbol) return nullptr;
    const auto o = std::find_if(procedure.outputs.begin(), procedure.outputs.end(),
                                [&](const ProcedureOutput& out) { return out.symbol == *symbol; });
    if (o == procedure.outputs.end() || std::find(named.begin(), named.end(), &*o) != named.end()) return nullptr;
    named.push_back(&*o);
  }
  return named.front();
}

std::optional<std::pair<size_t, size_t>> closing_question_list(const Tokens& t) {
  size_t end = t.size();
  while (end > 0 && !t[end - 1].is_word() && t[end - 1].text != "?") --end;
  if (end == 0 || t[end - 1].text != "?") return std::nullopt;
  --end;
  size_t from = end;
  while (from > 0 && !is_sentence_end(t[from - 1]) && !(t[from - 1].is_symbol() && t[from - 1].text == ":")) --from;
  if (from >= end) return std::nullopt;
  // A request word in the sentence asks there, in its own clause.
  size_t opening = from;
  while (opening > 0 && !is_sentence_end(t[opening - 1])) --opening;
  for (size_t i = opening; i < end; ++i)
    if (t[i].is_word() && is_request_word(t[i].lower)) return std::nullopt;
  return std::pair{from, end};
}

}  // namespace qz::ask
