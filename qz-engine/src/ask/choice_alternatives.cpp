// A choice written beside another way, joined by "or".
#include "ask/choice_alternatives.h"

#include <algorithm>
#include <string_view>

#include "ask/initials.h"

namespace qz::ask {

namespace {

bool joins_alternatives(std::string_view w) { return w == "or" || w == "versus" || w == "vs"; }

// Words that may stand between a way and the "or" that joins it to another: "by CR or by EDD", "the
// CR rule or the EDD rule".
bool way_filler(std::string_view w) {
  return w == "by" || w == "the" || w == "a" || w == "use" || w == "using" || w == "rule" || w == "method" ||
         w == "to" || w == "go" || w == "with" || w == "on";
}

// Words after "or" that name no other way: "CR or not", "CR or so".
bool names_no_way(std::string_view w) { return w == "not" || w == "so" || w == "more" || w == "less" || w == "else"; }

// The choice's words in the question, each run as [first, last): its own words, or a run its
// initials spell out that a phrase writes.
std::vector<std::pair<size_t, size_t>> written_runs(const std::string& choice, const WordList& words,
                                                    const std::vector<WordList>& phrases) {
  std::vector<std::pair<size_t, size_t>> runs;
  const WordList own = term_words(choice);
  for (size_t i = 0; !own.empty() && i + own.size() <= words.size(); ++i)
    if (std::equal(own.begin(), own.end(), words.begin() + static_cast<ptrdiff_t>(i))) runs.emplace_back(i, i + own.size());
  const size_t n = choice.size();
  for (size_t i = 0; n >= 2 && i + n <= words.size(); ++i) {
    const WordList run(words.begin() + static_cast<ptrdiff_t>(i), words.begin() + static_cast<ptrdiff_t>(i + n));
    if (initials_of(run) != choice || !spelled_out(choice, run, phrases)) continue;
    runs.emplace_back(i, i + n);
  }
  return runs;
}

}  // namespace

std::optional<std::string> choice_beside_another(const std::string& choice, const WordList& words,
                                                 const std::vector<WordList>& phrases) {
  auto text = [&](size_t from, size_t to) {
    std::string out;
    for (size_t k = from; k < to && k < words.size(); ++k) out += (out.empty() ? "" : " ") + words[k];
    return out;
  };
  for (auto [first, last] : written_runs(choice, words, phrases)) {
    // After it: "CR or EDD", "by CR or by EDD".
    size_t k = last;
    while (k < words.size() && way_filler(words[k])) ++k;
    if (k + 1 < words.size() && joins_alternatives(words[k]) && !names_no_way(words[k + 1])) {
      size_t other = k + 1;
      while (other + 1 < words.size() && way_filler(words[other])) ++other;
      return text(first, other + 1);
    }
    // Before it: "EDD or CR", "EDD or by CR".
    k = first;
    while (k > 0 && way_filler(words[k - 1])) --k;
    if (k >= 2 && joins_alternatives(words[k - 1])) return text(k - 2, last);
  }
  return std::nullopt;
}

namespace {

bool keyword_written_at(const WordList& words, size_t at, const WordList& phrase) {
  return !phrase.empty() && at + phrase.size() <= words.size() &&
         std::equal(phrase.begin(), phrase.end(), words.begin() + static_cast<ptrdiff_t>(at));
}

// Whether a keyword of a capability other than `own` is written starting at `from` (or, with
// `ending`, ending at it).
bool other_way_at(const ModelPack& model, const std::string& own, const WordList& words, size_t at, bool ending) {
  for (const ProcedureRecord& p : model.procedures) {
    if (p.key == own) continue;
    for (const std::string& k : p.keywords) {
      const WordList kw = term_words(k);
      if (kw.empty()) continue;
      if (!ending && keyword_written_at(words, at, kw)) return true;
      if (ending && at + 1 >= kw.size() && keyword_written_at(words, at + 1 - kw.size(), kw)) return true;
    }
  }
  return false;
}

}  // namespace

void doubt_ways_joined_by_or(ReadingState& s) {
  const WordList words = question_words(s.tokens);
  for (const std::string& k : s.capability.keywords) {
    const WordList kw = term_words(k);
    for (size_t first = 0; !kw.empty() && first + kw.size() <= words.size(); ++first) {
      if (!keyword_written_at(words, first, kw)) continue;
      const size_t last = first + kw.size();
      size_t j = last;
      while (j < words.size() && way_filler(words[j])) ++j;
      bool joined = false;
      if (j + 1 < words.size() && joins_alternatives(words[j])) {
        size_t other = j + 1;
        while (other < words.size() && way_filler(words[other])) ++other;
        joined = other < words.size() && other_way_at(s.model, s.capability.key, words, other, false);
      }
      j = first;
      while (j > 0 && way_filler(words[j - 1])) --j;
      if (!joined && j >= 2 && joins_alternatives(words[j - 1])) {
        size_t other = j - 2;
        while (other > 0 && way_filler(words[other])) --other;
        joined = other_way_at(s.model, s.capability.key, words, other, true);
      }
      if (joined) {
        s.doubt("'" + k + "' is written beside another way joined by 'or': which one is meant is not said");
        return;
      }
    }
  }
}

}  // namespace qz::ask
