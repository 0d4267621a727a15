#pragma once
// Whether an SVG document parses and renders with librsvg onto a cairo surface of the figures'
// size: the check that a figure is a well-formed document that draws.
#include <cairo.h>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <librsvg/rsvg.h>

#include <chrono>
#include <string>

#include "common/threads_named.h"

namespace qz::test {

// When every test has run, the fonts the renders used are given back, as the program gives its
// own back at exit: the main thread's Pango font map (each thread has one; those of the threads
// that ended went with them), then fontconfig, whose data the leak checker cannot follow and would
// report as lost. Both libraries came in with librsvg, so they are found in the process. A font
// map's worker thread ends once the matches queued before its end are done, and those hold
// fontconfig's caches: fontconfig is finished only after it has ended (before, FcFini aborted on
// a cache still held, about one run in a hundred on a loaded machine).
class RenderFontsReleased final : public ::testing::Environment {
 public:
  void TearDown() override {
    if (auto set_default = reinterpret_cast<void (*)(void*)>(dlsym(RTLD_DEFAULT, "pango_cairo_font_map_set_default")))
      set_default(nullptr);
    if (!qz::wait_for_threads_named("[pango] fontconfig", std::chrono::seconds(30))) return;
    if (auto fini = reinterpret_cast<void (*)()>(dlsym(RTLD_DEFAULT, "FcFini"))) fini();
  }
};
inline ::testing::Environment* const kRenderFontsReleased =
    ::testing::AddGlobalTestEnvironment(new RenderFontsReleased);

// Empty when the document parses and renders onto a 520 x 340 surface; otherwise the error.
inline std::string render_error(const std::string& svg) {
  GError* error = nullptr;
  RsvgHandle* handle =
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error);
  if (!handle) {
    std::string msg = error ? error->message : "no handle";
    if (error) g_error_free(error);
    return "parse: " + msg;
  }
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 520, 340);
  cairo_t* cr = cairo_create(surface);
  RsvgRectangle viewport{0, 0, 520, 340};
  std::string msg;
  if (!rsvg_handle_render_document(handle, cr, &viewport, &error)) {
    msg = "render: " + std::string(error ? error->message : "failed");
    if (error) g_error_free(error);
  } else if (cairo_status(cr) != CAIRO_STATUS_SUCCESS) {
    msg = "cairo: " + std::string(cairo_status_to_string(cairo_status(cr)));
  }
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
  g_object_unref(handle);
  return msg;
}

}  // namespace qz::test
