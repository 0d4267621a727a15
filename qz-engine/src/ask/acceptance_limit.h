#pragma once
// The acceptance number of a sampling plan written as the limit on the defectives a sample may
// hold: "accept the lot if 2 or fewer are defective", "accept with at most 2 defectives", "reject
// the lot when more than 2 are bad", "reject on 3 or more". The plan accepts a lot while the count
// of defectives is at most c, so each limit states c exactly: the largest count accepted, or one
// less than the smallest count rejected.
#include "ask/read_capability.h"

namespace qz::ask {

// Places the count read so into the one integer input still unplaced whose meaning names an
// acceptance number. A limit is read only after a verb of accepting or rejecting in its clause and
// before a word of defectives; a limit that accepts from a count upwards or rejects up to one, a
// clause turned by a negation, or two limits giving two counts place nothing, and leave their
// numbers unplaced.
void place_acceptance_limit(ReadingState& s);

}  // namespace qz::ask
