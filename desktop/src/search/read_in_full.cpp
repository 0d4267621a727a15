#include "search/read_in_full.h"

#include "ask/response.h"

namespace vornik {

bool read_in_full(const RouteReading& reading) { return reading.outcome == qz::ask::kReadOutcome; }

std::optional<ReadingNote> reading_note(const RouteReading& reading) {
  if (reading.message.empty()) return std::nullopt;
  return ReadingNote{reading.message, !read_in_full(reading)};
}

}  // namespace vornik
