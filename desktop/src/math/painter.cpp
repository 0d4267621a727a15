/*
 * Draws a formula's items in list order, telling their kinds apart by the variant's alternative
 * and shifting their points from formula coordinates to the pen through one helper.
 */
#include "math/painter.h"

#include <imgui.h>

namespace vornik {

void paint_math_box(ImDrawList& dl, float x, float y, const std::vector<MathItem>& items, Rgba colour) {
  auto at = [&](Point p) { return ImVec2(x + p.x, y + p.y); };
  for (const MathItem& item : items) {
    if (const auto* t = std::get_if<TextItem>(&item)) {
      const TextRun& run = *t->run;
      if (run.text.empty() || !run.font) continue;
      // A run colour of 0 stands for no colour of its own. The mask then sets the alpha bits, so
      // text is drawn opaque while shapes keep the alpha of `colour`.
      const Rgba c = run.colour ? run.colour : colour;
      dl.AddText(static_cast<const ImFont*>(run.font), run.pixel_size, at(t->pos), c | IM_COL32_A_MASK,
                 run.text.data(), run.text.data() + run.text.size());
    } else if (const auto* r = std::get_if<RectItem>(&item)) {
      dl.AddRectFilled(at(r->min), at(r->max), colour);
    } else if (const auto* p = std::get_if<PolylineItem>(&item)) {
      if (p->stroke <= 0 || colour == 0 || p->points.size() < 2) continue;
      std::vector<ImVec2> pts;
      pts.reserve(p->points.size());
      for (Point q : p->points) pts.push_back(at(q));
      dl.AddPolyline(pts.data(), static_cast<int>(pts.size()), colour, ImDrawFlags_None, p->stroke);
    } else if (const auto* d = std::get_if<DotItem>(&item)) {
      dl.AddCircleFilled(at(d->centre), d->radius, colour);
    } else if (const auto* g = std::get_if<RingItem>(&item)) {
      // A segment count of 0 lets ImGui choose one from the radius.
      dl.AddCircle(at(g->centre), g->radius, colour, 0, g->stroke);
    }
  }
}

}  // namespace vornik
