// Roots in the complex plane: the complex outputs of the answer as marked points and, with a sweep
// candidate, the path each one takes as that input runs over its range; the unit circle when an
// output speaks of a radius.
#include <algorithm>
#include <cmath>

#include "figures/builders.h"
#include "figures/document.h"
#include "figures/labels.h"
#include "figures/plane.h"
#include "figures/plots.h"
#include "figures/ranges.h"
#include "figures/svg_text.h"

namespace qz::fig {

namespace {

// Draws the complex outputs of an answer in one plane and, given a sweep candidate, solves again
// along its range to trace how each moves. The symbols chosen at the start fix the order of the
// slots in every sample and of the traces, so a position means the same output throughout. Samples
// are solved out of order, sorted by the swept value and only then turned into curves. All points
// are gathered before the frame is made, since the frame sets the pixel position of everything
// drawn.
struct Root {
  std::string symbol;
  double re = 0.0;
  double im = 0.0;
};

// One solved step of the sweep: t is the value given to the swept input, and slots has one entry
// for each chosen symbol, in the same order, empty where that solve gave no complex value.
struct RootSample {
  double t = 0.0;
  std::vector<std::optional<std::pair<double, double>>> slots;
};

// The pointer refers into the given outputs, so it lasts only as long as they do.
const AnswerOutput* first_output(const Outputs& outputs, std::string_view symbol) {
  for (const AnswerOutput& o : outputs)
    if (o.symbol == symbol) return &o;
  return nullptr;
}

}  // namespace

// A null candidate means no sweep: no solve is spent, and the figure has just the marked roots.
std::optional<FigureParts> complex_roots_plot(FigureBudget& budget, const FigureContext& ctx,
                                              const SweepCandidate* candidate) {
  // 1. Symbols of the first four complex outputs.
  std::vector<std::string> symbols;
  for (const AnswerOutput& o : ctx.outputs) {
    if (symbols.size() >= 4) break;
    if (o.value.is_object() && o.value.find("re") && o.value.find("im")) symbols.push_back(o.symbol);
  }
  if (symbols.empty()) return std::nullopt;
  // 2. Roots of the user's answer.
  std::vector<Root> roots;
  // An output may have both members and still not read as a complex number, so roots can be
  // shorter than symbols. That is why each root carries its own symbol instead of relying on its
  // index.
  for (const std::string& s : symbols)
    if (auto z = json_complex(first_output(ctx.outputs, s)->value)) roots.push_back({s, z->first, z->second});
  // 3-4. Traces along the candidate.
  std::vector<std::vector<PlotPoint>> traces(symbols.size());
  if (candidate) {
    uint64_t b = solves_left(budget);
    // Uses up to nine solves, or 30 percent of those left if that is more, and at most 31 points:
    // 5 left give 5, 20 give 9, 50 give 15 and 200 give 31.
    uint64_t m = std::max<uint64_t>(std::min<uint64_t>(b, 9), static_cast<uint64_t>(std::floor(0.3 * static_cast<double>(b))));
    size_t n = static_cast<size_t>(std::min<uint64_t>(m < 3 ? 2 : m, 31));
    std::vector<double> values = sweep_values(*candidate, n);
    std::vector<RootSample> samples;
    for (size_t i : bisection_order(values.size())) {
      // An exhausted budget ends the sweep with the samples so far, whereas a failed solve below
      // skips only its own value.
      if (!budget.may_start()) break;
      double t = values[i];
      std::optional<Answer> a = solve_within_budget(budget, inputs_with_value(ctx.user_inputs, *candidate, t));
      if (!a) continue;
      Outputs rows = answer_output_rows(*budget.model, budget.key, *a);
      RootSample s{t, {}};
      for (const std::string& sym : symbols) {
        const AnswerOutput* o = first_output(rows, sym);
        // An empty slot is pushed when the output is absent, otherwise later symbols would shift
        // into the wrong trace.
        s.slots.push_back(o ? json_complex(o->value) : std::nullopt);
      }
      samples.push_back(std::move(s));
    }
    // The solves did not run along the range, so without this sort each curve would jump back and
    // forth between its points.
    sort_by_key(samples, [](const RootSample& s) { return s.t; });
    for (const RootSample& s : samples)
      for (size_t j = 0; j < s.slots.size(); ++j)
        if (s.slots[j]) traces[j].push_back({true, s.slots[j]->first, s.slots[j]->second});
  }
  // 5. Radius test.
  bool circle = std::any_of(ctx.outputs.begin(), ctx.outputs.end(), [](const AnswerOutput& o) {
    return o.meaning.find("radius") != std::string::npos || o.symbol == "radius";
  });
  // 6. Ranges at one scale, the origin (and the unit circle) in view.
  std::vector<double> xs{0.0}, ys{0.0};
  for (const Root& r : roots) {
    xs.push_back(r.re);
    ys.push_back(r.im);
  }
  for (const auto& tr : traces)
    for (const PlotPoint& p : tr) {
      xs.push_back(p.x);
      ys.push_back(p.y);
    }
  // Both extremes go on both axes so that the whole circle is in view even when all roots lie near
  // the origin.
  if (circle)
    for (double v : {-1.0, 1.0}) {
      xs.push_back(v);
      ys.push_back(v);
    }
  // One scale for both axes keeps the circle round, and lets its radius be measured along x alone.
  PlaneFrame f = equal_scale_frame(xs, ys);
  // 7. Body.
  FigureParts parts;
  std::string& out = parts.body;
  draw_axes(out, f.x, f.y, "Real part", "Imaginary part", ctx.headline);
  // The group holds the circle and the traces; the markers and labels come after it closes, so
  // they are not clipped and lie on top of the curves.
  out += kClipOpen;
  if (circle) {
    out += "<circle class=\"qzp-c4\" stroke-dasharray=\"5 4\" cx=\"";
    put1(out, f.x.pos(0.0));
    out += "\" cy=\"";
    put1(out, f.y.pos(0.0));
    out += "\" r=\"";
    // The pixel distance between 0 and 1 on the real axis is the radius of the unit circle.
    put1(out, std::fabs(f.x.pos(1.0) - f.x.pos(0.0)));
    out += "\"/>";
  }
  for (size_t i = 0; i < traces.size(); ++i) {
    std::string d = path_data(traces[i], f.x, f.y);
    // A trace without points, as when there is no candidate, writes no path element.
    if (d.empty()) continue;
    out += "<path class=\"";
    out += curve_class(i);
    out += "\" d=\"";
    out += d;
    out += "\"/>";
  }
  out += "</g>";
  std::vector<std::string> labels;
  for (size_t k = 0; k < roots.size(); ++k) {
    double px = f.x.pos(roots[k].re), py = f.y.pos(roots[k].im);
    std::string label = roots[k].symbol + " = " + complex_text(roots[k].re, roots[k].im);
    out += "<circle class=\"qzp-m\" cx=\"";
    put1(out, px);
    out += "\" cy=\"";
    put1(out, py);
    out += "\" r=\"6\"/>";
    out += kHaloOpen;
    out += "<text class=\"qzp-mt\" x=\"";
    put1(out, px + 9);
    out += "\" y=\"";
    // Each further label sits 16 pixels lower relative to its point: 8 above for the first, 8
    // below for the second, 24 below for the third. Roots at the same place thus keep separate
    // labels.
    put1(out, py - 8 + 16 * static_cast<double>(k));
    out += "\">";
    xml_escape_to(out, label);
    out += "</text>";
    out += kHaloClose;
    // Moved only after its last use in the markup; the caption repeats the same texts.
    labels.push_back(std::move(label));
  }
  // 8-9. Title and caption.
  parts.title = candidate ? "The roots in the complex plane as " + candidate_label(*candidate) + " varies"
                          : "The roots in the complex plane";
  parts.caption = "Your inputs give " + join(labels, ", ") + ".";
  if (candidate) {
    auto [lo, hi] = sweep_range(*candidate);
    std::vector<std::string> ends = distinct_numbers({lo, hi});
    parts.caption += " The lines trace each root as " + candidate_label(*candidate) + " runs from " + ends[0] +
                     " to " + ends[1] + " (the other inputs as entered).";
  }
  if (circle) parts.caption += " Dashed: the unit circle.";
  return parts;
}

}  // namespace qz::fig
