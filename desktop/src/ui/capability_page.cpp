/*
 * Draws the page of one capability from top to bottom: for a question's reading, the reading card
 * with its answer, then the header and the form, the answer if it was not shown above, and the
 * figures. Button presses and a chosen reading are only collected while the regions are drawn, in
 * FormActions and chosen_reading. At most one of them is acted on, after the last region.
 */
#include <imgui.h>

#include "app/actions.h"
#include "app/reading_card.h"
#include "math/draw_formula.h"
#include "math/formula_node.h"
#include "ui/regions.h"
#include "ui/widgets.h"

namespace vornik {

namespace {

// An id that the index does not hold comes back unchanged, so the header still has a name to show.
std::string display_name(std::string_view model_id) {
  for (const IndexModel& m : model_index())
    if (m.id == model_id) return m.display;
  return std::string(model_id);
}

// The reading card; gives the reading chosen among the other readings, if any.
std::optional<CapabilityRef> reading_card(const CapabilityPage& page, const Reading& reading,
                                          const ReadingCardText& card, const Palette& p) {
  const std::string_view model_id = page.model->id;
  std::optional<CapabilityRef> chosen;
  ui::begin_card(p);
  {
    ui::WrappedRow row;
    row.next(ui::text_width("Read as:", ui::bold(TextStyles::body)));
    ui::label_line("Read as:", ui::bold(TextStyles::body));
    row.next(ui::text_width(page.title, ui::bold(TextStyles::body)));
    ui::label_line(page.title, ui::bold(TextStyles::body, p.accent));
    if (!card.own) {
      row.next(ui::text_width("(your choice)"));
      ui::label_line("(your choice)", ui::body(p.muted));
    }
  }
  // A long question is in the question box whole; its echo gives way to what the card says of it.
  ui::label_lines(question_echo(reading.question), {"proportional", TextStyles::body, p.muted, true}, kQuestionEchoLines);
  if (card.note) ui::label(*card.note, ui::body(card.note_is_error ? p.error : p.muted));
  if (card.read_values) ui::label(*card.read_values, ui::body(p.muted));
  // The answer is in the unit the values were brought into: the card says which.
  if (card.answered_note) ui::label(*card.answered_note, ui::body(p.muted));
  if (card.changed) ui::label(*card.changed, ui::body(p.text));
  if (card.answered_from_form) ui::label(*card.answered_from_form, ui::body(p.muted));
  // The links leave out the capability the page already shows. When that page is the user's choice
  // and not the reading itself, the reading comes first, as the way back: with reading A,
  // alternatives B and C, and page B open, the row offers A and C.
  std::vector<const SearchResult*> others;
  if (!card.own) others.push_back(&reading.capability);
  for (const SearchResult& a : reading.alternatives)
    if (!same_capability(a, model_id, page.key)) others.push_back(&a);
  if (!others.empty()) {
    ui::WrappedRow row;
    row.next(ui::text_width("Or read as:"));
    ui::label_line("Or read as:", ui::body(p.muted));
    int id = 0;
    for (const SearchResult* r : others) {
      // The model is named only for a reading from another model than the page's.
      const std::string text =
          std::string_view(r->model_id) == model_id ? r->title : r->title + " (" + r->model_display + ")";
      row.next(ui::text_width(text));
      // The running number gives each link its own id, even where two titles read the same.
      if (ui::link(text, p.accent, ++id)) chosen = CapabilityRef{r->model_id, r->key};
    }
  }
  ui::end_card();
  ui::space(10);
  return chosen;
}

void header_card(const CapabilityPage& page, const Palette& p) {
  ui::begin_card(p);
  ui::label(ui::upper_case(display_name(page.model->id) + " · " + page.topic), ui::bold(11.5f, p.muted));
  ui::label(page.title, ui::bold(24));
  if (const CapData* record = page.record) {
    // A record may carry its formula as a tree, as text or as both. Either is enough for the box;
    // without a tree, draw_formula gets null and the text.
    if (record->math || !record->eq.empty()) {
      ui::space(4);
      ui::FrameStyle box;
      box.outline = p.border;
      box.fill = p.input;
      box.margin_left = box.margin_right = 14;
      box.margin_top = box.margin_bottom = 10;
      box.radius = 8;
      ui::begin_frame(box);
      draw_formula(record->math ? &*record->math : nullptr, record->eq, p.text);
      ui::end_frame();
    }
    if (!record->purpose.empty()) {
      ui::space(4);
      ui::label(record->purpose);
    }
    if (!record->conditions.empty()) {
      ui::space(4);
      ui::section_heading(p.muted, "Holds when");
      for (size_t i = 0; i < record->conditions.size(); ++i) {
        // cond_math runs parallel to conditions by index but may be shorter: with three conditions
        // and two trees, the third gets no entry. A missing, empty, null or malformed tree becomes
        // nullptr, and the condition's text is passed on in every case.
        const std::optional<qz::json::Value>* entry = i < record->cond_math.size() ? &record->cond_math[i] : nullptr;
        const qz::json::Value* tree = entry && *entry && !(*entry)->is_null() && check_formula_node(**entry).is_ok()
                                          ? &**entry
                                          : nullptr;
        ImGui::PushID(static_cast<int>(i));
        draw_condition(p.text, p.accent, tree, record->conditions[i]);
        ImGui::PopID();
      }
    }
  }
  ui::end_card();
  ui::space(10);
}

// The answer's card and, for a solved answer that explains itself, the explanation's.
void answer_cards(const CapabilityPage& page, const Palette& p) {
  if (!page.answer) return;
  ui::begin_card(p);
  answer_card(*page.answer, p, page.answer_out_of_date());
  ui::end_card();
  ui::space(10);
  // The explanation stays hidden for an answer that is not solved, even if it has one.
  if (page.answer->explanation && page.answer->solved) {
    ui::begin_card(p);
    explanation_card(*page.answer->explanation);
    ui::end_card();
    ui::space(10);
  }
}

}  // namespace

// Needs a capability page to be open, since `page` is used unchecked; central_panel comes here
// only when app.page is neither the home page nor a model page.
void capability_page(App& app, UiContext& ui, const Palette& p) {
  CapabilityPage* page = app.capability_page();
  // Taking the request empties it, so a field is given the focus in one frame only and later
  // frames do not pull it back from wherever the user has moved.
  const std::optional<std::string> focus = std::exchange(app.focus_input, std::nullopt);
  const std::optional<Reading> reading = app.last_reading;

  std::optional<CapabilityRef> chosen_reading;
  // On a page a question opened, the answer follows the reading: the two are the response to Ask,
  // and in view together, above the capability's description and form.
  bool answer_beside_reading = false;
  if (const std::optional<ReadingCardText> card = reading_card_text(app)) {
    const float top = ImGui::GetCursorPosY();
    chosen_reading = reading_card(*page, *reading, *card, p);
    answer_beside_reading = true;
    answer_cards(*page, p);
    // The span covers the reading and its answer together, and replaces the one central_panel may
    // have set for a failure card. keep_question_card_in_view scrolls by it before a later frame's
    // panel begins.
    app.question_card_span = std::pair(top, ImGui::GetCursorPosY());
  }

  header_card(*page, p);
  FormActions actions;
  ui::begin_card(p);
  form_card(*page, p.muted, p.accent, focus, actions);
  ui::end_card();
  ui::space(10);
  if (!answer_beside_reading) answer_cards(*page, p);
  // figures_section returns its column even when there are no figures, so the width is up to date
  // in each frame before fit_figures can run below.
  app.figure_column->set(figures_section(*page, p));

  // Reset goes before Compute, and both before a chosen reading; figures are fitted only in a
  // frame with none of these. Reset restores the values, units and target first, so that
  // start_compute begins with the worked example already in the form.
  if (actions.reset) {
    for (FormRow& row : page->form.rows) {
      row.value = row.example_value;
      row.unit_text = row.example_unit;
    }
    page->form.target = page->form.example_target;
    // The values now come from the worked example, no longer from a question.
    page->form.filled_by_question = false;
    start_compute(app, ui);
  } else if (actions.compute) {
    compute_unless_computing(app, ui);
  } else if (chosen_reading) {
    apply_route(app, ui, chosen_reading->model_id, chosen_reading->key);
  } else {
    fit_figures(app, ui);
  }
}

}  // namespace vornik
