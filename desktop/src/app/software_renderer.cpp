#include "app/software_renderer.h"

#include <cstdlib>

namespace vornik {

// llvmpipe starts one rasteriser thread per processor when the first context is made, and each of
// them faults in its share of the window's buffers. On a virtual machine every such fault in a
// process of many threads also costs a shoot-down of the other processors' address caches: at the
// window's start the eight threads of an eight-processor machine cost about as much CPU as the
// program's own work. The interface's frames are flat and light, and two threads draw them in the
// time of a frame. Only llvmpipe reads the variable, so a hardware driver is untouched.
void limit_software_rasteriser_threads() { setenv("LP_NUM_THREADS", kSoftwareRasteriserThreads, 0); }

}  // namespace vornik
