#pragma once
// Rendering a figure's SVG text into a picture the interface can upload as a texture: the text is
// made safe for the rasteriser, recoloured for the dark theme, parsed and drawn (librsvg + cairo)
// with the embedded DejaVu Sans faces as the only fonts.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace vornik {

inline constexpr uint32_t kMaxPictureSide = 4096;

struct FigurePicture {
  std::vector<uint8_t> rgba;  // width * height * 4 bytes, rows top to bottom, straight alpha
  uint32_t width = 0;         // 1 to 4096
  uint32_t height = 0;        // 1 to 4096
  double document_width = 0;  // the document's own size, in its user units
  double document_height = 0;
};

// Where a figure is shown: the width its card gives it, in the window's points, and the pixels of
// the screen per point (the framebuffer's scale). A width of 0 is not known yet.
struct FigureColumn {
  float points = 0.0f;
  float pixels_per_point = 1.0f;
  bool operator==(const FigureColumn&) const = default;
};

// The most points a figure is shown at per unit of its document: a 520-unit figure is at most 832
// points wide, however wide its column.
inline constexpr float kMostPointsPerUnit = 1.6f;

// The width in pixels of a figure `document_width` units wide shown in `column`: the smaller of
// the column and kMostPointsPerUnit points per unit, in whole pixels, 1 to 4096.
uint32_t shown_pixel_width(double document_width, FigureColumn column);

// The picture of an SVG document at `scale` (1.0 in the self-test); none when the text is empty or
// does not parse as SVG.
std::optional<FigurePicture> render_svg(std::string_view svg, bool dark, float scale);
// The picture of an SVG document drawn for the size it is shown at in `column`: exactly
// shown_pixel_width pixels wide, as high as the document's proportions give (whole pixels), so
// that the window shows it pixel for pixel. A column of unknown width draws it at `scale`.
std::optional<FigurePicture> render_svg(std::string_view svg, bool dark, FigureColumn column, float scale);
// The picture render_svg draws, its sizes only (rgba empty): the document is parsed, not drawn.
// For a toolkit whose textures keep no pixels, which lays the figures out by their sizes alone.
std::optional<FigurePicture> measure_svg(std::string_view svg, bool dark, FigureColumn column, float scale);

// The figures' parse options, built once per process on first use: the font database of the
// three embedded Sans faces (Book, Bold, Mono) made the process's font configuration, with
// serif and sans-serif resolving to "DejaVu Sans", monospace to "DejaVu Sans Mono", and
// "DejaVu Sans" the default family. No system font is loaded.
struct FigureSvgOptions {
  void* font_config = nullptr;  // the FcConfig
  const char* default_family = "DejaVu Sans";
};
const FigureSvgOptions& figure_svg_options();
// At the end of the process, once no figure is being drawn and none will be, and every other
// thread that drew figures has ended or called release_thread_figure_fonts: the figures' font
// configuration and fontconfig's caches are given back. The leak checker cannot follow
// the offsets fontconfig keeps its data by, and would report all of it at exit. Nothing when no
// figure was drawn.
void release_figure_fonts();
// At the end of a thread that drew figures: Pango's font map of this thread (each thread has its
// own, which it would otherwise give back only after the thread's last code ran) is given back
// now, so that nothing of the figures' fonts is still in use once the thread's work is counted as
// done. Nothing when no figure was drawn.
void release_thread_figure_fonts();
// The body of the one-time initialiser of figure_svg_options.
FigureSvgOptions figure_fontdb();

// Picture side for a document side times the scale: ceil in single precision, saturated to
// 0..2^32-1, then 0 becomes 1 and anything above 4096 becomes 4096.
uint32_t picture_side(double document_side, float scale);

// cairo's premultiplied native-endian ARGB32 pixels to straight RGBA bytes.
void unpremultiply_argb32(const uint8_t* argb, size_t stride, uint32_t width, uint32_t height, uint8_t* rgba);

}  // namespace vornik
