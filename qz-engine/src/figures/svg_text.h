#pragma once
// Texts written into figure SVG: the escaping of every element and attribute text, and the three
// number forms of coordinates (one decimal, two decimals, plain).
#include <string>
#include <string_view>
#include <vector>

namespace qz::fig {

// Escapes "&", "<", ">" and '"' (in that order of thought: nothing is escaped twice; the
// apostrophe stays). Characters that XML 1.0 forbids in a document (controls other than tab,
// line feed and carriage return, U+FFFE, U+FFFF, and bytes that are not UTF-8) are replaced by
// U+FFFD, so any text a user typed leaves the figure a well-formed document.
std::string xml_escape(std::string_view text);
void xml_escape_to(std::string& out, std::string_view text);

// Fixed notation with one digit after the point, correctly rounded from the exact binary value
// (ties to even): 96 -> "96.0", 0.25 -> "0.2", 160.95 -> "160.9".
void put1(std::string& out, double x);
std::string fmt1(double x);
// The same with two digits ("0.12").
void put2(std::string& out, double x);
// The same with no digit after the point ("13" for 12.706).
void put0(std::string& out, double x);
// The shortest text that reads back as the same double, never with an exponent and without a
// point for a whole number: 44, 0.0001, 11.200000000000001.
void put_plain(std::string& out, double x);
std::string fmt_plain(double x);

// format_sig_digits(x, 4), the number form of every label.
std::string sig4(double x);

// The fewest significant digits, from 4 up to 12, at which the values of one figure read
// consistently with each other: any two print with their true difference to two significant digits,
// and a value that is not 1 (or 0) never prints as 1 (or 0). A reader subtracts the numbers of a
// headline, a caption, a marker and the ticks beside it: "1254" and "1253" for limits 0.175 apart,
// or a marker "1253.54" beside them, contradict each other.
int distinguishing_digits(std::vector<double> values);
// The values of one text written with their distinguishing digits.
std::vector<std::string> distinct_numbers(const std::vector<double>& values);

// The group around texts that stand over the plot, which draws them with a halo of the page's
// colour (the style sheet's "qzp-h"); it holds texts only, since a mark inside would take the halo's
// stroke too.
inline constexpr std::string_view kHaloOpen = "<g class=\"qzp-h\">";
inline constexpr std::string_view kHaloClose = "</g>";

// Appends "<text class="qzp-mt" x="96" y="20">{escaped note}</text>" when the note is not empty;
// a note too long to end inside the canvas from x 96 starts further left (x 2 at the least).
void note_line(std::string& out, std::string_view note);

}  // namespace qz::fig
