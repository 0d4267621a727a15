// The capability search: the reader's ranking, with prefixes for the word being typed, edit
// distance for misspelt words, the everyday terms of each capability's field beside the model's
// words, and points for a covered name, a spelt key, a name containing the query, or a keyword or
// term the query says whole.
#include "ask/search.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "ask/index_cache.h"
#include "ask/named_capability.h"
#include "json/json.h"
#include "lib/unicode.h"

namespace qz::ask {

namespace {

constexpr size_t kQueryChars = 200;
constexpr size_t kQueryWords = 12;
constexpr size_t kChoicesPerWord = 40;
constexpr size_t kDistanceChars = 40;
constexpr size_t kSnippetChars = 160;
// Above the best score of any other capability.
constexpr float kNamedPoints = 1.0f;
// A keyword or an everyday term that the query says whole is another name of its capability: its
// words count as the name's words do, and it gains what a covered name gains (4 in the ranking, 3
// here), so the sense of the query leads over a word it shares with another name, and the phrase
// that says more of the query leads over one that says less.
constexpr float kPhraseWeight = 4.0f;
constexpr float kPhraseLead = 7.0f;

bool starts_with(std::string_view v, std::string_view w) { return v.size() >= w.size() && v.substr(0, w.size()) == w; }

// Levenshtein distance of a and b when at most t, abandoning as soon as a row exceeds t.
std::optional<size_t> bounded_distance(const std::u32string& a, const std::u32string& b, size_t t) {
  std::vector<size_t> prev(b.size() + 1), row(b.size() + 1);
  for (size_t j = 0; j <= b.size(); ++j) prev[j] = j;
  for (size_t i = 1; i <= a.size(); ++i) {
    row[0] = i;
    size_t least = row[0];
    for (size_t j = 1; j <= b.size(); ++j) {
      row[j] = std::min({prev[j] + 1, row[j - 1] + 1, prev[j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1)});
      least = std::min(least, row[j]);
    }
    if (least > t) return std::nullopt;
    std::swap(prev, row);
  }
  if (prev[b.size()] > t) return std::nullopt;
  return prev[b.size()];
}

std::u32string first_chars(std::string_view s, size_t n) {
  std::u32string c = utf8_decode(s);
  if (c.size() > n) c.resize(n);
  return c;
}

// The first n characters of a UTF-8 text, and whether it had more.
std::string cut_chars(std::string_view s, size_t n, bool& longer) {
  std::u32string c = utf8_decode(s);
  longer = c.size() > n;
  if (!longer) return std::string(s);
  c.resize(n);
  return utf8_encode(c);
}

// The points of the best phrase of an entry that the query says whole: every word of the phrase
// matched by some query word (by the best weight any of its choices gives it), or 0.
float phrase_points(const ReaderIndex& ix, size_t entry, const std::unordered_map<std::string, float>& best_weight) {
  float points = 0.0f;
  for (const WordList& phrase : ix.search_phrases[entry]) {
    float sum = 0.0f, weights = 0.0f;
    bool whole = true;
    for (const std::string& w : phrase) {
      auto it = best_weight.find(w);
      if (it == best_weight.end()) {
        whole = false;
        break;
      }
      sum += it->second * ix.phrase_idf_of(w);
      weights += it->second;
    }
    if (whole)
      points = std::max(points, kPhraseWeight * sum + kPhraseLead * weights / static_cast<float>(phrase.size()));
  }
  return points;
}

}  // namespace

QueryWord match_vocabulary(const WordList& vocabulary, std::string_view w, bool typing) {
  QueryWord out;
  if (vocabulary.empty()) return out;
  const size_t n = utf8_length(w);
  const float prefix_weight = typing ? 0.85f : 0.7f;
  if (n <= 1) {
    for (const std::string& v : vocabulary)
      if (v == w) out.push_back({v, 1.0f});
  } else if (n <= 3) {
    for (const std::string& v : vocabulary) {
      if (v == w) out.push_back({v, 1.0f});
      else if ((typing || n == 3) && starts_with(v, w)) out.push_back({v, prefix_weight});
    }
  } else {
    const size_t t = n < 7 ? 1 : 2;
    const std::u32string a = first_chars(w, kDistanceChars);
    for (const std::string& v : vocabulary) {
      if (v == w) {
        out.push_back({v, 1.0f});
      } else if (starts_with(v, w)) {
        out.push_back({v, prefix_weight});
      } else {
        const size_t vn = std::min(utf8_length(v), kDistanceChars);
        if ((vn > a.size() ? vn - a.size() : a.size() - vn) > t) continue;
        std::optional<size_t> d = bounded_distance(a, first_chars(v, kDistanceChars), t);
        if (d) out.push_back({v, *d <= 1 ? 0.65f : 0.5f});
      }
    }
  }
  std::stable_sort(out.begin(), out.end(), [](const WordChoice& x, const WordChoice& y) {
    if (x.weight != y.weight) return x.weight > y.weight;
    return x.word < y.word;
  });
  if (out.size() > kChoicesPerWord) out.resize(kChoicesPerWord);
  return out;
}

std::string search_capabilities(const ModelPack& model, std::string_view query, size_t limit) {
  SharedIndex index = reader_index(model);
  const ReaderIndex& ix = *index;

  // Only the first kQueryChars characters count, and they lie within 4 bytes a character: a query
  // of megabytes is not decoded whole.
  std::u32string chars = utf8_decode(query.substr(0, std::min(query.size(), 4 * kQueryChars)));
  if (chars.size() > kQueryChars) chars.resize(kQueryChars);
  const bool typing = chars.empty() || !is_unicode_space(chars.back());
  const std::string cut = utf8_encode(chars);

  WordList words;
  for (const QuestionToken& t : tokenize_question(cut)) {
    if (!t.is_word()) continue;
    words.push_back(without_apostrophes(t.lower));
    if (words.size() == kQueryWords) break;
  }

  std::vector<QueryWord> query_words;
  for (size_t i = 0; i < words.size(); ++i) {
    const std::string& w = words[i];
    const bool last = i + 1 == words.size() && typing;
    if (is_stop_word(w) && !last) continue;
    query_words.push_back(match_vocabulary(ix.search_vocabulary, word_form(w), last));
    if (w.find('-') != std::string::npos) {
      size_t from = 0;
      for (;;) {
        size_t at = w.find('-', from);
        std::string part = w.substr(from, at == std::string::npos ? std::string::npos : at - from);
        if (part.size() >= 2) query_words.push_back(match_vocabulary(ix.search_vocabulary, word_form(part), false));
        if (at == std::string::npos) break;
        from = at + 1;
      }
    }
  }

  const std::string q = lower_text(trim_unicode_space(cut));
  std::vector<RankedCandidate> ranked = rank_candidates(ix, query_words);

  for (RankedCandidate& c : ranked) {
    const NameWords& nw = ix.name_words[c.entry];
    if (!nw.words.empty()) {
      float sum = 0.0f;
      for (const std::string& name_word : nw.words) {
        float best = 0.0f;
        for (const QueryWord& qw : query_words)
          for (const WordChoice& choice : qw)
            if (choice.word == name_word && choice.weight > best) best = choice.weight;
        sum += best;
      }
      c.score += 3.0f * sum / static_cast<float>(nw.words.size());
    }
    if (!q.empty()) {
      const CapabilityEntry& e = ix.entries[c.entry];
      std::string spelt = q;
      std::replace(spelt.begin(), spelt.end(), ' ', '_');
      if (lower_text(e.key) == spelt) c.score += 10.0f;
      else if (utf8_length(q) >= 3 && lower_text(e.name).find(q) != std::string::npos) c.score += 3.0f;
    }
  }
  // Keywords and everyday terms the query says whole, also for capabilities that no word of their
  // groups matched.
  std::unordered_map<std::string, float> best_weight;
  for (const QueryWord& qw : query_words)
    for (const WordChoice& choice : qw) {
      float& best = best_weight[choice.word];
      best = std::max(best, choice.weight);
    }
  std::vector<float> points(ix.entries.size(), 0.0f);
  for (size_t e = 0; e < ix.search_phrases.size(); ++e) points[e] = phrase_points(ix, e, best_weight);
  for (RankedCandidate& c : ranked) {
    c.score += points[c.entry];
    points[c.entry] = 0.0f;
  }
  for (size_t e = 0; e < points.size(); ++e)
    if (points[e] > 0.0f) ranked.push_back(RankedCandidate{e, points[e]});
  // A query that writes a capability's own name lists it first, above the longer names that
  // contain it ("eoq" above "EOQ with planned backorders").
  if (const std::optional<NamedCapability> named = named_capability(ix, tokenize_question(cut))) {
    float top = 0.0f;
    for (const RankedCandidate& c : ranked) top = std::max(top, c.score);
    auto it = std::find_if(ranked.begin(), ranked.end(), [&](const RankedCandidate& c) { return c.entry == named->entry; });
    if (it == ranked.end()) it = ranked.insert(ranked.end(), RankedCandidate{named->entry, 0.0f});
    it->score = top + kNamedPoints;
  }
  std::stable_sort(ranked.begin(), ranked.end(), [&](const RankedCandidate& a, const RankedCandidate& b) {
    if (a.score != b.score) return a.score > b.score;
    return ix.entries[a.entry].key < ix.entries[b.entry].key;
  });
  if (ranked.size() > limit) ranked.resize(limit);

  std::unordered_set<std::string> matched;
  for (const QueryWord& qw : query_words)
    for (const WordChoice& choice : qw) matched.insert(choice.word);

  std::string out = "[";
  for (size_t h = 0; h < ranked.size(); ++h) {
    const CapabilityEntry& e = ix.entries[ranked[h].entry];
    const std::string* source = &e.method;
    for (const std::string& text : e.texts) {
      WordList cw = content_words(text);
      if (std::any_of(cw.begin(), cw.end(), [&](const std::string& w) { return matched.count(w) != 0; })) {
        source = &text;
        break;
      }
    }
    bool longer = false;
    std::string snippet = cut_chars(*source, kSnippetChars, longer);
    if (longer) snippet += "\u2026";
    const double score = std::round(static_cast<double>(ranked[h].score) * 1000.0) / 1000.0;
    json::Value hit = json::Value::object();
    hit.append("key", json::Value::string(e.key));
    hit.append("name", json::Value::string(e.name));
    hit.append("kind", json::Value::string(e.kind));
    hit.append("topic", json::Value::string(e.topic));
    hit.append("score", json::Value::number(score));
    hit.append("snippet", json::Value::string(std::move(snippet)));
    if (h) out += ',';
    json::write_to(out, hit);
  }
  out += ']';
  return out;
}

}  // namespace qz::ask
