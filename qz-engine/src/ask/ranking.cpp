// Candidate ranking: overlap of weighted word groups times rarity, plus a bonus for a covered name.
#include "ask/ranking.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

namespace qz::ask {

namespace {

// The best group weight of a word in an entry, 0 when no group holds it.
float group_weight(const CapabilityEntry& e, const std::string& w) {
  float weight = 0.0f;
  for (const WordGroup& g : e.groups)
    if (g.words.count(w)) weight = std::max(weight, g.weight);
  return weight;
}

// Each word of a phrase the exact words say whole that the entry's own texts lack counts as a
// keyword's word for it.
void add_whole_terms(const ReaderIndex& index, const std::unordered_set<std::string>& exact, std::vector<float>& score) {
  // Only an entry holding a phrase that starts with an exact word can hold one said whole.
  std::vector<uint32_t> holding;
  for (const std::string& w : exact)
    if (auto heads = index.search_phrase_heads.find(w); heads != index.search_phrase_heads.end())
      holding.insert(holding.end(), heads->second.begin(), heads->second.end());
  std::sort(holding.begin(), holding.end());
  holding.erase(std::unique(holding.begin(), holding.end()), holding.end());
  for (const uint32_t e : holding) {
    if (e >= index.search_phrases.size() || e >= score.size()) break;
    std::unordered_set<std::string> said;
    for (const WordList& phrase : index.search_phrases[e])
      if (std::all_of(phrase.begin(), phrase.end(), [&](const std::string& w) { return exact.count(w) != 0; }))
        said.insert(phrase.begin(), phrase.end());
    for (const std::string& w : said) {
      if (group_weight(index.entries[e], w) > 0.0f) continue;
      score[e] += kKeywordGroupWeight * index.phrase_idf_of(w);
    }
  }
}

// Whether no capability's names, keywords, meanings or examples hold a word: at most the formula of
// a method writes it ("RPW_j").
bool only_in_methods(const ReaderIndex& index, const std::string& w) {
  auto posting = index.postings.find(w);
  if (posting == index.postings.end()) return true;
  return std::all_of(posting->second.begin(), posting->second.end(),
                     [](const Posting& p) { return p.best_group_weight < kExampleGroupWeight; });
}

std::unordered_set<std::string> exact_words(const std::vector<QueryWord>& words) {
  std::unordered_set<std::string> exact;
  for (const QueryWord& q : words)
    for (const WordChoice& c : q)
      if (c.weight >= 1.0f) exact.insert(c.word);
  return exact;
}

}  // namespace

std::vector<RankedCandidate> rank_candidates(const ReaderIndex& index, const std::vector<QueryWord>& words,
                                             bool whole_terms) {
  const size_t n = index.entries.size();
  if (n == 0 || words.empty()) return {};

  // Overlap: each query word, in order, adds its best value to every capability holding it. A
  // capability not holding a word gains nothing from it, so walking the word's postings adds the
  // same terms in the same order as walking every capability.
  std::vector<float> score(n, 0.0f);
  std::vector<float> best(n, 0.0f);
  std::vector<uint32_t> touched;
  for (const QueryWord& q : words) {
    touched.clear();
    for (const WordChoice& choice : q) {
      auto posting = index.postings.find(choice.word);
      if (posting == index.postings.end()) continue;
      const float idf = index.idf_of(choice.word);
      for (const Posting& p : posting->second) {
        const float value = p.best_group_weight * choice.weight * idf;
        if (std::isnan(value)) continue;
        if (best[p.entry] == 0.0f && value > 0.0f) touched.push_back(p.entry);
        if (value > best[p.entry]) best[p.entry] = value;
      }
    }
    for (uint32_t e : touched) {
      score[e] += best[e];
      best[e] = 0.0f;
    }
  }

  const std::unordered_set<std::string> exact = exact_words(words);
  if (whole_terms) add_whole_terms(index, exact, score);

  std::vector<RankedCandidate> out;
  for (size_t e = 0; e < n; ++e)
    if (score[e] > 0.0f) out.push_back({e, score[e]});

  // Name bonus: 4 times the share of the name's weight that exact words cover.
  if (!exact.empty()) {
    for (RankedCandidate& c : out) {
      const NameWords& nw = index.name_words[c.entry];
      if (!(nw.weight > 0.0f)) continue;
      float covered = 0.0f;
      for (const std::string& w : nw.words)
        if (exact.count(w)) covered += index.idf_of(w);
      c.score += 4.0f * covered / nw.weight;
    }
  }

  std::stable_sort(out.begin(), out.end(), [&](const RankedCandidate& a, const RankedCandidate& b) {
    if (a.score != b.score) return a.score > b.score;
    return index.entries[a.entry].key < index.entries[b.entry].key;
  });
  return out;
}

void add_spelled_words(const ReaderIndex& index, std::vector<QueryWord>& words) {
  std::unordered_set<std::string> seen;
  for (const QueryWord& q : words)
    for (const WordChoice& c : q) seen.insert(c.word);
  const size_t asked = words.size();
  for (size_t i = 0; i < asked; ++i)
    for (const WordChoice& c : std::vector<WordChoice>(words[i]))
      if (only_in_methods(index, c.word))
        for (std::string& w : words_spelled_by(index.spelled, c.word))
          if (seen.insert(w).second) words.push_back({WordChoice{std::move(w), c.weight}});
}

}  // namespace qz::ask
