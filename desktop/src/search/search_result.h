#pragma once
// The capability search list: the reader's word search read into SearchResults titled from the
// model index, ordered by score (then model id, then key), cut to a limit, with the last finished
// list kept in a one-entry cache.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vornik {

struct SearchResult {
  std::string key;
  std::string title;
  std::string topic;
  std::string model_display;
  std::string_view model_id;  // the id of a BUILTIN_MODELS entry, not owned
  float score = 0.0f;
};

// One record: title and topic from the model index when it lists the key, else the hints.
SearchResult search_result(std::string_view model_id, std::string_view key, std::string_view title_hint,
                           std::string_view topic_hint, float score);

// The capabilities that typed words find, at most `limit` (60 from the search panel, 6 from
// routing). Leading white space is not part of the query; a blank query finds nothing.
std::vector<SearchResult> search_model(std::string_view query, size_t limit);

// The word search behind search_model: JSON text of the hits of a query.
using CapabilitySearch = std::string (*)(std::string_view query, size_t limit);
// search_model over another word search (the cache is the same process-wide one).
std::vector<SearchResult> search_model_with(CapabilitySearch search, std::string_view query, size_t limit);

// The list of a search's JSON text, sorted and cut to the limit (no cache).
std::vector<SearchResult> search_hits(std::string_view hits_text, size_t limit);

}  // namespace vornik
