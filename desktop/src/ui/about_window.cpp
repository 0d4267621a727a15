/*
 * Lays out the text of the about window, from the title down to the font credits. about_content
 * adds up the capabilities from the model index on each call, so the figures follow the loaded
 * data, and group_thousands makes the total readable.
 */
#include <imgui.h>

#include "app/identity.h"
#include "ui/regions.h"
#include "ui/widgets.h"

namespace vornik {

std::string group_thousands(uint64_t n) {
  std::string digits = std::to_string(n), out;
  for (size_t i = 0; i < digits.size(); ++i) {
    // A comma goes in where the digits left are a multiple of three: 1234567 gets one with 6 left
    // and one with 3 left, giving 1,234,567. The i > 0 test keeps 123 from becoming ,123.
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

void about_content(Colour muted, Colour accent) {
  const std::vector<IndexModel>& index = model_index();
  uint64_t capabilities = 0;
  for (const IndexModel& m : index)
    for (const IndexTopic& t : m.topics) capabilities += t.caps.size();

  ui::label(window_title(), ui::bold(24, accent));
  ui::label(std::string("Version ") + kVersion);
  // index[0] is read only in this branch, so an empty index falls to the other one and shows zero
  // counts.
  if (index.size() == 1) {
    ui::label(group_thousands(capabilities) + " capabilities in " + std::to_string(index[0].topics.size()) +
              " topics (model version " + index[0].version +
              "). Made by the VORNIK team; the README that came with this copy tells more.");
  } else {
    ui::label(std::to_string(index.size()) + " models, " + group_thousands(capabilities) + " capabilities.");
  }
  ui::space(6);
  ui::label("Everything is computed on this computer. The app makes no network connection.");
  ui::space(6);
  ui::label("Keyboard: Ctrl+K search · Enter compute · ↑ ↓ choose a search result · Esc clear the search or close "
            "this window",
            ui::small());
  ui::space(6);
  ui::label("© the VORNIK team. Fonts: DejaVu (Bitstream Vera licence).", ui::small(muted));
}

}  // namespace vornik
