#pragma once
// The program's name, version and model, as the window, the version line and the usage text show them.
#include <string>

namespace vornik {

inline constexpr const char* kVersion = "1.2.0";
inline constexpr const char* kModelId = "industrial_engineering";

std::string window_title();
std::string app_id();

}  // namespace vornik
