#include "search/read_in_full.h"

#include <algorithm>

#include "ask/response.h"

namespace vornik {

bool read_in_full(const RouteReading& reading) { return reading.outcome == qz::ask::kReadOutcome; }

std::optional<ReadingNote> reading_note(const RouteReading& reading) {
  if (reading.message.empty()) return std::nullopt;
  return ReadingNote{reading.message, !read_in_full(reading)};
}

std::optional<std::string_view> converted_units_note(const RouteReading& reading) {
  // From the first of the two sentences: the unit the values were brought into, and the
  // conversions made with their factors.
  const size_t at = std::min(reading.message.find(qz::ask::kConvertedUnitsNote), reading.message.find(qz::ask::kConversionsNote));
  if (!reading.has_answer || at == std::string::npos) return std::nullopt;
  return std::string_view(reading.message).substr(at);
}

}  // namespace vornik
