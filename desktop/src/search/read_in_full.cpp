#include "search/read_in_full.h"

#include "ask/response.h"

namespace vornik {

bool read_in_full(const RouteReading& reading) { return reading.outcome == qz::ask::kReadOutcome; }

std::optional<ReadingNote> reading_note(const RouteReading& reading) {
  if (reading.message.empty()) return std::nullopt;
  return ReadingNote{reading.message, !read_in_full(reading)};
}

std::optional<std::string_view> converted_units_note(const RouteReading& reading) {
  const size_t at = reading.message.find(qz::ask::kConvertedUnitsNote);
  if (!reading.has_answer || at == std::string::npos) return std::nullopt;
  return std::string_view(reading.message).substr(at);
}

}  // namespace vornik
