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

// The figures of a solve request, each rendered in the theme at the scale. Run it on the thread
// that has just solved the same request: the figures then reuse that answer.
std::vector<RenderedFigure> figures_for_inputs(ModelAccessor model, std::string_view request, bool dark,
                                               float scale);

// The figures of a figures entry's JSON text, rendered; empty when the text is not an array.
std::vector<RenderedFigure> rendered_figures(std::string_view figures_text, bool dark, float scale);

}  // namespace vornik
