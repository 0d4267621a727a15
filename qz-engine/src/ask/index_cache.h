#pragma once
// The process-wide cache of reader indexes: at most 64, under one mutex, each found again by its
// model's identity and a fingerprint of the model's contents; an index is built outside the lock.
#include <cstdint>
#include <memory>
#include <string_view>

#include "ask/reader_index.h"
#include "pack/model_pack.h"

namespace qz::ask {

using SharedIndex = std::shared_ptr<const ReaderIndex>;

inline constexpr size_t kIndexCacheCapacity = 64;

// SipHash-1-3 under the all-zero key.
uint64_t siphash13(std::string_view bytes);

// The fingerprint of what the index depends on: model id, version, the number of documented
// questions, the relations' keys, and each procedure's key, name and counts of templates and inputs.
uint64_t model_fingerprint(const ModelPack& model);

// The model's index, built on first use and shared afterwards.
SharedIndex reader_index(const ModelPack& model);

// For tests: the number of cached indexes; turning the cache off as a broken lock does.
size_t reader_index_cache_size();
void reader_index_cache_break();

}  // namespace qz::ask
