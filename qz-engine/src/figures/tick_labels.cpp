// Which ticks of an axis carry a label, with how many digits, and where the label stands: every
// label whole within the canvas and clear of the axis title, and neighbours that read apart.
#include <algorithm>
#include <cmath>
#include <cstdlib>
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
// How far the value a label reads may lie from its grid line.
constexpr double kTruePlace = 1.0;

// Labels the ticks at indices offset, offset + stride, ... with the given digits; false when a
// label leaves its room or two neighbours read the same or run together.
bool try_labels(const Axis& axis, std::vector<TickLabel>& ticks, size_t stride, size_t offset, int digits,
                bool horizontal, bool beside_title) {
  const TickLabel* prev = nullptr;
  double prev_right = 0.0;
  for (size_t i = 0; i < ticks.size(); ++i) {
    TickLabel& t = ticks[i];
    t.text.clear();
    t.at = t.pos;
    if (i % stride != offset) continue;
    if (!std::isfinite(t.pos)) return false;
    t.text = format_sig_digits(t.value, digits);
    // A label says the value of its grid line: read back, it stands within a pixel of it.
    if (!(std::fabs(axis.pos(std::strtod(t.text.c_str(), nullptr)) - t.pos) <= kTruePlace)) return false;
    double w = tick_label_width(t.text);
    if (horizontal) {
      // Centred under its grid line, moved inward as far as the canvas edge needs, but never so
      // far that the grid line leaves the middle half of the label: a label moved further reads
      // as its neighbour's.
      double lo = kEdge + w / 2, hi = kCanvasWidth - kEdge - w / 2;
      if (lo > hi) return false;
      t.at = std::clamp(t.pos, lo, hi);
      if (std::fabs(t.at - t.pos) > w / 4) return false;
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

namespace {

// Labels the ticks within their room, every label true; false, every tick unlabelled, when none fits.
bool label_within_room(const Axis& axis, std::vector<TickLabel>& ticks, bool horizontal, bool beside_title) {
  // Four significant digits, or more until neighbours differ (17 tell any two doubles apart), on
  // every tick; else on every second, every third, ... tick, starting where the labels come out
  // shortest (the rounder values: 0.0001, 0.0002 rather than 5e-05, 0.00015), then most.
  for (size_t stride = 1; stride <= ticks.size(); ++stride) {
    std::optional<Choice> best;
    for (size_t offset = 0; offset < stride; ++offset)
      for (int digits = 4; digits <= 17; ++digits)
        if (try_labels(axis, ticks, stride, offset, digits, horizontal, beside_title)) {
          Choice c = choice_of(ticks, offset, digits);
          if (!best || c.better_than(*best)) best = c;
          break;
        }
    if (best) {
      try_labels(axis, ticks, stride, best->offset, best->digits, horizontal, beside_title);
      return true;
    }
  }
  // Labels too wide for their room even alone (a long negative number with a three-digit
  // exponent) are rounded further rather than cut at the canvas edge, as far as they still read
  // their grid lines' values (a rounder tick may).
  for (int digits = 3; digits >= 1; --digits)
    for (size_t stride = 1; stride <= ticks.size(); ++stride)
      if (try_labels(axis, ticks, stride, 0, digits, horizontal, beside_title)) return true;
  for (TickLabel& t : ticks) t.text.clear();
  return false;
}

std::vector<TickLabel> unlabelled_ticks(const Axis& axis) {
  std::vector<TickLabel> ticks;
  for (double v : axis_ticks(axis)) ticks.push_back({v, axis.pos(v), "", 0.0});
  return ticks;
}

size_t label_count(const std::vector<TickLabel>& ticks) {
  return static_cast<size_t>(std::count_if(ticks.begin(), ticks.end(), [](const TickLabel& t) { return !t.text.empty(); }));
}

}  // namespace

std::vector<TickLabel> labelled_ticks(const Axis& axis, bool horizontal, bool beside_title) {
  // Where no true label fits (ticks of a span far below their values' size, as 1.2345678e+08 and
  // 1.2345679e+08 beside the y title), the ticks stay unlabelled rather than rounded into values
  // they are not; a value axis is widened until its labels fit (readable_y_axis).
  std::vector<TickLabel> ticks = unlabelled_ticks(axis);
  label_within_room(axis, ticks, horizontal, beside_title);
  return ticks;
}

Axis readable_y_axis(double lo, double hi, bool log) {
  Axis axis = y_axis(lo, hi, log);
  if (log) return axis;
  // Doubling the span about its middle takes at most about 60 steps from the narrowest span of
  // doubles to one whose ticks need four digits.
  for (int widened = 0; widened < 64; ++widened) {
    std::vector<TickLabel> ticks = unlabelled_ticks(axis);
    if (label_within_room(axis, ticks, false, true) && label_count(ticks) >= 2) return axis;
    const double middle = axis.min / 2 + axis.max / 2, span = axis.max - axis.min;
    double wider_lo = middle - span, wider_hi = middle + span;
    // Near the largest doubles the range grows towards zero instead, whose ticks are rounder.
    if (!std::isfinite(wider_lo) || !std::isfinite(wider_hi)) {
      wider_lo = std::min(axis.min, 0.0);
      wider_hi = std::max(axis.max, 0.0);
    }
    if (!(span > 0) || (wider_lo == axis.min && wider_hi == axis.max)) return axis;
    axis.min = wider_lo;
    axis.max = wider_hi;
  }
  return axis;
}

}  // namespace qz::fig
