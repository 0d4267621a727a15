#pragma once
// The window's first frame painted by the CPU and handed to the X server, before OpenGL has drawn
// anything. The software renderer (Mesa's llvmpipe) generates and loads its code for the first
// triangles it draws, tens of milliseconds at every start; painted here, the first page shows
// without waiting for that, and OpenGL draws the same page from the next frame on.
#include <imgui.h>

#include <string_view>

struct GLFWwindow;

namespace vornik {

struct AlphaTexture;

// Paints the laid-out frame into the window in bands of rows (clearing to `clear`, 0xRRGGBB) and
// waits until the X server has them. False, having painted nothing, where it cannot: a window
// system other than X, a visual that is not 24-bit true colour, a framebuffer of another size
// than the frame's, or draw commands that need more than the font atlas (can_rasterise); the
// caller then draws the frame with OpenGL.
bool paint_first_frame(GLFWwindow* window, const ImDrawData& data, const AlphaTexture& atlas, unsigned clear);

// Whether painting the first frame saves time under the OpenGL renderer of this name (the
// context's GL_RENDERER): Mesa's software renderers (llvmpipe, softpipe, the classic swrast, and
// Zink over lavapipe, which names llvmpipe) generate and compile code for their first triangles.
// A GPU's driver draws the frame sooner than the CPU paints it; so does an unknown renderer.
bool cpu_paints_first_frame(std::string_view gl_renderer);

}  // namespace vornik
