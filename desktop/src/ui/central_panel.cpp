#include <imgui.h>
#include <imgui_internal.h>

#include <cfloat>
#include <cmath>

#include "app/actions.h"
#include "app/typed_text.h"
#include "ui/regions.h"
#include "ui/widgets.h"

namespace vornik {

namespace {

// The failure card; gives the candidate clicked, if any.
std::optional<SearchResult> failure_card(const Failure& failure, const Palette& p) {
  std::optional<SearchResult> chosen;
  ui::begin_card(p);
  ui::label("Not read", ui::bold(TextStyles::body));
  // A long question is in the question box whole; its echo gives way to what the card says of it.
  ui::label_lines(question_echo(failure.question), {"proportional", TextStyles::body, p.muted, true}, kQuestionEchoLines);
  ui::label(failure.message, ui::body(p.error));
  if (!failure.candidates.empty()) {
    ui::WrappedRow row;
    row.next(ui::text_width("Closest capabilities:"));
    ui::label_line("Closest capabilities:", ui::body(p.muted));
    int id = 0;
    for (const SearchResult& c : failure.candidates) {
      const std::string text = c.title + " (" + c.model_display + ")";
      row.next(ui::text_width(text));
      if (ui::link(text, p.accent, ++id)) chosen = c;
    }
  }
  ui::end_card();
  ui::space(10);
  return chosen;
}

}  // namespace

std::string question_echo(std::string_view question) {
  return "Your question: " + ui::cap_characters(trim(question), kQuestionEchoLimit);
}

void keep_question_card_in_view(App& app) {
  if (app.reveal_card_frames <= 0) return;
  --app.reveal_card_frames;
  ImGuiWindow* window = ImGui::FindWindowByName(kCentralPanel);
  if (!window) return;
  if (!app.question_card_span) {
    // Asked in this frame, over a page without the card: the card is drawn first in the panel.
    ImGui::SetNextWindowScroll(ImVec2(-1.0f, 0.0f));
    return;
  }
  // The scroll this frame would take: the one asked for since the last frame (a focused field
  // bringing itself into view asks for one), else the current one.
  float scroll = window->Scroll.y;
  if (window->ScrollTarget.y < FLT_MAX)
    scroll = std::max(0.0f, window->ScrollTarget.y - window->ScrollTargetCenterRatio.y * window->InnerRect.GetHeight());
  // The card's top at the top of the view; a card taller than the view shows its beginning.
  const auto [top, bottom] = *app.question_card_span;
  const float card_at_top = top - (window->InnerRect.Min.y - window->Pos.y) - window->WindowPadding.y;
  const bool in_view = scroll <= card_at_top && (bottom - scroll + window->Pos.y <= window->InnerRect.Max.y ||
                                                 scroll == card_at_top);
  if (!in_view) ImGui::SetNextWindowScroll(ImVec2(-1.0f, std::max(0.0f, card_at_top)));
}

float central_column_width(float available) { return std::min(available - 14, 1180.0f); }

float central_left_margin(float available) {
  const float margin = std::max(0.0f, (available - central_column_width(available)) / 2);
  return std::round(margin * 32) / 32;
}

void central_panel(App& app, UiContext& ui, const Palette& p) {
  if (app.scroll_to_top) {
    ImGui::SetScrollY(0);
    app.scroll_to_top = false;
  }
  const float available = ImGui::GetContentRegionAvail().x;
  const float width = central_column_width(available);
  ImGui::SetCursorPosX(ImGui::GetCursorPosX() + central_left_margin(available));
  ui::begin_width(width);

  app.question_card_span.reset();
  if (app.last_failure) {
    const float top = ImGui::GetCursorPosY();
    std::optional<SearchResult> chosen = failure_card(*app.last_failure, p);
    app.question_card_span = std::pair(top, ImGui::GetCursorPosY());
    if (chosen) open_capability(app, ui, chosen->model_id, chosen->key, true);
  }
  if (std::holds_alternative<HomePage>(app.page)) {
    model_page(app, ui, p, builtin_model().id);
  } else if (const auto* m = std::get_if<ModelPage>(&app.page)) {
    model_page(app, ui, p, m->model_id);
  } else {
    capability_page(app, ui, p);
  }
  ui::space(24);
  ui::end_width();
}

}  // namespace vornik
