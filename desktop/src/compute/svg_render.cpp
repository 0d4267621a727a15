#include "compute/svg_render.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "compute/svg_library.h"
#include "compute/svg_rewrite.h"

namespace vornik {

uint32_t picture_side(double document_side, float scale) {
  const float side = std::ceil(static_cast<float>(document_side) * scale);
  uint32_t n = 0;
  if (side > 0.0f)  // negative and NaN give 0
    n = side >= 4294967296.0f ? std::numeric_limits<uint32_t>::max() : static_cast<uint32_t>(side);
  if (n == 0) n = 1;
  return n > kMaxPictureSide ? kMaxPictureSide : n;
}

namespace {

// c / (a / 255) + 0.5, truncated and limited to 255, for every alpha 1..254 and channel value: the
// per-pixel division done once per process.
struct Unpremultiply {
  uint8_t table[256][256];
  Unpremultiply() {
    for (int a = 1; a < 255; ++a)
      for (int c = 0; c < 256; ++c) {
        const double v = std::floor(c / (a / 255.0) + 0.5);
        table[a][c] = static_cast<uint8_t>(v > 255.0 ? 255.0 : v);
      }
  }
};

const Unpremultiply& unpremultiply_table() {
  static const Unpremultiply t;
  return t;
}

}  // namespace

void unpremultiply_argb32(const uint8_t* argb, size_t stride, uint32_t width, uint32_t height, uint8_t* rgba) {
  const auto& table = unpremultiply_table().table;
  for (uint32_t y = 0; y < height; ++y) {
    const uint8_t* row = argb + y * stride;
    uint8_t* out = rgba + static_cast<size_t>(y) * width * 4;
    for (uint32_t x = 0; x < width; ++x, out += 4) {
      uint32_t px;
      std::memcpy(&px, row + 4 * x, 4);
      const uint32_t a = px >> 24;
      const uint8_t r = static_cast<uint8_t>(px >> 16), g = static_cast<uint8_t>(px >> 8), b = static_cast<uint8_t>(px);
      if (a == 0) {
        out[0] = out[1] = out[2] = out[3] = 0;
      } else if (a == 255) {
        out[0] = r;
        out[1] = g;
        out[2] = b;
        out[3] = 255;
      } else {
        out[0] = table[a][r];
        out[1] = table[a][g];
        out[2] = table[a][b];
        out[3] = static_cast<uint8_t>(a);
      }
    }
  }
}

namespace {

// A figure at scale 2.0 is 1040 x 680 pixels.
constexpr size_t kKeptCanvasWords = size_t{1040} * 680;

// The document's size in user units: its width and height, else its viewBox, else 100 x 100.
void document_size(const SvgLibrary& lib, RsvgHandle* handle, double& w, double& h) {
  if (lib.rsvg_handle_get_intrinsic_size_in_pixels(handle, &w, &h)) return;
  gboolean has_w, has_h, has_vb;
  RsvgLength lw, lh;
  RsvgRectangle vb;
  lib.rsvg_handle_get_intrinsic_dimensions(handle, &has_w, &lw, &has_h, &lh, &has_vb, &vb);
  if (has_vb) {
    w = vb.width;
    h = vb.height;
  } else {
    w = h = 100.0;
  }
}

// How large a document of w x h units is drawn: the picture's sides and the drawing's scale.
struct PictureFrame {
  uint32_t width, height;
  double scale;
};

// At the scale while the column's width is not known (or the document has no size).
PictureFrame frame_in_column(double w, double h, FigureColumn column, float scale) {
  if (!(column.points > 0.0f) || !(w > 0.0) || !(h > 0.0))
    return {picture_side(w, scale), picture_side(h, scale), scale};
  const uint32_t width = shown_pixel_width(w, column);
  const double drawn = width / w;
  const double height = std::clamp(std::round(h * drawn), 1.0, static_cast<double>(kMaxPictureSide));
  return {width, static_cast<uint32_t>(height), drawn};
}

// A document's text made safe and recoloured as drawn, parsed; its size and the picture's frame
// in `column`. No handle when the text is empty or does not parse.
struct ParsedFigure {
  RsvgHandle* handle = nullptr;
  double w = 0, h = 0;
  PictureFrame frame{1, 1, 1.0};
};

ParsedFigure parse_figure(const SvgLibrary& lib, std::string_view svg, bool dark, FigureColumn column, float scale) {
  ParsedFigure out;
  if (svg.empty()) return out;
  std::string text = rewrite_svg_attributes(svg);
  if (dark) text = recolour_dark(std::move(text));
  figure_svg_options();
  GError* error = nullptr;
  out.handle = lib.rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error);
  if (!out.handle) {
    if (error) lib.g_error_free(error);
    return out;
  }
  document_size(lib, out.handle, out.w, out.h);
  out.frame = frame_in_column(out.w, out.h, column, scale);
  return out;
}

FigurePicture sized_picture(const ParsedFigure& parsed) {
  FigurePicture picture;
  picture.width = parsed.frame.width;
  picture.height = parsed.frame.height;
  picture.document_width = parsed.w;
  picture.document_height = parsed.h;
  return picture;
}

}  // namespace

