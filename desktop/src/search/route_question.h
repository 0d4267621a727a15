#pragma once
// Question routing: a typed question handed to the reader, and its response turned into either a
// reading (the capability that reads it, the values read, the target, what is still needed) or a
// failure (a message and up to six capabilities to offer instead).
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "json/json.h"
#include "search/asked_unit_row.h"
#include "search/search_result.h"

namespace vornik {

struct RoutedInput {
  std::string symbol;
  std::string value;
  std::string unit;  // empty when the value has no unit
};

struct RouteReading {
  std::string question;  // the trimmed question read, as it was when asked
  SearchResult capability;  // its score: the word-search score for the question, 0 beyond 20 hits
  std::vector<RoutedInput> inputs;
  std::vector<SearchResult> alternatives;  // at most 6, score 0
  std::string outcome;
  std::string message;
  std::vector<std::string> needs;
  std::optional<std::string> target;
  bool has_answer = false;
  // The answer's row of the asked result in the unit the question asked it in, where it has one.
  std::optional<AskedUnitRow> asked_row;
};

struct RouteFailure {
  std::string question;  // the trimmed question not read, as it was when asked
  std::string message;   // the reader's own, else kNotReadMessage; never empty
  std::vector<SearchResult> candidates;  // at most 6
};

struct Route {
  std::variant<RouteReading, RouteFailure> value;
  const RouteReading* reading() const { return std::get_if<RouteReading>(&value); }
  const RouteFailure* failure() const { return std::get_if<RouteFailure>(&value); }
};

inline constexpr const char* kBlankQuestionMessage = "Type a question, e.g. one of the worked examples.";
inline constexpr const char* kNotReadMessage =
    "No model reads this question. Try other words, use a worked example's wording, or search on the left.";

// Routes a question through the reader on the calling thread. Never fails.
Route route_question(std::string_view question);

// The route of a reader's response to a trimmed question, with the word search used for the
// score and for the closest capabilities.
Route route_response(std::string_view trimmed, const qz::json::Value& response, CapabilitySearch search);

// A reader's value as a routed input's value and unit; its numbers spelled as `question` spells
// them (see number_as_written).
RoutedInput routed_input(std::string symbol, const qz::json::Value& value, std::string_view question);

}  // namespace vornik
