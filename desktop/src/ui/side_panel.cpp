/*
 * Draws the search box and, in a scrolling child window below it, either the results for the typed
 * text or, while the text is blank, the model's topics as a tree. The arrow keys, the highlight
 * and Enter share app.selected_result. A pending app.reveal_capability makes the tree open a topic
 * and scroll to the current entry, once. Picks from both lists are collected and acted on after
 * the child window ends.
 */
#include <imgui.h>
#include <imgui_internal.h>

#include "app/actions.h"
#include "app/typed_text.h"
#include "ui/regions.h"
#include "ui/widgets.h"

namespace vornik {

namespace {

// Key repeat is on, so a held arrow key keeps moving the highlight.
bool pressed(ImGuiKey key) { return ImGui::IsKeyPressed(ImGui::GetKeyIndex(key), true); }

// One entry of the result list; true when clicked.
bool result_entry(const SearchResult& r, int index, bool highlighted, const Palette& p, bool dark) {
  ui::FrameStyle s;
  s.radius = 6;
  s.margin_left = s.margin_right = 8;
  s.margin_top = s.margin_bottom = 5;
  if (highlighted) s.fill = straight_colour(scaled_accent(dark, dark ? 0.22f : 0.1f));
  const ImVec2 top = ImGui::GetCursorScreenPos();
  ui::begin_frame(s);
  ui::label(r.title, ui::body(p.text));
  ui::label(r.model_display + " · " + r.topic, ui::small(p.muted));
  ui::end_frame();
  const ImVec2 bottom = ImGui::GetItemRectMax();
  // The whole entry is one click target.
  ImGuiWindow* w = ImGui::GetCurrentWindow();
  const ImRect rect(top, bottom);
  const ImGuiID id = w->GetID(index + 1);
  // Makes the whole entry the last item, which side_panel relies on when it takes the item's
  // rectangle to scroll the highlighted entry into view.
  ImGui::ItemAdd(rect, id);
  bool hovered = false, held = false;
  const bool clicked = ImGui::ButtonBehavior(rect, id, &hovered, &held);
  if (hovered) ImGui::SetMouseCursor(ImGuiMouseCursor_Hand);
  return clicked;
}

}  // namespace

void side_panel(App& app, UiContext& ui, const Palette& p) {
  // The focus goes to the next widget, so this must come directly before the search field.
  if (app.focus_search) {
    ImGui::SetKeyboardFocusHere();
    app.focus_search = false;
  }
  // Edited text brings other results, so the highlight returns to the first.
  if (ui::text_field("##search", app.search_text, "Search this model  (Ctrl+K)", ImGui::GetContentRegionAvail().x, 8, 5))
    app.selected_result = 0;
  // These states concern the last item, so they are read before anything else is drawn.
  const bool box_active = ImGui::IsItemActive();
  const bool box_left = ImGui::IsItemDeactivated();
  const bool box_left_with_enter = box_left && ui::enter_pressed();

  const std::vector<SearchResult> results = search_model(app.search_text, 60);
  const size_t n = results.size();
  if (box_active) {
    // Written as a sum because n - 1 would wrap around when there are no results. With three
    // results the highlight stops at 2.
    if (pressed(ImGuiKey_DownArrow) && app.selected_result + 1 < n) ++app.selected_result;
    if (pressed(ImGuiKey_UpArrow) && app.selected_result > 0) --app.selected_result;
  }
  // Escape also makes the field give up the keyboard focus.
  if ((box_active || box_left) && pressed(ImGuiKey_Escape)) app.search_text.clear();
  std::optional<CapabilityRef> to_open;
  // Enter with no result at the highlight opens nothing.
  if (box_left_with_enter && app.selected_result < n)
    to_open = CapabilityRef{results[app.selected_result].model_id, results[app.selected_result].key};

  ui::space(6);
  ImGui::BeginChild("##side-list", ImVec2(0, 0), false);
  bool overview_clicked = false;
  // The list follows the highlight only when it moves (to another entry, or to another result at
  // its place): between moves the mouse wheel scrolls the list freely.
  ImGuiStorage* storage = ImGui::GetStateStorage();
  // Holds a hash of the highlight last scrolled to, in the child window's own storage, so it lasts
  // from frame to frame.
  const ImGuiID shown_key = ImGui::GetID("##highlight-shown");
  if (!is_blank(app.search_text)) {
    if (results.empty()) ui::label("Nothing matches. Try fewer or shorter words.", ui::body(p.muted));
    for (size_t i = 0; i < n; ++i) {
      const bool highlighted = i == app.selected_result;
      if (result_entry(results[i], static_cast<int>(i), highlighted, p, app.dark))
        to_open = CapabilityRef{results[i].model_id, results[i].key};
      if (!highlighted) continue;
      const std::string& key = results[i].key;
      // Hashes the key and the place together, so the same result at a new place and a new result
      // at the same place both count as a move.
      const int shown = static_cast<int>(ImHashData(&i, sizeof i, ImHashStr(key.data(), key.size())));
      if (storage->GetInt(shown_key, 0) == shown) continue;
      storage->SetInt(shown_key, shown);
      // A single result needs no scrolling.
      if (n > 1)
        ImGui::ScrollToRect(ImGui::GetCurrentWindow(), ImRect(ImGui::GetItemRectMin(), ImGui::GetItemRectMax()));
    }
  } else {
    // Forgets the last highlight, so the next search scrolls to its own even if it is the same
    // result at the same place.
    storage->SetInt(shown_key, 0);
    // Taken only here, so a reveal asked for while search results are shown waits until the tree
    // is back. Taking it empties it, so later frames leave the user's scrolling alone.
    const std::optional<CapabilityRef> revealed = std::exchange(app.reveal_capability, std::nullopt);
    std::optional<CapabilityRef> current;
    if (const CapabilityPage* page = app.capability_page()) current = CapabilityRef{page->model->id, page->key};
    for (const IndexModel& m : model_index()) {
      if (m.id != builtin_model().id) continue;
      size_t count = 0;
      for (const IndexTopic& t : m.topics) count += t.caps.size();
      if (ui::link("Overview · " + std::to_string(count) + " capabilities", p.accent, 1)) overview_clicked = true;
      int line = 0;
      for (const IndexTopic& t : m.topics) {
        const bool reveal_here =
            revealed && revealed->model_id == m.id &&
            std::any_of(t.caps.begin(), t.caps.end(), [&](const IndexCapability& c) { return c.key == revealed->key; });
        const std::string id_text = m.id + "/" + t.name;
        // The id comes from the model and topic names, not from the place in the list, so a topic
        // stays open or closed wherever it is drawn.
        const ImGuiID id = ImHashData(id_text.data(), id_text.size(), ImGui::GetCurrentWindow()->IDStack.back());
        // Opens the topic that holds the revealed capability and leaves the others as they are.
        if (reveal_here) ImGui::SetNextItemOpen(true);
        bool open;
        {
          ui::ScopedText heading({"proportional", 13.5f, p.muted});
          open = ImGui::TreeNodeBehavior(id, ImGuiTreeNodeFlags_NoTreePushOnOpen | ImGuiTreeNodeFlags_SpanAvailWidth,
                                         t.name.c_str(), t.name.c_str() + t.name.size());
        }
        // NoTreePushOnOpen means that no TreePop is due, whether the topic is open or closed.
        if (!open) continue;
        ImGui::Indent();
        // A line along the indented block.
        const ImVec2 block_top(ImGui::GetCursorScreenPos().x - ImGui::GetStyle().IndentSpacing * 0.5f,
                               ImGui::GetCursorScreenPos().y);
        for (const IndexCapability& c : t.caps) {
          const bool selected = current && current->model_id == m.id && current->key == c.key;
          if (ui::selectable_line(c.title, selected, ++line, {"proportional", 13.5f}))
            to_open = CapabilityRef{builtin_model().id, c.key};
          // Scrolls only in the frame that took a reveal, and puts the entry in the middle of the
          // list.
          if (selected && revealed) ImGui::SetScrollHereY(0.5f);
        }
        // The line ends at the bottom of the last entry, so it can be drawn only after the loop.
        ImGui::GetWindowDrawList()->AddLine(block_top, ImVec2(block_top.x, ImGui::GetItemRectMax().y),
                                            ImGui::GetColorU32(ImGuiCol_Separator), 1.0f);
        ImGui::Unindent();
      }
    }
  }
  ImGui::EndChild();

  // An entry picked goes before the overview link. After a pick in the tree a pending reveal is
  // dropped, since the clicked entry is already in view and the list should not jump.
  if (to_open) {
    open_capability(app, ui, to_open->model_id, to_open->key, true);
    if (is_blank(app.search_text)) app.reveal_capability.reset();
  } else if (overview_clicked) {
    // The overview is opened for its own sake, so the cards of an earlier question go first.
    forget_question_cards(app);
    show_page(app, ModelPage{builtin_model().id});
    app.scroll_to_top = true;
  }
}

}  // namespace vornik
