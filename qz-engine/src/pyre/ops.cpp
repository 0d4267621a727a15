// Matching a compiled pattern: match/search/fullmatch from a position, the successive matches of
// a text, and split.
#include "py/ext_hooks.h"
#include "pyre/engine.h"
#include "pyre/re.h"

namespace qz {

namespace {

PyValue new_match(const RePatternBox& p, ReSpans spans, const PyValue& text) {
  auto* m = new ReMatchBox();
  m->spans = std::move(spans);
  m->group_names = p.group_names;
  m->text = text;
  return PyValue::from_box(Kind::ReMatch, m);
}

// The whole match in characters, for the core runtime's text of match values.
ReMatchSpan match_span(const PyValue& v) {
  const ReMatchBox& m = re_match_of(v);
  auto [s, e] = *m.spans[0];
  std::string_view text = m.text.str();
  return {re_engine::char_count(text, s), re_engine::char_count(text, e),
          std::string(text.substr(s, e - s))};
}

// Registered here, beside the only maker of match values (see py/ext_hooks.h).
[[maybe_unused]] const bool match_span_registered = [] {
  ext_hooks().re_match_span = &match_span;
  return true;
}();

PyValue str_slice(std::string_view text, size_t from, size_t to) {
  return py_str_new(text.substr(from, to - from));
}

}  // namespace

PyResultOf<std::vector<ReSpans>> re_find_all(const RePatternBox& p, std::string_view text) {
  re_engine::Matcher matcher(p.search_regex);
  std::vector<ReSpans> found;
  size_t pos = 0;
  std::optional<size_t> last_end;
  while (pos <= text.size()) {
    std::optional<ReSpans> m = TRY(matcher.search(text, pos, false));
    if (!m) break;
    auto [s, e] = *(*m)[0];
    if (s == e) {
      // An empty match: the next search starts one character on. One that ends where the
      // previous match ended adds nothing and is skipped.
      pos = re_engine::next_char(text, e);
      if (last_end == e) continue;
    } else {
      pos = e;
    }
    last_end = e;
    found.push_back(std::move(*m));
  }
  return found;
}

PyResult re_pattern_match(const RePatternBox& p, std::string_view op, const PyValue& text,
                          int64_t pos) {
  if (!text.is(Kind::Str)) return PyError::type("a str is required");
  std::string_view s = text.str();
  const size_t start = re_engine::byte_offset_of_char(s, pos);
  const bool is_search = op == "search";
  const pcre2_real_code_8* code;
  bool anchored = false;
  if (start == 0) {
    code = is_search ? p.search_regex : op == "match" ? p.match_regex : p.fullmatch_regex;
  } else {
    // From a later position the \A of the anchored programs cannot hold; a match or full match
    // must start exactly there, which anchoring the search at `start` expresses directly (the
    // leftmost match from `start`, if it starts there, is the one an anchored search finds).
    code = op == "fullmatch" ? p.tail_regex : p.search_regex;
    anchored = !is_search;
  }
  re_engine::Matcher matcher(code);
  std::optional<ReSpans> m = TRY(matcher.search(s, start, anchored));
  if (!m) return PyValue::none();
  return new_match(p, std::move(*m), text);
}

PyResult re_split(const RePatternBox& p, const PyValue& text, int64_t maxsplit) {
  if (!text.is(Kind::Str)) return PyError::type("a str is required");
  std::string_view s = text.str();
  std::vector<ReSpans> matches = TRY(re_find_all(p, s));
  std::vector<PyValue> pieces;
  size_t prev_end = 0;
  int64_t used = 0;
  for (const ReSpans& m : matches) {
    if (maxsplit > 0 && used >= maxsplit) break;
    auto [ms, me] = *m[0];
    pieces.push_back(str_slice(s, prev_end, ms));
    for (size_t g = 1; g < m.size(); ++g)
      pieces.push_back(m[g] ? str_slice(s, m[g]->first, m[g]->second) : PyValue::none());
    prev_end = me;
    ++used;
  }
  pieces.push_back(str_slice(s, prev_end, s.size()));
  return py_list_new(std::move(pieces));
}

PyValue re_match_from_spans(const RePatternBox& p, ReSpans spans, const PyValue& text) {
  return new_match(p, std::move(spans), text);
}

}  // namespace qz
