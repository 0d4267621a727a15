#pragma once
// A duty written as a count of periods of a length each: "6 years of 4,000 hours", "1.5 shifts of
// 8 hours each". The product is one length of time, in the length's unit, and fills the time input
// the words before it name (the one time input left, else the one whose words they are); the
// reading names how it was formed. Where no input takes the product, neither count is placed by
// itself: "3 weeks" alone is not the time meant. Nor is a duty in hours or days of a kind ("3 weeks
// of 6 working days", "30 days of 8 operating hours") placed: whether the question's other values
// count those or plain ones is not said, and it is named as a value left unread; but where the
// question states the working calendar they are of, counting as many in each period ("we work 6
// days a week"), every value is of that calendar and the duty is placed, the calendar's count named
// ("1 week = 6 working days"). A duty whose periods hold other counts than the stated calendar's
// ("3 weeks of 6 days" beside "5 days a week"), or one beside a calendar that contradicts itself,
// is not formed, and the reading says why.
#include "ask/read_capability.h"

namespace qz::ask {

// Before the values placed by their words alone: each duty whose input is plain is placed, the others
// are held whole.
void place_duty_time(ReadingState& s);
// Once the other values are placed: each duty held goes into the time input left for it, else it is
// named as a value left unread.
void place_duties_left(ReadingState& s);

}  // namespace qz::ask
