#pragma once
// What the interface uses of the desktop's data, compute and self-test layer, gathered in one
// place: the built-in model, the capability and index documents, the capability form, routing
// and search, the answer view, the figures, the results channel and the two worker bodies.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/ui_context.h"
#include "compute/answer_view.h"
#include "compute/compute_worker.h"
#include "compute/rendered_figure.h"
#include "compute/results_channel.h"
#include "compute/worker_message.h"
#include "data/capability_document.h"
#include "data/capability_form.h"
#include "data/model_entry.h"
#include "data/model_index.h"
#include "search/route_question.h"
#include "search/search_result.h"
#include "selftest/run_selftest.h"

namespace vornik {

using Reading = RouteReading;

// The one built-in model.
inline const ModelEntry& builtin_model() { return BUILTIN_MODELS[0]; }
// The built-in model's capability document record of a key, or null.
inline const CapData* find_capability(std::string_view key) { return find_capability(capability_document(0), key); }

// Where a picture was drawn on the screen, in points.
struct ShownRect {
  float x = 0, y = 0, width = 0, height = 0;
};

// A figure as the page shows it: the figure and, when it has a picture, its texture and the size
// of the document it was drawn from.
struct FigureTexture {
  RenderedFigure figure;
  std::shared_ptr<Texture> texture;
  double document_width = 0;
  // Where the last frame drew the picture, for a test harness to find it.
  mutable ShownRect shown_at;
};
// Textures of the figures' pictures, made on the UI thread ("fig-" and the slug names each); the
// pictures' pixels are released once uploaded.
std::vector<FigureTexture> figure_textures(UiContext& context, std::vector<RenderedFigure> figures);

// Builds the model record and the reader's search index ahead of the first search. Once
// hold_warm_up_until_first_frame has been called, it first waits for first_frame_drawn, so that
// the window's first frame does not share the processor with it.
void warm_up();
void hold_warm_up_until_first_frame();
void first_frame_drawn();

}  // namespace vornik
