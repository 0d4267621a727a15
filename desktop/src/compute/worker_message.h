#pragma once
// What a worker thread sends to the interface: a computed answer with its figures, or the
// figures of a page rendered again in another theme.
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "compute/answer_view.h"
#include "compute/rendered_figure.h"

namespace vornik {

struct Computed {
  AnswerView view;
  std::string request_text;  // empty after a failure
  std::vector<RenderedFigure> figures;  // empty unless the answer is SOLVED
  uint64_t request_no = 0;
  bool dark = false;  // the theme the pictures were drawn in
};

struct FiguresOnly {
  std::vector<RenderedFigure> figures;
  uint64_t request_no = 0;
  bool dark = false;
};

using WorkerMessage = std::variant<Computed, FiguresOnly>;

}  // namespace vornik
