#pragma once
// Whether the reader took in the whole of a question: a reading sent to the form that asks for
// nothing more (no input still needed) and placed every number the question states. Such a
// reading is complete even when the question names no single result; only its results are left
// to compute. Where in doubt (a number that only labels an input, "machine 1 times") it says no,
// and the reader's own message stands.
#include <string_view>

#include "search/route_question.h"

namespace vornik {

bool read_in_full(const RouteReading& reading);

// What the reading card says of such a reading: the reader's own message when the reader said
// so (its outcome "READ"), else this note.
inline constexpr const char* kReadInFullNote =
    "Every value of your question is in the form below. It names no single result: press Compute to see them all.";
std::string_view read_in_full_note(const RouteReading& reading);

}  // namespace vornik
