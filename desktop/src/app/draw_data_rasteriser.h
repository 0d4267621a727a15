#pragma once
// Dear ImGui's draw data rasterised on the CPU into memory, as the window's OpenGL renderer
// (fixed_function_renderer.h) draws it: triangles sampled at pixel centres, vertex colours
// interpolated across them and multiplied by the font atlas's coverage (bilinear, repeating),
// blended over what is below by the source's alpha, each command cut to its clipping rectangle
// as the renderer's scissor cuts it. The window paints its first frame with it (first_frame_painter.h),
// before OpenGL has drawn anything.
#include <imgui.h>

#include <cstdint>

namespace vornik {

// The font atlas in memory: a byte of coverage a texel, and the texture name its draw commands use.
struct AlphaTexture {
  ImTextureID id = nullptr;
  const uint8_t* texels = nullptr;
  int width = 0;
  int height = 0;
};

// True when every draw command can be rasterised here: each draws from `atlas`, none calls back
// (the toolkit's reset of the render state aside), and no vertex lies so far out that the
// fixed-point arithmetic could overflow.
bool can_rasterise(const ImDrawData& data, const AlphaTexture& atlas);

// Rows [first_row, first_row + rows) of the framebuffer, counted from the top, `width` pixels
// each, as 0xAARRGGBB words (alpha always 0xFF): cleared to `clear` (0xRRGGBB), then every draw
// command blended over them in order. `pixels` holds rows * width words.
void rasterise_rows(const ImDrawData& data, const AlphaTexture& atlas, uint32_t clear, int first_row, int rows,
                    int width, int framebuffer_height, uint32_t* pixels);

}  // namespace vornik
