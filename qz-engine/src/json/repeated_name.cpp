#include "json/repeated_name.h"

#include <algorithm>
#include <vector>

namespace qz::json {

namespace {

// The first member of one object whose name an earlier member gave. Requests have a few names
// an object: those are compared pairwise; a long object is sorted instead (stably, so the first
// repetition in the text is the one named).
std::optional<std::string_view> repeated_in(const std::vector<Member>& members) {
  constexpr size_t kPairwiseUpTo = 16;
  if (members.size() <= kPairwiseUpTo) {
    for (size_t i = 1; i < members.size(); ++i)
      for (size_t j = 0; j < i; ++j)
        if (members[i].key == members[j].key) return std::string_view(members[i].key);
    return std::nullopt;
  }
  std::vector<size_t> order(members.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(),
                   [&](size_t a, size_t b) { return members[a].key < members[b].key; });
  std::optional<size_t> first;
  for (size_t i = 1; i < order.size(); ++i)
    if (members[order[i]].key == members[order[i - 1]].key && (!first || order[i] < *first)) first = order[i];
  if (first) return std::string_view(members[*first].key);
  return std::nullopt;
}

}  // namespace

std::optional<std::string_view> repeated_input_pair(const Value& request) {
  const Value* inputs = request.is_object() ? request.find("inputs") : nullptr;
  if (!inputs || !inputs->is_array()) return std::nullopt;
  // The pairs' names as the members of one object, so that one rule finds the repetition.
  std::vector<Member> names;
  std::vector<const std::string*> written;  // each name in the request
  names.reserve(inputs->items().size());
  for (const Value& pair : inputs->items())
    if (pair.is_array() && !pair.items().empty() && pair.items()[0].is_string()) {
      names.push_back(Member{pair.items()[0].text(), Value()});
      written.push_back(&pair.items()[0].text());
    }
  std::optional<std::string_view> name = repeated_in(names);
  if (!name) return std::nullopt;
  for (size_t i = 0; i < names.size(); ++i)
    if (names[i].key.data() == name->data()) return std::string_view(*written[i]);
  return std::nullopt;
}

std::optional<std::string_view> repeated_name(const Value& v) {
  // An explicit stack: the reader allows nesting 128 deep, and the walk should not recurse that far.
  std::vector<const Value*> pending{&v};
  while (!pending.empty()) {
    const Value* at = pending.back();
    pending.pop_back();
    if (at->is_object()) {
      if (auto name = repeated_in(at->members())) return name;
      for (auto m = at->members().rbegin(); m != at->members().rend(); ++m)
        if (m->value.is_object() || m->value.is_array()) pending.push_back(&m->value);
    } else if (at->is_array()) {
      for (auto i = at->items().rbegin(); i != at->items().rend(); ++i)
        if (i->is_object() || i->is_array()) pending.push_back(&*i);
    }
  }
  return std::nullopt;
}

}  // namespace qz::json
