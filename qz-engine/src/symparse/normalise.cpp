// Normalisation of a hand-written formula: Unicode operators and superscripts, powers of function
// names (sin^2(x)), runs of known letters (xy) and implicit multiplication (2x, (x+1)(x-1)).
#include <array>

#include "lib/unicode.h"
#include "py/value.h"
#include "pyre/re.h"
#include "symparse/tokens.h"

namespace qz {

namespace {

// Rewrites a formula as people type it into text with explicit operators, through a fixed series
// of string passes. Symbols are replaced first, because the later patterns look for the ASCII
// forms. Powers of function names are then moved outside the call, runs of letters are split, and
// missing multiplication signs are put in last. Empty or overlong input gives nothing; a pass
// whose regex call fails leaves the text as it was.
constexpr size_t kMaxCodePoints = 300;

// The text to find must not be empty, or the position would never advance. Inserted text is not
// searched again.
std::string replace_all(std::string s, std::string_view from, std::string_view to) {
  std::string out;
  size_t pos = 0;
  while (true) {
    size_t at = s.find(from, pos);
    if (at == std::string::npos) break;
    out.append(s, pos, at - pos);
    out += to;
    pos = at + from.size();
  }
  out.append(s, pos, std::string::npos);
  return out;
}

// The returned reference belongs to the value placed in holder, so holder must outlive its use. A
// pattern that does not compile is a programming error and panics.
const RePatternBox& fixed_pattern(std::string_view pattern, PyValue& holder) {
  PyResult r = re_compile(pattern, 0);
  if (r.is_err()) py_panic("a fixed pattern of the expression reader compiles");
  holder = std::move(r).value();
  return re_pattern_of(holder);
}

// sin**2(x) -> (sin(x))**2, at most four times.
std::string function_powers(std::string text) {
  PyValue holder;
  const RePatternBox& p = fixed_pattern(
      "\\b(arcsin|arccos|arctan|sinh|cosh|tanh|asin|acos|atan|sqrt|sin|cos|tan|sec|csc|cot|exp|log|"
      "ln)\\s*\\*\\*\\s*(\\d+)\\s*\\(",
      holder);
  for (int round = 0; round < 4; ++round) {
    PyResult m = re_pattern_match(p, "search", py_str_new(text), 0);
    if (m.is_err() || !m.value().is(Kind::ReMatch)) break;
    const ReSpans& spans = re_match_of(m.value()).spans;
    size_t start = spans[0]->first, end = spans[0]->second;
    // The pattern ends with the opening parenthesis, so the last matched byte is where counting
    // starts.
    size_t open = end - 1;
    int depth = 0;
    size_t close = std::string::npos;
    for (size_t i = open; i < text.size(); ++i) {
      if (text[i] == '(') ++depth;
      if (text[i] == ')') --depth;
      if (depth == 0) {
        close = i;
        break;
      }
    }
    // Without a matching closing parenthesis the text is left as it stands.
    if (close == std::string::npos) break;
    std::string name = text.substr(spans[1]->first, spans[1]->second - spans[1]->first);
    std::string digits = text.substr(spans[2]->first, spans[2]->second - spans[2]->first);
    // In sin**2(x)+1 the call sin(x) is wrapped and the power put behind it, giving (sin(x))**2+1.
    // The name is now followed by a parenthesis, so the next round finds another match.
    text = text.substr(0, start) + "(" + name + text.substr(open, close - open + 1) + ")**" + digits +
           text.substr(close + 1);
  }
  return text;
}

bool one_of(std::string_view run, std::initializer_list<std::string_view> names) {
  for (std::string_view n : names)
    if (run == n) return true;
  return false;
}

std::string letter_runs(std::string text) {
  PyValue holder;
  const RePatternBox& p = fixed_pattern("[A-Za-z_]+", holder);
  PyResultOf<std::vector<ReSpans>> found = re_find_all(p, text);
  if (found.is_err()) return text;
  std::string out;
  size_t pos = 0;
  for (const ReSpans& m : found.value()) {
    size_t a = m[0]->first, b = m[0]->second;
    out.append(text, pos, a - pos);
    pos = b;
    std::string_view run(text.data() + a, b - a);
    // A variable directly before a parenthesis means a product, so x(y+1) becomes x*(y+1);
    // function names do not get this star.
    std::string_view star = b < text.size() && text[b] == '(' ? "*" : "";
    if (one_of(run, {"e", "x", "y", "z", "t", "pi"})) {
      out += run;
      out += star;
    } else if (one_of(run, {"ln", "sin", "cos", "tan", "sec", "csc", "cot", "exp", "log", "sinh",
                            "cosh", "tanh", "asin", "acos", "atan", "sqrt", "arcsin", "arccos",
                            "arctan"})) {
      // The name stays whole, and a following parenthesis remains its call.
      out += run;
    } else if (run.find_first_not_of("xyzte") == std::string_view::npos) {
      // A run made only of these letters is a product: xyz becomes x*y*z.
      for (size_t i = 0; i < run.size(); ++i) {
        if (i) out += '*';
        out += run[i];
      }
      out += star;
    } else {
      // One foreign letter keeps the run whole, as in theta.
      out += run;
    }
  }
  out.append(text, pos, std::string::npos);
  return out;
}

}  // namespace

std::string regex_replace_all(std::string_view pattern, std::string_view repl, std::string_view text) {
  PyValue holder;
  const RePatternBox& p = fixed_pattern(pattern, holder);
  PyResult r = re_sub(p, py_str_new(repl), py_str_new(text));
  if (r.is_err() || !r.value().is(Kind::Str)) return std::string(text);
  return r.value().str();
}

std::optional<std::string> normalise_expression_text(std::string_view given) {
  std::string_view trimmed = trim_unicode_space(given);
  if (trimmed.empty() || utf8_length(given) > kMaxCodePoints) return std::nullopt;
  std::string t(trimmed);
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 12> replacements{{
      {"^", "**"}, {"\u2212", "-"}, {"\u00b7", "*"}, {"\u00d7", "*"}, {"\u03c0", "pi"},
      {"\u00b2", "**2"}, {"\u00b3", "**3"}, {"\u03b8", "theta"}, {"{", "("}, {"}", ")"},
      {"[", "("}, {"]", ")"},
  }};
  for (const auto& [from, to] : replacements) t = replace_all(std::move(t), from, to);
  // This must precede the digit rule below, which would turn sin**2(x) into sin**2*(x).
  t = function_powers(std::move(t));
  t = letter_runs(std::move(t));
  // The lookahead keeps 2e5 as one number, while 2x becomes 2*x and 2(x becomes 2*(x.
  t = regex_replace_all("(\\d)\\s*(?![eE][-+]?\\d)([A-Za-z(])", "\\1*\\2", t);
  t = regex_replace_all("\\)\\s*([A-Za-z0-9(])", ")*\\1", t);
  return t;
}

}  // namespace qz
