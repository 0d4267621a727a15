#include <algorithm>
#include <string>

#include "app/actions.h"
#include "app/typed_text.h"

namespace vornik {

namespace {

const RoutedInput* value_for(const Reading& r, std::string_view symbol) {
  for (const RoutedInput& in : r.inputs)
    if (in.symbol == symbol) return &in;
  return nullptr;
}

bool is_target(const CapabilityForm& form, const FormRow& row) { return form.target && *form.target == row.symbol; }

}  // namespace

void submit_question(App& app, UiContext& ui) {
  const std::string_view q = trim(app.question);
  if (q.empty()) return;
  show_route(app, ui, route_question(q));
}

void show_route(App& app, UiContext& ui, Route route) {
  // Whatever the page and its scroll position, the answer to Ask is where the user looks next.
  app.reveal_card_frames = kRevealCardFrames;
  if (auto* failure = std::get_if<RouteFailure>(&route.value)) {
    app.last_reading.reset();
    app.last_failure = Failure{std::move(failure->question), std::move(failure->message), std::move(failure->candidates)};
    return;
  }
  Reading& reading = std::get<Reading>(route.value);
  app.last_failure.reset();
  // The page the reading opens is the one the side panel shows: a search listing others gives way
  // to the index, which reveals the page's capability.
  app.search_text.clear();
  app.selected_result = 0;
  app.reveal_capability = CapabilityRef{reading.capability.model_id, reading.capability.key};
  const std::string_view model_id = reading.capability.model_id;
  const std::string key = reading.capability.key;
  app.last_reading = std::move(reading);
  apply_route(app, ui, model_id, key);
}

void apply_route(App& app, UiContext& ui, std::string_view model_id, std::string_view key) {
  if (!app.last_reading) {
    open_capability(app, ui, model_id, key, true);
    return;
  }
  const Reading& reading = *app.last_reading;
  const bool own = model_id == reading.capability.model_id && key == reading.capability.key;
  open_page(app, ui, model_id, key, false, false);
  CapabilityPage* page = app.capability_page();
  if (!page || page->key != key) return;
  app.routed_capability = CapabilityRef{page->model->id, std::string(key)};
  CapabilityForm& form = page->form;
  if (form.target_choice && reading.target &&
      std::any_of(form.rows.begin(), form.rows.end(), [&](const FormRow& r) { return r.symbol == *reading.target; }))
    form.target = reading.target;
  // The result the question asks for is shown first by the answer of its own capability.
  form.asked = own && !form.target_choice ? reading.target : std::nullopt;

  const size_t placed = std::count_if(form.rows.begin(), form.rows.end(), [&](const FormRow& r) {
    return !is_target(form, r) && value_for(reading, r.symbol);
  });
  // Another reading that placed nothing here is the worked example, computed.
  const bool fill = placed > 0 || own;
  if (fill) {
    form.filled_by_question = true;
    for (FormRow& row : form.rows) {
      if (is_target(form, row)) continue;
      if (const RoutedInput* in = value_for(reading, row.symbol)) {
        row.value = in->value;
        if (!row.declared_unit.empty() && row.declared_unit != "1") row.unit_text = in->unit;
      } else {
        row.value.clear();
      }
    }
  }
  page->read_into = form_entries(form);
  if (!fill) {
    start_compute(app, ui);
    return;
  }
  std::optional<std::string> first_missing;
  for (const FormRow& row : form.rows)
    if (row.required && !is_target(form, row) && is_blank(row.value)) {
      first_missing = row.symbol;
      break;
    }
  if (!own) {
    if (!first_missing) start_compute(app, ui);
    else app.focus_input = first_missing;
    return;
  }
  if (reading.has_answer) {
    start_compute(app, ui);
    return;
  }
  app.focus_input = !reading.needs.empty() ? std::optional<std::string>(reading.needs.front()) : first_missing;
}

}  // namespace vornik
