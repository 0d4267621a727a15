#include "compute/rendered_figure.h"

#include "figures/entries.h"
#include "json/json.h"

namespace vornik {

std::vector<RenderedFigure> rendered_figures(std::string_view figures_text, bool dark, float scale) {
  std::vector<RenderedFigure> out;
  auto parsed = qz::json::parse(figures_text);
  if (parsed.is_err() || !parsed.value().is_array()) return out;
  for (const qz::json::Value& e : parsed.value().items()) {
    auto text = [&](std::string_view name) {
      const qz::json::Value* m = e.is_object() ? e.find(name) : nullptr;
      return m && m->is_string() ? m->text() : std::string();
    };
    RenderedFigure f{text("slug"), text("title"), text("caption"), text("svg"), nullptr};
    if (auto picture = render_svg(f.svg, dark, scale))
      f.picture = std::make_shared<const FigurePicture>(std::move(*picture));
    out.push_back(std::move(f));
  }
  return out;
}

std::vector<RenderedFigure> figures_for_inputs(ModelAccessor model, std::string_view request, bool dark,
                                               float scale) {
  const qz::ModelPack& pack = model();
  return rendered_figures(qz::figures_json(pack, request), dark, scale);
}

}  // namespace vornik
