#pragma once
// The bodies of the interface's two worker threads: the compute worker (answer and figures of a
// form snapshot) and the re-render worker (a page's figures drawn again in the other theme). Each
// sends one message over the results channel and then asks the toolkit to repaint.
#include <cstdint>
#include <functional>
#include <vector>

#include "compute/rendered_figure.h"
#include "compute/results_channel.h"
#include "data/capability_form.h"
#include "data/model_entry.h"

namespace vornik {

// Asks the toolkit for a frame (safe from any thread); may be empty.
using RepaintRequest = std::function<void()>;

// Scale of the pictures on a capability page.
inline constexpr float kPageFigureScale = 2.0f;

struct ComputeJob {
  ResultsSender sender;
  CapabilityForm form;  // a snapshot, taken when the computation was asked for
  const ModelEntry* entry = nullptr;
  RepaintRequest repaint;
  uint64_t request_no = 0;
  bool dark = false;
};

// Sends exactly one Computed message: the answer view and, for a SOLVED answer, its figures in
// the job's theme at scale 2.0. A failure anywhere inside becomes the INTERNAL_ERROR view
// "This computation stopped unexpectedly. Try other inputs." with no request text and no figures.
void compute_worker(ComputeJob job);

// Renders each figure's SVG again in `dark` at scale 2.0 (replacing its picture, or leaving none),
// then sends one FiguresOnly message. A panic ends the thread without a message.
void rerender_worker(ResultsSender sender, std::vector<RenderedFigure> figures, RepaintRequest repaint,
                     uint64_t request_no, bool dark);

}  // namespace vornik
