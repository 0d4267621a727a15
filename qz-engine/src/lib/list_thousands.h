#pragma once
// Thousands separators in a list written as text, read one way wherever a list is read: the
// engine's list inputs (solve and the form) and the question reader's bracketed lists.
#include <string>
#include <string_view>

namespace qz {

// The text with its thousands separators taken out; every other character stays where it was.
// Each run of text between brackets is a list of its own ("[[1,000, 2], [3, 4]]" has two).
//
// Where a list's items are separated by semicolons or by a comma followed by white space, a comma
// inside an item that stands between a lead of one to three digits (not led by 0) and groups of
// exactly three digits separates thousands: "1,200, 1,350" and "90,000; 15,000" are two items,
// "1,000.5, 2" keeps its fraction. A list written with commas alone keeps each of them as a
// separator ("1,2,3" and "100,200,300" are three items), except before a group of three digits
// led by 0 ("1,000,2,000" is two items): nobody writes "000" as a value of its own.
std::string without_thousands_separators(std::string_view text);

}  // namespace qz
