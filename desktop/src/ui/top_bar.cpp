#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>

#include "app/actions.h"
#include "app/typed_text.h"
#include "data/capability_document.h"
#include "data/model_entry.h"
#include "ui/regions.h"
#include "ui/widgets.h"

namespace vornik {

void top_bar(App& app, UiContext& ui, Colour accent) {
  const float row_top = ImGui::GetCursorPosY();
  {
    // The product's name leads home.
    const ui::TextStyle name_style = ui::bold(19, accent);
    const float w = ui::text_width("VORNIK", name_style);
    const ImVec2 pos = ImGui::GetCursorScreenPos();
    ui::ScopedText t(name_style);
    const bool clicked = ImGui::InvisibleButton("##home", ImVec2(w, ImGui::GetFontSize()));
    ImGui::GetWindowDrawList()->AddText(ImGui::GetFont(), ImGui::GetFontSize(), pos, accent, "VORNIK");
    if (ImGui::IsItemHovered()) ImGui::SetMouseCursor(ImGuiMouseCursor_Hand);
    ui::hover_text("Home");
    if (clicked) {
      forget_question_cards(app);
      show_page(app, HomePage{});
    }
  }
  ImGui::SameLine(0, ImGui::GetStyle().ItemSpacing.x + 10);

  const float free = ImGui::GetContentRegionAvail().x;
  const float box_width = std::max(free - 190, 160.0f) - 70;
  // The hint keeps the box's margins: a box too narrow for its example shows the words alone.
  const std::string& hint = question_box_hint();
  const bool example_fits = ImGui::CalcTextSize(hint.c_str()).x <= box_width - 2 * 8;
  ui::text_field("##question", app.question, example_fits ? hint.c_str() : "Ask in words", box_width, 8, 5);
  const bool box_submitted = ImGui::IsItemDeactivated() && ui::enter_pressed();
  ImGui::SameLine();
  ui::ButtonStyle ask_style;
  ask_style.enabled = !is_blank(app.question);
  const bool ask = ui::button("Ask", ask_style);
  if (ask || box_submitted) submit_question(app, ui);

  // From the right edge: "About", then the theme switch to its left.
  const char* theme_text = app.dark ? "☀ Light" : "☾ Dark";
  const ImGuiStyle& style = ImGui::GetStyle();
  const float pad = style.FramePadding.x * 2;
  const float about_w = ui::text_width("About", {"proportional", TextStyles::button}) + pad;
  const float theme_w = ui::text_width(theme_text, {"proportional", TextStyles::button}) + pad;
  const float right = ImGui::GetWindowContentRegionMax().x;
  ImGui::SameLine(right - about_w - style.ItemSpacing.x - theme_w);
  ImGui::SetCursorPosY(row_top);
  if (ui::button(theme_text)) switch_theme(app, ui);
  ui::hover_text("Switch theme");
  ImGui::SameLine();
  if (ui::button("About")) app.about_open = true;
}

const std::string& question_box_hint() {
  // The model's shortest example question (the smaller key on a tie): the reader reads each
  // example question as its own capability with its values, and the shortest fits the box best.
  // Only the questions are read from the document here: the first frame shows this hint, and no
  // page needs the rest of the document yet.
  static const std::string hint = [] {
    auto read = read_example_questions(BUILTIN_MODELS[0].capability_document);
    if (read.is_err()) return std::string("Ask in words");
    const std::pair<const std::string, std::string>* shortest = nullptr;
    for (const auto& entry : read.value()) {
      const std::string& q = entry.second;
      if (q.empty()) continue;
      if (!shortest || q.size() < shortest->second.size() ||
          (q.size() == shortest->second.size() && entry.first < shortest->first))
        shortest = &entry;
    }
    return shortest ? "Ask in words, e.g. " + shortest->second : std::string("Ask in words");
  }();
  return hint;
}

}  // namespace vornik
