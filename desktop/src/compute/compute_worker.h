#pragma once
// The bodies of the interface's two worker threads: the compute worker (answer and figures of a
// form snapshot) and the re-render worker (a page's figures drawn again in the other theme). Each
// sends one message over the results channel and then asks the toolkit to repaint.
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "compute/rendered_figure.h"
#include "compute/results_channel.h"
#include "data/capability_form.h"
#include "data/model_entry.h"

namespace vornik {

// Asks the toolkit for a frame (safe from any thread); may be empty.
using RepaintRequest = std::function<void()>;

// Scale of the pictures on a capability page while the width they are shown at is not known.
inline constexpr float kPageFigureScale = 2.0f;

// The width the capability page's figure cards give their pictures, as the interface laid them out
// last: the interface sets it every frame, a worker reads it when it starts drawing.
class ShownColumn {
 public:
  void set(FigureColumn column) {
    std::lock_guard<std::mutex> g(lock_);
    column_ = column;
  }
  FigureColumn get() const {
    std::lock_guard<std::mutex> g(lock_);
    return column_;
  }

 private:
  mutable std::mutex lock_;
  FigureColumn column_;
};

struct ComputeJob {
  ResultsSender sender;
  CapabilityForm form;  // a snapshot, taken when the computation was asked for
  const ModelEntry* entry = nullptr;
  RepaintRequest repaint;
  uint64_t request_no = 0;
  bool dark = false;
  // Where the figures will be shown; none (or a width not known yet): at scale 2.0.
  std::shared_ptr<const ShownColumn> column;
  FigurePixels pixels = FigurePixels::kDrawn;
};

// Sends exactly one Computed message: the answer view and, for a SOLVED answer, its figures in
// the job's theme, drawn for the job's column as it is when they are drawn. A failure anywhere
// inside becomes the INTERNAL_ERROR view "This computation stopped unexpectedly. Try other
// inputs." with no request text and no figures.
void compute_worker(ComputeJob job);

struct RerenderJob {
  ResultsSender sender;
  std::vector<RenderedFigure> figures;  // copies of the page's: texts copied, pictures shared
  RepaintRequest repaint;
  uint64_t request_no = 0;
  bool dark = false;
  FigureColumn column;  // a width not known: at scale 2.0
  FigurePixels pixels = FigurePixels::kDrawn;
  // Held while the worker draws and sends, let go before it asks for a frame: the page tells by
  // it that a re-render is under way.
  std::shared_ptr<const void> running;
};

// Renders each figure's SVG again in the job's theme for its column (replacing its picture, or
// leaving none), then sends one FiguresOnly message. A panic ends the thread without a message.
void rerender_worker(RerenderJob job);

}  // namespace vornik
