#include "search/read_in_full.h"

#include <algorithm>

#include "ask/response.h"

namespace vornik {

bool read_in_full(const RouteReading& reading) { return reading.outcome == qz::ask::kReadOutcome; }

std::optional<ReadingNote> reading_note(const RouteReading& reading) {
  if (reading.message.empty()) return std::nullopt;
  return ReadingNote{reading.message, !read_in_full(reading)};
}

std::optional<std::string_view> answered_reading_note(const RouteReading& reading) {
  // From the first of the sentences: the unit the values were brought into, the conversions made
  // with their factors, the values formed from several stated numbers and the stated values the
  // capability does not take.
  const size_t at = std::min({reading.message.find(qz::ask::kConvertedUnitsNote), reading.message.find(qz::ask::kConversionsNote),
                              reading.message.find(qz::ask::kFormedNote), reading.message.find(qz::ask::kUnneededNote)});
  if (!reading.has_answer || at == std::string::npos) return std::nullopt;
  return std::string_view(reading.message).substr(at);
}

}  // namespace vornik
