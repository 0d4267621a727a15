#include "compute/svg_library.h"

#include <dlfcn.h>

#include <iterator>
#include <memory>
#include <type_traits>

namespace vornik {

namespace {

// The libraries by the names of the interfaces the headers describe; a library already in the
// process (a program that links it) is the one returned.
constexpr const char* kLibraries[] = {"librsvg-2.so.2",      "libcairo.so.2",    "libfontconfig.so.1",
                                      "libgobject-2.0.so.0", "libglib-2.0.so.0", "libpangocairo-1.0.so.0"};

std::unique_ptr<SvgLibrary> load() {
  void* handles[std::size(kLibraries)] = {};
  for (size_t i = 0; i < std::size(kLibraries); ++i) {
    // Never closed: pictures and the font configuration live as long as the process.
    handles[i] = dlopen(kLibraries[i], RTLD_NOW | RTLD_LOCAL);
    if (!handles[i]) return nullptr;
  }
  bool complete = true;
  auto find = [&](auto& slot, size_t library, const char* name) {
    slot = reinterpret_cast<std::remove_reference_t<decltype(slot)>>(dlsym(handles[library], name));
    complete = complete && slot != nullptr;
  };
  auto lib = std::make_unique<SvgLibrary>();
#define VORNIK_FIND(library, name) find(lib->name, library, #name)
  VORNIK_FIND(0, rsvg_handle_new_from_data);
  VORNIK_FIND(0, rsvg_handle_get_intrinsic_size_in_pixels);
  VORNIK_FIND(0, rsvg_handle_get_intrinsic_dimensions);
  VORNIK_FIND(0, rsvg_handle_render_document);
  VORNIK_FIND(4, g_error_free);
  VORNIK_FIND(3, g_object_unref);
  VORNIK_FIND(1, cairo_format_stride_for_width);
  VORNIK_FIND(1, cairo_image_surface_create_for_data);
  VORNIK_FIND(1, cairo_image_surface_get_data);
  VORNIK_FIND(1, cairo_image_surface_get_stride);
  VORNIK_FIND(1, cairo_create);
  VORNIK_FIND(1, cairo_scale);
  VORNIK_FIND(1, cairo_destroy);
  VORNIK_FIND(1, cairo_surface_status);
  VORNIK_FIND(1, cairo_surface_flush);
  VORNIK_FIND(1, cairo_surface_destroy);
  VORNIK_FIND(2, FcConfigCreate);
  VORNIK_FIND(2, FcConfigAppFontAddFile);
  VORNIK_FIND(2, FcConfigParseAndLoadFromMemory);
  VORNIK_FIND(2, FcConfigSetRescanInterval);
  VORNIK_FIND(2, FcConfigBuildFonts);
  VORNIK_FIND(2, FcConfigSetCurrent);
  VORNIK_FIND(2, FcConfigDestroy);
  VORNIK_FIND(2, FcFini);
  VORNIK_FIND(5, pango_cairo_font_map_set_default);
#undef VORNIK_FIND
  if (!complete) return nullptr;
  return lib;
}

}  // namespace

const SvgLibrary* svg_library() {
  // Never destroyed: a worker may be drawing while the process ends.
  static const SvgLibrary* const lib = load().release();
  return lib;
}

}  // namespace vornik
