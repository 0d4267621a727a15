#pragma once
// A header of names split by "|" over as many values split by "|", the names closed by ":"
// ("annual demand | order cost | holding cost: 12,000 | $75 | $2.50", "design cap | effective cap
// | actual output: 1,000 | 850 | 765 units/wk"): each value is the one its name stands over, as if
// each name were written before its own value. Names closed by "=" ("a | b | c = 1 | 2 | 3") also
// read as "c = 1" and stay cells of a row.
#include "ask/tokens.h"

namespace qz::ask {

// The text with each such header and its row written name by name ("annual demand: 12,000 | order
// cost: $75 | holding cost: $2.50"), where the header holds two names or more and no number, and
// the row as many values, each of one number with the words of its own unit; the text as it is
// where no such header stands or the counts differ. Then a sentence whose parts set apart by bars
// each open with words ("Cost: $22 ea | Retail: $55 | Demand: 300 to 500") has each bar read as
// ";", every part a clause of its own; bars beside a part that opens with a number, a row's cell,
// are kept.
TokenizedText with_bar_headers_paired(const TokenizedText& text);

}  // namespace qz::ask
