#pragma once
// The desktop's figures: the engine's figures of a solve request, read back from JSON and
// rendered into pictures.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "compute/svg_render.h"
#include "data/model_entry.h"

namespace vornik {

struct RenderedFigure {
  std::string slug;  // also names its texture: "fig-" + slug
  std::string title;
  std::string caption;
  std::string svg;  // exactly as the engine returned it, for rendering again
  // Shared read-only between the page and a re-render thread; none when rendering failed.
  std::shared_ptr<const FigurePicture> picture;
};

// Whether a figure's picture is drawn, or only measured (its sizes, no pixels: measure_svg) for a
// toolkit whose textures keep no pixels.
enum class FigurePixels { kDrawn, kMeasured };

// The figures of a solve request, each rendered in the theme for the width it is shown at in
// `column` (render_svg), or at the scale while that width is not known. Run it on the thread that
// has just solved the same request: the figures then reuse that answer.
std::vector<RenderedFigure> figures_for_inputs(ModelAccessor model, std::string_view request, bool dark,
                                               FigureColumn column, float scale,
                                               FigurePixels pixels = FigurePixels::kDrawn);
// The same at the scale.
std::vector<RenderedFigure> figures_for_inputs(ModelAccessor model, std::string_view request, bool dark,
                                               float scale);

// The figures of a figures entry's JSON text, rendered as figures_for_inputs does; empty when the
// text is not an array.
std::vector<RenderedFigure> rendered_figures(std::string_view figures_text, bool dark, FigureColumn column,
                                             float scale, FigurePixels pixels = FigurePixels::kDrawn);
std::vector<RenderedFigure> rendered_figures(std::string_view figures_text, bool dark, float scale);

// Renders each figure's SVG again (replacing its picture, or leaving none) as figures_for_inputs
// renders it.
void render_again(std::vector<RenderedFigure>& figures, bool dark, FigureColumn column, float scale,
                  FigurePixels pixels = FigurePixels::kDrawn);

}  // namespace vornik
