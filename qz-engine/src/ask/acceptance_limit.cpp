// The acceptance number written as the limit on the defectives of a sample.
#include "ask/acceptance_limit.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ask/lexicon.h"
#include "ask/unplaced_input.h"
#include "ask/words.h"

namespace qz::ask {

namespace {

// A limit on a count: every count from `count` down, or from `count` up.
struct CountLimit {
  bool at_most = true;
  int64_t count = 0;
  size_t first = 0, last = 0;  // its tokens, the bound's words with the number
};

bool limit_phrase_ends_at(const Tokens& t, size_t end, std::initializer_list<std::string_view> phrase) {
  if (end < phrase.size()) return false;
  size_t i = end - phrase.size();
  for (std::string_view w : phrase)
    if (!word_is(t, i++, w)) return false;
  return true;
}

// The limit the words around the whole number at p set, if they set one: "at most 2", "no more
// than 2", "fewer than 3", "more than 2", "at least 3", "2 or fewer", "2 defectives or fewer", "3 or
// more".
std::optional<CountLimit> count_limit_at(const Tokens& t, size_t p) {
  const QuestionToken& x = t[p];
  if (!x.is_number() || x.joined || !(x.value >= 0.0) || x.value != std::floor(x.value)) return std::nullopt;
  if (symbol_is(t, p + 1, "%")) return std::nullopt;
  const auto k = static_cast<int64_t>(x.value);
  const bool denied = p >= 3 && (word_is(t, p - 3, "no") || word_is(t, p - 3, "not"));
  // Before the number.
  for (auto phrase : {std::initializer_list<std::string_view>{"at", "most"}, {"maximum", "of"}, {"up", "to"}})
    if (limit_phrase_ends_at(t, p, phrase)) return CountLimit{true, k, p - phrase.size(), p};
  for (auto phrase : {std::initializer_list<std::string_view>{"at", "least"}, {"minimum", "of"}})
    if (limit_phrase_ends_at(t, p, phrase)) return CountLimit{false, k, p - phrase.size(), p};
  // "more than 2" is 3 and up; "no more than 2" is 2 and down.
  for (auto phrase : {std::initializer_list<std::string_view>{"more", "than"}, {"greater", "than"}})
    if (limit_phrase_ends_at(t, p, phrase)) return denied ? CountLimit{true, k, p - 3, p} : CountLimit{false, k + 1, p - 2, p};
  // "fewer than 3" is 2 and down; "no fewer than 3" is 3 and up.
  for (auto phrase : {std::initializer_list<std::string_view>{"fewer", "than"}, {"less", "than"}})
    if (limit_phrase_ends_at(t, p, phrase)) return denied ? CountLimit{false, k, p - 3, p} : CountLimit{true, k - 1, p - 2, p};
  for (auto phrase : {std::initializer_list<std::string_view>{"exceeding"}, {"over"}, {"above"}})
    if (limit_phrase_ends_at(t, p, phrase)) return CountLimit{false, k + 1, p - 1, p};
  // After it, with at most one word of what is counted between: "2 or fewer", "1 defective or fewer".
  for (size_t o = p + 1; o <= p + 2 && o + 1 < t.size(); ++o) {
    if (!word_is(t, o, "or")) {
      if (!t[o].is_word()) break;
      continue;
    }
    if (word_is(t, o + 1, "fewer") || word_is(t, o + 1, "less")) return CountLimit{true, k, p, o + 1};
    if (word_is(t, o + 1, "more")) return CountLimit{false, k, p, o + 1};
    break;
  }
  return std::nullopt;
}

bool limit_clause_break(const QuestionToken& x) {
  return is_sentence_end(x) || (x.is_symbol() && (x.text == "," || x.text == ":"));
}

// The words of defectives a plan counts.
bool counts_defectives(std::string_view w) {
  static constexpr std::array<std::string_view, 14> kWords = {
      "defective", "defectives", "defect", "defects", "bad", "faulty", "nonconforming",
      "nonconformities", "failures", "fail", "fails", "reject", "rejects", "rejected"};
  return std::find(kWords.begin(), kWords.end(), w) != kWords.end();
}

// Whether a lower-case word writes a verb of letting a lot through (1) or of sending it back (-1):
// WordNet's senses of accepting ("accept, take, have"; "let, allow, permit") and of rejecting
// ("refuse, reject, pass up, turn down, decline").
int lot_verdict_of(std::string_view lower) {
  static constexpr std::array<std::string_view, 6> kLet = {"accept", "take", "pass", "allow", "permit", "tolerate"};
  static constexpr std::array<std::string_view, 5> kRefuse = {"reject", "refuse", "decline", "return", "fail"};
  std::vector<std::string> forms = verb_bases(lower);
  forms.emplace_back(lower);
  for (const std::string& f : forms) {
    if (std::find(kLet.begin(), kLet.end(), f) != kLet.end()) return 1;
    if (std::find(kRefuse.begin(), kRefuse.end(), f) != kRefuse.end()) return -1;
  }
  return 0;
}

bool limit_negation_at(const Tokens& t, size_t k) {
  return t[k].is_word() && (is_negation_word(without_apostrophes(t[k].lower)) || t[k].lower == "unless");
}

// One limit read with its verdict: the acceptance number it states, or none where its words
// contradict a plan (accepting from a count up, rejecting up to one) or a negation turns them.
struct LimitRead {
  CountLimit limit;
  std::optional<int64_t> acceptance;
};

}  // namespace

void place_acceptance_limit(ReadingState& s) {
  const ProcedureInput* in = one_unplaced_input_meaning(s, "integer", {"acceptance"});
  if (!in) return;
  const Tokens& t = s.tokens;
  std::vector<LimitRead> reads;
  for (size_t p = 0; p < t.size(); ++p) {
    if (s.consumed[p]) continue;
    const std::optional<CountLimit> limit = count_limit_at(t, p);
    if (!limit) continue;
    // What is counted: a word of defectives after the number, in its clause; or nothing at all after
    // the limit where an earlier limit counted defectives ("accept on 2 or fewer defectives, reject
    // on 3 or more").
    bool defectives = false;
    for (size_t k = p + 1; k < t.size() && k <= limit->last + 4 && !limit_clause_break(t[k]) && !t[k].is_number(); ++k)
      if (t[k].is_word() && counts_defectives(t[k].lower)) defectives = true;
    const bool nothing_after = limit->last + 1 >= t.size() || limit_clause_break(t[limit->last + 1]);
    if (!defectives && !(nothing_after && !reads.empty())) continue;
    // The verdict: the nearest verb of accepting or rejecting before it, in its clause.
    int verdict = 0;
    bool negated = false;
    size_t k = limit->first;
    for (size_t read = 0; k-- > 0 && read < 12; ++read) {
      if (limit_clause_break(t[k]) || t[k].is_number()) break;
      if (limit_negation_at(t, k)) negated = true;
      if (t[k].is_word() && (verdict = lot_verdict_of(t[k].lower)) != 0) break;
    }
    if (verdict == 0) continue;
    // A negation just before the verb turns it as well ("we do not accept").
    for (size_t b = k; b-- > 0 && b + 3 > k;)
      if (limit_clause_break(t[b]) || t[b].is_number()) break;
      else if (limit_negation_at(t, b)) negated = true;
    LimitRead r{*limit, std::nullopt};
    if (!negated && verdict > 0 && limit->at_most) r.acceptance = limit->count;
    if (!negated && verdict < 0 && !limit->at_most) r.acceptance = limit->count - 1;
    reads.push_back(r);
  }
  if (reads.empty()) return;
  const std::optional<int64_t> c = reads.front().acceptance;
  for (const LimitRead& r : reads)
    if (!r.acceptance || r.acceptance != c) return;  // contradicts a plan, or two counts: which is meant is not said
  if (*c < 0) return;
  for (const LimitRead& r : reads) {
    for (size_t k = r.limit.first; k <= r.limit.last; ++k) {
      s.consumed[k] = true;
      if (limit_negation_at(t, k)) ++s.reading.negations_read;
    }
    s.clauses_read.push_back(t[r.limit.first].is_number() ? r.limit.first : r.limit.last);
  }
  s.place(in->symbol, InputValue::of_int(*c));
  const CountLimit& first = reads.front().limit;
  const std::string written(s.text.substr(t[first.first].begin, t[first.last].end - t[first.first].begin));
  s.reading.formed.push_back(in->symbol + " = " + std::to_string(*c) + ", the most defectives a lot passes with ('" +
                             written + "')");
}

}  // namespace qz::ask
