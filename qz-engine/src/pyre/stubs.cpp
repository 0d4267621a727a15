// Placeholder definitions until the engine-backed operations land.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include "pyre/re.h"

namespace qz {

namespace {
// One helper serves every stub here, since the error converts to PyResult as well as to PyResultOf
// of any value type.
PyError not_built() { return PyError::unsupported("re not built"); }
}  // namespace

// Programs that were never compiled are still nullptr, which pcre2_code_free ignores, so a partly
// filled box can be destroyed.
RePatternBox::~RePatternBox() {
  pcre2_code_free(search_regex);
  pcre2_code_free(match_regex);
  pcre2_code_free(fullmatch_regex);
  pcre2_code_free(tail_regex);
}

PyResult re_compile(std::string_view, int64_t) { return not_built(); }
PyResultOf<std::string> re_translate(std::string_view, int64_t) { return not_built(); }
// Fails before looking at the arguments, so even a non-str text gets this error and not the Type
// one.
PyResult re_pattern_match(const RePatternBox&, std::string_view, const PyValue&, int64_t) {
  return not_built();
}
PyResultOf<std::vector<ReSpans>> re_find_all(const RePatternBox&, std::string_view) {
  return not_built();
}
PyResult re_split(const RePatternBox&, const PyValue&, int64_t) { return not_built(); }
PyResult re_sub(const RePatternBox&, const PyValue&, const PyValue&) { return not_built(); }
PyResult re_match_method(const ReMatchBox&, std::string_view, std::span<const PyValue>) {
  return not_built();
}
PyResult re_match_group(const ReMatchBox&, const PyValue&) { return not_built(); }
// The pattern goes in raw, without quotes, escapes or flags: a+ gives re.compile(a+).
std::string re_pattern_repr(const RePatternBox& p) { return "re.compile(" + p.pattern + ")"; }
std::string re_match_repr(const ReMatchBox&) { return "<re.Match object>"; }

}  // namespace qz
