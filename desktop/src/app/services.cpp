#include "app/services.h"

#include <condition_variable>
#include <mutex>

#include "lib/model.h"
#include "lib/reader.h"

namespace vornik {

std::vector<FigureTexture> figure_textures(UiContext& context, std::vector<RenderedFigure> figures) {
  std::vector<FigureTexture> out;
  out.reserve(figures.size());
  for (RenderedFigure& f : figures) {
    FigureTexture t;
    const bool drawn = f.picture && f.picture->rgba.size() == size_t{f.picture->width} * f.picture->height * 4;
    // A measured picture (no pixels) stands for a texture only where textures keep none.
    const bool measured = f.picture && f.picture->rgba.empty() && !context.keeps_pixels();
    if (drawn || measured) {
      t.texture = context.make_texture("fig-" + f.slug, drawn ? f.picture->rgba.data() : nullptr, f.picture->width,
                                       f.picture->height);
      t.document_width = f.picture->document_width;
    }
    // Once on the GPU the pixels are not needed again: a theme switch or a new width renders the
    // SVG anew.
    f.picture.reset();
    t.figure = std::move(f);
    out.push_back(std::move(t));
  }
  return out;
}

namespace {

struct FirstFrame {
  std::mutex lock;
  std::condition_variable drawn_cv;
  bool held = false;
  bool drawn = false;
};
// Never destroyed: a warm-up thread may still wait on it when the process ends.
FirstFrame& first_frame() {
  static FirstFrame* f = new FirstFrame;
  return *f;
}

}  // namespace

void hold_warm_up_until_first_frame() {
  std::lock_guard<std::mutex> g(first_frame().lock);
  first_frame().held = true;
}

void first_frame_drawn() {
  FirstFrame& f = first_frame();
  {
    std::lock_guard<std::mutex> g(f.lock);
    f.drawn = true;
  }
  f.drawn_cv.notify_all();
}

void warm_up() {
  {
    FirstFrame& f = first_frame();
    std::unique_lock<std::mutex> g(f.lock);
    f.drawn_cv.wait(g, [&] { return !f.held || f.drawn; });
  }
  ie::ie_model();
  (void)ie::search_capabilities("energy", 1);
}

}  // namespace vornik
