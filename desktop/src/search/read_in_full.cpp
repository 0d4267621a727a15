#include "search/read_in_full.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>
#include <vector>

#include "ask/response.h"
#include "num/parse_float.h"
#include "search/written_number.h"

namespace vornik {

namespace {

// The numbers the reading placed: each scalar input and each item of a list or table input,
// whatever separates the items (commas, semicolons, spaces, brackets).
std::vector<double> placed_numbers(const RouteReading& reading) {
  constexpr std::string_view kSeparators = ",; \t[]()";
  std::vector<double> out;
  for (const RoutedInput& in : reading.inputs) {
    const std::string_view v = in.value;
    for (size_t at = v.find_first_not_of(kSeparators); at != std::string_view::npos;) {
      const size_t end = std::min(v.find_first_of(kSeparators, at), v.size());
      if (const std::optional<double> d = qz::parse_float_text(v.substr(at, end - at))) out.push_back(*d);
      at = v.find_first_not_of(kSeparators, end);
    }
  }
  return out;
}

// Takes one placed number equal to v out of `placed`: each placed value accounts for one
// statement of it, so a number stated twice and placed once leaves one statement unread.
bool take(double v, std::vector<double>& placed) {
  for (auto it = placed.begin(); it != placed.end(); ++it)
    if (std::fabs(v - *it) <= 1e-12 * std::max(std::fabs(v), std::fabs(*it))) {
      placed.erase(it);
      return true;
    }
  return false;
}

bool is_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// A number joined to a word by a slash is part of a name, as the 1 of "M/M/1", not a value.
bool part_of_name(std::string_view q, size_t begin) {
  return begin >= 2 && q[begin - 1] == '/' && is_letter(q[begin - 2]);
}

}  // namespace

bool read_in_full(const RouteReading& reading) {
  if (reading.outcome == qz::ask::kReadOutcome) return true;
  // Only a reading sent to the form is in question; another outcome (a choice among readings)
  // keeps its own message.
  if (reading.outcome != "NEEDS_INPUT" || !reading.needs.empty()) return false;
  std::vector<double> placed = placed_numbers(reading);
  const std::string_view q = reading.question;
  for (const StatedNumber& n : stated_numbers(q)) {
    if (part_of_name(q, n.begin)) continue;
    const std::optional<double> v = qz::parse_float_text(n.text);
    const bool percent = n.end < q.size() && q[n.end] == '%';
    if (!v || !(take(*v, placed) || (percent && take(*v / 100, placed)))) return false;
  }
  return true;
}

std::string_view read_in_full_note(const RouteReading& reading) {
  if (reading.outcome == qz::ask::kReadOutcome && !reading.message.empty()) return reading.message;
  return kReadInFullNote;
}

}  // namespace vornik
