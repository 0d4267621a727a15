/*
 * Builds one frame of the window from the application's state. Worker results are taken in first,
 * so that the panels show them in the same frame, then the shortcuts are handled. The layout runs
 * from the outside in: the top bar's height places the side panel, and the side panel's width
 * places the central one. The About window and its shadow come last. Results are matched to the
 * page by request number, since another page can be opened while a computation runs.
 */
#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>

#include "app/actions.h"
#include "ui/regions.h"
#include "ui/widgets.h"

namespace vornik {

namespace {

// Applies one message when it belongs to the page shown: the latest computation, started after
// the page opened.
void apply(App& app, UiContext& ui, WorkerMessage message) {
  CapabilityPage* page = app.capability_page();
  if (!page) return;
  const uint64_t request_no = std::visit([](const auto& m) { return m.request_no; }, message);
  // With the counter at 7 when the page opened, message 7 is another page's and is dropped;
  // start_compute raises the counter to 8, and message 8 is taken unless a later request has
  // raised it further.
  if (request_no != app.request_counter || request_no <= page->opened_at) return;
  bool dark = false;
  if (auto* only = std::get_if<FiguresOnly>(&message)) {
    page->figures = figure_textures(ui, std::move(only->figures));
    dark = only->dark;
  } else {
    auto& computed = std::get<Computed>(message);
    page->computing = false;
    page->answer = std::move(computed.view);
    // The entries as they were when the computation started, since the form may have been edited
    // while it ran.
    page->answered_for = page->computing_for;
    // Computed from the form as a question filled it: the result asked in a unit is shown in it.
    if (app.last_reading && app.last_reading->asked_row && app.last_reading->capability.key == page->key &&
        page->read_into && *page->read_into == page->computing_for)
      show_in_asked_unit(*page->answer, *app.last_reading->asked_row);
    page->figures = figure_textures(ui, std::move(computed.figures));
    page->figures_request = request_no;
    dark = computed.dark;
  }
  page->figures_dark = dark;
  // The theme may have changed since these figures were drawn (twice, or during the computation).
  if (!page->figures.empty() && dark != app.dark) start_rerender(app, ui);
}

// NoBringToFrontOnFocus keeps a clicked panel from rising over the About window.
constexpr ImGuiWindowFlags kPanelFlags = ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize |
                                         ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoCollapse |
                                         ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoBringToFrontOnFocus;

// Begin reads the style values, so they are popped right after it and the panel's contents don't
// inherit them. Without an outline the border colour is still pushed, as the fill, which keeps the
// pop counts fixed. The caller ends the window.
void begin_panel(const char* id, ImVec2 pos, ImVec2 size, Colour fill, std::optional<Colour> outline, ImVec2 margin,
                 ImGuiWindowFlags extra) {
  ImGui::SetNextWindowPos(pos);
  ImGui::SetNextWindowSize(size);
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, margin);
  ImGui::PushStyleVar(ImGuiStyleVar_WindowRounding, 0.0f);
  ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, outline ? 1.0f : 0.0f);
  ImGui::PushStyleColor(ImGuiCol_WindowBg, fill);
  ImGui::PushStyleColor(ImGuiCol_Border, outline.value_or(fill));
  ImGui::Begin(id, nullptr, kPanelFlags | extra);
  ImGui::PopStyleColor(2);
  ImGui::PopStyleVar(3);
}

// The side panel's right edge, dragged to change its width; the toolkit's storage keeps it.
float side_width_after_drag(float width) {
  ImGuiWindow* w = ImGui::GetCurrentWindow();
  const ImRect handle(w->Pos.x + w->Size.x - 5, w->Pos.y, w->Pos.x + w->Size.x + 1, w->Pos.y + w->Size.y);
  const ImGuiID id = w->GetID("##side-edge");
  // The strip lies in the window's padding, outside the clip rectangle of its contents, where it
  // would not react to the mouse.
  ImGui::PushClipRect(handle.Min, handle.Max, false);
  ImGui::ItemAdd(handle, id, nullptr, ImGuiItemFlags_NoNav);
  bool hovered = false, held = false;
  ImGui::ButtonBehavior(handle, id, &hovered, &held, ImGuiButtonFlags_FlattenChildren);
  ImGui::PopClipRect();
  if (hovered || held) ImGui::SetMouseCursor(ImGuiMouseCursor_ResizeEW);
  // A drag adds each frame's pointer movement: 330 and 12 to the right give 342. The side panel
  // has already begun, so it takes the new width next frame.
  if (held) width += ImGui::GetIO().MouseDelta.x;
  return std::clamp(width, 250.0f, 560.0f);
}

