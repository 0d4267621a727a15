#pragma once
// A verb of being equal to or amounting to a quantity between a name and its value ("demand equals
// 1200", "order cost comes to $100", "the total amounts to 5000", "lead time totals 6") says what "="
// says: the reader reads it as "=".
#include "ask/tokens.h"

namespace qz::ask {

// The text's tokens with each such verb, and the "to" after it, read as one "=": an inflected verb
// the lexicon knows as being equal to or adding up to (`equates`), right after a word or a closing
// bracket and right before a value (a number, a bracketed list, a currency sign or a minus sign
// before a number), with "to" between them or not, or right before one word that closes its clause
// ("test type equals failure.", "test type comes to failure."), a choice as after "=". A word that
// is also the plural of a noun of quantity ("numbers", "totals") is the verb only before "to" or
// before one number that opens no list. The "=" keeps the verb's place in the normalised text. The
// text as it is where no such verb stands.
TokenizedText with_equating_verbs_as_equals(const TokenizedText& text);

}  // namespace qz::ask
