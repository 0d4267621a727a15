// re_sub: every successive match replaced by a template's expansion or a function's result.
#include "lib/ascii.h"
#include <charconv>

#include "py/text.h"
#include "lib/re_error.h"
#include "pyre/engine.h"
#include "pyre/re.h"

namespace qz {

namespace {



// Appends group g's text (empty when it did not take part); g must be checked by the caller.
void append_group(std::string& out, std::string_view text, const ReSpans& m, size_t g) {
  if (m[g]) out.append(text.substr(m[g]->first, m[g]->second - m[g]->first));
}

// The group number a "\g<name>" names: an unsigned decimal (a leading "+" accepted), else a
// group name. Digits are kept as text so that a number too large for any type is still reported.
PyResultOf<size_t> resolve_template_group(const RePatternBox& p, std::string_view name) {
  std::string_view digits = name;
  if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
  bool numeric = !digits.empty();
  for (char c : digits) numeric = numeric && is_ascii_digit(c);
  if (numeric) {
    size_t lead = digits.find_first_not_of('0');
    std::string_view sig = lead == std::string_view::npos ? "0" : digits.substr(lead);
    uint64_t g = 0;
    auto [ptr, ec] = std::from_chars(sig.data(), sig.data() + sig.size(), g);
    if (ec != std::errc() || g > static_cast<uint64_t>(p.group_count))
      return re_error("invalid group reference " + std::string(sig));
    return static_cast<size_t>(g);
  }
  for (const auto& [n, g] : p.group_names)
    if (n == name) return static_cast<size_t>(g);
  return re_error("unknown group name '" + std::string(name) + "'");
}

// Expands a replacement template for one match (read anew for every match).
PyStatus expand_template(std::string& out, const RePatternBox& p, std::string_view tpl,
                         std::string_view text, const ReSpans& m) {
  const size_t n = tpl.size();
  size_t i = 0;
  while (i < n) {
    char c = tpl[i];
    if (c != '\\' || i + 1 == n) {
      out += c;
      ++i;
      continue;
    }
    char d = tpl[i + 1];
    if (is_ascii_digit(d)) {
      size_t g = static_cast<size_t>(d - '0');
      size_t len = 2;
      if (i + 2 < n && is_ascii_digit(tpl[i + 2])) {
        g = g * 10 + static_cast<size_t>(tpl[i + 2] - '0');
        len = 3;
      }
      if (g > static_cast<size_t>(p.group_count))
        return re_error("invalid group reference " + std::to_string(g));
      append_group(out, text, m, g);
      i += len;
      continue;
    }
    switch (d) {
      case '\\': out += '\\'; i += 2; continue;
      case 'a': out += '\a'; i += 2; continue;
      case 'f': out += '\f'; i += 2; continue;
      case 'n': out += '\n'; i += 2; continue;
      case 'r': out += '\r'; i += 2; continue;
      case 't': out += '\t'; i += 2; continue;
      case 'v': out += '\v'; i += 2; continue;
      default: break;
    }
    if (d == 'g') {
      size_t close = tpl.find('>', i + 1);
      if (close == std::string_view::npos) return re_error("missing >");
      // The name starts after "\g<"; a ">" before that leaves no name at all.
      if (close < i + 3) return re_error("missing group name");
      std::string_view name = tpl.substr(i + 3, close - (i + 3));
      size_t g = TRY(resolve_template_group(p, name));
      append_group(out, text, m, g);
      i = close + 1;
      continue;
    }
    if (is_ascii_letter(d)) return re_error(std::string("bad escape \\") + d);
    out += c;
    out += d;
    i += 2;
  }
  return {};
}

}  // namespace

PyResult re_sub(const RePatternBox& p, const PyValue& repl, const PyValue& text) {
  if (!text.is(Kind::Str)) return PyError::type("a str is required");
  std::string_view s = text.str();
  std::vector<ReSpans> matches = TRY(re_find_all(p, s));
  if (matches.empty()) return text;
  const bool is_str = repl.is(Kind::Str);
  if (!is_str && !repl.is(Kind::Function))
    return PyError::type("repl must be a str or a function");
  std::string out;
  out.reserve(s.size());
  size_t prev_end = 0;
  for (ReSpans& m : matches) {
    auto [ms, me] = *m[0];
    out.append(s.substr(prev_end, ms - prev_end));
    if (is_str) {
      TRY(expand_template(out, p, repl.str(), s, m));
    } else {
      PyValue arg = re_match_from_spans(p, m, text);
      PyValue r = TRY(py_call(repl, std::span<const PyValue>(&arg, 1)));
      py_str_to(out, r);
    }
    prev_end = me;
  }
  out.append(s.substr(prev_end));
  return py_str_new(out);
}

}  // namespace qz
