#pragma once

namespace ie {

// The model this package holds.
inline constexpr const char* kModelId = "industrial_engineering";

}  // namespace ie
