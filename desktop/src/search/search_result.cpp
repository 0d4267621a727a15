/*
 * Builds the capability list shown for typed words. A query is stripped of leading white space and
 * looked up in a one-entry cache; on a miss the word search runs, and its JSON hits are turned
 * into records, sorted and cut. Titles and topics come from the model index where it lists the
 * key. The cache is shared by the whole process, and its mutex is held only while the entry is
 * read or replaced.
 */
#include "search/search_result.h"

#include <algorithm>
#include <cmath>
#include <mutex>

#include "data/model_entry.h"
#include "data/model_index.h"
#include "data/trim.h"
#include "json/json.h"
#include "lib/reader.h"

namespace vornik {

namespace {

// The fields describe one finished list and change together under the mutex. `filled` tells an
// entry that was stored from the initial state.
struct SearchCache {
  std::mutex mutex;
  bool filled = false;
  std::string query;
  size_t limit = 0;
  std::vector<SearchResult> results;
};

SearchCache& search_cache() {
  static SearchCache SEARCH_CACHE;
  return SEARCH_CACHE;
}

std::string model_search(std::string_view query, size_t limit) { return ie::search_capabilities(query, limit); }

}  // namespace

SearchResult search_result(std::string_view model_id, std::string_view key, std::string_view title_hint,
                           std::string_view topic_hint, float score) {
  const ModelIndex& index = model_index();
  SearchResult r;
  r.key = std::string(key);
  // Stores the view without copying the text, so the id passed in must outlive the record.
  r.model_id = model_id;
  r.score = score;
  bool listed = false;
  if (const IndexModel* m = find_index_model(index, model_id)) {
    r.model_display = m->display;
    for (const IndexTopic& t : m->topics) {
      for (const IndexCapability& c : t.caps)
        if (c.key == key) {
          r.title = c.title;
          r.topic = t.name;
          listed = true;
          break;
        }
      if (listed) break;
    }
  } else {
    r.model_display = std::string(model_id);
  }
  if (!listed) {
    // An unlisted key is titled by the hint, or by the key itself when the hint is empty, so the
    // title is blank only if both are.
    r.title = std::string(title_hint.empty() ? key : title_hint);
    r.topic = std::string(topic_hint);
  }
  return r;
}

std::vector<SearchResult> search_hits(std::string_view hits_text, size_t limit) {
  std::vector<SearchResult> list;
  auto parsed = qz::json::parse(hits_text);
  if (parsed.is_ok() && parsed.value().is_array()) {
    for (const qz::json::Value& hit : parsed.value().items()) {
      if (!hit.is_object()) continue;
      const qz::json::Value* key = hit.find("key");
      if (!key || !key->is_string()) continue;
      float score = 0.0f;
      if (const qz::json::Value* s = hit.find("score"); s && s->is_number()) {
        const std::optional<double> d = s->as_double();
        // A missing or non-finite score counts as 0, and the hit stays in the list.
        if (d && std::isfinite(*d)) score = static_cast<float>(*d);
      }
      auto text = [&](std::string_view name) {
        const qz::json::Value* m = hit.find(name);
        return m && m->is_string() ? m->text() : std::string();
      };
      list.push_back(search_result(BUILTIN_MODELS[0].id, key->text(), text("name"), text("topic"), score));
    }
  }
  std::stable_sort(list.begin(), list.end(), [](const SearchResult& a, const SearchResult& b) {
    if (a.score > b.score) return true;  // a NaN compares false both ways: equal
    if (b.score > a.score) return false;
    if (a.model_id != b.model_id) return a.model_id < b.model_id;
    return a.key < b.key;
  });
  // Cutting after the sort keeps the best scores whatever order the hits came in: scores 1, 5, 3
  // with a limit of 2 leave 5 and 3.
  if (list.size() > limit) list.resize(limit);
  return list;
}

std::vector<SearchResult> search_model_with(CapabilitySearch search, std::string_view query, size_t limit) {
  const std::string_view stripped = trim_unicode_start(query);
  if (stripped.empty()) return {};
  SearchCache& cache = search_cache();
  {
    std::lock_guard lock(cache.mutex);
    // Both query and limit must match, so a stored list of 60 is not cut down to serve a request
    // for 6. The copy is made while the lock is held.
    if (cache.filled && cache.query == stripped && cache.limit == limit) return cache.results;
  }
  BUILTIN_MODELS[0].model();
  // The search runs without the lock, so a slow one does not hold up other callers. Two threads
  // may therefore search at once, and the one that finishes last leaves its list in the cache.
  std::vector<SearchResult> list = search_hits(search(stripped, limit), limit);
  {
    std::lock_guard lock(cache.mutex);
    cache.filled = true;
    cache.query = std::string(stripped);
    cache.limit = limit;
    cache.results = list;
  }
  return list;
}

std::vector<SearchResult> search_model(std::string_view query, size_t limit) {
  return search_model_with(model_search, query, limit);
}

}  // namespace vornik
