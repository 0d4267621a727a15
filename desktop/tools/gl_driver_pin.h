#pragma once
// Test harness, not part of the product. Mesa's OpenGL drivers ("..._dri.so") keep a few small
// allocations until the process ends and are unloaded when the window system closes, after which
// the leak checker can no longer name the code that made them. Pinned in memory (never unloaded),
// they keep their name in its report, where scripts/lsan.supp suppresses them by that name alone:
// any other leak of the window tools is still reported.
#include <dlfcn.h>
#include <link.h>

#include <string_view>

namespace vornik {

inline void pin_gl_drivers() {
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void*) {
        const std::string_view name = info->dlpi_name ? info->dlpi_name : "";
        if (name.ends_with("_dri.so")) dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
        return 0;
      },
      nullptr);
}

}  // namespace vornik
