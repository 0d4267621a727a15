#include <imgui.h>

#include "app/actions.h"
#include "app/theme.h"
#include "math/fonts.h"

namespace vornik {

App create_app(StartOptions options, UiContext& ui) {
  const bool named = options.theme == "dark" || options.theme == "light";
  const bool dark = choose_theme(options.theme, named || system_prefers_dark());

  App app;
  app.dark = dark;

  // The model record and the reader's index are built here, before the first search needs them;
  // without the thread the first search builds them.
  ui.start_thread([] { warm_up(); });

  if (options.ask) {
    app.question = *options.ask;
    submit_question(app, ui);
  } else if (options.open) {
    const std::string& open = *options.open;
    const size_t slash = open.find('/');
    const std::string model = open.substr(0, slash);
    const std::string key = slash == std::string::npos ? std::string() : open.substr(slash + 1);
    if (model == builtin_model().id) {
      if (!key.empty()) open_capability(app, ui, model, key, true);
      else app.page = ModelPage{builtin_model().id};
    }
  }

  // A capability page typesets formulas and symbols from its first frame; every other page draws
  // with the proportional and bold families alone, and the window adds the others after its first
  // frame.
  ImFontAtlas& fonts = *ImGui::GetIO().Fonts;
  if (app.capability_page()) install_fonts(fonts);
  else install_interface_fonts(fonts);
  fonts.Build();
  apply_theme(dark);
  return app;
}

void start_rerender(App& app, UiContext& ui) {
  CapabilityPage* page = app.capability_page();
  if (!page || page->figures.empty()) return;
  RerenderJob job;
  job.sender = app.results_tx;
  for (const FigureTexture& f : page->figures) job.figures.push_back(f.figure);
  job.repaint = [context = ui.shared_from_this()] { context->request_repaint(); };
  job.request_no = page->figures_request;
  job.dark = app.dark;
  job.column = app.figure_column->get();
  job.pixels = ui.keeps_pixels() ? FigurePixels::kDrawn : FigurePixels::kMeasured;
  auto running = std::make_shared<const bool>(true);
  page->rerendering = running;
  job.running = std::move(running);
  // A thread that cannot start leaves the figures as they are until the next computation.
  if (!ui.start_thread([job = std::move(job)]() mutable { rerender_worker(std::move(job)); }))
    page->rerendering.reset();
}

void fit_figures(App& app, UiContext& ui) {
  CapabilityPage* page = app.capability_page();
  if (!page || page->computing || !page->rerendering.expired()) return;
  const FigureColumn column = app.figure_column->get();
  if (!(column.points > 0.0f)) return;
  for (const FigureTexture& f : page->figures)
    if (f.texture && f.texture->width != shown_pixel_width(f.document_width, column)) return start_rerender(app, ui);
}

void switch_theme(App& app, UiContext& ui) {
  app.dark = !app.dark;
  apply_theme(app.dark);
  CapabilityPage* page = app.capability_page();
  if (page && !page->figures.empty() && page->figures_dark != app.dark) start_rerender(app, ui);
}

}  // namespace vornik
