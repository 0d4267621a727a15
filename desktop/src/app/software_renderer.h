#pragma once
// What the window asks of Mesa's software renderer (llvmpipe), the OpenGL of a machine without a
// GPU driver.

namespace vornik {

// The rasteriser threads llvmpipe is asked for.
inline constexpr const char* kSoftwareRasteriserThreads = "2";

// Sets LP_NUM_THREADS to kSoftwareRasteriserThreads unless the environment already names a count
// (any value, an empty one too, is the user's and kept). To be called before the first OpenGL
// context is made and before any other thread reads the environment.
void limit_software_rasteriser_threads();

}  // namespace vornik
