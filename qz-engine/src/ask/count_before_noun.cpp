// A count placed by the noun written after it.
#include "ask/count_before_noun.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <unordered_map>

#include "ask/value_reading.h"
#include "ask/words.h"
#include "lib/excerpt.h"

namespace qz::ask {

namespace {

// The noun an input counts: "number of defects found" counts defects, "defect opportunities per
// unit" counts opportunities. Its meaning's first clause alone says so.
std::optional<std::string> noun_counted_by(const ProcedureInput& in) {
  if (in.type != "integer" && in.type != "number") return std::nullopt;
  const std::string_view meaning = std::string_view(in.meaning).substr(0, in.meaning.find(':'));
  const WordList words = term_words(meaning);
  if (words.size() >= 3 && words[0] == "number" && words[1] == "of") return word_form(words[2]);
  for (size_t k = 1; k < words.size(); ++k)
    if (words[k] == "per") return word_form(words[k - 1]);
  return std::nullopt;
}

// The noun a count is written before: of the two words right after it, the later where an input
// counts it ("defect opportunities"), else the first.
std::optional<std::string> noun_after_count(const Tokens& t, const ValueReading& v,
                                            const std::unordered_map<std::string, const ProcedureInput*>& counted) {
  const size_t first = v.number_last + 1;
  if (first >= t.size() || !t[first].is_word()) return std::nullopt;
  if (first + 1 < t.size() && t[first + 1].is_word() && counted.count(word_form(t[first + 1].lower)))
    return word_form(t[first + 1].lower);
  if (counted.count(word_form(t[first].lower))) return word_form(t[first].lower);
  return std::nullopt;
}

// The quoted values of a reason why values were left unplaced ("'7' and '30 defects' are both
// named by ...").
std::vector<std::string> quoted_in_reason(const std::string& reason) {
  std::vector<std::string> quoted;
  auto closes = [&](size_t k) { return reason[k] == '\'' && (k + 1 == reason.size() || reason[k + 1] == ' ' || reason[k + 1] == ','); };
  for (size_t i = 0; i < reason.size(); ++i) {
    if (reason[i] != '\'' || (i != 0 && reason[i - 1] != ' ')) continue;
    size_t close = i + 1;
    while (close < reason.size() && !closes(close)) ++close;
    if (close >= reason.size()) break;
    quoted.push_back(reason.substr(i + 1, close - i - 1));
    i = close;
  }
  return quoted;
}

// The value, once placed, is no longer one left unread, and a reason naming only values now placed
// is no reason.
void take_from_unread(ReadingState& s, const ValueReading& v, std::vector<std::string>& taken) {
  const size_t begin = s.tokens[v.position()].begin, end = s.tokens[v.end].end;
  const std::string written(s.text.substr(begin, end > begin ? end - begin : 0));
  std::vector<std::string>& unread = s.reading.unread_texts;
  const auto it = std::find(unread.begin(), unread.end(), written);
  if (it != unread.end() && s.reading.unread > 0) {
    unread.erase(it);
    --s.reading.unread;
  }
  taken.push_back(message_excerpt(written));
}

void drop_reasons_of_taken(ReadingState& s, const std::vector<std::string>& taken) {
  std::vector<std::string>& reasons = s.reading.unplaced_reasons;
  std::erase_if(reasons, [&](const std::string& reason) {
    const std::vector<std::string> quoted = quoted_in_reason(reason);
    return !quoted.empty() && std::all_of(quoted.begin(), quoted.end(), [&](const std::string& q) {
      return std::find(taken.begin(), taken.end(), q) != taken.end();
    });
  });
}

}  // namespace

void place_counts_before_their_noun(ReadingState& s) {
  // Each noun counted by one input alone; a noun two inputs count tells neither.
  std::unordered_map<std::string, const ProcedureInput*> counted;
  std::unordered_map<std::string, int> inputs_counting;
  for (const ProcedureInput& in : s.capability.inputs)
    if (const std::optional<std::string> noun = noun_counted_by(in)) {
      counted[*noun] = &in;
      ++inputs_counting[*noun];
    }
  for (const auto& [noun, n] : inputs_counting)
    if (n > 1) counted.erase(noun);
  if (counted.empty()) return;

  std::unordered_map<std::string, const ValueReading*> count_of;
  std::unordered_map<std::string, int> counts_written;
  for (const ValueReading& v : s.values.values) {
    const QualifiedValue& q = v.qualified;
    if (q.period || q.duration || !q.percent.is_one() || v.percent_sign) continue;
    const std::optional<std::string> noun = noun_after_count(s.tokens, v, counted);
    if (!noun) continue;
    // Every count of the noun is counted, placed or not: one placed already leaves no other its place.
    ++counts_written[*noun];
    if (!s.is_free(v) || !q.scale.is_one() || !(q.number >= 0.0 && q.number < 1e12 && q.number == std::floor(q.number)))
      continue;
    count_of[*noun] = &v;
  }
  std::vector<std::string> taken;
  for (const auto& [noun, v] : count_of) {
    const ProcedureInput& in = *counted.at(noun);
    if (counts_written[noun] != 1 || s.is_placed(in.symbol) || s.is_withheld(in.symbol)) continue;
    for (size_t k = v->position(); k <= v->end; ++k) s.consumed[k] = true;
    take_from_unread(s, *v, taken);
    const double x = v->qualified.number;
    s.place(in.symbol, in.type == "integer" ? InputValue::of_int(static_cast<int64_t>(x)) : InputValue::of_float(x));
  }
  if (!taken.empty()) drop_reasons_of_taken(s, taken);
}

}  // namespace qz::ask
