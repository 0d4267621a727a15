#include <string>

#include "app/actions.h"

namespace vornik {

namespace {

std::string topic_of(std::string_view model_id, std::string_view key) {
  for (const IndexModel& m : model_index()) {
    if (m.id != model_id) continue;
    for (const IndexTopic& t : m.topics)
      for (const IndexCapability& c : t.caps)
        if (c.key == key) return t.name;
    break;
  }
  return {};
}

}  // namespace

FormEntries form_entries(const CapabilityForm& form) {
  FormEntries entries;
  entries.rows.reserve(form.rows.size());
  for (const FormRow& row : form.rows) entries.rows.emplace_back(row.value, row.unit_text);
  entries.target = form.target;
  return entries;
}

void show_page(App& app, Page next) {
  if (const CapabilityPage* left = app.capability_page()) app.kept_forms.insert_or_assign(left->key, left->form);
  app.page = std::move(next);
}

void forget_question_cards(App& app) {
  app.last_reading.reset();
  app.last_failure.reset();
  // The question those cards answered goes with them: the box does not ask it of another page.
  app.question.clear();
}

void open_capability(App& app, UiContext& ui, std::string_view model_id, std::string_view key, bool compute_now) {
  forget_question_cards(app);
  open_page(app, ui, model_id, key, compute_now, true);
}

void open_page(App& app, UiContext& ui, std::string_view model_id, std::string_view key, bool compute_now,
               bool with_kept_form) {
  const ModelEntry& model = builtin_model();
  if (model_id != model.id) return;
  std::optional<CapabilityForm> form = build_form(key);
  if (!form) return;
  auto page = std::make_unique<CapabilityPage>();
  page->key = key;
  page->record = find_capability(key);
  if (page->record) {
    page->title = page->record->name;
  } else {
    page->title = key;
    for (char& c : page->title)
      if (c == '_') c = ' ';
  }
  page->topic = topic_of(model_id, key);
  page->form = std::move(*form);
  if (with_kept_form) {
    // The page as it was left (the leaving page's form is kept by show_page below, so re-opening
    // the page shown keeps what it holds too).
    const CapabilityPage* shown = app.capability_page();
    if (shown && shown->key == key) page->form = shown->form;
    else if (auto kept = app.kept_forms.find(key); kept != app.kept_forms.end()) page->form = kept->second;
  }
  page->model = &model;
  page->figures_dark = app.dark;
  // Results of computations started before this page opened belong to another page.
  page->opened_at = app.request_counter;
  show_page(app, std::move(page));
  app.reveal_capability = CapabilityRef{model.id, std::string(key)};
  app.routed_capability.reset();
  app.scroll_to_top = true;
  if (compute_now) start_compute(app, ui);
}

void compute_unless_computing(App& app, UiContext& ui) {
  const CapabilityPage* page = app.capability_page();
  if (page && !page->computing) start_compute(app, ui);
}

void start_compute(App& app, UiContext& ui) {
  CapabilityPage* page = app.capability_page();
  if (!page) return;
  app.request_counter += 1;
  page->computing = true;
  page->computing_for = form_entries(page->form);
  ComputeJob job;
  job.sender = app.results_tx;
  job.form = page->form;
  job.entry = page->model;
  job.repaint = [context = ui.shared_from_this()] { context->request_repaint(); };
  job.request_no = app.request_counter;
  job.dark = app.dark;
  job.column = app.figure_column;
  job.pixels = ui.keeps_pixels() ? FigurePixels::kDrawn : FigurePixels::kMeasured;
  if (ui.start_thread([job = std::move(job)]() mutable { compute_worker(std::move(job)); })) return;
  // A page whose computation never starts would wait for its result for ever.
  page->computing = false;
  AnswerView failed;
  failed.outcome = "INTERNAL_ERROR";
  failed.message = "The computation could not be started. Try again.";
  page->answer = std::move(failed);
  page->answered_for = page->computing_for;
}

}  // namespace vornik
