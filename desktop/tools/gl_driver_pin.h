#pragma once
// Test harness, not part of the product. Mesa's OpenGL drivers ("..._dri.so") keep a few small
// allocations until the process ends and are unloaded when the window system closes, after which
// the leak checker can no longer name the code that made them. Pinned in memory (never unloaded),
// they keep their name in its report, where scripts/lsan.supp suppresses them by that name alone:
// any other leak of the window tools is still reported.
#include <dlfcn.h>
#include <link.h>

#include <string>
#include <string_view>
#include <vector>

namespace vornik {

// The drivers are named while the loaded objects are walked and pinned after the walk: the walk
// holds the loader's lock on its list, which a dlopen on another thread (the figures' library,
// loaded by the compute worker) waits for while holding the lock this dlopen needs.
inline void pin_gl_drivers() {
  std::vector<std::string> drivers;
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void* found) {
        const std::string_view name = info->dlpi_name ? info->dlpi_name : "";
        if (name.ends_with("_dri.so")) static_cast<std::vector<std::string>*>(found)->emplace_back(name);
        return 0;
      },
      &drivers);
  for (const std::string& driver : drivers) dlopen(driver.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
}

}  // namespace vornik
