// An input written as a sum of parts, whose parts the question states apart.
#include "ask/sum_parts.h"

#include <algorithm>
#include <string>
#include <vector>

#include "ask/value_reading.h"
#include "ask/words.h"
#include "lib/excerpt.h"
#include "lib/unicode.h"

namespace qz::ask {

namespace {

// The parts an input's meaning adds and takes away: the terms around " + " or " - " in one run of
// its text, between a colon or a bracket and the next bracket, comma or semicolon ("on hand + on
// order - backorders", "(waiting + processing)"). Each part is its words in word form; none where
// the meaning writes no sum.
std::vector<std::vector<std::string>> sum_parts_of(const std::string& meaning) {
  const std::string m = lower_text(meaning);
  const size_t plus = m.find(" + ");
  if (plus == std::string::npos) return {};
  const size_t open = m.find_last_of(":(", plus);
  const size_t from = open == std::string::npos ? 0 : open + 1;
  const size_t to = std::min(m.find_first_of("(),;", plus), m.size());
  const std::string run = m.substr(from, to - from);
  std::vector<std::vector<std::string>> parts;
  size_t start = 0;
  for (size_t k = 0; k <= run.size(); ++k) {
    const bool sign = k + 2 < run.size() && run[k] == ' ' && (run[k + 1] == '+' || run[k + 1] == '-') && run[k + 2] == ' ';
    if (k < run.size() && !sign) continue;
    std::vector<std::string> words;
    for (const std::string& w : split_normalised(run.substr(start, k - start), ' '))
      if (!w.empty()) words.push_back(word_form(w));
    if (words.empty()) return {};
    parts.push_back(words);
    start = k + 3;
    k += 2;
  }
  return parts.size() >= 2 ? parts : std::vector<std::vector<std::string>>{};
}

// Whether a word writes the part's word: as it stands, in word form, or as a participle
// ("backordered" of "backorder").
bool writes_part_word(const std::string& lower, const std::string& w) {
  return lower == w || word_form(lower) == w || lower == w + "ed";
}

// Whether the words right beside a value (up to three after it, or before it back to "and" or a
// separator, past "=" or ":") write the part's words in order: "120 on hand", "on-hand 120", "on
// order: 40", "30 backordered".
bool names_part(const Tokens& t, const ValueReading& v, const std::vector<std::string>& part) {
  auto in_window = [&](size_t from, size_t to) {
    std::vector<std::string> words;
    for (size_t k = from; k < to; ++k)
      for (const std::string& w : split_normalised(t[k].lower, '-'))
        if (!w.empty()) words.push_back(w);
    for (size_t k = 0; k + part.size() <= words.size(); ++k) {
      size_t n = 0;
      while (n < part.size() && writes_part_word(words[k + n], part[n])) ++n;
      if (n == part.size()) return true;
    }
    return false;
  };
  size_t after = v.number_last + 1;
  while (after < t.size() && after <= v.number_last + 3 && t[after].is_word() && t[after].lower != "and") ++after;
  if (in_window(v.number_last + 1, after)) return true;
  size_t before = v.position();
  while (before > 0 && (t[before - 1].text == "=" || t[before - 1].text == ":")) --before;
  size_t first = before;
  while (first > 0 && first + 3 > before && t[first - 1].is_word() && t[first - 1].lower != "and") --first;
  return in_window(first, before);
}

}  // namespace

void leave_parts_of_a_sum(ReadingState& s) {
  for (const ProcedureInput& in : s.capability.inputs) {
    if (!is_scalar_type(in.type)) continue;
    const std::vector<std::vector<std::string>> parts = sum_parts_of(in.meaning);
    if (parts.empty()) continue;
    // The values named by a part, each with the first part it names; two values naming two
    // different parts state the sum apart.
    std::vector<std::pair<const ValueReading*, size_t>> named;
    for (const ValueReading& v : s.values.values) {
      if (v.denied || v.names_period) continue;
      for (size_t i = 0; i < parts.size(); ++i)
        if (names_part(s.tokens, v, parts[i])) named.emplace_back(&v, i);
    }
    const bool apart = std::any_of(named.begin(), named.end(), [&](const auto& a) {
      return std::any_of(named.begin(), named.end(), [&](const auto& b) { return a.first != b.first && a.second != b.second; });
    });
    if (!apart) continue;
    s.placed.erase(in.symbol);
    if (!s.is_withheld(in.symbol)) s.withheld.push_back(in.symbol);
    std::string stated;
    const ValueReading* last = nullptr;
    for (const auto& [v, part] : named) {
      if (v == last) continue;
      last = v;
      s.leave_unread(v->position(), v->end);
      stated += std::string(stated.empty() ? "" : ", ") + "'" + message_excerpt(v->written) + "'";
    }
    const size_t colon = in.meaning.rfind(':');
    std::string sum = colon == std::string::npos ? in.meaning : in.meaning.substr(colon + 1);
    if (const size_t bracket = sum.find(" ("); bracket != std::string::npos) sum.resize(bracket);
    while (!sum.empty() && sum.front() == ' ') sum.erase(sum.begin());
    std::string reason = in.symbol + " is " + sum + ", and the question states its parts apart (" + stated + ")";
    std::vector<std::string>& reasons = s.reading.unplaced_reasons;
    if (std::find(reasons.begin(), reasons.end(), reason) == reasons.end()) reasons.push_back(std::move(reason));
  }
}

}  // namespace qz::ask
