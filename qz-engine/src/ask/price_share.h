#pragma once
// A cost written as a share of a price the question states: "holding cost 20% of the $10 unit price
// per year" is a holding cost of 2 per unit per year.
#include <gmpxx.h>

#include <functional>
#include <optional>

#include "ask/read_capability.h"

namespace qz::ask {

// A percent followed by "of" and an amount of money named a price, a cost or a value ("25% of the
// $8 unit price", "30% of the $5 unit cost per year"): where the words before the percent name one
// open input that takes an amount (not a share), and no input that takes a share, that input takes
// the percent of the amount, formed exactly and named among the values formed from the question.
// The amount itself stays for an input that takes it by its own words ("unit price"); else it is
// read. A period written after the price ("per year") is the formed value's.
void place_price_shares(ReadingState& s);

// The same, for a percent after an input's notation and "=" or ":" ("H = 20% of the $16 unit
// price"), read before the assignments so that the percent is not taken as the cost itself.
void place_noted_price_shares(ReadingState& s);

// Whether the capability takes a share of a price or cost as an input of its own ("holding cost as a
// fraction of the unit price"): a percent is then that input's, by the other rules.
bool takes_price_share_itself(const ReadingState& s);

// The one input among those `open` admits whose vocabulary the words before the share fit best,
// clear of every other by half again; none where no input fits or two come close.
const ProcedureInput* input_named_before_share(const ReadingState& s, const ValueReading& share,
                                               const std::function<bool(const ProcedureInput&)>& open);

// The share's percent of the price's amount, formed exactly, and as a value at the share's place
// with its text as a fraction; none where either number is not exact.
struct FormedShare {
  mpq_class exact;
  QualifiedValue value;
};
std::optional<FormedShare> share_of_price(const ValueReading& share, const ValueReading& price);

// The period written at k ("per year", "per annum", "a year", "annually"), with its last token.
std::optional<TimeUnit> period_written_at(const Tokens& t, size_t k, size_t& last);

}  // namespace qz::ask