// The About window's shadow, offset (10, 20) with a blur of 15 points, black at alpha 25 (light)
// or 96 (dark). Dear ImGui draws no shadows: a window without input right behind the About window
// draws it, in layers that fade out over the blur.
void about_shadow(bool dark) {
  // Dear ImGui hashes a name from ### on, so this finds the window whatever its title. It is null
  // before the first opening, and there is no shadow until the window has been shown for a frame.
  ImGuiWindow* about = ImGui::FindWindowByName("###about");
  if (!about || !about->WasActive) return;
  const ImVec2 viewport = ImGui::GetIO().DisplaySize;
  ImGui::SetNextWindowPos(ImVec2(0, 0));
  ImGui::SetNextWindowSize(viewport);
  ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0.0f);
  ImGui::Begin("##about-shadow", nullptr,
               ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoInputs | ImGuiWindowFlags_NoBackground |
                   ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoFocusOnAppearing | ImGuiWindowFlags_NoNav);
  ImGui::PopStyleVar();
  ImDrawList* dl = ImGui::GetWindowDrawList();
  const float alpha = dark ? 96.0f : 25.0f;
  constexpr int kLayers = 8;
  constexpr float kBlur = 15.0f;
  const ImVec2 min(about->Pos.x + 10, about->Pos.y + 20);
  const ImVec2 max(min.x + about->Size.x, min.y + about->Size.y);
  // The outline grows by 7.5 points in layer 0 and by about 0.9 in layer 7; each layer's alpha is
  // 25 / 8, rounded to 3, or 96 / 8 = 12.
  for (int i = 0; i < kLayers; ++i) {
    // From the widest, faintest layer inwards: together they ramp up to the full alpha.
    const float grow = kBlur * 0.5f * (1.0f - static_cast<float>(i) / kLayers);
    const float a = alpha / kLayers;
    dl->AddRectFilled(ImVec2(min.x - grow, min.y - grow), ImVec2(max.x + grow, max.y + grow),
                      IM_COL32(0, 0, 0, static_cast<int>(a + 0.5f)), 10.0f + grow);
  }
  ImGuiWindow* shadow = ImGui::GetCurrentWindow();
  ImGui::End();
  ImGui::BringWindowToDisplayBehind(shadow, about);
}

}  // namespace

void drain_results(App& app, UiContext& ui) {
  while (std::optional<WorkerMessage> m = app.results_rx.try_recv()) apply(app, ui, std::move(*m));
}

void update(App& app, UiContext& ui) {
  drain_results(app, ui);
  const Palette p = make_palette(app.dark);

  if (ui.ctrl_k_presses > 0) {
    // Cleared and not counted down: several presses before a frame act once.
    ui.ctrl_k_presses = 0;
    app.focus_search = true;
  }
  // Enter pressed in an active widget, such as a text field, belongs to it; Ctrl+Enter computes
  // either way.
  const bool widget_focused = ImGui::GetActiveID() != 0;
  if (ui.ctrl_enter_presses > 0) {
    ui.ctrl_enter_presses = 0;
    compute_unless_computing(app, ui);
  } else if (app.capability_page() && !widget_focused && ui::enter_pressed()) {
    compute_unless_computing(app, ui);
  }

  const ImVec2 display = ImGui::GetIO().DisplaySize;
  // Fetched outside the panels: the storage belongs to the window current at the call, and the
  // width has to be found in the same one next frame.
  ImGuiStorage* storage = ImGui::GetStateStorage();

  ImGui::SetNextWindowPos(ImVec2(0, 0));
  ImGui::SetNextWindowSize(ImVec2(display.x, 0));
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(14, 9));
  ImGui::PushStyleVar(ImGuiStyleVar_WindowRounding, 0.0f);
  ImGui::PushStyleVar(ImGuiStyleVar_WindowMinSize, ImVec2(20, 20));
  ImGui::PushStyleColor(ImGuiCol_WindowBg, p.panel);
  ImGui::PushStyleColor(ImGuiCol_Border, p.border);
  ImGui::Begin("##top-panel", nullptr, kPanelFlags | ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoScrollWithMouse);
  ImGui::PopStyleColor(2);
  ImGui::PopStyleVar(3);
  top_bar(app, ui, p.accent);
  const float top_height = std::max(20.0f, ImGui::GetWindowHeight());
  ImGui::End();

  const ImGuiID side_key = ImGui::GetID("##side-panel-width");
  float side_width = storage->GetFloat(side_key, 330.0f);
  begin_panel("##side-panel", ImVec2(0, top_height), ImVec2(side_width, display.y - top_height), p.panel, p.border,
              ImVec2(12, 12), ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoScrollWithMouse);
  side_panel(app, ui, p);
  side_width = side_width_after_drag(side_width);
  ImGui::End();
  storage->SetFloat(side_key, side_width);

  keep_question_card_in_view(app);
  // In a display narrower than the side panel the width stays 1, as Dear ImGui takes 0 to mean
  // fitting the contents.
  begin_panel(kCentralPanel, ImVec2(side_width, top_height),
              ImVec2(std::max(1.0f, display.x - side_width), display.y - top_height), p.background, std::nullopt,
              ImVec2(20, 14), 0);
  central_panel(app, ui, p);
  ImGui::End();

  // Escape closes the About window, as it closes a popup.
  if (app.about_open && ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Escape), false)) app.about_open = false;
  if (app.about_open) {
    about_shadow(app.dark);
    const std::string title = "About " + window_title() + "###about";
    ImGui::SetNextWindowSize(ImVec2(420, 0), ImGuiCond_Appearing);
    const bool dark = app.dark;
    ImGui::PushStyleColor(ImGuiCol_Border, dark ? IM_COL32(0x3c, 0x3c, 0x3c, 0xff) : IM_COL32(0xbe, 0xbe, 0xbe, 0xff));
    bool open = true;
    if (ImGui::Begin(title.c_str(), &open, ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoSavedSettings))
      about_content(p.muted, p.accent);
    // End is due even when Begin returned false; the close button clears open.
    ImGui::End();
    ImGui::PopStyleColor();
    app.about_open = open;
  }
}

}  // namespace vornik
