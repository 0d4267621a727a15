/*
 * Gives the dark or light theme's opaque colours; they fill Palette's fields by position, so both
 * lists must keep the same order.
 */
#include <imgui.h>

#include "app/app.h"

namespace vornik {

namespace {

// 0x121117 gives red 0x12, green 0x11 and blue 0x17.
constexpr Colour rgb(uint32_t hex) { return IM_COL32(hex >> 16 & 0xff, hex >> 8 & 0xff, hex & 0xff, 0xff); }

}  // namespace

Palette make_palette(bool dark) {
  if (dark)
    return {rgb(0x121117), rgb(0x17161d), rgb(0x1d1c25), rgb(0x302e3b), rgb(0xe8e6ef),
            rgb(0xa09dac), rgb(0xff5c93), rgb(0x3dd69b), rgb(0xff8a7a), rgb(0x14131a)};
  return {rgb(0xf5f4f8), rgb(0xeeecf3), rgb(0xffffff), rgb(0xe0dee8), rgb(0x1d1b26),
          rgb(0x6b6878), rgb(0xe0306f), rgb(0x128a5e), rgb(0xb43a2a), rgb(0xfaf9fc)};
}

}  // namespace vornik
