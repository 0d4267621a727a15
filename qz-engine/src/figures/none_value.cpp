/*
 * Searches an output's meaning for a closing "= none" or "= never" bracket and returns the number
 * written in it, passing over brackets that hold anything else.
 */
#include "figures/none_value.h"

#include <array>
#include <charconv>
#include <cmath>

namespace qz::fig {

namespace {

// A number written plainly ("0", "-1", "0.5") and nothing else: from_chars reads it the same in
// every locale.
std::optional<double> plain_double(std::string_view text) {
  double v = 0.0;
  auto [end, err] = std::from_chars(text.data(), text.data() + text.size(), v);
  // The whole text must be used up, so "0 s" is refused; from_chars also reads "inf" and "nan",
  // which the last test excludes.
  if (text.empty() || err != std::errc() || end != text.data() + text.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

}  // namespace

std::optional<double> none_value(std::string_view meaning) {
  static constexpr std::array<std::string_view, 2> kNone = {" = none)", " = never)"};
  for (std::string_view word : kNone) {
    for (size_t end = meaning.find(word); end != std::string_view::npos; end = meaning.find(word, end + 1)) {
      // The nearest bracket before the match: "C(t) (0 = none)" yields "0".
      size_t open = meaning.rfind('(', end);
      if (open == std::string_view::npos) continue;
      std::string_view number = meaning.substr(open + 1, end - open - 1);
      if (std::optional<double> v = plain_double(number)) return v;
    }
  }
  return std::nullopt;
}

}  // namespace qz::fig
