#pragma once
// Numbers written in words, as people dictate them or write them out: "twelve hundred", "two
// hundred forty", "a hundred and ten", "forty-five", "zero point two five", "two and a half",
// "half an hour", "a quarter of an hour". Each run of number words becomes one number token over
// its whole text, so that whatever reads values afterwards reads it as it reads digits, with its
// unit, percent or currency after it. A run whose words write two numbers as well as one ("one
// twenty": 120, or 1 and 20; "nine fifteen") becomes a number left unread, and none of its words is
// read as a count. Small counts written alone ("two machines", "one of them", "the one") stay words
// for the rules that read counts; so do "a couple", "a few", ordinals and "a dozen".
#include "ask/tokens.h"

namespace qz::ask {

void read_spelled_numbers(Tokens& tokens);

}  // namespace qz::ask
