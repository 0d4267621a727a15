#pragma once
// Whether the reader took in the whole of a question: a reading sent to the form that asks for
// nothing more (no input still needed) and placed every number the question states. Such a
// reading is complete even when the question names no single result; only its results are left
// to compute. Where in doubt (a number that only labels an input, "machine 1 times") it says no,
// and the reader's own message stands.
#include "search/route_question.h"

namespace vornik {

bool read_in_full(const RouteReading& reading);

// What the reading card says of such a reading.
inline constexpr const char* kReadInFullNote =
    "Every value of your question is in the form below. It names no single result: press Compute to see them all.";

}  // namespace vornik
