#pragma once
// The libraries that draw figures (librsvg, with cairo, fontconfig and GLib under it), loaded the
// first time a figure is drawn rather than when the program starts. Together with the libraries
// they bring (Pango, HarfBuzz, FreeType, libxml2, ...) they are about fifty shared objects with
// tens of thousands of relocations; the window's first frame needs none of them.
#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <librsvg/rsvg.h>

namespace vornik {

// The entry points the figures use, typed as the libraries' headers declare them.
struct SvgLibrary {
  decltype(&::rsvg_handle_new_from_data) rsvg_handle_new_from_data;
  decltype(&::rsvg_handle_get_intrinsic_size_in_pixels) rsvg_handle_get_intrinsic_size_in_pixels;
  decltype(&::rsvg_handle_get_intrinsic_dimensions) rsvg_handle_get_intrinsic_dimensions;
  decltype(&::rsvg_handle_render_document) rsvg_handle_render_document;
  decltype(&::g_error_free) g_error_free;
  decltype(&::g_object_unref) g_object_unref;
  decltype(&::cairo_format_stride_for_width) cairo_format_stride_for_width;
  decltype(&::cairo_image_surface_create_for_data) cairo_image_surface_create_for_data;
  decltype(&::cairo_image_surface_get_data) cairo_image_surface_get_data;
  decltype(&::cairo_image_surface_get_stride) cairo_image_surface_get_stride;
  decltype(&::cairo_create) cairo_create;
  decltype(&::cairo_scale) cairo_scale;
  decltype(&::cairo_destroy) cairo_destroy;
  decltype(&::cairo_surface_status) cairo_surface_status;
  decltype(&::cairo_surface_flush) cairo_surface_flush;
  decltype(&::cairo_surface_destroy) cairo_surface_destroy;
  decltype(&::FcConfigCreate) FcConfigCreate;
  decltype(&::FcConfigAppFontAddFile) FcConfigAppFontAddFile;
  decltype(&::FcConfigParseAndLoadFromMemory) FcConfigParseAndLoadFromMemory;
  decltype(&::FcConfigSetRescanInterval) FcConfigSetRescanInterval;
  decltype(&::FcConfigBuildFonts) FcConfigBuildFonts;
  decltype(&::FcConfigSetCurrent) FcConfigSetCurrent;
  decltype(&::FcConfigDestroy) FcConfigDestroy;
  decltype(&::FcFini) FcFini;
  // pango_cairo_font_map_set_default(PangoFontMap*), from the Pango that librsvg draws text with
  // (its header is not among the figures' headers; the map is only ever passed as null).
  void (*pango_cairo_font_map_set_default)(void* font_map);
};

// The entry points, loaded once per process on first use (concurrent first callers wait for the
// one load) and kept to its end; null when a library or an entry point is missing, which leaves
// every figure undrawn.
const SvgLibrary* svg_library();

}  // namespace vornik