std::optional<FigurePicture> measure_svg(std::string_view svg, bool dark, FigureColumn column, float scale) {
  const SvgLibrary* loaded = svg_library();
  if (!loaded) return std::nullopt;
  const ParsedFigure parsed = parse_figure(*loaded, svg, dark, column, scale);
  if (!parsed.handle) return std::nullopt;
  loaded->g_object_unref(parsed.handle);
  return sized_picture(parsed);
}

std::optional<FigurePicture> render_svg(std::string_view svg, bool dark, FigureColumn column, float scale) {
  const SvgLibrary* loaded = svg_library();
  if (!loaded) return std::nullopt;
  const SvgLibrary& lib = *loaded;
  const ParsedFigure parsed = parse_figure(lib, svg, dark, column, scale);
  if (!parsed.handle) return std::nullopt;
  RsvgHandle* handle = parsed.handle;
  const double w = parsed.w, h = parsed.h;
  const PictureFrame& frame = parsed.frame;
  FigurePicture picture = sized_picture(parsed);

  // The drawing surface's memory is kept for this thread's next picture and cleared for each: a
  // fresh one would be mapped and faulted in page by page on every figure. It lasts as long as the
  // thread, and an interface worker's thread ends with its one computation.
  thread_local std::vector<uint32_t> canvas;
  const int stride = lib.cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, static_cast<int>(picture.width));
  const size_t words = static_cast<size_t>(stride / 4) * picture.height;
  if (canvas.size() < words) canvas.resize(words);
  std::fill_n(canvas.begin(), words, 0u);
  cairo_surface_t* surface =
      lib.cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(canvas.data()), CAIRO_FORMAT_ARGB32,
                                              static_cast<int>(picture.width), static_cast<int>(picture.height),
                                              stride);
  cairo_t* cr = lib.cairo_create(surface);
  lib.cairo_scale(cr, frame.scale, frame.scale);
  const RsvgRectangle viewport{0, 0, w, h};
  GError* error = nullptr;
  const bool drawn = lib.rsvg_handle_render_document(handle, cr, &viewport, &error);
  if (error) lib.g_error_free(error);
  lib.cairo_destroy(cr);
  lib.g_object_unref(handle);
  if (!drawn || lib.cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    lib.cairo_surface_destroy(surface);
    if (canvas.size() > kKeptCanvasWords) std::vector<uint32_t>().swap(canvas);
    return std::nullopt;
  }
  lib.cairo_surface_flush(surface);
  picture.rgba.resize(static_cast<size_t>(picture.width) * picture.height * 4);
  unpremultiply_argb32(lib.cairo_image_surface_get_data(surface),
                       static_cast<size_t>(lib.cairo_image_surface_get_stride(surface)), picture.width,
                       picture.height, picture.rgba.data());
  lib.cairo_surface_destroy(surface);
  // Only a page-sized canvas is worth keeping; an outsized document's memory goes back at once.
  if (canvas.size() > kKeptCanvasWords) std::vector<uint32_t>().swap(canvas);
  return picture;
}

uint32_t shown_pixel_width(double document_width, FigureColumn column) {
  const double points = std::min(static_cast<double>(column.points), kMostPointsPerUnit * document_width);
  const double pixels = std::round(points * column.pixels_per_point);
  // Not a number (a width unknown or a scale of none) gives the least.
  return static_cast<uint32_t>(std::clamp(pixels >= 1.0 ? pixels : 1.0, 1.0, static_cast<double>(kMaxPictureSide)));
}

std::optional<FigurePicture> render_svg(std::string_view svg, bool dark, float scale) {
  return render_svg(svg, dark, FigureColumn{}, scale);
}

}  // namespace vornik
