#include "compute/compute_worker.h"

#include <exception>

#include "engine/thread_edge.h"

namespace vornik {

void compute_worker(ComputeJob job) {
  Computed message;
  try {
    auto [view, request] = answer_json(*job.entry, job.form);
    std::vector<RenderedFigure> figures;
    if (view.solved)
      figures = figures_for_inputs(job.entry->model, request, job.dark,
                                   job.column ? job.column->get() : FigureColumn{}, kPageFigureScale, job.pixels);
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

void rerender_worker(RerenderJob job) {
  try {
    render_again(job.figures, job.dark, job.column, kPageFigureScale, job.pixels);
    job.sender.send(FiguresOnly{std::move(job.figures), job.request_no, job.dark});
    // Let go between the two: a frame before the message is there sees this re-render under way
    // and starts no other, and the frame the repaint asks for finds none under way and its message
    // there.
    job.running.reset();
    if (job.repaint) job.repaint();
  } catch (const std::exception&) {
    // The page keeps the figures it has.
  }
  release_thread_figure_fonts();
}

}  // namespace vornik
