#pragma once
// Data files linked into the binary at build time (documents, fonts). Each executable that
// embeds blobs gets its own table; see cmake/Embed.cmake.
#include <optional>
#include <string_view>

namespace qz {

// The bytes of the blob embedded under `name`, or nothing when this binary holds no such blob.
// The view stays valid for the life of the process and is followed by a NUL byte.
std::optional<std::string_view> embedded(std::string_view name);

}  // namespace qz
