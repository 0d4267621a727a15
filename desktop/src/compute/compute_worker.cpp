#include "compute/compute_worker.h"

#include <exception>

#include "engine/thread_edge.h"

namespace vornik {

void compute_worker(ComputeJob job) {
  Computed message;
  try {
    auto [view, request] = answer_json(*job.entry, job.form);
    std::vector<RenderedFigure> figures;
    if (view.solved) figures = figures_for_inputs(job.entry->model, request, job.dark, kPageFigureScale);
    message.view = std::move(view);
    message.request_text = std::move(request);
    message.figures = std::move(figures);
  } catch (const std::exception&) {
    // Whatever the computation had produced goes with the failure.
    message = Computed{};
    message.view.outcome = "INTERNAL_ERROR";
    message.view.message = std::string(qz::kStoppedMessage);
  }
  message.request_no = job.request_no;
  message.dark = job.dark;
  job.sender.send(std::move(message));
  if (job.repaint) job.repaint();
  release_thread_figure_fonts();
}

void rerender_worker(ResultsSender sender, std::vector<RenderedFigure> figures, RepaintRequest repaint,
                     uint64_t request_no, bool dark) {
  try {
    for (RenderedFigure& f : figures) {
      auto picture = render_svg(f.svg, dark, kPageFigureScale);
      f.picture = picture ? std::make_shared<const FigurePicture>(std::move(*picture)) : nullptr;
    }
    sender.send(FiguresOnly{std::move(figures), request_no, dark});
    if (repaint) repaint();
  } catch (const std::exception&) {
    // The page keeps the figures it has.
  }
  release_thread_figure_fonts();
}

}  // namespace vornik
