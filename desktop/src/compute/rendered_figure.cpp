/*
 * Gets the engine's figures for a request as JSON text, reads them into records and gives each one
 * a picture. First drawing and re-rendering share one helper, so both treat theme, column and
 * scale alike. A figure that can't be rendered stays in the list without a picture.
 */
#include "compute/rendered_figure.h"

#include "figures/entries.h"
#include "json/json.h"

namespace vornik {

namespace {

std::shared_ptr<const FigurePicture> picture_of(std::string_view svg, bool dark, FigureColumn column, float scale,
                                                FigurePixels pixels) {
  // Both calls work out the same size; measuring just leaves the pixel bytes empty.
  auto picture = pixels == FigurePixels::kDrawn ? render_svg(svg, dark, column, scale)
                                                : measure_svg(svg, dark, column, scale);
  return picture ? std::make_shared<const FigurePicture>(std::move(*picture)) : nullptr;
}

}  // namespace

std::vector<RenderedFigure> rendered_figures(std::string_view figures_text, bool dark, FigureColumn column,
                                             float scale, FigurePixels pixels) {
  std::vector<RenderedFigure> out;
  auto parsed = qz::json::parse(figures_text);
  if (parsed.is_err() || !parsed.value().is_array()) return out;
  for (const qz::json::Value& e : parsed.value().items()) {
    // A missing or non-string member reads as empty text, as does every member of an element that
    // is not an object. Such an element still yields a figure, and its empty SVG gives no picture.
    auto text = [&](std::string_view name) {
      const qz::json::Value* m = e.is_object() ? e.find(name) : nullptr;
      return m && m->is_string() ? m->text() : std::string();
    };
    RenderedFigure f{text("slug"), text("title"), text("caption"), text("svg"), nullptr};
    f.picture = picture_of(f.svg, dark, column, scale, pixels);
    out.push_back(std::move(f));
  }
  return out;
}

std::vector<RenderedFigure> rendered_figures(std::string_view figures_text, bool dark, float scale) {
  return rendered_figures(figures_text, dark, FigureColumn{}, scale);
}

void render_again(std::vector<RenderedFigure>& figures, bool dark, FigureColumn column, float scale,
                  FigurePixels pixels) {
  // Puts a new picture in place rather than changing the old one, so other holders of the shared
  // picture are unaffected.
  for (RenderedFigure& f : figures) f.picture = picture_of(f.svg, dark, column, scale, pixels);
}

std::vector<RenderedFigure> figures_for_inputs(ModelAccessor model, std::string_view request, bool dark,
                                               FigureColumn column, float scale, FigurePixels pixels) {
  const qz::ModelPack& pack = model();
  return rendered_figures(qz::figures_json(pack, request), dark, column, scale, pixels);
}

std::vector<RenderedFigure> figures_for_inputs(ModelAccessor model, std::string_view request, bool dark,
                                               float scale) {
  return figures_for_inputs(model, request, dark, FigureColumn{}, scale);
}

}  // namespace vornik
