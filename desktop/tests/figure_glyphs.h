#pragma once
// The figures' faces as the renderer's font configuration picks them (FreeType through cairo,
// metrics unhinted), for tests that measure a figure's texts as they are drawn.
#include <cairo-ft.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <map>
#include <string>

#include "compute/svg_render.h"

namespace vornik::testing {

// One scaled font per style and size, kept for the life of the process.
class FigureFaces {
 public:
  cairo_scaled_font_t* font(bool mono, bool bold, double size) {
    const std::string key = std::to_string(mono) + std::to_string(bold) + std::to_string(size);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    auto* config = static_cast<FcConfig*>(figure_svg_options().font_config);
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(mono ? "monospace" : "sans-serif"));
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_DEMIBOLD : FC_WEIGHT_REGULAR);
    FcPatternAddDouble(pattern, FC_PIXEL_SIZE, size);
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    FcPatternDestroy(pattern);
    cairo_font_face_t* face = cairo_ft_font_face_create_for_pattern(match);
    FcPatternDestroy(match);
    cairo_matrix_t scale, identity;
    cairo_matrix_init_scale(&scale, size, size);
    cairo_matrix_init_identity(&identity);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_scaled_font_t* scaled = cairo_scaled_font_create(face, &scale, &identity, options);
    cairo_font_options_destroy(options);
    cairo_font_face_destroy(face);
    fonts_[key] = scaled;
    return scaled;
  }

 private:
  std::map<std::string, cairo_scaled_font_t*> fonts_;
};

inline FigureFaces& figure_faces() {
  static FigureFaces f;
  return f;
}

// The extents of a text (UTF-8) set in one of the figures' faces.
inline cairo_text_extents_t figure_text_extents(const std::string& text, bool mono, bool bold, double size) {
  cairo_text_extents_t e;
  cairo_scaled_font_text_extents(figure_faces().font(mono, bold, size), text.c_str(), &e);
  return e;
}

}  // namespace vornik::testing
