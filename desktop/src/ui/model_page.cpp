/*
 * Draws a model's page: a card with its summary and counts, then a grid with one card for each
 * topic, whose links open capabilities. A clicked link only notes its key, and open_capability is
 * called after the whole grid is drawn.
 */
#include <imgui.h>

#include "app/actions.h"
#include "ui/regions.h"
#include "ui/widgets.h"

namespace vornik {

void model_page(App& app, UiContext& ui, const Palette& p, std::string_view model_id) {
  const IndexModel* model = nullptr;
  for (const IndexModel& m : model_index())
    if (m.id == model_id) {
      model = &m;
      break;
    }
  // An id that the index does not hold draws nothing.
  if (!model) return;

  size_t capabilities = 0;
  for (const IndexTopic& t : model->topics) capabilities += t.caps.size();
  ui::begin_card(p);
  ui::label(ui::upper_case(model->field), ui::bold(11.5f, p.muted));
  ui::label(model->display, ui::bold(26));
  ui::label(model->summary, ui::body(p.muted));
  ui::label(std::to_string(capabilities) + " capabilities in " + std::to_string(model->topics.size()) +
                " topics · model version " + model->version,
            ui::body(p.accent));
  ui::end_card();
  ui::space(10);

  const int per_row = ui::column_count(ImGui::GetContentRegionAvail().x, 360);
  std::optional<std::string> chosen;
  // Counts on across the topics, so equal titles in different cards still get different numbers.
  int link_id = 0;
  for (size_t first = 0; first < model->topics.size(); first += per_row) {
    // Seven topics at three per row leave one for the last row; its other cells stay empty.
    const int in_row = static_cast<int>(std::min<size_t>(per_row, model->topics.size() - first));
    ImGui::PushID(static_cast<int>(first));
    ui::columns(per_row, [&](int i) {
      if (i >= in_row) return;
      const IndexTopic& topic = model->topics[first + i];
      ui::begin_card(p);
      ui::label(topic.name, ui::bold(15));
      ui::space(2);
      for (const IndexCapability& c : topic.caps)
        if (ui::link(c.title, p.accent, ++link_id)) chosen = c.key;
      ui::end_card();
    });
    ImGui::PopID();
    ui::space(6);
  }
  if (chosen) open_capability(app, ui, model_id, *chosen, true);
}

}  // namespace vornik
