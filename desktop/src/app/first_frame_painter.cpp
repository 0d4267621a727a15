/*
 * Puts a window's first frame on the screen through Xlib, without OpenGL. The draw data is
 * rasterised on the CPU one band of rows at a time into a single reused buffer, and each band is
 * copied to its place in the window. The checks that can turn the frame down come before the first
 * copy, so a false result leaves the window's pixels untouched.
 */
#include "app/first_frame_painter.h"

#include <GLFW/glfw3.h>
#define GLFW_EXPOSE_NATIVE_X11
#include <GLFW/glfw3native.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <vector>

#include "app/draw_data_rasteriser.h"

namespace vornik {

namespace {

// Rows a band: 1,320 pixels x 64 rows is 330 KB, small enough that its pages are not a cost.
constexpr int kBandRows = 64;

// These masks match the rasteriser's 0xAARRGGBB words, which can then be sent without conversion.
bool true_colour_24(const XWindowAttributes& attributes) {
  const Visual* v = attributes.visual;
  return v && (attributes.depth == 24 || attributes.depth == 32) && v->red_mask == 0xFF0000 &&
         v->green_mask == 0xFF00 && v->blue_mask == 0xFF;
}

}  // namespace

bool paint_first_frame(GLFWwindow* window, const ImDrawData& data, const AlphaTexture& atlas, unsigned clear) {
  Display* display = glfwGetX11Display();
  const Window target = display ? glfwGetX11Window(window) : 0;
  if (!target) return false;
  int width = 0, height = 0;
  glfwGetFramebufferSize(window, &width, &height);
  // Draw data laid out for another size, say before a resize, would not fit the window's pixels.
  if (width <= 0 || height <= 0 ||
      width != static_cast<int>(data.DisplaySize.x * data.FramebufferScale.x) ||
      height != static_cast<int>(data.DisplaySize.y * data.FramebufferScale.y) || !can_rasterise(data, atlas))
    return false;
  XWindowAttributes attributes{};
  if (!XGetWindowAttributes(display, target, &attributes) || !true_colour_24(attributes)) return false;

  const int band_rows = std::min(kBandRows, height);
  std::vector<uint32_t> band(static_cast<size_t>(width) * band_rows);
  XImage* image = XCreateImage(display, attributes.visual, static_cast<unsigned>(attributes.depth), ZPixmap, 0,
                               reinterpret_cast<char*>(band.data()), static_cast<unsigned>(width),
                               static_cast<unsigned>(band_rows), 32, width * 4);
  if (!image) return false;
  if (image->bits_per_pixel != 32) {
    image->data = nullptr;  // the band is ours
    XDestroyImage(image);
    return false;
  }
  GC gc = XCreateGC(display, target, 0, nullptr);
  for (int row = 0; row < height; row += band_rows) {
    // The last band may be shorter: 720 rows make eleven bands of 64 and one of 16.
    const int rows = std::min(band_rows, height - row);
    rasterise_rows(data, atlas, clear, row, rows, width, height, band.data());
    XPutImage(display, target, gc, image, 0, 0, 0, row, static_cast<unsigned>(width), static_cast<unsigned>(rows));
  }
  XFreeGC(display, gc);
  // XDestroyImage would otherwise free the pixels, which belong to the vector.
  image->data = nullptr;
  XDestroyImage(image);
  // Returns once the server has processed the copies, not merely when they are queued.
  XSync(display, False);
  return true;
}

bool cpu_paints_first_frame(std::string_view gl_renderer) {
  // Matched anywhere in the renderer's name, with exact case.
  for (std::string_view software : {"llvmpipe", "softpipe", "Software Rasterizer"})
    if (gl_renderer.find(software) != std::string_view::npos) return true;
  return false;
}

}  // namespace vornik
