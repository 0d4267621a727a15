#include "app/services.h"

#include "lib/model.h"
#include "lib/reader.h"

namespace vornik {

std::vector<FigureTexture> figure_textures(UiContext& context, std::vector<RenderedFigure> figures) {
  std::vector<FigureTexture> out;
  out.reserve(figures.size());
  for (RenderedFigure& f : figures) {
    FigureTexture t;
    if (f.picture && f.picture->rgba.size() == size_t{f.picture->width} * f.picture->height * 4)
      t.texture = context.make_texture("fig-" + f.slug, f.picture->rgba.data(), f.picture->width, f.picture->height);
    // Once on the GPU the pixels are not needed again: a theme switch renders the SVG anew.
    f.picture.reset();
    t.figure = std::move(f);
    out.push_back(std::move(t));
  }
  return out;
}

void warm_up() {
  ie::ie_model();
  (void)ie::search_capabilities("energy", 1);
}

}  // namespace vornik
