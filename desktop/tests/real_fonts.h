#pragma once
// The interface's fonts installed into a font atlas and built, without a window.
#include <imgui.h>

#include "math/fonts.h"

namespace vornik::testing {

inline const ImFontAtlas& built_atlas() {
  static ImFontAtlas* atlas = [] {
    auto* a = new ImFontAtlas;
    install_fonts(*a);
    unsigned char* pixels;
    int w, h;
    a->GetTexDataAsAlpha8(&pixels, &w, &h);
    return a;
  }();
  return *atlas;
}

}  // namespace vornik::testing
