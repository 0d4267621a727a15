#pragma once
// What the reading card says of a question it has not answered: the reader's own message, in the
// reader's own terms. A question is read in full only when the reader says so (its outcome "READ":
// every value placed, no doubt, no result named); otherwise the message names what the reader
// missed or doubts, and the card shows it as such. The card never states more than the reader found.
#include <optional>
#include <string_view>

#include "search/route_question.h"

namespace vornik {

bool read_in_full(const RouteReading& reading);

struct ReadingNote {
  std::string_view text;
  bool incomplete = false;  // shown as a reading that could not be completed
};

// The note of a reading that has no answer, or nothing when the reader gave no message.
std::optional<ReadingNote> reading_note(const RouteReading& reading);

// The unit of time an answered reading brought the question's values into, the conversions it made,
// the values it formed from several stated numbers and the stated values it did not need, in the
// reader's words ("Values in other units of time were converted ... the minute. Units converted by
// 1 hour = 60 minutes. Values formed from the question: lsl = 12 - 0.5 = 11.5."), or nothing.
std::optional<std::string_view> answered_reading_note(const RouteReading& reading);

}  // namespace vornik
