// The reader index cache and the model fingerprint.
#include "ask/index_cache.h"

#include <cstring>
#include <deque>
#include <mutex>

namespace qz::ask {

namespace {

// A cached index is found again by the identity serial of its model, which no later model record
// can share (an address can: a freed test model's memory is handed to the next one).
struct CachedIndex {
  uint64_t model;
  uint64_t fingerprint;
  SharedIndex index;
};

struct IndexCache {
  std::mutex mutex;
  bool broken = false;  // set when a holder of the lock ended abnormally; the cache is then off
  std::deque<CachedIndex> items;  // oldest first
};

IndexCache& cache() {
  static IndexCache* c = new IndexCache();  // never destroyed: threads may outlive static teardown
  return *c;
}

// Holds the lock; marks the cache broken when the holder leaves by an exception.
class CacheLock {
 public:
  explicit CacheLock(IndexCache& c) : c_(c), lock_(c.mutex), count_(std::uncaught_exceptions()) {}
  ~CacheLock() {
    if (std::uncaught_exceptions() > count_) c_.broken = true;
  }

 private:
  IndexCache& c_;
  std::lock_guard<std::mutex> lock_;
  int count_;
};

inline uint64_t rotl(uint64_t x, int b) { return (x << b) | (x >> (64 - b)); }

inline void sip_round(uint64_t& v0, uint64_t& v1, uint64_t& v2, uint64_t& v3) {
  v0 += v1; v1 = rotl(v1, 13); v1 ^= v0; v0 = rotl(v0, 32);
  v2 += v3; v3 = rotl(v3, 16); v3 ^= v2;
  v0 += v3; v3 = rotl(v3, 21); v3 ^= v0;
  v2 += v1; v1 = rotl(v1, 17); v1 ^= v2; v2 = rotl(v2, 32);
}

void put_u64(std::string& out, uint64_t v) {
  for (int i = 0; i < 8; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

}  // namespace

uint64_t siphash13(std::string_view bytes) {
  const uint64_t k0 = 0, k1 = 0;
  uint64_t v0 = k0 ^ 0x736f6d6570736575ULL, v1 = k1 ^ 0x646f72616e646f6dULL;
  uint64_t v2 = k0 ^ 0x6c7967656e657261ULL, v3 = k1 ^ 0x7465646279746573ULL;
  const size_t n = bytes.size();
  const unsigned char* p = reinterpret_cast<const unsigned char*>(bytes.data());
  size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    uint64_t m = 0;
    for (int k = 0; k < 8; ++k) m |= static_cast<uint64_t>(p[i + k]) << (8 * k);
    v3 ^= m;
    sip_round(v0, v1, v2, v3);
    v0 ^= m;
  }
  uint64_t last = static_cast<uint64_t>(n & 0xFF) << 56;
  for (size_t k = 0; i + k < n; ++k) last |= static_cast<uint64_t>(p[i + k]) << (8 * k);
  v3 ^= last;
  sip_round(v0, v1, v2, v3);
  v0 ^= last;
  v2 ^= 0xFF;
  for (int r = 0; r < 3; ++r) sip_round(v0, v1, v2, v3);
  return v0 ^ v1 ^ v2 ^ v3;
}

uint64_t model_fingerprint(const ModelPack& model) {
  std::string bytes;
  bytes.reserve(64 + 48 * model.procedures.size());
  const char sep = static_cast<char>(0xFF);
  bytes += model.model;
  bytes += sep;
  bytes += model.version;
  bytes += sep;
  put_u64(bytes, model.forms.size());
  for (const RelationRecord& r : model.relations) {
    bytes += r.key;
    bytes += sep;
  }
  for (const ProcedureRecord& p : model.procedures) {
    bytes += p.key;
    bytes += sep;
    bytes += p.name;
    bytes += sep;
    put_u64(bytes, p.templates.size());
    put_u64(bytes, p.inputs.size());
  }
  return siphash13(bytes);
}

SharedIndex reader_index(const ModelPack& model) {
  const uint64_t fingerprint = model_fingerprint(model);
  const uint64_t identity = model.identity.serial();
  IndexCache& c = cache();
  {
    CacheLock lock(c);
    if (!c.broken)
      for (const CachedIndex& item : c.items)
        if (item.model == identity && item.fingerprint == fingerprint) return item.index;
  }
  SharedIndex built = std::make_shared<const ReaderIndex>(build_reader_index(model));
  CacheLock lock(c);
  if (c.broken) return built;
  if (c.items.size() >= kIndexCacheCapacity) c.items.pop_front();
  c.items.push_back({identity, fingerprint, built});
  return built;
}

size_t reader_index_cache_size() {
  IndexCache& c = cache();
  CacheLock lock(c);
  return c.items.size();
}

void reader_index_cache_break() {
  IndexCache& c = cache();
  CacheLock lock(c);
  c.broken = true;
}

}  // namespace qz::ask
