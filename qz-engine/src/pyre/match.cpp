// The methods of match values.
#include "pyre/engine.h"
#include "pyre/re.h"

namespace qz {

namespace {

// A group argument: an int group number or a str group name; anything else, a negative number,
// a number above the group count and an unknown name are all the Index error.
PyResultOf<size_t> resolve_group(const ReMatchBox& m, const PyValue& g) {
  // Span 0 is the whole match, so three spans mean groups 1 and 2, and 0 to 2 are valid numbers.
  const int64_t count = static_cast<int64_t>(m.spans.size()) - 1;
  if (g.is(Kind::Int)) {
    int64_t n = g.as_int();
    if (n < 0 || n > count) return PyError::index_error(n);
    return static_cast<size_t>(n);
  }
  if (g.is(Kind::Str)) {
    for (const auto& [name, num] : m.group_names)
      if (name == g.str()) return static_cast<size_t>(num);
  }
  // A name or an argument of another kind has no number to report, so the error carries 0.
  return PyError::index_error(0);
}

// Spans hold byte offsets while programs see character positions. In "é1" a match of "1" spans
// bytes 2 to 3 and is reported as 1 to 2.
int64_t char_pos(const ReMatchBox& m, size_t byte) { return re_engine::char_count(m.text.str(), byte); }

}  // namespace

PyResult re_match_group(const ReMatchBox& m, const PyValue& group) {
  size_t g = TRY(resolve_group(m, group));
  // A group that took no part gives None, which differs from one that matched the empty string and
  // gives "".
  if (!m.spans[g]) return PyValue::none();
  auto [s, e] = *m.spans[g];
  return py_str_new(std::string_view(m.text.str()).substr(s, e - s));
}

PyResult re_match_method(const ReMatchBox& m, std::string_view name, std::span<const PyValue> args) {
  if (name == "group") {
    if (args.empty()) return re_match_group(m, PyValue::from_int(0));
    if (args.size() == 1) return re_match_group(m, args[0]);
    std::vector<PyValue> items;
    items.reserve(args.size());
    // The first argument that does not resolve ends the call with its error, and no partial tuple
    // is returned.
    for (const PyValue& a : args) items.push_back(TRY(re_match_group(m, a)));
    return py_tuple_new(std::move(items));
  }
  if (name == "groups") {
    PyValue fill = args.empty() ? PyValue::none() : args[0];
    std::vector<PyValue> items;
    // Starts at 1 because the whole match is not part of groups(); a pattern without groups gives
    // an empty tuple.
    for (size_t g = 1; g < m.spans.size(); ++g)
      items.push_back(m.spans[g] ? TRY(re_match_group(m, PyValue::from_int(static_cast<int64_t>(g))))
                                 : fill);
    return py_tuple_new(std::move(items));
  }
  if (name == "start" || name == "end" || name == "span") {
    size_t g = TRY(resolve_group(m, args.empty() ? PyValue::from_int(0) : args[0]));
    // A group that took no part keeps -1 for both ends, so its span is (-1, -1).
    int64_t s = -1, e = -1;
    if (m.spans[g]) {
      s = char_pos(m, m.spans[g]->first);
      e = char_pos(m, m.spans[g]->second);
    }
    if (name == "start") return PyValue::from_int(s);
    if (name == "end") return PyValue::from_int(e);
    return py_tuple_new({PyValue::from_int(s), PyValue::from_int(e)});
  }
  return PyError::unsupported("Match." + std::string(name));
}

}  // namespace qz
