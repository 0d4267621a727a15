#include <imgui.h>

#include <algorithm>

#include "ui/regions.h"
#include "ui/widgets.h"

namespace vornik {

namespace {

void figure_card(const FigureTexture& f, const Palette& p) {
  ui::begin_card(p);
  ui::label(f.figure.title, ui::bold(15));
  if (f.texture && f.texture->width > 0) {
    const float c = ImGui::GetContentRegionAvail().x;
    const float w = std::min(c, 0.8f * static_cast<float>(f.texture->width));
    const float h = w * static_cast<float>(f.texture->height) / static_cast<float>(f.texture->width);
    ImGui::SetCursorPosX(ImGui::GetCursorPosX() + std::max(0.0f, (c - w) / 2));
    ImGui::Image(reinterpret_cast<ImTextureID>(static_cast<intptr_t>(f.texture->id)), ImVec2(w, h));
    f.shown_at = {ImGui::GetItemRectMin().x, ImGui::GetItemRectMin().y, w, h};
  } else {
    ui::label("This figure could not be drawn.", ui::body(p.error));
  }
  if (!f.figure.caption.empty()) ui::label(f.figure.caption, ui::small(p.muted));
  ui::end_card();
}

}  // namespace

void figures_section(const CapabilityPage& page, const Palette& p) {
  if (!page.figures.empty()) {
    ui::section_heading(p.muted, page.answer_out_of_date() ? "Figures for the earlier inputs" : "Figures for these inputs");
    const int per_row = ImGui::GetContentRegionAvail().x >= 900 ? 2 : 1;
    for (size_t first = 0; first < page.figures.size(); first += per_row) {
      ImGui::PushID(static_cast<int>(first));
      ui::columns(per_row, [&](int i) {
        if (first + i < page.figures.size()) figure_card(page.figures[first + i], p);
      });
      ImGui::PopID();
      ui::space(8);
    }
  } else if (page.answer && page.answer->solved && !page.computing) {
    ui::label("No figure is drawn for these inputs.", ui::small(p.muted));
  }
}

}  // namespace vornik
