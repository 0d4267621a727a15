// Which ticks of an axis carry a label, with how many digits, and where the label stands: every
// label whole within the canvas and clear of the axis title, and neighbours that read apart.
#include <algorithm>
#include <cmath>
#include <optional>

#include "figures/axes.h"
#include "figures/text_boxes.h"
#include "num/float_text.h"

namespace qz::fig {

namespace {

// Tick labels are drawn at 14 px in the figures' monospace face.
constexpr double kTickAdvance = mono_advance(14.0);

constexpr double kCanvasWidth = 520.0;
// What a label keeps free at the canvas edge, and between neighbours along a horizontal axis.
constexpr double kEdge = 2.0;
constexpr double kGap = 8.0;
// Vertical labels end at x 90; the rotated y title at x 16 (15 px bold) reaches from about x 5 to
// 20, so beside it a label starts at 22 or later.
constexpr double kYLabelEnd = 90.0;
constexpr double kBesideTitle = 22.0;
// Labels of a vertical axis, 14 px high, stand at least this far apart.
constexpr double kYLabelPitch = 15.0;

// Labels the ticks at indices offset, offset + stride, ... with the given digits; false when a
// label leaves its room or two neighbours read the same or run together.
bool try_labels(std::vector<TickLabel>& ticks, size_t stride, size_t offset, int digits, bool horizontal,
                bool beside_title) {
  const TickLabel* prev = nullptr;
  double prev_right = 0.0;
  for (size_t i = 0; i < ticks.size(); ++i) {
    TickLabel& t = ticks[i];
    t.text.clear();
    t.at = t.pos;
    if (i % stride != offset) continue;
    if (!std::isfinite(t.pos)) return false;
    t.text = format_sig_digits(t.value, digits);
    double w = tick_label_width(t.text);
    if (horizontal) {
      // Centred under its grid line, moved inward as far as the canvas edge needs.
      double lo = kEdge + w / 2, hi = kCanvasWidth - kEdge - w / 2;
      if (lo > hi) return false;
      t.at = std::clamp(t.pos, lo, hi);
      if (prev && t.at - w / 2 - prev_right < kGap) return false;
      prev_right = t.at + w / 2;
    } else {
      if (kYLabelEnd - w < (beside_title ? kBesideTitle : kEdge)) return false;
      if (prev && std::fabs(t.pos - prev->pos) < kYLabelPitch) return false;
    }
    if (prev && t.text == prev->text) return false;
    prev = &t;
  }
  return true;
}

// A way of labelling that fits, and how it reads: its longest label and its number of labels.
struct Choice {
  size_t offset;
  int digits;
  size_t longest;
  size_t count;
  bool better_than(const Choice& o) const { return longest != o.longest ? longest < o.longest : count > o.count; }
};

Choice choice_of(const std::vector<TickLabel>& ticks, size_t offset, int digits) {
  Choice c{offset, digits, 0, 0};
  for (const TickLabel& t : ticks)
    if (!t.text.empty()) {
      c.longest = std::max(c.longest, t.text.size());
      ++c.count;
    }
  return c;
}

}  // namespace

double tick_label_width(std::string_view text) { return kTickAdvance * static_cast<double>(text.size()); }

std::vector<TickLabel> labelled_ticks(const Axis& axis, bool horizontal, bool beside_title) {
  std::vector<TickLabel> ticks;
  for (double v : axis_ticks(axis)) ticks.push_back({v, axis.pos(v), "", 0.0});
  // Four significant digits, or more until neighbours differ (17 tell any two doubles apart), on
  // every tick; else on every second, every third, ... tick, starting where the labels come out
  // shortest (the rounder values: 0.0001, 0.0002 rather than 5e-05, 0.00015), then most.
  for (size_t stride = 1; stride <= ticks.size(); ++stride) {
    std::optional<Choice> best;
    for (size_t offset = 0; offset < stride; ++offset)
      for (int digits = 4; digits <= 17; ++digits)
        if (try_labels(ticks, stride, offset, digits, horizontal, beside_title)) {
          Choice c = choice_of(ticks, offset, digits);
          if (!best || c.better_than(*best)) best = c;
          break;
        }
    if (best) {
      try_labels(ticks, stride, best->offset, best->digits, horizontal, beside_title);
      return ticks;
    }
  }
  // Labels too wide for their room even alone (a long negative number with a three-digit
  // exponent, or beside the y title) are rounded further rather than cut at the canvas edge.
  for (int digits = 3; digits >= 1; --digits)
    for (size_t stride = 1; stride <= ticks.size(); ++stride)
      if (try_labels(ticks, stride, 0, digits, horizontal, beside_title)) return ticks;
  // Unreachable for a finite tick (its one-digit label has at most 7 characters); a position that
  // is not a number leaves every tick unlabelled.
  for (TickLabel& t : ticks) t.text.clear();
  return ticks;
}

}  // namespace qz::fig
