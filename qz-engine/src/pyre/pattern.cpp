// re_compile and the per-thread cache of compiled patterns.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <cstring>
#include <random>
#include <unordered_map>

#include "py/ext_hooks.h"
#include "pyre/engine.h"
#include "pyre/re.h"

namespace qz {

RePatternBox::~RePatternBox() {
  pcre2_code_free(search_regex);
  pcre2_code_free(match_regex);
  pcre2_code_free(fullmatch_regex);
  pcre2_code_free(tail_regex);
}

namespace {

struct CacheKey {
  std::string text;
  int64_t flags;
  bool operator==(const CacheKey&) const = default;
};

// A seeded hash, so that keys chosen to collide cannot be prepared in advance: each thread draws
// its own seed. The mixing is the multiply-xorshift finaliser of splitmix64 applied per 8 bytes.
struct CacheHash {
  uint64_t seed;
  static uint64_t mix(uint64_t h) {
    h ^= h >> 30;
    h *= 0xbf58476d1ce4e5b9ULL;
    h ^= h >> 27;
    h *= 0x94d049bb133111ebULL;
    h ^= h >> 31;
    return h;
  }
  size_t operator()(const CacheKey& k) const {
    uint64_t h = mix(seed ^ static_cast<uint64_t>(k.flags) ^ (k.text.size() * 0x9e3779b97f4a7c15ULL));
    const char* p = k.text.data();
    size_t n = k.text.size();
    for (; n >= 8; p += 8, n -= 8) {
      uint64_t w;
      std::memcpy(&w, p, 8);
      h = mix(h ^ w);
    }
    uint64_t tail = 0;
    std::memcpy(&tail, p, n);
    return static_cast<size_t>(mix(h ^ tail));
  }
};

using PatternCache = std::unordered_map<CacheKey, PyValue, CacheHash>;

PatternCache& thread_cache() {
  thread_local PatternCache cache(16, CacheHash{std::random_device{}()});
  return cache;
}

std::string pattern_source(const PyValue& v) { return re_pattern_of(v).pattern; }

// Registered here, beside the only maker of pattern values (see py/ext_hooks.h).
[[maybe_unused]] const bool pattern_source_registered = [] {
  ext_hooks().re_pattern_source = &pattern_source;
  return true;
}();

constexpr int64_t kKnownFlags = kReIgnoreCase | kReMultiline | kReDotAll | kReVerbose;

std::string flags_prefix(int64_t flags) {
  std::string letters;
  if (flags & kReIgnoreCase) letters += 'i';
  if (flags & kReMultiline) letters += 'm';
  if (flags & kReDotAll) letters += 's';
  if (flags & kReVerbose) letters += 'x';
  return letters.empty() ? letters : "(?" + letters + ")";
}

}  // namespace

PyResult re_compile(std::string_view pattern, int64_t flags) {
  PatternCache& cache = thread_cache();
  CacheKey key{std::string(pattern), flags};
  if (auto it = cache.find(key); it != cache.end()) return it->second;

  if (flags & ~kKnownFlags) return PyError::unsupported("re flags " + std::to_string(flags));
  const std::string prefix = flags_prefix(flags);
  ReTranslation t = TRY(re_translate_pattern(pattern, flags));
  std::string& body = t.text;
  // In verbose mode a trailing "# comment" runs to the end of the line and would swallow the
  // closing parenthesis of the anchored wrappers; a newline ends it (and is itself ignored).
  if (re_effective_flags(pattern, flags) & kReVerbose) body += '\n';
  // PCRE2 10.42 takes the first character of a leading positive look-ahead as one the match
  // must both start with and contain again later, and so misses matches such as "(?=a)b?a" in
  // "a". Such patterns are compiled without that start-up scan.
  const bool plain_scan = t.has_lookahead;

  // The box owns each program as soon as it is compiled, so a later failure frees the earlier ones.
  PyValue value = PyValue::from_box(Kind::RePattern, new RePatternBox());
  RePatternBox& p = value.box_as<RePatternBox>();
  p.search_regex = TRY(re_engine::compile(prefix + body, plain_scan));
  p.match_regex = TRY(re_engine::compile(prefix + "\\A(?:" + body + ")", plain_scan));
  p.fullmatch_regex = TRY(re_engine::compile(prefix + "\\A(?:" + body + ")\\z", plain_scan));
  p.tail_regex = TRY(re_engine::compile(prefix + "(?:" + body + ")\\z", plain_scan));
  p.group_count = re_engine::capture_count(p.search_regex);
  p.group_names = std::move(t.group_names);
  p.pattern = std::string(pattern);
  p.flags = flags;
  cache.emplace(std::move(key), value);
  return value;
}

}  // namespace qz
