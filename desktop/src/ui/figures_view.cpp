#include <imgui.h>

#include <algorithm>
#include <cmath>

#include "ui/regions.h"
#include "ui/widgets.h"

namespace vornik {

namespace {

// A point on the screen moved to the nearest pixel's corner: a picture drawn from there maps its
// pixels one to one onto the screen's.
float on_pixel(float points, float pixels_per_point) {
  return std::round(points * pixels_per_point) / pixels_per_point;
}

void figure_card(const FigureTexture& f, const Palette& p, FigureColumn column) {
  ui::begin_card(p);
  ui::label(f.figure.title, ui::bold(15));
  if (f.texture && f.texture->width > 0) {
    const float c = ImGui::GetContentRegionAvail().x;
    const float pw = static_cast<float>(f.texture->width), ph = static_cast<float>(f.texture->height);
    // Drawn for this width, the picture is shown pixel for pixel; until the one for a new width
    // comes, the one there is stretched to the width it will have.
    float w = pw / column.pixels_per_point;
    if (f.texture->width != shown_pixel_width(f.document_width, column))
      w = std::min(c, kMostPointsPerUnit * static_cast<float>(f.document_width));
    const float h = w * ph / pw;
    const ImVec2 at = ImGui::GetCursorScreenPos();
    ImGui::SetCursorScreenPos(ImVec2(on_pixel(at.x + std::max(0.0f, (c - w) / 2), column.pixels_per_point),
                                     on_pixel(at.y, column.pixels_per_point)));
    ImGui::Image(reinterpret_cast<ImTextureID>(static_cast<intptr_t>(f.texture->id)), ImVec2(w, h));
    f.shown_at = {ImGui::GetItemRectMin().x, ImGui::GetItemRectMin().y, w, h};
  } else {
    ui::label("This figure could not be drawn.", ui::body(p.error));
  }
  if (!f.figure.caption.empty()) ui::label(f.figure.caption, ui::small(p.muted));
  ui::end_card();
}

}  // namespace

FigureColumn figures_section(const CapabilityPage& page, const Palette& p) {
  const int per_row = ImGui::GetContentRegionAvail().x >= 900 ? 2 : 1;
  const FigureColumn column{ui::column_width(per_row) - 2 * ui::kCardMargin,
                            ImGui::GetIO().DisplayFramebufferScale.x > 0 ? ImGui::GetIO().DisplayFramebufferScale.x
                                                                         : 1.0f};
  if (!page.figures.empty()) {
    ui::section_heading(p.muted, page.answer_out_of_date() ? "Figures for the earlier inputs" : "Figures for these inputs");
    for (size_t first = 0; first < page.figures.size(); first += per_row) {
      ImGui::PushID(static_cast<int>(first));
      ui::columns(per_row, [&](int i) {
        if (first + i < page.figures.size()) figure_card(page.figures[first + i], p, column);
      });
      ImGui::PopID();
      ui::space(8);
    }
  } else if (page.answer && page.answer->solved && !page.computing) {
    ui::label("No figure is drawn for these inputs.", ui::small(p.muted));
  }
  return column;
}

}  // namespace vornik
