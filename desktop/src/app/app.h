#pragma once
// The application state of the desktop interface: one App, read and written only on the UI thread,
// from which every frame lays out the whole window again.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "app/services.h"
#include "app/ui_context.h"

namespace vornik {

// Colours as Dear ImGui packs them (IM_COL32: red in the low byte).
using Colour = uint32_t;

// The ten theme colours, built every frame from the theme.
struct Palette {
  Colour background, panel, surface, border, text, muted, accent, success, error, input;
};
Palette make_palette(bool dark);

// What a form holds that a computation reads: every row's value and unit texts, and the target.
struct FormEntries {
  std::vector<std::pair<std::string, std::string>> rows;
  std::optional<std::string> target;
  bool operator==(const FormEntries&) const = default;
};
FormEntries form_entries(const CapabilityForm& form);

struct CapabilityPage {
  std::string key;
  std::string title;
  std::string topic;
  CapabilityForm form;
  std::vector<FigureTexture> figures;
  std::optional<AnswerView> answer;
  const ModelEntry* model = nullptr;
  const CapData* record = nullptr;
  bool figures_dark = false;
  // The request whose result put `figures` there: a re-render of them is that request's.
  uint64_t figures_request = 0;
  // Alive while a re-render of the figures is under way.
  std::weak_ptr<const void> rerendering;
  bool computing = false;
  // The request counter when the page opened: only computations started after it are the page's.
  uint64_t opened_at = 0;
  // The form as the latest computation took it, and as the shown answer was computed from it.
  FormEntries computing_for;
  std::optional<FormEntries> answered_for;
  // The form as a question's reading filled it, on a page a reading opened: the reading card names
  // the values changed since.
  std::optional<FormEntries> read_into;

  // The answer no longer describes the form: an input was edited after it was computed.
  bool answer_out_of_date() const { return answer && answered_for && *answered_for != form_entries(form); }
};

struct HomePage {};
struct ModelPage {
  std::string_view model_id = "industrial_engineering";
};
using Page = std::variant<HomePage, ModelPage, std::unique_ptr<CapabilityPage>>;

// A capability named by its model and key.
struct CapabilityRef {
  std::string_view model_id = "industrial_engineering";  // a built-in model's id, not owned
  std::string key;
  bool operator==(const CapabilityRef& o) const { return model_id == o.model_id && key == o.key; }
};

struct Failure {
  std::string question;  // the question not read, as it was asked
  std::string message;
  std::vector<SearchResult> candidates;
};

struct App {
  // A new results channel, both ends held here.
  App() : App(results_channel()) {}

  Page page = HomePage{};
  ResultsSender results_tx;
  ResultsReceiver results_rx;
  std::string search_text;
  std::string question;
  std::optional<Reading> last_reading;
  std::optional<Failure> last_failure;
  std::optional<std::string> focus_input;
  std::optional<CapabilityRef> routed_capability;
  std::optional<CapabilityRef> reveal_capability;
  size_t selected_result = 0;
  uint64_t request_counter = 0;
  bool dark = true;
  bool focus_search = false;
  bool about_open = false;
  bool scroll_to_top = false;
  // The width the figure cards give their pictures, as the last frame laid them out; computations
  // draw their figures for it.
  std::shared_ptr<ShownColumn> figure_column = std::make_shared<ShownColumn>();
  // Each capability's form as the user left it, for the rest of the session: coming back to the
  // capability shows what was typed rather than the worked example again.
  std::map<std::string, CapabilityForm, std::less<>> kept_forms;
  // Frames left in which the card answering the last Ask (its reading or "Not read") is kept in
  // view: a field focused for the reading scrolls itself into view over the frames that follow.
  int reveal_card_frames = 0;
  // Where that card was drawn in the last frame (y of its top and bottom in the central panel, its
  // scroll included), when it was.
  std::optional<std::pair<float, float>> question_card_span;

  // The open capability page, or null.
  CapabilityPage* capability_page() {
    auto* p = std::get_if<std::unique_ptr<CapabilityPage>>(&page);
    return p ? p->get() : nullptr;
  }

 private:
  explicit App(std::pair<ResultsSender, ResultsReceiver> channel)
      : results_tx(std::move(channel.first)), results_rx(std::move(channel.second)) {}
};

}  // namespace vornik
